// Two players behind routers that open no port reach each other through the code route: the
// invitation's code and the reply code are pasted across, the programs punch through both
// routers (or, behind symmetric NAT, go through coturn's relay), play a head-to-head game, lose
// the link and resume it over the same route; a router that opens the waiting side's UDP port
// lets them connect directly even behind symmetric NAT. Runs as root only (network namespaces),
// in the normal build only, like the router test.
#include <unistd.h>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStandardPaths>

#include "Programs.h"
#include "TwoHomes.h"
#include "net/IceCode.h"
#include "support/QtPrinters.h"

namespace tabrillo::testing {
namespace {

const QString kServer = QStringLiteral("11.22.99.3:3478");

class CodeRouteTest : public ::testing::Test {
  protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the code route test runs in the normal build only";
#endif
        if (geteuid() != 0)
            GTEST_SKIP() << "NOT ROOT: network namespaces cannot be made; the code route test did "
                            "not run";
        for (const char* tool :
             {"turnserver", "nft", "ip", "dbus-daemon", "gnome-keyring-daemon", "secret-tool"}) {
            ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                << tool << " is missing (scripts/deps.sh installs it)";
        }
        static int argc = 1;
        static char name[] = "net_router_e2e_tests";
        static char* argv[] = {name, nullptr};
        if (QCoreApplication::instance() == nullptr)
            new QCoreApplication(argc, argv);
    }
    void TearDown() override {
        lab.reset();  // the programs and the server first
        programs.reset();
    }

    // The homes, the server, a bus with a keyring that holds the relay's password, and one
    // program in each home with the server in its settings. upnpAtA: router A runs miniupnpd,
    // and A's program asks it.
    bool Build(TwoHomes::Nat nat, bool carrierGrade, bool upnpAtA = false) {
        lab = std::make_unique<TwoHomes>();
        QString why;
        if (!lab->Make(nat, carrierGrade, &why)) {
            skipped = true;
            skipWhy = why;
            return false;
        }
        EXPECT_TRUE(lab->StartServer(&why)) << why.toStdString();
        if (upnpAtA) {
            EXPECT_TRUE(lab->StartMapping(TwoHomes::kRouterA, &why)) << why.toStdString();
        }
        programs = std::make_unique<Programs>(lab->TempPath());
        EXPECT_TRUE(programs->StartBus());
        EXPECT_TRUE(programs->StartKeyring(kServer, QLatin1String(TwoHomes::kRelayUser),
                                           QLatin1String(TwoHomes::kRelayPassword)));
        const QMap<QString, QString> settings = {
            {QStringLiteral("StunServers"), kServer},
            {QStringLiteral("Relay"), kServer},
            {QStringLiteral("RelayUser"), QLatin1String(TwoHomes::kRelayUser)}};
        a = Start(TwoHomes::kHomeA, QStringLiteral("ann"), settings, upnpAtA);
        b = Start(TwoHomes::kHomeB, QStringLiteral("bob"), settings);
        return !HasFailure();
    }

    QProcess* Start(TwoHomes::Ns ns, const QString& who, const QMap<QString, QString>& settings,
                    bool mapping = false) {
        QProcess* p = lab->Start(ns, QStringLiteral(TABRILLO_BIN_DIR "/tabrillo"), {},
                                 programs->Env(who, mapping, settings),
                                 lab->TempPath() + QLatin1Char('/') + who + QStringLiteral(".log"));
        EXPECT_TRUE(Until([&] {
            return programs->Tabctl(p, {QStringLiteral("state")}).has_value();
        })) << who.toStdString()
            << " did not publish itself";
        return p;
    }

    // A waits with port 5555 closed, B pastes A's invitation, A pastes B's reply.
    void ConnectByCodes() {
        programs->ExpectOk(a, {QStringLiteral("listen"), QStringLiteral("5555")});
        // The code, and the invitation that carries it (each read on its own).
        State state;
        ASSERT_TRUE(Until([&] {
            state = programs->StateOf(a);
            return !state.code.isEmpty() && state["Invitation"].contains(state.code.last());
        })) << state["RouteStatus"].toStdString();
        const QString invitation = state["Invitation"];
        // No address of A's can be reached: the invitation is the code alone.
        EXPECT_TRUE(invitation.startsWith(
            QLatin1String("Call me in Tabrillo with this code (it works for 15 minutes):\n")))
            << invitation.toStdString();
        EXPECT_TRUE(invitation.endsWith(state.code.join(QLatin1Char('\n'))));
        // Pasted with what a chat puts around it.
        PasteAcross(QStringLiteral("Ann (12:01): ") + invitation + QStringLiteral("\nSee you!"));
    }

