/*
 * Builds a small home network out of three Linux network namespaces (a home, a router and the
 * outside) joined by two veth pairs, and runs programs inside them. The constructor picks unique
 * names and takes a shared lock on the namespace folder, Make creates the namespaces, links and
 * routes, and StartRouter then loads the firewall rules and runs miniupnpd. Programs started in a
 * namespace are owned by the object. The destructor undoes it all in the opposite direction:
 * processes, namespaces, the hosts folder, and last the lock.
 */
#include "HomeNetwork.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace tabrillo::testing {

namespace {

// The router's table and chains; miniupnpd fills the three chains named in its config.
constexpr char kNatRules[] = R"(table inet tabrillo_test {
  chain forward {
    type filter hook forward priority 0; policy drop;
    ct state established,related accept
    iifname "%1" accept
    icmpv6 type { nd-neighbor-solicit, nd-neighbor-advert } accept
    jump upnp_forward
  }
  chain upnp_forward {
  }
  chain prerouting {
    type nat hook prerouting priority -100; policy accept;
    jump upnp_prerouting
  }
  chain postrouting {
    type nat hook postrouting priority 100; policy accept;
    jump upnp_postrouting
    oifname "%2" masquerade
  }
  chain upnp_prerouting {
  }
  chain upnp_postrouting {
  }
}
)";

// The allow line must stand before the deny line, because miniupnpd takes the first rule that
// matches. A computer in the subnet %4 may map outside port 5555 to its own 5555, while a request
// for port 80 falls through to the deny. The chain names must match those in the nftables rules.
constexpr char kMiniupnpdConfig[] = R"(ext_ifname=%1
listening_ip=%2
http_port=0
enable_natpmp=yes
enable_upnp=%3
ipv6_disable=%6
secure_mode=yes
system_uptime=yes
upnp_table_name=%5
upnp_nat_table_name=%5
upnp_forward_chain=upnp_forward
upnp_nat_chain=upnp_prerouting
upnp_nat_postrouting_chain=upnp_postrouting
allow 1024-65535 %4 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
uuid=3d3cec3a-8cf0-11e0-98ee-001a6bd2d07b
)";

}  // namespace

QString MiniupnpdConfig(const QString& ext, const QString& lan, bool upnp, const QString& subnet,
                        const QString& table, bool ipv6) {
    // One call fills all the places in a single pass, so a value that itself holds a percent sign
    // and digit is not expanded again. The last value is inverted because the setting disables
    // IPv6: ipv6 true writes "no".
    return QString::fromLatin1(kMiniupnpdConfig)
        .arg(ext, lan, upnp ? QStringLiteral("yes") : QStringLiteral("no"), subnet, table,
             ipv6 ? QStringLiteral("no") : QStringLiteral("yes"));
}

// Polls the log for up to about 5 seconds (200 rounds of 25 ms) and gives up early when the daemon
// has exited.
bool MiniupnpdAnswers(QProcess* daemon, const QString& log) {
    // Its SSDP and NAT-PMP sockets are open once it says so.
    for (int i = 0; i < 200; ++i) {
        QFile file(log);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("NAT-PMP"))
            return true;
        if (daemon->state() == QProcess::NotRunning)
            return false;
        // Serves as the pause between rounds and also lets QProcess notice an exit, since no event
        // loop runs here to update its state.
        daemon->waitForFinished(25);
    }
    return false;
}

// The token is "t" and six hex digits, padded with zeros: a masked value of 0x2a gives "t00002a",
// and the interface "t00002ahi" has 9 characters. The process id and a random number are mixed so
// that networks made at the same time, even by one process, are unlikely to clash.
HomeNetwork::HomeNetwork(QString external) : external_(std::move(external)) {
    // Unique per run: names stay within the 15 characters an interface name may have.
    token_ = QStringLiteral("t%1").arg(
        (static_cast<quint32>(getpid()) << 8 ^ QRandomGenerator::global()->generate()) & 0xFFFFFF,
        6, 16, QLatin1Char('0'));
    names_[kHome] = token_ + QStringLiteral("-home");
    names_[kRouter] = token_ + QStringLiteral("-rtr");
    names_[kOutside] = token_ + QStringLiteral("-out");
    tempPath_ = temp_.path();
    // For a look at the router's and the programs' logs after a failure.
    temp_.setAutoRemove(qEnvironmentVariableIsEmpty("TABRILLO_KEEP_LAB"));
    // Taken before any namespace exists and held until the destructor, so no other network can
    // unmount the folder in between.
    lock_ = LeaseNetnsFolder();
}

