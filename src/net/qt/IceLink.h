#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "comms/LineLink.h"
#include "comms/qt/Slices.h"
#include "net/IceCode.h"
#include "net/MappingWorker.h"
#include "net/ice/IceAgent.h"

namespace tabrillo {

// The code route's link: the two programs reach each other through their routers (ICE), after
// the waiting side's invitation code and the caller's reply code were pasted across. Once the
// stream is open it carries exactly the lines a TCP connection carries, read in the same slices,
// so the router, the handshake, the extensions, resume and records see no difference. Where the
// home router opens a UDP port for the agent (UPnP or NAT-PMP), its outside address and port join
// the code: a friend's checks then reach this computer whatever the router does with other
// ports. Never shown; created on first use and kept for the whole run. router must outlive it.
class IceLink : public QObject, public ILink {
    Q_OBJECT
  public:
    // How long a code holds: long enough to send it and have the reply back.
    static constexpr int kCodeMinutes = 15;
    static constexpr std::size_t kReadChunk = 64 * 1024;
    // How long a code waits for the router's answer; after that it goes without the mapping.
    static constexpr int kMappingWaitMs = 6000;
    enum class Phase { Idle, Gathering, AwaitingReply, Trying, Connected };

    explicit IceLink(Router& router, QObject* parent = nullptr);
    // Takes back the router's mapping first, waiting for that at most MappingWorker::kExitWait.
    ~IceLink() override;

    // Asks mapper for the agent's UDP port with every wait and call, renewed while it lasts and
    // removed when it ends; without one the router is never asked.
    void SetPortMapper(std::unique_ptr<IPortMapper> mapper);
    // The internet dialog's checkbox; takes effect at once.
    void SetMappingWanted(bool wanted);

    void txtSend(const std::string& line) override { link_.txtSend(line); }
    void cmdDisconnect() override;
    void OnConnectionMade() override { link_.OnConnectionMade(); }
    std::size_t MaxLineLength() const override { return link_.MaxLineLength(); }

    // The waiting side: gathers its candidates and makes the invitation's code.
    void Wait(const IceConfig& config);
    // The caller: checks the invitation's code, then gathers and makes the reply code. "" once
    // under way, otherwise why not (a reply pasted instead, an expired code).
    QString Answer(const IceConfig& config, const IceCode& invitation);
    // The waiting side: the caller's reply. "" once the checks run, otherwise why not.
    QString TakeReply(const IceCode& reply);
    // Ends the attempt; a connection ends as a disconnect does.
    void Stop();

    Phase phase() const { return phase_; }
    bool Waiting() const { return waiting_; }
    bool IsConnected() const { return phase_ == Phase::Connected; }
    // This side's code: the invitation's while waiting, the reply's when calling; empty until
    // the candidates are known.
    QStringList CodeLines() const;
    QDateTime Expires() const;
    // "Trying 4 routes...", "Connected directly through your routers.", ...
    QString StatusLine() const;
    QString RouteLine() const;
    LineLink& Link() { return link_; }

    // The clock, as Unix seconds; the system's by default. Tests give their own.
    std::function<qint64()> now;

  signals:
    // The phase, the code or the status line changed.
    void changed();
    void connected();
    // The attempt ended without a connection: why.
    void failed(const QString& why);
    void linkStateChanged();

  private:
    class Stream;
    void Start(bool controlling, const IceConfig& config);
    void OnBound(int generation, quint16 port);
    void OnGathered(int generation);
    void TakeMapping();
    bool MappingAnswered() const;
    void Complete();
    void ReleaseMappingLater();
    void OnConnected(int generation);
    void OnEnded(int generation, const QString& why);
    void Service();
    void Expired();

    Router& router_;
    std::unique_ptr<Stream> stream_;
    LineLink link_;
    Slices slices_;
    std::unique_ptr<IIceAgent> agent_;
    int generation_ = 0;  // events of an earlier agent are let go
    Phase phase_ = Phase::Idle;
    bool waiting_ = false;               // this side waits; otherwise it calls
    IceConfig config_;                   // the wait's, for the next code when one expires
    IceCode code_;                       // this side's
    std::optional<IceCode> invitation_;  // the caller's: what it answers
    QTimer expiry_;
    QString status_;
    std::unique_ptr<MappingWorker> mapping_;
    bool mappingWanted_ = true;
    quint16 boundPort_ = 0;  // the agent's, once bound
    bool gathered_ = false;  // the agent's candidates are in (the code may wait for the router)
    QTimer mappingWait_;
};

}  // namespace tabrillo
