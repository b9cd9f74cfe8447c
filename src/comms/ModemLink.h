#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "comms/Intake.h"
#include "comms/Router.h"
#include "comms/SerialPort.h"
#include "core/table/Types.h"

namespace tabrillo {

// The modem link: every line travels in a numbered data frame that the peer acknowledges;
// one frame is in flight at a time and it is repeated every 2 s until acknowledged.
//   data: "d" check(4) length(4) id(4) payload CR LF, length = payload length + 13
//   ack:  "a" id(4) CR LF
// With the "checked" extension the check field carries CheckValue of the characters after it
// (never "0000"); a received "0000" means the sender does not check, and any other value must
// match or the frame is refused (and so repeated by the sender). A plain peer accepts any four
// digits, so this needs no offer.
// router, port and timer must outlive the link; the link installs itself as their handler.
class ModemLink : public ILink {
  public:
    static constexpr int kAckIntervalMs = 2000;
    static constexpr int kMaxId = 9999;
    // The longest payload whose frame length still fits the 4-digit field.
    static constexpr int kMaxPayload = kMaxId - 13;
    // Comm errors are logged at counts 1, 10, 100, ... and otherwise at most once a minute.
    static constexpr std::int64_t kCommErrorLogIntervalMs = 60'000;

    ModemLink(Router& router, ISerialPort& port, ITimer& timer);
    ModemLink(const ModemLink&) = delete;
    ModemLink& operator=(const ModemLink&) = delete;
    ~ModemLink() override;

    // Queues a non-empty line for the peer; "" does nothing and uses no id.
    void txtSend(const std::string& line) override;
    // Hangs up (DTR pulse), closes the port, leaves queue, buffer and counters as they are.
    void cmdDisconnect() override;
    // The link is taken for down (the port stays open, so the user can dial again); nothing
    // received and not yet handled runs any more.
    void Drop(const std::string& why) override;
    // Declared connected: both sides start numbering afresh, nothing of before is kept.
    void OnConnectionMade() override;
    std::size_t MaxLineLength() const override { return kMaxPayload; }

    // The link counters. Ids run 1..9999, then 1 again; a new connection starts them afresh.
    Int16 InAckMsgID = 1;
    Int16 HighestOutDatMsgID = 1;
    Int16 LastInDatMsgID = 0;
    // Complete data frames (with CR LF), oldest first; the head is in flight.
    std::deque<std::string> OutDatMsgQueue;
    const std::string& InBuffer() const { return in_.Partial(); }

    void SendNextDatMsg();
    // One received frame without its CR LF.
    void ProcessInMsg(const std::string& frame);
    void SendAckMsg(int id);
    void ReportCommError(const std::string& text);

    // The port's receive notification and the acknowledgement timer's tick.
    void OnComm(int kind);
    void OnAckTimer();
    // Handles waiting frames and reads on; true when nothing is left.
    bool Pump();
    // The carrier dropped (a modem that reports it): the link is down, the port stays open so
    // the user can dial again in the terminal.
    void OnCarrierLost();
    // The port failed (the device went away): closed, and the link is down.
    void OnPortFailed(const std::string& why);

    // Slicing hooks (see Intake); unset, everything runs at once.
    void SetSlicing(std::function<bool()> goesOn, std::function<void()> later);

    // Characters received while not connected via modem (the terminal dialogue with the modem).
    std::function<void(const std::string& chars)> onTerminal;
    // After every counted error, with the new count and the report text.
    std::function<void(int count, const std::string& text)> onCommError;
    // Milliseconds of a steady clock, for spacing the comm error log lines.
    std::function<std::int64_t()> nowMs;

    // 1..9999, then 1.
    static Int16 NextId(Int16 id) {
        return id >= kMaxId || id < 1 ? 1 : static_cast<Int16>(id + 1);
    }
    // The check field's value for a frame: the CRC-13 of the characters after the check field
    // (length, id and payload) plus 1, so 1..8192.
    static int CheckValue(std::string_view afterCheck);
    // The data frame for payload with id, or "" when it cannot be framed; check 0000 unless
    // checked.
    static std::string BuildDataFrame(const std::string& payload, int id, bool checked = false);
    static std::string BuildAckFrame(int id);

  private:
    void Feed(const std::string& chars);
    void RestartOutgoing();

    Router& router_;
    ISerialPort& port_;
    ITimer& timer_;
    Intake in_;
    std::string last_frame_;  // the last data frame accepted, to tell a repeat from a restart
    // The peer acknowledged a frame on this connection. Before that it may not have declared its
    // side connected yet (our frames went to its terminal), so a missing acknowledgement is no
    // link error.
    bool heard_ = false;
    std::int64_t last_logged_ms_ = -1;
    int last_logged_count_ = 0;
};

}  // namespace tabrillo
