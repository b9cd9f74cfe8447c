#pragma once

#include <string>
#include <string_view>

#include "comms/LineBuffer.h"
#include "comms/Router.h"

namespace tabrillo {

// A connected byte stream (a TCP socket or an in-memory pipe).
class IStreamSocket {
  public:
    virtual ~IStreamSocket() = default;
    // False when the bytes cannot be handed over (the connection is gone).
    virtual bool Write(std::string_view data) = 0;
    virtual void Close() = 0;
};

// The internet link: bare lines, each followed by CR LF, in both directions; the stream's own
// delivery guarantees are relied upon. router and socket must outlive the link.
class LineLink : public ILink {
  public:
    LineLink(Router& router, IStreamSocket& socket) : router_(router), socket_(socket) {}
    LineLink(const LineLink&) = delete;
    LineLink& operator=(const LineLink&) = delete;

    // Sends a non-empty line at once; "" does nothing.
    void txtSend(const std::string& line) override;
    // Closes the socket; InBuffer is kept.
    void cmdDisconnect() override;

    // A new connection is up on the socket.
    void OnConnected() { open_ = true; }
    // Bytes that arrived; every complete line goes to HandleIncoming, in order.
    void OnReceived(std::string_view data);
    // The peer closed the connection (or it broke).
    void OnPeerClosed();

    const std::string& InBuffer() const { return in_.InBuffer(); }

  private:
    void Lost(const std::string& why);

    Router& router_;
    IStreamSocket& socket_;
    LineBuffer in_;
    bool open_ = true;
};

}  // namespace tabrillo
