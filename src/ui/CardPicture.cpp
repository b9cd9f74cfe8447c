#include "ui/CardPicture.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/frmArena.h"

namespace tabrillo {

CardPicture::CardPicture(Int16 cid, frmArena& arena, QWidget* parent)
    : QWidget(parent), cid_(cid), arena_(arena) {
    setObjectName(QStringLiteral("pbCards%1").arg(cid));
    // Not marked opaque although the image covers the widget: Qt would then rebuild the union
    // of all card rectangles on every move, which costs far more than the arena background
    // painted under a card.
}

void CardPicture::SetPictureSize(int width, int height) {
    resize(width, height);
    if (image_.width() != width || image_.height() != height) {
        image_ = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
        image_.fill(palette().color(QPalette::Window));
    }
}

void CardPicture::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect(), image_, event->rect());
}

void CardPicture::mousePressEvent(QMouseEvent* event) {
    arena_.CardMouseDown(*this, event->button(), event->position());
}

void CardPicture::mouseMoveEvent(QMouseEvent* event) {
    arena_.CardMouseMove(*this, event->buttons(), event->position());
}

void CardPicture::mouseReleaseEvent(QMouseEvent* event) {
    arena_.CardMouseUp(*this, event->button(), event->position());
}

DragOutline::DragOutline(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dragOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void DragOutline::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A 1-pixel pen paints one pixel past the rectangle's width and height, so a 40-wide widget
    // needs 39 here to keep its right edge visible.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (icon_) {
        // A small stack of two cards.
        p.setPen(Qt::black);
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(r.adjusted(8, 0, 0, -8));
        p.setBrush(QColor(255, 255, 255));
        // Drawn second so that its fill covers the overlap and it appears in front.
        p.drawRect(r.adjusted(0, 8, -8, 0));
        return;
    }
    QPen pen(Qt::black, 1, Qt::DashLine);
    p.setPen(pen);
    p.drawRect(r);
    // White inside black keeps the frame visible on dark and light backgrounds.
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

}  // namespace tabrillo
