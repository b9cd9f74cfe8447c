// The table-action words. Each checks every argument before it changes anything, so a line that
// cannot be carried out changes nothing and logs one "Ignored command" line, alike on both
// tables. A random result arrives in the line: as a number, whose range alone is checked here,
// or as a draw of both players' contributions, from which it is computed (Chance.h).

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/table/Chance.h"
#include "core/table/CommandArgs.h"
#include "core/table/Narration.h"
#include "core/table/Sentences.h"
#include "core/table/Table.h"
#include "core/table/TableActions.h"

namespace tabrillo::detail {

// Carries out the text commands by which players act on a shared card table: counters, tokens,
// face-down play, deck order, exile, mulligans, reveals and random results. ExecuteTableAction
// picks a handler by the command word and hands unknown words to ExecuteTableMark. A handler takes
// its arguments from cmd.args in the order they stand on the line, since every read moves on to
// the next, and leaves through cmd.Reject when one is wrong. Past its checks it changes cmd.table,
// writes the log line from the resulting state and refreshes what is displayed. Logs go to both
// players, while card pictures from looks and reveals go only to the side entitled to them.
const std::string& PlayerName(const Table& t, Int16 pid) {
    // pid is used as an index with no range check, so callers test a pid from the line with
    // IsValidPid first. The result refers to the name inside the table and is not a copy.
    return t.Players[static_cast<size_t>(pid)].Name;
}

namespace {

std::string N(int v) { return std::to_string(v); }

// The random part of a line: its draw, or else the number the plain form carries. False when
// neither is there as it must be (the line is then rejected with *why).
// A seed is any 64-bit number; every other result a 16-bit one, as the plain forms read them.
struct RandomPart {
    // After a successful TakeRandomPart exactly one of the two is set. Handlers test draw first
    // and otherwise use number.
    std::optional<DrawnChance> draw;
    std::optional<std::int64_t> number;
};
// Must be called when the next argument is the random part, so handlers read pid (and sides)
// before it. Pass seed as true only where the plain number seeds a shuffle, as in Mulligan.
bool TakeRandomPart(Args& args, RandomPart& out, const Text** why, bool seed = false) {
    DrawnChance draw;
    switch (args.Draw(&draw)) {
        case Args::DrawKind::Good:
            out.draw = draw;
            return true;
        // A malformed draw is refused outright and never retried as a plain number.
        case Args::DrawKind::Bad:
            *why = &kBadDraw;
            return false;
        case Args::DrawKind::None:
            break;
    }
    // Either read leaves number empty when the argument does not fit, and the return value below
    // reports that.
    if (seed) {
        out.number = args.Int64();
    } else if (const std::optional<Int16> n = args.Int()) {
        out.number = *n;
    }
    *why = &kBadNumber;
    // By now *why is set even when the number was good, so callers may look at it only after a
    // false return.
    return out.number.has_value();
}

// A text argument that is non-empty, at most maxLength bytes and free of control characters.
std::optional<std::string> PlainText(const Token& t, size_t maxLength) {
    if (!t.IsText()) return std::nullopt;
    const std::string& s = t.AsText();
    if (s.empty() || s.size() > maxLength || HasControlCharacter(s)) return std::nullopt;
    return s;
}

// Gives nullopt for a number token too: a counter's name must arrive as text even if it looks like
// digits.
std::optional<std::string> CounterName(const Token& t) {
    if (!t.IsText() || !IsValidCounterName(t.AsText())) return std::nullopt;
    return t.AsText();
}

// Power or toughness: a number or a short text; "" means none.
std::optional<std::string> TokenValue(const Token& t) {
    if (t.IsNumber()) {
        // Infinity and NaN are refused before they can be formatted into a card's value.
        if (!std::isfinite(t.AsNumber())) return std::nullopt;
        std::string s = FormatNumber(t.AsNumber());
        // The limit is on the formatted text, so a number in range can still be refused for being
        // too long to write.
        if (s.size() > kMaxTokenValueLength) return std::nullopt;
        return s;
    }
    // The empty text has to be let through here, because PlainText refuses it.
    if (t.IsText() && t.AsText().empty()) return std::string();
    return PlainText(t, kMaxTokenValueLength);
}

// Empty only when both values are null, which CreateToken takes as the sign to log the token
// without brackets. With just one of them null the slash is still written.
std::string PowerToughness(const Card& card) {
    if (IsNull(card.Power) && IsNull(card.Toughness)) return {};
    return CardValueToText(card.Power) + "/" + CardValueToText(card.Toughness);
}

// "an 8-sided die", "an 11-sided die", "a 6-sided die": the article goes by how the number is
// spoken ("eight", "eleven", "eighteen", "eighty", "eight hundred", "eleven thousand", ...).
bool SaysAn(int n) {
    // From 1000 on, the thousands are spoken first, so they alone decide: 11000 and 18500 give 11
    // and 18, hence "an", while 1100 gives 1, hence "a". Below 1000 the whole number counts, so
    // 110 is not mistaken for eleven.
    const int lead = n >= 1000 ? n / 1000 : n;
    const std::string digits = N(lead);
    return digits[0] == '8' || lead == 11 || lead == 18;
}

// ---- counters ----

//: %1 a card or player, %2 the counter's name, %3 the count now, %4 the change (-3, 2).
constexpr Text kCountersAreNow = TABRILLO_TEXT("TableActions", "%1's %2 counters are now %3 (%4).");

// The counts on both sides of a change. The log takes its amounts from their difference, not from
// the number on the line, because a removal may take off fewer than asked.
struct CounterChange {
    Int16 before = 0;
    Int16 after = 0;
};

// Applies op with count n to the named counter; the reason when it cannot be done, else nullptr.
// Removing more than there are takes off what there is.
const Text* ChangeCounter(CounterSet& counters, CounterOp op, const std::string& name, Int16 n,
                          CounterChange& change) {
    change.before = counters.Get(name);
    // Held as int so that a sum past the 16-bit range can be seen and refused: 32767 + 1 gives
    // 32768 here instead of wrapping to a negative count. For Set, n is already the new count.
    int after = n;
    if (op == CounterOp::Add) {
        after = change.before + n;
        if (n < 1 || after > 32767) return &kOutOfRange;
    } else if (op == CounterOp::Remove) {
        if (n < 1) return &kOutOfRange;
        // Removing from a count of zero is an error, unlike removing too many from a count above
        // zero.
        if (change.before == 0) return &kNoCounter;
        // With 3 counters and n = 5, min gives 3 and the new count is 0, so the result cannot go
        // below zero.
        after = change.before - std::min(change.before, n);
    } else if (n < 0) {
        // Set accepts 0, which clears the counter, whereas Add and Remove need at least 1.
        return &kOutOfRange;
    }
    change.after = static_cast<Int16>(after);
    // The one refusal that comes from the counter set itself. Callers return on it before logging
    // or redrawing.
    if (!counters.Set(name, change.after)) return &kTooManyCounters;
    return nullptr;
}

// Shared by the add, remove and set words for cards; op decides the arithmetic in ChangeCounter
// and the wording of the log.
void CardCounter(Command& cmd, CounterOp op) {
    Table& t = cmd.table;
    auto cid = cmd.args.Int();
    // Taken as a raw token and checked later, so that the count is still read from the third place
    // on the line whatever stands here.
    const Token nameToken = cmd.args.Next();
    auto n = cmd.args.Int();
    if (!cid || !n) return cmd.Reject(kBadNumber);
    if (!t.IsInGame(*cid)) return cmd.Reject(kNoCard);
    std::optional<std::string> name = CounterName(nameToken);
    if (!name) return cmd.Reject(kBadName);
    Card& card = t.CardAt(*cid);
    // A card holds counters only through this path while it lies on the field; in a hand, deck or
    // graveyard the line is refused.
    if (card.Location != kLidField) return cmd.Reject(kNotOnField);
    CounterChange ch;
    // The change is made inside this condition. A null result means it has been applied, and the
    // rest only reports it.
    if (const Text* why = ChangeCounter(card.Counters, op, *name, *n, ch)) return cmd.Reject(*why);
    const std::string counter = CounterNameInLog(*name);
    if (op == CounterOp::Add) {
        //: %1 a player, %n how many, %2 the counter's name, %3 a card, %4 the count now.
        t.LogLine(TrN(TABRILLO_TEXT_N("TableActions", "%1 puts %n %2 counters on %3 (now %4).",
                                      "%1 puts %n %2 counter on %3 (now %4)."),
                      ch.after - ch.before,
                      {ControllerName(t, card), counter, CardNameInLog(card), N(ch.after)}));
    } else if (op == CounterOp::Remove) {
        // The amount is what really came off: asking for 5 when there are 3 logs 3, now 0.
        t.LogLine(TrN(TABRILLO_TEXT_N("TableActions", "%1 removes %n %2 counters from %3 (now %4).",
                                      "%1 removes %n %2 counter from %3 (now %4)."),
                      ch.before - ch.after,
                      {ControllerName(t, card), counter, CardNameInLog(card), N(ch.after)}));
    } else {
        // Setting has no natural "how many", so the signed change is shown: from 5 to 2 logs now 2
        // (-3), and setting the same count again logs a change of 0.
        t.LogLine(Tr(kCountersAreNow, {CardNameInLog(card, true), counter, N(ch.after),
                                       N(ch.after - ch.before)}));
    }
    t.RedrawCard(card);
}

// The same steps as CardCounter with a player in place of the card, so a change to the rules of
// one usually belongs in the other; the arithmetic is shared through ChangeCounter.
void PlayerCounter(Command& cmd, CounterOp op) {
    Table& t = cmd.table;
    auto pid = cmd.args.Int();
    const Token nameToken = cmd.args.Next();
    auto n = cmd.args.Int();
    if (!pid || !n) return cmd.Reject(kBadNumber);
    // Has to come before the player is looked up, because pid indexes Players directly.
    if (!Table::IsValidPid(*pid)) return cmd.Reject(kNoPlayer);
    std::optional<std::string> name = CounterName(nameToken);
    if (!name) return cmd.Reject(kBadName);
    Player& p = t.Players[static_cast<size_t>(*pid)];
    CounterChange ch;
    if (const Text* why = ChangeCounter(p.Counters, op, *name, *n, ch)) return cmd.Reject(*why);
    const std::string counter = CounterNameInLog(*name);
    if (op == CounterOp::Add) {
        //: %1 a player, %n how many, %2 the counter's name, %3 the count now.
        t.LogLine(TrN(TABRILLO_TEXT_N("TableActions", "%1 gets %n %2 counters (now %3).",
                                      "%1 gets %n %2 counter (now %3)."),
                      ch.after - ch.before, {p.Name, counter, N(ch.after)}));
    } else if (op == CounterOp::Remove) {
        t.LogLine(TrN(TABRILLO_TEXT_N("TableActions", "%1 loses %n %2 counters (now %3).",
                                      "%1 loses %n %2 counter (now %3)."),
                      ch.before - ch.after, {p.Name, counter, N(ch.after)}));
    } else {
        t.LogLine(Tr(kCountersAreNow, {p.Name, counter, N(ch.after), N(ch.after - ch.before)}));
    }
    // Player counters belong to the status display, not to a card, so that is what is refreshed.
    t.UpdatePlayerStatus();
}

// ---- tokens and face-down cards ----

void CreateToken(Command& cmd) {
    Table& t = cmd.table;
    // The declarators are evaluated left to right, so pid, x and y take the first three arguments
    // in that order. Passing the reads as arguments of one call would not guarantee this.
    auto pid = cmd.args.Int(), x = cmd.args.Int(), y = cmd.args.Int();
    const Token nameToken = cmd.args.Next();
    const Token powerToken = cmd.args.Next();
    const Token toughnessToken = cmd.args.Next();
    const Token textToken = cmd.args.Next();
    if (!pid || !x || !y) return cmd.Reject(kBadNumber);
    if (!Table::IsValidPid(*pid)) return cmd.Reject(kNoPlayer);
    std::optional<std::string> name = PlainText(nameToken, kMaxTokenNameLength);
    if (!name) return cmd.Reject(kBadName);
    // Power, toughness and text start out empty, which is what a line with only a name leaves them
    // as.
    TokenSpec spec{*name, {}, {}, {}};
    // Once a power is given, power and toughness are checked as a pair, and one bad value refuses
    // the whole token. "" is good for either and means none.
    if (!powerToken.IsEnd()) {
        std::optional<std::string> power = TokenValue(powerToken);
        std::optional<std::string> toughness = TokenValue(toughnessToken);
        if (!power || !toughness) return cmd.Reject(kBadTokenText);
        spec.power = *power;
        spec.toughness = *toughness;
        // A missing text and an empty one both mean no text. The empty case is sorted out here
        // because PlainText would treat it as an error.
        if (!textToken.IsEnd() && !(textToken.IsText() && textToken.AsText().empty())) {
            std::optional<std::string> text = PlainText(textToken, kMaxTokenTextLength);
            if (!text) return cmd.Reject(kBadTokenText);
            spec.text = *text;
        }
    }
    // The last thing that can fail. A null card means there was no room for another, and nothing
    // has been moved or logged yet.
    Card* card = t.CreateToken(spec, *pid);
    if (card == nullptr) return cmd.Reject(kTooManyCards);
    t.MoveCard(card->Cid, kLidField, *x, *y);
    // Read back from the new card, not from the spec, so the log shows the values the table holds.
    const std::string pt = PowerToughness(*card);
    if (pt.empty()) {
        t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 creates the token %2."),
                     {PlayerName(t, *pid), card->Name}));
    } else {
        //: %3 its power and toughness, as 2/2.
        t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 creates the token %2 (%3)."),
                     {PlayerName(t, *pid), card->Name, pt}));
    }
}

