// The card list in the side panel: the three views, dragging to the field, the two popups.
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include "ui/common/ByteText.h"
#include "ui/arena/ArenaField.h"
#include "ui/arena/CardPicture.h"
#include "ui/window/frmArena.h"

namespace tabrillo {

namespace {

std::string Num(int n) {
    return std::to_string(n);
}

constexpr int kDragIconSize = 32;

}  // namespace

Int16 frmArena::CardListLID() const {
    return CardListLocation(table_, cmbCardListView->currentIndex());
}

void frmArena::UpdateCardList() {
    const Int16 lid = CardListLID();
    // A view without a location empties the list, so no rows of the previous view stay behind to
    // be selected.
    if (lid == kLidNowhere) {
        lbCardList->clear();
        return;
    }
    FillCardList(*lbCardList, table_, lid, lid == GetLID(table_.LocalPID, kKindHand));
}

void frmArena::SelectListItemAt(QListWidget* list, double, double y) {
    const int h = LineHeight();
    // Scrolling is per item, so the scroll position is the first visible row.
    const int row = list->verticalScrollBar()->value() + static_cast<int>(qRound(y)) / h;
    if (row >= 0 && row < list->count()) {
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    } else {
        list->clearSelection();
    }
}

Int16 frmArena::SelectedListCid() const {
    const QList<QListWidgetItem*> items = lbCardList->selectedItems();
    if (items.isEmpty()) {
        return 0;
    }
    const int cid = items.front()->data(Qt::UserRole).toInt();
    // An id the table does not accept gives 0, just like an empty selection, so callers have a
    // single value to test.
    return table_.IsValidCid(cid) ? static_cast<Int16>(cid) : Int16{0};
}

bool frmArena::ListMouseMove(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    // Once a drag runs, moves only shift the outline; the card was fixed when the drag began.
    if (listDragging_) {
        ShowDragOutline(global);
        return true;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        return false;
    }
    // Keep the selection the press made; moving with the button down never reselects.
    const Int16 cid = SelectedListCid();
    // Cards in the opponent's graveyard cannot be dragged. The move still counts as handled, as it
    // does when no card is selected.
    if (cid == 0 || CardListLID() == GetLID(table_.RemotePID, kKindGraveyard)) {
        return true;
    }
    // The grab offset is 0, 0 because the press was on a line of text and not on a point of a card
    // picture.
    DragActive = true;
    DragGrabX = 0;
    DragGrabY = 0;
    DragCid = cid;
    listDragging_ = true;
    outline_->SetIcon(true);
    outline_->resize(kDragIconSize, kDragIconSize);
    ShowDragOutline(global);
    return true;
}

bool frmArena::ListMouseRelease(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (event->button() == Qt::LeftButton && listDragging_) {
        EndDrag(global);
        return true;
    }
    if (event->button() != Qt::RightButton) {
        return false;
    }
    // The line under the pointer is selected first, because ListPopupAction later acts on the
    // selection and not on PopupCid.
    SelectListItemAt(lbCardList, event->position().x(), event->position().y());
    const Int16 cid = SelectedListCid();
    if (cid == 0) {
        return true;
    }
    PopupCid = cid;
    const Int16 lid = CardListLID();
    // Brings the items up to date just before a popup opens, since the link may have changed since
    // the last one.
    EnableListPopupItems();
    // Only the local player's hand and graveyard have a popup. In any other view the right button
    // selects the line and opens nothing.
    if (lid == GetLID(table_.LocalPID, kKindHand)) {
        popupCLVHand->popup(global);
    } else if (lid == GetLID(table_.LocalPID, kKindGraveyard)) {
        popupCLVSelfGrave->popup(global);
    }
    return true;
}

void frmArena::EnableListPopupItems() {
    // While a lost link holds the game only viewing is allowed; the table actions also need a
    // peer that takes them.
    for (QAction* move : {menuCLVHandBury, menuCLVHandToDeckTop, menuCLVSelfGraveToHand,
                          menuCLVSelfGraveToDeckTop}) {
        // These four send a plain movecard line and depend only on commands not being held.
        move->setEnabled(!sender_.CommandsHeld());
    }
    for (QAction* action : {menuCLVHandPlayFaceDown, menuCLVHandReveal, menuCLVHandToDeckBottom,
                            menuCLVSelfGraveToDeckBottom}) {
        // These send playfacedown, revealcard and tobottom, which need the table actions. The two
        // view items are in neither loop, so their state is not touched here.
        action->setEnabled(TableActionsOn());
    }
}

void frmArena::ListPopupAction(QAction* a) {
    // Acts on the selection of the moment: a refill since the popup opened leaves none.
    const Int16 cid = SelectedListCid();
    if (cid == 0) {
        return;
    }
    const Int16 local = table_.LocalPID;
    // Each popup has its own action objects, so an item found in both is compared with two of them
    // and ends in the same branch.
    if (a == menuCLVHandViewCard || a == menuCLVSelfGraveViewCard) {
        ViewCard(cid);
    } else if (a == menuCLVHandPlayFaceDown) {
        const QPoint at =
            pbArena->FreePlace(QSize(table_.SmallCardSize.width, table_.SmallCardSize.height));
        Send("playfacedown " + Num(cid) + " " + Num(at.x()) + " " + Num(at.y()));
    } else if (a == menuCLVHandReveal) {
        Send("revealcard " + Num(local) + " " + Num(cid));
    } else if (a == menuCLVHandToDeckBottom || a == menuCLVSelfGraveToDeckBottom) {
        Send("tobottom " + Num(cid));
    } else if (a == menuCLVHandBury) {
        // The target is the local player's own location of that kind; -1 -1 fills the places where
        // a move to the field has x and y.
        Send("movecard " + Num(cid) + " " + Num(GetLID(local, kKindGraveyard)) + " -1 -1");
    } else if (a == menuCLVHandToDeckTop || a == menuCLVSelfGraveToDeckTop) {
        Send("movecard " + Num(cid) + " " + Num(GetLID(local, kKindDeck)) + " -1 -1");
    } else if (a == menuCLVSelfGraveToHand) {
        Send("movecard " + Num(cid) + " " + Num(GetLID(local, kKindHand)) + " -1 -1");
    }
}

}  // namespace tabrillo
