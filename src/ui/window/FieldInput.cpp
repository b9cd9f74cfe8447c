// Mouse and keyboard on the playing field and in the card list: clicks, T/U clicks, dragging
// cards, the keys of a whole game without a mouse.
#include "ui/window/FieldInput.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QtMath>

#include "core/table/TableActions.h"
#include "ui/arena/ArenaField.h"
#include "ui/arena/CardPicture.h"
#include "ui/common/ByteText.h"
#include "ui/common/WidgetHelpers.h"
#include "ui/window/ArenaContext.h"

namespace tabrillo {

namespace {

// Shift with an arrow key moves the focused card this many table pixels.
constexpr int kGridStep = 10;
// Side of the square outline shown while dragging from the list. It is in screen pixels and does
// not follow the zoom, unlike the outline of a card dragged on the field.
constexpr int kDragIconSize = 32;

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Qt reports the main key as Key_Return and the one on the keypad as Key_Enter. The keypad one
// also carries KeypadModifier, which is why the key handlers mask that modifier before they
// compare.
bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Nothing is taken from the opponent's graveyard or exiles.
bool IsOpponentsList(const Table& table, Int16 lid) {
    // IsListLid is tested first so that SplitLID is only asked about locations that are lists.
    return IsListLid(lid) && SplitLID(lid).pid == table.RemotePID;
}

}  // namespace

FieldInput::FieldInput(const ArenaContext& context, Hooks hooks)
    : c_(context), hooks_(std::move(hooks)) {}

FieldInput::~FieldInput() {
    // Undoes the installation in Attach; Qt ignores the call if the filter was never installed.
    qApp->removeEventFilter(this);
}

void FieldInput::Attach(ArenaField& field, QListWidget& list, QWidget& overlay) {
    // The pointers are set before the filter goes in, because eventFilter uses list_ without a
    // null test. Attach therefore has to come before any of the mouse and key handlers. The
    // outline is a child of the overlay, which owns and deletes it.
    field_ = &field;
    list_ = &list;
    overlay_ = &overlay;
    outline_ = new DragOutline(&overlay);
    // The held keys are those of the whole program: the focus may be anywhere.
    qApp->installEventFilter(this);
}

// Sees the events of every object in the program, so each case but the held keys and the
// deactivation compares watched with the list or its viewport. Returning true stops the event
// there; false lets it go on to its receiver.
bool FieldInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(event);
            const bool down = event->type() == QEvent::KeyPress;
            if (ke->key() == Qt::Key_T) {
                keysHeld_[0] = down;
            } else if (ke->key() == Qt::Key_U) {
                keysHeld_[1] = down;
            }
            // T and U are only noted above and still travel on, so typing them elsewhere works as
            // usual. Only a press on the list itself can be consumed, and a release never is.
            return down && watched == list_ && ListKeyPress(ke);
        }
        case QEvent::FocusIn:
            if (watched == list_) {
                AnnounceListLine();
            }
            return false;
        case QEvent::ApplicationDeactivate:
            // A key released while another program had the focus never reaches us.
            keysHeld_ = {};
            return false;
        case QEvent::MouseMove:
            // A scrolling Qt view gets its mouse events on the viewport, while keys and focus go
            // to the list widget itself.
            return watched == list_->viewport() && ListMouseMove(static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
            // The press selects the item as usual.
            return watched == list_->viewport() &&
                   ListMouseRelease(static_cast<QMouseEvent*>(event));
        default:
            return false;
    }
}

void FieldInput::AnnounceListLine() {
    // The list tells assistive tools which line has the focus only when that line changes: back
    // in the list, a screen reader would name the list alone. Told once the list has the focus.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Asked when the queued call runs, not when it is posted, since the focus may have
            // moved on in between. Having this as the context object drops the call if the object
            // is gone by then.
            if (QAccessible::isActive() && list_->hasFocus() && list_->currentRow() >= 0) {
                QAccessibleEvent event(list_, QAccessible::Focus);
                event.setChild(list_->currentRow());
                QAccessible::updateAccessibility(&event);
            }
        },
        Qt::QueuedConnection);
}

bool FieldInput::IsKeyHeld(int key) const {
    if (key == Qt::Key_T) {
        return keysHeld_[0];
    }
    if (key == Qt::Key_U) {
        return keysHeld_[1];
    }
    // Only T and U are tracked; any other key counts as not held.
    return false;
}

// --- the mouse on the field ---

