#include "ui/dialogs/dlgConnectNet.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "comms/qt/frmNetComm.h"
#include "core/table/Tokenizer.h"
#include "net/CallTarget.h"
#include "net/IceCode.h"
#include "net/qt/IceLink.h"
#include "ui/common/ByteText.h"
#include "ui/common/Settings.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/dialogs/ReachPanel.h"
#include "ui/dialogs/Twips.h"

namespace tabrillo {

namespace {

QString kInvalidPort() {
    return QCoreApplication::translate("tabrillo::dlgConnectNet", "Invalid port specified.");
}
QString kNoAddress() {
    return QCoreApplication::translate("tabrillo::dlgConnectNet",
                                       "Specify a server address before continuing.");
}
QString kInvalidAddress() {
    return QCoreApplication::translate("tabrillo::dlgConnectNet",
                                       "You have entered an invalid server address.");
}
QString kAlreadyConnected() {
    return QCoreApplication::translate("tabrillo::dlgConnectNet",
                                       "Already connected; disconnect first.");
}
const QString kClientMode = QStringLiteral("client");
const QString kServerMode = QStringLiteral("server");
// A host name is at most 253 bytes; a pasted invitation or bracketed address with its port a
// little more.
constexpr qsizetype kMaxRememberedAddress = 300;
// The longest invitation line: the address box shows a pasted one whole.
const QString kLongestInvitation =
    QStringLiteral("Call me in Tabrillo: 2001:db8:1234:5678:9abc:def0:1234:5678 port 65535");

}  // namespace

dlgConnectNet::dlgConnectNet(Router& router, frmNetComm& net, QWidget* parent)
    : QDialog(parent), router_(router), net_(net) {
    setObjectName(QStringLiteral("dlgConnectNet"));
    setWindowTitle(
        QCoreApplication::translate("tabrillo::dlgConnectNet", "Establish Internet Connection"));

    Frame1 =
        new QGroupBox(QCoreApplication::translate("tabrillo::dlgConnectNet", "Connect As"), this);
    Frame1->setGeometry(TwRect(120, 120, 3255, 1095));
    optServer = new QRadioButton(
        QCoreApplication::translate("tabrillo::dlgConnectNet", "&Server (wait for call)"), Frame1);
    optServer->setObjectName(QStringLiteral("optServer"));
    optServer->setGeometry(TwRect(120, 360, 1935, 255));
    FitButton(optServer);
    optClient = new QRadioButton(
        QCoreApplication::translate("tabrillo::dlgConnectNet", "&Client (caller)"), Frame1);
    optClient->setObjectName(QStringLiteral("optClient"));
    optClient->setGeometry(TwRect(120, 720, 1935, 255));
    FitButton(optClient);
    lblServerAddress = new QLabel(
        QCoreApplication::translate("tabrillo::dlgConnectNet", "Server &Address:"), this);
    lblServerAddress->setGeometry(TwRect(120, 1320, 1335, 255));
    Label2 = new QLabel(QCoreApplication::translate("tabrillo::dlgConnectNet", "&Port:"), this);
    Label2->setGeometry(TwRect(120, 1680, 1335, 255));
    txtServerAddress = new QLineEdit(this);
    txtServerAddress->setObjectName(QStringLiteral("txtServerAddress"));
    txtServerAddress->setGeometry(TwRect(1680, 1320, 1695, 285));
    lblServerAddress->setBuddy(txtServerAddress);
    FitLabel(lblServerAddress, txtServerAddress);
    txtPort = new QLineEdit(QStringLiteral("5555"), this);
    txtPort->setObjectName(QStringLiteral("txtPort"));
    txtPort->setGeometry(TwRect(1680, 1680, 1695, 285));
    Label2->setBuddy(txtPort);
    FitLabel(Label2, txtPort);
    // Wide enough for a pasted invitation: the dialog grows to the right, the buttons with it.
    const int addressWidth =
        txtServerAddress->fontMetrics().horizontalAdvance(kLongestInvitation) + Tw(180);
    txtServerAddress->resize(std::max(txtServerAddress->width(), addressWidth),
                             txtServerAddress->height());
    width_ = std::max(Tw(4905), txtServerAddress->geometry().right() + 1 + Tw(120));
    const int buttonsLeft = width_ - Tw(120 + 1215);
    btnConnect =
        new QPushButton(QCoreApplication::translate("tabrillo::dlgConnectNet", "Connect"), this);
    btnConnect->setObjectName(QStringLiteral("btnConnect"));
    btnConnect->setGeometry(buttonsLeft, Tw(120), Tw(1215), Tw(495));
    btnConnect->setDefault(true);
    Command2 =
        new QPushButton(QCoreApplication::translate("tabrillo::dlgConnectNet", "Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(buttonsLeft, Tw(720), Tw(1215), Tw(495));
    Command2->setAutoDefault(false);
    // A failure's reason comes from the system and may run long: the line wraps and the dialog
    // grows to show it whole.
    txtStatus = new QLabel(this);
    txtStatus->setObjectName(QStringLiteral("txtStatus"));
    txtStatus->setGeometry(Tw(120), Tw(2040), width_ - Tw(240), Tw(285));
    txtStatus->setTextFormat(Qt::PlainText);
    txtStatus->setWordWrap(true);
    txtStatus->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    txtStatus->setMargin(1);
    txtStatus->setAutoFillBackground(true);
    txtStatus->setBackgroundRole(QPalette::Button);
    setTabOrder(optServer, optClient);
    setTabOrder(optClient, txtServerAddress);
    setTabOrder(txtServerAddress, txtPort);
    setTabOrder(txtPort, btnConnect);
    setTabOrder(btnConnect, Command2);

    connect(optServer, &QRadioButton::toggled, this, &dlgConnectNet::ModeChanged);
    connect(btnConnect, &QPushButton::clicked, this, &dlgConnectNet::btnConnect_Click);
    connect(Command2, &QPushButton::clicked, this, &dlgConnectNet::Command2_Click);
    connect(&net_, &frmNetComm::connected, this, &dlgConnectNet::OnConnected);
    connect(&net_, &frmNetComm::failed, this, &dlgConnectNet::OnFailed);

    // The last attempt's mode, address and port, as the user left them.
    const bool client = Settings::Text(setting::kInternetMode, kServerMode, 6) == kClientMode;
    (client ? optClient : optServer)->setChecked(true);
    txtServerAddress->setText(Settings::Text(setting::kInternetAddress, {}, kMaxRememberedAddress));
    const int port = Settings::Number(setting::kInternetPort, -1, 0, 65535);
    if (port >= 0)
        txtPort->setText(QString::number(port));
    ModeChanged();
    FitStatus();
    typeListener_ =
        router_.connectTypeChanged.Add([this](Int16 type) { ConnectionTypeChanged(type); });
}

dlgConnectNet::~dlgConnectNet() {
    // The listener holds a pointer to this dialog and the router lives longer, so it must be
    // removed here.
    router_.connectTypeChanged.Remove(typeListener_);
}

void dlgConnectNet::ConnectionTypeChanged(Int16 type) {
    // The status must not go on saying "Listening..." or "Connected to ..." once that is over.
    if (type == kConnectNone && !Connecting && lastConnection_ &&
        router_.CommForm() == static_cast<ILink*>(&net_)) {
        SetStatus(QCoreApplication::translate("tabrillo::dlgConnectNet", "Connection closed."));
    }
}

void dlgConnectNet::AttachReach(NetReach& reach) {
    if (reachPanel != nullptr)
        return;
    reachPanel = new ReachPanel(reach, this);
    connect(reachPanel, &ReachPanel::heightChanged, this, &dlgConnectNet::FitStatus);
    FitStatus();
    setTabOrder(Command2, reachPanel);
    ModeChanged();
}

void dlgConnectNet::ModeChanged() {
    const bool client = optClient->isChecked();
    lblServerAddress->setEnabled(client);
    txtServerAddress->setEnabled(client);
    if (reachPanel != nullptr)
        reachPanel->SetServerMode(!client);
}

QString dlgConnectNet::StartConnect() {
    // The menu offers Connect only while not connected; a caller without it gets the same rule.
    if (router_.ConnectType() != kConnectNone)
        return kAlreadyConnected();
    const bool client = optClient->isChecked();
    // A port written with the address ("[2001:db8::7]:5555", a pasted invitation) is the one
    // called; the port box shows it.
    if (client) {
        const auto named = ParseCallTarget(ToBytes(txtServerAddress->text()));
        if (named && named->port)
            txtPort->setText(QString::number(*named->port));
    }
    const QString port = txtPort->text().trimmed();
    // An empty port passes the digits test and means port 0 (the system picks one).
    if (!IsAllDigits(ToBytes(port)))
        return kInvalidPort();
    const quint32 portNumber = port.isEmpty() ? 0 : port.toUInt();
    if (port.size() > 5 || portNumber > 65535)
        return kInvalidPort();
    const QString address = txtServerAddress->text().trimmed();
    if (client && txtServerAddress->text().isEmpty())
        return kNoAddress();

    lastFailure_.clear();
    attempt_ = {client, address, static_cast<quint16>(portNumber)};
    Settings::Set(setting::kInternetMode, client ? kClientMode : kServerMode);
    if (client)
        Settings::Set(setting::kInternetAddress, address.left(kMaxRememberedAddress));
    Settings::Set(setting::kInternetPort, static_cast<int>(portNumber));
    if (client) {
        const auto target = ParseCallTarget(ToBytes(address));
        pendingCode_.reset();
        CodeReading reading;
        if (CodeRouteOn())
            reading = ReadCode(ToBytes(address));
        if (!target) {
            // No address to call: the invitation's code, when it holds one.
            if (reading.fault != CodeFault::None)
                return reading.fault == CodeFault::NoCode ? kInvalidAddress()
                                                          : FromBytes(CodeFaultText(reading, Language::User));
            const QString refused = ice_->Answer(AttemptIceConfig(), *reading.code);
            if (!refused.isEmpty())
                return refused;
            attempt_.code = true;
            Connecting = true;
            CancelConnect = false;
            btnConnect->setEnabled(false);
            SetStatus(ice_->StatusLine());
            return QString();
        }
        // A code beside the address is the way in when the call does not go through.
        if (reading.fault == CodeFault::None && reading.code->role == IceCode::Role::Invitation)
            pendingCode_ = reading.code;
        Connecting = true;
        CancelConnect = false;
        btnConnect->setEnabled(false);
        SetStatus(QCoreApplication::translate("tabrillo::dlgConnectNet", "Connecting..."));
        net_.Call(FromBytes(target->host), static_cast<quint16>(portNumber));
    } else {
        Connecting = true;
        CancelConnect = false;
        btnConnect->setEnabled(false);
        if (!net_.Listen(static_cast<quint16>(portNumber))) {
            if (Connecting)
                EndAttempt(
                    QCoreApplication::translate("tabrillo::dlgConnectNet", "Connection failed: %1")
                        .arg(lastFailure_));
        } else {
            attempt_.port = net_.ListeningPort();  // the one the system chose for 0
            SetStatus(QCoreApplication::translate("tabrillo::dlgConnectNet", "Listening..."));
            // The invitation carries a code as well, for a friend the port cannot reach.
            if (CodeRouteOn())
                ice_->Wait(AttemptIceConfig());
        }
    }
    return QString();
}

IceConfig dlgConnectNet::AttemptIceConfig() const {
    IceConfig config = iceConfig_();
    // The attempt's port for the checks too, on both sides: one port on every address of this
    // computer, the one the router is asked to open.
    config.port = attempt_.port;
    return config;
}

bool dlgConnectNet::CodeRouteOn() const {
    return ice_ != nullptr && router_.LocalExtensions().Has(Extension::Codes);
}

void dlgConnectNet::AttachCodeRoute(IceLink& ice, std::function<IceConfig()> config) {
    ice_ = &ice;
    iceConfig_ = std::move(config);
    connect(ice_, &IceLink::connected, this, &dlgConnectNet::OnIceConnected);
    connect(ice_, &IceLink::failed, this, &dlgConnectNet::OnIceFailed);
    connect(ice_, &IceLink::changed, this, [this] {
        // The caller's status line follows the code route; the waiting side's says it listens.
        if (Connecting && attempt_.client && attempt_.code && ice_->phase() != IceLink::Phase::Idle)
            SetStatus(ice_->StatusLine());
    });
    if (reachPanel != nullptr)
        connect(reachPanel, &ReachPanel::replyPasted, this,
                [this](const QString& text) { reachPanel->ShowReplyFault(TakeReply(text)); });
}

QString dlgConnectNet::TakeReply(const QString& text) {
    if (!ice_ || !Connecting || attempt_.client)
        return QCoreApplication::translate("tabrillo::dlgConnectNet",
                                           "No wait is under way for this reply.");
    const CodeReading reading = ReadCode(ToBytes(text));
    if (reading.fault != CodeFault::None)
        return FromBytes(CodeFaultText(reading, Language::User));
    return ice_->TakeReply(*reading.code);
}

void dlgConnectNet::OnIceConnected() {
    if (!Connecting)
        return;
    // The code route won: nobody else is waited for. The wait ends before the link is made
    // the active one, so that closing the listener cannot end it.
    net_.cmdDisconnect();
    attempt_.code = true;
    lastConnection_ = attempt_;
    Connecting = false;
    SetStatus(ice_->RouteLine());
    router_.SetConnection(kConnectInternet, ice_);
    btnConnect->setEnabled(true);
    emit connectedToPeer();
    accept();
}

void dlgConnectNet::OnIceFailed(const QString& why) {
    // The waiting side goes on listening; a caller on the code route has nothing left.
    if (Connecting && attempt_.client && attempt_.code)
        EndAttempt(QCoreApplication::translate("tabrillo::dlgConnectNet", "Connection failed: %1")
                       .arg(why));
}

QString dlgConnectNet::StartServer(const QString& port) {
    // Setting the controls first means a call from code is checked, shown and remembered exactly
    // like one made by the user.
    optServer->setChecked(true);
    txtPort->setText(port);
    return StartConnect();
}

QString dlgConnectNet::StartClient(const QString& host, const QString& port) {
    optClient->setChecked(true);
    txtServerAddress->setText(host);
    txtPort->setText(port);
    return StartConnect();
}

void dlgConnectNet::btnConnect_Click() {
    if (Connecting)
        return;
    const QString message = StartConnect();
    if (message.isEmpty())
        return;
    Message(message);
    if (message != kInvalidPort())
        txtServerAddress->setFocus();
}

void dlgConnectNet::Command2_Click() {
    if (Connecting) {
        CancelConnect = true;
        if (ice_ && !ice_->IsConnected())
            ice_->Stop();
        net_.cmdDisconnect();
        EndAttempt(QString());
        emit attemptCancelled();
        return;
    }
    QDialog::reject();
}

void dlgConnectNet::reject() {
    Command2_Click();
}

void dlgConnectNet::closeEvent(QCloseEvent* event) {
    // Ending the attempt does not hide the dialog, so the close box does both: Command2_Click
    // first, then the base reject.
    if (Connecting)
        Command2_Click();
    closedByBox_ = true;
    QDialog::reject();
    event->accept();
}

void dlgConnectNet::SetStatus(const QString& status) {
    txtStatus->setText(status);
    FitStatus();
    emit statusChanged();
}

void dlgConnectNet::FitStatus() {
    const int extra = std::max(0, txtStatus->heightForWidth(txtStatus->width()) - Tw(285));
    txtStatus->resize(txtStatus->width(), Tw(285) + extra);
    if (reachPanel == nullptr) {
        setFixedSize(width_, Tw(2430) + extra);
        return;
    }
    const int panelHeight = reachPanel->heightForWidth(width_);
    reachPanel->setGeometry(0, Tw(2430) + extra, width_, panelHeight);
    setFixedSize(width_, Tw(2430) + extra + panelHeight);
}

void dlgConnectNet::EndAttempt(const QString& status) {
    SetStatus(status);
    Connecting = false;
    CancelConnect = false;
    btnConnect->setEnabled(true);
}

void dlgConnectNet::OnConnected() {
    if (!Connecting)
        return;
    // The call came through: the code route is not needed.
    if (ice_ && !ice_->IsConnected())
        ice_->Stop();
    pendingCode_.reset();
    attempt_.code = false;
    lastConnection_ = attempt_;
    Connecting = false;
    SetStatus(QCoreApplication::translate("tabrillo::dlgConnectNet", "Connected to %1 port %2.")
                  .arg(net_.PeerAddress())
                  .arg(net_.PeerPort()));
    router_.SetConnection(kConnectInternet, &net_);
    btnConnect->setEnabled(true);
    emit connectedToPeer();
    accept();
}

void dlgConnectNet::OnFailed(const QString& why) {
    lastFailure_ = why;
    // The call did not go through: the invitation's code is tried instead.
    if (Connecting && attempt_.client && pendingCode_ && CodeRouteOn()) {
        const IceCode code = *pendingCode_;
        pendingCode_.reset();
        const QString refused = ice_->Answer(AttemptIceConfig(), code);
        if (refused.isEmpty()) {
            attempt_.code = true;
            SetStatus(QStringLiteral("The call did not go through (%1). Trying the code route: "
                                     "send your friend the reply code below.")
                          .arg(why));
            return;
        }
        EndAttempt(QCoreApplication::translate("tabrillo::dlgConnectNet", "Connection failed: %1")
                       .arg(why + QLatin1Char(' ') + refused));
        return;
    }
    // A refused call or a port that cannot be listened on ends the attempt: nothing is waiting.
    if (Connecting)
        EndAttempt(QCoreApplication::translate("tabrillo::dlgConnectNet", "Connection failed: %1")
                       .arg(why));
}

void dlgConnectNet::Message(const QString& text) {
    if (showMessage) {
        showMessage(text);
    } else {
        Notify(this, QMessageBox::NoIcon, text);
    }
}

}  // namespace tabrillo
