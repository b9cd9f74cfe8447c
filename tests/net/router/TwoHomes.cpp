/*
 * Builds a small internet from Linux network namespaces, veth pairs and nftables rules, and runs
 * servers and test programs inside it. Make comes first: it lays the namespaces, wires, routes and
 * NAT that StartServer, StartMapping and Start then rely on. Interface names are worked out from
 * token_ and a wire's number instead of being stored, so Make and StartMapping must agree on the
 * order of the wires. Setup stops at the first failure and tells it through *why; the destructor
 * clears up what processes_ and made_ had recorded by then.
 */
#include "TwoHomes.h"

#include "HomeNetwork.h"

#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "HomeNetwork.h"

namespace tabrillo::testing {

namespace {

// A home router: it passes out what the home starts and drops every other connection in, to
// the home and to itself (so that a call nobody answers leaves no trace in its NAT), but for
// the ports miniupnpd forwards, when it runs there.
constexpr char kRouterRules[] = R"(table inet tabrillo_home {
  chain input {
    type filter hook input priority 0; policy drop;
    ct state established,related accept
    iifname { "lo", "%1" } accept
  }
  chain forward {
    type filter hook forward priority 0; policy drop;
    ct state established,related accept
    iifname "%1" accept
    jump upnp_forward
  }
  chain upnp_forward {
  }
  chain prerouting {
    type nat hook prerouting priority -100; policy accept;
    jump upnp_prerouting
  }
  chain upnp_prerouting {
  }
  chain postrouting {
    type nat hook postrouting priority 100; policy accept;
    jump upnp_postrouting
    oifname "%2" masquerade%3
  }
  chain upnp_postrouting {
  }
}
)";

// What reaches the relay's ports, counted.
constexpr char kCountRules[] = R"(table inet tabrillo_count {
  chain input {
    type filter hook input priority 0; policy accept;
    ip daddr 11.22.99.3 udp dport 49152-49407 counter
  }
}
)";

// StartServer fills in %1 and %2 with the relay's user and password and %3 with the temporary
// folder. The 256 relay ports must stay the range kCountRules counts, or RelayPackets misses
// traffic. The denied ranges cover both homes and the 100.64.2.x link, so a relayed packet can
// reach a peer at its public address but not at an inside one.
constexpr char kTurnConfig[] = R"(listening-ip=11.22.99.3
relay-ip=11.22.99.3
listening-port=3478
min-port=49152
max-port=49407
lt-cred-mech
user=%1:%2
realm=tabrillo.test
fingerprint
no-tls
no-dtls
no-cli
no-multicast-peers
no-loopback-peers
denied-peer-ip=10.0.0.0-10.255.255.255
denied-peer-ip=172.16.0.0-172.31.255.255
denied-peer-ip=192.168.0.0-192.168.255.255
denied-peer-ip=100.64.0.0-100.127.255.255
simple-log
log-file=stdout
pidfile=%3/turnserver.pid
)";

}  // namespace

TwoHomes::TwoHomes() {
    // Shift binds tighter than ^, so process id 0x1234 gives 0x123400, and a random 0x0000ff turns
    // that into "u1234ff". Six hex digits keep the token at 7 characters; with "w0a" behind it an
    // interface name has 10, within the 15 Linux allows.
    token_ = QStringLiteral("u%1").arg(
        (static_cast<quint32>(getpid()) << 8 ^ QRandomGenerator::global()->generate()) & 0xFFFFFF,
        6, 16, QLatin1Char('0'));
    // In the order of enum Ns, which indexes names_: a new namespace needs its suffix at the same
    // place.
    const char* suffix[kCount] = {"ha", "ra", "in", "pr", "rb", "hb"};
    for (int i = 0; i < kCount; ++i)
        names_[i] = token_ + QLatin1Char('-') + QLatin1String(suffix[i]);
    tempPath_ = temp_.path();
    // For a look at the programs' and the server's logs after a failure.
    temp_.setAutoRemove(qEnvironmentVariableIsEmpty("TABRILLO_KEEP_LAB"));
    // Held until the destructor has deleted the namespaces.
    lock_ = HomeNetwork::LeaseNetnsFolder();
}

TwoHomes::~TwoHomes() {
    // Every process first: one left running would keep its namespace alive.
    for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) Stop(it->get());
    // made_ has just the namespaces that were really added, so a Make that failed halfway is
    // cleared up without touching names that do not exist.
    for (Ns ns : made_)
        QProcess::execute(QStringLiteral("ip"),
                          {QStringLiteral("netns"), QStringLiteral("del"), names_[ns]});
    HomeNetwork::ReturnNetnsFolder(lock_);
}

