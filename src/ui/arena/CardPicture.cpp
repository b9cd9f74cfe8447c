/*
 * Draws a hidden-by-default widget that lets the mouse through: a card-sized dashed frame, or two
 * small stacked cards when icon_ is set.
 */
#include "ui/arena/CardPicture.h"

#include <QPainter>

namespace tabrillo {

DragOutline::DragOutline(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dragOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void DragOutline::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A one pixel pen makes drawRect cover one pixel more than the width and height, so the last
    // column and row would be clipped.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (icon_) {
        // A small stack of two cards.
        p.setPen(Qt::black);
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(r.adjusted(8, 0, 0, -8));
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(r.adjusted(0, 8, -8, 0));
        return;
    }
    QPen pen(Qt::black, 1, Qt::DashLine);
    p.setPen(pen);
    p.drawRect(r);
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

}  // namespace tabrillo
