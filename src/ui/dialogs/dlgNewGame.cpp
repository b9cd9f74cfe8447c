/*
 * Collects a name, a deck and a mode, and starts a game from them. OK goes to StartSolitaire,
 * which has started the game when it returns, or to StartHeadToHead, which only sets the handshake
 * going; the handshake's callbacks then show progress and end in OnFinished or OnCancelled. Both
 * ways take the deck from LocalDeckText and hand back a refusal text, empty when there is nothing
 * to complain about. While a setup is busy OK is disabled and the close box is ignored, so Cancel
 * and Escape, which share Command3_Click, are the way out.
 */
#include "ui/dialogs/dlgNewGame.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "carddata/qt/DeckFiles.h"
#include "core/table/Tokenizer.h"
#include "ui/common/CaptionFit.h"
#include "ui/common/ByteText.h"
#include "ui/common/PromptDialogs.h"
#include "ui/common/Settings.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/dialogs/Twips.h"

namespace tabrillo {

namespace {

// A function, not a constant, so the text is translated when it is needed; a static would be set
// before a translator could be installed.
QString kOpenDeckFirst() {
    return QCoreApplication::translate("tabrillo::dlgNewGame", "Open a deck first.");
}
QString kConnectFirst() {
    return QCoreApplication::translate("tabrillo::dlgNewGame", "Establish a connection first.");
}

// One line, for the box and for a bus caller alike; the reason names the file.
QString DeckRefusal(const Result& r) {
    return QCoreApplication::translate("tabrillo::dlgNewGame", "The deck could not be read: %1")
        .arg(FromBytes(r.message()));
}

}  // namespace

dlgNewGame::dlgNewGame(Router& router, QWidget* parent)
    : QDialog(parent), router_(router), handshake_(std::make_unique<Handshake>(router)) {
    setObjectName(QStringLiteral("dlgNewGame"));
    setWindowTitle(QCoreApplication::translate("tabrillo::dlgNewGame", "New Game"));
    setFixedSize(Tw(5565), Tw(2865));

    Frame1 = new QGroupBox(QCoreApplication::translate("tabrillo::dlgNewGame", "Game Mode"), this);
    // The frame and both edit fields end at the same right edge, 240 + 3735 = 1200 + 2775 = 3975,
    // and the buttons start at 4200. A change to one width has to be matched in the others.
    Frame1->setGeometry(TwRect(240, 1080, 3735, 1335));
    Label2 = new QLabel(QCoreApplication::translate("tabrillo::dlgNewGame", "&Name:"), this);
    Label2->setGeometry(TwRect(240, 120, 615, 255));
    txtPlayerName = new QLineEdit(this);
    txtPlayerName->setObjectName(QStringLiteral("txtPlayerName"));
    txtPlayerName->setGeometry(TwRect(1200, 120, 2775, 285));
    Label2->setBuddy(txtPlayerName);
    FitLabel(Label2, txtPlayerName);
    lblDeckFilename =
        new QLabel(QCoreApplication::translate("tabrillo::dlgNewGame", "&Deck file:"), this);
    lblDeckFilename->setGeometry(TwRect(240, 600, 855, 255));
    txtDeckFilename = new QLineEdit(this);
    txtDeckFilename->setObjectName(QStringLiteral("txtDeckFilename"));
    txtDeckFilename->setGeometry(TwRect(1200, 600, 2775, 285));
    lblDeckFilename->setBuddy(txtDeckFilename);
    FitLabel(lblDeckFilename, txtDeckFilename);
    optH2H = new QRadioButton(QCoreApplication::translate("tabrillo::dlgNewGame", "&Head to head"),
                              Frame1);
    optH2H->setObjectName(QStringLiteral("optH2H"));
    optH2H->setGeometry(TwRect(120, 360, 2895, 375));
    optSolitaire =
        new QRadioButton(QCoreApplication::translate("tabrillo::dlgNewGame", "&Solitaire"), Frame1);
    optSolitaire->setObjectName(QStringLiteral("optSolitaire"));
    optSolitaire->setGeometry(TwRect(120, 840, 3015, 375));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setGeometry(TwRect(240, 2520, 3735, 255));
    lblStatus->setTextFormat(Qt::PlainText);
    btnOK = new QPushButton(QCoreApplication::translate("tabrillo::dlgNewGame", "OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(TwRect(4200, 120, 1215, 375));
    btnOK->setDefault(true);
    Command3 = new QPushButton(QCoreApplication::translate("tabrillo::dlgNewGame", "Cancel"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(TwRect(4200, 600, 1215, 375));
    // Push buttons in a dialog are auto-default: with the focus on one, Enter would press it.
    // Turned off here and for Command1, so that Enter keeps meaning OK.
    Command3->setAutoDefault(false);
    Command1 =
        new QPushButton(QCoreApplication::translate("tabrillo::dlgNewGame", "&Load Deck..."), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(TwRect(4200, 1080, 1215, 375));
    Command1->setAutoDefault(false);

    // Set by hand, because focus would otherwise follow the order of creation, in which OK and
    // Cancel come before Load Deck.
    setTabOrder(txtPlayerName, txtDeckFilename);
    setTabOrder(txtDeckFilename, Command1);
    setTabOrder(Command1, optH2H);
    setTabOrder(optH2H, optSolitaire);
    setTabOrder(optSolitaire, btnOK);
    setTabOrder(btnOK, Command3);

    // Both buttons have Frame1 as parent, so Qt unchecks one when the other is checked. Activate
    // moves the choice to Solitaire if there is no link.
    optH2H->setChecked(true);
    // Fills in a name only where there is none; one already typed is kept.
    connect(optSolitaire, &QRadioButton::toggled, this, [this](bool on) {
        if (on && txtPlayerName->text().isEmpty())
            txtPlayerName->setText(QCoreApplication::translate("tabrillo::dlgNewGame", "Player"));
    });
    GrowForCaptions(this);
    connect(Command1, &QPushButton::clicked, this, &dlgNewGame::Command1_Click);
    connect(btnOK, &QPushButton::clicked, this, &dlgNewGame::btnOK_Click);
    connect(Command3, &QPushButton::clicked, this, &dlgNewGame::Command3_Click);

    // The name and the deck of the last game started here, if the deck is still there.
    txtPlayerName->setText(Settings::Text(setting::kPlayerName));
    const QString deckFile = Settings::Text(setting::kDeckFile);
    if (QFileInfo(deckFile).isFile())
        txtDeckFilename->setText(deckFile);

    // Single shot: one status gives at most one stall text, and each new status of a busy setup
    // restarts the full wait.
    stall_.setSingleShot(true);
    connect(&stall_, &QTimer::timeout, this, &dlgNewGame::ShowStall);
    // The callbacks may capture this, since the dialog owns the handshake that holds them.
    handshake_->onStatus = [this](const std::string& text) {
        lblStatus->setText(FromBytes(text));
        // The tooltip belongs to the stall text, so a new status removes it.
        lblStatus->setToolTip(QString());
        // Waiting for the other player to press OK may take long; any later step should not.
        if (handshake_->SetupBusy() && handshake_->state() != Handshake::State::WaitingForOpponent) {
            stall_.start(stallMs);
        } else {
            stall_.stop();
        }
    };
    handshake_->onFinished = [this](Int16 localPid) { OnFinished(localPid); };
    handshake_->onCancelled = [this](bool critical, Handshake::Cancelled why) {
        OnCancelled(critical, why);
    };
}

dlgNewGame::~dlgNewGame() = default;

void dlgNewGame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Activate();
}

// Looks at the link again whenever the window becomes active, since it may have come or gone while
// another window was in use. The event still goes on to QDialog.
bool dlgNewGame::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        Activate();
    return QDialog::event(event);
}

void dlgNewGame::Activate() {
    const bool connected = router_.ConnectType() != kConnectNone;
    optH2H->setEnabled(connected);
    if (!connected && !optSolitaire->isChecked()) {
        // The toggled handler fills an empty name here. If Solitaire is already checked nothing
        // toggles, which is why the next branch fills the name itself.
        optSolitaire->setChecked(true);
    } else if (!connected && txtPlayerName->text().isEmpty()) {
        txtPlayerName->setText(QCoreApplication::translate("tabrillo::dlgNewGame", "Player"));
    }
}

void dlgNewGame::Command1_Click() {
    // Beside the deck already chosen, else where decks were last opened, else the sample decks.
    const QFileInfo chosen(txtDeckFilename->text());
    // The test for an empty field is needed: an empty path counts as the current folder, which
    // exists, and would hide the remembered deck folder.
    const QString folder = !txtDeckFilename->text().isEmpty() && chosen.dir().exists()
                               ? chosen.absolutePath()
                               : Settings::DeckFolder();
    const QString path = fileDialog(
        this,
        {QCoreApplication::translate("tabrillo::dlgNewGame", "Open deck"), QStringLiteral("dec"),
         FiltersFromPairs(QCoreApplication::translate(
             "tabrillo::dlgNewGame", "Deck files (*.dec)|*.dec| All files (*.*)|*.*")),
         false, folder});
    if (path.isEmpty())
        return;
    // The path goes into the field before the file is read and stays there even if reading fails.
    // What is read here serves the report only; OK reads the file again through LocalDeckText.
    txtDeckFilename->setText(path);
    // Another program's deck is read now, so what it cannot take is seen before the game.
    DeckFileRead read;
    if (Result r = ReadAnyDeckFile(PathBytes(path), router_.table().CardDB(), &read); !r) {
        Message(DeckRefusal(r));
    } else {
        ShowImportReport(this, path, read, showImportReport);
    }
}

std::optional<std::string> dlgNewGame::LocalDeckText(const QString& playerName,
                                                     const QString& deckFile, QString* refusal) {
    // The refusal is filled in before the first check, so it means something only when nullopt
    // comes back; after a success it still holds the text set here.
    const std::string path = PathBytes(deckFile);
    *refusal = kOpenDeckFirst();
    // A folder is no deck file, though the system lets it be opened.
    if (path.empty() || !FileExists(path) || !QFileInfo(deckFile).isFile())
        return std::nullopt;
    DeckFileRead read;
    // A deck refused for what it holds says why, here as on the command line.
    if (Result r = ReadAnyDeckFile(path, router_.table().CardDB(), &read); !r) {
        *refusal = DeckRefusal(r);
        return std::nullopt;
    }
    return QuoteText(ToBytes(playerName)) + " " + DeckCards(read);
}

// The deck is read before anything is changed: with a bad deck the caller gets the reason, and the
// game under way and the dialog stay as they were.
QString dlgNewGame::StartSolitaire(const QString& playerName, const QString& deckFile) {
    if (SetupBusy())
        return QString();
    QString refusal;
    const std::optional<std::string> deckText = LocalDeckText(playerName, deckFile, &refusal);
    if (!deckText)
        return refusal;
    Table& table = router_.table();
    // A head-to-head game waiting for its link is given up for this one.
    router_.EndGame();
    // The order counts: the old game is ended before the table is set up anew, and the dialog is
    // hidden before play starts.
    table.SetUpSolitaire(*deckText);
    accept();
    table.StartGame(router_);
    return QString();
}

// An empty return means that the setup is running, not that it has succeeded; the outcome comes
// later through OnFinished or OnCancelled. The checks run from the deck to the link to the length,
// so a missing deck is reported even when there is no link either.
QString dlgNewGame::StartHeadToHead(const QString& playerName, const QString& deckFile) {
    if (SetupBusy())
        return QString();
    // The deck text is read once, here: later edits of the file do not matter.
    QString refusal;
    const std::optional<std::string> deckText = LocalDeckText(playerName, deckFile, &refusal);
    if (!deckText)
        return refusal;
    if (router_.ConnectType() == kConnectNone)
        return kConnectFirst();
    if (!handshake_->DeckFits(*deckText)) {
        // The limit shown is the longest line less the 9 bytes of "oppmsg 1 ": with a line length
        // of 1000 it would read 991.
        return QStringLiteral("The deck is too long to send over this connection (%1 bytes; at "
                              "most %2).")
            .arg(deckText->size())
            .arg(router_.MaxLineLength() - std::string_view("oppmsg 1 ").size());
    }
    // Both are set before Start, so that a callback arriving during the call finds them ready and
    // its own changes are not overwritten. The flag may still be true from a Yes given after an
    // earlier setup had ended.
    CancelRequested = false;
    btnOK->setEnabled(false);
    if (!handshake_->Start(*deckText)) {
        btnOK->setEnabled(true);
        return kConnectFirst();
    }
    return QString();
}

void dlgNewGame::btnOK_Click() {
    const QString message = optSolitaire->isChecked()
                                ? StartSolitaire(txtPlayerName->text(), txtDeckFilename->text())
                                : StartHeadToHead(txtPlayerName->text(), txtDeckFilename->text());
    if (!message.isEmpty()) {
        Message(message);
        return;
    }
    // Reached as soon as a head-to-head setup runs, so name and deck are remembered even if it is
    // cancelled later. The path is made absolute because a relative one would depend on the folder
    // the next run starts in.
    Settings::Set(setting::kPlayerName, txtPlayerName->text());
    Settings::Set(setting::kDeckFile, QFileInfo(txtDeckFilename->text()).absoluteFilePath());
}

// Idle, this closes the dialog and marks it closed, which accept() does not do. Busy, it only asks
// the handshake to stop; the dialog stays open, and OnCancelled tidies up once the handshake
// reports the end.
void dlgNewGame::Command3_Click() {
    if (!SetupBusy()) {
        closed_ = true;
        // Named with its class on purpose: the plain reject() is overridden to call this method
        // and would recurse without end.
        QDialog::reject();
        return;
    }
    if (CriticalPhase()) {
        const QString question = QString::fromLatin1(kCriticalCancelQuestion);
        // A No leaves the flag false and the setup goes on untouched.
        CancelRequested =
            askCritical ? askCritical(question) : AskYesNo(this, QMessageBox::Critical, question);
    } else {
        CancelRequested = true;
    }
    // The setup may have ended while the question was open.
    if (CancelRequested && SetupBusy())
        handshake_->RequestCancel();
}

// Qt calls this for Escape, and QDialog::closeEvent does for the close box, so both take the same
// path as the Cancel button.
void dlgNewGame::reject() {
    Command3_Click();
}

void dlgNewGame::closeEvent(QCloseEvent* event) {
    if (SetupBusy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void dlgNewGame::ShowStall() {
    // OnFinished and OnCancelled do not stop the timer, so it can still fire after the setup has
    // ended; the cleared label must then stay empty.
    if (!SetupBusy())
        return;
    // Cancel stays available throughout; the text says what the setup is stuck on.
    const QString waitingFor = FromBytes(handshake_->WaitingFor());
    lblStatus->setText(
        QCoreApplication::translate("tabrillo::dlgNewGame", "Still waiting for %1...")
            .arg(waitingFor));
    lblStatus->setToolTip(
        QCoreApplication::translate("tabrillo::dlgNewGame",
                                    "Still waiting for %1. Cancel ends the setup.")
            .arg(waitingFor));
}

// Hides the dialog before the signal goes out, so whoever receives it finds the dialog already
// accepted. closed_ stays false, which lets the next opening keep its entries.
void dlgNewGame::OnFinished(Int16 localPid) {
    CancelRequested = false;
    lblStatus->clear();
    btnOK->setEnabled(true);
    accept();
    emit setupFinished(localPid);
    // Shown from the event loop, not from inside the link's receive handler that got here.
    QTimer::singleShot(0, this, [this, localPid] {
        Message(QString::fromLatin1(localPid == 1 ? kFirstPlayerText : kSecondPlayerText));
    });
}

void dlgNewGame::OnCancelled(bool critical, Handshake::Cancelled why) {
    CancelRequested = false;
    lblStatus->clear();
    btnOK->setEnabled(true);
    emit setupCancelled(critical);
    // The dialog is the timer's context object, so the notice is dropped if the dialog is
    // destroyed first. A lost link gives one notice; a user's cancel in the critical phase gives
    // two, the general one and then the warning.
    QTimer::singleShot(0, this, [this, critical, why] {
        if (why == Handshake::Cancelled::LinkLost) {
            Message(QString::fromLatin1(kLinkLostCancelledText));
            return;
        }
        Message(QString::fromLatin1(kNewGameCancelledText));
        // The warning is for a user who chose to stop a step that was changing the table; a
        // fresh setup repairs what a lost link or the peer's cancel left.
        if (!critical || why != Handshake::Cancelled::ByUser)
            return;
        const QString text = QString::fromLatin1(kCriticalCancelledText);
        if (showCritical) {
            showCritical(text);
        } else {
            Notify(this, QMessageBox::Critical, text);
        }
    });
}

void dlgNewGame::Message(const QString& text) {
    if (showMessage) {
        showMessage(text);
    } else {
        // Over the table window, also once the dialog has closed after a finished setup.
        ShowMessage(text, parentWidget());
    }
}

}  // namespace tabrillo
