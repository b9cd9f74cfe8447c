#include "ui/common/LogBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QStyleOptionSlider>
#include <QAbstractTextDocumentLayout>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace tabrillo {

namespace {

// Old lines go in slices of this many, so that dropping them (which moves every visible line
// and repaints the box) happens once in so many appended lines rather than on each.
constexpr int kDropSlice = 1000;

// Calls paint once per band of the region, each band at most kPaintBand rows high.
template <typename Paint>
void ForEachBand(const QRegion& region, Paint paint) {
    for (const QRect& r : region) {
        for (int y = r.top(); y <= r.bottom(); y += kPaintBand) {
            paint(QRect(r.left(), y, r.width(), std::min(kPaintBand, r.bottom() - y + 1)));
        }
    }
}

}  // namespace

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
    pressed_ = ControlAt(event->position().toPoint());
    QScrollBar::mousePressEvent(event);
    update();
}

void BandedScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    pressed_ = QStyle::SC_None;
    QScrollBar::mouseReleaseEvent(event);
    update();
}

LogBox::LogBox(int maxLines, QWidget* parent) : QPlainTextEdit(parent), maxLines_(maxLines) {
    // The undo history would keep every line ever appended and dropped: a long game, or a
    // burst from the peer, would grow it without end.
    document()->setUndoRedoEnabled(false);
    setVerticalScrollBar(new BandedScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new BandedScrollBar(Qt::Horizontal, this));
    // The background is filled band by band in paintEvent, not by Qt all at once beforehand.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void LogBox::Append(const QString& text) {
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    // A cursor of our own: the user's cursor moves to the end once the turn's lines are in.
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    const int firstChanged = end.blockNumber();
    {
        // The layout asks for the whole box to be repainted on every insertion; only the new
        // lines need it, and the box repainted whole for each line was most of a tap's cost.
        const QSignalBlocker quiet(layout);
        end.insertText(text);
    }
    emit layout->documentSizeChanged(layout->documentSize());  // the scroll bar's range
    QRectF changed;
    for (QTextBlock b = document()->findBlockByNumber(firstChanged); b.isValid(); b = b.next()) {
        changed |= blockBoundingGeometry(b);
    }
    viewport()->update(changed.translated(contentOffset()).toAlignedRect().adjusted(-1, -1, 1, 1));
    if (document()->blockCount() > maxLines_ + kDropSlice) {
        DropOldLines();
    }
    if (!scrollPending_) {
        scrollPending_ = true;
        QMetaObject::invokeMethod(this, [this] { FinishAppends(); }, Qt::QueuedConnection);
    }
}

void LogBox::Replace(const QString& text) {
    setPlainText(text);
    if (document()->blockCount() > maxLines_ + kDropSlice) {
        DropOldLines();
    }
    FinishAppends();
}

void LogBox::RemoveLastLines(int count) {
    if (count <= 0) {
        return;
    }
    // The text ends in a line break, so the last block is the empty one after it.
    QTextCursor tail(document());
    tail.movePosition(QTextCursor::End);
    tail.movePosition(QTextCursor::PreviousBlock, QTextCursor::KeepAnchor, count);
    tail.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    tail.removeSelectedText();
    if (!scrollPending_) {
        scrollPending_ = true;
        QMetaObject::invokeMethod(this, [this] { FinishAppends(); }, Qt::QueuedConnection);
    }
}

void LogBox::DropOldLines() {
    QTextCursor old(document());
    old.movePosition(QTextCursor::Start);
    old.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor,
                     document()->blockCount() - maxLines_);
    old.removeSelectedText();
    viewport()->update();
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
            QPainter p(viewport());
            p.fillRect(band, base);
        }
        QPaintEvent bandEvent(band);
        QPlainTextEdit::paintEvent(&bandEvent);
    });
}

}  // namespace tabrillo
