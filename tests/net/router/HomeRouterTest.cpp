// A real router between two real programs: Tabrillo waits at home behind miniupnpd and NAT,
// and a friend outside calls the address the invitation names. Runs as root only (network
// namespaces), and in the normal build only: two programs and a router under the sanitizers
// take too long for CI's two cores.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>
#include <chrono>
#include <functional>

#include "HomeNetwork.h"
#include "Programs.h"
#include "support/QtPrinters.h"

namespace tabrillo::testing {
namespace {

class HomeRouterTest : public ::testing::Test {
  protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the router test runs in the normal build only";
#endif
        if (geteuid() != 0)
            GTEST_SKIP()
                << "NOT ROOT: network namespaces cannot be made; the router test did not run";
        for (const char* tool : {"miniupnpd", "nft", "ip", "dbus-daemon"}) {
            ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                << tool << " is missing (scripts/deps.sh test installs it)";
        }
        static int argc = 1;
        static char name[] = "net_router_e2e_tests";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr)
            new QCoreApplication(argc, argv);
    }

    // The network, the router and a bus of their own; false (skipped) when namespaces fail.
    bool Build(const QString& external, bool upnp) {
        net = std::make_unique<HomeNetwork>(external);
        QString why;
        if (!net->Make(&why)) {
            skipped = true;
            return false;
        }
        EXPECT_TRUE(net->StartRouter(upnp, &why)) << why.toStdString();
        programs = std::make_unique<Programs>(net->TempPath());
        EXPECT_TRUE(programs->StartBus());
        return !HasFailure();
    }

    void TearDown() override {
        net.reset();  // the programs and the router first
        programs.reset();
    }

    QProcessEnvironment Env(const QString& who, bool mapping) {
        return programs->Env(who, mapping);
    }

    // A program started inside ns, once it answers on the bus.
    QProcess* StartProgram(HomeNetwork::Ns ns, const QString& who, bool mapping) {
        QProcess* p =
            net->Start(ns, QStringLiteral(TABRILLO_BIN_DIR "/tabrillo"), {}, Env(who, mapping));
        // A successful state call shows that the program runs and can be reached on the bus. After
        // a timeout the failure is recorded and p is returned all the same, still owned by net.
        EXPECT_TRUE(Until([&] { return Tabctl(p, {QStringLiteral("state")}).has_value(); }))
            << who.toStdString() << " did not publish itself";
        return p;
    }

    std::optional<QString> Tabctl(QProcess* p, const QStringList& args) {
        return programs->Tabctl(p, args);
    }
    State StateOf(QProcess* p) {
        return programs->StateOf(p);
    }
    void ExpectOk(QProcess* p, const QStringList& args) {
        programs->ExpectOk(p, args);
    }
    QJsonObject SharedTable(QProcess* p) {
        return programs->SharedTable(p);
    }
    bool Connected(QProcess* p) {
        return programs->Connected(p);
    }
    // An IPv6 pinhole to the home on port, and the home's list naming it.
    bool Pinholed(int port) {
        return net->RouterPinholes().contains(QStringLiteral("th dport %1 ").arg(port));
    }
    bool Forwarded(int port) {
        return net->RouterForwards().contains(
            QStringLiteral("dport %1 dnat ip to 192.168.77.2:%1").arg(port));
    }
    // The mapping line once the router has answered.
    QString AnsweredMapping(QProcess* p) {
        QString line;
        Until([&] {
            line = StateOf(p)["PortMapping"];
            return line.startsWith(QLatin1String("The router opened")) ||
                   line.startsWith(QLatin1String("The router did not"));
        });
        return line;
    }

    std::unique_ptr<HomeNetwork> net;
    std::unique_ptr<Programs> programs;
    bool skipped = false;
};

// A macro, because GTEST_SKIP and return have to leave the test body itself; inside a helper
// function they would leave only the helper.
#define BUILD_OR_SKIP(external, upnp)                                                              \
    if (!Build(external, upnp)) {                                                                  \
        if (skipped)                                                                               \
            GTEST_SKIP() << "network namespaces cannot be made here; the router test did not run"; \
        return;                                                                                    \
    }

// ip netns leaves /run/netns mounted onto itself; the last network to end takes that away, so a
// run leaves nothing mounted (a mount left behind keeps a fresh root from being removed).
TEST_F(HomeRouterTest, TheNamespacesLeaveNothingMounted) {
    net = std::make_unique<HomeNetwork>(QStringLiteral("11.22.44"));
    QString why;
    if (!net->Make(&why))
        GTEST_SKIP() << "network namespaces cannot be made here: " << why.toStdString();
    EXPECT_TRUE(HomeNetwork::NetnsFolderMounted());
    net.reset();
    // Unless another test runs at this moment and keeps its namespaces there.
    const int lock = ::open(HomeNetwork::kLockFile, O_RDWR | O_CLOEXEC);
    ASSERT_GE(lock, 0);
    if (::flock(lock, LOCK_EX | LOCK_NB) == 0 &&
        QDir(QStringLiteral("/run/netns"))
            .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        EXPECT_FALSE(HomeNetwork::NetnsFolderMounted());
    }
    ::close(lock);
}

