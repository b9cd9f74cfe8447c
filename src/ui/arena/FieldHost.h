#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <Qt>

#include "core/table/Types.h"

class QKeyEvent;

namespace tabrillo {

class CardPicture;

// What the playing field asks of the window it lies in: the pointer and the keys on its cards,
// and what an assistive tool reads of a card and may do with it. The table window turns these
// into command lines; a window that only shows a table lets the user look.
class FieldHost {
  public:
    virtual ~FieldHost() = default;

    // pos is in the picture's own pixels (table pixels), globalPos on the screen.
    virtual void CardMouseDown(CardPicture& picture, Qt::MouseButton button, QPointF pos) = 0;
    virtual void CardMouseMove(CardPicture& picture, Qt::MouseButtons buttons, QPointF pos,
                               QPoint globalPos) = 0;
    virtual void CardMouseUp(CardPicture& picture, Qt::MouseButton button, QPointF pos,
                             QPoint globalPos) = 0;
    // True when the key was used.
    virtual bool FieldKeyPress(QKeyEvent* event) = 0;

    // Type, power/toughness, controller, position and tapped state of a field card.
    virtual QString CardDescription(Int16 cid) const = 0;
    // Whether a card can be brought to the front and tapped here; its popup menu always opens.
    virtual bool CardsTakeActions() const { return true; }
    virtual void CardToFront(Int16 cid) = 0;
    virtual void CardToggleTapped(Int16 cid) = 0;
    virtual void CardPopup(Int16 cid) = 0;
};

}  // namespace tabrillo
