// The card list in the side panel: the three views, dragging to the field, the two popups.
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include "ui/ByteText.h"
#include "ui/ArenaField.h"
#include "ui/CardPicture.h"
#include "ui/frmArena.h"

namespace tabrillo {

namespace {

std::string Num(int n) {
    return std::to_string(n);
}

constexpr int kDragIconSize = 32;

}  // namespace

QString SpokenItemText(const Card& card, bool withCost) {
    // The name first; the cost after it, its symbols apart so each is read on its own.
    QString text = FromBytes(card.Name);
    if (withCost) {
        // A missing cost and an empty one are treated alike, and both are read as "no cost".
        const QString cost = FromBytes(card.CastingCost.value_or(std::string()));
        if (cost.isEmpty()) {
            text += QStringLiteral(", no cost");
        } else {
            QStringList symbols;
            QString number;
            // Digits are gathered until another character ends the run, so a number of several
            // digits stays whole. The cost "12RG" becomes "12 R G", not "1 2 R G".
            for (QChar c : cost) {
                if (c.isDigit()) {
                    number += c;
                    continue;
                }
                if (!number.isEmpty()) {
                    symbols << number;
                    number.clear();
                }
                symbols << QString(c);
            }
            // A cost that ends in digits still has its last number waiting here; without this step
            // "R2" would be read as "R" alone.
            if (!number.isEmpty()) {
                symbols << number;
            }
            text += QStringLiteral(", cost ") + symbols.join(QLatin1Char(' '));
        }
    }
    return text;
}

QStringList CardListViews() {
    // The order is tied to the switch in CardListLocation, which takes the index of the chosen
    // entry. Changing one means changing the other.
    return {QStringLiteral("Your hand"), QStringLiteral("Your graveyard"),
            QStringLiteral("Opponent's graveyard")};
}

Int16 CardListLocation(const Table& table, int view) {
    // Tested before the player ids are used, so outside a game they are not turned into a
    // location.
    if (table.TurnNumber == -1) {
        return kLidNowhere;
    }
    Int16 lid = kLidNowhere;
    switch (view) {
        case 0:
            lid = GetLID(table.LocalPID, kKindHand);
            break;
        case 1:
            lid = GetLID(table.LocalPID, kKindGraveyard);
            break;
        case 2:
            lid = GetLID(table.RemotePID, kKindGraveyard);
            break;
        // An index outside 0 to 2, such as the -1 of a combo box without a choice, keeps
        // kLidNowhere.
        default:
            break;
    }
    // A game in progress always has both player ids; anything else shows nothing.
    return lid >= 1 && lid < kLocationCount ? lid : kLidNowhere;
}

Int16 frmArena::CardListLID() const {
    return CardListLocation(table_, cmbCardListView->currentIndex());
}

void FillCardList(QListWidget& list, const Table& table, Int16 lid, bool withCost) {
    list.clear();
    for (Int16 cid : table.Location(lid)) {
        const Card& card = table.CardAt(cid);
        QString text = FromBytes(card.Name);
        if (withCost) {
            // The tab is added even when the cost is empty, so that such a name still starts at a
            // tab stop in line with the others.
            text = FromBytes(card.CastingCost.value_or(std::string())) + QLatin1Char('\t') + text;
        }
        auto* item = new QListWidgetItem(text);
        item->setData(Qt::UserRole, static_cast<int>(cid));
        item->setData(Qt::AccessibleTextRole, SpokenItemText(card, withCost));
        // The list takes ownership of the item here, and the clear() at the next fill deletes it.
        // Item pointers must not be kept across a refill.
        list.addItem(item);
    }
}

// Rebuilds the whole list, which also drops the selection. Code that needs the row afterwards has
// to restore it, as PlaySelectedListCard does. Costs are shown only for the local hand.
void frmArena::UpdateCardList() {
    const Int16 lid = CardListLID();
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
        // A click below the last line leaves nothing selected, so SelectedListCid then gives 0 and
        // no menu opens.
        list->clearSelection();
    }
}

// Returns 0 both for an empty selection and for an id that no longer names a card, so callers need
// to test only for 0.
Int16 frmArena::SelectedListCid() const {
    const QList<QListWidgetItem*> items = lbCardList->selectedItems();
    if (items.isEmpty()) {
        return 0;
    }
    const int cid = items.front()->data(Qt::UserRole).toInt();
    return table_.IsValidCid(cid) ? static_cast<Int16>(cid) : Int16{0};
}

