#pragma once

#include <QString>

class QComboBox;

namespace tabrillo {

// Gives box a name assistive tools read, as a label says what the box is for ("Counter"). Qt
// names a combo box on this platform by the text it shows, so a screen reader would say
// "+1/+1 combo box" and never what the box is for; the box then reads its text as its value.
void NameForAssistiveTools(QComboBox& box, const QString& name);

}  // namespace tabrillo
