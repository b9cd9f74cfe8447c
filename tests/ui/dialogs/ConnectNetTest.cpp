/*
 * Tests the internet connection dialog: its starting state, the checks on port and address,
 * cancelling, and a real connection between two dialogs over loopback. A NetSide holds everything
 * one player needs, from table to dialog, so a server and a client can run in one process while
 * qWaitFor handles the events of both. StartServer and StartClient return a message when they
 * refuse and an empty string once an attempt has begun. How the attempt ends shows later, in the
 * router's connect type and the dialog's status line.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>

#include "comms/qt/frmNetComm.h"
#include "ui/dialogs/dlgConnectNet.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace tabrillo::testing {
namespace {

// Members are declared in the order they depend on each other, ending with the dialog and its
// record of messages. The hook captures this, so a NetSide has to stay where it was built.
struct NetSide {
    InMemoryCardDatabase db{DialogTestCards()};
    NullDisplay display;
    Table table{db, display};
    Router router{table};
    frmNetComm net{router};
    dlgConnectNet dlg{router, net};
    std::vector<QString> messages;
    NetSide() {
        dlg.showMessage = [this](const QString& text) { messages.push_back(text); };
    }
};

TEST(ConnectNetTest, OpensAsServerOnPort5555) {
    NetSide side;
    side.dlg.show();
    EXPECT_EQ(side.dlg.windowTitle(), "Establish Internet Connection");
    EXPECT_TRUE(side.dlg.optServer->isChecked());
    EXPECT_FALSE(side.dlg.txtServerAddress->isEnabled());
    EXPECT_FALSE(side.dlg.lblServerAddress->isEnabled());
    EXPECT_EQ(side.dlg.txtPort->text(), "5555");
    // The address matters to a client alone, so its field follows the chosen mode in both
    // directions.
    QTest::mouseClick(side.dlg.optClient, Qt::LeftButton);
    EXPECT_TRUE(side.dlg.txtServerAddress->isEnabled());
    QTest::mouseClick(side.dlg.optServer, Qt::LeftButton);
    EXPECT_FALSE(side.dlg.txtServerAddress->isEnabled());
}

TEST(ConnectNetTest, PortAndAddressChecks) {
    struct Case {
        bool client;
        QString address, port;
        QString message;  // "" when the attempt starts
        QString status;
    };
    // 70000 is above 65535, the highest port number, and a blank port counts as 0. An empty
    // address and one made of spaces give different messages, while spaces around a valid address
    // are accepted.
    const std::vector<Case> cases = {
        {false, "", "12a", "Invalid port specified.", ""},
        {false, "", "-1", "Invalid port specified.", ""},
        {false, "", "70000", "Invalid port specified.", ""},
        {false, "", " ", "", "Listening..."},  // spaces only: port 0
        {false, "", "", "", "Listening..."},
        {true, "", "0", "Specify a server address before continuing.", ""},
        {true, "   ", "1", "You have entered an invalid server address.", ""},
        {true, "no such host!", "1", "You have entered an invalid server address.", ""},
        {true, " 127.0.0.1 ", "9", "", "Connecting..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.address + "|" + c.port).toStdString());
        // A new side for each case keeps messages and a running attempt from leaking into the next
        // one.
        NetSide side;
        side.dlg.show();
        (c.client ? side.dlg.optClient : side.dlg.optServer)->setChecked(true);
        side.dlg.txtServerAddress->setText(c.address);
        side.dlg.txtPort->setText(c.port);
        QTest::mouseClick(side.dlg.btnConnect, Qt::LeftButton);
        EXPECT_EQ(side.messages,
                  c.message.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.message});
        // A refusal and a running attempt exclude each other: either one message was shown and the
        // button stays enabled, or none was and the button is disabled until the attempt ends.
        EXPECT_EQ(side.dlg.Connecting, c.message.isEmpty());
        EXPECT_EQ(side.dlg.btnConnect->isEnabled(), !c.message.isEmpty());
        EXPECT_EQ(side.dlg.txtStatus->text(), c.status);
        if (c.message.contains("address")) {
            // After a complaint about the address, the focus moves to the field to be corrected.
            EXPECT_EQ(side.dlg.focusWidget(), side.dlg.txtServerAddress);
        }
        if (!c.client && c.message.isEmpty()) {
            EXPECT_TRUE(side.net.IsListening());
        }
        // Cancels an attempt that is still running before the side is destroyed.
        side.dlg.Command2_Click();
    }
}

TEST(ConnectNetTest, CancelEndsAWaitAndHidesWhenIdle) {
    NetSide side;
    side.dlg.show();
    side.dlg.txtPort->setText("0");
    QTest::mouseClick(side.dlg.btnConnect, Qt::LeftButton);
    ASSERT_TRUE(side.net.IsListening());
    // The first Cancel ends the wait and leaves the dialog open; the second, with nothing left to
    // end, hides it.
    QTest::mouseClick(side.dlg.Command2, Qt::LeftButton);
    EXPECT_FALSE(side.net.IsListening());
    EXPECT_FALSE(side.dlg.Connecting);
    EXPECT_TRUE(side.dlg.btnConnect->isEnabled());
    EXPECT_EQ(side.dlg.txtStatus->text(), "");
    EXPECT_TRUE(side.dlg.isVisible());
    QTest::mouseClick(side.dlg.Command2, Qt::LeftButton);
    EXPECT_FALSE(side.dlg.isVisible());
    // Hiding through Cancel must not be taken for the close box.
    EXPECT_FALSE(side.dlg.ClosedByBox());
    EXPECT_EQ(side.router.ConnectType(), kConnectNone);
}

TEST(ConnectNetTest, ServerAndClientConnectOverLoopback) {
    NetSide server, client;
    server.dlg.show();
    client.dlg.show();
    // The server has to start first, because the client needs the port number the system picked
    // for it.
    ASSERT_EQ(server.dlg.StartServer("0"), "");
    const QString port = QString::number(server.net.ListeningPort());
    ASSERT_EQ(client.dlg.StartClient("127.0.0.1", port), "");
    // Each side learns of the connection through its own events, so the test waits until both
    // routers have changed.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return server.router.ConnectType() == kConnectInternet &&
               client.router.ConnectType() == kConnectInternet;
    }));
    EXPECT_EQ(server.router.CommForm(), &server.net);
    EXPECT_FALSE(server.dlg.isVisible());
    EXPECT_FALSE(client.dlg.isVisible());
    // The status says who is connected, and once the link ends, that it ended: never a
    // "Listening..." that no longer holds.
    EXPECT_EQ(server.dlg.txtStatus->text(),
              QString("Connected to 127.0.0.1 port %1.").arg(server.net.PeerPort()));
    EXPECT_EQ(client.dlg.txtStatus->text(), "Connected to 127.0.0.1 port " + port + ".");
    EXPECT_TRUE(client.dlg.btnConnect->isEnabled());
    // A second call (from a script; the menu does not offer it) must not break the connection.
    EXPECT_EQ(client.dlg.StartClient("127.0.0.1", port), "Already connected; disconnect first.");
    EXPECT_EQ(server.dlg.StartServer("0"), "Already connected; disconnect first.");
    EXPECT_TRUE(client.net.IsConnected());
    EXPECT_EQ(client.router.ConnectType(), kConnectInternet);
    client.router.Disconnect();
    // The side that disconnects updates its status at once, while the other has to wait for the
    // event loop to report the loss.
    EXPECT_EQ(client.dlg.txtStatus->text(), "Connection closed.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.router.ConnectType() == kConnectNone; }));
    EXPECT_EQ(server.dlg.txtStatus->text(), "Connection closed.");
    EXPECT_FALSE(server.net.IsListening());
}

TEST(ConnectNetTest, ARefusedCallEndsTheAttempt) {
    // Listening briefly and closing again yields a port number on which a call will be refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QString port = QString::number(probe.serverPort());
    probe.close();  // nothing listens there now
    NetSide side;
    side.dlg.show();
    // The start itself succeeds, because the refusal comes later through the event loop.
    ASSERT_EQ(side.dlg.StartClient("127.0.0.1", port), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !side.dlg.Connecting; }));
    // Just the fixed beginning is compared, which leaves the reason after it open.
    EXPECT_TRUE(side.dlg.txtStatus->text().startsWith("Connection failed: "));
    EXPECT_TRUE(side.dlg.btnConnect->isEnabled());
    EXPECT_EQ(side.router.ConnectType(), kConnectNone);
}

}  // namespace
}  // namespace tabrillo::testing
