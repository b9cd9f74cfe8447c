#include "core/table/Narration.h"

#include <array>
#include <optional>
#include <vector>

#include "core/table/Sentences.h"
#include "core/table/Table.h"

namespace tabrillo {

using namespace sentence;

std::string LocationName(const Table& table, Int16 lid, Language language) {
    if (lid == kLidNowhere) return Say(language, kNowhere);
    if (lid == kLidField) return Say(language, kField);
    LidParts p = SplitLID(lid);
    const std::string& name = table.Players[static_cast<size_t>(p.pid)].Name;
    static constexpr std::array<const Text*, 6> kKinds = {
        nullptr, &kDeckOf, &kHandOf, &kGraveyardOf, &kExileOf, &kFaceDownExileOf};
    if (p.kind >= 1 && p.kind <= kKindFaceDownExile) return Say(language, *kKinds[p.kind], {name});
    return name + "'s ";
}

std::string FaceDownCardText(bool sentenceStart, Language language) {
    return Say(language, sentenceStart ? kFaceDownCardStart : kFaceDownCard);
}

std::string ControllerName(const Table& table, const Card& card) {
    return Table::IsValidPid(card.ControllerPID)
               ? table.Players[static_cast<size_t>(card.ControllerPID)].Name
               : std::string();
}

std::string CardNameInLog(const Card& card, bool sentenceStart, Language language) {
    if (!card.FaceDown) return card.Name;
    return FaceDownCardText(sentenceStart, language);
}

namespace {

// The sentence for a move between kinds f and t (0 field, 1 deck, 2 hand, 3 graveyard, 4 exile,
// 5 face-down exile) of one player's places or the field: %1 the player, %2 the card; nullptr
// when there is none.
const Text* KindSentence(int f, int t) {
    if (f < 0 || t < 0 || f > 5 || t > 5) return nullptr;  // nowhere has no sentence of its own
    if (t == 4) {
        static constexpr std::array<const Text*, 6> kIntoExile = {
            &kExiles, &kPullsAndExiles, &kExilesFromHand, &kExilesFromGraveyard, nullptr,
            &kTurnsFaceUpInExile};
        return kIntoExile[static_cast<std::size_t>(f)];
    }
    if (t == 5) {
        static constexpr std::array<const Text*, 6> kFaceDown = {
            &kExilesFaceDown, &kExilesFaceDownFromLibrary, &kExilesFaceDownFromHand,
            &kExilesFaceDownFromGraveyard, &kTurnsFaceDownInExile, nullptr};
        return kFaceDown[static_cast<std::size_t>(f)];
    }
    if (f == 4 || f == 5) {
        static constexpr std::array<const Text*, 4> kFromExile = {
            &kPlaysFromExile, &kInsertsFromExile, &kReturnsFromExile, &kBuriesFromExile};
        return kFromExile[static_cast<std::size_t>(t)];
    }
    if (f == 2 && t == 3) return &kBuriesFromHand;
    if (f == 2 && t == 1) return &kInsertsFromHand;
    if (f == 1 && t == 3) return &kPullsAndBuries;
    if (f == 1 && t == 2) return &kDraws;
    if (f == 3 && t == 2) return &kReturnsFromGraveyard;
    if (f == 3 && t == 1) return &kInsertsFromGraveyard;
    if (f == 0 && t == 2) return &kReturnsToHand;
    if (f == 0 && t == 3) return &kBuries;
    if (f == 0 && t == 1) return &kReturnsToLibrary;
    if (f == 2 && t == 0) return &kPlays;
    if (f == 3 && t == 0) return &kPlaysFromGraveyard;
    if (f == 1 && t == 0) return &kPlaysFromLibrary;
    return nullptr;
}

// Where a card lands face up for both players to see: the field, a graveyard, an exile.
bool ShownThere(Int16 kind) {
    return kind == 0 || kind == kKindGraveyard || kind == kKindExile;
}

}  // namespace

std::string MoveNarrationText(const Table& table, const Card& card, Int16 oldLid, Int16 newLid,
                              bool wasFaceDown, Language language) {
    if (oldLid == newLid) return {};
    const LidParts from = SplitLID(oldLid);
    const LidParts to = SplitLID(newLid);
    if (card.IsToken && oldLid == kLidField && newLid == kLidNowhere) {
        return Say(language, kRemovesToken, {ControllerName(table, card), card.Name});
    }
    // A face-down card shows its face only where it lands face up for all to see; a card from
    // a hand or a deck stays unseen in a face-down exile.
    const bool leftHidden = (wasFaceDown && oldLid == kLidField) ||
                            from.kind == kKindFaceDownExile;
    const bool unseenInto = to.kind == kKindFaceDownExile &&
                            (from.kind == kKindDeck || from.kind == kKindHand ||
                             (oldLid == kLidField && wasFaceDown));
    const bool hidden = (leftHidden && !ShownThere(to.kind)) || unseenInto;
    const auto shown = [&](bool sentenceStart) {
        if (unseenInto) return Say(language, sentenceStart ? kACardStart : kACard);
        return hidden ? FaceDownCardText(sentenceStart, language) : card.Name;
    };

    if (from.pid == to.pid || oldLid == kLidField || newLid == kLidField) {
        if (const Text* sentence = KindSentence(from.kind, to.kind))
            return Say(language, *sentence, {ControllerName(table, card), shown(false)});
    }
    return Say(language, kMovedTo,
               {shown(true), LocationName(table, newLid, language),
                LocationName(table, oldLid, language)});
}

void NarrateMove(Table& table, const std::string& /*line*/, const Card& card, Int16 oldLid,
                 Int16 newLid, bool wasFaceDown) {
    table.LogLine(MoveNarrationText(table, card, oldLid, newLid, wasFaceDown));
}

namespace {

// The sentences a message may hold, and the pieces their arguments may be made of.
// The more a sentence says, the earlier it comes: "%1 plays %2." would also make the
// sentence "%1 plays %2 from graveyard." says.
constexpr const Text* kMessageTexts[] = {
    &kPlaysRandomCard, &kTakesBack,
    &kRemovesToken, &kExilesFaceDownFromLibrary, &kExilesFaceDownFromHand,
    &kExilesFaceDownFromGraveyard, &kExilesFaceDown, &kPullsAndExiles, &kExilesFromHand,
    &kExilesFromGraveyard, &kExiles, &kTurnsFaceUpInExile, &kTurnsFaceDownInExile,
    &kPlaysFromExile, &kInsertsFromExile, &kReturnsFromExile, &kBuriesFromExile,
    &kBuriesFromHand, &kInsertsFromHand, &kPullsAndBuries, &kDraws,
    &kReturnsFromGraveyard, &kInsertsFromGraveyard, &kReturnsToHand, &kBuries,
    &kReturnsToLibrary, &kPlaysFromGraveyard, &kPlaysFromLibrary, &kPlays, &kMovedTo,
    &kMovedOnField, &kMovedWithin, &kTaps, &kUntaps, &kControllerIsNow, &kLifeIsNow,
    &kCountersFromTo, &kRemovingArrows, &kRemovingArrow, &kArrowDrawn, &kShowingPhases,
    &kHidingPhases, &kClearingPhase, &kPhaseSetTo, &kAttachedTo, &kDetachedFrom, &kNoUntapOff,
    &kNoUntapOn, &kNoteOff, &kNoteOn,
    &kPhaseNames[0], &kPhaseNames[1], &kPhaseNames[2], &kPhaseNames[3], &kPhaseNames[4],
    &kPhaseNames[5], &kPhaseNames[6], &kNowhere, &kField, &kDeckOf, &kHandOf, &kGraveyardOf, &kExileOf, &kFaceDownExileOf,
    &kFaceDownCard, &kACard, &kACardStart,
    &kFaceDownCardStart,
};
// Past this a text is told as it is: matching costs a pass per sentence.
constexpr std::size_t kMaxMatchedBytes = 4096;

// The arguments %1..%9 of text when it is the English pattern filled, each the shortest that
// lets the rest match; nullopt when it is not.
std::optional<std::vector<std::string_view>> Match(std::string_view pattern,
                                                   std::string_view text) {
    std::vector<std::string_view> args;
    std::size_t at = 0;  // in text
    std::size_t p = 0;   // in pattern
    int pendingArg = -1;
    std::size_t argStart = 0;
    while (p <= pattern.size()) {
        // The literal up to the next marker.
        std::size_t next = p;
        while (next < pattern.size() &&
               !(pattern[next] == '%' && next + 1 < pattern.size() && pattern[next + 1] >= '1' &&
                 pattern[next + 1] <= '9'))
            ++next;
        const std::string_view literal = pattern.substr(p, next - p);
        const bool last = next >= pattern.size();
        if (pendingArg < 0) {
            if (text.substr(at, literal.size()) != literal) return std::nullopt;
            at += literal.size();
        } else {
            std::size_t found;
            if (last) {
                if (text.size() < at + literal.size() ||
                    text.substr(text.size() - literal.size()) != literal)
                    return std::nullopt;
                found = text.size() - literal.size();
            } else {
                found = literal.empty() ? at : text.find(literal, at);
                if (found == std::string_view::npos) return std::nullopt;
            }
            const int index = pendingArg;
            if (args.size() <= static_cast<std::size_t>(index)) args.resize(index + 1);
            args[static_cast<std::size_t>(index)] = text.substr(argStart, found - argStart);
            at = found + literal.size();
        }
        if (last) break;
        pendingArg = pattern[next + 1] - '1';
        argStart = at;
        p = next + 2;
    }
    if (at != text.size()) return std::nullopt;
    return args;
}

// text in the user's language when the catalogue makes it, each argument tried in turn down
// to depth levels; nullopt when no sentence makes it.
std::optional<std::string> Retell(std::string_view text, int depth) {
    for (const Text* sentence : kMessageTexts) {
        const auto args = Match(sentence->source, text);
        if (!args) continue;
        std::vector<std::string> told;
        for (std::string_view arg : *args) {
            std::optional<std::string> inner = depth > 0 ? Retell(arg, depth - 1) : std::nullopt;
            told.push_back(inner ? *inner : std::string(arg));
        }
        return Say(Language::User, *sentence, told);
    }
    return std::nullopt;
}

}  // namespace

std::string MessageInLog(std::string_view text) {
    if (CurrentTranslator() == nullptr || text.size() > kMaxMatchedBytes) return std::string(text);
    std::optional<std::string> told = Retell(text, 2);
    return told ? *told : std::string(text);
}

}  // namespace tabrillo