// Accepts either player's hand, since the playfacedown line names a card but no player.
bool InAHand(const Card& card) {
    return card.Location == GetLID(1, kKindHand) || card.Location == GetLID(2, kKindHand);
}

void PlayFaceDown(Command& cmd) {
    Table& t = cmd.table;
    auto cid = cmd.args.Int(), x = cmd.args.Int(), y = cmd.args.Int();
    if (!cid || !x || !y) return cmd.Reject(kBadNumber);
    if (!t.IsInGame(*cid)) return cmd.Reject(kNoCard);
    Card& card = t.CardAt(*cid);
    if (!InAHand(card)) return cmd.Reject(kNotInHand);
    card.FaceDown = true;  // before the move, so the picture is never painted face up
    t.MoveCard(*cid, kLidField, *x, *y);
    // The card's name is kept out of the log, which both players read.
    t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 plays a card face down."),
                 {ControllerName(t, card)}));
}

void TurnFaceUp(Command& cmd) {
    Table& t = cmd.table;
    auto cid = cmd.args.Int();
    if (!cid) return cmd.Reject(kBadNumber);
    if (!t.IsInGame(*cid)) return cmd.Reject(kNoCard);
    Card& card = t.CardAt(*cid);
    if (card.Location != kLidField) return cmd.Reject(kNotOnField);
    if (!card.FaceDown) return cmd.Reject(kNotFaceDown);
    // Cleared before the redraw below, so the picture is painted from the new state. The log line
    // now names the card that PlayFaceDown left unnamed.
    card.FaceDown = false;
    t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 turns %2 face up."),
                 {ControllerName(t, card), card.Name}));
    t.RedrawCard(card);
}

