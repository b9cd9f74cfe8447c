#pragma once

#include <functional>
#include <string>

#include "comms/Timer.h"

namespace tabrillo {

// Receive notification kind for "characters received"; the links ignore every other kind.
inline constexpr int kCommEventReceive = 2;

// The serial port the modem link runs over (a real port, a pseudo-terminal or a simulation).
class ISerialPort {
  public:
    virtual ~ISerialPort() = default;
    virtual void Write(const std::string& text) = 0;
    // All characters received so far.
    virtual std::string ReadAll() = 0;
    // Characters written but still waiting in the output buffer.
    virtual int OutBufferCount() const = 0;
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // 1..4; takes effect at the next Open.
    virtual void SetPortNumber(int port) = 0;
    // Devices that have no DTR line (pseudo-terminals) ignore this.
    virtual void SetDTR(bool enabled) = 0;
    // handler(kind) runs on the port's events, on the one thread.
    virtual void SetOnComm(std::function<void(int kind)> handler) = 0;
};

}  // namespace tabrillo