void FieldInput::CardMouseDown(CardPicture& picture, Qt::MouseButton button, QPointF pos) {
    // The cases are tried in a fixed order: a running target choice, then buttons other than the
    // left, then Shift for an arrow, then T or U, and last the plain press that may become a drag.
    // An earlier case returns before a later one can act.
    const Int16 cid = picture.Cid();
    if (target_ != Target::None) {
        // A click chooses the target; any other button gives the choice up.
        if (button == Qt::LeftButton && cid != targetFrom_) {
            CommitTarget(cid);
        } else {
            CancelTarget();
        }
        // Without this, moving the mouse after the choosing click could start a drag of the card
        // just clicked.
        work_.PressedOnCard = false;
        return;
    }
    if (button != Qt::LeftButton) {
        return;
    }
    if ((field_->PressModifiers() & Qt::ShiftModifier) && c_.TableActionsOn()) {
        // Shift and a drag draw an arrow from the card to where the button comes up.
        arrowDragging_ = true;
        targetFrom_ = cid;
        work_.PressedOnCard = false;
        return;
    }
    if (IsKeyHeld(Qt::Key_T) || IsKeyHeld(Qt::Key_U)) {
        // T wins when both keys are held. The branch returns before the press is remembered, so a
        // T or U click does not itself prepare a drag.
        if (c_.IsController(cid)) {
            c_.Send((IsKeyHeld(Qt::Key_T) ? "tapcard " : "untapcard ") + std::to_string(cid));
        }
        return;
    }
    // Remembers the press but starts nothing; CardMouseMove turns it into a drag once the pointer
    // has really moved.
    work_.PressedOnCard = true;
    work_.PressX = qRound(pos.x());
    work_.PressY = qRound(pos.y());
    if (c_.IsController(cid, false)) {
        c_.Send("tofront " + std::to_string(cid));
    }
}

void FieldInput::CardMouseMove(CardPicture& picture, Qt::MouseButtons, QPointF pos,
                               QPoint globalPos) {
    // The pending arrow follows the pointer. Over a card other than its source it gets that card
    // as its end; over the source or bare field it gets 0 and just the point.
    if (arrowDragging_) {
        const QPointF to = TablePoint(globalPos);
        const CardPicture* over = field_->PictureAt(to);
        field_->Overlay().SetPending(targetFrom_, to,
                                     over != nullptr && over->Cid() != targetFrom_ ? over->Cid() : 0,
                                     PlayerColour(c_.table().LocalPID));
        return;
    }
    if (cardDragging_) {
        ShowDragOutline(globalPos);
        return;
    }
    const int x = qRound(pos.x());
    const int y = qRound(pos.y());
    // Positions are compared after rounding: a press at (12, 30) followed by a move to (12.3,
    // 30.2) is still the same point, so a shaky click does not become a drag.
    if (!work_.PressedOnCard || (x == work_.PressX && y == work_.PressY)) {
        return;
    }
    const Int16 cid = picture.Cid();
    if (!c_.IsController(cid, false)) {
        return;
    }
    // The offset within the card goes along so that ArenaDrop can work out the card's corner from
    // the pointer. Clearing PressedOnCard afterwards keeps the press from starting a second drag.
    StartDrag(cid, x, y);
    work_.PressedOnCard = false;
    cardDragging_ = true;
    outline_->SetIcon(false);
    // The picture's size is in table pixels; ViewRect gives the size it has on the screen at the
    // present zoom.
    outline_->resize(field_->ViewRect(QRect(QPoint(0, 0), picture.size())).size());
    ShowDragOutline(globalPos);
}

void FieldInput::CardMouseUp(CardPicture& picture, Qt::MouseButton button, QPointF,
                             QPoint globalPos) {
    // While an arrow is drawn only the left button ends it; releasing another button neither ends
    // it nor opens the popup.
    if (arrowDragging_) {
        if (button == Qt::LeftButton) {
            EndArrowDrag(globalPos);
        }
        return;
    }
    if (button == Qt::LeftButton && cardDragging_) {
        EndDrag(globalPos);
    }
    if (button == Qt::RightButton) {
        // PopupCid is set before the hook is called, so the card is already known when the popup
        // opens. CardPopup and OpenListPopup keep the same order.
        work_.PopupCid = picture.Cid();
        hooks_.cardPopup(globalPos);
    }
    work_.PressedOnCard = false;
}

