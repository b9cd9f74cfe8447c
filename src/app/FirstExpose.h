#pragma once

#include <QEvent>
#include <QObject>
#include <QWindow>
#include <functional>
#include <utility>

namespace tabrillo {

// Calls fn once, when the window is first exposed: work that need not delay the first frame
// waits for it. Owned by the window.
class OnFirstExpose : public QObject {
  public:
    OnFirstExpose(QWindow& window, std::function<void()> fn) : QObject(&window), fn_(std::move(fn)) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (fn_ && event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            std::exchange(fn_, nullptr)();
        }
        return false;
    }

  private:
    std::function<void()> fn_;
};

}  // namespace tabrillo
