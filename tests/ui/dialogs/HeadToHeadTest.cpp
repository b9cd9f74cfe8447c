// Two copies of the whole program (windows included) in one process, connected through the
// connect dialogs, set up through the New Game dialog and playing over the link.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpSocket>

#include "app/ProgramStart.h"
#include "comms/Resume.h"
#include "comms/qt/frmNetComm.h"
#include "core/table/TableDump.h"
#include "ui/dialogs/TableDialogs.h"
#include "ui/dialogs/dlgConnectModem.h"
#include "ui/dialogs/dlgConnectNet.h"
#include "ui/dialogs/dlgNewGame.h"
#include "ui/arena/CardPicture.h"
#include "ui/dialogs/frmCommMgr.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/PtyPair.h"
#include "ui/dialogs/TwoWindows.h"

namespace tabrillo::testing {
namespace {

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

// A program that gave the game up cannot take it over: it cannot prove it holds the game, so
// the held game stays and the log says what to do. A resume that fails between the two real
// programs (their tables differ) says why and offers a new game.
TEST(HeadToHeadTest, AGameThatCannotResumeOffersANewOne) {
    Side a, b;
    ASSERT_TRUE(a.program && b.program);
    const quint16 port = ConnectOverTcp(a, b);
    SetUpAndPlay(a, b);
    BreakTheConnection(a);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.router().CommandsHeld(); }));
    const int annLife = a.table().Players[1].Life;
    b.table().Players[1].Life = static_cast<Int16>(annLife - 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.dialogs->NetComm().IsListening(); }));
    ASSERT_EQ(b.dialogs->ConnectNet().StartClient("127.0.0.1", QString::number(port)), "");
    QMessageBox* offer = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        offer = a.program->arena->findChild<QMessageBox*>("resumeFailedBox");
        return offer != nullptr && offer->isVisible();
    }));
    EXPECT_EQ(offer->text(),
              "The two tables differ, first in player 1; the game cannot be resumed.\n\nStart a "
              "new game?");
    EXPECT_EQ(offer->icon(), QMessageBox::Question);
    EXPECT_FALSE(a.router().CommandsHeld());
    // Bob's program was told the same; he declines for now.
    QMessageBox* bobs = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        bobs = b.program->arena->findChild<QMessageBox*>("resumeFailedBox");
        return bobs != nullptr && bobs->isVisible();
    }));
    EXPECT_EQ(bobs->text(), offer->text());
    bobs->button(QMessageBox::No)->click();
    bool newGameShown = false;
    WhenModal<dlgNewGame>([&](dlgNewGame* dlg) {
        newGameShown = true;
        QTest::mouseClick(dlg->Command3, Qt::LeftButton);
    });
    offer->button(QMessageBox::Yes)->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return newGameShown; }));
}

TEST(HeadToHeadTest, AProgramThatGaveTheGameUpCannotTakeItOver) {
    Side a, b;
    ASSERT_TRUE(a.program && b.program);
    const quint16 port = ConnectOverTcp(a, b);
    SetUpAndPlay(a, b);
    const std::string held = CanonicalDump(a.table(), false);
    BreakTheConnection(a);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.router().CommandsHeld(); }));
    b.dialogs->NewGame().showMessage = [](const QString&) {};
    ASSERT_EQ(b.dialogs->NewGame().StartSolitaire("Bob", RuntimeDir() + "/Tidewatch.dec"), "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.dialogs->NetComm().IsListening(); }));
    ASSERT_EQ(b.dialogs->ConnectNet().StartClient("127.0.0.1", QString::number(port)), "");
    const QString refused = QString::fromLatin1("@ ") + Resume::kRefusedText;
    ASSERT_TRUE(QTest::qWaitFor([&] { return a.LogLines().contains(refused); }));
    // Still held, listening again for the real opponent, the table as it was.
    EXPECT_TRUE(a.router().CommandsHeld());
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.dialogs->NetComm().IsListening(); }));
    EXPECT_EQ(CanonicalDump(a.table(), false), held);
    EXPECT_EQ(a.program->arena->findChild<QMessageBox*>("resumeFailedBox"), nullptr);
    EXPECT_FALSE(a.program->arena->menuDrawCard->isEnabled());
}

// Tables found to differ ask both players how to go on; one sends its table, the other takes it.
TEST(HeadToHeadTest, TablesThatDifferAreMadeOneByTakingOneTableForBoth) {
    Side a, b;
    ASSERT_TRUE(a.program && b.program);
    ConnectOverTcp(a, b);
    SetUpAndPlay(a, b);
    b.table().Players[1].Life = 3;  // a fault on Bob's side alone
    a.program->arena->menuSendInterrupt_Click();
    QPointer<QMessageBox> differA;
    QPointer<QMessageBox> differB;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        differA = a.program->arena->findChild<QMessageBox*>("tablesDifferBox");
        differB = b.program->arena->findChild<QMessageBox*>("tablesDifferBox");
        return differA && differB && differA->isVisible() && differB->isVisible();
    }, 10000));
    EXPECT_TRUE(differA->text().startsWith("The two tables differ, first in player 1."));
    EXPECT_TRUE(a.router().CommandsHeld() && b.router().CommandsHeld());
    EXPECT_FALSE(a.program->arena->menuDrawCard->isEnabled());
    QAbstractButton* send = nullptr;
    for (QAbstractButton* button : differA->buttons()) {
        if (button->text() == "&Send My Table")
            send = button;
    }
    ASSERT_NE(send, nullptr);
    send->click();
    QMessageBox* offered = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        offered = b.program->arena->findChild<QMessageBox*>("tableOfferedBox");
        return offered != nullptr && offered->isVisible();
    }));
    EXPECT_TRUE(!differB || !differB->isVisible());
    offered->button(QMessageBox::Yes)->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !a.router().CommandsHeld() && !b.router().CommandsHeld(); }));
    EXPECT_EQ(CanonicalDump(a.table(), false), CanonicalDump(b.table(), false));
    EXPECT_EQ(b.table().Players[1].Life, a.table().Players[1].Life);
    EXPECT_TRUE(b.program->arena->menuDrawCard->isEnabled());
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

        // A frame damaged on the line (its length field is wrong) is one link error, shown at
        // once in the status bar and the Connection Manager.
        auto* errors = b.program->arena->findChild<QLabel*>("lblCommErrors");
        ASSERT_NE(errors, nullptr);
        EXPECT_EQ(errors->text(), "");
        ptyB.WriteMaster("d000000209999x\r\n");
        ASSERT_TRUE(QTest::qWaitFor([&] { return b.router().CommErrorCount == 1; }));
        EXPECT_EQ(errors->text(), "Comm errors: 1");
        EXPECT_EQ(b.dialogs->CommMgr().lblErrorCount->text(), "Error count: 1");
        EXPECT_EQ(a.router().CommErrorCount, 0);
    }
    qunsetenv("TABRILLO_COMM1");
    qunsetenv("TABRILLO_COMM2");
}

}  // namespace
}  // namespace tabrillo::testing
