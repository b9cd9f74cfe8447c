/*
 * Records what each command line changed on the table and, when asked, sends the lines that put
 * the latest change back. BeforeLine copies the part of the table a line may touch into pending_,
 * and AfterLine compares that copy with the table and pushes a Step, so the two must enclose the
 * execution of each line. PlanUndo checks that the last step still holds and turns it into a
 * message plus inverse lines, which Undo sends. The planner only reads the table; changes to it go
 * through the command sender.
 */
#include "core/undo/UndoPlanner.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/table/Narration.h"
#include "core/table/Sentences.h"
#include "core/table/Table.h"
#include "core/table/TableActions.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {

namespace detail {
Token NextToken(std::string_view& text);
}

namespace {

using namespace sentence;

// What an Undo tells the player; its message to the other player (the description) is English.
constexpr Text kNothing = TABRILLO_TEXT("Undo", "There is nothing of yours to undo in this turn.");
constexpr Text kShuffle = TABRILLO_TEXT("Undo", "A shuffle cannot be undone.");
constexpr Text kChanged =
    TABRILLO_TEXT("Undo", "That action can no longer be undone: the table has changed since.");
constexpr Text kNotRestored = TABRILLO_TEXT("Undo", "The action could not be undone.");
constexpr Language kToPeer = Language::English;

std::string Num(int n) {
    return std::to_string(n);
}

// The word and argument text as the executor splits them.
std::string_view SplitWord(std::string_view line, std::string_view* args) {
    const size_t b = line.find_first_not_of(' ');
    if (b == std::string_view::npos) {
        *args = {};
        return {};
    }
    // With the blanks at both ends cut off, "  movecard 5 0 " gives the word "movecard" and the
    // arguments "5 0". Both results are views into the caller's line.
    line.remove_prefix(b);
    const size_t e = line.find_last_not_of(' ');
    line = line.substr(0, e + 1);
    const size_t space = line.find(' ');
    *args = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    return line.substr(0, space);
}

// Gives nullopt when the next token is not a number. BeforeLine then stores no target, which
// StepFor reads as a refused line.
std::optional<Int16> IntArg(std::string_view& args) {
    Token t = detail::NextToken(args);
    if (!t.IsNumber())
        return std::nullopt;
    return RoundToInt16(t.AsNumber());
}

// A message travels as one line: a line break in a name from the peer must not split it.
std::string OneLine(std::string text) {
    for (char& c : text) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative, count as
        // below 0x20 and be blanked, which would destroy UTF-8 names.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    return text;
}

// The words whose first argument is read as a card id, so that BeforeLine can take a snapshot of
// that card. drawcard is missing because its argument is a player; the size words are here for
// TrackSize, though they never make a step.
bool IsCardWord(std::string_view w) {
    return w == "movecard" || w == "tapcard" || w == "untapcard" || w == "setcardcontroller" ||
           w == "tofront" || w == "asbigcard" || w == "assmallcard" || w == "exile" ||
           w == "exilefacedown" || w == "attach" || w == "detach" || w == "nountap" ||
           w == "setnote";
}

// The card words whose change a step takes back: a move, a tap, control, the card's marks.
bool IsCardChangeWord(std::string_view w) {
    return w == "movecard" || w == "drawcard" || w == "tapcard" || w == "untapcard" ||
           w == "setcardcontroller" || w == "exile" || w == "exilefacedown" || w == "attach" ||
           w == "detach" || w == "nountap" || w == "setnote";
}

// The first argument of these is read as a player id. What they did is found by comparing the
// whole arrow list, not by reading the rest of the line.
bool IsArrowWord(std::string_view w) {
    return w == "arrow" || w == "removearrow" || w == "removearrows";
}

// Lines that change nothing a player would take back: a die, a coin, a look or a reveal leaves
// the table as it was, so it does not stop the walk back either.
bool IsViewWord(std::string_view w) {
    return w.empty() || w == "tofront" || w == "asbigcard" || w == "assmallcard" || w == "say" ||
           w == "msg" || w == "nextturn" || w == "rolldie" || w == "flipcoin" || w == "lookattop" ||
           w == "revealhand" || w == "revealrandom" || w == "revealcard";
}

// The table's own actions that cannot be taken back, in the game's words; "" for a word of no
// table this one knows, whose line is then quoted.
std::string RefusalFor(std::string_view w) {
    if (w == "createtoken")
        return Tr(TABRILLO_TEXT("Undo", "Making a token cannot be undone."));
    if (w == "playfacedown")
        return Tr(TABRILLO_TEXT("Undo", "Playing a card face down cannot be undone."));
    if (w == "turnfaceup")
        return Tr(TABRILLO_TEXT("Undo", "Turning a card face up cannot be undone."));
    if (w == "tobottom")
        return Tr(TABRILLO_TEXT("Undo", "Putting a card at the bottom of the deck cannot be undone."));
    if (w == "arrangetop")
        return Tr(TABRILLO_TEXT("Undo", "Putting the deck's top cards in order cannot be undone."));
    if (w == "mulligan")
        return Tr(TABRILLO_TEXT("Undo", "A mulligan cannot be undone."));
    if (w == "playrandom")
        return Tr(TABRILLO_TEXT("Undo", "Playing a random card cannot be undone."));
    return {};
}

// The first argument is read as a card id, and the counters are only looked at while that card is
// on the field.
bool IsCardCounterWord(std::string_view w) {
    return w == "addcounter" || w == "removecounter" || w == "setcounter";
}

// The same operations with a player id as first argument.
bool IsPlayerCounterWord(std::string_view w) {
    return w == "addplayercounter" || w == "removeplayercounter" || w == "setplayercounter";
}

}  // namespace

