#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

#include "comms/LineLink.h"

namespace tabrillo {

// The internet link object: one TCP connection, made by calling a host or by listening
// (IPv4 and IPv6) and accepting exactly one caller. Never shown; created on first use and kept
// for the whole run. router must outlive it.
class frmNetComm : public QObject, public ILink {
    Q_OBJECT
  public:
    static constexpr quint16 kDefaultPort = 5555;

    explicit frmNetComm(Router& router, QObject* parent = nullptr);
    ~frmNetComm() override;

    void txtSend(const std::string& line) override { link_.txtSend(line); }
    // Closes the connection, or stops calling or listening.
    void cmdDisconnect() override;

    // Starts a call; connected() or failed() follows.
    void Call(const QString& host, quint16 port);
    // Waits for one caller on port (0: any free port); false with failed() when it cannot.
    bool Listen(quint16 port);
    quint16 ListeningPort() const { return server_.serverPort(); }
    bool IsListening() const { return server_.isListening(); }
    bool IsConnected() const;

    LineLink& Link() { return link_; }

  signals:
    void connected();
    void failed(const QString& why);
    // Listening, connected or closed changed; the caller reads the state back.
    void linkStateChanged();

  private:
    class Socket;
    void Adopt(QTcpSocket* socket);
    void DropSocket();

    Router& router_;
    QTcpServer server_;
    QPointer<QTcpSocket> socket_;
    std::unique_ptr<Socket> adapter_;
    LineLink link_;
};

}  // namespace tabrillo
