#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include "comms/ModemLink.h"
#include "comms/qt/QtAckTimer.h"
#include "comms/qt/QtSerialPort.h"
#include "comms/qt/Slices.h"

namespace tabrillo {

// The modem link object: the serial port ModemComm, the timer AckTimer and the link state
// machine over them. Never shown; created on first use and kept for the whole run. While
// connected it watches the carrier of a modem that reports one. router must outlive it.
class frmModemComm : public QObject, public ILink {
    Q_OBJECT
  public:
    static constexpr int kCarrierPollMs = 1000;

    explicit frmModemComm(Router& router, QObject* parent = nullptr);
    ~frmModemComm() override;

    void txtSend(const std::string& line) override { link_.txtSend(line); }
    void cmdDisconnect() override { link_.cmdDisconnect(); }
    void OnConnectionMade() override;
    std::size_t MaxLineLength() const override { return link_.MaxLineLength(); }
    void Drop(const std::string& why) override { link_.Drop(why); }

    QtSerialPort& ModemComm() { return port_; }
    QtAckTimer& AckTimer() { return timer_; }
    ModemLink& Link() { return link_; }

  signals:
    // A link error was counted; the Connection Manager shows the new count.
    void commErrorSignalled(int count);
    // Characters from the modem while not connected, for the terminal box.
    void terminalReceived(const QByteArray& chars);

  private:
    void PollCarrier();

    Router& router_;
    QtSerialPort port_;
    QtAckTimer timer_;
    ModemLink link_;
    Slices slices_;
    QTimer carrier_poll_;
    bool carrier_seen_ = false;
    Notifier<Int16>::Id type_listener_ = 0;
};

}  // namespace tabrillo
