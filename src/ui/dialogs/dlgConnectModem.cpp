/*
 * Runs a small terminal on the modem's serial port and hands that port to the router as the link
 * once the user picks Connected. Showing the dialog with the port closed asks for a port number,
 * and OpenPort opens it. From then on the event filter writes key presses to the port, and
 * received characters arrive by signal and are appended to the box. Accepting and rejecting both
 * end in done, which decides whether the port stays open.
 */
#include "ui/dialogs/dlgConnectModem.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "comms/qt/frmModemComm.h"
#include "core/table/Tokenizer.h"
#include "ui/common/ByteText.h"
#include "ui/common/PromptDialogs.h"
#include "ui/common/Settings.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/dialogs/Twips.h"

namespace tabrillo {

const QString dlgConnectModem::kPortQuestion = QStringLiteral(
    "Enter the comm port of your modem (1-4). Note that you should setup your modem for 9600 "
    "operation with hardware handshaking enabled.");
const QString dlgConnectModem::kCannotOpen = QStringLiteral(
    "Unable to open comm port. It is probably being used by another device or application. Try "
    "again.");

dlgConnectModem::dlgConnectModem(Router& router, frmModemComm& modem, QWidget* parent)
    : QDialog(parent), router_(router), modem_(modem) {
    setObjectName(QStringLiteral("dlgConnectModem"));
    setWindowTitle(
        QCoreApplication::translate("tabrillo::dlgConnectModem", "Establish Modem Connection"));
    menuBar = new QMenuBar(this);
    menuConnect =
        menuBar->addMenu(QCoreApplication::translate("tabrillo::dlgConnectModem", "&Connect"));
    menuConnect->setObjectName(QStringLiteral("menuConnect"));
    menuConnectSetup = menuConnect->addAction(
        QCoreApplication::translate("tabrillo::dlgConnectModem", "&Setup ..."));
    menuConnectSetup->setObjectName(QStringLiteral("menuConnectSetup"));
    menuConnect->addSeparator();
    menuConnected = menuConnect->addAction(
        QCoreApplication::translate("tabrillo::dlgConnectModem", "&Connected"));
    menuConnected->setObjectName(QStringLiteral("menuConnected"));
    menuExit = menuConnect->addAction(
        QCoreApplication::translate("tabrillo::dlgConnectModem", "C&ancel connection"));
    menuExit->setObjectName(QStringLiteral("menuExit"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    auto* client = new QWidget(this);
    client->setFixedSize(Tw(4665), Tw(3930));
    layout->addWidget(client);
    // The dialog takes the size of the fixed client area plus the menu bar, and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Label1 =
        new QLabel(QCoreApplication::translate("tabrillo::dlgConnectModem", "Terminal:"), client);
    Label1->setGeometry(TwRect(120, 120, 1335, 255));
    txtTerminal = new QPlainTextEdit(client);
    txtTerminal->setObjectName(QStringLiteral("txtTerminal"));
    txtTerminal->setGeometry(TwRect(120, 360, 4455, 3375));
    txtTerminal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTerminal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTerminal->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Only received characters change the terminal; typed keys go to the modem.
    txtTerminal->setReadOnly(true);
    // Must follow setReadOnly, which sets the interaction flags itself and would drop keyboard
    // selection again.
    txtTerminal->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtTerminal->installEventFilter(this);

    connect(menuConnect, &QMenu::aboutToShow, this, &dlgConnectModem::menuConnect_AboutToShow);
    connect(menuConnectSetup, &QAction::triggered, this, &dlgConnectModem::menuConnectSetup_Click);
    connect(menuConnected, &QAction::triggered, this, &dlgConnectModem::menuConnected_Click);
    connect(menuExit, &QAction::triggered, this, &dlgConnectModem::menuExit_Click);
    connect(&modem_, &frmModemComm::terminalReceived, this, &dlgConnectModem::AppendTerminal);
}

bool dlgConnectModem::PortOpen() const {
    return modem_.ModemComm().IsOpen();
}

bool dlgConnectModem::HasCarrier() const {
    QSerialPort& device = modem_.ModemComm().Device();
    if (!device.isOpen())
        return false;
    // Pseudo-terminals have no modem-control lines and refuse the query: no carrier.
    const bool carrier = device.pinoutSignals().testFlag(QSerialPort::DataCarrierDetectSignal);
    // A refused query leaves its error set on the device until it is cleared; a later look at the
    // error would take it for a fault of the port.
    device.clearError();
    return carrier;
}

void dlgConnectModem::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!PortOpen()) {
        // Once the dialog is on the screen, so the question appears over it.
        QTimer::singleShot(0, this, [this] {
            // All three are checked again because events run between the showing and this call:
            // the dialog may have been closed, the port opened, or the question already raised
            // from the menu.
            if (isVisible() && !PortOpen() && !inSetup_)
                menuConnectSetup_Click();
        });
    }
}

void dlgConnectModem::menuConnect_AboutToShow() {
    menuConnected->setEnabled(PortOpen());
}

void dlgConnectModem::menuConnectSetup_Click() {
    // Set only while the question is up, so that the timer started by showEvent cannot raise a
    // second one over it. Both ways out of the loop clear it.
    inSetup_ = true;
    int n = 0;
    // The port that opened last time is offered.
    const int last = Settings::Number(setting::kModemPort, 0, 1, 4);
    // 0 lies outside 1 to 4 and so stands for no remembered port; the box then starts empty.
    const QString offer = last != 0 ? QString::number(last) : QString();
    while (true) {
        const QString answer = inputPrompt ? inputPrompt(kPortQuestion, offer)
                                           : InputPrompt(kPortQuestion, offer, this);
        if (answer.isEmpty()) {
            inSetup_ = false;
            return;
        }
        // The numeric value of the answer, as a leading number is read: "2x" is 2, "word" 0.
        const double value = ReadNumberPrefix(ToBytes(answer.trimmed()));
        // The range is tested before rounding: a value of 4.2 is refused and the question comes
        // again, instead of becoming port 4.
        if (value >= 1 && value <= 4) {
            n = RoundToInt16Saturated(value);
            break;
        }
    }
    inSetup_ = false;
    const QString message = OpenPort(n);
    if (!message.isEmpty()) {
        Message(message);
        return;
    }
    // Reached only after the port has opened, so a failed try leaves the earlier offer in place.
    Settings::Set(setting::kModemPort, n);
}

QString dlgConnectModem::OpenPort(int n) {
    QtSerialPort& port = modem_.ModemComm();
    // An open port is closed before another number is selected, even when the number is the same.
    // If the new port does not open, the dialog is left with none.
    if (port.IsOpen())
        port.Close();
    port.SetPortNumber(n);
    if (!port.Open())
        return kCannotOpen;
    // The event filter sees only keys sent to the terminal box, so the focus goes there for typing
    // to reach the modem at once.
    txtTerminal->setFocus();
    return QString();
}

void dlgConnectModem::menuConnected_Click() {
    // The menu offers it only with the port open; a caller without the menu gets the same rule.
    if (!PortOpen())
        return;
    // Comes before accept, because done looks at the router's connection type and would otherwise
    // close the port just handed over.
    router_.SetConnection(kConnectModem, &modem_);
    accept();
}

void dlgConnectModem::menuExit_Click() {
    // Without a carrier there is no call to lose, so the dialog closes without asking.
    if (HasCarrier()) {
        const QString question = QStringLiteral(
            "You are currently connected. Are you sure you wish to cancel the connection without "
            "disconnecting first?");
        const bool yes =
            askYesNo ? askYesNo(question) : AskYesNo(this, QMessageBox::Question, question);
        if (!yes)
            return;
    }
    reject();
}

void dlgConnectModem::done(int result) {
    // The test is on the router, not on result: a modem link that was active before the dialog
    // opened also survives a cancel.
    if (router_.ConnectType() != kConnectModem && PortOpen())
        modem_.ModemComm().Close();
    QDialog::done(result);
}

bool dlgConnectModem::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtTerminal && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.isEmpty())
            return false;  // navigation keys scroll the terminal as usual
        if (PortOpen())
            modem_.ModemComm().Write(ToBytes(text));
        // A key that carries text is consumed even when the port is closed. Return sends a
        // carriage return, and Escape, where it carries its control character, goes to the modem
        // instead of closing the dialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void dlgConnectModem::AppendTerminal(const QByteArray& chars) {
    QTextCursor cursor = txtTerminal->textCursor();
    // The user may have clicked or selected elsewhere in the box; without the move, new characters
    // would land there.
    cursor.movePosition(QTextCursor::End);
    txtTerminal->setTextCursor(cursor);
    // The modem ends its lines with CR LF; the box breaks lines at the LF alone.
    QString text = FromBytes(std::string(chars.constData(), static_cast<size_t>(chars.size())));
    // Dropping each CR by itself also works when a line end is split between two calls: "OK\r" and
    // then "\n" still give one line break.
    text.remove(QLatin1Char('\r'));
    cursor.insertText(text);
    txtTerminal->ensureCursorVisible();
}

void dlgConnectModem::Message(const QString& text) {
    if (showMessage) {
        showMessage(text);
    } else {
        Notify(this, QMessageBox::NoIcon, text);
    }
}

}  // namespace tabrillo
