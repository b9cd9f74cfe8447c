/*
 * Carries a line link over one TCP socket, reached by calling out or by listening, and lets a
 * vetted second caller take that connection over. Received bytes go through Service into link_,
 * which runs the lines in slices; lines to send come back through the Socket adapter. Adopt makes
 * a connected socket the current one and DropSocket ends that, while handlers compare the socket
 * they captured with socket_ to ignore a replaced one. serving_ keeps the port to reopen, and
 * candidate_ and vetting_ are set and cleared together.
 */
#include "comms/qt/frmNetComm.h"

#include <QByteArray>
#include <QHostAddress>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace tabrillo {

// Looks up the owner's current socket on each call, so link_ keeps one adapter while connections
// come and go.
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
    connect(&server_, &QTcpServer::newConnection, this, &frmNetComm::Accept);
    vettingTimer_.setSingleShot(true);
    vettingTimer_.setInterval(Vetting::kTimeLimitMs);
    connect(&vettingTimer_, &QTimer::timeout, this, [this] { DropCandidate(true); });
    // Put off to a later event-loop turn, so the port is not reopened from inside the router's
    // notification.
    secretListener_ = router_.secretAgreed.Add(
        [this] { QTimer::singleShot(0, this, &frmNetComm::ListenAgainForTheGame); });
}

frmNetComm::~frmNetComm() {
    router_.secretAgreed.Remove(secretListener_);
    if (candidate_) {
        // Disconnected before abort, which can emit disconnected at once and would call back into
        // this object during its destruction.
        candidate_->disconnect(this);
        candidate_->abort();
    }
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
    }
}

bool frmNetComm::ServesAGame() const {
    return serving_ != 0 && router_.Secret().Agreed();
}

void frmNetComm::Accept() {
    // Taken out before the server may be closed below, since closing a QTcpServer also discards
    // its pending connections.
    QTcpSocket* first = server_.nextPendingConnection();
    // Exactly one caller, unless a game with a secret is served: then later callers are heard
    // out, in case one is the opponent coming back.
    const bool serving = ServesAGame();
    if (!serving)
        server_.close();
    while (QTcpSocket* other = server_.nextPendingConnection()) {
        other->abort();
        other->deleteLater();
    }
    if (first == nullptr)
        return;
    if (IsConnected()) {
        // One candidate is vetted at a time; a further caller meanwhile is closed at once and does
        // not disturb the vetting under way.
        if (serving && !candidate_) {
            StartVetting(first);
        } else {
            first->abort();
            first->deleteLater();
        }
        return;
    }
    Adopt(first);
    accepted_ = true;
    emit connected();
}

// Reopens the port that Accept closed behind the first caller. The conditions are checked here,
// not when the secret was agreed, because a call or a disconnect may have set serving_ to 0 before
// this turn came.
void frmNetComm::ListenAgainForTheGame() {
    if (serving_ == 0 || !router_.Secret().Agreed() || server_.isListening())
        return;
    server_.listen(QHostAddress::Any, serving_);
    emit linkStateChanged();
}

void frmNetComm::StartVetting(QTcpSocket* socket) {
    candidate_ = socket;
    socket->setParent(this);
    candidateIn_.Clear();
    vetting_ = std::make_unique<Vetting>(router_);
    for (const std::string& line : vetting_->Start()) socket->write((line + "\r\n").c_str());
    connect(socket, &QTcpSocket::readyRead, this, &frmNetComm::OnCandidateData);
    connect(socket, &QTcpSocket::disconnected, this, [this] { DropCandidate(false); });
    vettingTimer_.start();
}

void frmNetComm::OnCandidateData() {
    QTcpSocket* s = candidate_;
    if (s == nullptr || !vetting_)
        return;
    const QByteArray chunk = s->read(4096);
    LineBuffer::Result got =
        candidateIn_.Append(std::string_view(chunk.constData(), static_cast<size_t>(chunk.size())));
    if (got.discarded > 0) {
        DropCandidate(true);
        return;
    }
    for (std::size_t i = 0; i < got.lines.size(); ++i) {
        std::vector<std::string> out;
        const Vetting::Outcome outcome = vetting_->OnLine(got.lines[i], &out);
        for (const std::string& line : out) s->write((line + "\r\n").c_str());
        if (outcome == Vetting::Outcome::Refused) {
            // DropCandidate destroys vetting_ and gives up s, so the loop must not go on to the
            // next line.
            DropCandidate(true);
            return;
        }
        if (outcome == Vetting::Outcome::Proven) {
            // What came after the proof belongs to the new connection.
            std::string rest;
            // Line endings are put back and the buffer's remaining text is added, so link_ gets a
            // byte stream like one read from a socket. With the proof at i = 0 and two more lines
            // X and Y, rest is X and Y, each with CR LF, then that remaining text.
            for (std::size_t j = i + 1; j < got.lines.size(); ++j) rest += got.lines[j] + "\r\n";
            rest += candidateIn_.InBuffer();
            Replace();
            link_.Feed(rest);
            // Bytes fed by hand raise no readyRead, so their lines need this call to run.
            Service();
            return;
        }
    }
}

