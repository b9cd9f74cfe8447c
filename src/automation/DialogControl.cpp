#include "automation/DialogControl.h"

#include "ui/common/ByteText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "comms/Router.h"
#include "comms/qt/frmNetComm.h"
#include "net/qt/IceLink.h"
#include "net/qt/NetReach.h"
#include "ui/common/LogBox.h"
#include "ui/dialogs/RouteSettings.h"
#include "ui/dialogs/TableDialogs.h"
#include "ui/dialogs/dlgConnectModem.h"
#include "ui/dialogs/dlgConnectNet.h"
#include "ui/dialogs/dlgNewGame.h"
#include "ui/dialogs/frmCommMgr.h"
#include "ui/window/frmArena.h"

namespace tabrillo::automation {

namespace {

// Nobody may be at the screen for a call from the bus: the relay's password is not asked for.
class NoPrompt {
  public:
    explicit NoPrompt(RouteSettings& routes) : routes_(routes), ask_(routes.askPassword) {
        routes_.askPassword = nullptr;
    }
    ~NoPrompt() { routes_.askPassword = ask_; }
    NoPrompt(const NoPrompt&) = delete;
    NoPrompt& operator=(const NoPrompt&) = delete;

  private:
    RouteSettings& routes_;
    std::function<QString()> ask_;
};

}  // namespace

DialogControl::DialogControl(TableDialogs& dialogs, frmArena& arena, Router& router)
    : dialogs_(dialogs), arena_(arena), router_(router) {}

void DialogControl::RefreshCommMgr() {
    // The Connection Manager refreshes its text when a dialog returns; here no dialog returns.
    if (dialogs_.HasCommMgr())
        dialogs_.CommMgr().UpdateConnectType();
}

QString DialogControl::Listen(const QString& port) {
    dlgConnectNet& dlg = dialogs_.ConnectNet();
    if (dlg.Connecting) {
        // Already waiting where asked (a held game's side listens again by itself): done.
        const frmNetComm& net = dialogs_.NetComm();
        bool number = false;
        const uint asked = port.trimmed().toUInt(&number);
        if (number && net.IsListening() && asked != 0 && asked == net.ListeningPort())
            return QString();
        return QStringLiteral("A call or wait is already under way.");
    }
    connect(&dlg, &dlgConnectNet::connectedToPeer, this, &DialogControl::RefreshCommMgr,
            Qt::UniqueConnection);
    const NoPrompt quiet(dialogs_.Routes());
    return dlg.StartServer(port);
}

QString DialogControl::Call(const QString& host, const QString& port) {
    dlgConnectNet& dlg = dialogs_.ConnectNet();
    if (dlg.Connecting)
        return QStringLiteral("A call or wait is already under way.");
    connect(&dlg, &dlgConnectNet::connectedToPeer, this, &DialogControl::RefreshCommMgr,
            Qt::UniqueConnection);
    const NoPrompt quiet(dialogs_.Routes());
    return dlg.StartClient(host, port);
}

QString DialogControl::CancelConnect() {
    dlgConnectNet& dlg = dialogs_.ConnectNet();
    if (!dlg.Connecting)
        return QStringLiteral("No call or wait is under way: there is nothing to cancel.");
    dlg.Command2_Click();
    return QString();
}

QString DialogControl::OpenModem(int port) {
    return dialogs_.CreateConnectModem().OpenPort(port);
}

QString DialogControl::ModemConnected() {
    dlgConnectModem* dlg = dialogs_.ConnectModem();
    // The dialog offers "&Connected" only while its port is open.
    if (dlg == nullptr || !dlg->PortOpen())
        return QStringLiteral("The modem port is not open.");
    dlg->menuConnected_Click();
    // The modem dialog is unloaded whenever it closes; the port stays with the link.
    dlg->deleteLater();
    RefreshCommMgr();
    return QString();
}

void DialogControl::CatchNewGameNotices() {
    dlgNewGame& dlg = dialogs_.NewGame();
    if (caught_ == &dlg)
        return;
    caught_ = &dlg;
    noticesLeft_ = -1;
    auto notice = [this](const QString& text) {
        lastMessage_ = text;
        // The setup's last notice puts the dialog back in the user's hands.
        if (noticesLeft_ > 0 && --noticesLeft_ == 0)
            ReleaseNewGame();
    };
    dlg.showMessage = notice;
    dlg.showCritical = notice;
    // The critical question is for the user at the screen; a caller cancels with CancelNewGame.
    dlg.askCritical = [](const QString&) { return true; };
    // The end notices follow these signals from the event loop: one, or two after a cancel in
    // the critical phase.
    connect(
        &dlg, &dlgNewGame::setupFinished, this, [this] { noticesLeft_ = 1; },
        Qt::SingleShotConnection);
    connect(
        &dlg, &dlgNewGame::setupCancelled, this,
        [this](bool critical) { noticesLeft_ = critical ? 2 : 1; }, Qt::SingleShotConnection);
}

void DialogControl::ReleaseNewGame() {
    if (!caught_)
        return;
    caught_->showMessage = nullptr;
    caught_->showCritical = nullptr;
    caught_->askCritical = nullptr;
    disconnect(caught_, nullptr, this, nullptr);
    caught_ = nullptr;
}

QString DialogControl::StartSolitaire(const QString& name, const QString& deckFile) {
    lastMessage_.clear();
    return dialogs_.NewGame().StartSolitaire(name, deckFile);
}

QString DialogControl::StartHeadToHead(const QString& name, const QString& deckFile) {
    dlgNewGame& dlg = dialogs_.NewGame();
    if (dlg.SetupBusy())
        return QStringLiteral("A new game is already being set up.");
    lastMessage_.clear();
    const QString message = dlg.StartHeadToHead(name, deckFile);
    if (message.isEmpty())
        CatchNewGameNotices();
    return message;
}

void DialogControl::CancelNewGame() {
    dlgNewGame& dlg = dialogs_.NewGame();
    if (dlg.SetupBusy())
        dlg.Command3_Click();
}

QString DialogControl::Disconnect() {
    // A wait or a call under way is not a connection: Cancel ends it, not this.
    if (router_.ConnectType() == kConnectNone)
        return QStringLiteral("Not connected: there is nothing to disconnect.");
    // The Connection Manager's question is for the user at the screen; a caller has decided.
    router_.Disconnect();
    RefreshCommMgr();
    return QString();
}

QString DialogControl::Undo() {
    if (!undo)
        return IControlBackend::Undo();
    return FromBytes(undo());
}

QString DialogControl::ConnectStatus() const {
    return dialogs_.ConnectNet().txtStatus->text();
}

int DialogControl::ListenPort() const {
    const frmNetComm& net = dialogs_.NetComm();
    return net.IsListening() ? net.ListeningPort() : 0;
}

QStringList DialogControl::WhereToCall() const {
    return dialogs_.Reach().WhereToCall();
}

QString DialogControl::Invitation() const {
    return dialogs_.Reach().Invitation();
}

QString DialogControl::Reply(const QString& text) {
    return dialogs_.ConnectNet().TakeReply(text);
}

QStringList DialogControl::Code() const {
    return dialogs_.IceComm().CodeLines();
}

QString DialogControl::RouteStatus() const {
    return dialogs_.IceComm().StatusLine();
}

QString DialogControl::PortMapping() const {
    return dialogs_.Reach().MappingLine(Language::English);
}

QString DialogControl::SetupStatus() const {
    return dialogs_.NewGame().lblStatus->text();
}

bool DialogControl::SetupBusy() const {
    return dialogs_.NewGame().SetupBusy();
}

QString DialogControl::LinkStatus() const {
    return dialogs_.LinkStatusText();
}

QString DialogControl::PeerText() const {
    return dialogs_.PeerText();
}

QString DialogControl::LogText() const {
    return arena_.txtLog->toPlainText();
}

}  // namespace tabrillo::automation
