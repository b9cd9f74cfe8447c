#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "comms/LineBuffer.h"

namespace tabrillo {

// Received lines waiting to be handled, in arrival order. A flood is handled in slices: between
// two lines Drain asks sliceGoesOn whether to go on, and when it stops with lines left it calls
// resumeLater, after which the owner calls Drain again from a later event-loop turn. Without
// these two hooks Drain handles everything at once. A link feeds more bytes only once Drain has
// emptied it, so at most one read's worth of lines ever waits.
class Intake {
  public:
    explicit Intake(std::size_t maxLine = LineBuffer::kMaxLine) : buffer_(maxLine) {}

    // Splits data into lines (empty ones dropped); returns how many over-long lines began here.
    int Feed(std::string_view data);
    bool Pending() const { return !lines_.empty(); }
    std::size_t PendingCount() const { return lines_.size(); }
    // Handles waiting lines in order; true when none is left. handle may Reset the intake.
    bool Drain(const std::function<void(std::string& line)>& handle);
    // A new connection: nothing waits and no half line is kept.
    void Reset();
    const std::string& Partial() const { return buffer_.InBuffer(); }

    std::function<bool()> sliceGoesOn;
    std::function<void()> resumeLater;

  private:
    LineBuffer buffer_;
    std::deque<std::string> lines_;
    bool draining_ = false;
};

}  // namespace tabrillo