// ---- the deck ----

bool ShownToLooker(const Table& t, Int16 pid) {
    // In solitaire one person plays both sides, so both players' looks are shown; otherwise only
    // those made by the player at this table.
    return pid == t.LocalPID || t.GameMode == kModeSolitaire;
}

// The deck is only read. Both tables log that the look took place and how many cards it covered,
// but just the looker's display gets the cards.
void LookAtTop(Command& cmd) {
    Table& t = cmd.table;
    auto pid = cmd.args.Int(), n = cmd.args.Int();
    if (!pid || !n) return cmd.Reject(kBadNumber);
    if (!Table::IsValidPid(*pid)) return cmd.Reject(kNoPlayer);
    // Also keeps a negative count from becoming a huge size_t in the min below.
    if (*n < 1) return cmd.Reject(kOutOfRange);
    const auto& deck = t.Location(GetLID(*pid, kKindDeck));
    if (deck.empty()) return cmd.Reject(kEmptyDeck);
    // Asking for more than the deck holds is allowed and shows what there is: n = 5 with 3 cards
    // left gives 3.
    const size_t k = std::min(deck.size(), static_cast<size_t>(*n));
    t.LogLine(TrN(TABRILLO_TEXT_N("TableActions", "%1 looks at the top %n cards of the deck.",
                                  "%1 looks at the top card of the deck."),
                  static_cast<int>(k), {PlayerName(t, *pid)}));
    if (ShownToLooker(t, *pid)) {
        // The deck's last element is its top card, so copying from rbegin lists the top card
        // first: the deck A B C D with k = 2 shows D, C.
        std::vector<Int16> top(deck.rbegin(), deck.rbegin() + static_cast<std::ptrdiff_t>(k));
        t.Display().ShowTopCards(*pid, top);
    }
}