// Records which card is on the move and where it is held, for ArenaDrop to read. Playing a card
// with Enter goes through here too, so it shares the path of a mouse drag.
void FieldInput::StartDrag(Int16 cid, int grabX, int grabY) {
    work_.DragActive = true;
    work_.DragGrabX = grabX;
    work_.DragGrabY = grabY;
    work_.DragCid = cid;
}

void FieldInput::ShowDragOutline(QPoint globalPos) {
    QPoint p = overlay_->mapFromGlobal(globalPos);
    // A list drag has no grab point, so its icon is centred on the pointer: a 32 pixel icon moves
    // 16 up and left. For a field card held at (10, 15) with zoom 2 the shift is 20 and 30 screen
    // pixels.
    if (listDragging_) {
        p -= QPoint(outline_->width() / 2, outline_->height() / 2);
    } else {
        // The grab offset is in table pixels; on the screen it grows with the zoom.
        const double zoom = field_->Zoom();
        p -= QPointF(work_.DragGrabX * zoom, work_.DragGrabY * zoom).toPoint();
    }
    outline_->move(p);
    outline_->show();
    outline_->raise();
}

void FieldInput::EndDrag(QPoint globalPos) {
    // The flags go down before the drop sends its line, so if that line makes the dragged picture
    // leave, PictureLeaving finds no drag left to end.
    cardDragging_ = false;
    listDragging_ = false;
    outline_->hide();
    // Over a card or the bare field alike the drop lands on the field at the pointer; anything
    // else (the side panel, the splitter) takes no drop.
    QWidget* viewport = field_->viewport();
    const QPoint at = viewport->mapFromGlobal(globalPos);
    if (viewport->rect().contains(at)) {
        const QPointF table = field_->ToTable(QPointF(at));
        // Floor, not a cast: a point at -0.5 belongs to pixel -1, and a cast would move it to 0.
        ArenaDrop(qFloor(table.x()), qFloor(table.y()));
        return;
    }
    work_.PressedOnCard = false;
}

// Takes the pointer's place in table pixels and subtracts the grab offset to get the card's
// corner. Dropping card 7 at (200, 150), held at (10, 15), sends "movecard 7 0 190 135", where 0
// is the field. Nothing is sent for a card the player does not control.
void FieldInput::ArenaDrop(int x, int y) {
    if (work_.DragActive && c_.IsController(work_.DragCid)) {
        x -= work_.DragGrabX;
        y -= work_.DragGrabY;
        c_.Send("movecard " + std::to_string(work_.DragCid) + " 0 " + std::to_string(x) + " " + std::to_string(y));
    }
    work_.PressedOnCard = false;
}

void FieldInput::PictureLeaving(Int16 cid) {
    if (cardDragging_ && work_.DragCid == cid) {
        // The dragged card left the field (say, by a line from the peer): end the drag.
        cardDragging_ = false;
        outline_->hide();
    }
    if (targetFrom_ == cid) {
        arrowDragging_ = false;
        CancelTarget();
    }
}

void FieldInput::AllPicturesLeaving() {
    if (cardDragging_) {
        cardDragging_ = false;
        outline_->hide();
    }
    arrowDragging_ = false;
    CancelTarget();
}

// --- arrows and targets ---

QPointF FieldInput::TablePoint(QPoint globalPos) const {
    // Does not check that the point lies within the viewport; callers that care, such as
    // EndArrowDrag, test that themselves.
    return field_->ToTable(QPointF(field_->viewport()->mapFromGlobal(globalPos)));
}

void FieldInput::EndArrowDrag(QPoint globalPos) {
    arrowDragging_ = false;
    field_->Overlay().ClearPending();
    // Copied and reset before anything is sent. targetFrom_ also serves the choice of a target, so
    // a source left behind here would be seen by the code for that.
    const Int16 from = targetFrom_;
    targetFrom_ = 0;
    const Table& table = c_.table();
    // The source card may have left the table or the field while the arrow was being drawn.
    if (!table.IsValidCid(from) || field_->Picture(from) == nullptr) {
        return;
    }
    QWidget* viewport = field_->viewport();
    if (viewport->rect().contains(viewport->mapFromGlobal(globalPos))) {
        const CardPicture* over = field_->PictureAt(TablePoint(globalPos));
        if (over != nullptr && over->Cid() != from) {
            // An Arrow ends at a card or at a player: the third value is the card with the fourth
            // 0, and PointAtPlayer fills them the other way round. A release over bare field or
            // the source card itself sends nothing.
            c_.Send(ArrowLine(Arrow{table.LocalPID, from, over->Cid(), 0}));
        }
        return;
    }
    // Outside the field an arrow can still end at a player. The playerAt hook may be unset, and 0
    // stands for no player there.
    const Int16 pid = hooks_.playerAt ? hooks_.playerAt(globalPos) : Int16{0};
    if (pid != 0) {
        PointAtPlayer(from, pid);
    }
}

