// The table's marks among the table-action words: arrows, attached cards, the turn phases, the
// doesn't-untap mark and notes. As every word, each checks all its arguments before it changes
// anything, so a refused line changes nothing and logs one "Ignored command" line.

#include <algorithm>
#include <optional>
#include <string>

#include "core/table/CommandArgs.h"
#include "core/table/Narration.h"
#include "core/table/Table.h"
#include "core/table/TableActions.h"

namespace tabrillo::detail {

namespace {

// A player that takes part: 1 or 2, with a name (solitaire has no second player).
bool IsSeated(const Table& t, Int16 pid) {
    return Table::IsValidPid(pid) && !PlayerName(t, pid).empty();
}

// A card id naming a card on the field; the reason when it does not.
const Text* FieldCard(const Table& t, Int16 cid) {
    if (!t.IsInGame(cid)) return &kNoCard;
    return t.CardAt(cid).Location == kLidField ? nullptr : &kNotOnField;
}

// ---- arrows ----

// "PID FROM card CID" or "PID FROM player PID": the arrow, or the reason it cannot be one.
const Text* ReadArrow(Command& cmd, Arrow& arrow) {
    const Table& t = cmd.table;
    auto pid = cmd.args.Int(), from = cmd.args.Int();
    const Token kind = cmd.args.Next();
    auto target = cmd.args.Int();
    if (!pid || !from) return &kBadNumber;
    const bool toCard = kind.IsText() && kind.AsText() == "card";
    const bool toPlayer = kind.IsText() && kind.AsText() == "player";
    if (!toCard && !toPlayer) return &kBadTarget;
    if (!target) return &kBadNumber;
    if (!IsSeated(t, *pid)) return &kNoPlayer;
    if (const Text* why = FieldCard(t, *from)) return why;
    arrow = Arrow{*pid, *from, 0, 0};
    if (toCard) {
        if (const Text* why = FieldCard(t, *target)) return why;
        if (*target == *from) return &kNamedTwice;
        arrow.toCid = *target;
    } else {
        if (!IsSeated(t, *target)) return &kNoPlayer;
        arrow.toPid = *target;
    }
    return nullptr;
}

std::string TargetName(const Table& t, const Arrow& a) {
    return a.toCid != 0 ? CardNameInLog(t.CardAt(a.toCid)) : PlayerName(t, a.toPid);
}

void DrawArrow(Command& cmd) {
    Table& t = cmd.table;
    Arrow arrow;
    if (const Text* why = ReadArrow(cmd, arrow)) return cmd.Reject(*why);
    auto& arrows = t.Arrows;
    const auto at = std::lower_bound(arrows.begin(), arrows.end(), arrow);
    if (at != arrows.end() && *at == arrow) return cmd.Reject(kArrowThere);
    if (arrows.size() >= Table::kMaxArrows) return cmd.Reject(kTooManyArrows);
    arrows.insert(at, arrow);
    //: %1 a player, %2 a card, %3 the card or player the arrow points at.
    t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 points %2 at %3"),
                 {PlayerName(t, arrow.pid), CardNameInLog(t.CardAt(arrow.from)),
                  TargetName(t, arrow)}));
    t.ShowArrows();
}

void RemoveArrow(Command& cmd) {
    Table& t = cmd.table;
    Arrow arrow;
    if (const Text* why = ReadArrow(cmd, arrow)) return cmd.Reject(*why);
    auto& arrows = t.Arrows;
    const auto at = std::lower_bound(arrows.begin(), arrows.end(), arrow);
    if (at == arrows.end() || !(*at == arrow)) return cmd.Reject(kNoArrow);
    arrows.erase(at);
    //: %1 a player, %2 a card, %3 the card or player the arrow pointed at.
    t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 removes the arrow from %2 to %3."),
                 {PlayerName(t, arrow.pid), CardNameInLog(t.CardAt(arrow.from)),
                  TargetName(t, arrow)}));
    t.ShowArrows();
}

void RemoveArrows(Command& cmd) {
    Table& t = cmd.table;
    auto pid = cmd.args.Int();
    if (!pid) return cmd.Reject(kBadNumber);
    if (!Table::IsValidPid(*pid)) return cmd.Reject(kNoPlayer);
    auto& arrows = t.Arrows;
    const auto gone = std::remove_if(arrows.begin(), arrows.end(),
                                     [&](const Arrow& a) { return a.pid == *pid; });
    const auto n = static_cast<int>(arrows.end() - gone);
    if (n == 0) return cmd.Reject(kNoArrow);
    arrows.erase(gone, arrows.end());
    t.LogLine(TrN(TABRILLO_TEXT_N("TableActions", "%1 removes %n arrows.", "%1 removes %n arrow."),
                  n, {PlayerName(t, *pid)}));
    t.ShowArrows();
}

// ---- attached cards ----

void Attach(Command& cmd) {
    Table& t = cmd.table;
    auto cid = cmd.args.Int(), host = cmd.args.Int();
    if (!cid || !host) return cmd.Reject(kBadNumber);
    if (const Text* why = FieldCard(t, *cid)) return cmd.Reject(*why);
    if (const Text* why = FieldCard(t, *host)) return cmd.Reject(*why);
    if (*cid == *host) return cmd.Reject(kNamedTwice);
    const Card& card = t.CardAt(*cid);
    if (card.AttachedTo == *host) return cmd.Reject(kAttachedThere);
    if (t.CardAt(*host).AttachedTo != 0) return cmd.Reject(kHostAttached);
    if (!t.AttachmentsOf(*cid).empty()) return cmd.Reject(kCarriesCards);
    if (static_cast<int>(t.AttachmentsOf(*host).size()) >= Table::kMaxAttachments)
        return cmd.Reject(kTooManyAttached);
    t.Attach(*cid, *host);
    //: %1 a player, %2 the card attached, %3 the card it is attached to.
    t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 attaches %2 to %3"),
                 {ControllerName(t, card), CardNameInLog(card), CardNameInLog(t.CardAt(*host))}));
}

