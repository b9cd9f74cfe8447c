#include "comms/qt/frmNetComm.h"

#include <QByteArray>
#include <QHostAddress>

namespace tabrillo {

class frmNetComm::Socket : public IStreamSocket {
  public:
    explicit Socket(frmNetComm& owner) : owner_(owner) {}
    bool Write(std::string_view data) override {
        QTcpSocket* s = owner_.socket_;
        if (s == nullptr || s->state() != QAbstractSocket::ConnectedState)
            return false;
        return s->write(data.data(), static_cast<qint64>(data.size())) ==
               static_cast<qint64>(data.size());
    }
    void Close() override { owner_.DropSocket(); }

  private:
    frmNetComm& owner_;
};

frmNetComm::frmNetComm(Router& router, QObject* parent)
    : QObject(parent),
      router_(router),
      adapter_(std::make_unique<Socket>(*this)),
      link_(router, *adapter_),
      slices_([this] { Service(); }, this) {
    link_.SetSlicing([this] { return slices_.GoesOn(); }, [this] { slices_.Later(); });
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        QTcpSocket* first = server_.nextPendingConnection();
        // Exactly one caller: listening ends with the first; any other waiting caller is refused.
        server_.close();
        while (QTcpSocket* other = server_.nextPendingConnection()) {
            other->abort();
            other->deleteLater();
        }
        if (first == nullptr)
            return;
        Adopt(first);
        emit connected();
    });
}

frmNetComm::~frmNetComm() {
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
    }
}

void frmNetComm::Adopt(QTcpSocket* socket) {
    DropSocket();
    socket_ = socket;
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);  // small interactive lines
    socket->setReadBufferSize(kReadChunk);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        if (socket == socket_)
            Service();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { PeerClosed(socket); });
    link_.OnConnected();
    emit linkStateChanged();
}

void frmNetComm::Service() {
    slices_.Begin();
    while (true) {
        if (!link_.Pump())
            return;  // the rest runs from a later turn
        QTcpSocket* s = socket_;
        if (s == nullptr || s->bytesAvailable() <= 0)
            return;
        if (slices_.Over()) {
            slices_.Later();
            return;
        }
        const QByteArray chunk = s->read(kReadChunk);
        link_.Feed(std::string_view(chunk.constData(), static_cast<size_t>(chunk.size())));
    }
}

void frmNetComm::PeerClosed(QTcpSocket* socket) {
    if (socket != socket_)
        return;
    // What the peer sent before it closed still runs, after the lines already waiting.
    while (socket->bytesAvailable() > 0) {
        const QByteArray rest = socket->readAll();
        link_.Feed(std::string_view(rest.constData(), static_cast<size_t>(rest.size())));
    }
    slices_.Begin();
    link_.OnPeerClosed();
    emit linkStateChanged();
}

void frmNetComm::EndConnection() {
    // A connection still up ends the way a disconnect does, so the router knows.
    if (IsConnected())
        link_.cmdDisconnect();
    DropSocket();
}

void frmNetComm::DropSocket() {
    if (!socket_)
        return;
    QTcpSocket* s = socket_;
    socket_ = nullptr;
    s->disconnect(this);
    s->abort();
    s->deleteLater();
    emit linkStateChanged();
}

void frmNetComm::Drop(const std::string& why) {
    link_.Drop(why);
    emit linkStateChanged();
}

void frmNetComm::cmdDisconnect() {
    server_.close();
    link_.cmdDisconnect();
    emit linkStateChanged();
}

void frmNetComm::Call(const QString& host, quint16 port) {
    server_.close();
    EndConnection();
    auto* socket = new QTcpSocket(this);
    socket_ = socket;
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        if (socket != socket_)
            return;
        socket->disconnect(this);
        socket_ = nullptr;
        Adopt(socket);
        emit connected();
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
        if (socket != socket_ || socket->state() == QAbstractSocket::ConnectedState)
            return;
        const QString why = socket->errorString();
        DropSocket();
        emit failed(why);
    });
    socket->connectToHost(host, port);
}

bool frmNetComm::Listen(quint16 port) {
    EndConnection();
    server_.close();
    if (!server_.listen(QHostAddress::Any, port)) {
        emit failed(server_.errorString());
        return false;
    }
    emit linkStateChanged();
    return true;
}

bool frmNetComm::IsConnected() const {
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

QString frmNetComm::PeerAddress() const {
    if (!IsConnected())
        return QString();
    const QHostAddress address = socket_->peerAddress();
    bool ipv4 = false;
    const quint32 v4 = address.toIPv4Address(&ipv4);
    return ipv4 ? QHostAddress(v4).toString() : address.toString();
}

quint16 frmNetComm::PeerPort() const {
    return IsConnected() ? socket_->peerPort() : quint16(0);
}

}  // namespace tabrillo