void FieldInput::PointAtPlayer(Int16 from, Int16 pid) const {
    const Table& table = c_.table();
    // The table actions are asked about again, because they may have gone off between the Shift
    // press and the release.
    if (c_.TableActionsOn() && field_->Picture(from) != nullptr && Table::IsValidPid(pid)) {
        c_.Send(ArrowLine(Arrow{table.LocalPID, from, 0, pid}));
    }
}

void FieldInput::ChooseTarget(Int16 from, Target what) {
    // A running choice is given up even if the new one is then refused. Only Attach needs control
    // of the source card; pointing works from any card on the field.
    CancelTarget();
    if (!c_.TableActionsOn() || field_->Picture(from) == nullptr ||
        (what == Target::Attach && !c_.IsController(from))) {
        return;
    }
    target_ = what;
    targetFrom_ = from;
    // The field needs the keyboard focus for the arrow keys to choose, and the source becomes the
    // current card so that the choice starts from it.
    field_->setFocus(Qt::OtherFocusReason);
    field_->SetCurrentCid(from, true);
    const Card& card = c_.table().CardAt(from);
    // A face-down card is not named, so that the announcement does not give its face away.
    const QString name =
        card.FaceDown ? QCoreApplication::translate("tabrillo::FieldInput", "the face-down card")
                      : FromBytes(card.Name);
    if (hooks_.announce) {
        hooks_.announce(
            (what == Target::PointAt ? QStringLiteral("Point %1 at: choose a card with the arrow "
                                                      "keys and press Enter, or Escape.")
                                     : QStringLiteral("Attach %1 to: choose a card with the "
                                                      "arrow keys and press Enter, or Escape."))
                .arg(name));
    }
}

void FieldInput::CancelTarget() {
    // With no choice running this does nothing, so callers need not test first.
    if (target_ == Target::None) {
        return;
    }
    target_ = Target::None;
    targetFrom_ = 0;
    field_->Overlay().ClearPending();
}

void FieldInput::ShowPendingArrow() {
    const Int16 to = field_->CurrentCid();
    if (to != 0 && to != targetFrom_) {
        // Chosen by key there is no pointer to follow, so the point stays empty and the card alone
        // says where the arrow ends. On the source card itself no arrow is shown.
        field_->Overlay().SetPending(targetFrom_, {}, to, PlayerColour(c_.table().LocalPID));
    } else {
        field_->Overlay().ClearPending();
    }
}

void FieldInput::CommitTarget(Int16 to) {
    // Both are copied because CancelTarget clears them. The choice is over before any line goes
    // out, and also when the target turns out to be gone.
    const Target what = target_;
    const Int16 from = targetFrom_;
    CancelTarget();
    if (field_->Picture(to) == nullptr || to == from) {
        return;
    }
    if (what == Target::PointAt) {
        c_.Send(ArrowLine(Arrow{c_.table().LocalPID, from, to, 0}));
    } else if (c_.IsController(from)) {
        c_.Send("attach " + std::to_string(from) + " " + std::to_string(to));
    }
    // The keyboard goes back to the source card, so its next command needs no way back from the
    // target.
    field_->SetCurrentCid(from, true);
}

// Takes every key while a target is being chosen: each path returns true, so no other command can
// act on the card under the focus.
bool FieldInput::TargetKeyPress(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        CancelTarget();
        if (hooks_.announce) {
            hooks_.announce(QCoreApplication::translate("tabrillo::FieldInput", "Cancelled."));
        }
        return true;
    }
    if ((IsEnter(key) || key == Qt::Key_Space) && mods == Qt::NoModifier) {
        const Int16 to = field_->CurrentCid();
        // Enter on the source or on no card leaves the choice open, whereas a click on the source
        // gives it up.
        if (to != 0 && to != targetFrom_) {
            CommitTarget(to);
        }
        return true;
    }
    if (field_->MoveCurrentByKey(*event)) {
        ShowPendingArrow();
        return true;
    }
    // Nothing else acts on a card while its target is being chosen.
    return true;
}

// --- the keyboard on the field ---

