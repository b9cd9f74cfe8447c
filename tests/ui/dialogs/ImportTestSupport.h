#pragma once

// Other programs' decks for the deck editor's and the New Game dialog's tests, and the real
// report dialog seen from a test.
#include <QByteArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include "ui/dialogs/dlgImportReport.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace tabrillo::testing {

// A list from another program: counts in three ways, a sideboard, a name no database knows.
inline const QByteArray kList =
    "// Burn\r\n4x forest\r\nAlpha Wolf x3\r\nSTAR BEAST (TST) 12 *F*\r\nFrost Titan\r\n"
    "2 Frost Titan\r\nSideboard\r\n2 Island\r\n";
inline const QByteArray kCod =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cockatrice_deck version=\"1\">\n"
    "<deckname>Wolves</deckname>\n<zone name=\"main\">\n"
    "<card number=\"3\" name=\"alpha wolf\"/>\n<card number=\"4\" name=\"Forest\"/>\n"
    "<card number=\"1\" name=\"Moon Hare\"/>\n</zone>\n"
    "<zone name=\"side\">\n<card number=\"2\" name=\"Swamp\"/>\n</zone>\n</cockatrice_deck>\n";

// What the real report dialog showed.
struct ShownReport {
    QString title;
    QString summary;
    QStringList lines;
    bool seen = false;
};

// Answers the next report dialog with its OK button, noting what it showed.
inline void WhenReportShown(ShownReport* shown) {
    WhenModal<dlgImportReport>([shown](dlgImportReport* dlg) {
        shown->seen = true;
        shown->title = dlg->windowTitle();
        shown->summary = dlg->lblSummary->text();
        for (int i = 0; i < dlg->lstProblems->count(); ++i) {
            shown->lines << dlg->lstProblems->item(i)->text();
        }
        QTest::mouseClick(dlg->btnOK, Qt::LeftButton);
    });
}

}  // namespace tabrillo::testing
