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

namespace tabrillo::testing {
namespace {

// Polls cond; the bound is a safety net for a hung program, not a measured time.
bool Until(const std::function<bool()>& cond, int seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// "Name: value" lines of tabctl state, with WhereToCall's indented lines under their heading.
struct State {
    QMap<QString, QString> values;
    QStringList whereToCall;
    QString operator[](const QString& name) const { return values.value(name); }
};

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
        // A bus socket on a path: network namespaces do not separate it (abstract ones they do).
        busAddress = QStringLiteral("unix:path=") + net->TempPath() + QStringLiteral("/bus");
        bus = std::make_unique<QProcess>();
        bus->start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--nopidfile"), QStringLiteral("--address=") + busAddress});
        EXPECT_TRUE(Until([&] { return QFile::exists(net->TempPath() + QStringLiteral("/bus")); }));
        return !HasFailure();
    }

    void TearDown() override {
        net.reset();  // the programs and the router first
        if (bus) {
            bus->terminate();
            if (!bus->waitForFinished(5000))
                bus->kill();
        }
    }

    QProcessEnvironment Env(const QString& who, bool mapping) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        const QString home = net->TempPath() + QLatin1Char('/') + who;
        QDir().mkpath(home + QStringLiteral("/config"));
        QDir().mkpath(home + QStringLiteral("/runtime"));
        QFile::setPermissions(home + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        if (mapping) {
            env.remove(QStringLiteral("TABRILLO_PORT_MAPPING"));
        } else {
            env.insert(QStringLiteral("TABRILLO_PORT_MAPPING"), QStringLiteral("0"));
        }
        return env;
    }

    // A program started inside ns, once it answers on the bus.
    QProcess* StartProgram(HomeNetwork::Ns ns, const QString& who, bool mapping) {
        QProcess* p =
            net->Start(ns, QStringLiteral(TABRILLO_BIN_DIR "/tabrillo"), {}, Env(who, mapping));
        EXPECT_TRUE(Until([&] { return Tabctl(p, {QStringLiteral("state")}).has_value(); }))
            << who.toStdString() << " did not publish itself";
        return p;
    }

    // tabctl, reaching program p by its process id; its output, nullopt when it failed.
    std::optional<QString> Tabctl(QProcess* p, const QStringList& args, QString* error = nullptr) {
        QProcess tabctl;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        tabctl.setProcessEnvironment(env);
        tabctl.start(QStringLiteral(TABCTL_PATH),
                     QStringList{QStringLiteral("--pid"), QString::number(p->processId())} + args);
        if (!tabctl.waitForFinished(15000) || tabctl.exitCode() != 0) {
            if (error)
                *error = QString::fromLocal8Bit(tabctl.readAllStandardError());
            return std::nullopt;
        }
        return QString::fromLocal8Bit(tabctl.readAllStandardOutput());
    }

