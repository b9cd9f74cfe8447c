#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>

#include "comms/Router.h"

namespace tabrillo {

class dlgConnectNet;

// A status of the links in the player's language: the router keeps it in English, as the bus
// reads it. A status without a translation is shown as it is.
QString StatusInLanguage(const std::string& status);

// Brings a lost internet link of a held game back: the side that waited for the call listens
// again on the same port at once; the side that called calls again by itself, every few seconds
// for a while, with a countdown. Not after the user's own Disconnect. The user (or tabctl) can call at any moment as well, through
// the internet dialog. Status() tells what happens, for the Connection Manager and the status
// bar. router must outlive it; dialog gives the program's internet dialog.
class LinkKeeper : public QObject {
    Q_OBJECT
  public:
    static constexpr int kFirstCallS = 2;
    static constexpr int kCallEveryS = 5;
    static constexpr int kCallForS = 120;

    LinkKeeper(Router& router, std::function<dlgConnectNet&()> dialog, QObject* parent = nullptr);
    ~LinkKeeper() override;

    // The link's state in words: the router's, then what the keeper is doing about it.
    QString Status() const;
    // Seconds to the next call by itself; -1 when none is due.
    int SecondsToCall() const { return countdown_; }

  signals:
    void statusChanged();

  private:
    void Check();
    void Tick();
    void CallNow();
    void UserCancelled();
    void Stop(const QString& why);
    bool Waiting() const;

    Router& router_;
    std::function<dlgConnectNet&()> dialog_;
    QTimer tick_;
    int countdown_ = -1;
    int elapsed_ = 0;
    bool calling_ = false;
    bool gaveUp_ = false;  // until the link is back or the game is no longer held
    bool waitingForGame_ = false;  // the wait under way was started here, for the held game
    QString note_;
    Notifier<>::Id statusListener_ = 0;
    Notifier<Int16>::Id typeListener_ = 0;
};

}  // namespace tabrillo
