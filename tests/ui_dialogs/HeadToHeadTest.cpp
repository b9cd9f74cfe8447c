// Two copies of the whole program (windows included) in one process, connected through the
// connect dialogs, set up through the New Game dialog and playing over the link.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpSocket>

#include "app/ProgramStart.h"
#include "comms/qt/frmNetComm.h"
#include "core/TableDump.h"
#include "ui/dialogs/TableDialogs.h"
#include "ui/dialogs/dlgConnectModem.h"
#include "ui/dialogs/dlgConnectNet.h"
#include "ui/dialogs/dlgNewGame.h"
#include "ui/CardPicture.h"
#include "ui/dialogs/frmCommMgr.h"
#include "ui_dialogs/DialogTestSupport.h"
#include "ui_dialogs/PtyPair.h"

namespace tabrillo::testing {
namespace {

QString RuntimeDir() {
    return qEnvironmentVariable("TABRILLO_RUNTIME_DIR");
}

struct Side {
    std::unique_ptr<Program> program;
    TableDialogs* dialogs = nullptr;
    std::vector<QString> messages;

    Side() {
        program = ProgramStart(RuntimeDir(),
                               [](const QString& why) { ADD_FAILURE() << why.toStdString(); });
        if (!program)
            return;
        dialogs = program->dialogs.get();
    }

    Table& table() { return *program->table; }
    Router& router() { return *program->router; }
    QStringList LogLines() const {
        return program->arena->txtLog->toPlainText().split('\n', Qt::SkipEmptyParts);
    }

    // Fills the New Game dialog and presses OK, as the user does.
    void PressNewGameOk(const QString& name, const QString& deck) {
        dlgNewGame& dlg = dialogs->NewGame();
        dlg.showMessage = [this](const QString& text) { messages.push_back(text); };
        dlg.show();
        ASSERT_TRUE(dlg.optH2H->isEnabled());
        dlg.optH2H->setChecked(true);
        dlg.txtPlayerName->setText(name);
        dlg.txtDeckFilename->setText(deck);
        QTest::mouseClick(dlg.btnOK, Qt::LeftButton);
    }
};

int HandSize(Table& table, Int16 pid) {
    return static_cast<int>(table.Location(GetLID(pid, kKindHand)).size());
}

// Both press OK at different moments, then one side plays; both tables and logs must agree.
void SetUpAndPlay(Side& a, Side& b) {
    a.PressNewGameOk("Ann", RuntimeDir() + "/Emberfall.dec");
    ASSERT_EQ(a.dialogs->NewGame().lblStatus->text(), "Waiting for opponent...");
    QTest::qWait(150);  // Ann waits a while for Bob
    EXPECT_EQ(a.dialogs->NewGame().lblStatus->text(), "Waiting for opponent...");
    b.PressNewGameOk("Bob", RuntimeDir() + "/Tidewatch.dec");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a.messages.empty() && !b.messages.empty(); }, 20000));

    const std::vector<QString> expected = {"You are the first player."};
    const std::vector<QString> second = {" You are the second player."};  // a space at its start
    EXPECT_NE(a.table().LocalPID, b.table().LocalPID);
    EXPECT_EQ(a.messages, a.table().LocalPID == 1 ? expected : second);
    EXPECT_EQ(b.messages, b.table().LocalPID == 1 ? expected : second);
    EXPECT_FALSE(a.dialogs->NewGame().isVisible());
    EXPECT_FALSE(b.dialogs->NewGame().isVisible());
    // The last opening-hand draws may still be on their way.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return HandSize(a.table(), 1) == 7 && HandSize(a.table(), 2) == 7 &&
               HandSize(b.table(), 1) == 7 && HandSize(b.table(), 2) == 7;
    }));
    for (Side* side : {&a, &b}) {
        EXPECT_EQ(side->table().GameMode, kModeConnected);
        EXPECT_EQ(side->table().Players[side->table().LocalPID == 1 ? 1 : 2].Name,
                  side == &a ? "Ann" : "Bob");
    }
    EXPECT_EQ(CanonicalDump(a.table(), false), CanonicalDump(b.table(), false));

    // The first player plays a few moves; the other side shows each, line for line.
    Side& first = a.table().LocalPID == 1 ? a : b;
    Side& other = &first == &a ? b : a;
    const qsizetype firstBefore = first.LogLines().size();
    const qsizetype otherBefore = other.LogLines().size();
    frmArena& arena = *first.program->arena;
    arena.menuDrawCard_Click();
    arena.menuPlayRandomCard_Click();
    arena.menuSendInterrupt_Click();
    arena.menuNextTurn_Click();
    const qsizetype added = first.LogLines().size() - firstBefore;
    EXPECT_GE(added, 4);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return other.LogLines().size() - otherBefore >= added; }, 20000));
    EXPECT_EQ(other.LogLines().mid(otherBefore), first.LogLines().mid(firstBefore));
    EXPECT_EQ(CanonicalDump(a.table(), false), CanonicalDump(b.table(), false));
    EXPECT_EQ(HandSize(first.table(), first.table().LocalPID), 7);  // drew one, played one
}