UndoPlanner::UndoPlanner(const Table& table) : table_(table) {}

// The planner's state as one value. Callers hold it as a pointer to const void, so its layout is
// known only here. A new planner field that steps depend on must be added here, in SaveMemory and
// in RestoreMemory.
struct UndoPlanner::Memory {
    std::deque<Step> steps;
    Pending pending;
    Int16 turn = -1;
    std::vector<bool> big;
};

// Makes a full copy, so later lines do not alter what was saved.
std::shared_ptr<const void> UndoPlanner::SaveMemory() const {
    return std::make_shared<const Memory>(Memory{steps_, pending_, turn_, big_});
}

void UndoPlanner::RestoreMemory(const std::shared_ptr<const void>& memory) {
    if (!memory)
        return;
    // memory must come from SaveMemory, since a pointer to void carries no type that could be
    // checked. A null pointer has already returned above and leaves the planner as it is.
    const auto& m = *static_cast<const Memory*>(memory.get());
    steps_ = m.steps;
    pending_ = m.pending;
    turn_ = m.turn;
    big_ = m.big;
}

// Forgets steps and sizes and takes the table's present turn as the current one, so the next
// AfterLine in that turn finds no turn change.
void UndoPlanner::Reset() {
    steps_.clear();
    pending_ = {};
    turn_ = table_.TurnNumber;
    big_.clear();
}

// An id that is not a player's gives an empty name, so the description code can ask without
// checking first.
std::string UndoPlanner::PlayerName(Int16 pid) const {
    return Table::IsValidPid(pid) ? table_.Players[static_cast<size_t>(pid)].Name : std::string();
}

// big_ is indexed by card id and grows only when TrackSize sets a size. A card past its end has
// never been set and counts as small.
bool UndoPlanner::IsBig(Int16 cid) const {
    return cid >= 0 && static_cast<size_t>(cid) < big_.size() && big_[static_cast<size_t>(cid)];
}

// Copies what a step compares and restores of one card. cid must be valid; callers check it first.
UndoPlanner::CardState UndoPlanner::Snapshot(Int16 cid) const {
    const Card& c = table_.CardAt(cid);
    CardState s;
    s.cid = cid;
    s.location = c.Location;
    if (IsListLid(c.Location)) {
        const auto& list = table_.Location(c.Location);
        const auto it = std::find(list.begin(), list.end(), cid);
        // Positions count from 1, so the first card in the list is 1 and 0 means the card was not
        // found there.
        s.listPos = it == list.end() ? 0 : static_cast<int>(it - list.begin()) + 1;
    }
    s.x = c.LocationX;
    s.y = c.LocationY;
    s.tapped = c.Tapped;
    s.controller = c.ControllerPID;
    // The size is taken from big_, which TrackSize keeps up to date from the lines themselves, and
    // it counts only on the field.
    s.big = c.Location == kLidField && IsBig(cid);
    s.faceDown = c.FaceDown;
    // Marks a token or a card with counters: leaving the field loses these for good, so StepFor
    // refuses to undo such a move.
    s.keepsMore = c.IsToken || !c.Counters.Empty();
    s.attachedTo = c.AttachedTo;
    s.noUntap = c.NoUntap;
    s.note = c.Note;
    // The cards attached to this one and the arrows at either of its ends are remembered, so that
    // RestoreMarks can make them again after the card has left the field and come back.
    if (c.Location == kLidField) {
        s.carried = table_.AttachmentsOf(cid);
        for (const Arrow& a : table_.Arrows) {
            if (a.from == cid || a.toCid == cid)
                s.arrows.push_back(a);
        }
    }
    return s;
}

