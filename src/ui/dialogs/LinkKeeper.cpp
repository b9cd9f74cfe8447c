#include "ui/dialogs/LinkKeeper.h"

#include <QCoreApplication>

#include "ui/common/ByteText.h"
#include "ui/dialogs/dlgConnectNet.h"

namespace tabrillo {

LinkKeeper::LinkKeeper(Router& router, std::function<dlgConnectNet&()> dialog, QObject* parent)
    : QObject(parent), router_(router), dialog_(std::move(dialog)) {
    tick_.setInterval(1000);
    connect(&tick_, &QTimer::timeout, this, &LinkKeeper::Tick);
    // From the event loop: these fire deep inside the link's own handlers.
    auto later = [this] { QTimer::singleShot(0, this, &LinkKeeper::Check); };
    statusListener_ = router_.linkStatusChanged.Add(later);
    typeListener_ = router_.connectTypeChanged.Add([later](Int16) { later(); });
}

// The listeners capture this, so they must leave the router before the object goes.
LinkKeeper::~LinkKeeper() {
    router_.linkStatusChanged.Remove(statusListener_);
    router_.connectTypeChanged.Remove(typeListener_);
}

QString StatusInLanguage(const std::string& status) {
    const QString told = QCoreApplication::translate("Comms", status.c_str());
    return told == QString::fromUtf8(status) ? FromBytes(status) : told;
}

QString LinkKeeper::Status() const {
    QString text = StatusInLanguage(router_.LinkStatus());
    // Held with nobody waiting or calling: the status must not promise a reconnection.
    if (Waiting() && gaveUp_)
        text = tr("The game is held, and nobody is waiting for a call or calling. Connect again "
                  "from the Connection Manager to resume it.");
    if (!note_.isEmpty())
        text += (text.isEmpty() ? "" : " ") + note_;
    return text;
}

bool LinkKeeper::Waiting() const {
    return router_.CommandsHeld() && router_.ConnectType() == kConnectNone;
}

void LinkKeeper::Check() {
    if (!Waiting()) {
        gaveUp_ = false;
        // A wait kept only for the held game ends with it (a new game gave it up).
        if (waitingForGame_ && !router_.CommandsHeld() && router_.ConnectType() == kConnectNone &&
            dialog_().Connecting) {
            waitingForGame_ = false;
            dialog_().Command2_Click();
        }
        if (router_.ConnectType() != kConnectNone)
            waitingForGame_ = false;
        Stop(QString());
        return;
    }
    dlgConnectNet& dlg = dialog_();
    connect(&dlg, &dlgConnectNet::attemptCancelled, this, &LinkKeeper::UserCancelled,
            Qt::UniqueConnection);
    const auto& last = dlg.LastConnection();
    // A caller who disconnected calls again when they want to; the waiting side goes on
    // waiting on its port, as its status says.
    if (!last || gaveUp_ || (router_.EndedByDisconnect() && last->client) || dlg.Connecting ||
        countdown_ >= 0 || calling_)
        return;
    elapsed_ = 0;
    if (last->client && last->code) {
        // The code route has no address to call again: a new invitation makes a new code.
        note_ = tr("Paste your friend's new invitation in Connect via Internet... to go on.");
        emit statusChanged();
        return;
    }
    if (last->client) {
        countdown_ = kFirstCallS;
        note_ = tr("Calling again in %1 s...").arg(countdown_);
        tick_.start();
        emit statusChanged();
    } else {
        // The caller will call the port it knows: listen there again at once.
        tick_.start();
        CallNow();
    }
}

void LinkKeeper::Tick() {
    if (!Waiting()) {
        gaveUp_ = false;
        Stop(QString());
        return;
    }
    ++elapsed_;
    dlgConnectNet& dlg = dialog_();
    if (calling_) {
        if (dlg.Connecting)
            return;
        calling_ = false;  // that call failed
        // The code below counts this tick too: 5 becomes 4 at once, so the next call starts four
        // ticks after the failure is noticed.
        countdown_ = kCallEveryS;
    }
    if (countdown_ < 0)
        return;
    // Reached only with a countdown running, so a call still in progress at 120 ticks is left to
    // finish first.
    if (elapsed_ >= kCallForS) {
        gaveUp_ = true;
        Stop(tr("Stopped calling; connect again from the Connection Manager."));
        return;
    }
    if (--countdown_ > 0) {
        const bool client = dlg.LastConnection() && dlg.LastConnection()->client;
        note_ = client ? tr("Calling again in %1 s...").arg(countdown_)
                       : tr("Listening again in %1 s...").arg(countdown_);
        emit statusChanged();
        return;
    }
    CallNow();
}

void LinkKeeper::CallNow() {
    dlgConnectNet& dlg = dialog_();
    const auto& last = dlg.LastConnection();
    countdown_ = -1;
    if (!last || dlg.Connecting)
        return;
    if (last->client) {
        calling_ = true;
        note_ = tr("Calling...");
        dlg.StartClient(last->host, QString::number(last->port));
    } else {
        note_.clear();
        dlg.StartServer(QString::number(last->port));
        waitingForGame_ = dlg.Connecting;
        if (!dlg.Connecting) {
            countdown_ = kCallEveryS;  // the port is taken: try again shortly
        } else {
            note_ = tr("Waiting on port %1 for the opponent to call again...").arg(last->port);
        }
    }
    emit statusChanged();
}

void LinkKeeper::UserCancelled() {
    if (!Waiting())
        return;
    // Whoever pressed Cancel wants the program to stop trying by itself.
    gaveUp_ = true;
    Stop(tr("Stopped; connect again from the Connection Manager."));
}

void LinkKeeper::Stop(const QString& why) {
    // Compared before the fields are reset, so that a Stop that changes nothing emits no signal.
    const bool changed = note_ != why || countdown_ >= 0 || calling_;
    tick_.stop();
    countdown_ = -1;
    calling_ = false;
    note_ = why;
    if (changed)
        emit statusChanged();
}

}  // namespace tabrillo
