#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

#include "carddata/DeckImport.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tabrillo {

// Lists what an import of another program's deck could not take as it stood: names the card
// database does not know (kept as unknown cards) and lines that gave no card.
class dlgImportReport : public QDialog {
    Q_OBJECT
  public:
    dlgImportReport(const QString& fileName, DeckFormat format, const DeckReport& report,
                    QWidget* parent = nullptr);

    QLabel* lblSummary;
    QListWidget* lstProblems;
    QPushButton* btnOK;

    // "line 12: "Frost Titan" - not in the card database; kept as an unknown card".
    static QStringList Lines(const DeckReport& report);
    static QString Summary(const QString& fileName, DeckFormat format, const DeckReport& report);
};

// A window's way to show a report; tests answer through it, the default is the real dialog.
using ImportReportFn = std::function<void(const QString& path, const DeckFileRead& read)>;

// Shows what an import could not take as it stood, when there is anything (never for our own
// deck file): through report when it is set, else in the real dialog, modally.
void ShowImportReport(QWidget* parent, const QString& path, const DeckFileRead& read,
                      const ImportReportFn& report = {});

}  // namespace tabrillo
