#include "comms/ModemLink.h"

#include "core/Tokenizer.h"

namespace tabrillo {

namespace {

// A counter somebody set outside 1..9999 must still give a well-formed field.
int ValidId(int id) {
    return id >= 1 && id <= ModemLink::kMaxId ? id : 1;
}

}  // namespace

ModemLink::ModemLink(Router& router, ISerialPort& port, ITimer& timer)
    : router_(router), port_(port), timer_(timer) {
    timer_.SetInterval(kAckIntervalMs);
    timer_.SetOnTimer([this] { OnAckTimer(); });
    port_.SetOnComm([this](int kind) { OnComm(kind); });
}

ModemLink::~ModemLink() {
    timer_.Stop();
    timer_.SetOnTimer(nullptr);
    port_.SetOnComm(nullptr);
}

std::string ModemLink::BuildDataFrame(const std::string& payload, int id) {
    if (payload.size() > static_cast<size_t>(kMaxPayload))
        return {};
    const auto length = FormatFourDigits(static_cast<int>(payload.size()) + 13);
    const auto idField = FormatFourDigits(id);
    if (!length || !idField || id < 1)
        return {};
    std::string frame;
    frame.reserve(payload.size() + 15);
    frame += "d0000";
    frame += *length;
    frame += *idField;
    frame += payload;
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
        router_.table().LogLine(
            "Not sent over the modem link: the line has " + std::to_string(line.size()) +
            " characters, a frame holds at most " + std::to_string(kMaxPayload) + ".");
        return;
    }
    if (line.find("\r\n") != std::string::npos) {
        // It would end the frame early on the other side and be refused there for ever.
        router_.table().LogLine("Not sent over the modem link: the line holds a line break.");
        return;
    }
    HighestOutDatMsgID = static_cast<Int16>(ValidId(HighestOutDatMsgID));
    OutDatMsgQueue.push_back(BuildDataFrame(line, HighestOutDatMsgID));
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
    ReportCommError("Send timeout (No Ack), resending msg: " + OutDatMsgQueue.front());
    if (port_.OutBufferCount() == 0 && !OutDatMsgQueue.empty())
        port_.Write(OutDatMsgQueue.front());
}

void ModemLink::OnComm(int kind) {
    if (kind != kCommEventReceive)
        return;
    std::string chars = port_.ReadAll();
    if (router_.ConnectType() != kConnectModem) {
        if (onTerminal)
            onTerminal(chars);
        return;
    }
    LineBuffer::Result received = in_.Append(chars);
    for (int i = 0; i < received.discarded; ++i) {
        router_.table().LogLine("Received a line longer than 1 MiB without its end; discarded.");
    }
    for (const std::string& frame : received.lines) ProcessInMsg(frame);
}

void ModemLink::ProcessInMsg(const std::string& frame) {
    if (frame.empty())
        return;
    const char header = frame[0];
    std::string rest = frame.substr(1);
    if (header == 'd') {
        if (frame.size() < 12) {
            ReportCommError("Invalid length: " + frame);
            return;
        }
        if (!TakeNumberPrefix(rest)) {
            ReportCommError("Invalid check: " + frame);
            return;
        }
        const std::optional<int> length = TakeNumberPrefix(rest);
        if (!length || static_cast<size_t>(*length) != frame.size()) {
            ReportCommError("Invalid len: " + frame);
            return;
        }
        const std::optional<int> id = TakeNumberPrefix(rest);
        const Int16 next = NextId(LastInDatMsgID);
        if (!id || (*id != LastInDatMsgID && *id != next)) {
            ReportCommError("Invalid id: " + frame);
            return;
        }
        if (*id == LastInDatMsgID) {
            SendAckMsg(*id);
            ReportCommError("Remote did not rcv our ack: " + frame);
            return;
        }
        LastInDatMsgID = next;
        SendAckMsg(*id);
        router_.HandleIncoming(rest);
        return;
    }
    if (header == 'a') {
        if (OutDatMsgQueue.empty())
            return;  // nothing awaits an acknowledgement
        InAckMsgID = static_cast<Int16>(ValidId(InAckMsgID));
        if (rest != FormatFourDigits(InAckMsgID)) {
            ReportCommError("Rcv invalid msgid: " + frame);
            return;
        }
        timer_.Stop();
        InAckMsgID = NextId(InAckMsgID);
        OutDatMsgQueue.pop_front();
        SendNextDatMsg();
        return;
    }
    ReportCommError("Parse error: Invalid msg header (not d or s): " + frame);
}

void ModemLink::SendAckMsg(int id) {
    port_.Write(BuildAckFrame(id));
}

void ModemLink::cmdDisconnect() {
    port_.SetDTR(true);
    port_.SetDTR(false);
    port_.Close();
    port_.SetDTR(true);
    if (router_.ConnectType() == kConnectModem)
        router_.SetConnectType(kConnectNone);
}

void ModemLink::ReportCommError(const std::string& text) {
    ++router_.CommErrorCount;
    if (onCommError)
        onCommError(router_.CommErrorCount, text);
    router_.table().LogLine("Comm error " + std::to_string(router_.CommErrorCount));
}

}  // namespace tabrillo
