#pragma once

#include <QWidget>
#include <climits>
#include <array>

#include "core/table/Types.h"

class QToolButton;

namespace tabrillo {

// The turn phase bar: one button per phase (untap ... end), the current one highlighted (and
// checked, for assistive tools). It shows what the table says; a click asks for a phase
// (phaseChosen) and leaves the highlight to the table's answer. A bar that only shows a table
// takes no clicks.
class PhaseBar : public QWidget {
    Q_OBJECT
  public:
    explicit PhaseBar(QWidget* parent);

    // 0: none highlighted.
    void SetPhase(Int16 phase);
    Int16 Phase() const { return phase_; }
    void SetChoosable(bool choosable);
    // The button of phase 1..kPhaseCount.
    QToolButton* Button(int phase) const;

  signals:
    void phaseChosen(int phase);

  public:
    // One row of buttons when there is room; in a narrow window or a longer language they go on
    // in further rows, so no caption is cut and the field beside keeps its width.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // The buttons laid in rows within width (placed, when place); the room they take.
    QSize Flow(int width, bool place) const;

    std::array<QToolButton*, kPhaseCount> buttons_{};
    Int16 phase_ = 0;
    bool choosable_ = true;
};

}  // namespace tabrillo
