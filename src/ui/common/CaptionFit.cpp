/*
 * Widens hand-placed buttons and labels whose caption is cut off, and makes room for them.
 * GrowForCaptions takes the captions from left to right; for each it measures the width missing,
 * shifts what lies to the right on the same rows, widens the caption with its column, and then
 * lets KeepMargin widen the parent and, where needed, its holders. All positions are read from the
 * widgets as they stand, so each caption sees the moves made for those before it.
 */
#include "ui/common/CaptionFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <vector>

namespace tabrillo {

namespace {

// The width w needs to show its caption whole, as the style draws it; its own width when it has
// no caption of its own to fit.
int NeededWidth(QWidget* w) {
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return w->width();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_CheckBoxContents;
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            if (push->autoDefault() || push->isDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            contents = QStyle::SE_PushButtonContents;
        } else if (qobject_cast<QRadioButton*>(button) != nullptr) {
            contents = QStyle::SE_RadioButtonContents;
        }
        // What the style keeps around the text, such as frame or check mark, is the widget's width
        // less this room. A button 80 wide with 60 of room and a caption of 75 needs 80 - 60 + 75
        // = 95.
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const int text =
            button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        return w->width() - room.width() + text;
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->wordWrap() || label->text().isEmpty() || label->pixmap().isNull() == false)
            return w->width();
        // Never less than the present width, so a label with room to spare is left alone.
        return std::max(w->width(), label->sizeHint().width());
    }
    return w->width();
}

bool PlacedByHand(QWidget* w) {
    const QWidget* parent = w->parentWidget();
    // A widget its parent's layout manages is left out: the layout would undo any move or resize
    // made here.
    return parent != nullptr && (parent->layout() == nullptr || parent->layout()->indexOf(w) < 0);
}

bool SameRow(const QRect& a, const QRect& b) {
    // QRect's bottom is its last row of pixels, so two rectangles that share just one row do not
    // count: rows 0 to 19 and 19 to 38 are apart.
    return a.top() < b.bottom() && b.top() < a.bottom();
}

int RightmostEdge(const QWidget* parent) {
    int right = 0;
    for (QObject* o : parent->children()) {
        // Hidden children count too; child windows have their own place on the screen and do not.
        if (auto* c = qobject_cast<QWidget*>(o); c != nullptr && !c->isWindow())
            right = std::max(right, c->geometry().right() + 1);
    }
    return right;
}

// Grows parent, and the widgets holding it, so its children keep the right margin they had.
void KeepMargin(QWidget* parent, int margin, QWidget* window) {
    while (parent != nullptr) {
        const int needed = RightmostEdge(parent) + margin;
        if (needed <= parent->width())
            return;
        // A plain resize cannot leave the limits of a widget of fixed width, so the limits
        // themselves move.
        if (parent->minimumWidth() == parent->maximumWidth())
            parent->setFixedWidth(needed);
        else
            parent->resize(needed, parent->height());
        if (parent == window)
            return;
        QWidget* holder = parent->parentWidget();
        if (holder == nullptr || !PlacedByHand(parent)) {
            // A window whose layout holds this widget grows by its own hint.
            if (holder != nullptr && holder->window()->width() < holder->window()->sizeHint().width())
                holder->window()->resize(holder->window()->sizeHint().width(),
                                         holder->window()->height());
            return;
        }
        margin = std::max(0, holder->width() - RightmostEdge(holder));
        parent = holder;
    }
}

}  // namespace

void GrowForCaptions(QWidget* window) {
    std::vector<QWidget*> captions;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // The search also finds widgets inside child dialogs; comparing window() keeps those out.
        if ((qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QLabel*>(w) != nullptr) &&
            PlacedByHand(w) && w->window() == window)
            captions.push_back(w);
    }
    // Left to right, so a widget moved along is measured where it ends up.
    std::sort(captions.begin(), captions.end(),
              [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    for (QWidget* w : captions) {
        // Measured anew for each caption: a button already widened with its column grows only by
        // what it still lacks.
        const int grow = NeededWidth(w) - w->width();
        if (grow <= 0)
            continue;
        QWidget* parent = w->parentWidget();
        // Taken before anything moves, since the moves below change the rightmost edge.
        const int margin = std::max(0, parent->width() - RightmostEdge(parent));
        // A column of buttons of one width stays one width.
        std::vector<QWidget*> column;
        for (QObject* o : parent->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (c == w || (c != nullptr && qobject_cast<QPushButton*>(w) != nullptr &&
                           qobject_cast<QPushButton*>(c) != nullptr && c->x() == w->x() &&
                           c->width() == w->width()))
                column.push_back(c);
        }
        // The old edge decides what lies to the right, so it is read before the column is resized.
        const int oldRight = w->geometry().right();
        for (QObject* o : parent->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            if (c == nullptr || c->isWindow() ||
                std::find(column.begin(), column.end(), c) != column.end() || c->x() <= oldRight)
                continue;
            const bool beside = std::any_of(column.begin(), column.end(), [&](QWidget* m) {
                return SameRow(m->geometry(), c->geometry());
            });
            if (beside)
                c->move(c->x() + grow, c->y());
        }
        for (QWidget* m : column) m->resize(m->width() + grow, m->height());
        KeepMargin(parent, margin, window);
    }
}

}  // namespace tabrillo
