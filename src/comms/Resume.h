#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comms/TableDigest.h"
#include "core/text/Text.h"

namespace tabrillo {

class ITimer;
class Router;

// Picks a head-to-head game up again after its link was lost. While the link is down, and until
// both sides agree, the table is held. On the new connection, once both offered "resume", each
// side that holds the game sends (all lines are "oppmsg ext ..."), when the game has a secret
// (GameSecret, agreed with a peer that offered "sync"), first
//   challenge HEX       a fresh 256-bit challenge, which the other side answers with
//   proof HEX           the HMAC of it under the game's secret (GameSecret::Proof)
// Until the peer's proof is right nothing of the game goes out and nothing of the connection
// runs; a connection that cannot prove it is closed and the game stays held. Then:
//   resume GAME GOT     GAME: the game's 16-digit id; GOT: how many of the peer's lines ran here
// and on the peer's resume message sends again every line of its own after the peer's GOT, then
//   resent TOTAL        all TOTAL lines of this side have now been sent
// On the peer's resent (its count must match), the table holds every line of both sides:
//   digest TABLE SENT RECEIVED   64-bit digests of the canonical dump and of all lines sent and
//                                received in order (ours sent must be the peer's received)
// Equal digests: "Game resumed." Unequal: both send their part digests,
//   items COUNT FIRST HEX...   (at most kPartsPerLine per line)
// and both name the first part that differs. A side that cannot go on says
//   noresume
// The router owns it and tells it what happens; it talks to the peer through the router.
class Resume {
  public:
    static constexpr int kTimeLimitMs = 60'000;  // without progress from the peer

    // In English: the status goes on the bus as it is; the window and the log tell it in the
    // player's language.
    static constexpr const char* kLostText =
        TABRILLO_TEXT("Comms", "Connection lost. Waiting for the opponent to reconnect...").source;
    static constexpr const char* kDisconnectedText =
        TABRILLO_TEXT("Comms",
                      "Disconnected. The game is held until the two programs connect again.")
            .source;
    static constexpr const char* kResumingText =
        TABRILLO_TEXT("Comms", "Resuming the game...").source;
    static constexpr const char* kResumedText = TABRILLO_TEXT("Comms", "Game resumed.").source;
    static constexpr const char* kRefusedText =
        TABRILLO_TEXT("Comms",
                      "A connection tried to take over the game and was refused: it could not "
                      "show that it holds this game. The game is still held; to play someone "
                      "else, start a new game with File > New Game.")
            .source;

    explicit Resume(Router& router);
    Resume(const Resume&) = delete;
    Resume& operator=(const Resume&) = delete;
    ~Resume();

    void SetTimer(ITimer& timer);
    bool Held() const { return state_ != State::Idle; }
    // The connection has not yet proved it belongs to the held game: nothing of it may run.
    bool Unproven() const { return state_ == State::AwaitOffer || state_ == State::Verifying; }
    // A game line of the peer's may run now: no game is held, or its lines come again.
    bool AcceptsPeerLines() const { return state_ == State::Idle || state_ == State::Exchange; }
    const std::string& Status() const { return status_; }
    bool AwaitingOffer() const { return state_ == State::AwaitOffer; }

    // What the router reports.
    void ConnectionStarted();
    void ConnectionEnded(bool resumeWasActive);
    void PeerOffered(bool resumeActive);
    // A connection that already proved itself (Vetting) took over: the exchange starts.
    void ProvenConnection();
    // Logs kRefusedText, once while the game is held.
    void TellRefused();
    void PeerLineBeforeOffer();
    // A game line arrived before the connection proved itself.
    void UnprovenLine();
    // An extension line came before the peer's offer: no program of ours sends one.
    void ExtensionLineBeforeOffer();
    void GameBegun();
    void GameEnded();
    void OnMessage(std::string_view verb, std::string_view args);

  private:
    enum class State { Idle, Lost, AwaitOffer, Verifying, Exchange };

    void OnChallenge(std::string_view args);
    void OnProof(std::string_view args);
    void Answer(std::string_view challenge);
    void StartExchange();
    // The connection cannot prove it belongs to the game: it is closed, the game stays held.
    void Refuse();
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

    // The proof on one connection, when the game has a secret.
    std::string challenge_;      // ours, fresh
    std::string peer_challenge_;  // the peer's, answered once it proved itself (a waiting side)
    bool answered_ = false;      // the peer's challenge was answered
    bool told_refused_ = false;  // the log said once that a connection was refused
    // The exchange on one connection.
    bool resent_ = false;        // our lines went out again
    bool have_mine_ = false;     // our digest, taken when the peer's lines were all here
    TableDigest mine_;
    bool have_peer_digest_ = false;
    std::uint64_t peer_digest_ = 0;
    std::uint64_t peer_sent_ = 0;
    std::uint64_t peer_received_ = 0;
    bool comparing_ = false;     // digests differ: the part digests are exchanged
    PartDigestsIn peer_items_;
};

}  // namespace tabrillo
