/*
 * Tells the player what a deck import could not take as it stood. ShowImportReport decides whether
 * there is anything to show and who shows it; the dialog turns the report into a short summary
 * with two tallies and a list of the single problems. Lines and Summary work from their arguments
 * alone, and the dialog keeps no reference to the report once it is built.
 */
#include "ui/dialogs/dlgImportReport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/ByteText.h"

namespace tabrillo {

dlgImportReport::dlgImportReport(const QString& fileName, DeckFormat format,
                                 const DeckReport& report, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("dlgImportReport"));
    setWindowTitle(QCoreApplication::translate("tabrillo::dlgImportReport", "Deck Import"));
    auto* layout = new QVBoxLayout(this);
    lblSummary = new QLabel(Summary(fileName, format, report), this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    // File names and card names come from outside.
    lblSummary->setTextFormat(Qt::PlainText);
    lblSummary->setWordWrap(true);
    layout->addWidget(lblSummary);
    lstProblems = new QListWidget(this);
    lstProblems->setObjectName(QStringLiteral("lstProblems"));
    lstProblems->addItems(Lines(report));
    lstProblems->setMinimumSize(520, 200);
    layout->addWidget(lstProblems);
    btnOK = new QPushButton(QCoreApplication::translate("tabrillo::dlgImportReport", "OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    layout->addWidget(btnOK, 0, Qt::AlignRight);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

QStringList dlgImportReport::Lines(const DeckReport& report) {
    QStringList lines;
    for (const DeckProblem& p : report.Problems()) {
        QString line =
            p.line > 0
                ? QCoreApplication::translate("tabrillo::dlgImportReport", "line %1: ").arg(p.line)
                : QString();
        // Joined with + instead of arg(), so a "%1" inside the file's own text stays as it is.
        line +=
            QLatin1Char('"') + FromBytes(p.text) + QStringLiteral("\" - ") + FromBytes(p.reason);
        lines << line;
    }
    // With 7 problems left out of the report the list ends in "... and 7 more", one row beyond
    // those for Problems().
    if (report.Omitted() > 0) {
        lines << QCoreApplication::translate("tabrillo::dlgImportReport", "... and %1 more")
                     .arg(report.Omitted());
    }
    return lines;
}

// Shows the file's name without its folder: "/decks/red.txt" gives "red.txt". Name and format go
// in through one arg() call, which fills both places in a single pass, so a "%2" in a file name is
// not taken for a placeholder.
QString dlgImportReport::Summary(const QString& fileName, DeckFormat format,
                                 const DeckReport& report) {
    int unknown = 0;
    int unreadable = 0;
    // Every kind other than Unknown counts as unreadable, so the two tallies add up to the number
    // of problems listed.
    for (const DeckProblem& p : report.Problems()) {
        (p.kind == DeckProblem::Kind::Unknown ? unknown : unreadable)++;
    }
    //: %1 a file's name, %2 a deck format: "text deck list", ...
    QString text =
        QCoreApplication::translate("tabrillo::dlgImportReport", "%1 was read as a %2. ")
            .arg(QFileInfo(fileName).fileName(), FromBytes(std::string(DeckFormatName(format))));
    text += QCoreApplication::translate(
                "tabrillo::dlgImportReport",
                "Unknown card names: %1. Lines that gave no card: %2. Unknown names stay "
                "in the deck as unknown cards; lines that gave no card are left out.")
                .arg(unknown)
                .arg(unreadable);
    return text;
}

void ShowImportReport(QWidget* parent, const QString& path, const DeckFileRead& read,
                      const ImportReportFn& report) {
    if (read.format == DeckFormat::Native || read.imported.report.Empty())
        return;
    // A caller's own function replaces the dialog entirely; it is called only when there is
    // something to report.
    if (report) {
        report(path, read);
        return;
    }
    dlgImportReport dialog(path, read.format, read.imported.report, parent);
    dialog.exec();
}

}  // namespace tabrillo
