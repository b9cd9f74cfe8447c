#pragma once

#include <functional>

#include "core/table/Card.h"
#include "core/table/Types.h"

namespace tabrillo {

class ArenaContext;
class ArenaField;

// What the card popup and the card list's popups do with one card: each item a command line,
// or a look at the card as this table may show it. context, field and showCardInfo must
// outlive it; showCardInfo is read when used, and nothing is shown while it is unset.
class CardCommands {
  public:
    enum class Item {
        View,
        Tap,  // or untap, as the card lies
        SwitchController,
        Bury,
        ToHand,
        ToDeckTop,
        SwitchSize,
        Peek,
        TurnFaceUp,
        Reveal,
        ToBottom,
        PlayFaceDown,  // from the hand, to a free place on the field
        Exile,
        ExileFaceDown,
        RemoveArrows,  // the local player's arrows from the card
        Detach,
        NoUntap,  // the doesn't-untap mark on or off, as the card has it
    };

    CardCommands(const ArenaContext& context, const ArenaField& field,
                 const std::function<void(const Card&)>& showCardInfo)
        : c_(context), field_(field), showCardInfo_(showCardInfo) {}

    // An item of the field card's popup on card cid. All but View and RemoveArrows need the
    // local player to control the card, and the user is told when he does not.
    void OnFieldCard(Int16 cid, Item item) const;
    // An item of a card list popup on card cid (0: no card is chosen, nothing happens).
    void OnListCard(Int16 cid, Item item) const;

    // The card as this table shows it: a face-down card without its face.
    void ViewCard(Int16 cid) const;
    // An own face-down card's face.
    void PeekCard(Int16 cid) const;

  private:
    // The items both kinds of popup have: revealing and the moves to a location of one's own.
    void OnAnyCard(Int16 cid, Item item) const;

    const ArenaContext& c_;
    const ArenaField& field_;
    const std::function<void(const Card&)>& showCardInfo_;
};

}  // namespace tabrillo