// Takes the "before" half of a step and must run before the line is executed. Each branch keeps
// only what StepFor compares for that word. What stays unset means the line named no valid target.
void UndoPlanner::BeforeLine(const std::string& line, LineOrigin origin) {
    pending_ = {};
    std::string_view args;
    const std::string_view word = SplitWord(line, &args);
    // Copied, because word is a view into line and pending_ is still needed in AfterLine.
    pending_.word = std::string(word);
    if (IsCardWord(word)) {
        const std::optional<Int16> cid = IntArg(args);
        if (cid && table_.IsValidCid(*cid))
            pending_.card = Snapshot(*cid);
    } else if (origin == LineOrigin::Peer) {
        return;  // of the peer's lines only the card sizes matter here
    } else if (word == "drawcard" || word == "setlife" || word == "shuffledeck") {
        const std::optional<Int16> pid = IntArg(args);
        if (!pid || !Table::IsValidPid(*pid))
            return;
        pending_.pid = *pid;
        pending_.life = table_.Players[static_cast<size_t>(*pid)].Life;
        const auto& deck = table_.Location(GetLID(*pid, kKindDeck));
        // The deck's top is the back of its list, so this is the card the draw will take. An empty
        // deck leaves card unset, and the draw then makes no step.
        if (word == "drawcard" && !deck.empty())
            pending_.card = Snapshot(deck.back());
        // The whole order is kept, since a shuffle can only be noticed by comparing complete
        // lists.
        if (word == "shuffledeck")
            pending_.deck = deck;
    } else if (IsCardCounterWord(word)) {
        const std::optional<Int16> cid = IntArg(args);
        if (cid && table_.IsValidCid(*cid) && table_.CardAt(*cid).Location == kLidField) {
            pending_.counterCid = *cid;
            pending_.counters = table_.CardAt(*cid).Counters;
        }
    } else if (IsPlayerCounterWord(word)) {
        const std::optional<Int16> pid = IntArg(args);
        if (pid && Table::IsValidPid(*pid)) {
            // counterCid stays 0 here, which is how CountersOf and CounterStep tell a player's
            // counters from a card's.
            pending_.pid = *pid;
            pending_.counters = table_.Players[static_cast<size_t>(*pid)].Counters;
        }
    } else if (IsArrowWord(word) || word == "showphases" || word == "setphase") {
        const std::optional<Int16> pid = IntArg(args);
        if (!pid || !Table::IsValidPid(*pid))
            return;
        pending_.pid = *pid;
        if (IsArrowWord(word)) {
            pending_.arrows = table_.Arrows;
        } else {
            // Both values are kept for either word, because showing or hiding the bar also resets
            // the phase.
            pending_.phase = PhaseState{table_.PhasesShown, table_.Phase};
        }
    }
}

// Names the arrow's start card and its target: the card toCid, or the player toPid when toCid is
// 0. A card id that is not valid gives an empty name.
std::string UndoPlanner::ArrowText(const Text& text, const Arrow& a) const {
    const auto name = [this](Int16 cid) {
        return table_.IsValidCid(cid) ? CardNameInLog(table_.CardAt(cid), false, kToPeer)
                                      : std::string();
    };
    return Say(kToPeer, text, {name(a.from), a.toCid != 0 ? name(a.toCid) : PlayerName(a.toPid)});
}

// Works from the difference between the two lists, so a single line that removes several arrows
// becomes one step and is undone as one.
std::optional<UndoPlanner::Step> UndoPlanner::ArrowStep(const Pending& p,
                                                        const std::string& line) const {
    if (!p.arrows)
        return std::nullopt;
    Step step;
    step.kind = Kind::Arrows;
    step.line = line;
    step.pid = p.pid;
    const auto& before = *p.arrows;
    const auto& after = table_.Arrows;
    // set_difference needs both lists sorted by Arrow's own comparison, an order the table's list
    // must keep; the binary searches in Holds and RestoreMarks rely on it too. With {A, B} before
    // and {B, C} after, drawn is {C} and removed is {A}.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(step.drawn));
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                        std::back_inserter(step.removed));
    if (step.drawn.empty() && step.removed.empty())
        return std::nullopt;  // refused
    if (step.removed.empty()) {
        step.description = ArrowText(kArrowDrawn, step.drawn.front());
    } else if (step.removed.size() == 1) {
        step.description = ArrowText(kRemovingArrow, step.removed.front());
    } else {
        step.description =
            Say(kToPeer, kRemovingArrows, {Num(static_cast<int>(step.removed.size()))});
    }
    return step;
}

