#pragma once

#include <QStyledItemDelegate>

namespace tabrillo {

// Draws card list items one line high, with the tab in "cost<TAB>name" as a fixed tab stop so
// the names line up behind casting costs of a few characters. Item texts are plain text. A name
// too long for the list's width ends in an ellipsis, and its tooltip shows it whole.
class CardListDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    CardListDelegate(int lineHeight, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The text as drawn in width pixels of the font: the name elided after the cost's tab stop.
    static QString FittedText(const QString& text, const QFontMetrics& fm, int width);

  private:
    int lineHeight_;
};

}  // namespace tabrillo
