#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "comms/LineLink.h"
#include "comms/SerialPort.h"
#include "comms/sim/VirtualClock.h"

namespace tabrillo::sim {

// A repeating timer on the virtual clock.
class VirtualTimer : public ITimer {
  public:
    explicit VirtualTimer(VirtualClock& clock) : clock_(clock) {}
    ~VirtualTimer() override { Stop(); }
    void SetInterval(int milliseconds) override { interval_ms_ = milliseconds; }
    void Start() override;
    void Stop() override;
    bool IsRunning() const override { return running_; }
    void SetOnTimer(std::function<void()> handler) override { handler_ = std::move(handler); }

  private:
    void Arm();
    VirtualClock& clock_;
    int interval_ms_ = 1000;
    bool running_ = false;
    std::uint64_t event_ = 0;
    std::function<void()> handler_;
};

// A serial line between two ports at a given baud rate (10 bits per character: start, 8 data,
// stop). Each port sends one character at a time; a written block is received in one
// notification once its last character has arrived. A fault injector may change each block on
// its way (drop, garble, duplicate characters).
class SimSerialLine {
  public:
    // Changes one written block; dir 0 is A to B, 1 is B to A.
    using Injector = std::function<std::string(int dir, const std::string& block)>;

    SimSerialLine(VirtualClock& clock, int baud, VirtualClock::Time latencyUs = 0);
    ~SimSerialLine();

    ISerialPort& A();
    ISerialPort& B();
    void SetInjector(Injector injector) { injector_ = std::move(injector); }
    // Virtual time one character takes on the wire.
    VirtualClock::Time CharTimeUs() const { return char_time_us_; }

    class Port;

  private:
    VirtualClock& clock_;
    VirtualClock::Time char_time_us_;
    VirtualClock::Time latency_us_;
    Injector injector_;
    std::unique_ptr<Port> a_;
    std::unique_ptr<Port> b_;
};

// Two connected in-memory stream sockets; each write arrives at the other end as one event on
// the clock after delayUs. Close on either end tells the other end.
class SimStreamPair {
  public:
    explicit SimStreamPair(VirtualClock& clock, VirtualClock::Time delayUs = 0);
    ~SimStreamPair();
    IStreamSocket& A();
    IStreamSocket& B();
    // The delay of each write from end, drawn anew per write; what one end wrote still arrives
    // in order.
    void SetDelays(int end, std::function<VirtualClock::Time()> nextDelayUs);
    // Where each end delivers what arrives and its peer's close.
    void Attach(int end, std::function<void(std::string_view)> onData,
                std::function<void()> onClosed);

    class End;

  private:
    std::unique_ptr<End> a_;
    std::unique_ptr<End> b_;
};

}  // namespace tabrillo::sim