std::optional<UndoPlanner::Step> UndoPlanner::PhaseStep(const Pending& p,
                                                        const std::string& line) const {
    if (!p.phase)
        return std::nullopt;
    Step step;
    step.kind = Kind::Phase;
    step.line = line;
    step.pid = p.pid;
    step.phaseBefore = *p.phase;
    step.phaseAfter = PhaseState{table_.PhasesShown, table_.Phase};
    const PhaseState& a = step.phaseAfter;
    if (a.shown == p.phase->shown && a.phase == p.phase->phase)
        return std::nullopt;  // refused, or changed nothing
    // A change of visibility decides the wording even when the phase changed along with it.
    if (a.shown != p.phase->shown) {
        step.description = Say(kToPeer, a.shown ? kShowingPhases : kHidingPhases);
    } else if (a.phase == 0) {
        step.description = Say(kToPeer, kClearingPhase);
    } else {
        step.description = Say(kToPeer, kPhaseSetTo, {PhaseName(a.phase, kToPeer)});
    }
    return step;
}

// cid 0 asks for the player's counters, any other cid for a card's. Gives nullptr for an invalid
// id or a card that is not on the field. The result points into the table, so it should not be
// kept across a command.
const CounterSet* UndoPlanner::CountersOf(Int16 cid, Int16 pid) const {
    if (cid == 0)
        return Table::IsValidPid(pid) ? &table_.Players[static_cast<size_t>(pid)].Counters
                                      : nullptr;
    if (!table_.IsValidCid(cid) || table_.CardAt(cid).Location != kLidField)
        return nullptr;
    return &table_.CardAt(cid).Counters;
}

std::optional<UndoPlanner::Step> UndoPlanner::CounterStep(const Pending& p,
                                                          const std::string& line) const {
    if (!p.counters)
        return std::nullopt;  // no such card or player: refused
    const CounterSet* now = CountersOf(p.counterCid, p.pid);
    if (now == nullptr || *now == *p.counters)
        return std::nullopt;  // refused, or changed nothing
    // One line changes one name: the first whose count differs, either way round.
    Step step;
    step.kind = Kind::Counter;
    step.line = line;
    step.cid = p.counterCid;
    step.pid = p.pid;
    // Both sets are walked because a name may be listed in only one of them: a new counter in the
    // present set, one that is used up perhaps only in the old one.
    for (const CounterSet* set : {now, &*p.counters}) {
        for (const CounterSet::Entry& e : set->Entries()) {
            if (now->Get(e.name) != p.counters->Get(e.name)) {
                step.counter = e.name;
                break;
            }
        }
        // The break above leaves only the inner loop; this one keeps the old set from being
        // searched once a name is found.
        if (!step.counter.empty())
            break;
    }
    step.countBefore = p.counters->Get(step.counter);
    step.countAfter = now->Get(step.counter);
    std::string owner;
    if (step.cid == 0) {
        owner = PlayerName(step.pid);
    } else {
        const Card& card = table_.CardAt(step.cid);
        owner = card.FaceDown ? FaceDownCardText(false, kToPeer) : card.Name;
    }
    step.description = Say(kToPeer, kCountersFromTo,
                           {step.counter, owner, Num(step.countBefore), Num(step.countAfter)});
    return step;
}

// Keeps big_ in step with the lines that were run. Here p.card holds the card as it was before the
// line, and c is the card as it is now.
void UndoPlanner::TrackSize(const Pending& p) {
    if (!p.card || !table_.IsValidCid(p.card->cid))
        return;
    const Int16 cid = p.card->cid;
    const Card& c = table_.CardAt(cid);
    const auto set = [this](Int16 id, bool big) {
        // Grows to fit the id; the entries added in between are false, which means small.
        if (static_cast<size_t>(id) >= big_.size())
            big_.resize(static_cast<size_t>(id) + 1);
        big_[static_cast<size_t>(id)] = big;
    };
    if (c.Location != kLidField || p.card->location != kLidField) {
        set(cid, false);  // a card always arrives on the field small
    } else if (p.word == "asbigcard" || p.word == "assmallcard") {
        // A host and its attached cards show in one size.
        const Int16 host = c.AttachedTo != 0 ? c.AttachedTo : cid;
        set(host, p.word == "asbigcard");
        // If card 12 is attached to card 5, "asbigcard 12" makes 5 the host, so 5 and everything
        // attached to it become big, 12 included.
        for (Int16 other : table_.AttachmentsOf(host)) set(other, p.word == "asbigcard");
    } else if (p.word == "attach" && c.AttachedTo != 0) {
        set(cid, false);
        set(c.AttachedTo, false);
    }
}

