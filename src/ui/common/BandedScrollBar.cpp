/*
 * Draws a scroll bar through the current style, one clipped band at a time, and repaints no more
 * than it must. The hover and mouse handlers keep the parts under the pointer and held down, which
 * paintEvent hands to the style as the active ones. A new value or range reaches sliderChange,
 * which needs the handle's rectangle from the last paint to know what to wipe.
 */
#include "ui/common/BandedScrollBar.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionSlider>

namespace tabrillo {

BandedScrollBar::BandedScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    setAttribute(Qt::WA_Hover);
}

QStyle::SubControl BandedScrollBar::ControlAt(QPoint pos) const {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->hitTestComplexControl(QStyle::CC_ScrollBar, &opt, pos, this);
}

QRect BandedScrollBar::HandleRect() const {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
}

void BandedScrollBar::sliderChange(SliderChange change) {
    // With a part held down, more than the handle may look different, so the base class takes
    // over. handle_ can stay as it is: the next paint sets it.
    if (change == SliderOrientationChange || pressed_ != QStyle::SC_None) {
        QScrollBar::sliderChange(change);
        return;
    }
    // The groove looks the same wherever the handle is: repaint the handle's old and new place.
    const QRect now = HandleRect();
    update(handle_.united(now));
    handle_ = now;
}

void BandedScrollBar::paintEvent(QPaintEvent* event) {
    handle_ = HandleRect();
    QPainter p(this);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.subControls = QStyle::SC_All;
    if (pressed_ != QStyle::SC_None) {
        opt.activeSubControls = pressed_;
        opt.state |= QStyle::State_Sunken;
    } else {
        opt.activeSubControls = hovered_;
    }
    ForEachBand(event->region(), [&](const QRect& band) {
        // The style draws the whole bar each time and the clip lets one band through: 200 rows
        // take three passes, of 90, 90 and 20.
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
    // Set before the base class acts, as the press may change the value and sliderChange looks at
    // pressed_.
    pressed_ = ControlAt(event->position().toPoint());
    QScrollBar::mousePressEvent(event);
    update();
}

void BandedScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    pressed_ = QStyle::SC_None;
    QScrollBar::mouseReleaseEvent(event);
    update();
}

}  // namespace tabrillo