bool FieldInput::FieldKeyPress(QKeyEvent* event) {
    if (target_ != Target::None) {
        return TargetKeyPress(event);
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const Int16 cid = field_->CurrentCid();
    // Moving the focus gets the first go at the key. What it declines, Shift with an arrow among
    // them, falls through to the commands below.
    if (field_->MoveCurrentByKey(*event)) {
        return true;
    }
    const CardPicture* pic = field_->Picture(cid);
    // Without a current card on the field there is nothing to act on, and the key is left to
    // others.
    if (pic == nullptr) {
        return false;
    }
    if (IsArrow(key) && mods == Qt::ShiftModifier) {
        // Shift and Right on a card at (100, 80) asks for (110, 80), Shift and Up for (100, 70).
        // These are table pixels, so the step looks larger as the zoom grows.
        const int dx = key == Qt::Key_Left ? -kGridStep : key == Qt::Key_Right ? kGridStep : 0;
        const int dy = key == Qt::Key_Up ? -kGridStep : key == Qt::Key_Down ? kGridStep : 0;
        if (c_.IsController(cid)) {
            c_.Send("movecard " + std::to_string(cid) + " 0 " + std::to_string(pic->x() + dx) + " " + std::to_string(pic->y() + dy));
            field_->SetCurrentCid(cid, true);
        }
        // The key counts as used even if the card was not the player's to move.
        return true;
    }
    if (key == Qt::Key_Space && mods == Qt::NoModifier) {
        CardToggleTapped(cid);
    } else if (IsEnter(key) && mods == Qt::NoModifier) {
        CardToFront(cid);
    } else if (IsPopupKey(*event)) {
        CardPopup(cid);
    } else if (key == Qt::Key_V && mods == Qt::NoModifier) {
        hooks_.viewCard(cid);
    } else if (key == Qt::Key_P && mods == Qt::NoModifier) {
        ChooseTarget(cid, Target::PointAt);
    } else if (key == Qt::Key_A && mods == Qt::NoModifier) {
        ChooseTarget(cid, Target::Attach);
    } else {
        return false;
    }
    return true;
}

void FieldInput::CardToFront(Int16 cid) {
    if (field_->Picture(cid) != nullptr && c_.IsController(cid, false)) {
        c_.Send("tofront " + std::to_string(cid));
    }
}

void FieldInput::CardToggleTapped(Int16 cid) {
    if (field_->Picture(cid) == nullptr || !c_.IsController(cid)) {
        return;
    }
    // Sends the opposite of the state the table holds now, so the key works as a toggle though the
    // lines themselves do not.
    c_.Send((c_.table().CardAt(cid).Tapped ? "untapcard " : "tapcard ") + std::to_string(cid));
}

void FieldInput::CardPopup(Int16 cid) {
    const CardPicture* pic = field_->Picture(cid);
    if (pic == nullptr) {
        return;
    }
    work_.PopupCid = cid;
    // Opened by key there is no pointer position, so the popup goes to the middle of the card:
    // table pixels to the view, then to the screen.
    const QRect view = field_->ViewRect(pic->geometry());
    hooks_.cardPopup(field_->viewport()->mapToGlobal(view.center()));
}

QString FieldInput::CardDescription(Int16 cid) const {
    const CardPicture* pic = field_->Picture(cid);
    if (pic == nullptr || !pic->Face()) {
        return {};
    }
    // What the field holds: a face-down card's stand-in, never its face.
    return DescribeFieldCard(c_.table(), *pic->Face(), *pic);
}

QString FieldInput::CardToolTip(Int16 cid) const {
    const CardPicture* pic = field_->Picture(cid);
    // Reads the face held by the picture, as CardDescription does, and not the table's card, so a
    // tooltip tells no more than the field shows.
    return pic == nullptr || !pic->Face() ? QString() : FieldCardToolTip(*pic->Face());
}

// --- the card list ---

bool FieldInput::ListKeyPress(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool action =
        (IsEnter(event->key()) || event->key() == Qt::Key_V) && mods == Qt::NoModifier;
    if ((action || IsPopupKey(*event)) && list_->selectedItems().isEmpty() &&
        list_->currentItem() != nullptr) {
        // The line with the keyboard focus counts as chosen, as a click on it would.
        list_->setCurrentItem(list_->currentItem(), QItemSelectionModel::ClearAndSelect);
    }
    // Comes after the focused line has been made the selection above, because PlaySelectedListCard
    // works from the selection.
    if (IsEnter(event->key()) && mods == Qt::NoModifier) {
        PlaySelectedListCard();
        return true;
    }
    const Int16 cid = SelectedListCid();
    if (event->key() == Qt::Key_V && mods == Qt::NoModifier) {
        if (cid != 0) {
            hooks_.viewCard(cid);
        }
        // Used up even without a card; otherwise the list would take the letter for its search by
        // typing and jump to another line.
        return true;
    }
    if (IsPopupKey(*event)) {
        if (cid != 0) {
            // A cid other than 0 means that the selection is not empty, so front() is valid here.
            const QRect item = list_->visualItemRect(list_->selectedItems().front());
            OpenListPopup(list_->viewport()->mapToGlobal(item.center()));
        }
        return true;
    }
    return false;
}

void FieldInput::PlaySelectedListCard() {
    const Table& table = c_.table();
    const Int16 cid = SelectedListCid();
    if (cid == 0 || IsOpponentsList(table, hooks_.listLocation())) {
        return;  // as for a drag
    }
    // Row and place are read before the drop, since the move changes both the list and the field.
    const int row = list_->currentRow();
    const QPoint at =
        field_->FreePlace(QSize(table.SmallCardSize.width, table.SmallCardSize.height));
    // FreePlace gives the card's corner, so the grab offset is 0, 0 and ArenaDrop subtracts
    // nothing.
    StartDrag(cid, 0, 0);
    ArenaDrop(at.x(), at.y());
    // The move refilled the list; the keyboard carries on from the same row.
    if (list_->count() > 0 && row >= 0) {
        // After the last of five lines, row 4, is played, four are left and the row becomes 3;
        // from the middle of the list the row number stays the same.
        list_->setCurrentRow(std::min(row, list_->count() - 1));
    }
}

void FieldInput::SelectListItemAt(QListWidget* list, double, double y) const {
    // Used as a divisor below, so the hook must not return 0. With 16 for the line, the scroll bar
    // at 5 and y at 40, the row is 5 + 2 = 7.
    const int h = hooks_.lineHeight();
    // Scrolling is per item, so the scroll position is the first visible row.
    const int row = list->verticalScrollBar()->value() + static_cast<int>(qRound(y)) / h;
    if (row >= 0 && row < list->count()) {
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    } else {
        list->clearSelection();
    }
}

Int16 FieldInput::SelectedListCid() const {
    const QList<QListWidgetItem*> items = list_->selectedItems();
    if (items.isEmpty()) {
        return 0;
    }
    const int cid = items.front()->data(Qt::UserRole).toInt();
    // The id is checked against the table at each call, since a card may have become invalid while
    // its line was still shown. The 0 then means the same as no selection.
    return c_.table().IsValidCid(cid) ? static_cast<Int16>(cid) : Int16{0};
}

bool FieldInput::ListMouseMove(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (listDragging_) {
        ShowDragOutline(global);
        return true;
    }
    // A move without the left button is left to the list.
    if (!(event->buttons() & Qt::LeftButton)) {
        return false;
    }
    // Keep the selection the press made; moving with the button down never reselects.
    const Int16 cid = SelectedListCid();
    if (cid == 0 || IsOpponentsList(c_.table(), hooks_.listLocation())) {
        return true;
    }
    // With no grab offset the card's corner lands at the pointer, while ShowDragOutline centres
    // the icon on it.
    StartDrag(cid, 0, 0);
    listDragging_ = true;
    outline_->SetIcon(true);
    outline_->resize(kDragIconSize, kDragIconSize);
    ShowDragOutline(global);
    return true;
}

bool FieldInput::ListMouseRelease(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    // A left release is taken only if it ends a drag; a plain click goes on to the list.
    if (event->button() == Qt::LeftButton && listDragging_) {
        EndDrag(global);
        return true;
    }
    if (event->button() != Qt::RightButton) {
        return false;
    }
    // The right button chooses the line under the pointer first, so the popup concerns that line
    // and not an earlier selection. Below the last line the selection is cleared and no popup
    // opens.
    SelectListItemAt(list_, event->position().x(), event->position().y());
    if (SelectedListCid() != 0) {
        OpenListPopup(global);
    }
    return true;
}

void FieldInput::OpenListPopup(QPoint globalPos) {
    // Reached by mouse and by key alike. The hook also gets the list's location, so this class
    // need not know which popup belongs to which list.
    work_.PopupCid = SelectedListCid();
    hooks_.listPopup(hooks_.listLocation(), globalPos);
}

}  // namespace tabrillo