// Takes the "after" half of a step, once the line has been executed. The order matters: sizes
// first, then the turn change, then the origin, and only then a new step.
void UndoPlanner::AfterLine(const std::string& line, LineOrigin origin) {
    const Pending p = std::move(pending_);
    pending_ = {};
    // Runs before any return, since the peer's lines and an Undo's own lines change sizes as well,
    // and before StepFor, whose snapshot reads big_.
    TrackSize(p);
    if (table_.TurnNumber != turn_) {
        steps_.clear();  // only the current turn's actions are taken back
        turn_ = table_.TurnNumber;
    }
    // An Undo's plan opens with its message: the action it takes back is gone from then on,
    // however often the lines run again.
    if (origin == LineOrigin::Undo) {
        // The lines that follow the message neither remove nor record a step. An Undo is therefore
        // not itself undoable, and the next one reaches the action before.
        if (p.word == "msg" && !steps_.empty())
            steps_.pop_back();
        return;
    }
    // A peer's line makes no step even if it changed a card that a step refers to; Holds notices
    // that when the Undo is planned.
    if (origin == LineOrigin::Peer || IsViewWord(p.word))
        return;
    std::optional<Step> step = StepFor(p, line);
    if (!step)
        return;
    // At the limit the oldest step is dropped, so the newest actions stay undoable.
    if (steps_.size() >= kMaxSteps)
        steps_.pop_front();
    steps_.push_back(std::move(*step));
}

// Gives nullopt when the line changed nothing. A step of kind Unknown or Shuffle is still pushed:
// it then lies on top of the earlier steps, and PlanUndo refuses there instead of skipping an
// action whose effect it cannot reverse.
std::optional<UndoPlanner::Step> UndoPlanner::StepFor(const Pending& p,
                                                      const std::string& line) const {
    Step step;
    step.line = line;
    const std::string& w = p.word;
    if (IsCardChangeWord(w)) {
        // No such card: the line was refused.
        if (!p.card || !table_.IsValidCid(p.card->cid))
            return std::nullopt;
        const CardState& b = *p.card;
        const CardState a = Snapshot(b.cid);
        // The size is not compared, because the words that only change a size are view words and
        // AfterLine has already returned for them.
        if (a.location == b.location && a.listPos == b.listPos && a.x == b.x && a.y == b.y &&
            a.tapped == b.tapped && a.controller == b.controller &&
            a.attachedTo == b.attachedTo && a.noUntap == b.noUntap && a.note == b.note) {
            return std::nullopt;  // refused, or changed nothing
        }
        step.kind = Kind::Card;
        step.before = b;
        step.after = a;
        if (b.location == kLidField && a.location != kLidField && (b.faceDown || b.keepsMore)) {
            // Its counters, its face-down side or the token itself are gone with the move.
            step.kind = Kind::Unknown;
            // The reasons are tried in this order, so a face-down token gets the face-down text. A
            // refusal is read by the local player and is in the user's language, unlike the
            // descriptions.
            step.refusal =
                b.faceDown ? Tr(TABRILLO_TEXT("Undo", "A face-down card that left the field "
                                                      "cannot be brought back face down."))
                : table_.CardAt(b.cid).IsToken
                    ? Tr(TABRILLO_TEXT("Undo", "A token that left the field is gone and cannot "
                                               "be brought back."))
                    : Tr(TABRILLO_TEXT("Undo", "A card that left the field has lost its "
                                               "counters and cannot be brought back with them."));
            return step;
        }
        const Card& card = table_.CardAt(b.cid);
        // The opponent reads the description: a face-down card keeps its name to itself.
        const std::string name = a.faceDown ? FaceDownCardText(true, kToPeer) : card.Name;
        if (w == "drawcard") {
            step.description = Say(kToPeer, kDraws, {PlayerName(p.pid)});
        } else if (w == "tapcard" || w == "untapcard") {
            // Worded by the state the card ended in, not by the command word.
            step.description =
                Say(kToPeer, a.tapped ? kTaps : kUntaps,
                    {a.faceDown ? FaceDownCardText(false, kToPeer) : card.Name});
        } else if (w == "setcardcontroller") {
            step.description = Say(kToPeer, kControllerIsNow, {name, PlayerName(a.controller)});
        } else if (w == "attach" || w == "detach") {
            // After a detach the card no longer has a host, so the host's name comes from the
            // snapshot taken before.
            const Int16 host = w == "attach" ? a.attachedTo : b.attachedTo;
            const std::string hostName = table_.IsValidCid(host)
                                             ? CardNameInLog(table_.CardAt(host), false, kToPeer)
                                             : std::string();
            step.description =
                Say(kToPeer, w == "attach" ? kAttachedTo : kDetachedFrom, {name, hostName});
        } else if (w == "nountap") {
            step.description = Say(kToPeer, a.noUntap ? kNoUntapOn : kNoUntapOff,
                                   {CardNameInLog(card, false, kToPeer)});
        } else if (w == "setnote") {
            step.description = Say(kToPeer, a.note.empty() ? kNoteOff : kNoteOn,
                                   {CardNameInLog(card, false, kToPeer)});
        } else if (a.faceDown) {
            step.description = Say(kToPeer, kMovedOnField, {name});
        } else {
            step.description =
                MoveNarrationText(table_, card, b.location, a.location, false, kToPeer);
            // An empty narration means there was no sentence for this pair of places. The card
            // then moved within one place as far as the message goes, and the wording depends on
            // whether that is the field or a list.
            if (step.description.empty()) {
                step.description =
                    a.location == kLidField
                        ? Say(kToPeer, kMovedOnField, {card.Name})
                        : Say(kToPeer, kMovedWithin,
                              {card.Name, LocationName(table_, a.location, kToPeer)});
            }
        }
        return step;
    }
    if (w == "setlife") {
        // Player 0 means BeforeLine found no valid player in the line.
        if (p.pid == 0)
            return std::nullopt;
        const Int16 now = table_.Players[static_cast<size_t>(p.pid)].Life;
        if (now == p.life)
            return std::nullopt;
        step.kind = Kind::Life;
        step.pid = p.pid;
        step.lifeBefore = p.life;
        step.lifeAfter = now;
        // Going from 20 to 17 passes 17 and -3: the new total and the change.
        step.description =
            Say(kToPeer, kLifeIsNow, {PlayerName(p.pid), Num(now), Num(now - p.life)});
        return step;
    }
    if (IsCardCounterWord(w) || IsPlayerCounterWord(w))
        return CounterStep(p, line);
    if (IsArrowWord(w))
        return ArrowStep(p, line);
    if (w == "showphases" || w == "setphase")
        return PhaseStep(p, line);
    if (w == "shuffledeck") {
        // A shuffle that leaves the order as it was, such as that of a deck with one card, makes
        // no step and does not block earlier ones.
        if (p.pid == 0 || table_.Location(GetLID(p.pid, kKindDeck)) == p.deck)
            return std::nullopt;
        step.kind = Kind::Shuffle;
        return step;
    }
    // A word this planner does not know may have changed anything: it cannot be inverted.
    step.kind = Kind::Unknown;
    step.refusal = RefusalFor(w);
    return step;
}

