#include "core/table/Narration.h"

#include "core/table/Table.h"

namespace tabrillo {

std::string LocationName(const Table& table, Int16 lid) {
    if (lid == kLidNowhere) return "nowhere";
    if (lid == kLidField) return "playing field";
    LidParts p = SplitLID(lid);
    static const char* const kKinds[] = {"", "deck", "hand", "graveyard", "exile",
                                         "face-down exile"};
    std::string out = table.Players[static_cast<size_t>(p.pid)].Name;
    out += "'s ";
    if (p.kind >= 1 && p.kind <= kKindFaceDownExile) out += kKinds[p.kind];
    return out;
}

std::string ControllerName(const Table& table, const Card& card) {
    return Table::IsValidPid(card.ControllerPID)
               ? table.Players[static_cast<size_t>(card.ControllerPID)].Name
               : std::string();
}

std::string CardNameInLog(const Card& card, bool sentenceStart) {
    if (!card.FaceDown) return card.Name;
    std::string s = kFaceDownCardText;
    if (sentenceStart) s[0] = 'A';
    return s;
}

namespace {

// The sentence after the subject for a move between kinds f and t (0 field, 1 deck, 2 hand,
// 3 graveyard, 4 exile, 5 face-down exile) of one player's places or the field; "" when there is
// none. name is the card as the move may show it.
std::string KindSentence(int f, int t, const std::string& name) {
    if (f < 0 || t < 0) return {};  // nowhere has no sentence of its own
    static const char* const kFrom[] = {"", " from library", " from hand", " from graveyard",
                                        " from exile", " from exile"};
    if (t == 4) {
        if (f == 0) return " exiles " + name + ".";
        if (f == 1) return " pulls " + name + " from library and exiles it.";
        if (f == 5) return " turns " + name + " face up in exile.";
        return " exiles " + name + kFrom[f] + ".";
    }
    if (t == 5) {
        if (f == 4) return " turns " + name + " face down in exile.";
        return " exiles " + name + " face down" + kFrom[f] + ".";
    }
    if (f == 4 || f == 5) {
        if (t == 2) return " returns " + name + " to hand from exile.";
        if (t == 1) return " inserts " + name + " into library from exile.";
        if (t == 3) return " buries " + name + " from exile.";
        if (t == 0) return " plays " + name + " from exile.";
        return {};
    }
    if (f == 2 && t == 3) return " buries " + name + " from hand.";
    if (f == 2 && t == 1) return " inserts a card into library from hand.";
    if (f == 1 && t == 3) return " pulls " + name + " from library and buries it.";
    if (f == 1 && t == 2) return " draws a card.";
    if (f == 3 && t == 2) return " returns " + name + " to hand from graveyard.";
    if (f == 3 && t == 1) return " inserts " + name + " into library from graveyard.";
    if (f == 0 && t == 2) return " returns " + name + " to hand.";
    if (f == 0 && t == 3) return " buries " + name + ".";
    if (f == 0 && t == 1) return " returns " + name + " to library.";
    if (f == 2 && t == 0) return " plays " + name + ".";
    if (f == 3 && t == 0) return " plays " + name + " from graveyard.";
    if (f == 1 && t == 0) return " plays " + name + " from library.";
    return {};
}

// Where a card lands face up for both players to see: the field, a graveyard, an exile.
bool ShownThere(Int16 kind) {
    return kind == 0 || kind == kKindGraveyard || kind == kKindExile;
}

}  // namespace

std::string MoveNarrationText(const Table& table, const Card& card, Int16 oldLid, Int16 newLid,
                              bool wasFaceDown) {
    if (oldLid == newLid) return {};
    const LidParts from = SplitLID(oldLid);
    const LidParts to = SplitLID(newLid);
    if (card.IsToken && oldLid == kLidField && newLid == kLidNowhere) {
        return ControllerName(table, card) + " removes the token " + card.Name +
               " from the game.";
    }
    // A face-down card shows its face only where it lands face up for all to see; a card from
    // a hand or a deck stays unseen in a face-down exile.
    const bool leftHidden = (wasFaceDown && oldLid == kLidField) ||
                            from.kind == kKindFaceDownExile;
    const bool unseenInto = to.kind == kKindFaceDownExile &&
                            (from.kind == kKindDeck || from.kind == kKindHand ||
                             (oldLid == kLidField && wasFaceDown));
    const bool hidden = (leftHidden && !ShownThere(to.kind)) || unseenInto;
    std::string name = hidden ? std::string(kFaceDownCardText) : card.Name;
    if (unseenInto) name = "a card";

    if (from.pid == to.pid || oldLid == kLidField || newLid == kLidField) {
        const std::string sentence = KindSentence(from.kind, to.kind, name);
        if (!sentence.empty()) return ControllerName(table, card) + sentence;
    }
    std::string general = name + " moved to " + LocationName(table, newLid) + " from " +
                          LocationName(table, oldLid) + ".";
    if (hidden) general[0] = 'A';
    return general;
}

void NarrateMove(Table& table, const std::string& /*line*/, const Card& card, Int16 oldLid,
                 Int16 newLid, bool wasFaceDown) {
    table.LogLine(MoveNarrationText(table, card, oldLid, newLid, wasFaceDown));
}

}  // namespace tabrillo
