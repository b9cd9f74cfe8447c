// The whole game from the keyboard: the field's cards and the card list.
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>

#include "ui/arena/ArenaField.h"
#include "ui/common/ByteText.h"
#include "ui/common/WidgetHelpers.h"
#include "ui/window/frmArena.h"

namespace tabrillo {

namespace {

// Shift with an arrow key moves the focused card this many table pixels.
constexpr int kGridStep = 10;

// The commands built here need plain decimal text; a negative position keeps its minus sign.
std::string Num(int n) {
    return std::to_string(n);
}

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
           key == Qt::Key_Down;
}

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// Returns true when the key was used, so that the caller passes on only the rest. Moving the focus
// between cards comes first; the other keys need a current card that has a picture.
bool frmArena::FieldKeyPress(QKeyEvent* event) {
    // Qt marks keypad keys with a modifier of their own. It is taken out so that the keypad's
    // arrows and Enter pass the exact modifier tests below.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const Int16 cid = pbArena->CurrentCid();
    if (pbArena->MoveCurrentByKey(*event)) {
        return true;
    }
    if (pbCards(cid) == nullptr) {
        return false;
    }
    if (IsArrow(key) && mods == Qt::ShiftModifier) {
        const CardPicture* pic = pbCards(cid);
        // One axis changes at a time. With the current card 7 at 100, 50, Shift and Right send
        // "movecard 7 0 110 50"; Shift and Up send "movecard 7 0 100 40".
        const int dx = key == Qt::Key_Left ? -kGridStep : key == Qt::Key_Right ? kGridStep : 0;
        const int dy = key == Qt::Key_Up ? -kGridStep : key == Qt::Key_Down ? kGridStep : 0;
        if (IsController(cid)) {
            Send("movecard " + Num(cid) + " 0 " + Num(pic->x() + dx) + " " + Num(pic->y() + dy));
            // Keeps the moved card current, so pressing the key again moves the same card further.
            pbArena->SetCurrentCid(cid, true);
        }
        // Used up even if the card is not the player's, so the arrow does not go on to scroll or
        // do something else.
        return true;
    }
    if (key == Qt::Key_Space && mods == Qt::NoModifier) {
        CardToggleTapped(cid);
        return true;
    }
    if (IsEnter(key) && mods == Qt::NoModifier) {
        CardToFront(cid);
        return true;
    }
    if (IsPopupKey(*event)) {
        CardPopup(cid);
        return true;
    }
    if (key == Qt::Key_V && mods == Qt::NoModifier) {
        ViewCard(cid);
        return true;
    }
    return false;
}

void frmArena::CardToFront(Int16 cid) {
    if (pbCards(cid) != nullptr && IsController(cid, false)) {
        Send("tofront " + Num(cid));
    }
}

void frmArena::CardToggleTapped(Int16 cid) {
    if (pbCards(cid) == nullptr || !IsController(cid)) {
        return;
    }
    // The command is chosen from the card's present state, and the table itself is not changed
    // here.
    Send((table_.CardAt(cid).Tapped ? "untapcard " : "tapcard ") + Num(cid));
}

void frmArena::CardPopup(Int16 cid) {
    const CardPicture* pic = pbCards(cid);
    if (pic == nullptr) {
        return;
    }
    // Set before PreparePopup, which works from it; the popup's items read it again when one is
    // chosen.
    PopupCid = cid;
    PreparePopup();
    // The picture's geometry is in table pixels. ViewRect turns it into viewport pixels, and the
    // popup opens at the card's centre on the screen.
    const QRect view = pbArena->ViewRect(pic->geometry());
    popupArenaCard->popup(pbArena->viewport()->mapToGlobal(view.center()));
}

bool frmArena::ListKeyPress(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool action = (IsEnter(event->key()) || event->key() == Qt::Key_V) &&
                        mods == Qt::NoModifier;
    // This has to come before SelectedListCid is asked, or a line that has the focus but is not
    // selected would count as no card.
    if ((action || IsPopupKey(*event)) && lbCardList->selectedItems().isEmpty() &&
        lbCardList->currentItem() != nullptr) {
        // The line with the keyboard focus counts as chosen, as a click on it would.
        lbCardList->setCurrentItem(lbCardList->currentItem(), QItemSelectionModel::ClearAndSelect);
    }
    if (IsEnter(event->key()) && mods == Qt::NoModifier) {
        PlaySelectedListCard();
        return true;
    }
    const Int16 cid = SelectedListCid();
    if (event->key() == Qt::Key_V && mods == Qt::NoModifier) {
        // An id of 0 means no line is chosen; the key is still used up, so the list does not take
        // it as a search letter.
        if (cid != 0) {
            ViewCard(cid);
        }
        return true;
    }
    if (IsPopupKey(*event)) {
        if (cid == 0) {
            return true;
        }
        PopupCid = cid;
        // A non-zero id means there is a selected item, which front() relies on.
        const QRect item = lbCardList->visualItemRect(lbCardList->selectedItems().front());
        const QPoint at = lbCardList->viewport()->mapToGlobal(item.center());
        const Int16 lid = CardListLID();
        EnableListPopupItems();
        // Only the local hand and graveyard have a popup here; for another list the key is used up
        // and nothing opens.
        if (lid == GetLID(table_.LocalPID, kKindHand)) {
            popupCLVHand->popup(at);
        } else if (lid == GetLID(table_.LocalPID, kKindGraveyard)) {
            popupCLVSelfGrave->popup(at);
        }
        return true;
    }
    return false;
}

void frmArena::PlaySelectedListCard() {
    const Int16 cid = SelectedListCid();
    if (cid == 0 || CardListLID() == GetLID(table_.RemotePID, kKindGraveyard)) {
        return;  // as for a drag: nothing taken from the opponent's graveyard
    }
    // Taken before the drop, because the refill that follows loses the row.
    const int row = lbCardList->currentRow();
    const QPoint at =
        pbArena->FreePlace(QSize(table_.SmallCardSize.width, table_.SmallCardSize.height));
    // The play goes through the same path as a mouse drag: the drag's state is filled in as if the
    // card had been picked up at its corner, then dropped on a free place. All four members must
    // be set before ArenaDrop.
    DragActive = true;
    DragGrabX = 0;
    DragGrabY = 0;
    DragCid = cid;
    ArenaDrop(at.x(), at.y());
    // The move refilled the list; the keyboard carries on from the same row.
    if (lbCardList->count() > 0 && row >= 0) {
        // With five lines and the last one played, the row was 4 and four lines remain, so row 3
        // is chosen. An emptied list is left without a row.
        lbCardList->setCurrentRow(std::min(row, lbCardList->count() - 1));
    }
}

QString frmArena::CardDescription(Int16 cid) const {
    const CardPicture* pic = pbCards(cid);
    if (pic == nullptr || !pic->Face()) {
        return {};
    }
    // What the field holds: a face-down card's stand-in, never its face.
    return DescribeFieldCard(table_, *pic->Face(), *pic);
}

QString frmArena::CardToolTip(Int16 cid) const {
    const CardPicture* pic = pbCards(cid);
    // Made from the face the picture holds, as the description is, so the tip tells no more than
    // the field shows.
    return pic == nullptr || !pic->Face() ? QString() : FieldCardToolTip(*pic->Face());
}

}  // namespace tabrillo
