#pragma once

#include <QObject>
#include <QSerialPort>
#include <QString>
#include <optional>

#include "comms/SerialPort.h"

namespace tabrillo {

// The modem link's port on a real serial device: 9600 baud, no parity, 8 data bits, 1 stop bit.
// Port n (1..4) is the device named by $TABRILLO_COMMn, else /dev/ttyS(n-1). At most
// kReadBuffer received characters wait unread; beyond that the device holds them back.
class QtSerialPort : public QObject, public ISerialPort {
    Q_OBJECT
  public:
    static constexpr qint64 kReadBuffer = 16 * 1024;

    explicit QtSerialPort(QObject* parent = nullptr);

    static QString DeviceForPort(int port);

    void Write(const std::string& text) override;
    std::string ReadAll() override;
    int OutBufferCount() const override;
    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return port_.isOpen(); }
    void SetPortNumber(int port) override { port_number_ = port; }
    int PortNumber() const { return port_number_; }
    void SetDTR(bool enabled) override;
    void SetOnComm(std::function<void(int kind)> handler) override {
        on_comm_ = std::move(handler);
    }

    // The carrier-detect line; nullopt when the device has no modem-control lines.
    std::optional<bool> Carrier();
    // Runs before each receive notification.
    std::function<void()> onReceive;

    // Why the last Open failed, naming the device.
    QString LastError() const { return last_error_; }
    QSerialPort& Device() { return port_; }

  private:
    QSerialPort port_;
    int port_number_ = 1;
    QString last_error_;
    std::function<void(int)> on_comm_;
};

}  // namespace tabrillo
