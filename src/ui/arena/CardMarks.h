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

// The marks a card on the field carries over its face: one badge per counter, the token mark,
// the doesn't-untap mark and, on an attached card, the edge of the strip that shows below the
// card in front of it.
// They are drawn in the picture's own pixels at its device resolution (the picture's pixel
// ratio), and never shrink below a size that stays readable on the screen, whatever the zoom.

struct CounterBadge {
    QRect rect;  // in the picture's own pixels
    QString text;
    QColor fill;
    int fontPixels = 9;  // the bold card font's size the text is written in
};

// Where the badges of counters go on a picture of this size (small when 40 wide) drawn for scale
// device pixels per pixel; token: the token mark takes its corner; tapped: the "Tapped" label
// needs its room. A small card shows counts only, along its bottom edge, a big one the count and
// the name, stacked up from the bottom of its rules text area; when not all fit, the last badge
// shown reads "...". Badges grow to stay readable on the screen as far as the card has room.
std::vector<CounterBadge> CounterBadgeLayout(const CounterSet& counters, bool token, QSize size,
                                             double scale, bool tapped = false);
// The token mark's place on a picture of this size.
QRect TokenMarkRect(QSize size, double scale, bool tapped = false);
// The first row card's marks take on a picture of this size; its height when it has none there.
// The name, the "Tapped" label and the rules text end above it (CardPainter).
int MarksTop(const Card& card, QSize size, double scale);
// The doesn't-untap mark's place: the top right corner of a small card, beside the token mark
// (or in its place) at the bottom of a big one.
QRect NoUntapMarkRect(QSize size, double scale, bool token);

// Draws the marks card carries onto picture (its size is the picture's device-independent
// size), laid out for scale device pixels per pixel.
void PaintCardMarks(const Card& card, QImage& picture, double scale);

// The badge colour of a counter name; +1/+1 and -1/-1 have their own.
QColor CounterColour(const std::string& name);

}  // namespace tabrillo