// After the two counts the line names ntop + nbottom cards: first those for the top, the uppermost
// first, then those for the bottom, the lowest last. Together they must be exactly the cards now
// on top of the deck.
void ArrangeTop(Command& cmd) {
    Table& t = cmd.table;
    auto pid = cmd.args.Int(), ntop = cmd.args.Int(), nbottom = cmd.args.Int();
    if (!pid || !ntop || !nbottom) return cmd.Reject(kBadNumber);
    if (!Table::IsValidPid(*pid)) return cmd.Reject(kNoPlayer);
    auto& deck = t.Locations[static_cast<size_t>(GetLID(*pid, kKindDeck))];
    const int k = *ntop + *nbottom;
    // Each count is tested as well as the sum, because -1 and 3 would add up to an acceptable 2.
    // The upper bound keeps deck.end() - k inside the list.
    if (*ntop < 0 || *nbottom < 0 || k < 1 || static_cast<size_t>(k) > deck.size())
        return cmd.Reject(kOutOfRange);
    // Collected in full before the deck is touched, so a bad id late in the line leaves the order
    // as it was.
    std::vector<Int16> named;
    named.reserve(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) {
        auto cid = cmd.args.Int();
        if (!cid) return cmd.Reject(kBadNumber);
        named.push_back(*cid);
    }
    // Each id must be one of the top k cards, and each named once: compare sorted copies.
    std::vector<Int16> top(deck.end() - k, deck.end());
    // A separate copy is sorted because the order in named is the order the player chose and is
    // needed below.
    std::vector<Int16> sortedNamed = named;
    std::sort(top.begin(), top.end());
    std::sort(sortedNamed.begin(), sortedNamed.end());
    // A repeated id would fail the comparison below too; testing it first gives the more exact
    // reason.
    if (std::adjacent_find(sortedNamed.begin(), sortedNamed.end()) != sortedNamed.end())
        return cmd.Reject(kNamedTwice);
    if (sortedNamed != top) return cmd.Reject(kNotOnTop);

    // The deck list runs bottom to top: the bottom group (its last named card lowest), the cards
    // below the ones looked at, then the top group (its first named card on top).
    std::vector<Int16> result;
    result.reserve(deck.size());
    // Reading named backwards turns top-first order into the deck's bottom-to-top order. Take the
    // deck A B C D E (E on top), ntop = 1, nbottom = 2 and the named cards D E C: this step adds C
    // E, the next A B, the last D. The deck becomes C E A B D, with D on top and C lowest.
    result.insert(result.end(), named.rbegin(), named.rbegin() + *nbottom);
    result.insert(result.end(), deck.begin(), deck.end() - k);
    result.insert(result.end(), named.rbegin() + *nbottom, named.rend());
    // deck refers to the list in the table, so this assignment is the change itself. It must stay
    // after the insert that still reads the old order.
    deck = std::move(result);

    const std::string& who = PlayerName(t, *pid);
    // The sum is at least 1, so the final branch is reached only when all the cards went to the
    // bottom. The log gives counts and no names.
    if (*ntop > 0 && *nbottom > 0) {
        //: %n cards go on top, %2 on the bottom.
        t.LogLine(TrN(TABRILLO_TEXT_N("TableActions",
                                      "%1 puts %n cards on top of the deck and %2 on the bottom.",
                                      "%1 puts %n card on top of the deck and %2 on the bottom."),
                      *ntop, {who, N(*nbottom)}));
    } else if (*ntop > 0) {
        t.LogLine(TrN(TABRILLO_TEXT_N("TableActions", "%1 puts %n cards back on top of the deck.",
                                      "%1 puts %n card back on top of the deck."),
                      *ntop, {who}));
    } else {
        t.LogLine(TrN(TABRILLO_TEXT_N("TableActions", "%1 puts %n cards on the bottom of the deck.",
                                      "%1 puts %n card on the bottom of the deck."),
                      *nbottom, {who}));
    }
    t.Display().RefreshCardList();
}

