/*
 * Asks for a path through the caller's fileDialog, completes the last line of the log and hands
 * the bytes to ReplaceFileContents. A cancelled dialog and a failed write both return an empty
 * string, but only the failure calls showError.
 */
#include "ui/dialogs/LogFile.h"

#include <QCoreApplication>

#include "carddata/AtomicFile.h"
#include "ui/common/ByteText.h"

namespace tabrillo {

QString SaveLogAs(QWidget* parent, const QString& text, const FileDialogFn& fileDialog,
                  const std::function<void(const QString& message)>& showError) {
    // The request's directory is left out, so it keeps its empty default.
    const QString path =
        fileDialog(parent, {QCoreApplication::translate("tabrillo::LogFile", "Save Log As"),
                            QStringLiteral("txt"),
                            FiltersFromPairs(QCoreApplication::translate(
                                "tabrillo::LogFile", "Text files (*.txt)|*.txt|All files (*)|*")),
                            true});
    if (path.isEmpty())
        return QString();
    QString content = text;
    // "abc" is written as "abc" plus a line end; an empty log stays empty.
    if (!content.isEmpty() && !content.endsWith(QLatin1Char('\n')))
        content += QLatin1Char('\n');
    const Result result = ReplaceFileContents(PathBytes(path), ToBytes(content));
    if (!result) {
        showError(
            QCoreApplication::translate("tabrillo::LogFile", "The log could not be saved.\n%1")
                .arg(FromBytes(result.message())));
        return QString();
    }
    return path;
}

}  // namespace tabrillo
