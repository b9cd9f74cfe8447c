/*
 * Exercises the connection manager, first alone on a router with a recording link, then as
 * TableDialogs creates, reuses and drops it together with the other dialogs. The router holds the
 * state they share: the tests change its connection or error count and read the result from the
 * window's labels and menu. Modal boxes and dialogs block the call that opens them, so their
 * answer is always set up before the action is triggered.
 */
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "comms/ModemLink.h"
#include "comms/qt/frmModemComm.h"
#include "ui/dialogs/TableDialogs.h"
#include "ui/dialogs/dlgConnectNet.h"
#include "ui/dialogs/dlgNewGame.h"
#include "ui/dialogs/frmCommMgr.h"
#include "ui_dialogs/DialogTestSupport.h"

namespace tabrillo::testing {
namespace {

// The manager alone, without TableDialogs around it. It is declared last and so destroyed first,
// while the router it refers to still exists.
class CommMgrTest : public ::testing::Test {
  protected:
    InMemoryCardDatabase db{DialogTestCards()};
    NullDisplay display;
    Table table{db, display};
    Router router{table};
    RecordingLink link{router};
    std::unique_ptr<frmCommMgr> mgr = std::make_unique<frmCommMgr>(router);

    // Opens the Connect menu for real and reads its items' state.
    std::vector<bool> MenuEnabling() {
        // Unlike exec(), popup() returns at once, after the menu has sent aboutToShow, so the
        // items are read in the state a user would see.
        mgr->menuConnect->popup(QPoint(0, 0));
        std::vector<bool> enabled = {mgr->menuConnectInternet->isEnabled(),
                                     mgr->menuConnectModem->isEnabled(),
                                     mgr->menuDisconnect->isEnabled()};
        mgr->menuConnect->hide();
        return enabled;
    }
};

TEST_F(CommMgrTest, ShowsTheConnectionAndTheErrorCount) {
    EXPECT_EQ(mgr->windowTitle(), "Connection Manager");
    EXPECT_EQ(mgr->lblConnectType->text(), "Currently not connected");
    EXPECT_EQ(mgr->lblErrorCount->text(), "Error count: 0");
    EXPECT_FALSE(mgr->cmdSignalCommError->isVisible());
    router.CommErrorCount = 3;
    // The button is never visible, but click() works on a hidden button too. The count was set
    // behind the manager's back, and this click is what makes the label read it again.
    mgr->cmdSignalCommError->click();
    EXPECT_EQ(mgr->lblErrorCount->text(), "Error count: 3");
}

TEST_F(CommMgrTest, ConnectMenuFollowsTheConnection) {
    mgr->show();
    // Connecting and disconnecting exclude each other: with no connection only the two connect
    // items are on, and with either kind only Disconnect is.
    const std::vector<std::pair<Int16, std::vector<bool>>> cases = {
        {kConnectNone, {true, true, false}},
        {kConnectModem, {false, false, true}},
        {kConnectInternet, {false, false, true}},
    };
    for (const auto& [type, enabled] : cases) {
        router.SetConnection(type, &link);
        EXPECT_EQ(MenuEnabling(), enabled) << type;
    }
    EXPECT_EQ(frmCommMgr::ConnectTypeText(kConnectModem), "Connected via modem");
    EXPECT_EQ(frmCommMgr::ConnectTypeText(kConnectInternet), "Connected via internet");
}

TEST_F(CommMgrTest, DisconnectAsksFirst) {
    router.SetConnection(kConnectInternet, &link);
    mgr->UpdateConnectType();
    mgr->show();
    QString question;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The answer is No first: the link must not be told to disconnect, and both the router's type
    // and the label stay as they were.
    AnswerMessageBox(&question, QMessageBox::No, &icon);
    mgr->menuDisconnect->trigger();
    EXPECT_EQ(question, "Are you sure you wish to disconnect?");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(link.disconnects, 0);
    EXPECT_EQ(router.ConnectType(), kConnectInternet);
    EXPECT_EQ(mgr->lblConnectType->text(), "Connected via internet");

    AnswerMessageBox(nullptr, QMessageBox::Yes);
    mgr->menuDisconnect->trigger();
    EXPECT_EQ(link.disconnects, 1);
    EXPECT_EQ(router.ConnectType(), kConnectNone);
    EXPECT_EQ(mgr->lblConnectType->text(), "Currently not connected");
}

TEST_F(CommMgrTest, ClosingIsRefusedWhileConnected) {
    router.SetConnection(kConnectModem, &link);
    mgr->show();
    // Neither button is a way out: Ok and Cancel both only dismiss the notice, and the window
    // stays open.
    for (QMessageBox::StandardButton button : {QMessageBox::Ok, QMessageBox::Cancel}) {
        QString text;
        AnswerMessageBox(&text, button);
        mgr->menuExit->trigger();
        EXPECT_EQ(text, "You are currently connected.\r\nDisconnect first before proceeding.");
        EXPECT_TRUE(mgr->isVisible());
    }
    // With the type back at none, close() goes through without a box, so no answer is set up for
    // it.
    router.SetConnectType(kConnectNone);
    EXPECT_TRUE(mgr->close());
    EXPECT_FALSE(mgr->isVisible());
}

// The dialogs get main as their parent window, so main is declared before them and outlives them.
class TableDialogsTest : public ::testing::Test {
  protected:
    InMemoryCardDatabase db{DialogTestCards()};
    NullDisplay display;
    Table table{db, display};
    Router router{table};
    QWidget main;
    std::unique_ptr<TableDialogs> dialogs = std::make_unique<TableDialogs>(router, db, &main);
};

TEST_F(TableDialogsTest, ALinkErrorShowsInAHiddenConnectionManager) {
    // Asked before and after the error and ahead of the first CommMgr() call, so it is the error
    // that is seen to create the window.
    EXPECT_FALSE(dialogs->HasCommMgr());
    dialogs->ModemComm().Link().ReportCommError("Invalid id: x");
    ASSERT_TRUE(dialogs->HasCommMgr());
    EXPECT_FALSE(dialogs->CommMgr().isVisible());
    EXPECT_EQ(dialogs->CommMgr().lblErrorCount->text(), "Error count: 1");
    dialogs->ModemComm().Link().ReportCommError("Invalid id: y");
    EXPECT_EQ(dialogs->CommMgr().lblErrorCount->text(), "Error count: 2");
}

TEST_F(TableDialogsTest, OpeningTwiceLeavesOneWindowAndCloseRecreatesIt) {
    dialogs->ShowConnectionManager();
    frmCommMgr* first = &dialogs->CommMgr();
    dialogs->ShowConnectionManager();
    EXPECT_EQ(&dialogs->CommMgr(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(main.findChildren<frmCommMgr*>().size(), 1);
    // Turns null when the window is deleted, where the plain pointer would be left dangling.
    QPointer<frmCommMgr> watch(first);
    ASSERT_TRUE(first->close());
    // The deletion comes after close() has returned, so the event loop has to run before the
    // pointer turns null.
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }));
}

TEST_F(TableDialogsTest, CancellingTheInternetDialogLeavesNotConnected) {
    dialogs->ShowConnectionManager();
    // Without this flag the test would also pass if the dialog never opened, as the text is the
    // same before and after.
    bool sawDialog = false;
    WhenModal<dlgConnectNet>([&](dlgConnectNet* dlg) {
        sawDialog = true;
        QTest::mouseClick(dlg->Command2, Qt::LeftButton);
    });
    dialogs->CommMgr().menuConnectInternet->trigger();
    EXPECT_TRUE(sawDialog);
    EXPECT_EQ(dialogs->CommMgr().lblConnectType->text(), "Currently not connected");
}

TEST_F(TableDialogsTest, DialogsStartAfreshOnlyAfterTheyWereClosed) {
    // New Game: a plain Cancel closes it, so the next opening is a new dialog.
    QPointer<dlgNewGame> newGame(&dialogs->NewGame());
    WhenModal<dlgNewGame>(
        [](dlgNewGame* dlg) { QTest::mouseClick(dlg->Command3, Qt::LeftButton); });
    // The dialog was already created by the NewGame() call above, so the pointer watches the very
    // one that opens here. It is gone as soon as this call returns, with no waiting.
    dialogs->ShowNewGame();
    EXPECT_TRUE(newGame.isNull());

    // Internet dialog: Cancel only hides it and it keeps its values; the close box ends it.
    QPointer<dlgConnectNet> net(&dialogs->ConnectNet());
    WhenModal<dlgConnectNet>([](dlgConnectNet* dlg) {
        QTest::mouseClick(dlg->optClient, Qt::LeftButton);
        QTest::mouseClick(dlg->Command2, Qt::LeftButton);
    });
    dialogs->ShowConnectNet();
    // An ASSERT, because the pointer is used on the next line. The client choice made before
    // Cancel must still be there.
    ASSERT_FALSE(net.isNull());
    EXPECT_TRUE(net->optClient->isChecked());
    WhenModal<dlgConnectNet>([](dlgConnectNet* dlg) { dlg->close(); });
    dialogs->ShowConnectNet();
    EXPECT_TRUE(QTest::qWaitFor([&] { return net.isNull(); }));
    // A new dialog starts with the server choice, so the client choice went away with the old one.
    EXPECT_TRUE(dialogs->ConnectNet().optServer->isChecked());
}

TEST_F(TableDialogsTest, ALinkThatDropsUpdatesTheConnectionText) {
    RecordingLink link(router);
    dialogs->ShowConnectionManager();
    router.SetConnection(kConnectInternet, &link);
    EXPECT_EQ(dialogs->CommMgr().lblConnectType->text(), "Connected via internet");
    // Sets the type directly, as for a link that drops by itself. The test never calls
    // UpdateConnectType, so the label has to follow the router on its own.
    router.SetConnectType(kConnectNone);
    EXPECT_EQ(dialogs->CommMgr().lblConnectType->text(), "Currently not connected");
}

}  // namespace
}  // namespace tabrillo::testing
