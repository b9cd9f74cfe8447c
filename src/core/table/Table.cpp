#include "core/table/Table.h"

#include <algorithm>

#include "core/table/Chance.h"
#include "core/table/Printable.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {

namespace detail {
Token NextToken(std::string_view& text);
}

Int16 GetLID(Int16 pid, Int16 kind) { return static_cast<Int16>(3 * pid - kind + 1); }

LidParts SplitLID(Int16 lid) {
    if (lid == 0 || lid == -1) return {0, lid};
    if (lid >= 4) return {2, static_cast<Int16>(7 - lid)};
    return {1, static_cast<Int16>(4 - lid)};
}

Table::Table(ICardDatabase& db, IDisplay& display) : db_(&db), display_(&display) {}

Card* Table::CreateCard(const std::string& name, Int16 ownpid) {
    if (CardCount() >= kMaxCards) return nullptr;
    auto card = std::make_unique<Card>();
    card->Init(*db_, name, ownpid);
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

Card MakeToken(const TokenSpec& spec, Int16 ownpid) {
    Card card;
    card.Name = spec.name;
    card.Border = 0;
    card.CardType = kTokenCardType;
    card.Power = CardValueFromText(spec.power.empty() ? NullableText() : spec.power);
    card.Toughness = CardValueFromText(spec.toughness.empty() ? NullableText() : spec.toughness);
    if (!spec.text.empty()) card.Text = spec.text + "\r\n";  // card texts end lines in CR LF
    card.Class = ClassifyCardType(card.CardType);
    card.OwnerPID = card.ControllerPID = ownpid;
    card.IsToken = true;
    return card;
}

Table::Snapshot Table::Save() const {
    Snapshot s;
    s.localPid = LocalPID;
    s.remotePid = RemotePID;
    s.gameMode = GameMode;
    s.turnNumber = TurnNumber;
    s.players = Players;
    s.locations = Locations;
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
    cards_.clear();
    ClearArena();
}

void Table::LoadDecks(const std::string& player1Text, const std::string& player2Text) {
    for (Int16 i = 1; i <= 2; ++i) {
        if (i == 2 && GameMode == kModeSolitaire) break;
        // Read through a view: taking each token off the front of a string copy would make a
        // long deck text from the peer quadratic.
        std::string_view rest(i == 1 ? player1Text : player2Text);
        Players[static_cast<size_t>(i)].Name = detail::NextToken(rest).ToString();
        Players[static_cast<size_t>(i)].Life = 20;
        while (true) {
            Token t = detail::NextToken(rest);
            if (t.IsEmptyString()) break;
            Card* card = CreateCard(t.ToString(), i);
            if (card == nullptr) break;
            MoveCard(card->Cid, GetLID(i, kKindDeck), -1, -1);
        }
    }
    if (onDecksLoaded) onDecksLoaded(player1Text, GameMode == kModeSolitaire ? "" : player2Text);
}

void Table::SetUpSolitaire(const std::string& deckText) {
    InitTable();
    GameMode = kModeSolitaire;
    LocalPID = 1;
    RemotePID = 2;
    LoadDecks(deckText);
}

void Table::MoveCard(Int16 cid, Int16 newLid, Int16 x, Int16 y) {
    Card& card = CardAt(cid);
    Int16 oldLid = card.Location;
    if (oldLid == kLidField) {
        if (newLid != kLidField) {
            card.Tapped = false;
            card.FaceDown = false;
            card.Counters.Clear();
            if (card.IsToken) newLid = kLidNowhere;
        }
    } else if (oldLid >= 1 && oldLid <= 6) {
        auto& list = Locations[static_cast<size_t>(oldLid)];
        auto it = std::find(list.begin(), list.end(), cid);
        if (it != list.end()) list.erase(it);
    }
    card.Location = newLid;
    // The field position is kept with the card, so the dump compares it and undo can restore it.
    card.LocationX = newLid == kLidField ? x : 0;
    card.LocationY = newLid == kLidField ? y : 0;
    if (newLid >= 1 && newLid <= 6) {
        auto& list = Locations[static_cast<size_t>(newLid)];
        if (x < 0 || static_cast<size_t>(x) > list.size()) {
            list.push_back(cid);
        } else {
            list.insert(list.begin() + std::max(0, x - 1), cid);
        }
    }
    ShowMove(card, oldLid, newLid, x, y);
}

void Table::ShuffleDeck(Int16 pid, std::int64_t seed) {
    auto& deck = Locations[static_cast<size_t>(GetLID(pid, kKindDeck))];
    rng_.Seed(seed);
    for (int pass = 0; pass < 2; ++pass) {
        const int n = static_cast<int>(deck.size());
        for (int i = 1; i <= n; ++i) {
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

void Table::ShowMove(const Card& card, Int16 oldLid, Int16 newLid, Int16 x, Int16 y) {
    if (oldLid == kLidField && newLid == kLidField) {
        display_->MovePicture(card.Cid, x, y);
        display_->RaisePicture(card.Cid);
        return;
    }
    if (oldLid == kLidField) {
        display_->DestroyPicture(card.Cid);
    } else if (oldLid >= 1 && oldLid <= 6) {
        UpdatePlayerStatus();
        display_->RefreshCardList();
    }
    if (newLid == kLidField) {
        display_->CreatePicture(card.Cid, x, y, SmallCardSize.width, SmallCardSize.height);
        display_->PaintPicture(card);
        display_->RaisePicture(card.Cid);
    } else if (newLid >= 1 && newLid <= 6) {
        UpdatePlayerStatus();
        display_->RefreshCardList();
    }
}

void Table::RedrawCard(const Card& card) {
    if (card.Location == kLidField) {
        display_->PaintPicture(card);
    } else if (card.Location >= 1 && card.Location <= 6) {
        display_->RefreshCardList();
    }
}

bool Table::IsMyTurn() const {
    if (GameMode == kModeSolitaire) return true;
    return (TurnNumber % 2) + 1 != LocalPID;
}

void Table::LogLine(const std::string& text) {
    if (!text.empty()) {
        // Text from the peer must not start a log line of its own ("@ Ann says: ...").
        std::string line;
        line.reserve(text.size() + 4);
        line += "@ ";
        line += Printable(text);
        line += "\r\n";
        display_->AppendLog(line);
    }
    display_->Beep();
}

}  // namespace tabrillo
