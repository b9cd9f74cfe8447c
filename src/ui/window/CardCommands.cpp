#include "ui/window/CardCommands.h"

#include "core/table/TableActions.h"
#include "ui/arena/ArenaField.h"
#include "ui/window/ArenaContext.h"

namespace tabrillo {

namespace {

std::string Num(int n) {
    return std::to_string(n);
}

}  // namespace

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
            if (a.pid == table.LocalPID && a.from == cid) {
                c_.Send(ArrowLine(a, true));
            }
        }
        return;
    }
    if (!c_.IsController(cid)) {
        return;
    }
    switch (item) {
        case Item::Tap:
            c_.Send((table.CardAt(cid).Tapped ? "untapcard " : "tapcard ") + Num(cid));
            break;
        case Item::SwitchController:
            c_.Send("setcardcontroller " + Num(cid) + " " + Num(table.RemotePID));
            break;
        case Item::SwitchSize:
            if (const CardPicture* pic = field_.Picture(cid)) {  // else it left the field
                const bool small = pic->width() == table.SmallCardSize.width;
                c_.Send((small ? "asbigcard " : "assmallcard ") + Num(cid));
            }
            break;
        case Item::Peek:
            PeekCard(cid);
            break;
        case Item::TurnFaceUp:
            c_.Send("turnfaceup " + Num(cid));
            break;
        case Item::Detach:
            c_.Send("detach " + Num(cid));
            break;
        case Item::NoUntap:
            c_.Send("nountap " + Num(cid) + (table.CardAt(cid).NoUntap ? " 0" : " 1"));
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
        c_.Send("playfacedown " + Num(cid) + " " + Num(at.x()) + " " + Num(at.y()));
    } else {
        OnAnyCard(cid, item);
    }
}

void CardCommands::OnAnyCard(Int16 cid, Item item) const {
    const Int16 local = c_.table().LocalPID;
    switch (item) {
        case Item::Reveal:
            c_.Send("revealcard " + Num(local) + " " + Num(cid));
            break;
        case Item::ToBottom:
            c_.Send("tobottom " + Num(cid));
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
            c_.Send("movecard " + Num(cid) + " " + Num(GetLID(local, kind)) + " -1 -1");
            break;
        }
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
    if (card.FaceDown && c_.IsController(cid, false)) {
        showCardInfo_(card);
    }
}

}  // namespace tabrillo
