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
      link_(router, *adapter_) {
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
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        const QByteArray bytes = socket->readAll();
        link_.OnReceived(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        if (socket == socket_)
            link_.OnPeerClosed();
        emit linkStateChanged();
    });
    link_.OnConnected();
    emit linkStateChanged();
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

void frmNetComm::cmdDisconnect() {
    server_.close();
    link_.cmdDisconnect();
    emit linkStateChanged();
}

void frmNetComm::Call(const QString& host, quint16 port) {
    server_.close();
    DropSocket();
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
    DropSocket();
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

}  // namespace tabrillo