// Runs one command to its end, for at most 10 seconds; a command still running then is killed as p
// goes out of scope. *why is written on failure alone.
bool TwoHomes::Step(const QStringList& command, QString* why) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(command.first(), command.mid(1));
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *why = command.join(QLatin1Char(' ')) + QStringLiteral(": ") +
               QString::fromLocal8Bit(p.readAll()).trimmed() + p.errorString();
        return false;
    }
    return true;
}

// Splits at single spaces, so an argument cannot hold a space, and a double space would hand ip an
// empty argument.
bool TwoHomes::Ip(const QString& args, QString* why) {
    return Step(QStringList{QStringLiteral("ip")} + args.split(QLatin1Char(' ')), why);
}

// The rules go through a file named by the namespace's number, so those of several namespaces stay
// side by side in the temporary folder; a second call for the same one overwrites its file.
bool TwoHomes::Nft(Ns ns, const QString& rules, QString* why) {
    const QString file = tempPath_ + QStringLiteral("/rules-%1.nft").arg(static_cast<int>(ns));
    if (!WriteFile(file, rules)) {
        *why = QStringLiteral("cannot write ") + file;
        return false;
    }
    return Step({QStringLiteral("ip"), QStringLiteral("netns"), QStringLiteral("exec"), names_[ns],
                 QStringLiteral("nft"), QStringLiteral("-f"), file},
                why);
}

