#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace tabrillo::testing {

// Writes text to path whole; false when it cannot.
inline bool WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

// miniupnpd's configuration: outside on ext, answering on lan for the computers of subnet (UPnP
// IGD when upnp, NAT-PMP always), with its rules in the chains upnp_forward, upnp_prerouting
// and upnp_postrouting of the inet table table.
QString MiniupnpdConfig(const QString& ext, const QString& lan, bool upnp, const QString& subnet,
                        const QString& table, bool ipv6);
// Once the miniupnpd started as daemon answers (its log says so); false when it ended first.
bool MiniupnpdAnswers(QProcess* daemon, const QString& log);

// Three network namespaces of this test alone, joined by veth pairs:
//   home 192.168.77.2/24, 2001:db8:1::2/64  --  router 192.168.77.1 | ext.1, 2001:db8:2::1
//   -- outside ext.2/24, 2001:db8:2::2/64
// The router does IPv4 NAT with nftables and lets no call in over IPv6 but through the pinholes
// miniupnpd opens (IGD v2). Everything started in a
// namespace is stopped by its process id before the namespaces go.
class HomeNetwork {
  public:
    enum Ns { kHome, kRouter, kOutside };

    // external: the first three parts of the router's outside IPv4 network, e.g. "11.22.33".
    explicit HomeNetwork(QString external);
    ~HomeNetwork();
    HomeNetwork(const HomeNetwork&) = delete;
    HomeNetwork& operator=(const HomeNetwork&) = delete;

    // False with *why when the namespaces or links cannot be made.
    bool Make(QString* why);
    // The router's NAT tables and miniupnpd, answering UPnP IGD (when upnp) and NAT-PMP.
    bool StartRouter(bool upnp, QString* why);
    // Runs a command to its end (10 s at most) inside ns; its output, or a null string on failure.
    QString Run(Ns ns, const QStringList& command);
    // Starts a program inside ns; the process lives until Stop or the end of the network. Its
    // stderr goes to errorFile, or to ours when that is empty.
    QProcess* Start(Ns ns, const QString& program, const QStringList& args,
                    const QProcessEnvironment& env, const QString& errorFile = {});
    // Ends one process (SIGTERM, then SIGKILL after 5 s); its exit code.
    int Stop(QProcess* process);
    // The router's current port forwards, as nftables lists them.
    QString RouterForwards();
    // The IPv6 pinholes the router let in, as nftables lists them.
    QString RouterPinholes();
    // Makes host resolve, inside the outside namespace only, to address.
    bool AddOutsideHostName(const QString& host, const QString& address);

    QString ExternalAddress() const { return external_ + QStringLiteral(".1"); }
    static QString HomeAddress() { return QStringLiteral("192.168.77.2"); }
    static QString HomeIpv6() { return QStringLiteral("2001:db8:1::2"); }
    const QString& TempPath() const { return tempPath_; }

    // True while /run/netns is a mount point: ip netns binds it onto itself with the first
    // namespace, and the last network of this test to end takes that away again.
    static bool NetnsFolderMounted();
    // Held shared by every network while it lives; exclusive by the one that unmounts.
    static constexpr char kLockFile[] = "/run/tabrillo-router-test.lock";
    // Every network of these tests holds the folder while it lives: the lock (or -1), given
    // back once its namespaces are gone; the last one out unmounts the folder.
    static int LeaseNetnsFolder();
    static void ReturnNetnsFolder(int lock);

  private:
    bool Step(const QStringList& command, QString* why);

    QString external_;
    QString token_;
    QString names_[3];
    QTemporaryDir temp_;
    QString tempPath_;
    QString etcNetns_;  // /etc/netns/<outside>, when made
    std::vector<std::unique_ptr<QProcess>> processes_;
    bool made_ = false;
    int lock_ = -1;  // shared while this network lives, among the tests that run at once
};

}  // namespace tabrillo::testing
