// The command language: one line, a command word and its arguments, executed on the table.
// A line that cannot be carried out changes nothing and says why in one log line, the same on
// both tables, so two tables fed the same lines stay identical.

#include <cmath>
#include <string_view>

#include "core/table/Chance.h"
#include "core/table/CommandArgs.h"
#include "core/table/Narration.h"
#include "core/table/Sentences.h"
#include "core/table/Table.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {

namespace detail {

// The token is taken off the front even when it is not a number, so a failed read still moves on
// to the next argument.
std::optional<Int16> Args::Int() {
    Token t = NextToken(rest_);
    if (!t.IsNumber()) return std::nullopt;
    return RoundToInt16(t.AsNumber());
}

std::optional<std::int64_t> Args::Int64() {
    Token t = NextToken(rest_);
    if (!t.IsNumber() || !std::isfinite(t.AsNumber())) return std::nullopt;
    double r = t.AsNumber();
    double fl = std::floor(r);
    double diff = r - fl;
    // Rounds to the nearest whole number, and exact halves to the even neighbour: 2.5 has floor 2,
    // which is even, and stays 2, while 3.5 has floor 3 and becomes 4.
    r = diff > 0.5 ? fl + 1 : diff < 0.5 ? fl : (std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1);
    // The bound lies just inside the 64-bit limit of about 9.22e18, because converting a double
    // outside the type's range is undefined.
    if (r < -9.2e18 || r > 9.2e18) return std::nullopt;
    return static_cast<std::int64_t>(r);
}

Args::DrawKind Args::Draw(DrawnChance* out) {
    const size_t b = rest_.find_first_not_of(' ');
    if (b == std::string_view::npos || rest_[b] != '#')
        return DrawKind::None;
    rest_.remove_prefix(b);
    const size_t end = rest_.find(' ');
    const std::string_view token = rest_.substr(0, end);
    // Uses the token's own length because end is npos when the token closes the line. A bad token
    // is consumed as well.
    rest_.remove_prefix(token.size());
    const std::optional<DrawnChance> draw = ParseDrawnChance(token);
    if (!draw)
        return DrawKind::Bad;
    *out = *draw;
    return DrawKind::Good;
}

namespace {

// Long garbage from a peer is shown shortened in the log.
std::string Shown(std::string_view line) {
    constexpr size_t kMax = 200;
    if (line.size() <= kMax) return std::string(line);
    std::string s(line.substr(0, kMax));
    s += "...";
    return s;
}

}  // namespace

void Command::Reject(const Text& why) const {
    table.CountIgnored();
    //: %1 why, %2 the line.
    table.LogLine(Tr(TABRILLO_TEXT("Executor", "Ignored command (%1): %2"), {Tr(why), Shown(line)}));
}

}  // namespace detail

namespace {

std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

}  // namespace

