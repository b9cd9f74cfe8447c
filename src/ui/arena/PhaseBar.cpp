#include "ui/arena/PhaseBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QToolButton>
#include <algorithm>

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
    for (int phase = 1; phase <= kPhaseCount; ++phase) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("btnPhase%1").arg(phase));
        b->setText(Caption(phase));
        b->setAccessibleName(Caption(phase));
        b->setCheckable(true);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::TabFocus);
        buttons_[static_cast<size_t>(phase - 1)] = b;
        connect(b, &QToolButton::clicked, this, [this, phase] {
            SetPhase(phase_);  // the table decides what is highlighted
            if (choosable_)
                emit phaseChosen(phase);
        });
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize PhaseBar::Flow(int width, bool place) const {
    constexpr int kSide = 4, kTop = 2, kGap = 2;
    int x = kSide, y = kTop, rowHeight = 0, used = 0;
    for (QToolButton* b : buttons_) {
        const QSize size = b->sizeHint();
        if (x > kSide && x + size.width() > width - kSide) {
            x = kSide;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        if (place)
            b->setGeometry(x, y, size.width(), size.height());
        used = std::max(used, x + size.width() + kSide);
        x += size.width() + kGap;
        rowHeight = std::max(rowHeight, size.height());
    }
    return QSize(used, y + rowHeight + kTop);
}

QSize PhaseBar::sizeHint() const {
    return Flow(INT_MAX, false);
}

QSize PhaseBar::minimumSizeHint() const {
    int widest = 0;
    for (QToolButton* b : buttons_) widest = std::max(widest, b->sizeHint().width());
    return Flow(widest + 8, false);
}

int PhaseBar::heightForWidth(int width) const {
    return Flow(width, false).height();
}

void PhaseBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Flow(width(), true);
}

bool PhaseBar::event(QEvent* event) {
    // A button's size changed (the style sheet, a font): lay the rows again.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        Flow(width(), true);
    }
    return QWidget::event(event);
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
