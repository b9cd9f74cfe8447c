/*
 * Files card ids under each 64 pixel cell their rectangle touches, so a lookup reads only the
 * cells at the place asked for. Insert and Remove walk the same cells through ForEachCell and keep
 * sorted right and bottom edges beside them, whose largest values FarCorner returns. Lookups give
 * candidates only: a card listed in a cell need not cover the point.
 */
#include "ui/arena/FieldGrid.h"

#include <QtMath>
#include <algorithm>

namespace tabrillo {

namespace {

constexpr int kCellSize = 64;

int CellOf(int v) {
    // Rounds down below zero too: -1 and -64 give cell -1 and -65 gives -2, where plain division
    // would put -1 into cell 0.
    return v >= 0 ? v / kCellSize : -((-v + kCellSize - 1) / kCellSize);
}

quint64 CellKey(int cx, int cy) {
    // Going through quint32 keeps a negative cy from spreading its sign bits over cx.
    return (static_cast<quint64>(static_cast<quint32>(cx)) << 32) | static_cast<quint32>(cy);
}

}  // namespace

template <typename Visit>
void FieldGrid::ForEachCell(const QRect& rect, Visit visit) {
    if (rect.isEmpty()) {
        return;
    }
    for (int cy = CellOf(rect.top()); cy <= CellOf(rect.top() + rect.height() - 1); ++cy) {
        for (int cx = CellOf(rect.left()); cx <= CellOf(rect.left() + rect.width() - 1); ++cx) {
            visit(CellKey(cx, cy));
        }
    }
}

void FieldGrid::Insert(Int16 cid, const QRect& rect) {
    ForEachCell(rect, [&](quint64 key) { cells_[key].push_back(cid); });
    rights_.insert(rect.left() + rect.width());
    bottoms_.insert(rect.top() + rect.height());
}

void FieldGrid::Remove(Int16 cid, const QRect& rect) {
    // Erasing by iterator drops one entry, so other cards with the same edge keep theirs. The find
    // must succeed, hence the need for the inserted rectangle.
    rights_.erase(rights_.find(rect.left() + rect.width()));
    bottoms_.erase(bottoms_.find(rect.top() + rect.height()));
    ForEachCell(rect, [&](quint64 key) {
        const auto cell = cells_.find(key);
        if (cell == cells_.end()) {
            return;
        }
        auto& ids = cell->second;
        ids.erase(std::find(ids.begin(), ids.end(), cid));
        if (ids.empty()) {
            cells_.erase(cell);
        }
    });
}

void FieldGrid::Clear() {
    cells_.clear();
    rights_.clear();
    bottoms_.clear();
}

void FieldGrid::CardsNear(const QRect& rect, std::vector<Int16>& out) const {
    ForEachCell(rect, [&](quint64 key) {
        const auto cell = cells_.find(key);
        if (cell != cells_.end()) {
            out.insert(out.end(), cell->second.begin(), cell->second.end());
        }
    });
}

const std::vector<Int16>* FieldGrid::CardsNear(QPointF point) const {
    const auto cell = cells_.find(CellKey(CellOf(qFloor(point.x())), CellOf(qFloor(point.y()))));
    return cell == cells_.end() ? nullptr : &cell->second;
}

std::optional<QPoint> FieldGrid::FarCorner() const {
    if (rights_.empty()) {
        return std::nullopt;
    }
    return QPoint(*rights_.rbegin(), *bottoms_.rbegin());
}

}  // namespace tabrillo