void Detach(Command& cmd) {
    Table& t = cmd.table;
    auto cid = cmd.args.Int();
    if (!cid) return cmd.Reject(kBadNumber);
    if (const Text* why = FieldCard(t, *cid)) return cmd.Reject(*why);
    const Card& card = t.CardAt(*cid);
    const Int16 host = card.AttachedTo;
    if (host == 0) return cmd.Reject(kNotAttached);
    t.Detach(*cid);
    t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 detaches %2 from %3."),
                 {ControllerName(t, card), CardNameInLog(card), CardNameInLog(t.CardAt(host))}));
}

// ---- turn phases ----

void ShowPhases(Command& cmd) {
    Table& t = cmd.table;
    auto pid = cmd.args.Int(), on = cmd.args.Int();
    if (!pid || !on) return cmd.Reject(kBadNumber);
    if (!Table::IsValidPid(*pid)) return cmd.Reject(kNoPlayer);
    if (*on != 0 && *on != 1) return cmd.Reject(kOutOfRange);
    // Showing starts with no phase chosen; hiding forgets the phase.
    if (t.PhasesShown != (*on == 1)) t.Phase = 0;
    t.PhasesShown = *on == 1;
    t.LogLine(Tr(t.PhasesShown ? TABRILLO_TEXT("TableActions", "%1 shows the turn phases.")
                               : TABRILLO_TEXT("TableActions", "%1 hides the turn phases."),
                 {PlayerName(t, *pid)}));
    t.ShowPhase();
}

void SetPhase(Command& cmd) {
    Table& t = cmd.table;
    auto pid = cmd.args.Int(), phase = cmd.args.Int();
    if (!pid || !phase) return cmd.Reject(kBadNumber);
    if (!Table::IsValidPid(*pid)) return cmd.Reject(kNoPlayer);
    if (*phase < 0 || *phase > kPhaseCount) return cmd.Reject(kOutOfRange);
    if (!t.PhasesShown) return cmd.Reject(kPhasesHidden);
    t.Phase = *phase;
    if (*phase == 0) {
        t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 clears the phase."), {PlayerName(t, *pid)}));
    } else {
        //: %1 a player, %2 a phase's name: "untap", "combat", ...
        t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 sets the phase to %2."),
                     {PlayerName(t, *pid), PhaseName(*phase)}));
    }
    t.ShowPhase();
}

// ---- the doesn't-untap mark and notes ----

void NoUntap(Command& cmd) {
    Table& t = cmd.table;
    auto cid = cmd.args.Int(), on = cmd.args.Int();
    if (!cid || !on) return cmd.Reject(kBadNumber);
    if (const Text* why = FieldCard(t, *cid)) return cmd.Reject(*why);
    if (*on != 0 && *on != 1) return cmd.Reject(kOutOfRange);
    Card& card = t.CardAt(*cid);
    card.NoUntap = *on == 1;
    t.LogLine(Tr(card.NoUntap
                     ? TABRILLO_TEXT("TableActions", "%1 marks %2: doesn't untap.")
                     : TABRILLO_TEXT("TableActions", "%1 takes the doesn't untap mark off %2."),
                 {ControllerName(t, card), CardNameInLog(card)}));
    t.RedrawCard(card);
}

// One line of text for both players to read: at most kMaxNoteCharacters characters.
std::optional<std::string> NoteText(const Token& t) {
    if (!t.IsText()) return std::nullopt;
    const std::string& s = t.AsText();
    if (s.size() > kMaxNoteBytes || CharacterCount(s) > kMaxNoteCharacters ||
        HasControlCharacter(s))
        return std::nullopt;
    return s;
}

void SetNote(Command& cmd) {
    Table& t = cmd.table;
    auto cid = cmd.args.Int();
    const Token textToken = cmd.args.Next();
    if (!cid) return cmd.Reject(kBadNumber);
    if (const Text* why = FieldCard(t, *cid)) return cmd.Reject(*why);
    const std::optional<std::string> text = NoteText(textToken);
    if (!text) return cmd.Reject(kBadNote);
    Card& card = t.CardAt(*cid);
    card.Note = *text;
    if (text->empty()) {
        t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 clears the note on %2."),
                     {ControllerName(t, card), CardNameInLog(card)}));
    } else {
        //: %1 a player, %2 a card, %3 the note as the player wrote it.
        t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 writes a note on %2: '%3'"),
                     {ControllerName(t, card), CardNameInLog(card), *text}));
    }
    t.RedrawCard(card);
}

}  // namespace

bool ExecuteTableMark(std::string_view word, Command& cmd) {
    if (word == "arrow") {
        DrawArrow(cmd);
    } else if (word == "removearrow") {
        RemoveArrow(cmd);
    } else if (word == "removearrows") {
        RemoveArrows(cmd);
    } else if (word == "attach") {
        Attach(cmd);
    } else if (word == "detach") {
        Detach(cmd);
    } else if (word == "showphases") {
        ShowPhases(cmd);
    } else if (word == "setphase") {
        SetPhase(cmd);
    } else if (word == "nountap") {
        NoUntap(cmd);
    } else if (word == "setnote") {
        SetNote(cmd);
    } else {
        return false;
    }
    return true;
}

}  // namespace tabrillo::detail