// Each branch reads its arguments, checks them and only then changes the table, which is what lets
// a rejected line leave everything as it was. The order of the checks also decides which reason is
// logged when several apply, so it has to be the same on both tables. New checks belong before the
// first change.
void Table::ExecuteCommand(const std::string& rawLine) {
    const std::string_view line = Trim(rawLine);
    if (line.empty()) return;
    const size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    // Only the one space after the word is dropped; further spaces stay in the text, which matters
    // to msg, as it passes this text on whole.
    const std::string_view argText =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    using namespace detail;
    // The line and its arguments are views into rawLine, so the command must not be kept beyond
    // this call.
    Command cmd{*this, line, Args(argText)};
    Args& args = cmd.args;
    auto reject = [&](const Text& why) { cmd.Reject(why); };

    auto playerName = [&](Int16 pid) -> const std::string& {
        // Indexes without a check, so call it only once IsValidPid has accepted the number.
        return Players[static_cast<size_t>(pid)].Name;
    };

    if (word == "movecard") {
        // The initialisers run from left to right, so the arguments come off the line in the order
        // written.
        auto cid = args.Int(), lid = args.Int(), x = args.Int(), y = args.Int();
        if (!cid || !lid || !x || !y) return reject(kBadNumber);
        if (!IsInGame(*cid)) return reject(kNoCard);
        if (*lid < -1 || *lid > 6) return reject(kNoLocation);
        Card& card = CardAt(*cid);
        // card is a reference and the move changes it, so the old location and face are copied
        // first for the narration.
        const Int16 oldLid = card.Location;
        const bool wasFaceDown = card.FaceDown;
        if (*lid >= 1 && *x >= 0) {
            // Positions count from 1 in the list the card is inserted into, after it left.
            size_t len = Locations[static_cast<size_t>(*lid)].size() - (oldLid == *lid ? 1 : 0);
            // Moving within a list of five leaves four others, so positions 1 to 5 are valid; a
            // card from elsewhere may go to 1 to 6. Zero is refused, while a negative x skips this
            // check.
            if (*x < 1 || static_cast<size_t>(*x) > len + 1) return reject(kBadPosition);
        }
        MoveCard(*cid, *lid, *x, *y);
        NarrateMove(*this, rawLine, card, oldLid, card.Location, wasFaceDown);
    } else if (word == "drawcard") {
        auto pid = args.Int();
        if (!pid) return reject(kBadNumber);
        if (!IsValidPid(*pid)) return reject(kNoPlayer);
        const auto& deck = Locations[static_cast<size_t>(GetLID(*pid, kKindDeck))];
        // An empty deck gets a sentence of its own rather than a rejection, so the line is not
        // counted as ignored.
        if (deck.empty()) {
            LogLine(Tr(TABRILLO_TEXT("Executor", "%1 cannot draw a card: the deck is empty."),
                       {playerName(*pid)}));
            return;
        }
        // The top of the deck is the end of its list.
        MoveCard(deck.back(), GetLID(*pid, kKindHand), -1, -1);
        LogLine(Tr(sentence::kDraws, {playerName(*pid)}));
    } else if (word == "tapcard" || word == "untapcard") {
        auto cid = args.Int();
        if (!cid) return reject(kBadNumber);
        if (!IsInGame(*cid)) return reject(kNoCard);
        Card& card = CardAt(*cid);
        const bool tap = word == "tapcard";
        card.Tapped = tap;
        LogLine(Tr(tap ? sentence::kTaps : sentence::kUntaps, {CardNameInLog(card)}));
        RedrawCard(card);
    } else if (word == "setcardcontroller") {
        auto cid = args.Int(), pid = args.Int();
        if (!cid || !pid) return reject(kBadNumber);
        if (!IsInGame(*cid)) return reject(kNoCard);
        if (!IsValidPid(*pid)) return reject(kNoPlayer);
        Card& card = CardAt(*cid);
        card.ControllerPID = *pid;
        LogLine(Tr(sentence::kControllerIsNow, {CardNameInLog(card, true), playerName(*pid)}));
        RedrawCard(card);
    } else if (word == "shuffledeck") {
        auto pid = args.Int();
        DrawnChance draw;
        // Tried before the seed: without a "#" it takes nothing, and Int64 then reads the same
        // argument as a number.
        const Args::DrawKind drawn = args.Draw(&draw);
        if (drawn == Args::DrawKind::Bad) return reject(kBadDraw);
        // The 0 is a placeholder that lets a drawn line pass the shared number check below; it is
        // not used to shuffle.
        auto seed = drawn == Args::DrawKind::Good ? std::optional<std::int64_t>(0) : args.Int64();
        if (!pid || !seed) return reject(kBadNumber);
        if (!IsValidPid(*pid)) return reject(kNoPlayer);
        if (drawn == Args::DrawKind::Good) {
            // The stream is seeded from the rebuilt purpose, such as "shuffledeck 1", not from the
            // line as typed, so extra spaces cannot change the order of the deck.
            ChanceStream stream(RandomAction{RandomWord::Shuffle, *pid, 0}.Purpose(), draw);
            ShuffleDeck(*pid, stream);
        } else {
            ShuffleDeck(*pid, *seed);
        }
        LogLine(Tr(TABRILLO_TEXT("Executor", "%1 shuffles deck."), {playerName(*pid)}));
    } else if (word == "nextturn") {
        // At turn -1 the line is dropped silently, with neither a log line nor a count.
        if (TurnNumber == -1) return;
        // 32767 is the largest 16-bit value, so the increment below cannot overflow.
        if (TurnNumber == 32767) return reject(kTurnLimit);
        ++TurnNumber;
        // The arrows are the turn's; the new turn has no phase chosen yet.
        const bool hadArrows = !Arrows.empty();
        // Whether there were arrows is noted before this clears them, so the display is told only
        // when some went away.
        Arrows.clear();
        Phase = 0;
        LogLine(Tr(TABRILLO_TEXT("Executor", "Next turn.")));
        UpdateTitle();
        if (hadArrows) ShowArrows();
        if (PhasesShown) ShowPhase();
    } else if (word == "tofront" || word == "asbigcard" || word == "assmallcard") {
        auto cid = args.Int();
        if (!cid) return reject(kBadNumber);
        if (!IsInGame(*cid)) return reject(kNoCard);
        Card& card = CardAt(*cid);
        // Raising and resizing act on pictures, and only cards on the playing field have one.
        if (card.Location != kLidField) return reject(kNotOnField);
        if (word == "tofront") {
            RaiseGroup(card.Cid);
        } else {
            ResizeGroup(card.Cid, word == "asbigcard" ? BigCardSize : SmallCardSize);
        }
        LogLine("");
    } else if (word == "setlife") {
        auto pid = args.Int(), life = args.Int();
        if (!pid || !life) return reject(kBadNumber);
        if (!IsValidPid(*pid)) return reject(kNoPlayer);
        Player& p = Players[static_cast<size_t>(*pid)];
        // Worked out before the old total is overwritten, and as an int: going from -32768 to
        // 32767 is a change of 65535, too large for 16 bits.
        const int change = *life - p.Life;
        p.Life = *life;
        LogLine(Tr(sentence::kLifeIsNow,
                   {p.Name, std::to_string(*life), std::to_string(change)}));
        UpdatePlayerStatus();
    } else if (word == "say") {
        auto pid = args.Int();
        if (!pid) return reject(kBadNumber);
        if (!IsValidPid(*pid)) return reject(kNoPlayer);
        //: %1 a player, %2 what they typed.
        LogLine(Tr(TABRILLO_TEXT("Executor", "%1 says: '%2'"), {playerName(*pid), args.Rest()}));
    } else if (word == "msg") {
        LogLine(MessageInLog(argText));
    } else if (word == "playrandom") {
        // Play Random Card drawn by both programs: a card of the hand onto the field's
        // top-left 100 x 100 pixels, as the menu item places it.
        auto pid = args.Int();
        DrawnChance draw;
        if (!pid) return reject(kBadNumber);
        if (args.Draw(&draw) != Args::DrawKind::Good) return reject(kBadDraw);
        if (!IsValidPid(*pid)) return reject(kNoPlayer);
        const auto& hand = Locations[static_cast<size_t>(GetLID(*pid, kKindHand))];
        if (hand.empty()) return reject(kEmptyHand);
        ChanceStream stream(RandomAction{RandomWord::PlayRandom, *pid, 0}.Purpose(), draw);
        // The card is drawn first, then x, then y, each from 0 to 99 for the coordinates. Swapping
        // these calls, or holding the hand in another order on one table, would give the two
        // tables different results from the same line.
        const Int16 cid = hand[static_cast<size_t>(stream.Below(static_cast<int>(hand.size())))];
        const auto x = static_cast<Int16>(stream.Below(100));
        const auto y = static_cast<Int16>(stream.Below(100));
        Card& card = CardAt(cid);
        const Int16 oldLid = card.Location;
        const bool wasFaceDown = card.FaceDown;
        MoveCard(cid, kLidField, x, y);
        NarrateMove(*this, rawLine, card, oldLid, card.Location, wasFaceDown);
    } else if (!ExecuteTableAction(word, cmd)) {
        // Reached when neither the words above nor ExecuteTableAction know the command; it is
        // logged without going through Reject.
        LogLine(Tr(kIllegalCommand));
    }
}

}  // namespace tabrillo
