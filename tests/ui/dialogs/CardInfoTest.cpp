/*
 * Drives the modal card viewer through its real window and checks what it shows for database
 * cards, table cards, tokens and a face-down card. Because the dialog blocks its caller, a handler
 * is registered with WhenModal first and the dialog is opened second; the handler reads or closes
 * it, and the results are compared once the opening call has returned. Shown and ViewCard wrap
 * that order for tests that just need the field values. One test compares dumps of the table from
 * before and after viewing to prove that looking changes nothing.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

#include "app/ProgramStart.h"
#include "core/table/TableDump.h"
#include "core/table/Tokenizer.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/dlgCardInfo.h"
#include "ui/window/frmArena.h"

namespace tabrillo::testing {
namespace {

// Copies of the dialog's fields, so that they can be compared after it has closed. Shown fills the
// struct by position, so a change in the member order has to be made there too.
struct ShownCard {
    QString caption, name, cost, type, text, artist, powTuf;
    Qt::Alignment costAlign, powTufAlign;
};

// Shows the card through the real modal dialog and reads every field while it is up.
ShownCard Shown(const std::function<void()>& show) {
    // The handler writes to this local by reference. That works because show() does not return
    // until the modal dialog has been closed, by which time the handler has run.
    ShownCard shown;
    WhenModal<dlgCardInfo>([&shown](dlgCardInfo* dlg) {
        shown = {dlg->windowTitle(),          dlg->txtName->text(),
                 dlg->txtCastingCost->text(), dlg->txtType->text(),
                 dlg->txtText->toPlainText(), dlg->txtArtist->text(),
                 dlg->txtPowTuf->text(),      dlg->txtCastingCost->alignment(),
                 dlg->txtPowTuf->alignment()};
        QTest::keyClick(dlg, Qt::Key_Return);  // OK is the default button
    });
    show();
    return shown;
}

ShownCard ViewCard(ICardDatabase& db, const std::string& name) {
    return Shown([&] { ShowCardInfo(db, name); });
}

TEST(CardInfoTest, ShowsEachKindOfCard) {
    InMemoryCardDatabase db(DialogTestCards());
    struct Case {
        std::string name;
        QString cost, type, text, powTuf;
    };
    // A land has neither cost nor power, so both fields are empty, and a power of "*" is shown as
    // it is. A name the database does not know still opens the viewer, with the type "Unknown",
    // instead of failing.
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
        // Alignment is a set of flags, so masking tests the horizontal part and ignores a vertical
        // one.
        EXPECT_TRUE(shown.costAlign & Qt::AlignRight);
        EXPECT_TRUE(shown.powTufAlign & Qt::AlignRight);
    }
    // Hidden, not destroyed, after each viewing.
    EXPECT_FALSE(dlgCardInfo::Instance().isVisible());
}

// Each field the card fills shows under a visible label, which assistive tools hear too; a
// field the card leaves empty is not shown at all; the caption fits the window.
TEST(CardInfoTest, EveryShownFieldHasItsLabelAndNoneIsEmpty) {
    InMemoryCardDatabase db(DialogTestCards());
    // Each literal becomes a std::string here, so the comparison with "Forest" below looks at the
    // characters and not at pointers.
    for (const std::string name : {"Alpha Wolf", "Forest"}) {
        SCOPED_TRACE(name);
        QStringList labelled, emptyShown;
        int titleRoom = 0, titleWidth = 0;
        WhenModal<dlgCardInfo>([&](dlgCardInfo* dlg) {
            for (QLineEdit* field : dlg->findChildren<QLineEdit*>()) {
                // Visibility has to be read inside the handler: once the dialog is hidden, its
                // child widgets report that they are not visible either.
                if (!field->isVisible())
                    continue;
                if (field->text().isEmpty())
                    emptyShown << field->objectName();
                // A shown field without a visible label adds nothing to the list, so a missing
                // label makes the list shorter than the expected one.
                for (QLabel* label : dlg->findChildren<QLabel*>()) {
                    if (label->buddy() == field && label->isVisible())
                        labelled << label->text();
                }
            }
            titleRoom = dlg->width();
            titleWidth = dlg->fontMetrics().horizontalAdvance(dlg->windowTitle());
            QTest::keyClick(dlg, Qt::Key_Return);
        });
        ShowCardInfo(db, name);
        EXPECT_TRUE(emptyShown.isEmpty()) << emptyShown.join(", ").toStdString();
        // Forest has no cost and no power, so two of the four labels drop out. The comparison also
        // fixes the order in which the fields are found.
        const QStringList expected =
            name == "Forest" ? QStringList{"Name:", "Type:"}
                             : QStringList{"Name:", "Casting cost:", "Type:", "Power/toughness:"};
        EXPECT_EQ(labelled, expected);
        EXPECT_GT(titleRoom, titleWidth + 100) << "room for the title bar's buttons too";
    }
}

// Viewing a card, before a game or during one, leaves the table exactly as it was: no card
// moves, turns or changes hands, and the registry does not grow.
TEST(CardInfoTest, ViewingACardLeavesTheTableAsItWas) {
    QTemporaryDir dir;
    const QString runtime = qEnvironmentVariable("TABRILLO_RUNTIME_DIR");
    // The program starts from a temporary directory holding copies of the data files: these two
    // and twelve bitmaps, a "bord" and a "bordint" one for each number from 0 to 5.
    QStringList files{"cardinfo.dat", "Emberfall.dec"};
    for (int i = 0; i <= 5; ++i)
        files << QString("bord%1.bmp").arg(i) << QString("bordint%1.bmp").arg(i);
    for (const QString& f : files) ASSERT_TRUE(QFile::copy(runtime + "/" + f, dir.filePath(f)));
    // Any message the start reports counts as a test failure, even if a program is returned.
    auto program =
        ProgramStart(dir.path(), [](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    ASSERT_NE(program, nullptr);
    Table& table = *program->table;
    // The handler is set before show() runs, because show() blocks until the Return key closes the
    // dialog.
    auto shown = [&](const std::function<void()>& show) {
        WhenModal<dlgCardInfo>([](dlgCardInfo* dlg) { QTest::keyClick(dlg, Qt::Key_Return); });
        show();
        EXPECT_FALSE(dlgCardInfo::Instance().isVisible());
    };
    auto view = [&](const std::string& name) {
        shown([&] { program->arena->ShowCardInfo(CardForView(*program->CardDB, name)); });
    };
    // As the table window's View Card... does.
    auto viewCid = [&](Int16 cid) { shown([&] { program->arena->ViewCard(cid); }); };

    std::string before = CanonicalDump(table);
    view("Forest");
    view("No Such Card");
    EXPECT_EQ(CanonicalDump(table), before);

    const auto deck = ReadDeckFileText(dir.filePath("Emberfall.dec").toStdString());
    ASSERT_TRUE(deck.has_value());
    table.SetUpSolitaire(QuoteText("Ann") + " " + *deck);
    table.StartGame(*program->router);
    const Int16 onField = table.Location(GetLID(1, kKindHand)).front();
    // Moving and tapping a card takes the table out of its freshly dealt state, so the dump has a
    // position and a turned card that viewing could disturb.
    program->router->SendCommand("movecard " + std::to_string(onField) + " 0 30 40");
    program->router->SendCommand("tapcard " + std::to_string(onField));
    // Taken again because setting up the game and the two commands changed the table since the
    // first dump.
    before = CanonicalDump(table);
    const int cards = table.CardCount();
    viewCid(onField);
    viewCid(table.Location(GetLID(1, kKindHand)).front());
    view("No Such Card");
    EXPECT_EQ(CanonicalDump(table), before);
    EXPECT_EQ(table.CardCount(), cards);
}

TEST(CardInfoTest, PowerWithoutToughnessShowsTheSlash) {
    // Power is given and toughness is nullopt. The slash stays, so "2/" differs from the empty
    // text of a card with neither.
    InMemoryCardDatabase db({{"Odd", 4, "Summon Odd", "R", "2", std::nullopt, "", ""}});
    EXPECT_EQ(PowerToughnessText(CardForView(db, "Odd")), "2/");
}

// Cards of the table: a token shows its own data, counters follow the text, and a face-down card
// of the other player shows nothing but its counters.
TEST(CardInfoTest, TableCardsShowTokensCountersAndNoHiddenFace) {
    InMemoryCardDatabase db(DialogTestCards());
    NullDisplay display;
    Table table(db, display);
    table.InitTable();
    table.GameMode = kModeConnected;
    table.LocalPID = 1;
    table.RemotePID = 2;
    // Each deck holds one card, so the ids are predictable: Alpha Wolf is 1, Star Beast is 2, and
    // the two tokens created below become 3 and 4.
    table.LoadDecks(QuoteText("Ann") + " " + QuoteText("Alpha Wolf") + " ",
                    QuoteText("Bob") + " " + QuoteText("Star Beast") + " ");
    // The order matters: player 2 draws before card 2 is played face down, and the tokens come
    // last, in the order of their ids.
    for (const char* line :
         {"movecard 1 0 10 10", "addcounter 1 \"+1/+1\" 2", "addcounter 1 charge 1", "drawcard 2",
          "playfacedown 2 50 10", "addcounter 2 charge 3", "createtoken 1 0 0 Goblin 1 1 Haste",
          "createtoken 1 0 0 Treasure"}) {
        table.ExecuteCommand(line);
    }
    ShownCard wolf = Shown([&] { ShowCardInfo(table, 1); });
    EXPECT_EQ(wolf.name, "Alpha Wolf");
    // The counters follow the card text after a blank line, in the order they were added. They
    // leave the power and toughness field at the card's own 2/3.
    EXPECT_EQ(wolf.text, "Runs.\nBites.\n\nCounters: 2 +1/+1, 1 charge");
    EXPECT_EQ(wolf.powTuf, "2/3");

    ShownCard hidden = Shown([&] { ShowCardInfo(table, 2); });
    EXPECT_EQ(hidden.caption, "Face-down card - Viewing card");
    EXPECT_EQ(hidden.name, "Face-down card");
    EXPECT_EQ(hidden.type, "");
    EXPECT_EQ(hidden.cost, "");
    // With the card text withheld, the counter line stands alone, without the blank line before
    // it.
    EXPECT_EQ(hidden.text, "Counters: 3 charge");
    EXPECT_EQ(hidden.powTuf, "");
    // Changing the local player changes who is looking, so the same card 2 now shows its name. The
    // value is put back for the token checks.
    table.LocalPID = 2;  // on Bob's own table he peeks at it
    EXPECT_EQ(Shown([&] { ShowCardInfo(table, 2); }).name, "Star Beast");
    table.LocalPID = 1;

    ShownCard goblin = Shown([&] { ShowCardInfo(table, 3); });
    EXPECT_EQ(goblin.name, "Goblin");
    EXPECT_EQ(goblin.type, "Token");
    EXPECT_EQ(goblin.text, "Haste\n");
    EXPECT_EQ(goblin.powTuf, "1/1");
    // Treasure was created without power, toughness or ability, so its text is empty.
    EXPECT_EQ(Shown([&] { ShowCardInfo(table, 4); }).text, "");
}

}  // namespace
}  // namespace tabrillo::testing
