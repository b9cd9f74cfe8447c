#pragma once

#include <QString>
#include <QWidget>

namespace tabrillo {

// Speaks short texts to assistive tools: a new log line, a life change, the zoom. Qt has no
// announcement call; a notification that changes its name and shows itself is what screen
// readers speak. Texts given in one turn of the event loop are spoken together, the newest
// kept when they are many. Without an active assistive tool it does nothing.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* parent);

    // Leading and trailing white space is not spoken.
    void Announce(const QString& text);

  private:
    void Say();

    QString pending_;
    bool queued_ = false;
};

}  // namespace tabrillo
