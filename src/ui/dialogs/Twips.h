#pragma once

#include <QLabel>
#include <QRect>
#include <algorithm>

namespace tabrillo {

// Design positions are in twips; 15 twips are one pixel at 96 dpi.
inline int Tw(int twips) {
    return (twips + 7) / 15;
}
inline QRect TwRect(int left, int top, int width, int height) {
    return QRect(Tw(left), Tw(top), Tw(width), Tw(height));
}

// The design sizes were made for a smaller system font: a label grows to show its whole
// caption, and the field beside it (if any) gives up room on its left so they never overlap.
inline void FitLabel(QLabel* label, QWidget* field = nullptr) {
    const int width = std::max(label->width(), label->sizeHint().width());
    label->resize(width, label->height());
    if (field == nullptr)
        return;
    const int left = label->x() + width + 4;
    if (field->x() >= left)
        return;
    const int right = field->geometry().right();
    field->setGeometry(left, field->y(), std::max(right - left + 1, 20), field->height());
}

// An option button or check box grows to show its whole caption, keeping its top-left corner.
inline void FitButton(QWidget* button) {
    const QSize hint = button->sizeHint();
    button->resize(std::max(button->width(), hint.width()),
                   std::max(button->height(), hint.height()));
}

}  // namespace tabrillo
