#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/table/Types.h"

namespace tabrillo {

// Which cards reach into each square cell of the field, and the cards' farthest right and bottom
// edges: finding the cards at a place, and the field's extent, cost the same however many cards
// lie elsewhere. Rectangles are in table pixels; a card is removed with the rectangle it was
// inserted with.
class FieldGrid {
  public:
    void Insert(Int16 cid, const QRect& rect);
    void Remove(Int16 cid, const QRect& rect);
    void Clear();

    // Appends the cards listed in the cells rect reaches into, in no order; a card that reaches
    // into several of them comes once for each.
    void CardsNear(const QRect& rect, std::vector<Int16>& out) const;
    // The cards listed in the cell that holds point; nullptr when none reaches into it.
    const std::vector<Int16>* CardsNear(QPointF point) const;
    // The farthest right and bottom edge of any card; nullopt while there is none.
    std::optional<QPoint> FarCorner() const;

  private:
    template <typename Visit>
    static void ForEachCell(const QRect& rect, Visit visit);

    std::unordered_map<quint64, std::vector<Int16>> cells_;
    std::multiset<int> rights_;
    std::multiset<int> bottoms_;
};

}  // namespace tabrillo