    State StateOf(QProcess* p) {
        State state;
        const QString text = Tabctl(p, {QStringLiteral("state")}).value_or(QString());
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(QLatin1String("  "))) {
                state.whereToCall << line.trimmed();
                continue;
            }
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            state.values[line.left(colon)] = line.mid(colon + 1).trimmed();
        }
        return state;
    }

    void ExpectOk(QProcess* p, const QStringList& args) {
        QString error;
        EXPECT_TRUE(Tabctl(p, args, &error).has_value())
            << args.join(QLatin1Char(' ')).toStdString() << ": " << error.toStdString();
    }

    // tabctl's table without what differs by side: the program and who is local.
    QJsonObject SharedTable(QProcess* p) {
        QJsonObject table =
            QJsonDocument::fromJson(Tabctl(p, {QStringLiteral("table"), QStringLiteral("--json")})
                                        .value_or(QString())
                                        .toUtf8())
                .object();
        for (const char* key : {"program", "localPid", "remotePid"})
            table.remove(QLatin1String(key));
        return table;
    }

    bool Connected(QProcess* p) {
        return StateOf(p)["ConnectType"] == QLatin1String("2");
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
    std::unique_ptr<QProcess> bus;
    QString busAddress;
    bool skipped = false;
};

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
    State state = StateOf(home);
    EXPECT_EQ(state["Invitation"], QStringLiteral("Call me in Tabrillo: 11.22.33.1 port 5555"));
    EXPECT_EQ(
        state.whereToCall,
        (QStringList{QStringLiteral("11.22.33.1 port 5555 (through the router)"),
                     QStringLiteral("2001:db8:1::2 port 5555 (only if your router lets calls in)"),
                     QStringLiteral("192.168.77.2 port 5555 (home network only)")}));

    // The friend pastes the invitation as the address.
    ExpectOk(friendOutside, {QStringLiteral("call"), state["Invitation"], QString()});
    ASSERT_TRUE(Until([&] { return Connected(home) && Connected(friendOutside); }));
    const QString decks = QStringLiteral(TABRILLO_BIN_DIR);
    ExpectOk(home, {QStringLiteral("headtohead"), QStringLiteral("Ann"), decks + "/Emberfall.dec"});
    ExpectOk(friendOutside,
             {QStringLiteral("headtohead"), QStringLiteral("Bob"), decks + "/Fenlight.dec"});
    for (QProcess* p : {home, friendOutside}) {
        EXPECT_TRUE(Until([&] {
            const State s = StateOf(p);
            return s["TurnNumber"] == QLatin1String("1") &&
                   s["SetupBusy"] == QLatin1String("false");
        })) << StateOf(p)["SetupStatus"].toStdString();
    }
    EXPECT_TRUE(Until([&] { return SharedTable(home) == SharedTable(friendOutside); }));
    EXPECT_EQ(SharedTable(home).value(QStringLiteral("players")).toArray().size(), 2);
    // Held while connected to the caller; gone once the call ends.
    EXPECT_TRUE(Forwarded(5555));
    ExpectOk(home, {QStringLiteral("disconnect")});
    EXPECT_TRUE(Until([&] { return !Forwarded(5555); })) << net->RouterForwards().toStdString();
    EXPECT_TRUE(Until([&] { return !Connected(friendOutside); }));
    EXPECT_EQ(StateOf(home)["Invitation"], QString());

    // IPv6 needs no mapping: the friend calls the home's own address, by literal and by a name
    // that has only an IPv6 address. Both give the held game up first: a held game refuses a
    // caller that cannot show it holds the game too.
    for (QProcess* p : {home, friendOutside})
        ExpectOk(p, {QStringLiteral("solitaire"), QStringLiteral("Ann"), decks + "/Emberfall.dec"});
    ASSERT_TRUE(net->AddOutsideHostName(QStringLiteral("ann.home.test"), HomeNetwork::HomeIpv6()));
    QProcess* byName = StartProgram(HomeNetwork::kOutside, QStringLiteral("carl"), false);
    for (const auto& [caller, address] :
         {std::pair{friendOutside, QStringLiteral("[2001:db8:1::2]:5556")},
          std::pair{byName, QStringLiteral("ann.home.test:5556")}}) {
        SCOPED_TRACE(address.toStdString());
        ExpectOk(home, {QStringLiteral("listen"), QStringLiteral("5556")});
        ExpectOk(caller, {QStringLiteral("call"), address, QString()});
        ASSERT_TRUE(Until([&] { return Connected(home) && Connected(caller); }));
        ExpectOk(caller, {QStringLiteral("disconnect")});
        ASSERT_TRUE(Until([&] { return !Connected(home); }));
    }
    EXPECT_TRUE(Until([&] { return !Forwarded(5556); }));
}

TEST_F(HomeRouterTest, NatPmpWhereNoGatewayDeviceAnswersAndTheMappingEndsWithTheProgram) {
    BUILD_OR_SKIP(QStringLiteral("11.22.34"), false);
    QProcess* home = StartProgram(HomeNetwork::kHome, QStringLiteral("ann"), true);
    ExpectOk(home, {QStringLiteral("listen"), QStringLiteral("5555")});
    EXPECT_EQ(AnsweredMapping(home), QStringLiteral("The router opened port 5555 at 11.22.34.1."));
    EXPECT_TRUE(Forwarded(5555)) << net->RouterForwards().toStdString();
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
    const State state = StateOf(home);
    EXPECT_EQ(state["ConnectStatus"], QStringLiteral("Listening..."));
    EXPECT_EQ(state["ListenPort"], QStringLiteral("5555"));
    EXPECT_EQ(
        state.whereToCall,
        (QStringList{QStringLiteral("2001:db8:1::2 port 5555 (only if your router lets calls in)"),
                     QStringLiteral("192.168.77.2 port 5555 (home network only)")}));
    // Nothing a friend on the internet can reach: no invitation, and what to do instead.
    EXPECT_EQ(state["Invitation"], QString());
    EXPECT_FALSE(Forwarded(5555));
}

}  // namespace
}  // namespace tabrillo::testing