    // B pastes what A sent, A pastes B's reply code; until both are connected.
    void PasteAcross(const QString& fromA) {
        programs->ExpectOk(b, {QStringLiteral("call"), fromA, QString()});
        State caller;
        ASSERT_TRUE(Until([&] { return !(caller = programs->StateOf(b)).code.isEmpty(); }))
            << caller["ConnectStatus"].toStdString();
        programs->ExpectOk(a, {QStringLiteral("reply"), caller.code.join(QLatin1Char('\n'))});
        ASSERT_TRUE(Until([&] { return programs->Connected(a) && programs->Connected(b); }, 30))
            << programs->StateOf(a)["RouteStatus"].toStdString() << " / "
            << programs->StateOf(b)["RouteStatus"].toStdString()
            << "; packets to the relay: " << lab->RelayPackets();
    }

    // 50 lines from each side, then both tables and logs agree.
    void HundredLines(const QString& round) {
        QStringList fromA, fromB;
        for (int i = 0; i < 50; ++i) {
            fromA << QStringLiteral("msg %1 A %2").arg(round).arg(i);
            fromB << QStringLiteral("msg %1 B %2").arg(round).arg(i);
        }
        programs->ExpectOk(a, {QStringLiteral("exec"), fromA.join(QLatin1Char('\n'))});
        programs->ExpectOk(b, {QStringLiteral("exec"), fromB.join(QLatin1Char('\n'))});
        const QString lastA = QStringLiteral("%1 A 49").arg(round);
        const QString lastB = QStringLiteral("%1 B 49").arg(round);
        for (QProcess* p : {a, b}) {
            EXPECT_TRUE(Until([&] {
                const QString log =
                    programs->Tabctl(p, {QStringLiteral("log")}).value_or(QString());
                return log.contains(lastA) && log.contains(lastB);
            }));
        }
        EXPECT_TRUE(Until([&] { return programs->SharedTable(a) == programs->SharedTable(b); }));
        EXPECT_EQ(programs->SharedTable(a).value(QStringLiteral("players")).toArray().size(), 2);
    }

    // The whole game: codes, setup, 100 lines, a cut, new codes, the resume, 100 lines more.
    // route: what both sides say about how they are connected.
    void PlayOverTheCodeRoute(const QRegularExpression& route, bool relayed) {
        ConnectByCodes();
        if (HasFatalFailure())
            return;
        for (QProcess* p : {a, b})
            EXPECT_TRUE(route.match(programs->StateOf(p)["RouteStatus"]).hasMatch())
                << programs->StateOf(p)["RouteStatus"].toStdString();
        programs->HeadToHead(a, b, QStringLiteral(TABRILLO_BIN_DIR));
        const long before = lab->RelayPackets();
        HundredLines(QStringLiteral("first"));
        const long after = lab->RelayPackets();
        if (relayed) {
            EXPECT_GT(after, before) << "the lines did not go through the relay";
        } else {
            EXPECT_EQ(after, before) << "lines went through the relay";
        }

        // The caller hangs up; the waiting side waits again at once, with a new code.
        const QString oldCode = programs->StateOf(a).code.join(QLatin1Char('\n'));
        programs->ExpectOk(b, {QStringLiteral("disconnect")});
        // Noticed when the friend's program stops answering the consent checks.
        ASSERT_TRUE(
            Until([&] { return programs->StateOf(a)["Held"] == QLatin1String("true"); }, 30))
            << programs->Tabctl(a, {QStringLiteral("state")}).value_or(QString()).toStdString();
        State state;
        ASSERT_TRUE(Until([&] {
            state = programs->StateOf(a);
            return !state.code.isEmpty() && state.code.join(QLatin1Char('\n')) != oldCode &&
                   state["Invitation"].contains(state.code.last());
        })) << state["ConnectStatus"].toStdString()
            << " / " << state["RouteStatus"].toStdString() << " / "
            << state["LinkStatus"].toStdString();
        programs->ExpectOk(b, {QStringLiteral("call"), state["Invitation"], QString()});
        State caller;
        ASSERT_TRUE(Until([&] { return !(caller = programs->StateOf(b)).code.isEmpty(); }));
        programs->ExpectOk(a, {QStringLiteral("reply"), caller.code.join(QLatin1Char('\n'))});
        for (QProcess* p : {a, b}) {
            EXPECT_TRUE(Until(
                [&] {
                    return programs->StateOf(p)["LinkStatus"] == QLatin1String("Game resumed.");
                },
                30))
                << programs->StateOf(p)["LinkStatus"].toStdString();
        }
        EXPECT_TRUE(route.match(programs->StateOf(a)["RouteStatus"]).hasMatch())
            << programs->StateOf(a)["RouteStatus"].toStdString();
        HundredLines(QStringLiteral("second"));
    }

