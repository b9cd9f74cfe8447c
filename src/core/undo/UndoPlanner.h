#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/table/Counters.h"
#include "core/table/LineOrigin.h"
#include "core/table/Sender.h"
#include "core/table/Types.h"
#include "core/text/Text.h"

namespace tabrillo {

class Table;

// Takes back the local player's own actions with ordinary command lines, so a peer without undo
// simply follows them. It sees every line the table executes (BeforeLine just before, AfterLine
// just after) and keeps the local player's actions of the current turn that changed the table:
// moves (exile too), draws, taps, controller switches, life, counters, attachments, marks,
// notes, arrows and the turn phases. The opponent's lines are never kept.
// A shuffle, or a line whose effect it does not know, cannot be taken back and stops the walk
// back there.
// The table must outlive the planner.
class UndoPlanner {
  public:
    explicit UndoPlanner(const Table& table);
    UndoPlanner(const UndoPlanner&) = delete;
    UndoPlanner& operator=(const UndoPlanner&) = delete;

    void BeforeLine(const std::string& line, LineOrigin origin);
    void AfterLine(const std::string& line, LineOrigin origin);
    // A new game: nothing of the old one can be taken back.
    void Reset();

    // What Undo would send now: a message line for both logs, then the lines that restore the
    // table; or, with no lines, why nothing can be taken back.
    struct Plan {
        std::vector<std::string> lines;
        std::string refusal;
    };
    Plan PlanUndo() const;
    // Sends PlanUndo's lines through sender (which executes and sends them) and forgets the
    // action; returns "" or the refusal to show the player.
    std::string Undo(ICommandSender& sender);

    // Actions of this turn that are kept, the last one first in line for Undo.
    std::size_t StepCount() const { return steps_.size(); }

    // Everything the planner remembers, to be set back together with the table when lines run
    // again in another order.
    std::shared_ptr<const void> SaveMemory() const;
    void RestoreMemory(const std::shared_ptr<const void>& memory);

    // At most this many actions are kept in one turn; the oldest go first.
    static constexpr std::size_t kMaxSteps = 1000;

  private:
    // A card as far as moves, taps and control go.
    struct CardState {
        Int16 cid = 0;
        Int16 location = kLidNowhere;
        int listPos = 0;  // 1-based position in a hand, deck or graveyard; 0 elsewhere
        Int16 x = 0;      // on the playing field
        Int16 y = 0;
        bool tapped = false;
        Int16 controller = 0;
        bool big = false;
        // Table-action state that leaving the field loses for good: such a move is not undone.
        bool faceDown = false;
        bool keepsMore = false;  // counters, or a token
        // What a move back onto the field puts on again.
        Int16 attachedTo = 0;
        bool noUntap = false;
        std::string note;
        std::vector<Int16> carried;  // the cards attached to it
        std::vector<Arrow> arrows;   // with an end on it
    };
    enum class Kind { Card, Life, Counter, Arrows, Phase, Shuffle, Unknown };
    struct PhaseState {
        bool shown = false;
        Int16 phase = 0;
    };
    struct Step {
        Kind kind = Kind::Unknown;
        std::string line;         // as executed
        std::string description;  // the action in the log's words
        std::string refusal;      // Unknown: why it cannot be taken back, "" to quote the line
        CardState before;
        CardState after;
        Int16 pid = 0;
        Int16 lifeBefore = 0;
        Int16 lifeAfter = 0;
        // A counter on a card (cid) or, with cid 0, on the player pid.
        Int16 cid = 0;
        std::string counter;
        Int16 countBefore = 0;
        Int16 countAfter = 0;
        // Arrows: those the action drew and those it took away.
        std::vector<Arrow> drawn;
        std::vector<Arrow> removed;
        PhaseState phaseBefore;
        PhaseState phaseAfter;
    };
    struct Pending {
        std::string word;
        std::optional<CardState> card;
        Int16 pid = 0;
        Int16 life = 0;
        std::vector<Int16> deck;
        Int16 counterCid = 0;  // a counter line's card, or 0 for a player's (pid)
        std::optional<CounterSet> counters;
        std::optional<std::vector<Arrow>> arrows;
        std::optional<PhaseState> phase;
    };

    CardState Snapshot(Int16 cid) const;
    // The counters a counter step touched, or null when their card has left the field.
    const CounterSet* CountersOf(Int16 cid, Int16 pid) const;
    std::optional<Step> CounterStep(const Pending& p, const std::string& line) const;
    std::optional<Step> ArrowStep(const Pending& p, const std::string& line) const;
    std::optional<Step> PhaseStep(const Pending& p, const std::string& line) const;
    // The lines that put a card's attachment, mark and note back as before had them.
    void RestoreMarks(const CardState& before, const CardState& after, bool moved,
                      std::vector<std::string>& out) const;
    // text (a sentence of the arrow's two ends) for arrow, in English for the other program.
    std::string ArrowText(const Text& text, const Arrow& arrow) const;
    bool IsBig(Int16 cid) const;
    void TrackSize(const Pending& p);
    std::optional<Step> StepFor(const Pending& p, const std::string& line) const;
    std::vector<std::string> InverseLines(const Step& step) const;
    // The card or life the step touched is as the action left it (or as it found it).
    bool Holds(const Step& step, bool afterAction) const;
    std::string PlayerName(Int16 pid) const;

    struct Memory;

    const Table& table_;
    std::deque<Step> steps_;
    Pending pending_;
    Int16 turn_ = -1;
    std::vector<bool> big_;  // by card id: shown big on the playing field
};

}  // namespace tabrillo