// Connects b to a over loopback TCP through the internet dialogs; the port a listens on.
quint16 ConnectOverTcp(Side& a, Side& b) {
    dlgConnectNet& server = a.dialogs->ConnectNet();
    dlgConnectNet& client = b.dialogs->ConnectNet();
    server.show();
    client.show();
    server.txtPort->setText("0");  // any free port
    QTest::mouseClick(server.btnConnect, Qt::LeftButton);
    EXPECT_EQ(server.txtStatus->text(), "Listening...");
    QTest::mouseClick(client.optClient, Qt::LeftButton);
    client.txtServerAddress->setText("localhost");
    client.txtPort->setText(QString::number(a.dialogs->NetComm().ListeningPort()));
    const quint16 port = a.dialogs->NetComm().ListeningPort();
    QTest::mouseClick(client.btnConnect, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return a.router().ConnectType() == kConnectInternet &&
               b.router().ConnectType() == kConnectInternet;
    }));
    return port;
}

TEST(HeadToHeadTest, OverLoopbackTcp) {
    Side a, b;
    ASSERT_TRUE(a.program && b.program);
    ConnectOverTcp(a, b);
    SetUpAndPlay(a, b);
}

// The connection breaks as a network does (the socket is reset, nobody disconnected).
void BreakTheConnection(Side& side) {
    for (QTcpSocket* s : side.dialogs->NetComm().findChildren<QTcpSocket*>()) {
        if (s->state() == QAbstractSocket::ConnectedState)
            s->abort();
    }
}

QString StatusBarText(Side& side) {
    auto* label = side.program->arena->findChild<QLabel*>("lblLinkStatus");
    return label ? label->text() : QString("(no status bar)");
}

// A game whose connection breaks waits on both tables, with the table actions off, the server
// listening again on its port and the caller counting down to its next call; a call from the
// user picks the game up where it was.
TEST(HeadToHeadTest, ALostConnectionHoldsTheGameUntilItResumes) {
    Side a, b;
    ASSERT_TRUE(a.program && b.program);
    const quint16 port = ConnectOverTcp(a, b);
    SetUpAndPlay(a, b);
    b.program->arena->menuDrawCard_Click();
    BreakTheConnection(b);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return a.router().CommandsHeld() && b.router().CommandsHeld(); }));
    // The card on the field offers only View Card.
    Side& first = a.table().LocalPID == 1 ? a : b;
    frmArena& arena = *first.program->arena;
    bool sawCard = false;
    for (int cid = 1; cid <= first.table().CardCount() && !sawCard; ++cid) {
        CardPicture* pic = arena.pbCards(static_cast<Int16>(cid));
        if (pic == nullptr)
            continue;
        sawCard = true;
        arena.CardMouseDown(*pic, Qt::RightButton, QPointF(5, 5));
        arena.CardMouseUp(*pic, Qt::RightButton, QPointF(5, 5), QPoint(5, 5));
        EXPECT_TRUE(arena.popupArenaCard->isVisible());
        EXPECT_FALSE(arena.menuArenaCardTap->isEnabled());
        EXPECT_FALSE(arena.menuArenaCardBury->isEnabled());
        EXPECT_TRUE(arena.menuArenaCardViewCard->isEnabled());
        arena.popupArenaCard->hide();
    }
    EXPECT_TRUE(sawCard);  // the random card played lies on the field
    for (Side* side : {&a, &b}) {
        EXPECT_FALSE(side->program->arena->menuDrawCard->isEnabled());
        EXPECT_FALSE(side->program->arena->menuNextTurn->isEnabled());
        EXPECT_TRUE(side->LogLines().contains(
            "@ Connection lost. Waiting for the opponent to reconnect..."));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return a.dialogs->NetComm().IsListening() && a.dialogs->NetComm().ListeningPort() == port;
    }));
    EXPECT_TRUE(StatusBarText(a).startsWith("Connection lost. Waiting for the opponent"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return StatusBarText(b).contains("Calling again in"); }));
    EXPECT_EQ(b.dialogs->CommMgr().lblLinkStatus->text(), StatusBarText(b));

    ASSERT_EQ(b.dialogs->ConnectNet().StartClient("127.0.0.1", QString::number(port)), "");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !a.router().CommandsHeld() && !b.router().CommandsHeld(); }));
    for (Side* side : {&a, &b}) {
        EXPECT_EQ(side->LogLines().back(), "@ Game resumed.");
        EXPECT_TRUE(side->program->arena->menuDrawCard->isEnabled());
        EXPECT_EQ(StatusBarText(*side), "Game resumed.");
    }
    EXPECT_EQ(CanonicalDump(a.table(), false), CanonicalDump(b.table(), false));
    a.program->arena->menuSendInterrupt_Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.LogLines().back().endsWith("INTERRUPT!'"); }));
}