// The order matters: links need their namespaces, gateways need addressed links that are up, and
// the rules name the finished interfaces. A failure leaves the half-built network to the
// destructor.
bool TwoHomes::Make(Nat nat, bool carrierGrade, QString* why) {
    std::vector<Ns> spaces = {kHomeA, kRouterA, kInternet, kRouterB, kHomeB};
    if (carrierGrade)
        spaces.push_back(kProvider);
    for (Ns ns : spaces) {
        if (!Ip(QStringLiteral("netns add ") + names_[ns], why))
            return false;
        // Recorded before the next step can fail, so that the destructor deletes this namespace
        // too.
        made_.push_back(ns);
        if (!Ip(QStringLiteral("-n %1 link set lo up").arg(names_[ns]), why))
            return false;
    }
    // One veth pair: its two ends, their namespaces and addresses.
    struct Wire {
        Ns a;
        QString addressA;
        Ns b;
        QString addressB;
    };
    const Ns outsideB = carrierGrade ? kProvider : kRouterB;
    // A wire's place here is the number in its interface names. The provider's wire is added last,
    // as number 4, so that wires 0 to 3 keep their numbers with or without it.
    std::vector<Wire> wires = {
        {kHomeA, "192.168.71.2/24", kRouterA, "192.168.71.1/24"},
        {kRouterA, "11.22.1.1/24", kInternet, "11.22.1.2/24"},
        {outsideB, "11.22.2.1/24", kInternet, "11.22.2.2/24"},
        {kHomeB, "192.168.72.2/24", kRouterB, "192.168.72.1/24"},
    };
    if (carrierGrade)
        wires.push_back({kRouterB, "100.64.2.1/24", kProvider, "100.64.2.2/24"});
    for (std::size_t i = 0; i < wires.size(); ++i) {
        const Wire& w = wires[i];
        const QString ea = token_ + QStringLiteral("w%1a").arg(i);
        const QString eb = token_ + QStringLiteral("w%1b").arg(i);
        // Both ends start in the test's own namespace, hence the token in their names. Addresses
        // come after the move, since an interface loses them when it changes namespace. With token
        // u1234ff, wire 0 becomes u1234ffw0a in home A and u1234ffw0b in router A.
        for (const QString& step :
             {QStringLiteral("link add %1 type veth peer name %2").arg(ea, eb),
              QStringLiteral("link set %1 netns %2").arg(ea, names_[w.a]),
              QStringLiteral("link set %1 netns %2").arg(eb, names_[w.b]),
              QStringLiteral("-n %1 addr add %2 dev %3").arg(names_[w.a], w.addressA, ea),
              QStringLiteral("-n %1 addr add %2 dev %3").arg(names_[w.b], w.addressB, eb),
              QStringLiteral("-n %1 link set %2 up").arg(names_[w.a], ea),
              QStringLiteral("-n %1 link set %2 up").arg(names_[w.b], eb)}) {
            if (!Ip(step, why))
                return false;
        }
    }
    // The internet knows the two 11.22 links directly and sends the rest to its default route, so
    // a packet that left a home without NAT gets no answer. ARP is off on that route's link
    // because a failed address lookup would come back to the sender as "host unreachable" instead
    // of silence.
    const QStringList routes = {
        QStringLiteral("-n %1 route add default via 192.168.71.1").arg(names_[kHomeA]),
        QStringLiteral("-n %1 route add default via 11.22.1.2").arg(names_[kRouterA]),
        QStringLiteral("-n %1 route add default via 192.168.72.1").arg(names_[kHomeB]),
        carrierGrade
            ? QStringLiteral("-n %1 route add default via 100.64.2.2").arg(names_[kRouterB])
            : QStringLiteral("-n %1 route add default via 11.22.2.2").arg(names_[kRouterB]),
        QStringLiteral("-n %1 addr add 11.22.99.3/32 dev lo").arg(names_[kInternet]),
        // The rest of the internet: what goes there is lost without a word, as it would be.
        QStringLiteral("-n %1 link add %2v1 type veth peer name %2v2")
            .arg(names_[kInternet], token_),
        QStringLiteral("-n %1 link set %2v1 arp off up").arg(names_[kInternet], token_),
        QStringLiteral("-n %1 link set %2v2 up").arg(names_[kInternet], token_),
        QStringLiteral("-n %1 route add default dev %2v1").arg(names_[kInternet], token_),
    };
    for (const QString& step : routes) {
        if (!Ip(step, why))
            return false;
    }
    if (carrierGrade &&
        !Ip(QStringLiteral("-n %1 route add default via 11.22.2.2").arg(names_[kProvider]), why))
        return false;
    // The homes are end hosts; the others pass packets on between their links, which Linux does
    // not do in a new namespace by default.
    for (Ns ns : spaces) {
        if (ns == kHomeA || ns == kHomeB)
            continue;
        if (!Step({QStringLiteral("ip"), QStringLiteral("netns"), QStringLiteral("exec"),
                   names_[ns], QStringLiteral("sysctl"), QStringLiteral("-qw"),
                   QStringLiteral("net.ipv4.ip_forward=1")},
                  why))
            return false;
    }
    // Lands right behind "masquerade" in the rules, hence the leading space: "masquerade random"
    // for symmetric NAT, plain "masquerade" otherwise.
    const QString random = nat == Nat::Symmetric ? QStringLiteral(" random") : QString();
    // Wire 0 is A's home side (b end), wire 1 A's outside (a end); 3 is B's home side, and B's
    // outside is wire 2, or wire 4 behind the provider.
    auto end = [&](std::size_t wire, char side) {
        return token_ + QStringLiteral("w%1%2").arg(wire).arg(QLatin1Char(side));
    };
    // %1 is the interface to the home and %2 the one to the outside. Router A gets w0b and w1a;
    // router B gets w3b with w2a, or with w4a when the provider holds w2a.
    if (!Nft(kRouterA, QString::fromLatin1(kRouterRules).arg(end(0, 'b'), end(1, 'a'), random),
             why) ||
        !Nft(kRouterB,
             QString::fromLatin1(kRouterRules)
                 .arg(end(3, 'b'), carrierGrade ? end(4, 'a') : end(2, 'a'), random),
             why))
        return false;
    // The provider's NAT keeps the port, as large ones mostly do.
    if (carrierGrade &&
        !Nft(kProvider, QString::fromLatin1(kRouterRules).arg(end(4, 'b'), end(2, 'a'), QString()),
             why))
        return false;
    return Nft(kInternet, QString::fromLatin1(kCountRules), why);
}

// Needs Make first, which gives the internet namespace the address the server binds.
bool TwoHomes::StartServer(QString* why) {
    const QString config = tempPath_ + QStringLiteral("/turnserver.conf");
    if (!WriteFile(config,
                   QString::fromLatin1(kTurnConfig)
                       .arg(QLatin1String(kRelayUser), QLatin1String(kRelayPassword), tempPath_))) {
        *why = QStringLiteral("cannot write ") + config;
        return false;
    }
    const QString log = tempPath_ + QStringLiteral("/turnserver.log");
    QProcess* server =
        Start(kInternet, QStringLiteral("turnserver"), {QStringLiteral("-c"), config},
              QProcessEnvironment::systemEnvironment(), log);
    // It answers once its UDP listener is bound.
    for (int i = 0; i < 400; ++i) {
        // ss lists listening UDP sockets without a header line, so the port number shows up only
        // once the socket is there.
        if (Run(kInternet, {QStringLiteral("ss"), QStringLiteral("-Huln"), QStringLiteral("src"),
                            QStringLiteral("11.22.99.3:3478")})
                .contains(QLatin1String("3478")))
            return true;
        if (server->state() == QProcess::NotRunning)
            break;
        // Serves as the pause between tries, about 10 seconds over 400 of them, and also lets
        // QProcess notice that the server ended; the next round then breaks off early.
        server->waitForFinished(25);
    }
    *why = QStringLiteral("turnserver did not start; its log is ") + log;
    return false;
}

