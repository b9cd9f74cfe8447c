// The internet dialog's lower part: the router's port mapping, where to call, the invitation.
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "comms/qt/frmNetComm.h"
#include "net/FakeRouter.h"
#include "net/IceCode.h"
#include "net/qt/NetReach.h"
#include "ui/common/Settings.h"
#include "ui/dialogs/PortMappingSetting.h"
#include "ui/dialogs/ReachPanel.h"
#include "ui/dialogs/ReachSide.h"
#include "ui/dialogs/dlgConnectNet.h"

namespace tabrillo::testing {
namespace {

TEST(ReachPanelTest, WaitingShowsWhereToCallAndTheRoutersAnswer) {
    ReachSide side;
    EXPECT_TRUE(side.panel().chkPortMapping->isChecked());
    EXPECT_TRUE(side.panel().chkPortMapping->isEnabled());
    EXPECT_EQ(side.Where(), "");
    EXPECT_FALSE(side.panel().btnCopyInvitation->isEnabled());

    side.Hold(true);  // the router takes its time; the window does not wait for it
    const QString port = QString::number(side.Listen());
    ASSERT_TRUE(SpinUntil([&] { return !side.Where().isEmpty(); }));
    EXPECT_EQ(side.dlg.txtStatus->text(), "Listening...");
    EXPECT_EQ(side.Line(), "Asking the router to open port " + port + "...");
    EXPECT_EQ(side.Where(), "2001:db8::7 port " + port +
                                " (only if your router lets calls in)\n192.168.1.20 port " + port +
                                " (home network only)");
    // Nothing here can be reached from the internet yet: no invitation.
    EXPECT_EQ(side.reach.Invitation(), "");
    EXPECT_TRUE(side.panel().txtInvitation->isHidden());

    side.Hold(false);
    ASSERT_TRUE(SpinUntil([&] { return side.Line().startsWith("The router opened"); }));
    EXPECT_EQ(side.Line(), "The router opened port " + port + " at 203.0.113.7.");
    EXPECT_EQ(side.Where(), "203.0.113.7 port " + port +
                                " (through the router)\n2001:db8::7 port " + port +
                                " (only if your router lets calls in)\n192.168.1.20 port " + port +
                                " (home network only)");
    // The invitation itself shows in the dialog, not only behind the copy button.
    EXPECT_FALSE(side.panel().txtInvitation->isHidden());
    EXPECT_EQ(side.panel().txtInvitation->toPlainText(),
              "Call me in Tabrillo: 203.0.113.7 port " + port);
    EXPECT_EQ(side.panel().lblWhereToCall->text(), "Your friend can call you at:");
    EXPECT_EQ(side.Calls(), std::vector<std::string>{"add " + port.toStdString() + " 3600"});

    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(side.panel().btnCopyInvitation, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "Call me in Tabrillo: 203.0.113.7 port " + port);
    EXPECT_EQ(side.panel().btnCopyInvitation->text(), "Copied");

    // Cancel ends the wait, and with it the mapping.
    QTest::mouseClick(side.dlg.Command2, Qt::LeftButton);
    ASSERT_TRUE(SpinUntil([&] { return side.Calls().size() == 2; }));
    EXPECT_EQ(side.Calls()[1], "remove " + port.toStdString());
    EXPECT_EQ(side.Where(), "");
    EXPECT_EQ(side.Line(), "");
    EXPECT_FALSE(side.panel().btnCopyInvitation->isEnabled());
    EXPECT_EQ(side.panel().btnCopyInvitation->text(), "Copy &Invitation");
}

TEST(ReachPanelTest, ARefusalIsOneLineAndTheWaitGoesOn) {
    ReachSide side;
    side.home.answer = FakeRouter::Refused(MapFailure::NoPublicAddress);
    side.Listen();
    ASSERT_TRUE(SpinUntil([&] { return side.Line().startsWith("The router did not"); }));
    EXPECT_EQ(side.Line(),
              "The router did not open the port: it has no public internet address of its own "
              "(it is behind another router or the provider's shared address).");
    EXPECT_TRUE(side.net.IsListening());
    EXPECT_TRUE(side.dlg.Connecting);
    EXPECT_TRUE(side.messages.empty());
    EXPECT_TRUE(side.Where().startsWith("2001:db8::7 port "));
    // No invitation to send: the dialog says what to do instead.
    EXPECT_EQ(side.reach.Invitation(), "");
    EXPECT_EQ(side.panel().lblAdvice->text(),
              "No address of yours can be reached from the internet yet, so there is no "
              "invitation to send. Let your friend wait for the call and you call.");
    EXPECT_FALSE(side.panel().lblAdvice->isHidden());
}

TEST(ReachPanelTest, TheCheckboxIsRememberedAndTakesEffectDuringAWait) {
    QTemporaryDir config;
    const QString file = config.filePath(QStringLiteral("tabrillo.conf"));
    Settings::Open(file);
    const auto closeSettings = qScopeGuard([] { Settings::Close(); });
    EXPECT_TRUE(LoadPortMappingWanted());  // on until the user turns it off
    ReachSide side;
    const std::string port = std::to_string(side.Listen());
    ASSERT_TRUE(SpinUntil([&] { return side.Line().startsWith("The router opened"); }));
    QTest::mouseClick(side.panel().chkPortMapping, Qt::LeftButton);
    Settings::Close();  // the next run reads the file afresh
    Settings::Open(file);
    EXPECT_FALSE(LoadPortMappingWanted());
    ASSERT_TRUE(SpinUntil([&] { return side.Calls().size() == 2; }));
    EXPECT_EQ(side.Calls()[1], "remove " + port);
    EXPECT_EQ(side.Line(), "");
    EXPECT_TRUE(side.Where().startsWith("2001:db8::7 port "));  // the addresses stay
    EXPECT_TRUE(side.net.IsListening());

    QTest::mouseClick(side.panel().chkPortMapping, Qt::LeftButton);
    EXPECT_TRUE(LoadPortMappingWanted());
    ASSERT_TRUE(SpinUntil([&] { return side.Calls().size() == 3; }));
    EXPECT_EQ(side.Calls()[2], "add " + port + " 3600");

    // Only the waiting side uses it, and the list: a caller sees neither.
    side.dlg.Command2_Click();
    QTest::mouseClick(side.dlg.optClient, Qt::LeftButton);
    for (QWidget* w : std::initializer_list<QWidget*>{
             side.panel().chkPortMapping, side.panel().lblWhereToCall, side.panel().txtWhereToCall,
             side.panel().txtInvitation, side.panel().btnCopyInvitation})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    QTest::mouseClick(side.dlg.optServer, Qt::LeftButton);
    EXPECT_TRUE(side.panel().chkPortMapping->isVisible());
    EXPECT_TRUE(side.panel().chkPortMapping->isEnabled());
    EXPECT_TRUE(side.panel().txtWhereToCall->isVisible());
}

TEST(ReachPanelTest, TheMappingLastsWhileConnectedToTheCallerAndEndsWithTheCall) {
    ReachSide side;
    const quint16 port = side.Listen();
    ASSERT_TRUE(SpinUntil([&] { return side.Line().startsWith("The router opened"); }));
    QTcpSocket caller;
    caller.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(SpinUntil([&] { return side.router.ConnectType() == kConnectInternet; }));
    QTest::qWait(20);
    EXPECT_EQ(side.Calls().size(), 1u);
    EXPECT_TRUE(side.reach.Serving());
    EXPECT_EQ(side.reach.Invitation(),
              "Call me in Tabrillo: 203.0.113.7 port " + QString::number(port));

    caller.disconnectFromHost();
    ASSERT_TRUE(SpinUntil([&] { return side.Calls().size() == 2; }));
    EXPECT_EQ(side.Calls()[1], "remove " + std::to_string(port));
    EXPECT_FALSE(side.reach.Serving());
}

TEST(ReachPanelTest, WithoutARouterServiceTheAddressesStillShow) {
    ReachSide side(false);
    EXPECT_FALSE(side.panel().chkPortMapping->isEnabled());
    EXPECT_FALSE(side.panel().chkPortMapping->isChecked());
    const QString port = QString::number(side.Listen());
    ASSERT_TRUE(SpinUntil([&] { return !side.Where().isEmpty(); }));
    EXPECT_EQ(side.Line(), "");
    EXPECT_EQ(side.reach.Invitation(), "");
}

TEST(ReachPanelTest, TheCallerTakesIpv6LiteralsPortsWithTheAddressAndPastedInvitations) {
    struct Case {
        QHostAddress listen;
        QString address;  // %1: the port
        QString portBox;
    };
    const Case cases[] = {
        {QHostAddress::LocalHostIPv6, "[::1]:%1", "5555"},
        {QHostAddress::LocalHostIPv6, "::1", "%1"},
        {QHostAddress::LocalHost, "Call me in Tabrillo: 127.0.0.1 port %1", ""},
        {QHostAddress::LocalHost, "127.0.0.1:%1", "1"},
    };
    for (const Case& c : cases) {
        QTcpServer server;
        ASSERT_TRUE(server.listen(c.listen, 0));
        const QString port = QString::number(server.serverPort());
        const auto fill = [&](QString text) { return text.replace("%1", port); };
        SCOPED_TRACE(fill(c.address).toStdString());
        ReachSide side;
        EXPECT_EQ(side.dlg.StartClient(fill(c.address), fill(c.portBox)), QString());
        EXPECT_EQ(side.dlg.txtPort->text(), port);
        ASSERT_TRUE(SpinUntil([&] { return side.router.ConnectType() == kConnectInternet; }));
        // A caller never asks its router for anything.
        EXPECT_FALSE(side.reach.Serving());
        EXPECT_TRUE(side.Calls().empty());
        EXPECT_EQ(side.Where(), "");
        side.router.Disconnect();
    }
    ReachSide side;
    EXPECT_EQ(side.dlg.StartClient("[2001:db8::7", "5555"),
              "You have entered an invalid server address.");
    EXPECT_EQ(side.dlg.StartClient("2001:db8::7:", "5555"),
              "You have entered an invalid server address.");
}

// The code route needs both programs: with it off (--extensions=-codes) a waiting side makes no
// code, and a caller reads none, calling the address when there is one.
TEST(ReachPanelTest, WithTheCodeRouteOffOnOneSideNoCodeIsMadeOrRead) {
    ReachSide withCodes(true, true);
    withCodes.home.answer = FakeRouter::Refused(MapFailure::NoRouter);
    withCodes.Listen();
    ASSERT_TRUE(SpinUntil([&] { return !withCodes.ice.CodeLines().isEmpty(); }));
    const QString codeOnly = withCodes.reach.Invitation();
    ASSERT_TRUE(codeOnly.startsWith("Call me in Tabrillo with this code"));

    ReachSide plain;
    plain.Listen();
    ASSERT_TRUE(SpinUntil([&] { return plain.Line().startsWith("The router opened"); }));
    EXPECT_EQ(plain.ice.phase(), IceLink::Phase::Idle);
    EXPECT_FALSE(plain.reach.Invitation().contains("TABRILLO"));
    plain.dlg.Command2_Click();

    EXPECT_EQ(plain.dlg.StartClient(codeOnly, "5555"),
              "You have entered an invalid server address.");
    EXPECT_EQ(plain.ice.phase(), IceLink::Phase::Idle);
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const QString both = "Call me in Tabrillo: 127.0.0.1 port " +
                         QString::number(server.serverPort()) + "\n" + codeOnly.section('\n', 1);
    EXPECT_EQ(plain.dlg.StartClient(both, ""), QString());
    ASSERT_TRUE(SpinUntil([&] { return plain.router.ConnectType() == kConnectInternet; }));
    EXPECT_EQ(plain.ice.phase(), IceLink::Phase::Idle);
    plain.router.Disconnect();
}

// The mapped UDP candidate of a code.
std::optional<IceCandidate> MappedIn(const QStringList& code) {
    const CodeReading reading = ReadCode(code.join(QLatin1Char('\n')).toStdString());
    if (!reading.code)
        return std::nullopt;
    for (const IceCandidate& c : reading.code->candidates) {
        if (c.kind == IceCandidate::Kind::Mapped)
            return c;
    }
    return std::nullopt;
}

// The code route's UDP port, opened by the router on both sides: the code is shown once the
// router answered, with the router's address and the port it opened; the mapping goes with the
// wait, the call and the checkbox.
TEST(ReachPanelTest, TheRoutersMappingOfTheUdpPortJoinsEachSidesCode) {
    ReachSide side(true, true);
    side.Hold(true, &side.udp);
    side.Listen();
    // The agent has its candidates; the code waits for the router.
    ASSERT_TRUE(SpinUntil([&] {
        return side.ice.StatusLine() == "Asking the router to open a port for the code route...";
    })) << side.ice.StatusLine().toStdString();
    EXPECT_TRUE(side.ice.CodeLines().isEmpty());
    EXPECT_EQ(side.ice.phase(), IceLink::Phase::Gathering);
    side.Hold(false, &side.udp);
    ASSERT_TRUE(SpinUntil([&] { return !side.ice.CodeLines().isEmpty(); }));
    const auto mapped = MappedIn(side.ice.CodeLines());
    ASSERT_TRUE(mapped.has_value());
    const IceCode invitation = *ReadCode(side.reach.Invitation().toStdString()).code;
    // The router's address, and the port of the agent's host candidate.
    EXPECT_EQ(mapped->address, "203.0.113.7");
    EXPECT_EQ(invitation.candidates.back(),
              (IceCandidate{IceCandidate::Kind::Host, "127.0.0.1", mapped->port}));
    EXPECT_EQ(side.UdpCalls(),
              std::vector<std::string>{"add " + std::to_string(mapped->port) + " 3600"});

    // The caller's reply carries its own mapping.
    ReachSide caller(true, true);
    EXPECT_EQ(caller.dlg.StartClient(side.ice.CodeLines().join('\n'), "5555"), QString());
    ASSERT_TRUE(SpinUntil([&] { return !caller.ice.CodeLines().isEmpty(); }));
    const auto callerMapped = MappedIn(caller.ice.CodeLines());
    ASSERT_TRUE(callerMapped.has_value());
    EXPECT_EQ(caller.UdpCalls(),
              std::vector<std::string>{"add " + std::to_string(callerMapped->port) + " 3600"});
    caller.dlg.Command2_Click();
    ASSERT_TRUE(SpinUntil([&] { return caller.UdpCalls().size() == 2; }));
    EXPECT_EQ(caller.UdpCalls()[1], "remove " + std::to_string(callerMapped->port));

    // Unticked, the router takes the port back, and the next code neither asks nor names it.
    QTest::mouseClick(side.panel().chkPortMapping, Qt::LeftButton);
    ASSERT_TRUE(SpinUntil([&] { return side.UdpCalls().size() == 2; }));
    EXPECT_EQ(side.UdpCalls()[1], "remove " + std::to_string(mapped->port));
    side.dlg.Command2_Click();
    side.Listen();
    ASSERT_TRUE(SpinUntil([&] { return !side.ice.CodeLines().isEmpty(); }));
    EXPECT_FALSE(MappedIn(side.ice.CodeLines()).has_value());
    EXPECT_EQ(side.UdpCalls().size(), 2u);

    // A router that refuses: the code goes without the mapping.
    ReachSide refused(true, true);
    refused.udp.answer = FakeRouter::Refused(MapFailure::Conflict);
    refused.Listen();
    ASSERT_TRUE(SpinUntil([&] { return !refused.ice.CodeLines().isEmpty(); }));
    EXPECT_FALSE(MappedIn(refused.ice.CodeLines()).has_value());
    EXPECT_EQ(refused.UdpCalls().size(), 1u);
}

// A router that opens an IPv6 pinhole: that address is listed as one to call and named in the
// invitation; the pinhole is asked for, and given back, with the wait.
TEST(ReachPanelTest, AnIpv6PinholeMakesTheAddressOneToCall) {
    ReachSide side;
    side.home.answer = FakeRouter::Refused(MapFailure::NoPublicAddress);
    side.firewall.answer = FakeRouter::Opened(0, "2001:db8::7");
    const QString port = QString::number(side.Listen());
    ASSERT_TRUE(SpinUntil([&] { return side.Where().contains("the router lets calls in"); }));
    EXPECT_EQ(side.Where(), "2001:db8::7 port " + port + " (the router lets calls in)\n" +
                                "192.168.1.20 port " + port + " (home network only)");
    EXPECT_EQ(side.reach.Invitation(), "Call me in Tabrillo: 2001:db8::7 port " + port);
    side.dlg.Command2_Click();
    ASSERT_TRUE(SpinUntil([&] {
        std::lock_guard lock(side.firewall.mutex);
        return side.firewall.calls.size() == 2;
    }));
    std::lock_guard lock(side.firewall.mutex);
    EXPECT_EQ(side.firewall.calls, (std::vector<std::string>{"add " + port.toStdString() + " 3600",
                                                             "remove " + port.toStdString()}));
}

}  // namespace
}  // namespace tabrillo::testing
