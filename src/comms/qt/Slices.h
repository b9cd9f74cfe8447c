#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <functional>

namespace tabrillo {

// Time slices for handling received lines on the event loop: a slice ends after kSliceMs, and
// the rest runs from a later turn, so paints, input and bus calls are served in between.
class Slices : public QObject {
    Q_OBJECT
  public:
    static constexpr int kSliceMs = 8;

    // run does the next slice's work; it calls Begin first.
    explicit Slices(std::function<void()> run, QObject* parent = nullptr);

    void Begin() { clock_.start(); }
    bool GoesOn() const { return !clock_.isValid() || clock_.elapsed() < kSliceMs; }
    // Runs run from the next event-loop turn (once, however often asked).
    void Later();
    bool Scheduled() const { return scheduled_; }

  private:
    std::function<void()> run_;
    QElapsedTimer clock_;
    bool scheduled_ = false;
};

}  // namespace tabrillo
