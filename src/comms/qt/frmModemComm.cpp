/*
 * Wires the serial port, the timer and the link state machine together and turns the link's
 * callbacks into Qt signals. A receive notification opens a time slice, and lines left over are
 * pumped in later ones. From OnConnectionMade on, a timer polls the carrier until the connection
 * type changes, another form takes over or the port proves to have no such line.
 */
#include "comms/qt/frmModemComm.h"

namespace tabrillo {

frmModemComm::frmModemComm(Router& router, QObject* parent)
    : QObject(parent),
      router_(router),
      port_(this),
      timer_(this),
      link_(router, port_, timer_),
      slices_(
          [this] {
              slices_.Begin();
              link_.Pump();
          },
          this) {
    link_.onCommError = [this](int count, const std::string&) { emit commErrorSignalled(count); };
    link_.onTerminal = [this](const std::string& chars) {
        emit terminalReceived(QByteArray(chars.data(), static_cast<qsizetype>(chars.size())));
    };
    link_.SetSlicing([this] { return slices_.GoesOn(); }, [this] { slices_.Later(); });
    port_.onReceive = [this] { slices_.Begin(); };
    connect(&port_.Device(), &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // The device went away (unplugged, or the other end of a pseudo-terminal closed).
        if (e == QSerialPort::ResourceError)
            link_.OnPortFailed(port_.Device().errorString().toStdString());
    });
    carrier_poll_.setInterval(kCarrierPollMs);
    connect(&carrier_poll_, &QTimer::timeout, this, &frmModemComm::PollCarrier);
    // The listener captures this and the router lives longer, so the destructor has to remove it
    // by this id.
    type_listener_ = router_.connectTypeChanged.Add([this](Int16 type) {
        if (type != kConnectModem)
            carrier_poll_.stop();
    });
}

frmModemComm::~frmModemComm() {
    router_.connectTypeChanged.Remove(type_listener_);
}

void frmModemComm::OnConnectionMade() {
    link_.OnConnectionMade();
    // Forgets the carrier of an earlier connection, which would make a line without one look lost
    // at the first poll.
    carrier_seen_ = false;
    carrier_poll_.start();
}

void frmModemComm::PollCarrier() {
    if (router_.ConnectType() != kConnectModem || router_.CommForm() != this) {
        carrier_poll_.stop();
        return;
    }
    const std::optional<bool> carrier = port_.Carrier();
    if (!carrier) {
        carrier_poll_.stop();  // no modem-control lines here (a pseudo-terminal)
        return;
    }
    // Only a carrier that was there and went counts: a line without a modem never had one.
    if (*carrier) {
        carrier_seen_ = true;
    } else if (carrier_seen_) {
        // Reset so that one loss is reported once: readings of on, off, off call OnCarrierLost a
        // single time.
        carrier_seen_ = false;
        link_.OnCarrierLost();
    }
}

}  // namespace tabrillo