// A drag starts at the first move with the left button down over a selected card, without the
// distance test that CardMouseMove makes. True reports the event as handled.
bool frmArena::ListMouseMove(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (listDragging_) {
        ShowDragOutline(global);
        return true;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        return false;
    }
    // Keep the selection the press made; moving with the button down never reselects.
    const Int16 cid = SelectedListCid();
    // Cards in the opponent's graveyard cannot be dragged. The move is still reported as handled.
    if (cid == 0 || CardListLID() == GetLID(table_.RemotePID, kKindGraveyard)) {
        return true;
    }
    DragActive = true;
    // With no grab offset the card's top-left corner is dropped at the pointer, although the icon
    // is shown centred on it.
    DragGrabX = 0;
    DragGrabY = 0;
    DragCid = cid;
    listDragging_ = true;
    outline_->SetIcon(true);
    // The icon has a fixed size and ignores the zoom, unlike the outline of a card dragged on the
    // field.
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
    // The right button selects the line under the pointer before the menu opens, because
    // ListPopupAction acts on the selection and not on PopupCid.
    SelectListItemAt(lbCardList, event->position().x(), event->position().y());
    const Int16 cid = SelectedListCid();
    if (cid == 0) {
        return true;
    }
    PopupCid = cid;
    const Int16 lid = CardListLID();
    EnableListPopupItems();
    // The opponent's graveyard matches neither branch, so a right click there selects the line but
    // opens no menu.
    if (lid == GetLID(table_.LocalPID, kKindHand)) {
        popupCLVHand->popup(global);
    } else if (lid == GetLID(table_.LocalPID, kKindGraveyard)) {
        popupCLVSelfGrave->popup(global);
    }
    return true;
}

// Sets the items of both list menus at once, whichever is about to open, so it must be called
// before popup(). The two View Card items are not touched and stay usable while commands are held.
void frmArena::EnableListPopupItems() {
    // While a lost link holds the game only viewing is allowed; the table actions also need a
    // peer that takes them.
    for (QAction* move : {menuCLVHandBury, menuCLVHandToDeckTop, menuCLVSelfGraveToHand,
                          menuCLVSelfGraveToDeckTop}) {
        move->setEnabled(!sender_.CommandsHeld());
    }
    for (QAction* action : {menuCLVHandPlayFaceDown, menuCLVHandReveal, menuCLVHandToDeckBottom,
                            menuCLVSelfGraveToDeckBottom}) {
        action->setEnabled(TableActionsOn());
    }
}

void frmArena::ListPopupAction(QAction* a) {
    // Acts on the selection of the moment: a refill since the popup opened leaves none.
    const Int16 cid = SelectedListCid();
    if (cid == 0) {
        return;
    }
    // The menus open only over the local player's hand and graveyard, so each destination below is
    // built from the local player's id.
    const Int16 local = table_.LocalPID;
    if (a == menuCLVHandViewCard || a == menuCLVSelfGraveViewCard) {
        ViewCard(cid);
    } else if (a == menuCLVHandPlayFaceDown) {
        // A menu choice has no drop point, so a free place big enough for a small card is looked
        // up, as PlaySelectedListCard does.
        const QPoint at =
            pbArena->FreePlace(QSize(table_.SmallCardSize.width, table_.SmallCardSize.height));
        Send("playfacedown " + Num(cid) + " " + Num(at.x()) + " " + Num(at.y()));
    } else if (a == menuCLVHandReveal) {
        Send("revealcard " + Num(local) + " " + Num(cid));
    } else if (a == menuCLVHandToDeckBottom || a == menuCLVSelfGraveToDeckBottom) {
        Send("tobottom " + Num(cid));
    } else if (a == menuCLVHandBury) {
        // As in the field's menu, -1 -1 fills the place of x and y for a move to somewhere other
        // than the field.
        Send("movecard " + Num(cid) + " " + Num(GetLID(local, kKindGraveyard)) + " -1 -1");
    } else if (a == menuCLVHandToDeckTop || a == menuCLVSelfGraveToDeckTop) {
        Send("movecard " + Num(cid) + " " + Num(GetLID(local, kKindDeck)) + " -1 -1");
    } else if (a == menuCLVSelfGraveToHand) {
        Send("movecard " + Num(cid) + " " + Num(GetLID(local, kKindHand)) + " -1 -1");
    }
}

}  // namespace tabrillo
