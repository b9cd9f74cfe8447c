#include "ui/arena/PhaseBar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>

#include "core/table/TableActions.h"

namespace tabrillo {

namespace {

// The bar's own words for the phases, with the first letter up.
QString Caption(int phase) {
    QString text = QString::fromStdString(PhaseName(phase));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}  // namespace

PhaseBar::PhaseBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pbPhases"));
    setAccessibleName(QCoreApplication::translate("tabrillo::PhaseBar", "Turn phases"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
    for (int phase = 1; phase <= kPhaseCount; ++phase) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("btnPhase%1").arg(phase));
        b->setText(Caption(phase));
        b->setAccessibleName(Caption(phase));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::TabFocus);
        row->addWidget(b);
        buttons_[static_cast<size_t>(phase - 1)] = b;
        connect(b, &QToolButton::clicked, this, [this, phase] {
            SetPhase(phase_);  // the table decides what is highlighted
            if (choosable_)
                emit phaseChosen(phase);
        });
    }
    row->addStretch(1);
}

void PhaseBar::showEvent(QShowEvent* event) {
    // The current phase stands out in the selection colours, as a chosen item does. Set when
    // first shown: a style sheet costs the table window's start most of a millisecond, and the
    // bar is off until a player turns the phases on.
    if (styleSheet().isEmpty()) {
        setStyleSheet(QStringLiteral(
            "QToolButton { padding: 1px 6px; }"
            "QToolButton:checked { background: palette(highlight);"
            " color: palette(highlighted-text); font-weight: bold;"
            " border: 1px solid palette(dark); border-radius: 2px; }"));
    }
    QWidget::showEvent(event);
}

void PhaseBar::SetPhase(Int16 phase) {
    phase_ = phase;
    for (int i = 1; i <= kPhaseCount; ++i) Button(i)->setChecked(i == phase);
}

void PhaseBar::SetChoosable(bool choosable) {
    choosable_ = choosable;
}

QToolButton* PhaseBar::Button(int phase) const {
    return buttons_[static_cast<size_t>(phase - 1)];
}

}  // namespace tabrillo