// Builds the lines that lead from the step's after state to its before state. The step must still
// hold, which PlanUndo checks first. Shuffle and Unknown steps must not get here: they would fall
// through to the card code, whose snapshots they do not fill in usefully.
std::vector<std::string> UndoPlanner::InverseLines(const Step& s) const {
    std::vector<std::string> out;
    if (s.kind == Kind::Life) {
        // The old total is set, not a difference added; this fits because Holds has found life
        // unchanged since the step.
        out.push_back("setlife " + Num(s.pid) + " " + Num(s.lifeBefore));
        return out;
    }
    if (s.kind == Kind::Counter) {
        out.push_back(s.cid == 0
                          ? PlayerCounterLine(CounterOp::Set, s.pid, s.counter, s.countBefore)
                          : CardCounterLine(CounterOp::Set, s.cid, s.counter, s.countBefore));
        return out;
    }
    if (s.kind == Kind::Arrows) {
        // What the step drew is taken away, then what it took away is drawn again.
        for (const Arrow& a : s.drawn) out.push_back(ArrowLine(a, true));
        for (const Arrow& a : s.removed) out.push_back(ArrowLine(a));
        return out;
    }
    if (s.kind == Kind::Phase) {
        const PhaseState& b = s.phaseBefore;
        // Follows the phase the table will have once the lines planned so far have run. If player
        // 1 hid the bar during phase 3, the lines are "showphases 1 1" and, as phaseThen is now 0,
        // "setphase 1 3".
        Int16 phaseThen = s.phaseAfter.phase;
        if (s.phaseAfter.shown != b.shown) {
            out.push_back("showphases " + Num(s.pid) + " " + Num(b.shown ? 1 : 0));
            phaseThen = 0;  // showing starts without a phase, hiding forgets it
        }
        // When the bar ends up hidden no phase is sent, since hiding forgets it.
        if (b.shown && phaseThen != b.phase)
            out.push_back("setphase " + Num(s.pid) + " " + Num(b.phase));
        return out;
    }
    const CardState& b = s.before;
    const CardState& a = s.after;
    const std::string cid = Num(b.cid);
    // A changed position within one list counts as a move too.
    const bool moved =
        a.location != b.location || a.listPos != b.listPos || a.x != b.x || a.y != b.y;
    // The move goes first because it resets things that the later lines set again, such as the tap
    // and the attachment.
    if (moved) {
        if (b.location == kLidField) {
            out.push_back("movecard " + cid + " 0 " + Num(b.x) + " " + Num(b.y));
        } else if (IsListLid(b.location)) {
            // Positions count in the list without the card; the last place is an append.
            const auto& list = table_.Location(b.location);
            // The card itself is counted out, since it may still be in this list after a move
            // within it. If the top card of a 40-card deck was drawn, listPos is 40 and 39 others
            // remain; 40 > 39, so it is appended with -1. A card from position 5 goes back to 5.
            const size_t others =
                list.size() - static_cast<size_t>(std::count(list.begin(), list.end(), b.cid));
            const bool last = static_cast<size_t>(b.listPos) > others;
            if (IsExileLid(b.location)) {
                // Only the exile words reach an exile, the owner's.
                out.push_back(ExileLine(b.cid, IsFaceDownExileLid(b.location),
                                        last ? -1 : b.listPos));
            } else {
                out.push_back("movecard " + cid + " " + Num(b.location) + " " +
                              (last ? std::string("-1") : Num(b.listPos)) + " -1");
            }
        } else {
            // Neither on the field nor in a list: the card was nowhere before the step.
            out.push_back("movecard " + cid + " -1 -1 -1");
        }
    }
    // Leaving the field untaps a card; the tapped flag is set again after the move.
    const bool leavesField = moved && a.location == kLidField && b.location != kLidField;
    const bool tappedThen = leavesField ? false : a.tapped;
    // Compares with the state after the planned move. A card that was tapped on the field and went
    // to the hand comes back untapped, so it needs a "tapcard" line.
    if (tappedThen != b.tapped)
        out.push_back((b.tapped ? "tapcard " : "untapcard ") + cid);
    if (b.location == kLidField) {
        // A card that comes back to the field arrives small, so a big one has to be enlarged
        // again.
        const bool bigThen = a.location == kLidField && a.big;
        if (bigThen != b.big)
            out.push_back((b.big ? "asbigcard " : "assmallcard ") + cid);
    }
    if (a.controller != b.controller) {
        out.push_back("setcardcontroller " + cid + " " + Num(b.controller));
    }
    // Must come after the move, which would end an attachment made before it.
    RestoreMarks(b, a, moved, out);
    return out;
}

