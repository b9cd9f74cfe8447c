/*
 * Stands in for serial ports, stream sockets and a repeating timer with events on a VirtualClock.
 * A write works out when its data arrives and schedules the delivery, which hands the data to the
 * peer's handler if that side is still open. Peers and queued events hold plain pointers, so a
 * line or pair must outlive the deliveries it has scheduled.
 */
#include "comms/sim/SimLine.h"

#include <algorithm>

namespace tabrillo::sim {

void VirtualTimer::Start() {
    // A restart cancels the pending event, so two chains of ticks never run side by side.
    Stop();
    running_ = true;
    Arm();
}

void VirtualTimer::Stop() {
    if (running_)
        clock_.Cancel(event_);
    running_ = false;
}

void VirtualTimer::Arm() {
    // The clock counts microseconds: an interval of 50 ms becomes 50000.
    event_ = clock_.After(static_cast<VirtualClock::Time>(interval_ms_) * 1000, [this] {
        Arm();  // rearm first: the handler may stop the timer
        if (handler_)
            handler_();
    });
}

class SimSerialLine::Port : public ISerialPort {
  public:
    Port(SimSerialLine& line, int dir) : line_(line), dir_(dir) {}
    Port* peer = nullptr;

    void Write(const std::string& text) override {
        if (!open_)
            return;
        std::string block = line_.injector_ ? line_.injector_(dir_, text) : text;
        VirtualClock& clock = line_.clock_;
        // Writes queue behind one another. At 1041 us per character, 10 characters written at 0
        // and 5 written at 2000 finish at 10410 and 15615.
        const VirtualClock::Time start = std::max(clock.Now(), busy_until_);
        // Charged for the text as given, not for what the injector made of it, so a swallowed
        // block still keeps the line busy.
        busy_until_ = start + static_cast<VirtualClock::Time>(text.size()) * line_.char_time_us_;
        if (block.empty())
            return;
        Port* to = peer;
        clock.At(busy_until_ + line_.latency_us_, [to, block] { to->Receive(block); });
    }
    std::string ReadAll() override {
        std::string out;
        out.swap(received_);
        return out;
    }
    int OutBufferCount() const override {
        const VirtualClock::Time left = busy_until_ - line_.clock_.Now();
        if (left <= 0)
            return 0;
        // Rounded up, so a character partly sent still counts: with 1041 us each and 1500 us left,
        // (1500 + 1040) / 1041 gives 2.
        return static_cast<int>((left + line_.char_time_us_ - 1) / line_.char_time_us_);
    }
    bool Open() override { return open_ = true; }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    void SetPortNumber(int) override {}
    void SetDTR(bool) override {}
    void SetOnComm(std::function<void(int)> handler) override { on_comm_ = std::move(handler); }

    void Receive(const std::string& block) {
        if (!open_)
            return;
        // Stored before the handler runs, so the handler can fetch it with ReadAll.
        received_ += block;
        if (on_comm_)
            on_comm_(kCommEventReceive);
    }

  private:
    SimSerialLine& line_;
    int dir_;
    bool open_ = true;
    VirtualClock::Time busy_until_ = 0;
    std::string received_;
    std::function<void(int)> on_comm_;
};

// A character takes ten bit times, so 9600 baud gives 10,000,000 / 9600 = 1041 us in whole
// numbers. The minimum of 1 keeps very high rates from making OutBufferCount divide by zero.
SimSerialLine::SimSerialLine(VirtualClock& clock, int baud, VirtualClock::Time latencyUs)
    : clock_(clock),
      char_time_us_(std::max<VirtualClock::Time>(1, 10'000'000 / baud)),
      latency_us_(latencyUs),
      a_(std::make_unique<Port>(*this, 0)),
      b_(std::make_unique<Port>(*this, 1)) {
    a_->peer = b_.get();
    b_->peer = a_.get();
}

SimSerialLine::~SimSerialLine() = default;
ISerialPort& SimSerialLine::A() {
    return *a_;
}
ISerialPort& SimSerialLine::B() {
    return *b_;
}

class SimStreamPair::End : public IStreamSocket {
  public:
    End(VirtualClock& clock, VirtualClock::Time delay) : clock_(clock), delay_(delay) {}
    End* peer = nullptr;
    std::function<void(std::string_view)> on_data;
    std::function<void()> on_closed;
    std::function<VirtualClock::Time()> next_delay;

    bool Write(std::string_view data) override {
        if (!open_ || !peer->open_)
            return false;
        End* to = peer;
        // A stream keeps its order whatever each write's delay.
        const VirtualClock::Time delay = next_delay ? next_delay() : delay_;
        // After a write at 0 with delay 500, one at 100 with delay 200 would arrive at 300; it is
        // held back to 500.
        last_arrival_ = std::max(last_arrival_, clock_.Now() + delay);
        clock_.At(last_arrival_, [to, d = std::string(data)] {
            if (to->open_ && to->on_data)
                to->on_data(d);
        });
        return true;
    }
    // This end closes at once and its own on_closed does not run; the peer learns of it after
    // delay_, even when next_delay is set. Writes from either end fail from now on.
    void Close() override {
        if (!open_)
            return;
        open_ = false;
        End* to = peer;
        clock_.After(delay_, [to] {
            if (to->open_) {
                to->open_ = false;
                if (to->on_closed)
                    to->on_closed();
            }
        });
    }

  private:
    VirtualClock& clock_;
    VirtualClock::Time delay_;
    VirtualClock::Time last_arrival_ = 0;
    bool open_ = true;
};

SimStreamPair::SimStreamPair(VirtualClock& clock, VirtualClock::Time delayUs)
    : a_(std::make_unique<End>(clock, delayUs)), b_(std::make_unique<End>(clock, delayUs)) {
    a_->peer = b_.get();
    b_->peer = a_.get();
}

SimStreamPair::~SimStreamPair() = default;
IStreamSocket& SimStreamPair::A() {
    return *a_;
}
IStreamSocket& SimStreamPair::B() {
    return *b_;
}

void SimStreamPair::SetDelays(int end, std::function<VirtualClock::Time()> nextDelayUs) {
    (end == 0 ? *a_ : *b_).next_delay = std::move(nextDelayUs);
}

void SimStreamPair::Attach(int end, std::function<void(std::string_view)> onData,
                           std::function<void()> onClosed) {
    End& e = end == 0 ? *a_ : *b_;
    e.on_data = std::move(onData);
    e.on_closed = std::move(onClosed);
}

}  // namespace tabrillo::sim
