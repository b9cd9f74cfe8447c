/*
 * Paints a list item in two passes: the style draws the item without its text, then the text is
 * drawn on top with a tab stop of the delegate's own. The row height comes from lineHeight_
 * whatever the item holds.
 */
#include "ui/CardListDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextOption>

namespace tabrillo {

CardListDelegate::CardListDelegate(int lineHeight, QObject* parent)
    : QStyledItemDelegate(parent), lineHeight_(lineHeight) {}

void CardListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The text is kept aside and cleared here, or the style would draw it too, under ours.
    opt.text.clear();
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    QTextOption to(Qt::AlignLeft | Qt::AlignVCenter);
    to.setWrapMode(QTextOption::NoWrap);
    // Measured in the item's font: with an x 7 pixels wide, names start 42 pixels after the costs
    // do.
    to.setTabStopDistance(6.0 * opt.fontMetrics.horizontalAdvance(QLatin1Char('x')));
    const QRectF textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                         : QPalette::Text));
    painter->setClipRect(textRect);
    painter->drawText(textRect.adjusted(2, 0, 0, 0), text, to);
    painter->restore();
}

QSize CardListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setHeight(lineHeight_);
    return s;
}

}  // namespace tabrillo
