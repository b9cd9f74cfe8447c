#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "comms/TableDigest.h"

namespace tabrillo {

class Router;

// Two programs that both offered "sync" compare their tables at points of the agreed line order
// that both passed with the same lines: the follower, once quiet at such a point, sends
//   check I J DIGEST     I leader's and J follower's lines run; DIGEST of the canonical dump
// and the leader, when it stands at the same point, compares. A difference is named on both
// sides through the part digests:
//   differ I J  then  parts COUNT FIRST HEX...   the leader's parts; the follower answers with
//                                                its own parts
// and the game is held until the players choose a way on: one side sends its whole table
//   table TOTAL OFFSET TEXT...                   the canonical dump in pieces
// which the other takes (tabletaken DIGEST) or refuses (tablerefused); or either gives the game
// up (newgame). The router owns it and feeds it; it talks to the peer through the router.
class TableCheck {
  public:
    enum class State {
        Agreeing,    // nothing found
        Comparing,   // a difference found, the parts on their way
        Differ,      // held: the players choose a way on
        Offering,    // our table went to the peer, which has not answered
        Offered,     // the peer's table is here for the player to take or refuse
    };
    // Pieces of a table sent across, at most, and the whole at most.
    static constexpr std::size_t kPieceBytes = 4000;
    static constexpr std::size_t kMaxTableBytes = std::size_t{16} << 20;

    explicit TableCheck(Router& router);
    TableCheck(const TableCheck&) = delete;
    TableCheck& operator=(const TableCheck&) = delete;

    State state() const { return state_; }
    bool Held() const { return state_ != State::Agreeing; }
    // What the log said of the difference and what is asked now; "" while agreeing.
    const std::string& Status() const { return status_; }

    // A game begins or ends, or the link it ran over is lost: nothing of a comparison carries on.
    void Reset();
    // The follower's moment to look: called when nothing has run for a while.
    void Quiet();
    // "check", "differ", "parts", "table", "tabletaken", "tablerefused", "newgame"; false for
    // other verbs.
    bool OnMessage(std::string_view verb, std::string_view args);

    // The players' ways on, while Held().
    void OfferOwnTable();
    void TakeOfferedTable();
    void RefuseOfferedTable();
    void GiveUp();

    // Checks sent and answered, for tests and measurements.
    std::uint64_t ChecksSent() const { return checks_sent_; }

  private:
    void OnCheck(std::string_view args);
    void OnDiffer(std::string_view args);
    void OnParts(std::string_view args);
    void OnTable(std::string_view args);
    void OnTableTaken(std::string_view args);
    void Found(const std::string& where);
    void SendParts();
    void SetState(State state, const std::string& status);
    std::string OpponentName() const;

    Router& router_;
    State state_ = State::Agreeing;
    std::string status_;
    // The point last looked at, so a quiet table is checked once.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> checked_;
    TableDigest mine_;  // our table at the point compared
    bool parts_sent_ = false;
    PartDigestsIn theirs_;
    std::string offered_;        // the peer's table, as it arrives
    std::uint64_t offered_total_ = 0;
    std::uint64_t sent_digest_ = 0;  // our table's, when we offered it
    std::uint64_t checks_sent_ = 0;
};

}  // namespace tabrillo
