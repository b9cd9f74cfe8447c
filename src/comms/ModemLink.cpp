/*
 * Sends text lines over a serial port as numbered frames and repeats the oldest until its
 * acknowledgement comes. txtSend queues a frame, SendNextDatMsg writes the head and starts the
 * timer, and ProcessInMsg pops the head on the matching ack and sends the next. In the other
 * direction OnComm starts Pump, which runs waiting frames through ProcessInMsg and reads the port
 * again until it is empty or the slice stops. A running timer marks a frame in flight, so code
 * that takes the head off stops the timer first.
 */
#include "comms/ModemLink.h"

#include <chrono>

#include "core/text/Text.h"
#include "comms/Checksums.h"
#include "core/table/Display.h"
#include "core/table/Printable.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {

namespace {

// A counter somebody set outside 1..9999 must still give a well-formed field.
int ValidId(int id) {
    return id >= 1 && id <= ModemLink::kMaxId ? id : 1;
}

// Strips trailing zeros: 100 goes to 10 and then 1, true, while 120 stops at 12, false. 0 and
// negative numbers skip the loop and give false.
bool IsPowerOfTen(int n) {
    while (n >= 10 && n % 10 == 0) n /= 10;
    return n == 1;
}

// What an error report quotes of a frame: enough to recognise it, never a whole flood.
constexpr std::size_t kReportPrefix = 40;

}  // namespace