bool HomeNetwork::NetnsFolderMounted() {
    QFile info(QStringLiteral("/proc/self/mountinfo"));
    if (!info.open(QIODevice::ReadOnly))
        return false;
    // Field 5 of each line is the mount point.
    for (const QByteArray& line : info.readAll().split('\n')) {
        // Fields are separated by single spaces and counted from zero here, so index 4 is the
        // fifth field. A line with fewer fields yields an empty value and does not match.
        if (line.split(' ').value(4) == "/run/netns")
            return true;
    }
    return false;
}

HomeNetwork::~HomeNetwork() {
    // Every process first: one left running would keep its namespace alive.
    for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) Stop(it->get());
    // Set as soon as the first namespace exists, so a Make that failed halfway is cleaned up too.
    // Deleting a name that was never created just fails, and the result is ignored.
    if (made_) {
        for (const QString& ns : names_)
            QProcess::execute(QStringLiteral("ip"),
                              {QStringLiteral("netns"), QStringLiteral("del"), ns});
    }
    if (!etcNetns_.isEmpty()) {
        QDir(etcNetns_).removeRecursively();
        QDir(QStringLiteral("/etc")).rmdir(QStringLiteral("netns"));  // only when left empty
    }
    // Must come after the namespaces are deleted: their names are entries in the folder, and it is
    // unmounted only when empty.
    ReturnNetnsFolder(lock_);
}

int HomeNetwork::LeaseNetnsFolder() {
    // Waits while another test's network takes /run/netns away.
    const int lock = ::open(kLockFile, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A shared lock lets many test networks live side by side and excludes only the one that is
    // unmounting. The lock belongs to the open file, so close-on-exec keeps a child program from
    // holding it on after this object is gone.
    if (lock >= 0)
        ::flock(lock, LOCK_SH);
    return lock;
}

void HomeNetwork::ReturnNetnsFolder(int lock) {
    if (lock < 0)
        return;
    // The last network to go, with no namespace of anyone's left, unmounts the folder: a mount
    // left behind keeps the machine's root from being unmounted and removed.
    ::flock(lock, LOCK_UN);
    // Runs that ended before this was done may have stacked several.
    if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
        // The exclusive lock was granted, so no other network holds its shared one. Each round
        // looks again at the mount and its content, because unmounting one layer can uncover an
        // older one beneath. The count of 64 bounds the loop.
        for (int i = 0;
             i < 64 && NetnsFolderMounted() &&
             QDir(QStringLiteral("/run/netns"))
                 .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
             ++i) {
            if (::umount2("/run/netns", MNT_DETACH) != 0)
                break;
        }
    }
    ::close(lock);
}

