#pragma once

#include <QWidget>

#include "deckbuild/DeckStats.h"

class QLabel;

namespace tabrillo {

class ChartView;

// The deck's statistics beside it: the cost curve, the colours, the types, lands against
// spells, and the spells' average cost.
class DeckStatsPanel : public QWidget {
    Q_OBJECT
  public:
    explicit DeckStatsPanel(QWidget* parent = nullptr);

    void SetStats(const DeckStats& stats);

    ChartView* chartCurve;
    ChartView* chartColours;
    ChartView* chartTypes;
    ChartView* chartLands;
    QLabel* lblAverage;
};

}  // namespace tabrillo
