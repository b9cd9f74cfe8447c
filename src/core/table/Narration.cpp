#include "core/table/Narration.h"

#include "core/table/Table.h"

namespace tabrillo {

std::string LocationName(const Table& table, Int16 lid) {
    if (lid == kLidNowhere) return "nowhere";
    if (lid == kLidField) return "playing field";
    LidParts p = SplitLID(lid);
    static const char* const kKinds[] = {"", "deck", "hand", "graveyard"};
    std::string out = table.Players[static_cast<size_t>(p.pid)].Name;
    out += "'s ";
    if (p.kind >= 1 && p.kind <= 3) out += kKinds[p.kind];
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

std::string MoveNarrationText(const Table& table, const Card& card, Int16 oldLid, Int16 newLid,
                              bool wasFaceDown) {
    if (oldLid == newLid) return {};
    const LidParts from = SplitLID(oldLid);
    const LidParts to = SplitLID(newLid);
    if (card.IsToken && oldLid == kLidField && newLid == kLidNowhere) {
        return ControllerName(table, card) + " removes the token " + card.Name +
               " from the game.";
    }
    // A face-down card shows its face only where it lands face up for all to see.
    const bool hidden = wasFaceDown && oldLid == kLidField && to.kind != kKindGraveyard;
    const std::string name = hidden ? std::string(kFaceDownCardText) : card.Name;

    if (from.pid == to.pid || oldLid == kLidField || newLid == kLidField) {
        const std::string who = ControllerName(table, card);
        // Kinds: 0 field, 1 deck, 2 hand, 3 graveyard.
        const int f = from.kind, t = to.kind;
        const char* fixed = nullptr;
        std::string sentence;
        if (f == 2 && t == 3) {
            sentence = " buries " + name + " from hand.";
        } else if (f == 2 && t == 1) {
            fixed = " inserts a card into library from hand.";
        } else if (f == 1 && t == 3) {
            sentence = " pulls " + name + " from library and buries it.";
        } else if (f == 1 && t == 2) {
            fixed = " draws a card.";
        } else if (f == 3 && t == 2) {
            sentence = " returns " + name + " to hand from graveyard.";
        } else if (f == 3 && t == 1) {
            sentence = " inserts " + name + " into library from graveyard.";
        } else if (f == 0 && t == 2) {
            sentence = " returns " + name + " to hand.";
        } else if (f == 0 && t == 3) {
            sentence = " buries " + name + ".";
        } else if (f == 0 && t == 1) {
            sentence = " returns " + name + " to library.";
        } else if (f == 2 && t == 0) {
            sentence = " plays " + name + ".";
        } else if (f == 3 && t == 0) {
            sentence = " plays " + name + " from graveyard.";
        } else if (f == 1 && t == 0) {
            sentence = " plays " + name + " from library.";
        }
        if (fixed != nullptr) return who + fixed;
        if (!sentence.empty()) return who + sentence;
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
