#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QWidget;

namespace tabrillo {

class Table;

// The side panel's two status lines, one per player ("Ann:20 life, 7 cards, 3 poison"). A line
// longer than its label ends in "..." where it is cut, so a count is never shown without what it
// counts; its tool tip and assistive tools have it whole. A change of a player's life is
// announced; a right click asks for the player's popup. The labels are children of panel;
// table must outlive it.
class StatusLines {
  public:
    StatusLines(const Table& table, QWidget& panel);
    StatusLines(const StatusLines&) = delete;
    StatusLines& operator=(const StatusLines&) = delete;

    // index 1 or 2.
    QLabel* Label(int index) const { return labels_[static_cast<size_t>(index)]; }
    // Shows text as player index's line; other indexes are ignored.
    void Set(int index, const QString& text);

    std::function<void(const QString& text)> announce;
    // A right click on player index's line, at a point of the screen.
    std::function<void(int index, QPoint globalPos)> popupRequested;

  private:
    const Table& table_;
    std::array<QLabel*, 3> labels_{};
    std::array<std::optional<int>, 3> lastLife_;  // per player, for announcing a change
};

}  // namespace tabrillo
