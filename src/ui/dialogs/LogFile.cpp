#include "ui/dialogs/LogFile.h"

#include "carddata/AtomicFile.h"
#include "ui/common/ByteText.h"

namespace tabrillo {

QString SaveLogAs(QWidget* parent, const QString& text, const FileDialogFn& fileDialog,
                  const std::function<void(const QString& message)>& showError) {
    const QString path = fileDialog(
        parent,
        {QStringLiteral("Save Log As"), QStringLiteral("txt"),
         FiltersFromPairs(QStringLiteral("Text files (*.txt)|*.txt|All files (*)|*")), true});
    if (path.isEmpty())
        return QString();
    QString content = text;
    if (!content.isEmpty() && !content.endsWith(QLatin1Char('\n')))
        content += QLatin1Char('\n');
    const Result result = ReplaceFileContents(PathBytes(path), ToBytes(content));
    if (!result) {
        showError(QStringLiteral("The log could not be saved.\n") + FromBytes(result.message()));
        return QString();
    }
    return path;
}

}  // namespace tabrillo
