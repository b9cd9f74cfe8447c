#pragma once

#include <QStyledItemDelegate>

namespace tabrillo {

// Draws card list items one line high, with the tab in "cost<TAB>name" as a fixed tab stop so
// the names line up behind casting costs of a few characters. Item texts are plain text.
class CardListDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    CardListDelegate(int lineHeight, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    int lineHeight_;
};

}  // namespace tabrillo
