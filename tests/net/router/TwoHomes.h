#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace tabrillo::testing {

// Two homes, each behind a router of its own, and the internet between them with coturn as the
// STUN and TURN server, in network namespaces of this test alone:
//   home A 192.168.71.2 -- router A (NAT) 11.22.1.1 -- internet 11.22.1.2 | 11.22.2.2
//   internet -- 11.22.2.1 router B (NAT) -- home B 192.168.72.2
// The server listens on 11.22.99.3 and relays on ports 49152-49407 there. A router may run
// miniupnpd. With carrier-grade
// NAT, router B's outside is 100.64.2.1 behind a provider's NAT at 11.22.2.1. Routers drop every
// connection the homes did not start. Everything started is stopped by its process id, and
// the namespaces deleted, before the object goes.
class TwoHomes {
  public:
    enum class Nat {
        Ordinary,   // the same outside port for every destination (masquerade)
        Symmetric,  // a random outside port for every destination (masquerade random)
    };
    enum Ns { kHomeA, kRouterA, kInternet, kProvider, kRouterB, kHomeB, kCount };
    static constexpr char kServer[] = "11.22.99.3";
    static constexpr char kRelayUser[] = "ann";
    static constexpr char kRelayPassword[] = "table-s3cret";

    TwoHomes();
    ~TwoHomes();
    TwoHomes(const TwoHomes&) = delete;
    TwoHomes& operator=(const TwoHomes&) = delete;

    // False with *why when the namespaces or links cannot be made.
    bool Make(Nat nat, bool carrierGrade, QString* why);
    // coturn in the internet namespace, once it answers.
    bool StartServer(QString* why);
    // miniupnpd in router A or B (not behind carrier-grade NAT), answering UPnP IGD and
    // NAT-PMP for its home, once it answers.
    bool StartMapping(Ns router, QString* why);
    // The ports the router forwards to its home, as nftables lists them.
    QString RouterForwards(Ns router);
    // Starts a program inside ns; it lives until Stop or the end of the network.
    QProcess* Start(Ns ns, const QString& program, const QStringList& args,
                    const QProcessEnvironment& env, const QString& errorFile = {});
    int Stop(QProcess* process);
    // Packets that reached the relay's ports, as the internet's counter has them.
    long RelayPackets();
    const QString& TempPath() const { return tempPath_; }

  private:
    bool Step(const QStringList& command, QString* why);
    bool Ip(const QString& args, QString* why);
    bool Nft(Ns ns, const QString& rules, QString* why);
    QString Run(Ns ns, const QStringList& command);

    QString token_;
    QString names_[kCount];
    QTemporaryDir temp_;
    QString tempPath_;
    std::vector<std::unique_ptr<QProcess>> processes_;
    std::vector<Ns> made_;
    int lock_ = -1;  // the namespaces' folder, shared with the other networks of the tests
};

}  // namespace tabrillo::testing
