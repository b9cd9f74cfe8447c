/*
 * A log view and its scroll bars that paint in horizontal bands, so that no single fill or style
 * call covers more than kPaintBand rows. ForEachBand cuts up the region to be painted for both
 * classes. The scroll bar keeps track of the hovered and the pressed part itself and hands them to
 * the style at each paint. The log inserts text at once but puts off scrolling to a queued call
 * shared by a run of appends.
 */
#include "ui/LogBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace tabrillo {

namespace {

// Calls paint once per band of the region, each band at most kPaintBand rows high.
template <typename Paint>
void ForEachBand(const QRegion& region, Paint paint) {
    // bottom() is the last row inside the rectangle, hence the + 1. If kPaintBand were 64, rows 0
    // to 149 would give bands of 64, 64 and 22 rows.
    for (const QRect& r : region) {
        for (int y = r.top(); y <= r.bottom(); y += kPaintBand) {
            paint(QRect(r.left(), y, r.width(), std::min(kPaintBand, r.bottom() - y + 1)));
        }
    }
}

}  // namespace

BandedScrollBar::BandedScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    // Makes Qt send the hover events that event() follows.
    setAttribute(Qt::WA_Hover);
}

QStyle::SubControl BandedScrollBar::ControlAt(QPoint pos) const {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, pos, this);
}

void BandedScrollBar::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.subControls = QStyle::SC_All;
    // A pressed part wins over a hovered one, so it stays sunken while the pointer is dragged off
    // it.
    if (pressed_ != QStyle::SC_None) {
        opt.activeSubControls = pressed_;
        opt.state |= QStyle::State_Sunken;
    } else {
        opt.activeSubControls = hovered_;
    }
    ForEachBand(event->region(), [&](const QRect& band) {
        // The style draws the whole bar each time; the clip keeps the output to this band.
        p.setClipRect(band);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, this);
    });
}

bool BandedScrollBar::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverMove: {
            const auto control = ControlAt(static_cast<QHoverEvent*>(event)->position().toPoint());
            if (control != hovered_) {
                hovered_ = control;
                update();
            }
            break;
        }
        case QEvent::HoverLeave:
            if (hovered_ != QStyle::SC_None) {
                hovered_ = QStyle::SC_None;
                update();
            }
            break;
        default:
            break;
    }
    return QScrollBar::event(event);
}

void BandedScrollBar::mousePressEvent(QMouseEvent* event) {
    // Looked up before the base class acts, since its handling may move the slider away from under
    // the pointer.
    pressed_ = ControlAt(event->position().toPoint());
    QScrollBar::mousePressEvent(event);
    update();
}

void BandedScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    pressed_ = QStyle::SC_None;
    QScrollBar::mouseReleaseEvent(event);
    update();
}

LogBox::LogBox(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBar(new BandedScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new BandedScrollBar(Qt::Horizontal, this));
    // The background is filled band by band in paintEvent, not by Qt all at once beforehand.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void LogBox::Append(const QString& text) {
    // A cursor of our own: the user's cursor moves to the end once the turn's lines are in.
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    // Fifty appends in one turn of the event loop make fifty inserts but one scroll.
    if (!scrollPending_) {
        scrollPending_ = true;
        QMetaObject::invokeMethod(this, [this] { FinishAppends(); }, Qt::QueuedConnection);
    }
}

void LogBox::FinishAppends() {
    scrollPending_ = false;
    QTextCursor c = textCursor();
    c.movePosition(QTextCursor::End);
    setTextCursor(c);
    ensureCursorVisible();
}

void LogBox::paintEvent(QPaintEvent* event) {
    const QBrush base = palette().brush(QPalette::Base);
    ForEachBand(event->region(), [&](const QRect& band) {
        {
            // The inner block ends this painter before the base class opens its own on the same
            // viewport.
            QPainter p(viewport());
            p.fillRect(band, base);
        }
        QPaintEvent bandEvent(band);
        QPlainTextEdit::paintEvent(&bandEvent);
    });
}

}  // namespace tabrillo