// Adds the lines for what a card has only on the field: its host, its no-untap mark, its note, the
// cards it carries and its arrows. A card that was elsewhere before the step needs none of them.
void UndoPlanner::RestoreMarks(const CardState& b, const CardState& a, bool moved,
                               std::vector<std::string>& out) const {
    if (b.location != kLidField)
        return;
    const std::string cid = Num(b.cid);
    // A move on the field, or onto it, ends an attachment; leaving it ends the mark and note.
    const bool stayed = a.location == kLidField;
    // If card 12 was pulled away from its host 5, this is 0 and differs from 5, so "attach 12 5"
    // is sent. If attaching had moved the card, the move back already frees it and no "detach" is
    // needed.
    const Int16 attachedThen = moved ? Int16{0} : a.attachedTo;
    if (attachedThen != b.attachedTo) {
        out.push_back(b.attachedTo != 0 ? "attach " + cid + " " + Num(b.attachedTo)
                                        : "detach " + cid);
    }
    // A card that left is taken to have no mark and an empty note, so lines are sent only for what
    // it had before.
    if ((stayed && a.noUntap) != b.noUntap)
        out.push_back("nountap " + cid + " " + Num(b.noUntap ? 1 : 0));
    if ((stayed ? a.note : std::string()) != b.note)
        out.push_back(NoteLine(b.cid, b.note));
    if (stayed)
        return;
    // Back on the field it carries its cards again, and its arrows point as they did, as far
    // as the other ends are still there as they were.
    const auto free = [this](Int16 other) {
        // Only a card on the field that is neither attached nor a host is attached again. One that
        // has found another host since then is left with it.
        return table_.IsValidCid(other) && table_.CardAt(other).Location == kLidField &&
               table_.CardAt(other).AttachedTo == 0 && table_.AttachmentsOf(other).empty();
    };
    for (Int16 other : b.carried) {
        if (free(other))
            out.push_back("attach " + Num(other) + " " + cid);
    }
    for (const Arrow& arrow : b.arrows) {
        // The end of the arrow that is not this card; 0 means it points at a player, and then no
        // other card has to be there.
        const Int16 other = arrow.from == b.cid ? arrow.toCid : arrow.from;
        const bool there = other == 0 || (table_.IsValidCid(other) &&
                                          table_.CardAt(other).Location == kLidField);
        // An arrow that is on the table already is not drawn a second time.
        if (there && !std::binary_search(table_.Arrows.begin(), table_.Arrows.end(), arrow))
            out.push_back(ArrowLine(arrow));
    }
}

