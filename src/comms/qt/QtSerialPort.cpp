/*
 * Drives a QSerialPort: Open maps the port number to a device and applies the line settings,
 * arriving bytes raise the callbacks, and ReadAll then fetches them. Writing, setting DTR and
 * reading the carrier do nothing on a closed port.
 */
#include "comms/qt/QtSerialPort.h"

#include <QByteArray>

namespace tabrillo {

QtSerialPort::QtSerialPort(QObject* parent) : QObject(parent) {
    port_.setReadBufferSize(kReadBuffer);
    // onReceive runs before the general handler, so it acts before that handler can read the
    // bytes.
    connect(&port_, &QSerialPort::readyRead, this, [this] {
        if (onReceive)
            onReceive();
        if (on_comm_)
            on_comm_(kCommEventReceive);
    });
}

// Port 2 uses the device named in TABRILLO_COMM2 if that is set, else /dev/ttyS1. Numbers outside
// 1..4 count as port 1.
QString QtSerialPort::DeviceForPort(int port) {
    if (port < 1 || port > 4)
        port = 1;
    const QByteArray var = "TABRILLO_COMM" + QByteArray::number(port);
    const QByteArray overridden = qgetenv(var.constData());
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    return QStringLiteral("/dev/ttyS%1").arg(port - 1);
}

void QtSerialPort::Write(const std::string& text) {
    if (!port_.isOpen())
        return;
    port_.write(text.data(), static_cast<qint64>(text.size()));
}

std::string QtSerialPort::ReadAll() {
    const QByteArray bytes = port_.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

int QtSerialPort::OutBufferCount() const {
    return static_cast<int>(port_.bytesToWrite());
}

bool QtSerialPort::Open() {
    if (port_.isOpen())
        port_.close();
    const QString device = DeviceForPort(port_number_);
    port_.setPortName(device);
    if (!port_.open(QIODevice::ReadWrite)) {
        // The error text is copied before clearError resets it.
        last_error_ = device + ": " + port_.errorString();
        port_.clearError();
        return false;
    }
    // Pseudo-terminals accept the line settings; they refuse only the modem-control lines.
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setParity(QSerialPort::NoParity);
    port_.setDataBits(QSerialPort::Data8);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    // Drops errors from refused settings, which Carrier would otherwise take for a failed pin
    // read.
    port_.clearError();
    last_error_.clear();
    return true;
}

void QtSerialPort::Close() {
    if (port_.isOpen())
        port_.close();
}

// Gives nullopt when the pins cannot be read, which callers must keep apart from false, a carrier
// that is absent.
std::optional<bool> QtSerialPort::Carrier() {
    if (!port_.isOpen())
        return std::nullopt;
    const QSerialPort::PinoutSignals pins = port_.pinoutSignals();
    if (port_.error() != QSerialPort::NoError) {
        port_.clearError();
        return std::nullopt;
    }
    return pins.testFlag(QSerialPort::DataCarrierDetectSignal);
}

void QtSerialPort::SetDTR(bool enabled) {
    if (!port_.isOpen())
        return;
    port_.setDataTerminalReady(enabled);  // refused by pseudo-terminals: harmless
    port_.clearError();
}

}  // namespace tabrillo
