// Mouse work on the playing field: clicks, T/U clicks, dragging cards, the card popup.
#include <QMenu>
#include <QMouseEvent>
#include <QtMath>

#include "ui/arena/ArenaField.h"
#include "ui/arena/CardPicture.h"
#include "ui/window/frmArena.h"

namespace tabrillo {

namespace {

// Formats ids and coordinates for the space-separated commands passed to Send; a negative
// coordinate keeps its sign, so -5 becomes "-5".
std::string Num(int n) {
    return std::to_string(n);
}

// The menu owns the action it creates, so the returned pointer stays good only as long as that
// menu lives and must not be deleted separately.
QAction* NewPopupAction(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

}  // namespace

// Both the card popup and the list popups are children of the window, which frees them. Their
// items carry no handlers of their own: each menu's triggered signal passes on the chosen action,
// and the handler tells items apart by comparing pointers with the menu members.
void frmArena::BuildPopups() {
    // Defined with the menu bar but never shown in it: opened only at the pointer.
    popupArenaCard = new QMenu(this);
    popupArenaCard->setObjectName(QStringLiteral("popupArenaCard"));
    menuArenaCardTap = NewPopupAction(popupArenaCard, "menuArenaCardTap", QStringLiteral("&Tap"));
    menuArenaCardSwitchController = NewPopupAction(popupArenaCard, "menuArenaCardSwitchController",
                                                   QStringLiteral("&Switch controller"));
    popupArenaCard->addSeparator();
    menuArenaCardBury =
        NewPopupAction(popupArenaCard, "menuArenaCardBury", QStringLiteral("&Bury"));
    menuArenaCardToHand =
        NewPopupAction(popupArenaCard, "menuArenaCardToHand", QStringLiteral("Return to &Hand"));
    menuArenaCardToDeckTop = NewPopupAction(popupArenaCard, "menuArenaCardToDeckTop",
                                            QStringLiteral("Return to Top Of &Deck"));
    popupArenaCard->addSeparator();
    menuArenaCardViewCard =
        NewPopupAction(popupArenaCard, "menuArenaCardViewCard", QStringLiteral("&View Card..."));
    menuArenaCardChangeCardSize = NewPopupAction(popupArenaCard, "menuArenaCardChangeCardSize",
                                                 QStringLiteral("Switch &Card Size"));
    // QMenu::triggered also fires for items of a submenu, so PopupArenaCardAction first checks
    // that the action belongs directly to this menu.
    connect(popupArenaCard, &QMenu::triggered, this,
            [this](QAction* a) { PopupArenaCardAction(a); });

    popupCLVHand = new QMenu(this);
    popupCLVHand->setObjectName(QStringLiteral("popupCLVHand"));
    menuCLVHandBury = NewPopupAction(popupCLVHand, "menuCLVHandBury", QStringLiteral("&Bury"));
    menuCLVHandToDeckTop = NewPopupAction(popupCLVHand, "menuCLVHandToDeckTop",
                                          QStringLiteral("Return to Top Of &Deck"));
    popupCLVHand->addSeparator();
    menuCLVHandViewCard =
        NewPopupAction(popupCLVHand, "menuCLVHandViewCard", QStringLiteral("&View Card..."));
    connect(popupCLVHand, &QMenu::triggered, this, [this](QAction* a) { ListPopupAction(a); });

    popupCLVSelfGrave = new QMenu(this);
    popupCLVSelfGrave->setObjectName(QStringLiteral("popupCLVSelfGrave"));
    menuCLVSelfGraveToHand = NewPopupAction(popupCLVSelfGrave, "menuCLVSelfGraveToHand",
                                            QStringLiteral("Return to &Hand"));
    menuCLVSelfGraveToDeckTop = NewPopupAction(popupCLVSelfGrave, "menuCLVSelfGraveToDeckTop",
                                               QStringLiteral("Return to Top Of &Deck"));
    popupCLVSelfGrave->addSeparator();
    menuCLVSelfGraveViewCard = NewPopupAction(popupCLVSelfGrave, "menuCLVSelfGraveViewCard",
                                              QStringLiteral("&View Card..."));
    connect(popupCLVSelfGrave, &QMenu::triggered, this, [this](QAction* a) { ListPopupAction(a); });
}

// The test is who controls the card now. The message appears only for a valid card under another
// controller; a stale id fails silently. Pass false where the check is not a refused command, such
// as enabling menu items.
bool frmArena::IsController(Int16 cid, bool showMessage) {
    // A card id left over from before a reset names no card: nothing to act on.
    if (!table_.IsValidCid(cid)) {
        return false;
    }
    if (table_.CardAt(cid).ControllerPID == table_.LocalPID) {
        return true;
    }
    if (showMessage) {
        Message(QStringLiteral("You are not the card's controller. You may not manipulate it."));
    }
    return false;
}

void frmArena::CardMouseDown(CardPicture& picture, Qt::MouseButton button, QPointF pos) {
    if (button != Qt::LeftButton) {
        return;
    }
    const Int16 cid = picture.Cid();
    // The T and U branches return before PressedOnCard is set, so such a click can never turn into
    // a drag.
    if (IsKeyHeld(Qt::Key_T)) {
        if (IsController(cid)) {
            Send("tapcard " + Num(cid));
        }
        return;
    }
    if (IsKeyHeld(Qt::Key_U)) {
        if (IsController(cid)) {
            Send("untapcard " + Num(cid));
        }
        return;
    }
    // Remembers the press in the picture's own coordinates, for CardMouseMove to compare with. It
    // is set for any card; control is checked again before a drag starts.
    PressedOnCard = true;
    PressX = qRound(pos.x());
    PressY = qRound(pos.y());
    if (IsController(cid, false)) {
        Send("tofront " + Num(cid));
    }
}

// Runs in two phases: until the pointer leaves the pressed pixel nothing happens, then the first
// real move starts the drag, and every later move only shifts the outline.
void frmArena::CardMouseMove(CardPicture& picture, Qt::MouseButtons, QPointF pos,
                             QPoint globalPos) {
    if (cardDragging_) {
        ShowDragOutline(globalPos);
        return;
    }
    const int x = qRound(pos.x());
    const int y = qRound(pos.y());
    // Positions are compared after rounding. A press at (10.2, 20.4) is stored as (10, 20); a move
    // to (10.4, 20.3) is still that pixel and is ignored, while (10.6, 20.3) gives x = 11 and goes
    // on.
    if (!PressedOnCard || (x == PressX && y == PressY)) {
        return;
    }
    const Int16 cid = picture.Cid();
    if (!IsController(cid, false)) {
        return;
    }
    DragActive = true;
    // The grab offset is the point where the drag began, not the press. ShowDragOutline and
    // ArenaDrop both subtract it, so the card lands where its outline was shown.
    DragGrabX = x;
    DragGrabY = y;
    DragCid = cid;
    PressedOnCard = false;
    cardDragging_ = true;
    outline_->SetIcon(false);
    outline_->resize(pbArena->ViewRect(QRect(QPoint(0, 0), picture.size())).size());
    ShowDragOutline(globalPos);
}

void frmArena::CardMouseUp(CardPicture& picture, Qt::MouseButton button, QPointF,
                           QPoint globalPos) {
    if (button == Qt::LeftButton && cardDragging_) {
        EndDrag(globalPos);
    }
    if (button == Qt::RightButton) {
        // PopupCid must be set before PreparePopup, which reads it. It must also hold until an
        // item is chosen, because popup() returns at once without waiting for the user.
        PopupCid = picture.Cid();
        PreparePopup();
        popupArenaCard->popup(globalPos);
    }
    PressedOnCard = false;
}

void frmArena::ShowDragOutline(QPoint globalPos) {
    QWidget* client = centralWidget();
    QPoint p = client->mapFromGlobal(globalPos);
    // A card dragged from a list has no grab point on a picture, so the outline is centred on the
    // pointer.
    if (listDragging_) {
        p -= QPoint(outline_->width() / 2, outline_->height() / 2);
    } else {
        // The grab offset is in table pixels; on the screen it grows with the zoom.
        p -= QPointF(DragGrabX * Zoom(), DragGrabY * Zoom()).toPoint();
    }
    outline_->move(p);
    outline_->show();
    outline_->raise();
}

// Ends either kind of drag. The flags are cleared and the outline hidden before the target is
// tested, so a drop outside the field also ends cleanly, with no command sent from here.
void frmArena::EndDrag(QPoint globalPos) {
    cardDragging_ = false;
    listDragging_ = false;
    outline_->hide();
    // Over a card or the bare field alike the drop lands on the field at the pointer; anything
    // else (the side panel, the splitter) takes no drop.
    QWidget* viewport = pbArena->viewport();
    const QPoint at = viewport->mapFromGlobal(globalPos);
    if (viewport->rect().contains(at)) {
        const QPointF table = pbArena->ToTable(QPointF(at));
        // Floor picks the table pixel under the pointer on both sides of zero: 12.9 gives 12 and
        // -0.4 gives -1, where a plain cast would give 0.
        ArenaDrop(qFloor(table.x()), qFloor(table.y()));
        return;
    }
    PressedOnCard = false;
}

// Takes the pointer in table pixels and turns it into the card's top left corner, with no zoom
// factor since the grab offset is in the same units. Dropping at (200, 150) with a grab of (30,
// 40) sends 170 and 110. Control is checked again because it may have changed during the drag.
void frmArena::ArenaDrop(int x, int y) {
    if (DragActive && IsController(DragCid)) {
        x -= DragGrabX;
        y -= DragGrabY;
        Send("movecard " + Num(DragCid) + " 0 " + Num(x) + " " + Num(y));
    }
    PressedOnCard = false;
}

void frmArena::PreparePopup() {
    // While a lost link holds the game only viewing is allowed.
    const bool c = IsController(PopupCid, false) && !sender_.CommandsHeld();
    for (QAction* a : {menuArenaCardTap, menuArenaCardSwitchController, menuArenaCardBury,
                       menuArenaCardToHand, menuArenaCardToDeckTop, menuArenaCardChangeCardSize}) {
        a->setEnabled(c);
    }
    menuArenaCardViewCard->setEnabled(true);
    if (table_.GameMode == kModeSolitaire) {
        // Must follow the loop above, which would otherwise enable the item again; without an
        // opponent there is nobody to hand the card to.
        menuArenaCardSwitchController->setEnabled(false);
    }
    const bool tapped = table_.IsValidCid(PopupCid) && table_.CardAt(PopupCid).Tapped;
    menuArenaCardTap->setText(tapped ? QStringLiteral("&Untap") : QStringLiteral("&Tap"));
    // The table actions also need a peer that takes them; peeking is only looking.
    const bool actions = c && TableActionsOn();
    const bool faceDown = table_.IsValidCid(PopupCid) && table_.CardAt(PopupCid).FaceDown;
    for (QAction* a : {menuArenaCardCounters, menuArenaCardToDeckBottom}) {
        a->setEnabled(actions);
    }
    menuArenaCardTurnFaceUp->setEnabled(actions && faceDown);
    menuArenaCardReveal->setEnabled(actions && faceDown);
    // Asks IsController afresh instead of using c, which is false while commands are held; peeking
    // stays possible then.
    menuArenaCardPeek->setEnabled(faceDown && IsController(PopupCid, false));
}

// Acts on the card in PopupCid as it is now, not as it was when the menu opened.
void frmArena::PopupArenaCardAction(QAction* a) {
    if (!popupArenaCard->actions().contains(a)) {
        return;  // an item of the counters submenu, which has its own handler
    }
    const Int16 cid = PopupCid;
    // Handled before the control check, so a card of either player can be viewed.
    if (a == menuArenaCardViewCard) {
        ViewCard(cid);
        return;
    }
    // Repeats the check made for the enabled states, since control can change while the menu is
    // open. It also guarantees a valid id for CardAt below.
    if (!IsController(cid)) {
        return;
    }
    const Int16 local = table_.LocalPID;
    if (a == menuArenaCardTap) {
        // The command follows the card's present state, not the caption, which was set on opening.
        Send((table_.CardAt(cid).Tapped ? "untapcard " : "tapcard ") + Num(cid));
    } else if (a == menuArenaCardSwitchController) {
        Send("setcardcontroller " + Num(cid) + " " + Num(table_.RemotePID));
    } else if (a == menuArenaCardBury) {
        // This and the next two moves go to the local player's own lists; the check above has
        // established that this player controls the card.
        Send("movecard " + Num(cid) + " " + Num(GetLID(local, kKindGraveyard)) + " -1 -1");
    } else if (a == menuArenaCardToHand) {
        Send("movecard " + Num(cid) + " " + Num(GetLID(local, kKindHand)) + " -1 -1");
    } else if (a == menuArenaCardToDeckTop) {
        Send("movecard " + Num(cid) + " " + Num(GetLID(local, kKindDeck)) + " -1 -1");
    } else if (a == menuArenaCardChangeCardSize) {
        const CardPicture* pic = pbCards(cid);
        if (pic == nullptr) {
            return;  // the card left the field while the menu was open
        }
        // The picture's width tells the present size: equal to the small width asks for the big
        // card, and any other width asks for the small one.
        Send((pic->width() == table_.SmallCardSize.width ? "asbigcard " : "assmallcard ") +
             Num(cid));
    } else if (a == menuArenaCardPeek) {
        PeekCard(cid);
    } else if (a == menuArenaCardTurnFaceUp) {
        Send("turnfaceup " + Num(cid));
    } else if (a == menuArenaCardReveal) {
        Send("revealcard " + Num(local) + " " + Num(cid));
    } else if (a == menuArenaCardToDeckBottom) {
        Send("tobottom " + Num(cid));
    }
}

}  // namespace tabrillo