void ToBottom(Command& cmd) {
    Table& t = cmd.table;
    auto cid = cmd.args.Int();
    if (!cid) return cmd.Reject(kBadNumber);
    if (!t.IsInGame(*cid)) return cmd.Reject(kNoCard);
    Card& card = t.CardAt(*cid);
    // Place and face-down state are saved before the move, since both may differ afterwards and
    // the log wording depends on them.
    const Int16 oldLid = card.Location;
    const bool wasFaceDown = card.FaceDown;
    const LidParts from = SplitLID(oldLid);
    // The owner's deck, even when the other player controls the card.
    const Int16 deckLid = GetLID(card.OwnerPID, kKindDeck);
    // Position 1 is the bottom, as the deck list runs from bottom to top.
    t.MoveCard(*cid, deckLid, 1, -1);
    if (card.Location != deckLid) {  // a token, gone from the game
        t.LogLine(MoveNarrationText(t, card, oldLid, card.Location));
        return;
    }
    // Named only when it came from a place both players see.
    std::string shown = Tr(TABRILLO_TEXT("TableActions", "a card"));
    // On the field the name appears only if the card lay face up. A card from a hand or deck
    // matches none of these branches and stays "a card".
    if (oldLid == kLidField) {
        shown = wasFaceDown ? FaceDownCardText() : card.Name;
    } else if (from.kind == kKindGraveyard || from.kind == kKindExile) {
        shown = card.Name;
    } else if (from.kind == kKindFaceDownExile) {
        shown = FaceDownCardText();
    }
    // When the controller is not the owner, "the deck" would read as the controller's own, so the
    // other sentence says whose it is.
    if (card.OwnerPID == card.ControllerPID) {
        //: %1 a player, %2 a card.
        t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 puts %2 on the bottom of the deck."),
                     {ControllerName(t, card), shown}));
    } else {
        //: %1 a player, %2 a card, %3 the player whose deck it is.
        t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 puts %2 on the bottom of %3's deck."),
                     {ControllerName(t, card), shown, PlayerName(t, card.OwnerPID)}));
    }
}