// A game the peer gave up cannot be resumed: the program says so and offers a new game.
TEST(HeadToHeadTest, AGameThatCannotResumeOffersANewOne) {
    Side a, b;
    ASSERT_TRUE(a.program && b.program);
    const quint16 port = ConnectOverTcp(a, b);
    SetUpAndPlay(a, b);
    BreakTheConnection(a);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.router().CommandsHeld(); }));
    b.dialogs->NewGame().showMessage = [](const QString&) {};
    ASSERT_EQ(b.dialogs->NewGame().StartSolitaire("Bob", RuntimeDir() + "/Tidewatch.dec"), "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.dialogs->NetComm().IsListening(); }));
    ASSERT_EQ(b.dialogs->ConnectNet().StartClient("127.0.0.1", QString::number(port)), "");
    QMessageBox* offer = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        offer = a.program->arena->findChild<QMessageBox*>("resumeFailedBox");
        return offer != nullptr && offer->isVisible();
    }));
    EXPECT_EQ(offer->text(),
              "The opponent's program cannot resume this game.\n\nStart a new game?");
    EXPECT_EQ(offer->icon(), QMessageBox::Question);
    EXPECT_FALSE(a.router().CommandsHeld());
    bool newGameShown = false;
    WhenModal<dlgNewGame>([&](dlgNewGame* dlg) {
        newGameShown = true;
        QTest::mouseClick(dlg->Command3, Qt::LeftButton);
    });
    offer->button(QMessageBox::Yes)->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return newGameShown; }));
}

TEST(HeadToHeadTest, OverAPseudoTerminalPair) {
    PtyPair ptyA, ptyB;
    ASSERT_TRUE(ptyA.ok() && ptyB.ok());
    NullModem cable(ptyA, ptyB);
    qputenv("TABRILLO_COMM1", ptyA.slaveName().toLocal8Bit());
    qputenv("TABRILLO_COMM2", ptyB.slaveName().toLocal8Bit());
    {
        Side a, b;
        ASSERT_TRUE(a.program && b.program);
        dlgConnectModem& modemA = a.dialogs->CreateConnectModem();
        dlgConnectModem& modemB = b.dialogs->CreateConnectModem();
        modemA.inputPrompt = [](const QString&, const QString&) { return QStringLiteral("1"); };
        modemB.inputPrompt = [](const QString&, const QString&) { return QStringLiteral("2"); };
        modemA.show();
        modemB.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return modemA.PortOpen() && modemB.PortOpen(); }));

        // The terminals: what one side types arrives in the other's terminal.
        QTest::keyClicks(modemA.txtTerminal, "hello");
        ASSERT_TRUE(QTest::qWaitFor([&] { return modemB.txtTerminal->toPlainText() == "hello"; }));
        QTest::keyClicks(modemB.txtTerminal, "hi Ann");
        ASSERT_TRUE(QTest::qWaitFor([&] { return modemA.txtTerminal->toPlainText() == "hi Ann"; }));

        modemA.menuConnected->trigger();
        modemB.menuConnected->trigger();
        ASSERT_EQ(a.router().ConnectType(), kConnectModem);
        ASSERT_EQ(b.router().ConnectType(), kConnectModem);
        SetUpAndPlay(a, b);
        EXPECT_EQ(a.router().CommErrorCount, 0);
        EXPECT_EQ(b.router().CommErrorCount, 0);
    }
    qunsetenv("TABRILLO_COMM1");
    qunsetenv("TABRILLO_COMM2");
}

}  // namespace
}  // namespace tabrillo::testing
