#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tabrillo {

// One entry of a file dialog's filter list: the caption the user reads and the name patterns
// it lists.
struct FileFilter {
    QString caption;
    QStringList patterns;
    bool operator==(const FileFilter&) const = default;
};

// What a file dialog is asked for: the title, the extension added to a bare name, the filters,
// whether it saves or opens an existing file, and the folder it starts in ("" for the current
// one).
struct FileDialogRequest {
    QString title;
    QString defaultSuffix;
    std::vector<FileFilter> filters;
    bool save = false;
    QString directory = {};
};

// Returns the chosen path, "" when cancelled. Windows hold one of these so tests can answer
// without a real dialog.
using FileDialogFn = std::function<QString(QWidget* parent, const FileDialogRequest& request)>;

// The real dialog: a non-native QFileDialog configured from request, run modally.
QString RunFileDialog(QWidget* parent, const FileDialogRequest& request);

// A "Caption|patterns|Caption|patterns" filter list, patterns separated by ";". "*.*" stands
// for every file there, so it becomes "*", which also lists names without a dot.
std::vector<FileFilter> FiltersFromPairs(const QString& pairs);

// A path as the file system wants it.
std::string PathBytes(const QString& path);

}  // namespace tabrillo
