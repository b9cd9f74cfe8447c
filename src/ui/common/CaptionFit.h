#pragma once

class QWidget;

namespace tabrillo {

// Windows laid out by hand give each caption the room its English text needs. Another language
// may need more: each button and one-line label of window (outside a layout) whose caption does
// not fit grows to it, a column of equal buttons with it; what lies to its right on the same row
// moves along, and the widgets holding them grow to keep their margin. Captions that fit move
// nothing, so the English design stays as it is drawn. Call it again after the window places its
// widgets anew.
void GrowForCaptions(QWidget* window);

}  // namespace tabrillo