// Runs one command to its end, with 10 seconds allowed. On failure why gets the command line, its
// merged output and Qt's error text, so the pointer must be valid and the list must hold at least
// the program's name.
bool HomeNetwork::Step(const QStringList& command, QString* why) {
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

bool HomeNetwork::Make(QString* why) {
    // The four veth ends: hi in the home faces ri in the router, and re in the router faces oe
    // outside.
    const QString hi = token_ + QStringLiteral("hi"), ri = token_ + QStringLiteral("ri");
    const QString re = token_ + QStringLiteral("re"), oe = token_ + QStringLiteral("oe");
    const QString& h = names_[kHome];
    const QString& r = names_[kRouter];
    const QString& o = names_[kOutside];
    // Splits at every space, so no argument within a step may contain one.
    auto ip = [](const QString& args) {
        return QStringList{QStringLiteral("ip")} + args.split(QLatin1Char(' '));
    };
    for (const QString& ns : names_) {
        if (!Step(ip(QStringLiteral("netns add ") + ns), why))
            return false;
        made_ = true;
        if (!Step(ip(QStringLiteral("-n %1 link set lo up").arg(ns)), why))
            return false;
    }
    const QStringList steps = {
        QStringLiteral("link add %1 type veth peer name %2").arg(hi, ri),
        QStringLiteral("link add %1 type veth peer name %2").arg(re, oe),
        QStringLiteral("link set %1 netns %2").arg(hi, h),
        QStringLiteral("link set %1 netns %2").arg(ri, r),
        QStringLiteral("link set %1 netns %2").arg(re, r),
        QStringLiteral("link set %1 netns %2").arg(oe, o),
        QStringLiteral("-n %1 addr add 192.168.77.2/24 dev %2").arg(h, hi),
        QStringLiteral("-n %1 addr add 2001:db8:1::2/64 dev %2 nodad").arg(h, hi),
        QStringLiteral("-n %1 link set %2 up").arg(h, hi),
        QStringLiteral("-n %1 addr add 192.168.77.1/24 dev %2").arg(r, ri),
        QStringLiteral("-n %1 addr add 2001:db8:1::1/64 dev %2 nodad").arg(r, ri),
        QStringLiteral("-n %1 link set %2 up").arg(r, ri),
        QStringLiteral("-n %1 addr add %2.1/24 dev %3").arg(r, external_, re),
        QStringLiteral("-n %1 addr add 2001:db8:2::1/64 dev %2 nodad").arg(r, re),
        QStringLiteral("-n %1 link set %2 up").arg(r, re),
        QStringLiteral("-n %1 addr add %2.2/24 dev %3").arg(o, external_, oe),
        QStringLiteral("-n %1 addr add 2001:db8:2::2/64 dev %2 nodad").arg(o, oe),
        QStringLiteral("-n %1 link set %2 up").arg(o, oe),
        QStringLiteral("-n %1 route add default via 192.168.77.1").arg(h),
        QStringLiteral("-n %1 -6 route add default via 2001:db8:1::1").arg(h),
        QStringLiteral("-n %1 route add default via %2.1").arg(o, external_),
        QStringLiteral("-n %1 -6 route add default via 2001:db8:2::1").arg(o),
    };
    for (const QString& step : steps) {
        if (!Step(ip(step), why))
            return false;
    }
    // Without forwarding the router would drop packets not meant for itself. Both settings belong
    // to the namespace, so the machine's own stay as they are.
    for (const char* sysctl : {"net.ipv4.ip_forward=1", "net.ipv6.conf.all.forwarding=1"}) {
        if (!Step({QStringLiteral("ip"), QStringLiteral("netns"), QStringLiteral("exec"), r,
                   QStringLiteral("sysctl"), QStringLiteral("-qw"), QLatin1String(sysctl)},
                  why)) {
            return false;
        }
    }
    return true;
}

// Needs a successful Make, whose interfaces the rules and the config name. With upnp false the
// daemon still runs and answers NAT-PMP only.
bool HomeNetwork::StartRouter(bool upnp, QString* why) {
    const QString ri = token_ + QStringLiteral("ri"), re = token_ + QStringLiteral("re");
    const QString rules = tempPath_ + QStringLiteral("/router.nft");
    const QString config = tempPath_ + QStringLiteral("/miniupnpd.conf");
    if (!WriteFile(rules, QString::fromLatin1(kNatRules).arg(ri, re)) ||
        !WriteFile(config, MiniupnpdConfig(re, ri, upnp, QStringLiteral("192.168.77.0/24"),
                                           QStringLiteral("tabrillo_test"), true))) {
        *why = QStringLiteral("cannot write the router's files in ") + tempPath_;
        return false;
    }
    // The rules go in before the daemon starts, since it adds its mappings to chains that must
    // already exist.
    if (!Step({QStringLiteral("ip"), QStringLiteral("netns"), QStringLiteral("exec"),
               names_[kRouter], QStringLiteral("nft"), QStringLiteral("-f"), rules},
              why)) {
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // -d: in the foreground, logging to stderr; -P: its process id file in our folder.
    QProcess* daemon = Start(kRouter, QStringLiteral("miniupnpd"),
                             {QStringLiteral("-f"), config, QStringLiteral("-d"),
                              QStringLiteral("-P"), tempPath_ + QStringLiteral("/miniupnpd.pid")},
                             env, tempPath_ + QStringLiteral("/miniupnpd.log"));
    // On failure the daemon stays in the list of processes, and the destructor stops it.
    if (MiniupnpdAnswers(daemon, tempPath_ + QStringLiteral("/miniupnpd.log")))
        return true;
    *why = QStringLiteral("miniupnpd did not start; its log is in ") + tempPath_;
    return false;
}

// Gives the command's standard output, or an empty string when it fails or takes over 10 seconds;
// a caller cannot tell that from a command that printed nothing.
QString HomeNetwork::Run(Ns ns, const QStringList& command) {
    QProcess p;
    p.start(QStringLiteral("ip"),
            QStringList{QStringLiteral("netns"), QStringLiteral("exec"), names_[ns]} + command);
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The returned pointer is owned by this object and stays valid until it is destroyed: when the
// list grows, the owning pointers move, not the processes. Without an error file the program's
// standard output stays readable through the pointer and its errors go to the test's own; with
// one, the output is discarded and the file is started afresh.
QProcess* HomeNetwork::Start(Ns ns, const QString& program, const QStringList& args,
                             const QProcessEnvironment& env, const QString& errorFile) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    if (errorFile.isEmpty()) {
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    } else {
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(errorFile);
    }
    // ip netns exec replaces itself with the program: the process id is the program's.
    process->start(
        QStringLiteral("ip"),
        QStringList{QStringLiteral("netns"), QStringLiteral("exec"), names_[ns], program} + args);
    // Waits for ip itself to start. A program that ip cannot find shows up later, as a process
    // that has exited.
    process->waitForStarted(5000);
    processes_.push_back(std::move(process));
    return processes_.back().get();
}

// Asks the program to end, and kills it if it has not done so within 5 seconds. A process that has
// already ended is left alone and its exit code returned, so the destructor may stop it a second
// time.
int HomeNetwork::Stop(QProcess* process) {
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    return process->exitCode();
}

// Lists the chain where miniupnpd puts its redirects from an outside port to a home computer.
QString HomeNetwork::RouterForwards() {
    return Run(kRouter, {QStringLiteral("nft"), QStringLiteral("list"), QStringLiteral("chain"),
                         QStringLiteral("inet"), QStringLiteral("tabrillo_test"),
                         QStringLiteral("upnp_prerouting")});
}

// Lists the chain of accept rules that the forward chain jumps to. That chain drops by default, so
// a new connection from outside gets through only if a rule here accepts it.
QString HomeNetwork::RouterPinholes() {
    return Run(kRouter, {QStringLiteral("nft"), QStringLiteral("list"), QStringLiteral("chain"),
                         QStringLiteral("inet"), QStringLiteral("tabrillo_test"),
                         QStringLiteral("upnp_forward")});
}

// Call it before starting the program that needs the name, as the files are laid over at launch.
// The path is stored first so that the destructor removes the folder even if writing fails. The
// file hides the machine's own hosts file entirely, which is why it repeats the localhost line.
bool HomeNetwork::AddOutsideHostName(const QString& host, const QString& address) {
    // ip netns exec lays the files of /etc/netns/<name>/ over /etc for what it runs.
    etcNetns_ = QStringLiteral("/etc/netns/") + names_[kOutside];
    return QDir().mkpath(etcNetns_) &&
           WriteFile(etcNetns_ + QStringLiteral("/hosts"),
                     QStringLiteral("127.0.0.1 localhost\n%1 %2\n").arg(address, host));
}

}  // namespace tabrillo::testing