// "exile CID [POS]", "exilefacedown CID [POS]": into the owner's exile, POS as for movecard.
void Exile(Command& cmd, bool faceDown) {
    Table& t = cmd.table;
    auto cid = cmd.args.Int();
    if (!cid) return cmd.Reject(kBadNumber);
    // Stands for no position given. It is replaced only if something is left on the line, so a POS
    // that is not a number is an error and not a silent default.
    std::optional<Int16> pos = Int16{-1};
    if (!cmd.args.Rest().empty()) pos = cmd.args.Int();
    if (!pos) return cmd.Reject(kBadNumber);
    if (!t.IsInGame(*cid)) return cmd.Reject(kNoCard);
    Card& card = t.CardAt(*cid);
    const Int16 oldLid = card.Location;
    const Int16 lid = GetLID(card.OwnerPID, faceDown ? kKindFaceDownExile : kKindExile);
    // Negative positions skip the range check and go to MoveCard as they are; 0 enters the check
    // and is refused.
    if (*pos >= 0) {
        // A card already in this pile does not count towards its length, as it leaves its old
        // place first. In a pile of 3, a card from elsewhere may go to 1 to 4, but one of the
        // three only to 1 to 3.
        const size_t len = t.Location(lid).size() - (oldLid == lid ? 1 : 0);
        if (*pos < 1 || static_cast<size_t>(*pos) > len + 1) return cmd.Reject(kBadPosition);
    }
    // Taken before the move so that the narration can tell how the card lay when it left.
    const bool wasFaceDown = card.FaceDown;
    t.MoveCard(*cid, lid, *pos, -1);
    // The location is read again after the move instead of using lid, so the line follows where
    // the card really ended up.
    t.LogLine(MoveNarrationText(t, card, oldLid, card.Location, wasFaceDown));
}

// Puts the whole hand into the deck, shuffles, and draws one card fewer than before.
void Mulligan(Command& cmd) {
    Table& t = cmd.table;
    auto pid = cmd.args.Int();
    RandomPart chance;
    const Text* why = nullptr;
    if (!pid) return cmd.Reject(kBadNumber);
    // The final true makes the plain form read a 64-bit shuffle seed in place of a 16-bit result.
    if (!TakeRandomPart(cmd.args, chance, &why, true)) return cmd.Reject(*why);
    if (!Table::IsValidPid(*pid)) return cmd.Reject(kNoPlayer);
    const Int16 handLid = GetLID(*pid, kKindHand), deckLid = GetLID(*pid, kKindDeck);
    auto& hand = t.Locations[static_cast<size_t>(handLid)];
    auto& deck = t.Locations[static_cast<size_t>(deckLid)];
    if (hand.empty()) return cmd.Reject(kEmptyHand);
    // Straight on the lists, with one refresh at the end: hand and deck cards have no pictures.
    const size_t before = hand.size();
    // A card's Location and the list holding its id must agree, so both are updated here and again
    // in the drawing loop.
    for (Int16 cid : hand) {
        t.CardAt(cid).Location = deckLid;
        deck.push_back(cid);
    }
    hand.clear();
    // Only the source of randomness differs between the forms. The stream is derived from the
    // word, the pid and the draw, so equal input gives both tables the same order.
    if (chance.draw) {
        ChanceStream stream(RandomAction{RandomWord::Mulligan, *pid, 0}.Purpose(), *chance.draw);
        t.ShuffleDeck(*pid, stream);
    } else {
        t.ShuffleDeck(*pid, *chance.number);
    }
    // Runs before - 1 times: 6 draws for a hand of 7, none for a hand of 1. The deck cannot run
    // out, as it has just received the whole old hand.
    for (size_t i = 0; i + 1 < before; ++i) {
        // The back of the list is the top of the deck.
        const Int16 cid = deck.back();
        deck.pop_back();
        hand.push_back(cid);
        t.CardAt(cid).Location = handLid;
    }
    if (before == 1) {
        t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 takes a mulligan and draws no cards."),
                     {PlayerName(t, *pid)}));
    } else {
        t.LogLine(TrN(TABRILLO_TEXT_N("TableActions", "%1 takes a mulligan and draws %n cards.",
                                      "%1 takes a mulligan and draws %n card."),
                      static_cast<int>(before) - 1, {PlayerName(t, *pid)}));
    }
    t.UpdatePlayerStatus();
    t.Display().RefreshCardList();
}

// ---- revealing ----

void ShowReveal(Table& t, Int16 pid, RevealKind kind, const std::vector<Int16>& cids) {
    // The reverse of ShownToLooker: the pictures go to the opponent of the player who reveals. In
    // solitaire there is none, so the log line alone remains.
    if (pid != t.LocalPID && t.GameMode != kModeSolitaire)
        t.Display().ShowRevealedCards(pid, kind, cids);
}

