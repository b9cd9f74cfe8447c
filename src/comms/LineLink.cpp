#include "comms/LineLink.h"

namespace tabrillo {

void LineLink::txtSend(const std::string& line) {
    if (line.empty())
        return;
    if (line.find("\r\n") != std::string::npos) {
        // The peer would run it as two lines and the tables would part.
        router_.table().LogLine("Not sent: the line holds a line break.");
        return;
    }
    if (!socket_.Write(line + "\r\n"))
        Lost("Sending failed; the connection is closed.");
}

void LineLink::cmdDisconnect() {
    open_ = false;
    socket_.Close();
    if (router_.ConnectType() == kConnectInternet)
        router_.SetConnectType(kConnectNone);
}

void LineLink::OnReceived(std::string_view data) {
    LineBuffer::Result received = in_.Append(data);
    for (const std::string& line : received.lines) router_.HandleIncoming(line);
    for (int i = 0; i < received.discarded; ++i) {
        router_.table().LogLine("Received a line longer than 1 MiB without its end; discarded.");
    }
}

void LineLink::OnPeerClosed() {
    if (!open_)
        return;  // our own disconnect, already handled
    Lost("The opponent closed the connection.");
}

void LineLink::Lost(const std::string& why) {
    open_ = false;
    socket_.Close();
    router_.table().LogLine(why);
    if (router_.ConnectType() == kConnectInternet)
        router_.SetConnectType(kConnectNone);
}

}  // namespace tabrillo
