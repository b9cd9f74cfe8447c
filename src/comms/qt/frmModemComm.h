#pragma once

#include <QByteArray>
#include <QObject>

#include "comms/ModemLink.h"
#include "comms/qt/QtAckTimer.h"
#include "comms/qt/QtSerialPort.h"

namespace tabrillo {

// The modem link object: the serial port ModemComm, the timer AckTimer and the link state
// machine over them. Never shown; created on first use and kept for the whole run.
// router must outlive it.
class frmModemComm : public QObject, public ILink {
    Q_OBJECT
  public:
    explicit frmModemComm(Router& router, QObject* parent = nullptr);

    void txtSend(const std::string& line) override { link_.txtSend(line); }
    void cmdDisconnect() override { link_.cmdDisconnect(); }

    QtSerialPort& ModemComm() { return port_; }
    QtAckTimer& AckTimer() { return timer_; }
    ModemLink& Link() { return link_; }

  signals:
    // A link error was counted; the Connection Manager shows the new count.
    void commErrorSignalled(int count);
    // Characters from the modem while not connected, for the terminal box.
    void terminalReceived(const QByteArray& chars);

  private:
    QtSerialPort port_;
    QtAckTimer timer_;
    ModemLink link_;
};

}  // namespace tabrillo
