#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "automation/ControlBackend.h"

namespace tabrillo {
class Router;
class dlgNewGame;
class TableDialogs;
class frmArena;
}  // namespace tabrillo

namespace tabrillo::automation {

// The control interface over the program's real dialogs: each action is the dialog's own method
// that its buttons run, so validation, messages and effects are the user's. Notices a dialog
// would show in a box for an action started here are kept in LastMessage instead, since nobody
// may be at the screen to close them. dialogs, arena and router must outlive it.
class DialogControl : public QObject, public IControlBackend {
    Q_OBJECT
  public:
    DialogControl(TableDialogs& dialogs, frmArena& arena, Router& router);

    QString Listen(const QString& port) override;
    QString Call(const QString& host, const QString& port) override;
    QString CancelConnect() override;
    QString OpenModem(int port) override;
    QString ModemConnected() override;
    QString StartSolitaire(const QString& name, const QString& deckFile) override;
    QString StartHeadToHead(const QString& name, const QString& deckFile) override;
    void CancelNewGame() override;
    QString Disconnect() override;
    QString Undo() override;
    // What Undo runs (the program's game history); unset, Undo is not available.
    std::function<std::string()> undo;

    QString ConnectStatus() const override;
    int ListenPort() const override;
    QStringList WhereToCall() const override;
    QString Invitation() const override;
    QString PortMapping() const override;
    QString Reply(const QString& text) override;
    QStringList Code() const override;
    QString RouteStatus() const override;
    QString SetupStatus() const override;
    bool SetupBusy() const override;
    QString LastMessage() const override { return lastMessage_; }
    QString LogText() const override;
    QString LinkStatus() const override;
    QString PeerText() const override;

  private:
    void RefreshCommMgr();
    void CatchNewGameNotices();
    void ReleaseNewGame();

    TableDialogs& dialogs_;
    frmArena& arena_;
    Router& router_;
    QString lastMessage_;
    QPointer<dlgNewGame> caught_;  // the dialog whose notices come here
    int noticesLeft_ = -1;         // notices until the setup has told its end; -1 while running
};

}  // namespace tabrillo::automation