// The daemon works on the table tabrillo_home that Make loaded into the router, so Make has to run
// before. Its files carry the router's number, so both routers can have a daemon at once.
bool TwoHomes::StartMapping(Ns router, QString* why) {
    // Router A's home side is wire 0's b end and its outside wire 1's a end; B's, wire 3's b end
    // and wire 2's a end.
    const bool a = router == kRouterA;
    const QString lan = token_ + (a ? QStringLiteral("w0b") : QStringLiteral("w3b"));
    const QString ext = token_ + (a ? QStringLiteral("w1a") : QStringLiteral("w2a"));
    const QString subnet =
        a ? QStringLiteral("192.168.71.0/24") : QStringLiteral("192.168.72.0/24");
    const QString name = QStringLiteral("/miniupnpd-%1").arg(static_cast<int>(router));
    const QString config = tempPath_ + name + QStringLiteral(".conf");
    if (!WriteFile(config, MiniupnpdConfig(ext, lan, true, subnet, QStringLiteral("tabrillo_home"),
                                           false))) {
        *why = QStringLiteral("cannot write ") + config;
        return false;
    }
    const QString log = tempPath_ + name + QStringLiteral(".log");
    QProcess* daemon = Start(router, QStringLiteral("miniupnpd"),
                             {QStringLiteral("-f"), config, QStringLiteral("-d"),
                              QStringLiteral("-P"), tempPath_ + name + QStringLiteral(".pid")},
                             QProcessEnvironment::systemEnvironment(), log);
    if (MiniupnpdAnswers(daemon, log))
        return true;
    *why = QStringLiteral("miniupnpd did not start; its log is ") + log;
    return false;
}

// nft prints the table and chain around the rules even when nothing is forwarded, so an empty
// result means the listing failed, not that there are no forwards.
QString TwoHomes::RouterForwards(Ns router) {
    return Run(router, {QStringLiteral("nft"), QStringLiteral("list"), QStringLiteral("chain"),
                        QStringLiteral("inet"), QStringLiteral("tabrillo_home"),
                        QStringLiteral("upnp_prerouting")});
}

// The result is not null and belongs to processes_; callers must not delete it. A program that
// could not run shows in the state and exit code of the process, not here.
QProcess* TwoHomes::Start(Ns ns, const QString& program, const QStringList& args,
                          const QProcessEnvironment& env, const QString& errorFile) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    if (errorFile.isEmpty()) {
        // Errors join the test's own, while standard output stays readable through the returned
        // process.
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    } else {
        // Both streams share one file: opening it for output empties it, and appending keeps the
        // error stream from emptying it again.
        process->setStandardOutputFile(errorFile);
        process->setStandardErrorFile(errorFile, QIODevice::Append);
    }
    // ip netns exec replaces itself with the program: the process id is the program's.
    process->start(
        QStringLiteral("ip"),
        QStringList{QStringLiteral("netns"), QStringLiteral("exec"), names_[ns], program} + args);
    process->waitForStarted(5000);
    // Moving the unique_ptr leaves the QProcess where it is, so pointers handed out earlier stay
    // valid when the vector grows.
    processes_.push_back(std::move(process));
    return processes_.back().get();
}

// Asks with SIGTERM, and after 5 seconds forces the end with SIGKILL. The object stays in
// processes_, so the pointer remains usable, and a second Stop, such as the destructor's, just
// returns the exit code.
int TwoHomes::Stop(QProcess* process) {
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    return process->exitCode();
}

// Empty on a failure or timeout as well as for a command that printed nothing; callers that must
// tell these apart need output that is not empty on success.
QString TwoHomes::Run(Ns ns, const QStringList& command) {
    QProcess p;
    p.start(QStringLiteral("ip"),
            QStringList{QStringLiteral("netns"), QStringLiteral("exec"), names_[ns]} + command);
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Counts from Make on. Traffic to the server's own port 3478 is outside the counted range, so a
// STUN query leaves this at 0. "counter packets 42 bytes 5880" gives 42; -1 means the counter
// could not be read.
long TwoHomes::RelayPackets() {
    const QString listed =
        Run(kInternet,
            {QStringLiteral("nft"), QStringLiteral("list"), QStringLiteral("chain"),
             QStringLiteral("inet"), QStringLiteral("tabrillo_count"), QStringLiteral("input")});
    const auto match = QRegularExpression(QStringLiteral("packets (\\d+)")).match(listed);
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

}  // namespace tabrillo::testing