    std::unique_ptr<TwoHomes> lab;
    std::unique_ptr<Programs> programs;
    QProcess* a = nullptr;
    QProcess* b = nullptr;
    bool skipped = false;
    QString skipWhy;
};

#define BUILD_OR_SKIP(nat, carrierGrade, ...)                                                   \
    if (!Build(nat, carrierGrade __VA_OPT__(, ) __VA_ARGS__)) {                                 \
        if (skipped)                                                                            \
            GTEST_SKIP() << "network namespaces cannot be made here (" << skipWhy.toStdString() \
                         << "); the test did not run";                                          \
        return;                                                                                 \
    }

const QRegularExpression kPunched(QStringLiteral("^Connected directly through your routers\\.$"));
// Through this side's relay or the friend's: either way the one server of the settings.
const QRegularExpression kRelayed(QStringLiteral(
    "^Connected through (the|your friend's) relay at 11\\.22\\.99\\.3 port \\d+\\.$"));

TEST_F(CodeRouteTest, BehindOrdinaryNatWithUpnpOffTheProgramsPunchThroughBothRouters) {
    BUILD_OR_SKIP(TwoHomes::Nat::Ordinary, false);
    PlayOverTheCodeRoute(kPunched, false);
}

TEST_F(CodeRouteTest, BehindCarrierGradeNatTheProgramsStillPunchThrough) {
    BUILD_OR_SKIP(TwoHomes::Nat::Ordinary, true);
    PlayOverTheCodeRoute(kPunched, false);
}

TEST_F(CodeRouteTest, BehindSymmetricNatOnBothSidesTheRelayCarriesTheGame) {
    BUILD_OR_SKIP(TwoHomes::Nat::Symmetric, false);
    PlayOverTheCodeRoute(kRelayed, true);
}

// Where hole punching fails (the previous case), a router that opens the waiting side's UDP port
// puts its outside address and that port in the invitation's code: the caller's checks reach A
// through it, and the game goes directly, with the relay at hand but unused.
TEST_F(CodeRouteTest, BehindSymmetricNatTheRoutersOpenedUdpPortConnectsDirectly) {
    BUILD_OR_SKIP(TwoHomes::Nat::Symmetric, false, true);
    programs->ExpectOk(a, {QStringLiteral("listen"), QStringLiteral("5555")});
    State state;
    ASSERT_TRUE(Until([&] { return !(state = programs->StateOf(a)).code.isEmpty(); }))
        << state["RouteStatus"].toStdString();
    const CodeReading reading = ReadCode(state.code.join(QLatin1Char('\n')).toStdString());
    ASSERT_TRUE(reading.code.has_value()) << CodeFaultText(reading);
    std::optional<IceCandidate> mapped;
    for (const IceCandidate& c : reading.code->candidates) {
        if (c.kind == IceCandidate::Kind::Mapped)
            mapped = c;
    }
    ASSERT_TRUE(mapped.has_value()) << lab->RouterForwards(TwoHomes::kRouterA).toStdString();
    EXPECT_EQ(mapped->address, "11.22.1.1");
    // Protocol 17, UDP, to A's computer.
    const QString forward =
        QStringLiteral("0x11 th dport %1 dnat ip to 192.168.71.2:%1").arg(mapped->port);
    EXPECT_TRUE(lab->RouterForwards(TwoHomes::kRouterA).contains(forward))
        << lab->RouterForwards(TwoHomes::kRouterA).toStdString();

    // The router opened the TCP port too: the friend pastes the code alone, as after a call
    // that did not go through.
    ASSERT_NO_FATAL_FAILURE(PasteAcross(state.code.join(QLatin1Char('\n'))));
    for (QProcess* p : {a, b}) {
        EXPECT_TRUE(kPunched.match(programs->StateOf(p)["RouteStatus"]).hasMatch())
            << programs->StateOf(p)["RouteStatus"].toStdString();
    }
    programs->HeadToHead(a, b, QStringLiteral(TABRILLO_BIN_DIR));
    const long before = lab->RelayPackets();
    HundredLines(QStringLiteral("first"));
    EXPECT_EQ(lab->RelayPackets(), before) << "lines went through the relay";

    // Held while connected; given back when A's program ends.
    EXPECT_TRUE(lab->RouterForwards(TwoHomes::kRouterA).contains(forward));
    EXPECT_EQ(lab->Stop(a), 0);
    EXPECT_FALSE(lab->RouterForwards(TwoHomes::kRouterA).contains(forward))
        << lab->RouterForwards(TwoHomes::kRouterA).toStdString();
}

#undef BUILD_OR_SKIP

}  // namespace
}  // namespace tabrillo::testing
