/*
 * Holds the state changes of the two-player card table and tells the display about them. Cards
 * live in a registry indexed by id, while decks, hands and other piles are lists of those ids, so
 * a move edits the card's own fields and up to two lists. LoadDecks creates cards and places them
 * through MoveCard, which also keeps attachments and arrows in step and then has ShowMove update
 * pictures, card list and status. The attachment methods share attachedCards_, which must equal
 * the number of cards with a host, because AttachmentsOf finds nothing while it is zero. InitTable
 * has to run before a solitaire game is loaded, since it resets the mode and player ids.
 */
#include "core/table/Table.h"

#include <algorithm>

#include "core/table/Chance.h"
#include "core/table/Printable.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {

namespace detail {
Token NextToken(std::string_view& text);
}

// Player 1 gets lists 1 to 3 and player 2 lists 4 to 6, with kind 1 last: pid 2 and kind 1 give 6
// - 1 + 1 = 6, pid 1 and kind 3 give 1.
Int16 GetLID(Int16 pid, Int16 kind) {
    if (kind == kKindExile) return static_cast<Int16>(6 + pid);
    if (kind == kKindFaceDownExile) return static_cast<Int16>(8 + pid);
    return static_cast<Int16>(3 * pid - kind + 1);
}

// The inverse of GetLID: 5 gives player 2 and kind 7 - 5 = 2. The lids 0 and -1 belong to no
// player, so pid is 0 and the lid itself comes back as the kind.
LidParts SplitLID(Int16 lid) {
    if (lid == 0 || lid == -1) return {0, lid};
    if (IsExileLid(lid)) {
        const Int16 kind = IsFaceDownExileLid(lid) ? kKindFaceDownExile : kKindExile;
        return {static_cast<Int16>(lid - (kind == kKindExile ? 6 : 8)), kind};
    }
    if (lid >= 4) return {2, static_cast<Int16>(7 - lid)};
    return {1, static_cast<Int16>(4 - lid)};
}

Table::Table(ICardDatabase& db, IDisplay& display) : db_(&db), display_(&display) {}

Card* Table::CreateCard(const std::string& name, Int16 ownpid) {
    if (CardCount() >= kMaxCards) return nullptr;
    auto card = std::make_unique<Card>();
    card->Init(*db_, name, ownpid);
    // The id is the card's registry position plus one, which CardAt relies on, so it must be taken
    // before the card is appended.
    card->Cid = static_cast<Int16>(CardCount() + 1);
    cards_.push_back(std::move(card));
    return cards_.back().get();
}

Card* Table::CreateToken(const TokenSpec& spec, Int16 ownpid) {
    if (CardCount() >= kMaxCards) return nullptr;
    auto card = std::make_unique<Card>(MakeToken(spec, ownpid));
    card->Cid = static_cast<Int16>(CardCount() + 1);
    cards_.push_back(std::move(card));
    return cards_.back().get();
}

// Builds the card without an id; CreateToken assigns that when it registers the copy.
Card MakeToken(const TokenSpec& spec, Int16 ownpid) {
    Card card;
    card.Name = spec.name;
    card.Border = 0;
    card.CardType = kTokenCardType;
    // An empty power or toughness goes in as a default NullableText instead of an empty text.
    card.Power = CardValueFromText(spec.power.empty() ? NullableText() : spec.power);
    card.Toughness = CardValueFromText(spec.toughness.empty() ? NullableText() : spec.toughness);
    if (!spec.text.empty()) card.Text = spec.text + "\r\n";  // card texts end lines in CR LF
    card.Class = ClassifyCardType(card.CardType);
    card.OwnerPID = card.ControllerPID = ownpid;
    card.IsToken = true;
    return card;
}

// Copies the cards by value, so later play cannot change the snapshot. The generator is included,
// so draws after a Restore repeat those that followed the Save.
Table::Snapshot Table::Save() const {
    Snapshot s;
    s.localPid = LocalPID;
    s.remotePid = RemotePID;
    s.gameMode = GameMode;
    s.turnNumber = TurnNumber;
    s.players = Players;
    s.locations = Locations;
    s.arrows = Arrows;
    s.phasesShown = PhasesShown;
    s.phase = Phase;
    s.bigCardSize = BigCardSize;
    s.smallCardSize = SmallCardSize;
    s.cards.reserve(cards_.size());
    for (const auto& card : cards_) s.cards.push_back(*card);
    s.rng = rng_;
    return s;
}