void RevealHand(Command& cmd) {
    Table& t = cmd.table;
    auto pid = cmd.args.Int();
    if (!pid) return cmd.Reject(kBadNumber);
    if (!Table::IsValidPid(*pid)) return cmd.Reject(kNoPlayer);
    const std::vector<Int16> hand = t.Location(GetLID(*pid, kKindHand));
    // Revealing an empty hand is a valid action that tells the opponent something, so it is logged
    // and not rejected.
    if (hand.empty()) {
        t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 reveals an empty hand."),
                     {PlayerName(t, *pid)}));
    } else {
        std::string names;
        // Limits the names in the log line only; the display below still gets the full hand.
        const size_t named = std::min(hand.size(), kMaxRevealNamesLogged);
        for (size_t i = 0; i < named; ++i) {
            if (i > 0) names += ", ";
            names += t.CardAt(hand[i]).Name;
        }
        if (named < hand.size()) {
            //: %2 the names of the first cards, %n how many more there are.
            t.LogLine(TrN(TABRILLO_TEXT_N("TableActions", "%1 reveals the hand: %2 and %n more.",
                                          "%1 reveals the hand: %2 and %n more."),
                          static_cast<int>(hand.size() - named), {PlayerName(t, *pid), names}));
        } else {
            //: %2 the names of the cards.
            t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 reveals the hand: %2."),
                         {PlayerName(t, *pid), names}));
        }
    }
    ShowReveal(t, *pid, RevealKind::Hand, hand);
}

void RevealRandom(Command& cmd) {
    Table& t = cmd.table;
    auto pid = cmd.args.Int();
    RandomPart chance;
    const Text* why = nullptr;
    if (!pid) return cmd.Reject(kBadNumber);
    if (!TakeRandomPart(cmd.args, chance, &why)) return cmd.Reject(*why);
    if (!Table::IsValidPid(*pid)) return cmd.Reject(kNoPlayer);
    const auto& hand = t.Location(GetLID(*pid, kKindHand));
    // Also guarantees that the stream is asked for a number below at least 1.
    if (hand.empty()) return cmd.Reject(kEmptyHand);
    // The 0 is only a placeholder for the draw form, which overwrites it next. A plain number
    // passes through unchanged.
    std::int64_t pos = chance.number.value_or(0);
    if (chance.draw) {
        ChanceStream stream(RandomAction{RandomWord::RevealRandom, *pid, 0}.Purpose(), *chance.draw);
        // Below counts from 0, so adding 1 gives the plain form's numbering: 1 to 7 for a hand of
        // 7.
        pos = 1 + stream.Below(static_cast<int>(hand.size()));
    }
    // Matters for the plain form, whose number comes straight from the line. Testing pos < 1 first
    // keeps a negative value out of the unsigned comparison.
    if (pos < 1 || static_cast<size_t>(pos) > hand.size()) return cmd.Reject(kBadPosition);
    const Int16 cid = hand[static_cast<size_t>(pos - 1)];
    t.LogLine(Tr(TABRILLO_TEXT("TableActions", "%1 reveals a random card from the hand: %2."),
                 {PlayerName(t, *pid), t.CardAt(cid).Name}));
    ShowReveal(t, *pid, RevealKind::RandomCard, {cid});
}

void RevealCard(Command& cmd) {
    Table& t = cmd.table;
    auto pid = cmd.args.Int(), cid = cmd.args.Int();
    if (!pid || !cid) return cmd.Reject(kBadNumber);
    if (!Table::IsValidPid(*pid)) return cmd.Reject(kNoPlayer);
    if (!t.IsInGame(*cid)) return cmd.Reject(kNoCard);
    const Card& card = t.CardAt(*cid);
    // Two kinds of hidden card may be revealed: one in this player's hand, or a face-down one on
    // the field that this player controls. Revealing changes neither place nor FaceDown, so the
    // card stays face down afterwards.
    const bool inHand = card.Location == GetLID(*pid, kKindHand);
    const bool ownFaceDown =
        card.Location == kLidField && card.FaceDown && card.ControllerPID == *pid;
    if (!inHand && !ownFaceDown) return cmd.Reject(kNotInHand);
    t.LogLine(Tr(inHand ? TABRILLO_TEXT("TableActions", "%1 reveals %2.")
                        : TABRILLO_TEXT("TableActions", "%1 reveals a face-down card: %2."),
                 {PlayerName(t, *pid), card.Name}));
    ShowReveal(t, *pid, RevealKind::ChosenCard, {card.Cid});
}

// ---- chance ----

