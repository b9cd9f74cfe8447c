#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QWidget;

namespace tabrillo {

// What a file dialog is asked for: the title, the extension added to a bare name, the filters
// (each "Label(patterns)") and whether it saves or opens an existing file.
struct FileDialogRequest {
    QString title;
    QString defaultSuffix;
    QStringList filters;
    bool save = false;
};

// Returns the chosen path, "" when cancelled. Windows hold one of these so tests can answer
// without a real dialog.
using FileDialogFn = std::function<QString(QWidget* parent, const FileDialogRequest& request)>;

// The real dialog: a non-native QFileDialog configured from request, run modally.
QString RunFileDialog(QWidget* parent, const FileDialogRequest& request);

// A "Label|pattern|Label|pattern" filter list as QFileDialog name filters.
QStringList FiltersFromPairs(const QString& pairs);

// A path as the file system wants it.
std::string PathBytes(const QString& path);

}  // namespace tabrillo
