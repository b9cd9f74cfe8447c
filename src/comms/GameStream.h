#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace tabrillo {

// The game lines of one head-to-head game, counted per side from the moment the table was set
// up: the lines this side handed to its link (the last ones kept, to send again what the peer
// missed) and the number of the peer's lines that ran here. Both counts survive lost links; a
// new game starts them afresh.
class GameStream {
  public:
    // The kept lines stop at whichever limit comes first; only lines that were in flight when a
    // link broke are ever asked for again, and those are the newest.
    static constexpr std::size_t kMaxKeptLines = 100'000;
    static constexpr std::size_t kMaxKeptBytes = std::size_t{8} << 20;

    // A new game whose table digest at set-up is gameId; our numbering starts at once, the
    // peer's when PeerStarted is called.
    void Begin(std::uint64_t gameId);
    void End();
    bool Active() const { return active_; }
    std::uint64_t GameId() const { return game_id_; }

    // The peer's numbering starts: every later line from the peer belongs to this game.
    void PeerStarted();
    bool PeerCounting() const { return active_ && peer_counting_; }

    // seen: how many of the peer's lines had run here when the line was made (the leader's
    // count of the line order, sent again with it on a resume).
    void Sent(const std::string& line, std::uint64_t seen = 0);
    void Received(const std::string& line);
    std::uint64_t SentCount() const { return sent_; }
    std::uint64_t ReceivedCount() const { return received_; }
    // Digests of all the lines sent and received, in order: equal on the two sides when each
    // ran exactly the other's lines.
    std::uint64_t SentDigest() const { return sent_digest_; }
    std::uint64_t ReceivedDigest() const { return received_digest_; }

    // The text of sent line `index` (1-based, as SentCount counts) while it is kept, else
    // nullptr. It stays where it is until it is let go.
    const std::string* SentLine(std::uint64_t index) const;
    // Whether sending one more line of `bytes` keeps every sent line from `index` on.
    bool KeepsFrom(std::uint64_t index, std::size_t bytes) const;

    // Calls visit with each sent line after the first `count` and its seen count, in order;
    // false (visiting nothing) when count is beyond what was sent or some of those lines are no
    // longer kept.
    bool VisitSentAfter(std::uint64_t count,
                        const std::function<void(const std::string&, std::uint64_t seen)>& visit)
        const;

  private:
    bool active_ = false;
    bool peer_counting_ = false;
    std::uint64_t game_id_ = 0;
    std::uint64_t sent_ = 0;
    std::uint64_t received_ = 0;
    std::uint64_t sent_digest_ = 0;
    std::uint64_t received_digest_ = 0;
    struct Kept {
        std::string line;
        std::uint64_t seen = 0;
    };
    std::deque<Kept> kept_;  // the last sent lines; kept_.back() is line sent_
    std::size_t kept_bytes_ = 0;
};

}  // namespace tabrillo