void Table::Restore(const Snapshot& s) {
    LocalPID = s.localPid;
    RemotePID = s.remotePid;
    GameMode = s.gameMode;
    TurnNumber = s.turnNumber;
    Players = s.players;
    Locations = s.locations;
    Arrows = s.arrows;
    PhasesShown = s.phasesShown;
    Phase = s.phase;
    BigCardSize = s.bigCardSize;
    SmallCardSize = s.smallCardSize;
    // Cards that exist in both keep their objects, so views holding one stay valid.
    if (cards_.size() > s.cards.size())
        cards_.resize(s.cards.size());
    for (std::size_t i = 0; i < s.cards.size(); ++i) {
        if (i < cards_.size()) {
            *cards_[i] = s.cards[i];
        } else {
            cards_.push_back(std::make_unique<Card>(s.cards[i]));
        }
    }
    rng_ = s.rng;
    // The snapshot does not carry this count, so it is rebuilt from the restored cards.
    attachedCards_ = 0;
    for (const auto& card : cards_) attachedCards_ += card->AttachedTo != 0 ? 1 : 0;
}

void Table::InitTable() {
    LocalPID = -1;
    RemotePID = -1;
    GameMode = kModeNone;
    TurnNumber = -1;
    for (Player& p : Players) {
        p.Name.clear();
        p.Counters.Clear();
    }
    for (auto& loc : Locations) loc.clear();
    // Remembered before the clearing, so that the display is told of arrows and phases only if
    // there were some to take away.
    const bool hadArrows = !Arrows.empty();
    const bool hadPhases = PhasesShown;
    Arrows.clear();
    PhasesShown = false;
    Phase = 0;
    cards_.clear();
    attachedCards_ = 0;
    // Comes after the state is emptied, because the title and status lines are built from it.
    ClearArena();
    if (hadArrows) ShowArrows();
    if (hadPhases) ShowPhase();
}

void Table::LoadDecks(const std::string& player1Text, const std::string& player2Text) {
    for (Int16 i = 1; i <= 2; ++i) {
        if (i == 2 && GameMode == kModeSolitaire) break;
        // Read through a view: taking each token off the front of a string copy would make a
        // long deck text from the peer quadratic.
        std::string_view rest(i == 1 ? player1Text : player2Text);
        // The first token of a deck text is the player's name; the rest are card names up to the
        // first empty token or a full registry.
        Players[static_cast<size_t>(i)].Name = detail::NextToken(rest).ToString();
        Players[static_cast<size_t>(i)].Life = 20;
        while (true) {
            Token t = detail::NextToken(rest);
            if (t.IsEmptyString()) break;
            Card* card = CreateCard(t.ToString(), i);
            if (card == nullptr) break;
            // Position -1 appends, so the deck starts in the order of the text.
            MoveCard(card->Cid, GetLID(i, kKindDeck), -1, -1);
        }
    }
    if (onDecksLoaded) onDecksLoaded(player1Text, GameMode == kModeSolitaire ? "" : player2Text);
}

void Table::SetUpSolitaire(const std::string& deckText) {
    InitTable();
    // Set after InitTable, which would reset it, and before LoadDecks, which skips player 2 in
    // this mode.
    GameMode = kModeSolitaire;
    LocalPID = 1;
    RemotePID = 2;
    LoadDecks(deckText);
}