TEST_F(HomeRouterTest, TheRouterOpensThePortAndAFriendOutsideCallsTheInvitation) {
    BUILD_OR_SKIP(QStringLiteral("11.22.33"), true);
    QProcess* home = StartProgram(HomeNetwork::kHome, QStringLiteral("ann"), true);
    QProcess* friendOutside = StartProgram(HomeNetwork::kOutside, QStringLiteral("bob"), false);

    ExpectOk(home, {QStringLiteral("listen"), QStringLiteral("5555")});
    EXPECT_EQ(AnsweredMapping(home), QStringLiteral("The router opened port 5555 at 11.22.33.1."));
    EXPECT_TRUE(Forwarded(5555)) << net->RouterForwards().toStdString();
    // IGD v2 opens an IPv6 pinhole beside the IPv4 mapping.
    const QString pinholed = QStringLiteral("2001:db8:1::2 port 5555 (the router lets calls in)");
    State state;
    EXPECT_TRUE(Until([&] { return (state = StateOf(home)).whereToCall.contains(pinholed); }))
        << state.whereToCall.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Pinholed(5555)) << net->RouterPinholes().toStdString();
    // The address first; the code route's code follows, for a call that does not go through.
    EXPECT_EQ(state["Invitation"].section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Call me in Tabrillo: 11.22.33.1 port 5555"));
    EXPECT_EQ(state.whereToCall,
              (QStringList{QStringLiteral("11.22.33.1 port 5555 (through the router)"), pinholed,
                           QStringLiteral("192.168.77.2 port 5555 (home network only)")}));

    // The friend pastes the invitation as the address.
    ExpectOk(friendOutside, {QStringLiteral("call"), state["Invitation"], QString()});
    ASSERT_TRUE(Until([&] { return Connected(home) && Connected(friendOutside); }));
    programs->HeadToHead(home, friendOutside, QStringLiteral(TABRILLO_BIN_DIR));
    EXPECT_TRUE(Until([&] { return SharedTable(home) == SharedTable(friendOutside); }));
    EXPECT_EQ(SharedTable(home).value(QStringLiteral("players")).toArray().size(), 2);
    // Held while connected to the caller; gone once the call ends.
    EXPECT_TRUE(Forwarded(5555));
    ExpectOk(home, {QStringLiteral("disconnect")});
    EXPECT_TRUE(Until([&] { return !Forwarded(5555); })) << net->RouterForwards().toStdString();
    EXPECT_TRUE(Until([&] { return !Connected(friendOutside); }));
    // The router's address went with the mapping.
    EXPECT_FALSE(StateOf(home)["Invitation"].contains(QLatin1String("11.22.33.1")));

    // Over IPv6 through the pinhole: the friend calls the home's own address, by literal and by
    // a name that has only an IPv6 address. Both give the held game up first: a held game
    // refuses a caller that cannot show it holds the game too.
    for (QProcess* p : {home, friendOutside})
        ExpectOk(p, {QStringLiteral("solitaire"), QStringLiteral("Ann"),
                     QStringLiteral(TABRILLO_BIN_DIR "/Emberfall.dec")});
    ASSERT_TRUE(net->AddOutsideHostName(QStringLiteral("ann.home.test"), HomeNetwork::HomeIpv6()));
    QProcess* byName = StartProgram(HomeNetwork::kOutside, QStringLiteral("carl"), false);
    for (const auto& [caller, address] :
         {std::pair{friendOutside, QStringLiteral("[2001:db8:1::2]:5556")},
          std::pair{byName, QStringLiteral("ann.home.test:5556")}}) {
        SCOPED_TRACE(address.toStdString());
        ExpectOk(home, {QStringLiteral("listen"), QStringLiteral("5556")});
        ASSERT_TRUE(Until([&] { return Pinholed(5556); })) << net->RouterPinholes().toStdString();
        ExpectOk(caller, {QStringLiteral("call"), address, QString()});
        ASSERT_TRUE(Until([&] { return Connected(home) && Connected(caller); }));
        ExpectOk(caller, {QStringLiteral("disconnect")});
        ASSERT_TRUE(Until([&] { return !Connected(home); }));
    }
    EXPECT_TRUE(Until([&] { return !Forwarded(5556) && !Pinholed(5556); }))
        << net->RouterPinholes().toStdString();

    // A whole game over the pinhole: setup, 100 lines, a cut, the caller calls again, resumed.
    ExpectOk(home, {QStringLiteral("listen"), QStringLiteral("5557")});
    ASSERT_TRUE(Until([&] { return Pinholed(5557); }));
    ExpectOk(friendOutside,
             {QStringLiteral("call"), QStringLiteral("[2001:db8:1::2]:5557"), QString()});
    ASSERT_TRUE(Until([&] { return Connected(home) && Connected(friendOutside); }));
    programs->HeadToHead(home, friendOutside, QStringLiteral(TABRILLO_BIN_DIR));
    auto hundredLines = [&](const QString& round) {
        QStringList a, b;
        for (int i = 0; i < 50; ++i) {
            a << QStringLiteral("msg %1 A %2").arg(round).arg(i);
            b << QStringLiteral("msg %1 B %2").arg(round).arg(i);
        }
        ExpectOk(home, {QStringLiteral("exec"), a.join(QLatin1Char('\n'))});
        ExpectOk(friendOutside, {QStringLiteral("exec"), b.join(QLatin1Char('\n'))});
        EXPECT_TRUE(Until([&] {
            const QString log = programs->Tabctl(home, {QStringLiteral("log")}).value_or(QString());
            return log.contains(round + " A 49") && log.contains(round + " B 49");
        }));
        EXPECT_TRUE(Until([&] { return SharedTable(home) == SharedTable(friendOutside); }));
    };
    hundredLines(QStringLiteral("first"));
    ExpectOk(friendOutside, {QStringLiteral("disconnect")});
    ASSERT_TRUE(Until([&] { return StateOf(home)["Held"] == QLatin1String("true"); }, 30));
    ASSERT_TRUE(Until([&] { return Pinholed(5557); }));  // the wait goes on, and its pinhole
    ExpectOk(friendOutside,
             {QStringLiteral("call"), QStringLiteral("[2001:db8:1::2]:5557"), QString()});
    for (QProcess* p : {home, friendOutside}) {
        EXPECT_TRUE(
            Until([&] { return StateOf(p)["LinkStatus"] == QLatin1String("Game resumed."); }, 30))
            << StateOf(p)["LinkStatus"].toStdString();
    }
    hundredLines(QStringLiteral("second"));
}

