#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tabrillo {

// Takes the first line off buffer: the text before the first CR LF, removed together with the
// CR LF. "" with the buffer unchanged when there is no CR LF. A lone CR or LF is ordinary text.
std::string ExtractLine(std::string& buffer);

// True when line holds a CR or an LF: the peer would see more lines than were sent (or, on the
// modem link, a frame that ends early), and the two tables would show different breaks.
inline bool HoldsLineBreak(std::string_view line) {
    return line.find_first_of("\r\n") != std::string_view::npos;
}

// Turns received bytes into lines ended by CR LF, for both links. The buffer never grows past
// the line limit: a line longer than that without its CR LF is discarded up to its CR LF.
// Empty lines are dropped and the lines behind them handled in the same pass, so a complete
// line never waits for a later arrival.
class LineBuffer {
  public:
    static constexpr std::size_t kMaxLine = std::size_t{1} << 20;  // 1 MiB

    explicit LineBuffer(std::size_t maxLine = kMaxLine) : max_line_(maxLine) {}

    struct Result {
        std::vector<std::string> lines;  // complete, non-empty lines in arrival order
        int discarded = 0;               // over-long lines started in this arrival
    };
    Result Append(std::string_view data);

    // Received characters that do not yet form a complete line.
    const std::string& InBuffer() const { return in_buffer_; }
    // Forgets a half-received line (a new connection starts clean).
    void Clear() {
        in_buffer_.clear();
        discarding_ = false;
    }
    bool Discarding() const { return discarding_; }

  private:
    std::size_t max_line_;
    std::string in_buffer_;
    bool discarding_ = false;  // inside an over-long line: bytes are dropped up to its CR LF
};

}  // namespace tabrillo