void Table::MoveCard(Int16 cid, Int16 newLid, Int16 x, Int16 y) {
    Card& card = CardAt(cid);
    Int16 oldLid = card.Location;
    const bool leavesField = oldLid == kLidField && newLid != kLidField;
    if (leavesField) {
        card.Tapped = false;
        card.FaceDown = false;
        card.Counters.Clear();
        card.NoUntap = false;
        card.Note.clear();
        // Redirected before the location is stored, so that the lists and the display also treat
        // the token as gone.
        if (card.IsToken) newLid = kLidNowhere;
    } else if (IsListLid(oldLid)) {
        auto& list = Locations[static_cast<size_t>(oldLid)];
        auto it = std::find(list.begin(), list.end(), cid);
        if (it != list.end()) list.erase(it);
    }
    // Moving an attached card away detaches it.
    const Int16 oldHost = card.AttachedTo;
    if (oldHost != 0) {
        card.AttachedTo = 0;
        --attachedCards_;
    }
    card.Location = newLid;
    // The field position is kept with the card, so the dump compares it and undo can restore it.
    card.LocationX = newLid == kLidField ? x : 0;
    card.LocationY = newLid == kLidField ? y : 0;
    if (IsListLid(newLid)) {
        auto& list = Locations[static_cast<size_t>(newLid)];
        // x counts from 1 in the list as it is after the removal above. With 5 cards left, x = 3
        // inserts at index 2, x = 5 lands before the last card, and x = 6 or a negative x appends.
        if (x < 0 || static_cast<size_t>(x) > list.size()) {
            list.push_back(cid);
        } else {
            list.insert(list.begin() + std::max(0, x - 1), cid);
        }
    }
    ShowMove(card, oldLid, newLid, x, y);
    // Attachments and arrows exist only between cards on the field, so a card coming from
    // elsewhere has none to update.
    if (oldLid != kLidField) return;
    if (leavesField) {
        // Its own attached cards stay where they lie; arrows with an end on it are gone.
        if (attachedCards_ > 0) {
            for (Int16 other : AttachmentsOf(cid)) {
                CardAt(other).AttachedTo = 0;
                --attachedCards_;
                RedrawCard(CardAt(other));
            }
        }
        if (RemoveArrowsAt(cid)) ShowArrows();
    } else {
        if (oldHost != 0) RedrawCard(card);
        // The card has its new position by now, so its attached cards follow it there.
        LayOutAttachments(cid);
    }
    if (oldHost != 0) {
        // The card no longer names this host, so the remaining ones close the gap it left.
        LayOutAttachments(oldHost);
        RedrawCard(CardAt(oldHost));
    }
}

std::vector<Int16> Table::AttachmentsOf(Int16 host) const {
    std::vector<Int16> out;
    if (attachedCards_ == 0) return out;
    for (const auto& card : cards_) {
        if (card->AttachedTo == host) out.push_back(card->Cid);
    }
    return out;
}

void Table::Attach(Int16 cid, Int16 host) {
    Card& card = CardAt(cid);
    const Int16 oldHost = card.AttachedTo;
    // Counted only when the card had no host, as a change of host leaves the total alone. It must
    // precede the layout, which would find no attachments at a count of zero.
    if (oldHost == 0) ++attachedCards_;
    card.AttachedTo = host;
    if (oldHost != 0 && oldHost != host) {
        LayOutAttachments(oldHost);
        RedrawCard(CardAt(oldHost));
    }
    LayOutAttachments(host);
    // The group shows in one size, small, so each attached card shows under its host.
    display_->ResizePicture(cid, SmallCardSize.width, SmallCardSize.height);
    display_->ResizePicture(host, SmallCardSize.width, SmallCardSize.height);
    RedrawCard(card);
    RedrawCard(CardAt(host));
}

void Table::ResizeGroup(Int16 cid, PictureSize size) {
    // Either a host or one of its attached cards may be given; both lead to the same group.
    const Int16 host = CardAt(cid).AttachedTo != 0 ? CardAt(cid).AttachedTo : cid;
    std::vector<Int16> group = AttachmentsOf(host);
    group.push_back(host);
    for (Int16 member : group) {
        display_->ResizePicture(member, size.width, size.height);
        display_->PaintPicture(CardAt(member));
    }
}

void Table::Detach(Int16 cid) {
    Card& card = CardAt(cid);
    const Int16 host = card.AttachedTo;
    if (host == 0) return;
    card.AttachedTo = 0;
    --attachedCards_;
    LayOutAttachments(host);
    RedrawCard(card);
    RedrawCard(CardAt(host));
}

// Places the k-th attached card kAttachStep * k below the host: with the host at y = 100 they lie
// at 112, 124 and 136. If the first is detached, the second moves up from 124 to 112. Only cards
// whose position changes are moved on the display, but the group is restacked in either case.
void Table::LayOutAttachments(Int16 host) {
    const std::vector<Int16> attached = AttachmentsOf(host);
    if (attached.empty()) return;
    const Card& h = CardAt(host);
    int k = 0;
    for (Int16 cid : attached) {
        Card& card = CardAt(cid);
        ++k;
        // The sum is made in int and capped, since a host near the lower limit would otherwise
        // push y past the 16-bit range.
        const auto y = static_cast<Int16>(std::min(32767, h.LocationY + kAttachStep * k));
        if (card.LocationX != h.LocationX || card.LocationY != y) {
            card.LocationX = h.LocationX;
            card.LocationY = y;
            display_->MovePicture(cid, card.LocationX, card.LocationY);
        }
    }
    RaiseGroup(host);
}

