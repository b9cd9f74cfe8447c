#pragma once

#include <deque>
#include <functional>
#include <string>

#include "comms/LineBuffer.h"
#include "comms/Router.h"
#include "comms/SerialPort.h"
#include "core/Types.h"

namespace tabrillo {

// The modem link: every line travels in a numbered data frame that the peer acknowledges;
// one frame is in flight at a time and it is repeated every 2 s until acknowledged.
//   data: "d" check(4) length(4) id(4) payload CR LF, length = payload length + 13
//   ack:  "a" id(4) CR LF
// router, port and timer must outlive the link; the link installs itself as their handler.
class ModemLink : public ILink {
  public:
    static constexpr int kAckIntervalMs = 2000;
    static constexpr int kMaxId = 9999;
    // The longest payload whose frame length still fits the 4-digit field.
    static constexpr int kMaxPayload = kMaxId - 13;

    ModemLink(Router& router, ISerialPort& port, ITimer& timer);
    ModemLink(const ModemLink&) = delete;
    ModemLink& operator=(const ModemLink&) = delete;
    ~ModemLink() override;

    // Queues a non-empty line for the peer; "" does nothing and uses no id.
    void txtSend(const std::string& line) override;
    // Hangs up (DTR pulse), closes the port, leaves queue, buffer and counters as they are.
    void cmdDisconnect() override;

    // The link counters; never reset after construction. Ids run 1..9999, then 1 again.
    Int16 InAckMsgID = 1;
    Int16 HighestOutDatMsgID = 1;
    Int16 LastInDatMsgID = 0;
    // Complete data frames (with CR LF), oldest first; the head is in flight.
    std::deque<std::string> OutDatMsgQueue;
    const std::string& InBuffer() const { return in_.InBuffer(); }

    void SendNextDatMsg();
    // One received frame without its CR LF.
    void ProcessInMsg(const std::string& frame);
    void SendAckMsg(int id);
    void ReportCommError(const std::string& text);

    // The port's receive notification and the acknowledgement timer's tick.
    void OnComm(int kind);
    void OnAckTimer();

    // Characters received while not connected via modem (the terminal dialogue with the modem).
    std::function<void(const std::string& chars)> onTerminal;
    // After every counted error, with the new count and the report text.
    std::function<void(int count, const std::string& text)> onCommError;

    // 1..9999, then 1.
    static Int16 NextId(Int16 id) {
        return id >= kMaxId || id < 1 ? 1 : static_cast<Int16>(id + 1);
    }
    // The data frame for payload with id, or "" when it cannot be framed.
    static std::string BuildDataFrame(const std::string& payload, int id);
    static std::string BuildAckFrame(int id);

  private:
    Router& router_;
    ISerialPort& port_;
    ITimer& timer_;
    LineBuffer in_;
};

}  // namespace tabrillo
