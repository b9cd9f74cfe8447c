#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/table/Chance.h"
#include "core/table/LineOrigin.h"
#include "core/text/Text.h"

namespace tabrillo {

class Router;

// Random results that neither of two programs can choose or foresee, between two that both
// offered "chance" and "sync". Each random action belongs to the stream of the player whose
// program asks for it, and its index there names the pair of fresh 256-bit contributions it is
// made of, one from each side; each side commits to its contributions ahead, in batches:
//   commit STREAM FIRST HEX...   commitments for indexes FIRST, FIRST + 1, ... of STREAM
// The side that acts reveals its contribution with the request:
//   ask K HEX PURPOSE            draw K of the asker's stream for PURPOSE ("rolldie 1 6")
// and the other side, which learns the result first, checks it against its commitment and
// answers at once with the result: an ordinary game line in the drawn form, both contributions
// in it ("rolldie 1 6 #..."), which the asker runs once it has checked the other contribution.
// Both were fixed by the commitments before either was revealed, so the only choice left to a
// side is to give no answer: the action then fails after kAnswerLimitMs, saying so.
//   refuse K REASON              a request that cannot be drawn (its contribution does not
//                                match, it comes out of turn, its action is unknown)
// While a draw of ours is on its way, the lines this side makes wait behind it, so they run
// after its result as they were made. The router owns it and feeds it.
class FairChance {
  public:
    static constexpr std::size_t kBatch = 8;       // commitments sent at a time, per stream
    static constexpr std::size_t kLow = 4;         // fewer unused: the next batch goes
    static constexpr std::size_t kMaxAhead = 64;   // the peer's unused commitments kept, per stream
    static constexpr std::size_t kMaxWaiting = 10'000;  // own lines waiting behind draws
    static constexpr int kAnswerLimitMs = 20'000;

    // In English; the log says them in the player's words.
    static constexpr const char* kSharedText =
        TABRILLO_TEXT("Comms", "Shuffles and dice are shared: neither player can choose them.")
            .source;
    static constexpr const char* kNotSharedText =
        TABRILLO_TEXT("Comms",
                      "The opponent's program does not share chance: each side chooses its own "
                      "shuffles.")
            .source;

    explicit FairChance(Router& router);
    FairChance(const FairChance&) = delete;
    FairChance& operator=(const FairChance&) = delete;

    // Both offered "chance" and "sync" and a head-to-head game is under way on the link.
    bool Active() const;

    // A game begins or ends: nothing of the last one is kept; what waited is dropped.
    void Reset();
    // The setup built the table: the first commitments of both streams go out.
    void GameBegun();
    // The game was resumed on a new link: what the peer may have missed goes again.
    void Resumed();

    // A line of this side, while Active. True when taken: a random line becomes a request (the
    // number it carries is not used), and any line waits while a draw of ours is on its way.
    bool OwnLine(const std::string& line, LineOrigin origin);
    // done runs once every own line handed over so far has run.
    void AfterLinesRun(std::function<void()> done);
    // A game line of the peer's, while Active: how to run it, or nullopt when it is refused
    // (the log said why).
    std::optional<LineOrigin> CheckPeerLine(const std::string& line);
    // After a peer line ran: lines that waited for its result go on.
    void PeerLineRan();
    // "commit", "ask", "refuse"; false for other verbs.
    bool OnMessage(std::string_view verb, std::string_view args);
    // The router's tick, while connected.
    void Tick(int ms);

    // What the record keeps beside a drawn line once its place is agreed: "STREAM K C1 C2".
    std::optional<std::string> TakeEvidence(const std::string& line);
    // A draw of ours waits for the peer.
    bool Waiting() const { return Awaited() != nullptr; }
    std::size_t WaitingLines() const { return queue_.size(); }
    // "" or what the player waits for, once it takes long enough to notice.
    std::string Status() const;


  private:
    struct Stream {
        std::uint64_t next = 1;         // the next draw's index
        std::uint64_t mineFirst = 1;    // index of mine.front()
        std::deque<Contribution> mine;  // ours, committed and sent, not yet used
        std::uint64_t theirsFirst = 1;
        std::deque<std::string> theirs;  // the peer's commitments, not yet used
    };
    struct Asked {
        std::uint64_t index = 0;
        RandomAction action;
        LineOrigin origin = LineOrigin::Local;
        Contribution mine{};
        std::string theirs;  // the peer's commitment to this draw
        int waitedMs = 0;
    };
    struct Held {
        enum class Kind { Line, Draw, Done } kind = Kind::Line;
        std::string line;
        LineOrigin origin = LineOrigin::Local;
        RandomAction action;
        std::function<void()> done;
    };

    Stream& StreamOf(Int16 pid) { return streams_[pid == 2 ? 1 : 0]; }
    Int16 Local() const;
    Int16 Remote() const;
    void SendCommitments(Int16 stream, std::size_t count);
    void TopUp(Int16 stream);
    void Use(Int16 stream, std::uint64_t index);
    // Runs what waits, up to the next draw, which is asked for.
    void Release();
    bool Ask(const Held& h);
    // The draw waited for too long, or cannot be made: it and what waits behind it are dropped.
    void GiveUp(const std::string& why);
    // The action of the draw waited for: asked for, or first in line for the peer's commitment.
    const RandomAction* Awaited() const;
    void OnCommit(std::string_view args);
    void OnAsk(std::string_view args);
    void Answer(std::uint64_t k, const Contribution& theirs, const RandomAction& action);
    void Refuse(std::uint64_t k, std::string_view reason, const std::string& told, bool usedUp);
    void OnRefuse(std::string_view args);
    void Log(const std::string& text);
    std::string Evidence(Int16 stream, std::uint64_t index, const DrawnChance& draw) const;

    Router& router_;
    std::array<Stream, 2> streams_{};
    std::optional<Asked> asked_;
    int unasked_ms_ = 0;  // how long the first draw in line has waited for a commitment
    std::deque<Held> queue_;
    // Our contributions to draws that were given up, so a late answer is told apart from a
    // forged one; the last few.
    std::deque<Contribution> given_up_;
    // An ask that came while the game was held, answered once it goes on.
    std::optional<std::string> deferred_ask_;
    std::unordered_map<std::string, std::string> evidence_;
    bool releasing_ = false;
};

}  // namespace tabrillo