void Table::RaiseGroup(Int16 cid) {
    const Int16 host = CardAt(cid).AttachedTo != 0 ? CardAt(cid).AttachedTo : cid;
    const std::vector<Int16> attached = AttachmentsOf(host);
    // The farthest first, so each nearer one and then the host lie over it.
    for (auto it = attached.rbegin(); it != attached.rend(); ++it) display_->RaisePicture(*it);
    display_->RaisePicture(host);
}

void Table::RaiseAttachedGroups() {
    if (attachedCards_ == 0) return;
    // Indexed by card id, which starts at 1, hence the extra element. It keeps a host with several
    // cards from being raised repeatedly.
    std::vector<bool> raised(cards_.size() + 1, false);
    for (const auto& card : cards_) {
        const Int16 host = card->AttachedTo;
        if (host != 0 && !raised[static_cast<size_t>(host)]) {
            raised[static_cast<size_t>(host)] = true;
            RaiseGroup(host);
        }
    }
}

bool Table::RemoveArrowsAt(Int16 cid) {
    // remove_if keeps the order of the arrows that stay, so the list remains sorted.
    const auto gone = std::remove_if(Arrows.begin(), Arrows.end(), [cid](const Arrow& a) {
        return a.from == cid || a.toCid == cid;
    });
    if (gone == Arrows.end()) return false;
    Arrows.erase(gone, Arrows.end());
    return true;
}

void Table::ShuffleDeck(Int16 pid, std::int64_t seed) {
    auto& deck = Locations[static_cast<size_t>(GetLID(pid, kKindDeck))];
    rng_.Seed(seed);
    for (int pass = 0; pass < 2; ++pass) {
        const int n = static_cast<int>(deck.size());
        for (int i = 1; i <= n; ++i) {
            // Picked cards go to the back, so the unpicked ones are always the first n - i + 1.
            // For A B C, picks 1, 0, 0 give A C B, then C B A, then B A C. The last pick can only
            // be 0 but still uses a draw; skipping it would change the second pass and later
            // random results.
            const int j = rng_.Below(n - i + 1);  // 0-based among the cards not yet moved
            Int16 moved = deck[static_cast<size_t>(j)];
            deck.erase(deck.begin() + j);
            deck.push_back(moved);
        }
    }
}

void Table::ShuffleDeck(Int16 pid, ChanceStream& stream) {
    auto& deck = Locations[static_cast<size_t>(GetLID(pid, kKindDeck))];
    // From the top down, each place takes one of the cards at or below it.
    for (size_t i = deck.size(); i-- > 1;) {
        const auto j = static_cast<size_t>(stream.Below(static_cast<int>(i + 1)));
        std::swap(deck[i], deck[j]);
    }
}

// Only cards on the field have a picture, so entering creates one and leaving destroys it.
// MoveCard calls this after updating the lists, because the status line counts the hand from them.
void Table::ShowMove(const Card& card, Int16 oldLid, Int16 newLid, Int16 x, Int16 y) {
    if (oldLid == kLidField && newLid == kLidField) {
        display_->MovePicture(card.Cid, x, y);
        display_->RaisePicture(card.Cid);
        return;
    }
    if (oldLid == kLidField) {
        display_->DestroyPicture(card.Cid);
    } else if (IsListLid(oldLid)) {
        UpdatePlayerStatus();
        display_->RefreshCardList();
    }
    if (newLid == kLidField) {
        display_->CreatePicture(card.Cid, x, y, SmallCardSize.width, SmallCardSize.height);
        display_->PaintPicture(card);
        display_->RaisePicture(card.Cid);
    } else if (IsListLid(newLid)) {
        UpdatePlayerStatus();
        display_->RefreshCardList();
    }
}

void Table::RedrawCard(const Card& card) {
    if (card.Location == kLidField) {
        display_->PaintPicture(card);
    } else if (IsListLid(card.Location)) {
        display_->RefreshCardList();
    }
}

bool Table::IsMyTurn() const {
    if (GameMode == kModeSolitaire) return true;
    // Odd turns are player 1's: turn 1 gives 1 + 1 = 2, which differs from 1. At -1, with no game,
    // the left side is 0 and the result is true, so TurnStateText tests for that value first.
    return (TurnNumber % 2) + 1 != LocalPID;
}

void Table::LogLine(const std::string& text) {
    if (!text.empty()) {
        // Text from the peer must not start a log line of its own ("@ Ann says: ...").
        std::string line;
        line.reserve(text.size() + 4);
        line += "@ ";
        line += Printable(text);
        // Added after Printable, which would have turned the line end into visible escapes.
        line += "\r\n";
        display_->AppendLog(line);
    }
    display_->Beep();
}

}  // namespace tabrillo
