#pragma once

#include <QString>
#include <functional>

#include "ui/dialogs/FileDialogs.h"

class QWidget;

namespace tabrillo {

// File > Save Log As...: asks for a file name and writes text there as plain UTF-8 text with
// LF line ends, through a temporary file so an old file is never left half written. A failure
// is told through showError. Returns the path written, "" when cancelled or failed.
QString SaveLogAs(QWidget* parent, const QString& text, const FileDialogFn& fileDialog,
                  const std::function<void(const QString& message)>& showError);

}  // namespace tabrillo
