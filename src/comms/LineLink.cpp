/*
 * Carries text lines over a byte stream, each ended by CR LF, and passes received ones to the
 * router. Bytes go through OnReceived into Feed, which splits them, and Pump then drains the
 * waiting lines in order. open_ and closing_ settle how the connection ends: a close by the peer
 * waits until the last waiting line has run, while Drop throws those lines away. OnConnected must
 * run before another connection's bytes arrive, as it resets this state and the intake.
 */
#include "comms/LineLink.h"

#include "core/text/Text.h"
#include "core/table/Display.h"

namespace tabrillo {

LineLink::LineLink(Router& router, IStreamSocket& socket) : router_(router), socket_(socket) {}

void LineLink::txtSend(const std::string& line) {
    if (line.empty())
        return;
    if (HoldsLineBreak(line)) {
        router_.table().LogLine(Tr(TABRILLO_TEXT("Comms", "Not sent: the line holds a line break.")));
        return;
    }
    if (line.size() > LineBuffer::kMaxLine) {
        router_.table().LogLine(Tr(TABRILLO_TEXT("Comms", "Not sent: the line is longer than 1 MiB.")));
        return;
    }
    if (!socket_.Write(line + "\r\n"))
        Lost(Tr(TABRILLO_TEXT("Comms", "Sending failed; the connection is closed.")));
}

void LineLink::cmdDisconnect() {
    // Cleared before the socket closes, so a close notice that follows makes OnPeerClosed return
    // at once.
    open_ = false;
    closing_ = false;
    socket_.Close();
    if (router_.ConnectType() == kConnectInternet)
        router_.SetConnectType(kConnectNone);
}

void LineLink::OnConnected() {
    open_ = true;
    closing_ = false;
    in_.Reset();
}

void LineLink::SetSlicing(std::function<bool()> goesOn, std::function<void()> later) {
    in_.sliceGoesOn = std::move(goesOn);
    in_.resumeLater = std::move(later);
}

void LineLink::OnReceived(std::string_view data) {
    Feed(data);
    Pump();
}

void LineLink::Feed(std::string_view data) {
    const int discarded = in_.Feed(data);
    for (int i = 0; i < discarded; ++i)
        router_.table().LogLine(Tr(TABRILLO_TEXT("Comms", "Received a line longer than 1 MiB without its end; discarded.")));
}

bool LineLink::Pump() {
    bool done = true;
    {
        DisplayBatch batch(router_.table().Display());
        done = in_.Drain([this](std::string& line) { router_.HandleIncoming(line); });
        router_.IncomingDrained();
    }
    // A slice that stopped early leaves closing_ set, and the Pump that empties the intake ends
    // the connection.
    if (done && closing_) {
        closing_ = false;
        Lost(Tr(TABRILLO_TEXT("Comms", "The opponent closed the connection.")));
    }
    return done;
}

void LineLink::OnPeerClosed() {
    if (!open_ || closing_)
        return;  // our own disconnect, already handled
    closing_ = true;
    Pump();
}

void LineLink::Drop(const std::string& why) {
    if (!open_)
        return;
    // The intake is emptied first, so a later Pump finds no line to hand to the router.
    in_.Reset();
    closing_ = false;
    Lost(why);
}

void LineLink::Lost(const std::string& why) {
    open_ = false;
    socket_.Close();
    if (!why.empty())
        router_.table().LogLine(why);
    if (router_.ConnectType() == kConnectInternet)
        router_.SetConnectType(kConnectNone);
}

}  // namespace tabrillo
