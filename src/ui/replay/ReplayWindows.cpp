/*
 * Asks for a game record, opens it in a window of its own and reports why when that fails. The
 * path goes from the replaceable file dialog to Open, which lets frmReplay read the file and build
 * the window as a child of the main window. No list of open windows is kept: Windows looks through
 * the main window's children, where a closed and deleted window no longer appears.
 */
#include "ui/replay/ReplayWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include "ui/dialogs/MessageBoxes.h"
#include "ui/replay/frmReplay.h"

namespace tabrillo {

ReplayWindows::ReplayWindows(ICardDatabase& db, const CardPainter& painter, QWidget* mainWindow,
                             QString recordsFolder)
    : db_(db), painter_(painter), main_(mainWindow), folder_(std::move(recordsFolder)) {
    fileDialog = RunFileDialog;
    showError = [this](const QString& text) { Notify(main_, QMessageBox::Warning, text); };
}

void ReplayWindows::OpenFromMenu() {
    FileDialogRequest request;
    request.title = QCoreApplication::translate("tabrillo::ReplayWindows", "Open Game Record");
    request.filters = FiltersFromPairs(QCoreApplication::translate(
        "tabrillo::ReplayWindows", "Game records|*.tabrec|All files|*.*"));
    // Before the first game there is no folder yet; the dialog then starts where it likes.
    request.directory = QDir(folder_).exists() ? folder_ : QString();
    // A cancelled dialog and an unset hook both give an empty path, which ends the command without
    // a message.
    const QString path = fileDialog ? fileDialog(main_, request) : QString();
    if (path.isEmpty()) {
        return;
    }
    QString error;
    if (!Open(path, &error) && showError) {
        showError(QCoreApplication::translate("tabrillo::ReplayWindows",
                                              "The game record could not be opened.\n%1")
                      .arg(error));
    }
}

bool ReplayWindows::Open(const QString& path, QString* error) {
    frmReplay* window = frmReplay::Open(path, db_, painter_, main_, error);
    // The reason is already in *error, written by frmReplay::Open.
    if (window == nullptr) {
        return false;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

QList<frmReplay*> ReplayWindows::Windows() const {
    // main_ turns null when the main window is destroyed, and the list is then empty.
    return main_ ? main_->findChildren<frmReplay*>(Qt::FindDirectChildrenOnly)
                 : QList<frmReplay*>();
}

}  // namespace tabrillo