void RollDie(Command& cmd) {
    Table& t = cmd.table;
    auto pid = cmd.args.Int(), sides = cmd.args.Int();
    RandomPart chance;
    const Text* why = nullptr;
    if (!pid || !sides) return cmd.Reject(kBadNumber);
    if (!TakeRandomPart(cmd.args, chance, &why)) return cmd.Reject(*why);
    if (!Table::IsValidPid(*pid)) return cmd.Reject(kNoPlayer);
    // Checked before the draw is used, because sides is the bound given to the stream.
    if (*sides < 2 || *sides > kMaxDieSides) return cmd.Reject(kOutOfRange);
    std::int64_t result = chance.number.value_or(0);
    if (chance.draw) {
        // The number of sides is part of the action, alongside word and pid, where the other
        // random words pass 0.
        ChanceStream stream(RandomAction{RandomWord::RollDie, *pid, *sides}.Purpose(), *chance.draw);
        result = 1 + stream.Below(*sides);
    }
    // Applies to both forms; for a 6-sided die, a plain 0 or 7 is refused.
    if (result < 1 || result > *sides) return cmd.Reject(kOutOfRange);
    //: %1 a player, %2 the die's sides, %3 what it shows.
    t.LogLine(Tr(SaysAn(*sides) ? TABRILLO_TEXT("TableActions", "%1 rolls an %2-sided die: %3.")
                                : TABRILLO_TEXT("TableActions", "%1 rolls a %2-sided die: %3."),
                 {PlayerName(t, *pid), N(*sides), N(static_cast<int>(result))}));
}

void FlipCoin(Command& cmd) {
    Table& t = cmd.table;
    auto pid = cmd.args.Int();
    RandomPart chance;
    const Text* why = nullptr;
    if (!pid) return cmd.Reject(kBadNumber);
    if (!TakeRandomPart(cmd.args, chance, &why)) return cmd.Reject(*why);
    if (!Table::IsValidPid(*pid)) return cmd.Reject(kNoPlayer);
    std::int64_t result = chance.number.value_or(0);
    if (chance.draw) {
        ChanceStream stream(RandomAction{RandomWord::FlipCoin, *pid, 0}.Purpose(), *chance.draw);
        // Gives 0 or 1 with no 1 added, matching the plain form, where 0 is heads and 1 is tails.
        result = stream.Below(2);
    }
    // Without this, a plain 2 would be logged as tails.
    if (result != 0 && result != 1) return cmd.Reject(kOutOfRange);
    t.LogLine(Tr(result == 0 ? TABRILLO_TEXT("TableActions", "%1 flips a coin: heads.")
                             : TABRILLO_TEXT("TableActions", "%1 flips a coin: tails."),
                 {PlayerName(t, *pid)}));
}

}  // namespace

// The return value says whether the word was recognised, not whether the action was carried out: a
// rejected line still gives true.
bool ExecuteTableAction(std::string_view word, Command& cmd) {
    if (word == "addcounter") {
        CardCounter(cmd, CounterOp::Add);
    } else if (word == "removecounter") {
        CardCounter(cmd, CounterOp::Remove);
    } else if (word == "setcounter") {
        CardCounter(cmd, CounterOp::Set);
    } else if (word == "addplayercounter") {
        PlayerCounter(cmd, CounterOp::Add);
    } else if (word == "removeplayercounter") {
        PlayerCounter(cmd, CounterOp::Remove);
    } else if (word == "setplayercounter") {
        PlayerCounter(cmd, CounterOp::Set);
    } else if (word == "createtoken") {
        CreateToken(cmd);
    } else if (word == "playfacedown") {
        PlayFaceDown(cmd);
    } else if (word == "turnfaceup") {
        TurnFaceUp(cmd);
    } else if (word == "lookattop") {
        LookAtTop(cmd);
    } else if (word == "arrangetop") {
        ArrangeTop(cmd);
    } else if (word == "revealhand") {
        RevealHand(cmd);
    } else if (word == "revealrandom") {
        RevealRandom(cmd);
    } else if (word == "revealcard") {
        RevealCard(cmd);
    } else if (word == "tobottom") {
        ToBottom(cmd);
    } else if (word == "exile" || word == "exilefacedown") {
        // Both words share one handler, and the comparison supplies the face-down flag.
        Exile(cmd, word == "exilefacedown");
    } else if (word == "mulligan") {
        Mulligan(cmd);
    } else if (word == "rolldie") {
        RollDie(cmd);
    } else if (word == "flipcoin") {
        FlipCoin(cmd);
    } else {
        // Not one of the words above, so the answer of ExecuteTableMark becomes the answer for the
        // line.
        return ExecuteTableMark(word, cmd);
    }
    return true;
}

}  // namespace tabrillo::detail
