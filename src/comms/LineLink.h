#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "comms/Intake.h"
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
// delivery guarantees are relied upon. Received lines are handled in slices (see Intake), so the
// socket's owner reads more only when Idle(). router and socket must outlive the link.
class LineLink : public ILink {
  public:
    LineLink(Router& router, IStreamSocket& socket);
    LineLink(const LineLink&) = delete;
    LineLink& operator=(const LineLink&) = delete;

    // Sends a non-empty line at once; "" does nothing; a line holding CR or LF is refused.
    void txtSend(const std::string& line) override;
    // Closes the socket; a half line received is kept until the next connection.
    void cmdDisconnect() override;
    // A new connection: nothing received on an earlier one carries over.
    void OnConnectionMade() override { OnConnected(); }
    // Closes the socket; nothing received and not yet handled runs any more.
    void Drop(const std::string& why) override;

    // A new connection is up on the socket.
    void OnConnected();
    // Bytes that arrived; complete lines go to HandleIncoming, in order, as far as the slice
    // allows (the rest when Pump runs).
    void OnReceived(std::string_view data);
    // Takes bytes in without handling them yet (Pump does).
    void Feed(std::string_view data);
    // Handles waiting lines; true when none is left.
    bool Pump();
    // No received line waits: the owner may read more.
    bool Idle() const { return !in_.Pending(); }
    std::size_t PendingLines() const { return in_.PendingCount(); }
    // The peer closed the connection (or it broke); lines already received still run first.
    void OnPeerClosed();

    // Slicing hooks (Intake::sliceGoesOn and resumeLater); unset, everything runs at once.
    void SetSlicing(std::function<bool()> goesOn, std::function<void()> later);

    const std::string& InBuffer() const { return in_.Partial(); }

  private:
    void Lost(const std::string& why);

    Router& router_;
    IStreamSocket& socket_;
    Intake in_;
    bool open_ = true;
    bool closing_ = false;  // the peer closed; ends once the waiting lines ran
};

}  // namespace tabrillo