TEST_F(HomeRouterTest, NatPmpWhereNoGatewayDeviceAnswersAndTheMappingEndsWithTheProgram) {
    BUILD_OR_SKIP(QStringLiteral("11.22.34"), false);
    QProcess* home = StartProgram(HomeNetwork::kHome, QStringLiteral("ann"), true);
    ExpectOk(home, {QStringLiteral("listen"), QStringLiteral("5555")});
    EXPECT_EQ(AnsweredMapping(home), QStringLiteral("The router opened port 5555 at 11.22.34.1."));
    EXPECT_TRUE(Forwarded(5555)) << net->RouterForwards().toStdString();
    // Without a gateway device no pinhole: the IPv6 address comes with its caveat.
    EXPECT_TRUE(StateOf(home).whereToCall.contains(
        QStringLiteral("2001:db8:1::2 port 5555 (only if your router lets calls in)")));
    // Ended as a session's end ends it: the router takes the port back before the exit.
    EXPECT_EQ(net->Stop(home), 0);
    EXPECT_FALSE(Forwarded(5555)) << net->RouterForwards().toStdString();
}

TEST_F(HomeRouterTest, ARouterBehindCarrierGradeNatCannotOpenThePortAndSaysSo) {
    BUILD_OR_SKIP(QStringLiteral("100.64.5"), true);
    QProcess* home = StartProgram(HomeNetwork::kHome, QStringLiteral("ann"), true);
    ExpectOk(home, {QStringLiteral("listen"), QStringLiteral("5555")});
    EXPECT_EQ(AnsweredMapping(home),
              QStringLiteral("The router did not open the port: it has no public internet "
                             "address of its own (it is behind another router or the provider's "
                             "shared address)."));
    // No IPv4 mapping, but IPv6 needs no shared address: the pinhole makes the home reachable,
    // and the invitation names it.
    State state;
    EXPECT_TRUE(Until([&] {
        return (state = StateOf(home)).whereToCall.value(0) ==
               QStringLiteral("2001:db8:1::2 port 5555 (the router lets calls in)");
    })) << state.whereToCall.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(state["ConnectStatus"], QStringLiteral("Listening..."));
    EXPECT_EQ(state["ListenPort"], QStringLiteral("5555"));
    EXPECT_EQ(state.whereToCall,
              (QStringList{QStringLiteral("2001:db8:1::2 port 5555 (the router lets calls in)"),
                           QStringLiteral("192.168.77.2 port 5555 (home network only)")}));
    EXPECT_EQ(state["Invitation"].section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Call me in Tabrillo: 2001:db8:1::2 port 5555"));
    EXPECT_FALSE(Forwarded(5555));
}

#undef BUILD_OR_SKIP

}  // namespace
}  // namespace tabrillo::testing
