/*
 * Paints list rows whose text may be split by a tab into a cost and a name, and offers the whole
 * text as a tooltip when a row had to be cut. Painting and tooltip both pass the width of the
 * item's text rectangle, less the same inset, through FittedText; the two must keep measuring
 * alike, or tooltips would no longer match what is drawn.
 */
#include "ui/arena/CardListDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QTextOption>
#include <QToolTip>

namespace tabrillo {

namespace {

// Left padding of the text inside its item rectangle.
constexpr int kTextInset = 2;

// Used both to draw the tab and to work out the width left for the name, so the two agree.
qreal TabStop(const QFontMetrics& fm) {
    return 6.0 * fm.horizontalAdvance(QLatin1Char('x'));
}

}  // namespace

// Only the name is shortened, never the cost; text without a tab is elided as a whole.
QString CardListDelegate::FittedText(const QString& text, const QFontMetrics& fm, int width) {
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    QString cost;
    QString name = text;
    int nameWidth = width;
    if (tab >= 0) {
        cost = text.left(tab + 1);
        name = text.mid(tab + 1);
        // The name starts at the first tab stop behind the cost.
        const qreal stop = TabStop(fm);
        const int costEnd = fm.horizontalAdvance(text.left(tab));
        // With stops every 42 pixels, a cost ending at 30 puts the name at 42, and one ending at
        // exactly 42 puts it at 84.
        const int nameStart = static_cast<int>(stop * (static_cast<int>(costEnd / stop) + 1));
        nameWidth = width - nameStart;
    }
    // In a very narrow list the name's start can lie beyond width, which would make nameWidth
    // negative.
    return cost + fm.elidedText(name, Qt::ElideRight, std::max(0, nameWidth));
}

CardListDelegate::CardListDelegate(int lineHeight, QObject* parent)
    : QStyledItemDelegate(parent), lineHeight_(lineHeight) {}

void CardListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // With the text emptied, the style draws the rest of the item and leaves the text to the code
    // below.
    opt.text.clear();
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    QTextOption to(Qt::AlignLeft | Qt::AlignVCenter);
    to.setWrapMode(QTextOption::NoWrap);
    to.setTabStopDistance(TabStop(opt.fontMetrics));
    const QRectF textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    const QString shown =
        FittedText(text, opt.fontMetrics, static_cast<int>(textRect.width()) - kTextInset);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                         : QPalette::Text));
    // The cost is never elided, so the clip keeps a long one inside the item.
    painter->setClipRect(textRect);
    painter->drawText(textRect.adjusted(kTextInset, 0, 0, 0), shown, to);
    painter->restore();
}

QSize CardListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setHeight(lineHeight_);
    return s;
}

}  // namespace tabrillo

namespace tabrillo {

bool CardListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid()) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStyle* style = view->style();
    const QRectF textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QString shown =
        FittedText(text, opt.fontMetrics, static_cast<int>(textRect.width()) - kTextInset);
    if (shown == text) {
        // Nothing was cut, so a tooltip left over from another row is taken down.
        QToolTip::hideText();
        return true;
    }
    QString whole = text;
    whole.replace(QLatin1Char('\t'), QLatin1Char(' '));
    // Trimming drops the space a leading tab turns into when the cost is empty.
    QToolTip::showText(event->globalPos(), whole.trimmed(), view);
    return true;
}

}  // namespace tabrillo
