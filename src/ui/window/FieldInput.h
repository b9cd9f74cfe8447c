#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <array>
#include <functional>

#include "core/table/Types.h"
#include "ui/arena/FieldHost.h"

class QKeyEvent;
class QListWidget;
class QMouseEvent;

namespace tabrillo {

class ArenaContext;
class ArenaField;
class DragOutline;

// The field's input: the mouse, dragging and the keyboard on the field's cards and in the card
// list, each turned into command lines for the sender; a T or U held down while clicking taps or
// untaps. It is the field's host. Popups and the card view are the window's, asked for through
// the hooks. Attach it to the field, the list and the widget the drag outline moves over before
// any event arrives; context and those widgets must outlive it.
class FieldInput : public QObject, public FieldHost {
    Q_OBJECT
  public:
    // The window variables of the mouse work.
    struct MouseWork {
        Int16 PopupCid = 0;  // the card a popup was last opened for
        bool DragActive = false;
        Int16 DragCid = 0;
        int DragGrabX = 0;  // where the card was grabbed, in table pixels from its corner
        int DragGrabY = 0;
        bool PressedOnCard = false;
        int PressX = 0;
        int PressY = 0;
    };
    struct Hooks {
        // Opens the card popup for Work().PopupCid at a point of the screen.
        std::function<void(QPoint globalPos)> cardPopup;
        // Opens the popup of list location lid for Work().PopupCid; lids without one have none.
        std::function<void(Int16 lid, QPoint globalPos)> listPopup;
        std::function<void(Int16 cid)> viewCard;
        // The location the card list shows, and the height of one of its lines.
        std::function<Int16()> listLocation;
        std::function<int()> lineHeight;
        // Says a short text to assistive tools; may be unset.
        std::function<void(const QString& text)> announce;
        // The player whose status line lies under a point of the screen; 0 for none. May be
        // unset.
        std::function<Int16(QPoint globalPos)> playerAt;
    };
    // What a target chosen on the field is for.
    enum class Target { None, PointAt, Attach };

    FieldInput(const ArenaContext& context, Hooks hooks);
    ~FieldInput() override;

    void Attach(ArenaField& field, QListWidget& list, QWidget& overlay);
    const MouseWork& Work() const { return work_; }
    DragOutline& Outline() const { return *outline_; }

    // --- FieldHost: pos in the picture's own (table) pixels, globalPos on the screen ---
    void CardMouseDown(CardPicture& picture, Qt::MouseButton button, QPointF pos) override;
    void CardMouseMove(CardPicture& picture, Qt::MouseButtons buttons, QPointF pos,
                       QPoint globalPos) override;
    void CardMouseUp(CardPicture& picture, Qt::MouseButton button, QPointF pos,
                     QPoint globalPos) override;
    bool FieldKeyPress(QKeyEvent* event) override;
    QString CardDescription(Int16 cid) const override;
    void CardToFront(Int16 cid) override;
    void CardToggleTapped(Int16 cid) override;
    void CardPopup(Int16 cid) override;

    // What the field card's tool tip says: its name (or that it lies face down), token,
    // counters, tapped.
    QString CardToolTip(Int16 cid) const;
    // A drop at table point (x, y) of the card being dragged.
    void ArenaDrop(int x, int y);
    // True when the key was used.
    bool ListKeyPress(QKeyEvent* event);
    // Plays the selected list card to a free place on the field, as a drop there would.
    void PlaySelectedListCard();
    // y is the distance from the top of the list's item area.
    void SelectListItemAt(QListWidget* list, double x, double y) const;
    // The card of the list's selected line; 0 when none is selected.
    Int16 SelectedListCid() const;
    // Whether the letter key (Qt::Key_T, Qt::Key_U) is held down right now.
    bool IsKeyHeld(int key) const;
    // A card's picture, or every picture, is about to leave the field: a drag of it ends, and
    // so does the choice of a target from it or at it.
    void PictureLeaving(Int16 cid);
    void AllPicturesLeaving();

    // From field card from, the user chooses a card with the arrow keys and Enter (Escape
    // cancels) or with a click: an arrow to it, or the card attached to it.
    void ChooseTarget(Int16 from, Target what);
    void CancelTarget();
    Target ChoosingTarget() const { return target_; }
    // The arrow from field card from to player pid.
    void PointAtPlayer(Int16 from, Int16 pid) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Drag feedback shared by cards from the field and from the list.
    void ShowDragOutline(QPoint globalPos);
    void EndDrag(QPoint globalPos);
    void StartDrag(Int16 cid, int grabX, int grabY);
    bool ListMouseMove(QMouseEvent* event);
    bool ListMouseRelease(QMouseEvent* event);
    void OpenListPopup(QPoint globalPos);
    void AnnounceListLine();
    bool TargetKeyPress(QKeyEvent* event);
    void CommitTarget(Int16 to);
    void ShowPendingArrow();
    QPointF TablePoint(QPoint globalPos) const;
    void EndArrowDrag(QPoint globalPos);

    const ArenaContext& c_;
    Hooks hooks_;
    ArenaField* field_ = nullptr;
    QListWidget* list_ = nullptr;
    QWidget* overlay_ = nullptr;
    DragOutline* outline_ = nullptr;
    MouseWork work_;
    bool listDragging_ = false;       // the list's drag icon is following the pointer
    bool cardDragging_ = false;       // a card picture's outline is following the pointer
    bool arrowDragging_ = false;      // Shift held at the press: an arrow follows the pointer
    Target target_ = Target::None;
    Int16 targetFrom_ = 0;            // the card an arrow or a target choice starts from
    std::array<bool, 2> keysHeld_{};  // T, U
};

}  // namespace tabrillo
