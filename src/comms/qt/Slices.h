#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

namespace tabrillo {

// Time slices for handling received lines on the event loop: a slice ends after kSliceMs or
// kSliceLines lines, whichever comes first, and the rest runs from a later turn, so paints,
// input and bus calls are served in between. The line count bounds what the display gathers
// until the end of the slice; showing it costs the same for one line as for thousands (the log
// lays out only what it shows), so the turns are long enough that their own cost stays small.
class Slices : public QObject {
    Q_OBJECT
  public:
    static constexpr int kSliceMs = 8;
    static constexpr int kSliceLines = 4000;

    // Milliseconds on a monotonic clock; a test gives one that stands still, so that only the
    // line bound ends a slice.
    using Clock = std::function<std::int64_t()>;

    // run does the next slice's work; it calls Begin first.
    explicit Slices(std::function<void()> run, QObject* parent = nullptr, Clock clock = {});

    void Begin() {
        begun_ = clock_();
        started_ = true;
        lines_ = 0;
    }
    // Asked once before each line.
    bool GoesOn() {
        ++lines_;
        return !Over();
    }
    // The slice is used up (asking does not count as a line).
    bool Over() const {
        return started_ && (lines_ > kSliceLines || clock_() - begun_ >= kSliceMs);
    }
    // Runs run from the next event-loop turn (once, however often asked).
    void Later();
    bool Scheduled() const { return scheduled_; }

  private:
    std::function<void()> run_;
    Clock clock_;
    std::int64_t begun_ = 0;
    bool started_ = false;
    int lines_ = 0;
    bool scheduled_ = false;
};

}  // namespace tabrillo
