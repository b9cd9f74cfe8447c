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
#include "net/ice/IceAgent.h"

namespace tabrillo {

// The code route's link: the two programs reach each other through their routers (ICE), after
// the waiting side's invitation code and the caller's reply code were pasted across. Once the
// stream is open it carries exactly the lines a TCP connection carries, read in the same slices,
// so the router, the handshake, the extensions, resume and records see no difference. Never
// shown; created on first use and kept for the whole run. router must outlive it.
class IceLink : public QObject, public ILink {
    Q_OBJECT
  public:
    // How long a code holds: long enough to send it and have the reply back.
    static constexpr int kCodeMinutes = 15;
    static constexpr std::size_t kReadChunk = 64 * 1024;
    enum class Phase { Idle, Gathering, AwaitingReply, Trying, Connected };

    explicit IceLink(Router& router, QObject* parent = nullptr);
    ~IceLink() override;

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
    void OnGathered(int generation);
    void OnConnected(int generation);
    void OnEnded(int generation, const QString& why);
    void Service();
    void Expired();

    Router& router_;
    std::unique_ptr<Stream> stream_;
    LineLink link_;
    Slices slices_;
    std::unique_ptr<IceAgent> agent_;
    int generation_ = 0;  // events of an earlier agent are let go
    Phase phase_ = Phase::Idle;
    bool waiting_ = false;               // this side waits; otherwise it calls
    IceConfig config_;                   // the wait's, for the next code when one expires
    IceCode code_;                       // this side's
    std::optional<IceCode> invitation_;  // the caller's: what it answers
    QTimer expiry_;
    QString status_;
};

}  // namespace tabrillo
