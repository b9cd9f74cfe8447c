#pragma once

#include <QRect>

namespace tabrillo {

// Design positions are in twips; 15 twips are one pixel at 96 dpi.
inline int Tw(int twips) {
    return (twips + 7) / 15;
}
inline QRect TwRect(int left, int top, int width, int height) {
    return QRect(Tw(left), Tw(top), Tw(width), Tw(height));
}

}  // namespace tabrillo
