#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/IceCode.h"

namespace tabrillo {

// A server of the settings: a host name or address, and its UDP port.
struct IceServer {
    std::string host;
    std::uint16_t port = 3478;
};

struct IceRelayServer {
    IceServer server;
    std::string user;
    std::string password;
};

struct IceConfig {
    std::vector<IceServer> stun;  // the first that answers gives the reflexive address
    std::optional<IceRelayServer> relay;
    std::uint16_t port = 0;  // the first of the 100 UDP ports to choose from; 0: any
    // The addresses to gather on; empty: every address of the computer.
    std::vector<std::string> localAddresses;
};

// How the two programs reach each other once connected.
struct IceRoute {
    enum class Kind { None, HomeNetwork, Punched, Relay };
    Kind kind = Kind::None;
    bool ownRelay = false;     // Relay: this side's relay server, not the friend's
    std::string relayAddress;  // Relay: "host port N" of the relay used
};

// One connection over ICE: gathers this side's candidates, checks the pairs with the other
// side's and keeps a reliable stream over the first that works. No call blocks.
class IIceAgent {
  public:
    // Called on the agent's thread; each must return quickly and must not call back in.
    struct Events {
        // The UDP port of this side's IPv4 host candidates, once bound; again when it changes.
        std::function<void(std::uint16_t port)> bound;
        std::function<void()> gathered;                     // LocalCode() is complete
        std::function<void()> connected;                    // the stream is open
        std::function<void()> readable;                     // bytes wait for Read
        std::function<void(const std::string& why)> ended;  // failed or closed (why in English)
    };
    // What Read holds at most before the stream is read no more: the peer's sending then waits.
    static constexpr std::size_t kInboxCap = 256 * 1024;
    // What Write holds at most before the connection counts as broken.
    static constexpr std::size_t kOutboxCap = 64 * 1024 * 1024;

    // Closes the stream (the other side notices at once); no event follows.
    virtual ~IIceAgent() = default;

    // This side's credentials and candidates; role, wait and expiry are the caller's to fill.
    virtual IceCode LocalCode() const = 0;
    virtual bool Gathered() const = 0;
    // Starts the checks against the other side.
    virtual void SetRemote(const IceCode& peer) = 0;
    virtual bool Connected() const = 0;
    // Queues bytes for the stream; false once it is closed or too much waits.
    virtual bool Write(std::string_view data) = 0;
    // Takes what arrived, at most max bytes.
    virtual std::string Read(std::size_t max) = 0;
    virtual IceRoute Route() const = 0;
    // Candidate pairs being checked: this side's candidates times the other's, by family.
    virtual int Pairs() const = 0;
};

// The agent over libnice (its pseudo-TCP for the stream). libnice runs on a thread of its own
// with its own GLib main context: every event arrives on that thread. Until the stream opens,
// this side keeps its router open towards the other side's candidates, so a friend who pastes
// the reply minutes later still gets through.
class IceAgent final : public IIceAgent {
  public:
    // controlling: the side that waits.
    IceAgent(bool controlling, IceConfig config, Events events);
    // Also stops the thread.
    ~IceAgent() override;
    IceAgent(const IceAgent&) = delete;
    IceAgent& operator=(const IceAgent&) = delete;

    IceCode LocalCode() const override;
    bool Gathered() const override;
    void SetRemote(const IceCode& peer) override;
    bool Connected() const override;
    bool Write(std::string_view data) override;
    std::string Read(std::size_t max) override;
    IceRoute Route() const override;
    int Pairs() const override;

    // Shared with the agent's thread; opaque outside IceAgent.cpp.
    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace tabrillo
