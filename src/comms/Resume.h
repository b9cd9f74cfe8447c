#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comms/TableDigest.h"

namespace tabrillo {

class ITimer;
class Router;

// Picks a head-to-head game up again after its link was lost. While the link is down, and until
// both sides agree, the table is held. On the new connection, once both offered "resume", each
// side that holds the game sends (all lines are "oppmsg ext ..."):
//   resume GAME GOT     GAME: the game's 16-digit id; GOT: how many of the peer's lines ran here
// and on the peer's resume message sends again every line of its own after the peer's GOT, then
//   resent TOTAL        all TOTAL lines of this side have now been sent
// On the peer's resent (its count must match), the table holds every line of both sides:
//   digest TABLE SENT RECEIVED   64-bit digests of the canonical dump and of all lines sent and
//                                received in order (ours sent must be the peer's received)
// Equal digests: "Game resumed." Unequal: both send their part digests,
//   items COUNT FIRST HEX...   (at most kItemsPerLine per line)
// and both name the first part that differs. A side that cannot go on says
//   noresume
// The router owns it and tells it what happens; it talks to the peer through the router.
class Resume {
  public:
    static constexpr int kTimeLimitMs = 60'000;  // without progress from the peer
    static constexpr std::size_t kMaxItems = 70'000;
    static constexpr std::size_t kItemsPerLine = 400;

    static constexpr const char* kLostText =
        "Connection lost. Waiting for the opponent to reconnect...";
    static constexpr const char* kResumingText = "Resuming the game...";
    static constexpr const char* kResumedText = "Game resumed.";

    explicit Resume(Router& router);
    Resume(const Resume&) = delete;
    Resume& operator=(const Resume&) = delete;
    ~Resume();

    void SetTimer(ITimer& timer);
    bool Held() const { return state_ != State::Idle; }
    const std::string& Status() const { return status_; }
    bool AwaitingOffer() const { return state_ == State::AwaitOffer; }

    // What the router reports.
    void ConnectionStarted();
    void ConnectionEnded(bool resumeWasActive);
    void PeerOffered(bool resumeActive);
    void PeerLineBeforeOffer();
    void GameBegun();
    void GameEnded();
    void OnMessage(std::string_view verb, std::string_view args);

  private:
    enum class State { Idle, Lost, AwaitOffer, Exchange };

    void OnResume(std::string_view args);
    void OnResent(std::string_view args);
    void OnDigest(std::string_view args);
    void OnItems(std::string_view args);
    void Compare();
    void NameDifference();
    void Succeed();
    void Fail(const std::string& why, bool tellPeer);
    void Release(const std::string& status);
    void SetStatus(const std::string& status);
    void Progress();
    void ResetExchange();

    Router& router_;
    ITimer* timer_ = nullptr;
    State state_ = State::Idle;
    std::string status_;

    // The exchange on one connection.
    bool resent_ = false;        // our lines went out again
    bool have_mine_ = false;     // our digest, taken when the peer's lines were all here
    TableDigest mine_;
    bool have_peer_digest_ = false;
    std::uint64_t peer_digest_ = 0;
    std::uint64_t peer_sent_ = 0;
    std::uint64_t peer_received_ = 0;
    bool comparing_ = false;     // digests differ: the part digests are exchanged
    std::optional<std::size_t> peer_items_total_;
    std::vector<std::uint32_t> peer_items_;
};

}  // namespace tabrillo
