#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "core/table/Card.h"
#include "core/table/Counters.h"

namespace tabrillo {

// The marks a card on the field carries over its face: one badge per counter and the token mark.
// They are drawn in the picture's own pixels at its device resolution (the picture's pixel
// ratio), and never shrink below a size that stays readable on the screen, whatever the zoom.

struct CounterBadge {
    QRect rect;  // in the picture's own pixels
    QString text;
    QColor fill;
};

// Where the badges of counters go on a picture of this size (small when 40 wide) drawn at scale
// device pixels per pixel; token: the token mark takes its corner. A small card shows counts
// only, a big one the count and the name; when not all fit, the last badge shown reads "...".
std::vector<CounterBadge> CounterBadgeLayout(const CounterSet& counters, bool token, QSize size,
                                             double scale);
// The token mark's place on a picture of this size.
QRect TokenMarkRect(QSize size, double scale);

// Draws the marks card carries onto picture (its size is the picture's device-independent size).
void PaintCardMarks(const Card& card, QImage& picture);

// The badge colour of a counter name; +1/+1 and -1/-1 have their own.
QColor CounterColour(const std::string& name);

}  // namespace tabrillo
