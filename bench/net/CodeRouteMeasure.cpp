// The time from the second paste (the waiting player pastes the reply) to both programs
// connected, on the code route: punched through two ordinary NATs, and through coturn's relay
// behind symmetric NAT on both sides. Two real programs in network namespaces, driven through
// tabctl; needs root.
//
//   net_code_route_measure [ROUNDS]        (default 5; prints the median and the spread)
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Programs.h"
#include "TwoHomes.h"

using namespace tabrillo::testing;

namespace {

// One address serves as STUN server and relay, and the keyring is started with it too.
const QString kServer = QStringLiteral("11.22.99.3:3478");

// Milliseconds from each round's reply paste to both connected; empty when the lab failed.
std::vector<qint64> Measure(TwoHomes::Nat nat, int rounds) {
    // programs works in the lab's temporary folder, so the lab is made first and, being declared
    // first, destroyed last.
    TwoHomes lab;
    QString why;
    if (!lab.Make(nat, false, &why) || !lab.StartServer(&why)) {
        std::fprintf(stderr, "the network could not be made: %s\n", qPrintable(why));
        return {};
    }
    Programs programs(lab.TempPath());
    if (!programs.StartBus() || !programs.StartKeyring(kServer, QLatin1String(TwoHomes::kRelayUser),
                                                       QLatin1String(TwoHomes::kRelayPassword))) {
        std::fprintf(stderr, "no bus or keyring\n");
        return {};
    }
    const QMap<QString, QString> settings = {
        {QStringLiteral("StunServers"), kServer},
        {QStringLiteral("Relay"), kServer},
        {QStringLiteral("RelayUser"), QLatin1String(TwoHomes::kRelayUser)}};
    // Starts one program in its own namespace and waits until tabctl gets a state from it, so that
    // the commands below find it answering.
    auto start = [&](TwoHomes::Ns ns, const QString& who) {
        QProcess* p = lab.Start(ns, QStringLiteral(TABRILLO_BIN_DIR "/tabrillo"), {},
                                programs.Env(who, false, settings),
                                lab.TempPath() + QLatin1Char('/') + who + QStringLiteral(".log"));
        Until([&] { return programs.Tabctl(p, {QStringLiteral("state")}).has_value(); });
        return p;
    };
    QProcess* a = start(TwoHomes::kHomeA, QStringLiteral("ann"));
    QProcess* b = start(TwoHomes::kHomeB, QStringLiteral("bob"));
    std::vector<qint64> times;
    // Both programs stay up across the rounds, so their start-up is in no measured time. A round
    // that does not connect adds no entry, so the result can be shorter than rounds.
    for (int round = 0; round < rounds; ++round) {
        programs.Tabctl(a, {QStringLiteral("listen"), QStringLiteral("5555")});
        State invitation;
        // A code alone is not enough: the Invitation text is what the other side is given, so the
        // wait goes on until that text holds the code's last entry.
        Until([&] {
            invitation = programs.StateOf(a);
            return !invitation.code.isEmpty() &&
                   invitation["Invitation"].contains(invitation.code.last());
        });
        programs.Tabctl(b, {QStringLiteral("call"), invitation["Invitation"], QString()});
        State reply;
        // The assignment inside the condition keeps the state that ended the wait, and the reply
        // is pasted from it.
        Until([&] { return !(reply = programs.StateOf(b)).code.isEmpty(); });
        // Started once the reply is in hand but before it is pasted, so the time includes the
        // tabctl call that pastes it and the polling until both sides report a connection.
        QElapsedTimer clock;
        clock.start();
        programs.Tabctl(a, {QStringLiteral("reply"), reply.code.join(QLatin1Char('\n'))});
        // ConnectType alone, read as often as tabctl allows.
        auto connected = [&](QProcess* p) {
            const auto out = programs.Tabctl(p, {QStringLiteral("state")});
            return out && out->contains(QLatin1String("ConnectType: 2"));
        };
        // The second program is asked only once the first is connected, which saves a tabctl run
        // on each earlier poll.
        if (!Until([&] { return connected(a) && connected(b); }, 30)) {
            std::fprintf(stderr, "round %d did not connect\n", round);
            continue;
        }
        times.push_back(clock.elapsed());
        // One side hangs up and the other must be seen to drop the connection before its cancel,
        // so that the next round's listen does not meet the old connection.
        programs.Tabctl(b, {QStringLiteral("disconnect")});
        Until([&] { return !programs.Connected(a); }, 30);
        programs.Tabctl(a, {QStringLiteral("cancel")});
    }
    return times;
}

// Takes the times by value, as sorting reorders them. The median is the entry at size / 2: the
// third of five, and with an even count the upper of the middle two, so 100, 120, 130 and 200 give
// 130.
void Report(const char* route, std::vector<qint64> times) {
    if (times.empty()) {
        std::printf("%-34s no round connected\n", route);
        return;
    }
    std::sort(times.begin(), times.end());
    std::printf("%-34s median %5lld ms  (min %lld, max %lld, %zu rounds)\n", route,
                static_cast<long long>(times[times.size() / 2]),
                static_cast<long long>(times.front()), static_cast<long long>(times.back()),
                times.size());
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (geteuid() != 0) {
        std::fprintf(stderr, "net_code_route_measure needs root (network namespaces)\n");
        return 1;
    }
    // atoi gives 0 for text that is not a number, so that, zero and negative counts all become one
    // round.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // Each call builds its own network and starts new programs, and the first network is gone
    // before the second is made.
    Report("punched through two NATs", Measure(TwoHomes::Nat::Ordinary, rounds));
    Report("through the relay (symmetric NAT)", Measure(TwoHomes::Nat::Symmetric, rounds));
    return 0;
}
