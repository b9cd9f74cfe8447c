/*
 * Checks what the card viewer shows for a card by opening the real modal dialog. ViewCard arms a
 * callback, opens the dialog, copies its fields while it is up and closes it with Return; the
 * tests then compare the copy with the expected texts. The dialog is one shared instance that is
 * only hidden between viewings, so the cases also run over whatever the card before them left in
 * the fields.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/dialogs/dlgCardInfo.h"
#include "ui_dialogs/DialogTestSupport.h"

namespace tabrillo::testing {
namespace {

struct ShownCard {
    QString caption, name, cost, type, text, artist, powTuf;
    Qt::Alignment costAlign, powTufAlign;
};

// Shows the card through the real modal dialog and reads every field while it is up.
ShownCard ViewCard(ICardDatabase& db, const std::string& name) {
    ShownCard shown;
    WhenModal<dlgCardInfo>([&shown](dlgCardInfo* dlg) {
        // The values must stand in the order of ShownCard's members. Seven of them are strings, so
        // a swapped pair would still compile.
        shown = {dlg->windowTitle(),          dlg->txtName->text(),
                 dlg->txtCastingCost->text(), dlg->txtType->text(),
                 dlg->txtText->toPlainText(), dlg->txtArtist->text(),
                 dlg->txtPowTuf->text(),      dlg->txtCastingCost->alignment(),
                 dlg->txtPowTuf->alignment()};
        QTest::keyClick(dlg, Qt::Key_Return);  // OK is the default button
    });
    ShowCardInfo(db, name);
    return shown;
}

TEST(CardInfoTest, ShowsEachKindOfCard) {
    InMemoryCardDatabase db(DialogTestCards());
    struct Case {
        std::string name;
        QString cost, type, text, powTuf;
    };
    // Forest comes after a card with cost, text and power, so its empty fields show that old
    // values are cleared. A name that isn't in the database still opens the dialog, with the type
    // Unknown.
    const std::vector<Case> cases = {
        {"Alpha Wolf", "1G", "Summon Wolf", "Runs.\nBites.\n", "2/3"},
        {"Forest", "", "Land", "", ""},
        {"Star Beast", "2B", "Summon Beast", "", "*/1"},
        {"No Such Card", "", "Unknown", "Unknown card.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShownCard shown = ViewCard(db, c.name);
        EXPECT_EQ(shown.caption, QString::fromStdString(c.name) + " - Viewing card");
        EXPECT_EQ(shown.name, QString::fromStdString(c.name));
        EXPECT_EQ(shown.cost, c.cost);
        EXPECT_EQ(shown.type, c.type);
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.artist, "");
        EXPECT_EQ(shown.powTuf, c.powTuf);
        EXPECT_TRUE(shown.costAlign & Qt::AlignRight);
        EXPECT_TRUE(shown.powTufAlign & Qt::AlignRight);
    }
    // Hidden, not destroyed, after each viewing.
    EXPECT_FALSE(dlgCardInfo::Instance().isVisible());
}

// A power of 2 with no toughness gives "2/", so the slash is kept even with nothing after it.
TEST(CardInfoTest, PowerWithoutToughnessShowsTheSlash) {
    InMemoryCardDatabase db({{"Odd", 4, "Summon Odd", "R", "2", std::nullopt, "", ""}});
    EXPECT_EQ(PowerToughnessText(CardForView(db, "Odd")), "2/");
}

}  // namespace
}  // namespace tabrillo::testing
