/*
 * Lays out four charts and a line with the average cost, and turns a DeckStats into bars for them.
 * The constructor makes all the widgets and then calls SetStats() with empty statistics, so the
 * panel is filled from the start. Each later SetStats() builds every list of bars anew and hands
 * it to its chart; nothing of the earlier statistics is kept.
 */
#include "ui/dialogs/deck/DeckStatsPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <algorithm>

#include "ui/dialogs/deck/ChartView.h"
#include "ui/dialogs/deck/DeckTexts.h"

namespace tabrillo {
namespace {

// A chart under its caption, the caption naming it for the keyboard too.
ChartView* AddChart(QGridLayout* grid, int row, int column, ChartView::Shape shape,
                    const QString& caption, const QString& heading, const char* name) {
    // The grid must already be set on a widget, as it is here by being constructed with the panel.
    auto* parent = grid->parentWidget();
    auto* label = new QLabel(caption, parent);
    // The caption may mark a shortcut letter with &, which the label understands but which has no
    // place in a spoken name. remove() changes the string itself, hence the copy.
    auto* chart = new ChartView(shape, QString(caption).remove(QLatin1Char('&')), heading, parent);
    chart->setObjectName(QString::fromLatin1(name));
    label->setBuddy(chart);
    grid->addWidget(label, row, column);
    // A chart takes two grid rows, its caption and itself, so the charts start at rows 0 and 2.
    grid->addWidget(chart, row + 1, column);
    return chart;
}

}  // namespace

DeckStatsPanel::DeckStatsPanel(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    chartCurve = AddChart(grid, 0, 0, ChartView::Shape::Columns, tr("Cost curve of the spells"),
                          tr("Cost"), "chartCurve");
    chartTypes =
        AddChart(grid, 0, 1, ChartView::Shape::Rows, tr("Types"), tr("Type"), "chartTypes");
    chartColours =
        AddChart(grid, 2, 0, ChartView::Shape::Rows, tr("Colours"), tr("Colour"), "chartColours");
    chartLands = AddChart(grid, 2, 1, ChartView::Shape::Split, tr("Lands and spells"), tr("Kind"),
                          "chartLands");
    lblAverage = new QLabel(this);
    lblAverage->setObjectName(QStringLiteral("lblAverage"));
    lblAverage->setTextFormat(Qt::PlainText);
    grid->addWidget(lblAverage, 4, 0, 1, 2);
    // Rows 1 and 3 hold the charts and share the spare height three to two; the caption rows have
    // no stretch.
    grid->setRowStretch(1, 3);
    grid->setRowStretch(3, 2);
    // Must come last, as it uses all four charts and the label.
    SetStats(DeckStats{});
}

void DeckStatsPanel::SetStats(const DeckStats& s) {
    std::vector<ChartView::Bar> curve;
    for (int c = 0; c < DeckStats::kCurveBars; ++c) {
        // The last bar gathers the higher costs and gets a plus: with 8 bars the labels would run
        // from 0 to 6 and end in 7+. Bars of no cards stay in, so the costs keep their places.
        const QString label = c + 1 < DeckStats::kCurveBars ? QString::number(c) : tr("%1+").arg(c);
        curve.push_back({label, s.curve[static_cast<std::size_t>(c)], QColor()});
    }
    chartCurve->SetBars(std::move(curve));

    std::vector<ChartView::Bar> types;
    for (int t = 0; t < kTypeGroupCount; ++t) {
        // Types without cards are left out, so a row of this chart is not the number of its type
        // group.
        if (s.types[static_cast<std::size_t>(t)] > 0)
            types.push_back({TypeGroupName(static_cast<TypeGroup>(t)),
                             s.types[static_cast<std::size_t>(t)], QColor()});
    }
    chartTypes->SetBars(std::move(types));

    std::vector<int> borders(kBorderCount);
    for (int b = 0; b < kBorderCount; ++b) borders[static_cast<std::size_t>(b)] = b;
    // Sorts the border numbers, not the counts, so that each number still finds its own count,
    // name and colour below.
    std::sort(borders.begin(), borders.end(),
              [](int a, int b) { return ColourRank(a) < ColourRank(b); });
    std::vector<ChartView::Bar> colours;
    for (int b : borders) {
        if (s.colours[static_cast<std::size_t>(b)] > 0)
            colours.push_back(
                {ColourName(b), s.colours[static_cast<std::size_t>(b)], ColourOfBorder(b)});
    }
    chartColours->SetBars(std::move(colours));

    std::vector<ChartView::Bar> lands;
    // With no cards the list stays empty and the chart shows its message instead. Otherwise lands
    // and spells both appear, even at 0, and unknown cards only when there are some.
    if (s.cards > 0) {
        lands.push_back({tr("Lands"), s.lands, ColourOfBorder(kBorderLand)});
        lands.push_back({tr("Spells"), s.spells, QColor()});
        if (s.unknown > 0)
            lands.push_back({tr("Unknown cards"), s.unknown, ColourOfBorder(0)});
    }
    chartLands->SetBars(std::move(lands));

    const std::optional<double> average = s.AverageCost();
    lblAverage->setText(
        average ? tr("Average cost of the spells: %1").arg(QLocale().toString(*average, 'f', 2))
                : tr("Average cost of the spells: no spells yet"));
    // Heard with the curve it belongs to, as the label is no stop for the keys.
    chartCurve->setAccessibleDescription(lblAverage->text());
}

}  // namespace tabrillo