// refused is true when the caller failed the vetting or ran out of time, and only then is the
// router told. It is false when the caller left by itself or this side called or disconnected.
void frmNetComm::DropCandidate(bool refused) {
    vettingTimer_.stop();
    vetting_.reset();
    candidateIn_.Clear();
    if (candidate_) {
        QTcpSocket* s = candidate_;
        candidate_ = nullptr;
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }
    if (refused)
        router_.TellRefused();
}

// The old socket goes through DropSocket, not EndConnection, so link_ is not asked to disconnect
// and the game can carry on. The candidate's handlers come off first, or its later data and
// closing would still be treated as a vetting. The Vetting is held in a local until the router has
// taken the sessions and the offer from it.
void frmNetComm::Replace() {
    vettingTimer_.stop();
    QTcpSocket* proven = candidate_;
    candidate_ = nullptr;
    proven->disconnect(this);
    std::unique_ptr<Vetting> vetting = std::move(vetting_);
    DropSocket();
    Adopt(proven);
    accepted_ = true;
    router_.AdoptProvenConnection(this, *vetting);
    emit linkStateChanged();
}

void frmNetComm::Adopt(QTcpSocket* socket) {
    DropSocket();
    socket_ = socket;
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);  // small interactive lines
    socket->setReadBufferSize(kReadChunk);
    // A path that drops everything is noticed by TCP itself too, with or without a peer that
    // sends keep-alive lines.
    socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    const qintptr fd = socket->socketDescriptor();
    if (fd >= 0) {
        // By the probe counts alone, a silent path fails after about 5 + 4 * 2 = 13 seconds. With
        // the user timeout set as well, Linux lets that limit of 14000 ms decide when failed
        // probes end the connection.
        const int idle = kKeepAliveIdleS, interval = kKeepAliveIntervalS, count = kKeepAliveCount;
        const unsigned timeout = kUserTimeoutMs;
        const int handle = static_cast<int>(fd);
        setsockopt(handle, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
        setsockopt(handle, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
        setsockopt(handle, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
        setsockopt(handle, IPPROTO_TCP, TCP_USER_TIMEOUT, &timeout, sizeof timeout);
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        if (socket == socket_)
            Service();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { PeerClosed(socket); });
    link_.OnConnected();
    emit linkStateChanged();
}

// Running comes before reading, so a new chunk is taken only when the lines already fed have run.
// When the slice is used up with bytes still unread, Later brings control back here.
void frmNetComm::Service() {
    slices_.Begin();
    while (true) {
        if (!link_.Pump())
            return;  // the rest runs from a later turn
        // Fetched anew each round, because lines run by Pump can end in DropSocket through the
        // adapter's Close.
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
    // A fresh slice, so that lines run on closing are not measured against one that began long
    // ago.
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
    // Cleared before abort, so code reached from there already sees no connection. Taking off the
    // handlers keeps PeerClosed from running for a socket dropped by this side, and deleteLater is
    // needed because this can run inside one of the socket's own signals.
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
    // Set to 0 first, so that a ListenAgainForTheGame still waiting for its turn finds no port to
    // reopen.
    serving_ = 0;
    DropCandidate(false);
    server_.close();
    link_.cmdDisconnect();
    emit linkStateChanged();
}

void frmNetComm::Call(const QString& host, quint16 port) {
    serving_ = 0;
    DropCandidate(false);
    server_.close();
    EndConnection();
    auto* socket = new QTcpSocket(this);
    // Stored while still connecting, so a disconnect or another Call can drop the attempt;
    // IsConnected stays false until the socket reaches ConnectedState.
    socket_ = socket;
    connect(socket, &QTcpSocket::connected, this, [this, socket] {
        if (socket != socket_)
            return;
        socket->disconnect(this);
        // Emptied so that the DropSocket at the start of Adopt does not abort the very socket
        // being adopted.
        socket_ = nullptr;
        Adopt(socket);
        accepted_ = false;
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
    // The port actually bound, not the one asked for: with port 0 the system picks one, and
    // listening again needs that number.
    serving_ = server_.serverPort();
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
    // A server listening on both IP versions can report an IPv4 caller as an IPv4-mapped IPv6
    // address; this turns it back into plain IPv4.
    const quint32 v4 = address.toIPv4Address(&ipv4);
    return ipv4 ? QHostAddress(v4).toString() : address.toString();
}

quint16 frmNetComm::PeerPort() const {
    return IsConnected() ? socket_->peerPort() : quint16(0);
}

}  // namespace tabrillo