// Compares the table with one side of a step. PlanUndo asks for the after state before it plans,
// and Undo asks for the before state once its lines are sent.
bool UndoPlanner::Holds(const Step& s, bool afterAction) const {
    if (s.kind == Kind::Life) {
        return table_.Players[static_cast<size_t>(s.pid)].Life ==
               (afterAction ? s.lifeAfter : s.lifeBefore);
    }
    if (s.kind == Kind::Counter) {
        const CounterSet* now = CountersOf(s.cid, s.pid);
        // No counters to look at, for example because the card left the field, means the step does
        // not hold.
        return now != nullptr &&
               now->Get(s.counter) == (afterAction ? s.countAfter : s.countBefore);
    }
    if (s.kind == Kind::Arrows) {
        // The arrows it drew are there and those it took away are gone, or the other way round.
        const auto& arrows = table_.Arrows;
        const auto there = [&](const Arrow& a) {
            return std::binary_search(arrows.begin(), arrows.end(), a);
        };
        // Both questions are needed because "not all there" is not "all gone": with one of two
        // arrows left, neither is true and the step does not hold. For an empty list both are
        // true, so a step that only drew arrows is judged by those alone.
        const bool drawnThere = std::all_of(s.drawn.begin(), s.drawn.end(), there);
        const bool drawnGone = std::none_of(s.drawn.begin(), s.drawn.end(), there);
        const bool removedThere = std::all_of(s.removed.begin(), s.removed.end(), there);
        const bool removedGone = std::none_of(s.removed.begin(), s.removed.end(), there);
        return afterAction ? drawnThere && removedGone : drawnGone && removedThere;
    }
    if (s.kind == Kind::Phase) {
        const PhaseState& want = afterAction ? s.phaseAfter : s.phaseBefore;
        return table_.PhasesShown == want.shown && table_.Phase == want.phase;
    }
    const CardState& want = afterAction ? s.after : s.before;
    // Checked first because Snapshot needs a valid card id.
    if (!table_.IsValidCid(want.cid))
        return false;
    // A drawn card that was 8th in the hand and is 7th now still counts as unchanged.
    const CardState now = Snapshot(want.cid);
    // Other cards may have come and gone around it in a list; where it lies on the field counts.
    return now.location == want.location && now.tapped == want.tapped &&
           now.controller == want.controller && now.attachedTo == want.attachedTo &&
           now.noUntap == want.noUntap && now.note == want.note &&
           (want.location != kLidField || (now.x == want.x && now.y == want.y));
}

// Changes nothing itself. The plan has either a refusal or lines, and Undo tells them apart by
// whether lines is empty. Only the last step is looked at, so actions are taken back strictly from
// the newest.
UndoPlanner::Plan UndoPlanner::PlanUndo() const {
    Plan plan;
    if (steps_.empty() || !Table::IsValidPid(table_.LocalPID) || table_.GameMode == kModeNone) {
        plan.refusal = Tr(kNothing);
        return plan;
    }
    const Step& s = steps_.back();
    if (s.kind == Kind::Shuffle) {
        plan.refusal = Tr(kShuffle);
        return plan;
    }
    if (s.kind == Kind::Unknown && !s.refusal.empty()) {
        plan.refusal = s.refusal;
        return plan;
    }
    if (s.kind == Kind::Unknown) {
        constexpr size_t kShown = 60;
        std::string shown = OneLine(s.line.substr(0, kShown));
        // A longer line is cut at kShown and marked with dots, so the refusal stays short.
        if (s.line.size() > kShown)
            shown += "...";
        plan.refusal = Tr(TABRILLO_TEXT("Undo", "\"%1\" cannot be undone."), {shown});
        return plan;
    }
    // Without this check the inverse lines would overwrite whatever has happened to the same card,
    // player or arrows since the step.
    if (!Holds(s, true)) {
        plan.refusal = Tr(kChanged);
        return plan;
    }
    // The message has to be the first line, because AfterLine drops the step when it sees it.
    plan.lines.push_back(OneLine(
        "msg " + Say(kToPeer, kTakesBack, {PlayerName(table_.LocalPID), s.description})));
    for (std::string& l : InverseLines(s)) plan.lines.push_back(std::move(l));
    return plan;
}

// Sends the plan line by line and returns an empty string on success, otherwise the text to show
// the player.
std::string UndoPlanner::Undo(ICommandSender& sender) {
    const Plan plan = PlanUndo();
    if (plan.lines.empty())
        return plan.refusal;
    // A copy, since AfterLine removes the step from steps_ when the message line runs, and a
    // reference would then dangle.
    const Step taken = steps_.back();
    for (const std::string& line : plan.lines) sender.SendCommand(line, LineOrigin::Undo);
    // A sent line may still be refused, so success is read from the table. This relies on the
    // lines having been executed by the time SendCommand returns.
    if (!Holds(taken, false))
        return Tr(kNotRestored);
    return {};
}

}  // namespace tabrillo
