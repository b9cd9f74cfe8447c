#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "comms/LineLink.h"
#include "comms/Vetting.h"
#include "comms/qt/Slices.h"

namespace tabrillo {

// The internet link object: one TCP connection, made by calling a host or by listening
// (IPv4 and IPv6) and accepting exactly one caller. Never shown; created on first use and kept
// for the whole run. Received bytes are read in chunks only once the lines of the last chunk
// ran, so a flood waits in the sender's socket (TCP pushes back) instead of in memory here.
// While the waiting side plays a game that has a secret it keeps listening on its port: a
// second caller that proves it is the same game's peer (Vetting) replaces the connection there
// was, which may have gone silent or half-open; any other is closed. TCP's keep-alive and user
// timeout notice a dead path too. router must outlive it.
class frmNetComm : public QObject, public ILink {
    Q_OBJECT
  public:
    static constexpr quint16 kDefaultPort = 5555;
    // What is read from the socket at once, and what the socket keeps unread at most.
    static constexpr qint64 kReadChunk = 64 * 1024;

    explicit frmNetComm(Router& router, QObject* parent = nullptr);
    ~frmNetComm() override;

    void txtSend(const std::string& line) override { link_.txtSend(line); }
    // Closes the connection, or stops calling or listening.
    void cmdDisconnect() override;
    void OnConnectionMade() override { link_.OnConnectionMade(); }
    std::size_t MaxLineLength() const override { return link_.MaxLineLength(); }
    void Drop(const std::string& why) override;
    bool WaitedForCall() const override { return accepted_; }

    // Starts a call; connected() or failed() follows.
    void Call(const QString& host, quint16 port);
    // Waits for one caller on port (0: any free port); false with failed() when it cannot.
    bool Listen(quint16 port);
    quint16 ListeningPort() const { return server_.serverPort(); }
    bool IsListening() const { return server_.isListening(); }
    // Listening on serves a game with a secret: a caller can replace the connection.
    bool ServesAGame() const;
    bool IsConnected() const;
    // The other end of the connection, "" while there is none: an IPv4 address stays IPv4.
    QString PeerAddress() const;
    quint16 PeerPort() const;

    LineLink& Link() { return link_; }

    // Keep-alive probes after this many idle seconds, every few seconds; unacknowledged data
    // gives up after the user timeout.
    static constexpr int kKeepAliveIdleS = 5;
    static constexpr int kKeepAliveIntervalS = 2;
    static constexpr int kKeepAliveCount = 4;
    static constexpr int kUserTimeoutMs = 14000;

  signals:
    void connected();
    void failed(const QString& why);
    // Listening, connected or closed changed; the caller reads the state back.
    void linkStateChanged();

  private:
    class Socket;
    void Accept();
    void StartVetting(QTcpSocket* socket);
    void OnCandidateData();
    void DropCandidate(bool refused);
    void Replace();
    void ListenAgainForTheGame();
    void Adopt(QTcpSocket* socket);
    void EndConnection();
    void DropSocket();
    // Runs waiting lines and reads on, one slice at a time.
    void Service();
    void PeerClosed(QTcpSocket* socket);

    Router& router_;
    QTcpServer server_;
    QPointer<QTcpSocket> socket_;
    std::unique_ptr<Socket> adapter_;
    LineLink link_;
    Slices slices_;
    // The waiting side's port while it serves a game; 0 after a call or the user's disconnect.
    quint16 serving_ = 0;
    bool accepted_ = false;  // the connection came in on the port, not from a call
    QPointer<QTcpSocket> candidate_;
    std::unique_ptr<Vetting> vetting_;
    LineBuffer candidateIn_{Vetting::kMaxLine};
    QTimer vettingTimer_;
    Notifier<>::Id secretListener_ = 0;
};

}  // namespace tabrillo
