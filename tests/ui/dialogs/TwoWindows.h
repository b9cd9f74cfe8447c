#pragma once

// Two copies of the whole program (windows included) in one process: connecting them through
// the connect dialogs and setting a game up through the New Game dialog.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/ProgramStart.h"
#include "comms/qt/frmNetComm.h"
#include "core/table/TableDump.h"
#include "ui/dialogs/TableDialogs.h"
#include "ui/dialogs/dlgConnectNet.h"
#include "ui/dialogs/dlgNewGame.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace tabrillo::testing {

inline QString RuntimeDir() {
    return qEnvironmentVariable("TABRILLO_RUNTIME_DIR");
}

struct Side {
    std::unique_ptr<Program> program;
    TableDialogs* dialogs = nullptr;
    std::vector<QString> messages;

    explicit Side(ExtensionSet extensions = ExtensionSet::All()) {
        program = ProgramStart(
            RuntimeDir(), [](const QString& why) { ADD_FAILURE() << why.toStdString(); },
            extensions);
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

inline int HandSize(Table& table, Int16 pid) {
    return static_cast<int>(table.Location(GetLID(pid, kKindHand)).size());
}

// Both press OK at different moments; both tables are set up alike.
inline void SetUpGame(Side& a, Side& b) {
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
}

// A game set up, then one side plays; both tables and logs must agree.
inline void SetUpAndPlay(Side& a, Side& b) {
    SetUpGame(a, b);
    if (::testing::Test::HasFatalFailure())
        return;
    // The first player plays a few moves; the other side shows each, line for line.
    Side& first = a.table().LocalPID == 1 ? a : b;
    Side& other = &first == &a ? b : a;
    const qsizetype firstBefore = first.LogLines().size();
    const qsizetype otherBefore = other.LogLines().size();
    // As the player does it: the keys and the menu's items, which do nothing while disabled.
    frmArena& arena = *first.program->arena;
    arena.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&arena));
    QTest::keyClick(&arena, Qt::Key_D, Qt::ControlModifier);
    arena.menuPlayRandomCard->trigger();
    QTest::keyClick(&arena, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(&arena, Qt::Key_T, Qt::ControlModifier);
    // The random card is drawn with the peer: it, and what was done after it, show a round trip
    // later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.LogLines().size() - firstBefore >= 5; }, 20000));
    const qsizetype added = first.LogLines().size() - firstBefore;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return other.LogLines().size() - otherBefore >= added; }, 20000));
    EXPECT_EQ(other.LogLines().mid(otherBefore), first.LogLines().mid(firstBefore));
    EXPECT_EQ(CanonicalDump(a.table(), false), CanonicalDump(b.table(), false));
    EXPECT_EQ(HandSize(first.table(), first.table().LocalPID), 7);  // drew one, played one
}

// Connects b to a over loopback TCP through the internet dialogs; the port a listens on.
inline quint16 ConnectOverTcp(Side& a, Side& b) {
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

}  // namespace tabrillo::testing
