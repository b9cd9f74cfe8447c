#pragma once

#include <QString>
#include <QStringList>

namespace tabrillo::automation {

// What the control interface asks of the program's dialogs. The program implements it over the
// real connect and new-game dialogs, so a call takes the path a user's click takes. Every action
// must return as soon as it is under way (a wait for a caller or a handshake runs on in the event
// loop); an action that fails returns the message the dialog would show, "" otherwise.
class IControlBackend {
  public:
    virtual ~IControlBackend() = default;

    virtual QString Listen(const QString& port) = 0;
    virtual QString Call(const QString& host, const QString& port) = 0;
    // Ends a call or wait that is under way; the message when none is.
    virtual QString CancelConnect() = 0;
    // port is 1..4.
    virtual QString OpenModem(int port) = 0;
    virtual QString ModemConnected() = 0;
    virtual QString StartSolitaire(const QString& name, const QString& deckFile) = 0;
    virtual QString StartHeadToHead(const QString& name, const QString& deckFile) = 0;
    virtual void CancelNewGame() = 0;
    // Ends the connection; the message when there is none.
    virtual QString Disconnect() = 0;
    // Game > Undo; "" when the last action was taken back, else why not.
    virtual QString Undo() { return QStringLiteral("Undo is not available here."); }

    // The internet dialog's status line ("Listening...", "Connecting...", "").
    virtual QString ConnectStatus() const = 0;
    // The port a wait for a call listens on; 0 when none.
    virtual int ListenPort() const = 0;
    // While waiting or connected to the caller: where a friend calls, best first; the
    // invitation to send; the router's answer to the port mapping. Empty otherwise.
    virtual QStringList WhereToCall() const { return {}; }
    virtual QString Invitation() const { return {}; }
    virtual QString PortMapping() const { return {}; }
    // The code route: the side that waits takes the caller's pasted reply ("" or what is wrong
    // with it); this side's code lines (the invitation's or the reply's) and what is happening.
    virtual QString Reply(const QString&) {
        return QStringLiteral("No wait is under way for this reply.");
    }
    virtual QStringList Code() const { return {}; }
    virtual QString RouteStatus() const { return {}; }
    // The new-game dialog's status line and whether a head-to-head setup is running.
    virtual QString SetupStatus() const = 0;
    virtual bool SetupBusy() const = 0;
    // The last notice a dialog gave for an action started through the backend.
    virtual QString LastMessage() const = 0;
    // The whole game log as shown.
    virtual QString LogText() const = 0;
    // The lost link's state and what is done about it ("Connection lost. ..."); "" when none.
    virtual QString LinkStatus() const { return QString(); }
    // Who is connected, or what port is listened on; "" when neither.
    virtual QString PeerText() const { return QString(); }
};

}  // namespace tabrillo::automation
