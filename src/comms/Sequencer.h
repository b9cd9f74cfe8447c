#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "core/table/FieldLayout.h"
#include "core/table/LineOrigin.h"
#include "core/table/Table.h"

namespace tabrillo {

class Router;

// One order for the game lines of both sides, between two programs that both offered "sync".
// Each side runs its own lines at once. Player 1's side (the leader) runs every line in the
// order it meets them, and before each of its own lines tells how many of the other side's
// lines it had run ("oppmsg ext seen N"); that count alone fixes the order: a leader's line comes
// right after the N-th line of the other side. Player 2's side (the follower) keeps its own
// lines that the leader has not yet seen; when a leader's line arrives that comes before some of
// them, the follower sets its table back to a kept point, runs the lines again in the agreed
// order, shows the difference, and says in the log when its own action now came after the
// opponent's or was ignored. The router owns it; it executes and sends through the router.
class Sequencer {
  public:
    // A kept point is taken at most this many lines apart, so a reorder runs few lines again.
    static constexpr std::size_t kCheckpointEvery = 4096;
    // Own lines the leader has not confirmed yet, at most (the resume keeps as many to resend).
    static constexpr std::uint64_t kMaxUnconfirmed = 100'000;
    // The leader confirms at once after this many of the follower's lines, else this long after
    // the last (when the router has an ack timer).
    static constexpr std::uint64_t kAckEvery = 1024;
    static constexpr int kAckDelayMs = 20;

    explicit Sequencer(Router& router);
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;
    ~Sequencer();

    // Lines are ordered: both offered "sync" and a head-to-head game is under way.
    bool Active() const;
    bool Leader() const;

    // A game begins or ends: nothing of the last one is kept.
    void Reset();
    // The table was set to one both sides agree on: nothing kept can be run again, and every
    // line of ours sent so far counts as seen.
    void Rebase();
    // A new connection: the next leader's line is preceded by its count again.
    void ConnectionStarted();

    // A line of this side: runs at once, then goes to the peer. False (nothing run or sent)
    // when the follower already waits for too many confirmations.
    bool OwnLine(const std::string& line, LineOrigin origin);
    // A line of the peer's; origin is whose action it is (a draw the peer made for ours).
    void PeerLine(const std::string& line, LineOrigin origin = LineOrigin::Peer);
    // "seen N" from the leader.
    void OnSeen(std::string_view args);
    // The received lines at hand have run: the leader confirms them if no line of its own did,
    // soon (Router::SetAckTimer) or at once.
    void IncomingDrained();
    // The ack timer ran out.
    void AckNow();
    // Sends one of the kept own lines again (a resume), with the count it was made with.
    void Resend(const std::string& line, std::uint64_t seen);

    // No own line waits for the leader: the table is at a point both sides pass.
    bool AtAgreedPoint() const;
    // The leader's count of this side's lines that it has run (follower's view).
    std::uint64_t ConfirmedCount() const { return peer_seen_; }
    // How often lines were put in another order here, for tests and measurements.
    std::uint64_t Reorders() const { return reorders_; }
    std::size_t JournalSize() const { return journal_.size(); }

    // The log line for an own action that the agreed order put after the opponent's.
    static std::string AfterText(const std::string& opponent);
    static std::string IgnoredText(const std::string& opponent, const std::string& sentence);

  private:
    struct Entry {
        std::string line;  // a peer's line; an own line's text stays in the stream (TextOf)
        LineOrigin origin = LineOrigin::Local;
        bool own = false;
        std::uint64_t ownIndex = 0;  // own lines: 1-based, as the stream counts them
        bool ignored = false;         // its last run was refused ("Ignored command ...")
    };
    struct Checkpoint {
        std::uint64_t at = 0;  // the state before journal entry `at` (a global index)
        Table::Snapshot table;
        FieldLayout layout;
        std::shared_ptr<const void> observers;  // the undo planner's memory
    };

    void SendSeenIfChanged();
    void TakeCheckpoint();
    void Reorder(const std::string& line, LineOrigin origin);
    // Entries up to the first unconfirmed own line are final: they go to the record, and
    // whatever no reorder can reach any more is let go.
    void Settle();
    std::uint64_t FirstUnconfirmed() const;
    std::uint64_t JournalEnd() const { return journal_first_ + journal_.size(); }
    Entry& At(std::uint64_t index) { return journal_[static_cast<std::size_t>(index - journal_first_)]; }
    void RunQuietly(Entry& entry, std::string* log);
    const std::string& TextOf(const Entry& entry) const;
    void ClearJournal();
    void DropFront();

    Router& router_;
    std::unique_ptr<Table> scratch_;  // the follower's view had the line come last

    // Leader.
    std::uint64_t seen_sent_ = 0;
    bool seen_sent_valid_ = false;
    // Follower.
    std::uint64_t peer_seen_ = 0;
    std::deque<Entry> journal_;
    std::uint64_t journal_first_ = 0;  // global index of journal_.front()
    // The global index of each own entry in the journal, in order; own_at_.front() is own line
    // own_first_.
    std::deque<std::uint64_t> own_at_;
    std::uint64_t own_first_ = 0;
    std::uint64_t agreed_ = 0;         // global index of the first entry not yet recorded
    std::deque<Checkpoint> checkpoints_;
    std::uint64_t reorders_ = 0;
};

}  // namespace tabrillo
