#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "comms/Router.h"
#include "net/IceCode.h"
#include "net/ice/IceAgent.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tabrillo {

class frmNetComm;
class IceLink;
class NetReach;
class ReachPanel;

// Calls a server or waits for a call over TCP and, once connected, makes the internet link the
// active one. The wait is event-driven: nothing runs until the socket reports. Hidden, not
// closed, on success and on Cancel. router and net must outlive it.
class dlgConnectNet : public QDialog {
    Q_OBJECT
  public:
    dlgConnectNet(Router& router, frmNetComm& net, QWidget* parent = nullptr);
    ~dlgConnectNet() override;

    // Shows a message box; tests answer it here.
    std::function<void(const QString& text)> showMessage;

    QGroupBox* Frame1;
    QRadioButton* optServer;
    QRadioButton* optClient;
    QLabel* lblServerAddress;
    QLabel* Label2;
    QLineEdit* txtServerAddress;
    QLineEdit* txtPort;
    QPushButton* btnConnect;
    QPushButton* Command2;  // "Cancel"
    // The status line: read-only, on a button-face background, as many lines as its text needs.
    QLabel* txtStatus;
    // Below the controls above: mapping, where to call, the invitation; nullptr until attached.
    ReachPanel* reachPanel = nullptr;

    // Adds the reach panel, which follows reach. reach must outlive the dialog.
    void AttachReach(NetReach& reach);
    // Adds the code route, with the servers of the settings; after AttachReach. ice must
    // outlive the dialog.
    void AttachCodeRoute(IceLink& ice, std::function<IceConfig()> config);
    // The side that waits: the caller's pasted reply code. "" once the checks run, otherwise
    // what is wrong with it.
    QString TakeReply(const QString& text);

    bool Connecting = false;
    bool CancelConnect = false;

    // Starts the call or the wait the controls describe. "" once it runs; otherwise the message
    // the dialog shows ("Invalid port specified.", ...), and nothing was started.
    QString StartConnect();
    // The same with given values, for callers without the user.
    QString StartServer(const QString& port);
    QString StartClient(const QString& host, const QString& port);

    void btnConnect_Click();
    void Command2_Click();
    // True once the close box closed it: the next opening starts afresh.
    bool ClosedByBox() const { return closedByBox_; }

    // How the last connection was made: the same call or wait makes it again.
    struct Connection {
        bool client = false;
        QString host;       // the address called
        quint16 port = 0;   // the port called, or the one listened on (the real one for 0)
        bool code = false;  // made through the code route
    };
    const std::optional<Connection>& LastConnection() const { return lastConnection_; }

  signals:
    void connectedToPeer();
    // The user (or a caller) abandoned a call or wait that was under way.
    void attemptCancelled();
    // txtStatus changed: a call or wait began, ended or failed.
    void statusChanged();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void ModeChanged();
    void EndAttempt(const QString& status);
    void SetStatus(const QString& status);
    // Gives the status line the lines its text needs; the panel below and the dialog follow.
    void FitStatus();
    void OnConnected();
    void OnFailed(const QString& why);
    void OnIceConnected();
    void OnIceFailed(const QString& why);
    bool CodeRouteOn() const;
    IceConfig AttemptIceConfig() const;
    void Message(const QString& text);

    void ConnectionTypeChanged(Int16 type);

    Router& router_;
    frmNetComm& net_;
    int width_ = 0;  // the dialog's fixed width
    IceLink* ice_ = nullptr;
    std::function<IceConfig()> iceConfig_;
    std::optional<IceCode> pendingCode_;  // the caller's fallback when the call fails
    QString lastFailure_;
    bool closedByBox_ = false;
    Connection attempt_;  // the call or wait under way
    std::optional<Connection> lastConnection_;
    Notifier<Int16>::Id typeListener_ = 0;
};

}  // namespace tabrillo
