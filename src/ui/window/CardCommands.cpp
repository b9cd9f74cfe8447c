/*
 * Turns an item chosen in a card popup into a command line for the table, or into a look at the
 * card. OnFieldCard and OnListCard handle what belongs to their own popup and hand the rest to
 * OnAnyCard, which holds the items both share. Nothing here changes the table directly: lines go
 * out through the context's Send, and the table is read afresh at each call. OnFieldCard checks
 * control of the card before the items that need it, while OnListCard makes no such check.
 */
#include "ui/window/CardCommands.h"

#include "core/table/TableActions.h"
#include "ui/arena/ArenaField.h"
#include "ui/window/ArenaContext.h"

namespace tabrillo {

void CardCommands::OnFieldCard(Int16 cid, Item item) const {
    const Table& table = c_.table();
    if (item == Item::View) {
        ViewCard(cid);
        return;
    }
    if (item == Item::RemoveArrows) {
        // Copied first: each line changes the table's arrows.
        const std::vector<Arrow> arrows = table.Arrows;
        for (const Arrow& a : arrows) {
            // Only arrows that start at this card and belong to the local player go; arrows that
            // point at the card stay.
            if (a.pid == table.LocalPID && a.from == cid) {
                c_.Send(ArrowLine(a, true));
            }
        }
        return;
    }
    // View and RemoveArrows have returned by now, so this one check covers every item below, those
    // passed on to OnAnyCard included.
    if (!c_.IsController(cid)) {
        return;
    }
    switch (item) {
        case Item::Tap:
            c_.Send((table.CardAt(cid).Tapped ? "untapcard " : "tapcard ") + std::to_string(cid));
            break;
        case Item::SwitchController:
            c_.Send("setcardcontroller " + std::to_string(cid) + " " + std::to_string(table.RemotePID));
            break;
        case Item::SwitchSize:
            if (const CardPicture* pic = field_.Picture(cid)) {  // else it left the field
                // The picture's present width decides: if small cards are 60 wide, a picture 60
                // wide asks for the big size and any other width for the small one.
                const bool small = pic->width() == table.SmallCardSize.width;
                c_.Send((small ? "asbigcard " : "assmallcard ") + std::to_string(cid));
            }
            break;
        case Item::Peek:
            PeekCard(cid);
            break;
        case Item::TurnFaceUp:
            c_.Send("turnfaceup " + std::to_string(cid));
            break;
        case Item::Detach:
            c_.Send("detach " + std::to_string(cid));
            break;
        case Item::NoUntap:
            // The line carries the state wanted, not a toggle: a card that has the mark sends 0,
            // one without it sends 1.
            c_.Send("nountap " + std::to_string(cid) + (table.CardAt(cid).NoUntap ? " 0" : " 1"));
            break;
        default:
            OnAnyCard(cid, item);
            break;
    }
}

void CardCommands::OnListCard(Int16 cid, Item item) const {
    if (cid == 0) {
        return;
    }
    const Table& table = c_.table();
    if (item == Item::View) {
        ViewCard(cid);
    } else if (item == Item::PlayFaceDown) {
        const QPoint at =
            field_.FreePlace(QSize(table.SmallCardSize.width, table.SmallCardSize.height));
        c_.Send("playfacedown " + std::to_string(cid) + " " + std::to_string(at.x()) + " " + std::to_string(at.y()));
    } else {
        OnAnyCard(cid, item);
    }
}

void CardCommands::OnAnyCard(Int16 cid, Item item) const {
    const Int16 local = c_.table().LocalPID;
    switch (item) {
        case Item::Reveal:
            c_.Send("revealcard " + std::to_string(local) + " " + std::to_string(cid));
            break;
        case Item::ToBottom:
            c_.Send("tobottom " + std::to_string(cid));
            break;
        case Item::Exile:
        case Item::ExileFaceDown:
            c_.Send(ExileLine(cid, item == Item::ExileFaceDown));
            break;
        case Item::Bury:
        case Item::ToHand:
        case Item::ToDeckTop: {
            const Int16 kind = item == Item::Bury     ? kKindGraveyard
                               : item == Item::ToHand ? kKindHand
                                                      : kKindDeck;
            // A move to the field carries x and y in the last two places; a move to one of these
            // locations has -1 -1 there.
            c_.Send("movecard " + std::to_string(cid) + " " + std::to_string(GetLID(local, kind)) + " -1 -1");
            break;
        }
        // Items that belong to one popup only, such as PlayFaceDown coming from OnFieldCard, end
        // here without effect.
        default:
            break;
    }
}

void CardCommands::ViewCard(Int16 cid) const {
    const Table& table = c_.table();
    if (!table.IsValidCid(cid) || !showCardInfo_) {
        return;
    }
    const Card& card = table.CardAt(cid);
    showCardInfo_(card.FaceDown || table.IsFaceHidden(card) ? FaceDownView(card) : card);
}

void CardCommands::PeekCard(Int16 cid) const {
    const Table& table = c_.table();
    if (!table.IsValidCid(cid) || !showCardInfo_) {
        return;
    }
    const Card& card = table.CardAt(cid);
    // Control is checked here as well because PeekCard is public and can be called without passing
    // through OnFieldCard. A face-up card shows nothing here; ViewCard is the way to look at it.
    if (card.FaceDown && c_.IsController(cid, false)) {
        showCardInfo_(card);
    }
}

}  // namespace tabrillo
