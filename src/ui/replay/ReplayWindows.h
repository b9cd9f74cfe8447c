#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "core/table/CardDatabase.h"
#include "ui/dialogs/FileDialogs.h"

class QWidget;

namespace tabrillo {

class CardPainter;
class frmReplay;

// Opens game records in replay windows over the main window, as many as the user likes; each
// closes on its own and goes with the main window at the latest. db, painter and mainWindow
// must outlive it.
class ReplayWindows {
  public:
    ReplayWindows(ICardDatabase& db, const CardPainter& painter, QWidget* mainWindow,
                  QString recordsFolder);

    // File > Open Game Record...: asks for a record, starting in the records folder, opens it,
    // and tells why when it cannot.
    void OpenFromMenu();
    // Opens the record at path and shows it; false and *error when it is no record to replay.
    bool Open(const QString& path, QString* error);
    // The replay windows open now, the last opened last.
    QList<frmReplay*> Windows() const;

    // The file dialog and the message box; tests put scripted ones here.
    FileDialogFn fileDialog;
    std::function<void(const QString& text)> showError;

  private:
    ICardDatabase& db_;
    const CardPainter& painter_;
    QPointer<QWidget> main_;
    QString folder_;
};

}  // namespace tabrillo
