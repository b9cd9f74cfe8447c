/*
 * Tests the Connection Manager in two settings. One builds the window directly on a router with a
 * recording link, so the menu states, the disconnect question and the refusal to close can be
 * checked without a real transport. The other builds the whole set of table dialogs and follows
 * how long each window lives and how connection changes reach the text on show, including one real
 * loopback connection. The router's connect type is the state they share: a test changes it, or
 * has a link change it, and then reads the labels.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpSocket>

#include "comms/ModemLink.h"
#include "comms/qt/frmModemComm.h"
#include "comms/qt/frmNetComm.h"
#include "ui/dialogs/TableDialogs.h"
#include "ui/dialogs/dlgConnectNet.h"
#include "ui/dialogs/dlgNewGame.h"
#include "ui/dialogs/frmCommMgr.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace tabrillo::testing {
namespace {

// Later members are built from earlier ones and destroyed in reverse order, so the window goes
// before the link, the router and the table. Keep the declaration order when adding members.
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
        // popup() returns at once, unlike exec(), so the items can be read while the menu is open.
        // The result lists internet, modem and disconnect, in that order.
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
    // The count was written straight into the router, so this click is used to bring the label up
    // to date. click() also works on a button that is not visible.
    mgr->cmdSignalCommError->click();
    EXPECT_EQ(mgr->lblErrorCount->text(), "Error count: 3");
}

TEST_F(CommMgrTest, ConnectMenuFollowsTheConnection) {
    mgr->show();
    // Without a connection both ways to connect are enabled and Disconnect is not; either kind of
    // connection turns all three round. The last step goes straight from modem to internet.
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
    // Brings the label up to date by hand, so that the refused disconnect below has "Connected via
    // internet" to leave unchanged.
    mgr->UpdateConnectType();
    mgr->show();
    QString question;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The answer is prepared before the trigger because the message box blocks until someone
    // answers it.
    AnswerMessageBox(&question, QMessageBox::No, &icon);
    mgr->menuDisconnect->trigger();
    EXPECT_EQ(question, "Are you sure you wish to disconnect?");
    EXPECT_EQ(icon, QMessageBox::Question);
    // Answering No must not reach the link at all, and the router keeps its connect type.
    EXPECT_EQ(link.disconnects, 0);
    EXPECT_EQ(router.ConnectType(), kConnectInternet);
    EXPECT_EQ(mgr->lblConnectType->text(), "Connected via internet");

    // The question was checked above, so no place to store its text is given this time.
    AnswerMessageBox(nullptr, QMessageBox::Yes);
    mgr->menuDisconnect->trigger();
    EXPECT_EQ(link.disconnects, 1);
    EXPECT_EQ(router.ConnectType(), kConnectNone);
    EXPECT_EQ(mgr->lblConnectType->text(), "Currently not connected");
}

TEST_F(CommMgrTest, ClosingIsRefusedWhileConnected) {
    router.SetConnection(kConnectModem, &link);
    mgr->show();
    // Both buttons are tried because neither may let the window close: the connection itself has
    // to end first.
    for (QMessageBox::StandardButton button : {QMessageBox::Ok, QMessageBox::Cancel}) {
        QString text;
        AnswerMessageBox(&text, button);
        mgr->menuExit->trigger();
        EXPECT_EQ(text, "You are currently connected.\r\nDisconnect first before proceeding.");
        EXPECT_TRUE(mgr->isVisible());
    }
    // Ending the connection is enough to lift the refusal; close() returns true when the window
    // accepts the request.
    router.SetConnectType(kConnectNone);
    EXPECT_TRUE(mgr->close());
    EXPECT_FALSE(mgr->isVisible());
}

// The dialogs get the main widget as their parent and the router as their source of connection
// changes. They are declared last, so they are destroyed before both.
class TableDialogsTest : public ::testing::Test {
  protected:
    InMemoryCardDatabase db{DialogTestCards()};
    NullDisplay display;
    Table table{db, display};
    Router router{table};
    QWidget main;
    std::unique_ptr<TableDialogs> dialogs =
        std::make_unique<TableDialogs>(router, db, TestCardPainter(), &main);
};

TEST_F(TableDialogsTest, ALinkErrorShowsInAHiddenConnectionManager) {
    EXPECT_FALSE(dialogs->HasCommMgr());
    // The first error creates the window without showing it. A count of 1 proves that the error
    // which caused the creation is itself included.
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
    // Counting the main widget's children shows that the second opening built no further window,
    // which comparing addresses alone could not tell.
    EXPECT_EQ(main.findChildren<frmCommMgr*>().size(), 1);
    // A QPointer becomes null when its object is destroyed, so it can be asked about the window
    // after the raw pointer has gone stale.
    QPointer<frmCommMgr> watch(first);
    ASSERT_TRUE(first->close());
    // The test waits with the event loop running, so it also holds when the window is deleted some
    // time after close() returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }));
}

TEST_F(TableDialogsTest, CancellingTheInternetDialogLeavesNotConnected) {
    dialogs->ShowConnectionManager();
    // Without this flag the test would pass even if no dialog opened, because the label reads
    // "Currently not connected" from the start.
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
    dialogs->ShowNewGame();
    // Checked without waiting: the dialog must already be gone when ShowNewGame() returns.
    EXPECT_TRUE(newGame.isNull());

    // Internet dialog, opened from the Connection Manager as the user does: Cancel only hides
    // it, and it keeps mode, address and port even when the Connection Manager is closed (and
    // so destroyed) and opened again.
    auto openFromManager = [&](std::function<void(dlgConnectNet*)> act) {
        dialogs->ShowConnectionManager();
        bool seen = false;
        WhenModal<dlgConnectNet>([&](dlgConnectNet* dlg) {
            seen = true;
            act(dlg);
        });
        dialogs->CommMgr().menuConnectInternet->trigger();
        EXPECT_TRUE(seen);
    };
    // Client mode and port 6000 differ from the defaults of server and 5555, so values that were
    // kept can be told from those of a new dialog.
    openFromManager([](dlgConnectNet* dlg) {
        QTest::mouseClick(dlg->optClient, Qt::LeftButton);
        dlg->txtServerAddress->setText("example.org");
        dlg->txtPort->setText("6000");
        QTest::mouseClick(dlg->Command2, Qt::LeftButton);
    });
    // Both windows are watched: the manager has to disappear while the internet dialog lives on.
    QPointer<dlgConnectNet> net(&dialogs->ConnectNet());
    QPointer<frmCommMgr> mgr(&dialogs->CommMgr());
    ASSERT_TRUE(mgr->close());
    ASSERT_TRUE(QTest::qWaitFor([&] { return mgr.isNull(); }));
    ASSERT_FALSE(net.isNull());
    QString address, port;
    bool client = false;
    openFromManager([&](dlgConnectNet* dlg) {
        EXPECT_EQ(dlg, net.data());
        client = dlg->optClient->isChecked();
        address = dlg->txtServerAddress->text();
        port = dlg->txtPort->text();
        dlg->close();  // the close box: the next opening starts afresh
    });
    EXPECT_TRUE(client);
    EXPECT_EQ(address, "example.org");
    EXPECT_EQ(port, "6000");
    EXPECT_TRUE(QTest::qWaitFor([&] { return net.isNull(); }));
    // The old dialog is gone, so this one is new and starts in server mode on the default port.
    EXPECT_TRUE(dialogs->ConnectNet().optServer->isChecked());
    EXPECT_EQ(dialogs->ConnectNet().txtPort->text(), "5555");
}

// The Connection Manager names the port it waits on (the real one for port 0) and the peer,
// and once the peer leaves nothing claims to listen or to be connected.
TEST_F(TableDialogsTest, TheConnectionManagerShowsThePeerAndNeverAStaleStatus) {
    dialogs->ShowConnectionManager();
    frmCommMgr& mgr = dialogs->CommMgr();
    // An empty string means that the start succeeded. Port 0 lets the system pick a free port,
    // which is read back below, so the test does not depend on a fixed one being available.
    ASSERT_EQ(dialogs->ConnectNet().StartServer("0"), "");
    const quint16 port = dialogs->NetComm().ListeningPort();
    ASSERT_GT(port, 0);
    EXPECT_EQ(mgr.lblPeer->text(), QString("Listening on port %1").arg(port));
    QTcpSocket peer;
    peer.connectToHost("127.0.0.1", port);
    // The incoming connection is handled by the event loop, which qWaitFor keeps running until the
    // router has changed its type.
    ASSERT_TRUE(QTest::qWaitFor([&] { return router.ConnectType() == kConnectInternet; }));
    EXPECT_EQ(mgr.lblConnectType->text(), "Connected via internet");
    // The socket's local port is the remote port as the listening side sees it.
    EXPECT_EQ(mgr.lblPeer->text(), QString("Opponent at 127.0.0.1 port %1").arg(peer.localPort()));
    EXPECT_EQ(dialogs->ConnectNet().txtStatus->text(),
              QString("Connected to 127.0.0.1 port %1.").arg(peer.localPort()));
    peer.disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return router.ConnectType() == kConnectNone; }));
    EXPECT_EQ(mgr.lblConnectType->text(), "Currently not connected");
    EXPECT_EQ(mgr.lblPeer->text(), "");
    EXPECT_EQ(mgr.lblLinkStatus->text(), "");
    EXPECT_EQ(dialogs->ConnectNet().txtStatus->text(), "Connection closed.");
    // After the opponent leaves, the listener does not start waiting again by itself.
    EXPECT_FALSE(dialogs->NetComm().IsListening());
}

TEST_F(TableDialogsTest, ALinkThatDropsUpdatesTheConnectionText) {
    RecordingLink link(router);
    dialogs->ShowConnectionManager();
    router.SetConnection(kConnectInternet, &link);
    // No refresh call is needed here: with the full set of dialogs, a change in the router reaches
    // the label by itself.
    EXPECT_EQ(dialogs->CommMgr().lblConnectType->text(), "Connected via internet");
    router.SetConnectType(kConnectNone);
    EXPECT_EQ(dialogs->CommMgr().lblConnectType->text(), "Currently not connected");
}

}  // namespace
}  // namespace tabrillo::testing