ModemLink::ModemLink(Router& router, ISerialPort& port, ITimer& timer)
    : router_(router), port_(port), timer_(timer), in_(static_cast<std::size_t>(kMaxId)) {
    timer_.SetInterval(kAckIntervalMs);
    timer_.SetOnTimer([this] { OnAckTimer(); });
    port_.SetOnComm([this](int kind) { OnComm(kind); });
    nowMs = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

ModemLink::~ModemLink() {
    timer_.Stop();
    timer_.SetOnTimer(nullptr);
    port_.SetOnComm(nullptr);
}

int ModemLink::CheckValue(std::string_view afterCheck) {
    return Crc13(afterCheck) + 1;  // 1..8192: never "0000", which says "no check"
}

std::string ModemLink::BuildDataFrame(const std::string& payload, int id, bool checked) {
    if (payload.size() > static_cast<size_t>(kMaxPayload))
        return {};
    // 13 counts the 'd' and the three four-digit fields, not the CR LF: payload "abc" gives 0016.
    const auto length = FormatFourDigits(static_cast<int>(payload.size()) + 13);
    const auto idField = FormatFourDigits(id);
    if (!length || !idField || id < 1)
        return {};
    std::string body;
    body.reserve(payload.size() + 8);
    body += *length;
    body += *idField;
    body += payload;
    std::string frame;
    frame.reserve(body.size() + 7);
    frame += 'd';
    frame += checked ? *FormatFourDigits(CheckValue(body)) : std::string("0000");
    frame += body;
    frame += "\r\n";
    return frame;
}

std::string ModemLink::BuildAckFrame(int id) {
    return "a" + FormatFourDigits(id).value_or("0000") + "\r\n";
}

void ModemLink::txtSend(const std::string& line) {
    if (line.empty())
        return;
    if (line.size() > static_cast<size_t>(kMaxPayload)) {
        router_.table().LogLine(Tr(TABRILLO_TEXT("Comms",
                                                 "Not sent over the modem link: the line has %1 "
                                                 "characters, a frame holds at most %2."),
                                   {std::to_string(line.size()), std::to_string(kMaxPayload)}));
        return;
    }
    if (HoldsLineBreak(line)) {
        // It would end the frame early on the other side and be refused there for ever.
        router_.table().LogLine(Tr(TABRILLO_TEXT("Comms", "Not sent over the modem link: the line holds a line break.")));
        return;
    }
    HighestOutDatMsgID = static_cast<Int16>(ValidId(HighestOutDatMsgID));
    // The frame is stored whole, so a repeat sends the same bytes and the peer can tell it from a
    // restart by comparing.
    OutDatMsgQueue.push_back(BuildDataFrame(line, HighestOutDatMsgID,
                                            router_.ExtensionActive(Extension::Checked)));
    HighestOutDatMsgID = NextId(HighestOutDatMsgID);
    SendNextDatMsg();
}

void ModemLink::SendNextDatMsg() {
    if (timer_.IsRunning() || OutDatMsgQueue.empty())
        return;
    port_.Write(OutDatMsgQueue.front());
    timer_.Start();
}

void ModemLink::OnAckTimer() {
    if (OutDatMsgQueue.empty()) {
        timer_.Stop();
        return;
    }
    // Not connected: nobody can acknowledge, so repeating and counting would only fill the log.
    if (router_.ConnectType() != kConnectModem)
        return;
    const std::string& head = OutDatMsgQueue.front();
    if (heard_) {
        ReportCommError("Send timeout (No Ack), resending msg: " +
                        PrintablePrefix(std::string_view(head).substr(0, head.size() - 2),
                                        kReportPrefix));
    }
    // Nothing is repeated while earlier output is still leaving the port, or copies would pile up
    // on a slow line. The queue is tested again because onCommError may have run in between and
    // emptied it.
    if (port_.OutBufferCount() == 0 && !OutDatMsgQueue.empty())
        port_.Write(OutDatMsgQueue.front());
}

void ModemLink::SetSlicing(std::function<bool()> goesOn, std::function<void()> later) {
    in_.sliceGoesOn = std::move(goesOn);
    in_.resumeLater = std::move(later);
}

void ModemLink::OnComm(int kind) {
    if (kind != kCommEventReceive)
        return;
    if (router_.ConnectType() != kConnectModem) {
        std::string chars = port_.ReadAll();
        if (onTerminal)
            onTerminal(chars);
        return;
    }
    // Frames still wait from an earlier read: the pump reads on once they ran.
    if (in_.Pending())
        return;
    Pump();
}

void ModemLink::Feed(const std::string& chars) {
    const int discarded = in_.Feed(chars);
    for (int i = 0; i < discarded; ++i)
        ReportCommError("Invalid length: a line of more than 9999 characters");
}

bool ModemLink::Pump() {
    DisplayBatch batch(router_.table().Display());
    bool done = true;
    while (true) {
        if (!in_.Drain([this](std::string& frame) { ProcessInMsg(frame); })) {
            done = false;
            break;
        }
        // A handled line may have ended the connection; what the port still holds is then left for
        // OnComm, which gives it to the terminal.
        if (router_.ConnectType() != kConnectModem)
            break;
        const std::string chars = port_.ReadAll();
        if (chars.empty())
            break;
        Feed(chars);
    }
    router_.IncomingDrained();
    return done;
}

void ModemLink::ProcessInMsg(const std::string& frame) {
    if (frame.empty())
        return;
    const char header = frame[0];
    std::string rest = frame.substr(1);
    auto report = [&](const char* what) {
        ReportCommError(what + PrintablePrefix(frame, kReportPrefix));
    };
    if (header == 'd') {
        if (frame.size() < 12) {
            report("Invalid length: ");
            return;
        }
        const std::optional<int> check = TakeNumberPrefix(rest);
        if (!check) {
            report("Invalid check: ");
            return;
        }
        const std::optional<int> length = TakeNumberPrefix(rest);
        if (!length || static_cast<size_t>(*length) != frame.size()) {
            report("Invalid len: ");
            return;
        }
        // "0000" is a sender that does not check; any other value must be right.
        if (*check != 0 && router_.ExtensionActive(Extension::Checked) &&
            *check != CheckValue(std::string_view(frame).substr(5))) {
            report("Invalid check: ");
            return;
        }
        const std::optional<int> id = TakeNumberPrefix(rest);
        // NextId turns 0 into 1, so the first frame of a connection must carry id 1. After 9999 it
        // gives 1 as well, and that is an ordinary turn, not a restart.
        const Int16 next = NextId(LastInDatMsgID);
        // Id 1 out of turn is a peer that started its side afresh (its frame differs from the
        // one we took last, which a repeat never does).
        const bool restart = id && *id == 1 && LastInDatMsgID != 0 && next != 1 &&
                             !(LastInDatMsgID == 1 && frame == last_frame_);
        // With 57 taken last, 57 is a repeat, 58 is the next frame and 1 is a restart; 59 is
        // refused without an ack, so the peer's timer sends it again.
        if (!id || (!restart && *id != LastInDatMsgID && *id != next)) {
            report("Invalid id: ");
            return;
        }
        // A repeat is acknowledged again, or the peer would go on sending it, but its line is not
        // handled a second time.
        if (!restart && *id == LastInDatMsgID) {
            SendAckMsg(*id);
            report("Remote did not rcv our ack: ");
            return;
        }
        // The frame is recorded and acknowledged before its line runs, so the ack is written ahead
        // of whatever handling the line sends.
        LastInDatMsgID = static_cast<Int16>(*id);
        last_frame_ = frame;
        SendAckMsg(*id);
        if (restart) {
            // The peer expects our numbering from 1 too; what we had queued belonged to the
            // connection it left.
            RestartOutgoing();
            // Called after the outgoing side is reset, so lines sent from here on are numbered
            // from 1.
            router_.ConnectionRestarted();
        }
        router_.HandleIncoming(rest);
        return;
    }
    if (header == 'a') {
        if (OutDatMsgQueue.empty())
            return;  // nothing awaits an acknowledgement
        InAckMsgID = static_cast<Int16>(ValidId(InAckMsgID));
        // Acks must come in order. A frame sent twice can bring two acks; if another frame is in
        // flight by then, the second ack does not match, counts as an error and leaves that frame
        // waiting.
        if (rest != FormatFourDigits(InAckMsgID)) {
            report("Rcv invalid msgid: ");
            return;
        }
        // SendNextDatMsg returns while the timer runs, so it must be stopped before the next frame
        // can go.
        timer_.Stop();
        heard_ = true;
        InAckMsgID = NextId(InAckMsgID);
        OutDatMsgQueue.pop_front();
        SendNextDatMsg();
        return;
    }
    report("Parse error: Invalid msg header (not d or s): ");
}

void ModemLink::SendAckMsg(int id) {
    port_.Write(BuildAckFrame(id));
}

// Resets the sending side only. LastInDatMsgID stays, since on a restart ProcessInMsg has just set
// it to 1.
void ModemLink::RestartOutgoing() {
    timer_.Stop();
    OutDatMsgQueue.clear();
    InAckMsgID = 1;
    HighestOutDatMsgID = 1;
}

void ModemLink::OnConnectionMade() {
    RestartOutgoing();
    LastInDatMsgID = 0;
    last_frame_.clear();
    heard_ = false;
    in_.Reset();
}

void ModemLink::cmdDisconnect() {
    port_.SetDTR(true);
    port_.SetDTR(false);
    port_.Close();
    port_.SetDTR(true);
    if (router_.ConnectType() == kConnectModem)
        router_.SetConnectType(kConnectNone);
}

// The timer and queue are left alone: OnAckTimer sends nothing without a modem connection, and
// OnConnectionMade clears the queue for the next one.
void ModemLink::Drop(const std::string& why) {
    if (router_.ConnectType() != kConnectModem)
        return;
    in_.Reset();
    if (!why.empty())
        router_.table().LogLine(why);
    router_.SetConnectType(kConnectNone);
}

void ModemLink::OnCarrierLost() {
    if (router_.ConnectType() != kConnectModem)
        return;
    router_.table().LogLine(Tr(TABRILLO_TEXT("Comms", "The modem lost the connection (no carrier).")));
    router_.SetConnectType(kConnectNone);
}

void ModemLink::OnPortFailed(const std::string& why) {
    port_.Close();
    if (router_.ConnectType() != kConnectModem)
        return;
    router_.table().LogLine(
        Tr(TABRILLO_TEXT("Comms", "The serial port failed: %1"), {PrintablePrefix(why, 200)}));
    router_.SetConnectType(kConnectNone);
}

void ModemLink::ReportCommError(const std::string& text) {
    ++router_.CommErrorCount;
    const int count = router_.CommErrorCount;
    if (onCommError)
        onCommError(count, text);
    const std::int64_t now = nowMs ? nowMs() : 0;
    // The starting value -1 in last_logged_ms_ lets the first error through whatever its count.
    // With errors in quick succession, 1 is logged, 2 to 9 are not, and 10 is.
    if (!IsPowerOfTen(count) && last_logged_ms_ >= 0 &&
        now - last_logged_ms_ < kCommErrorLogIntervalMs)
        return;
    // The frame's fault itself goes to onCommError only: the log says how many there were.
    const int unlogged = count - last_logged_count_ - 1;
    // With 1 logged last and 10 now, unlogged is 10 - 1 - 1 = 8. The count lives in the router, so
    // the plain text is used when this link has logged nothing before or the count has gone back.
    router_.table().LogLine(
        unlogged > 0 && last_logged_count_ > 0
            ? Tr(TABRILLO_TEXT("Comms", "Comm error %1 (%2 not logged)"),
                 {std::to_string(count), std::to_string(unlogged)})
            : Tr(TABRILLO_TEXT("Comms", "Comm error %1"), {std::to_string(count)}));
    last_logged_ms_ = now;
    last_logged_count_ = count;
}

}  // namespace tabrillo
