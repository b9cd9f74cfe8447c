// The deck editor's search language, sideboard, sorting and groups, statistics, draw odds,
// sample hands and visual deck, through the real window.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <map>

#include "ui/dialogs/CardNameModel.h"
#include "ui/dialogs/DeckEditorFixture.h"
#include "support/AccessKeys.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/deck/CardFacesView.h"
#include "ui/dialogs/deck/ChartView.h"
#include "ui/dialogs/deck/DeckMime.h"
#include "ui/dialogs/deck/DeckStatsPanel.h"
#include "ui/dialogs/deck/DeckTexts.h"
#include "ui/dialogs/deck/DrawOddsPanel.h"
#include "ui/dialogs/deck/SampleHandPanel.h"
#include "ui/dialogs/deck/VisualDeckPanel.h"
#include "ui/dialogs/dlgDeckEditor.h"

namespace tabrillo::testing {
namespace {

// Every draw takes the first card left, so a hand is the deck's own order.
class FirstCardRandom : public IRandomSource {
  public:
    // With a constant the draws are the same on every run, and the tests can state the exact cards
    // and counts.
    std::uint64_t Next() override { return 0; }
};

// Works mostly through the editor's own methods and its panels. The file dialog hook is left as it
// is, so the tests here pass a path to the save and open methods and do not use the menu for it.
class DeckToolsTest : public DeckEditorFixture {
  protected:
    // Names in the order their details were asked for, collected by the hook below in place of a
    // card window.
    std::vector<std::string> shownCards;

    void Prepare() override {
        editor->showCardInfo = [this](const std::string& name) { shownCards.push_back(name); };
    }

    // 4 Alpha Wolf, 3 Star Beast, 2 Beta Ray, 8 Forest, 5 Swamp and a card no database holds.
    void BuildDeck() {
        // Makes 23 cards: 4, 3, 2, 8, 5 and 1. Part 0 is the main deck. The cards go in by name
        // and not through the card list, since Frost Titan is not on that list and could not be
        // selected there.
        for (const auto& [name, qty] :
             std::vector<std::pair<std::string, int>>{{"Alpha Wolf", 4},
                                                      {"Star Beast", 3},
                                                      {"Beta Ray", 2},
                                                      {"Forest", 8},
                                                      {"Swamp", 5},
                                                      {"Frost Titan", 1}}) {
            for (int i = 0; i < qty; ++i) editor->AddCard(0, name);
        }
    }
    // Plays a drag by sending enter, move and drop in the order Qt does, as a target may decide on
    // the first two whether it accepts. For item views the target has to be the viewport. Takes
    // over the data object, so each call needs a new one.
    static void SendDrop(QWidget* target, QMimeData* mime, QPoint at = QPoint(5, 5)) {
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &move);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        // The events only point to the data. It can go now, because sendEvent returns after the
        // handlers have run.
        delete mime;
    }
    // The caller gets a plain pointer to own. In these tests it goes straight into SendDrop, which
    // deletes it.
    static QMimeData* DatabaseCard(const QByteArray& name) {
        auto* mime = new QMimeData;
        mime->setData(kDatabaseCardMime, name);
        return mime;
    }
};

// --- the search language ---

TEST_F(DeckToolsTest, TheSearchBoxFiltersAndTellsWhatIsWrong) {
    // Remembered so that the test can see the list move down for an error line and return to the
    // same place later.
    const int listTop = editor->listDBCards->y();
    editor->txtDBSearch->setText("t:land");
    EXPECT_EQ(DBLines(), (QStringList{"Forest", "Island", "Mountain", "Plains", "Swamp"}));
    EXPECT_EQ(editor->lblMatches->text(), "5 of 8 cards");
    EXPECT_FALSE(editor->lblSearchError->isVisible());

    // A fault keeps the last list and says what is wrong, the faulty part marked, under the box.
    editor->txtDBSearch->setText("t:land c:");
    const QString message = "c: needs something to look for right after it, such as c:green.";
    // The same five lands as before: while a query is faulty, as it often is halfway through
    // typing, the list must not jump or empty.
    EXPECT_EQ(DBLines(), (QStringList{"Forest", "Island", "Mountain", "Plains", "Swamp"}));
    EXPECT_TRUE(editor->lblSearchError->isVisible());
    EXPECT_TRUE(editor->lblSearchError->text().contains("<u>c:</u>"))
        << editor->lblSearchError->text().toStdString();
    EXPECT_TRUE(editor->lblSearchError->text().endsWith(message));
    EXPECT_GT(editor->listDBCards->y(), listTop);  // the list makes room for the words
    // The message may wrap to several lines, so the label must be at least as high as its text
    // needs at its present width, or the end would be cut off.
    EXPECT_GE(editor->lblSearchError->height(),
              editor->lblSearchError->heightForWidth(editor->lblSearchError->width()));
    // Heard where the user types, and on the error line itself.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(editor->txtDBSearch);
    // The description carries the message without the markup of the visible label, so it is read
    // out as a plain sentence.
    EXPECT_EQ(box->text(QAccessible::Description), message);
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(editor->lblSearchError);
    EXPECT_EQ(line->text(QAccessible::Name), message);
    EXPECT_EQ(line->text(QAccessible::Description), "The fault is here: c:");

    // Nothing found is said too, never a silent empty list.
    editor->txtDBSearch->setText("zzz");
    // Unlike a faulty query, this one is valid and simply matches nothing, so the list does empty
    // and the selection goes to -1.
    EXPECT_TRUE(DBLines().isEmpty());
    EXPECT_EQ(editor->lblSearchError->accessibleName(), "No card matches this search.");
    EXPECT_EQ(editor->SelectedDBLine(), -1);

    // Both names fit the parentheses, but Beta Ray is an instant and the minus takes it out. One
    // line is left, and it is selected without a click.
    editor->txtDBSearch->setText("(star or beta) -t:instant");
    EXPECT_EQ(DBLines(), (QStringList{"Star Beast"}));
    EXPECT_EQ(editor->SelectedDBLine(), 0);
    editor->txtDBSearch->clear();
    EXPECT_EQ(DBLines().size(), 8);
    EXPECT_FALSE(editor->lblSearchError->isVisible());
    // With the message gone the list has to take back the room it gave up.
    EXPECT_EQ(editor->listDBCards->y(), listTop);
    EXPECT_EQ(editor->lblMatches->text(), "");
}

TEST(DeckSearchMessagesTest, EveryFaultInWords) {
    // Each query has one fault that decides the message. The last two pass a limit: 5000 letters
    // are too long, and 70 open parentheses lie deeper than the 64 allowed. That one is told as
    // too deep, although its parentheses are not closed either.
    const std::vector<std::pair<std::string, QString>> cases = {
        {"\"wolf", "This quote is never closed."},
        {"\"\"", "The quotes hold nothing to search for."},
        {"o:", "o: needs something to look for right after it, such as o:draw."},
        {"t:", "t: needs something to look for right after it, such as t:land."},
        {"x:1",
         "There is no field x:. Use t:, o: or c:, or cmc, pow or tou with a comparison "
         "such as cmc<=3."},
        {"pow >=", "pow >= needs a number after it, such as pow>=3."},
        {"cmc<two", "two is not a number."},
        {"c:pink",
         "pink is no colour. Use white, blue, black, red, green, gold, land or "
         "artifact."},
        {"or", "\"or\" needs a search term on each side."},
        {"a and", "\"and\" needs a search term on each side."},
        {"a -", "\"-\" needs a search term right after it, such as -t:land."},
        {"(a", "This \"(\" is never closed."},
        {"a)", "This \")\" has no \"(\" before it."},
        {"()", "The parentheses hold no search term."},
        {std::string(5000, 'a'), "The search is too long."},
        {std::string(70, '(') + "a",
         "Parentheses and \"-\" may lie at most 64 deep inside "
         "each other."},
    };
    for (const auto& [query, message] : cases) {
        const auto parsed = SearchQuery::Parse(query);
        // Ends the test if a query parses after all, since std::get on the wrong alternative would
        // throw.
        ASSERT_TRUE(std::holds_alternative<QueryError>(parsed)) << query;
        EXPECT_EQ(SearchErrorText(std::get<QueryError>(parsed)), message) << query;
    }
}

TEST_F(DeckToolsTest, RecentSearchesAreTheLastTwentyUsed) {
    editor->txtDBSearch->setText("t:land");
    // Land cards start with Forest, which is selected by the search, so Enter adds it and counts
    // the query as used.
    QTest::keyClick(editor->txtDBSearch, Qt::Key_Return);  // used: Enter adds the chosen card
    editor->txtDBSearch->setText("c:green");
    // A click on the add button counts as using the search too, not only Enter in the box.
    QTest::mouseClick(editor->Command5, Qt::LeftButton);
    editor->txtDBSearch->setText("c:");  // a fault is never kept
    editor->RememberSearch();
    // The newest comes first. The faulty "c:" is missing, though RememberSearch was called for it
    // directly.
    EXPECT_EQ(editor->RecentSearches().Queries(), (std::vector<std::string>{"c:green", "t:land"}));
    EXPECT_EQ(DeckLines(), (QStringList{"1 Forest", "1 Alpha Wolf"}));

    // Alt+Down in the box offers them; choosing one searches with it again.
    editor->activateWindow();
    editor->txtDBSearch->setFocus();
    QTest::keyClick(editor->txtDBSearch, Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(editor->menuRecentSearches, nullptr);
    // The menu is opened by the key press and shown by the window system, so the test waits for it
    // before it reads the entries.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->menuRecentSearches->isVisible(); }));
    const QList<QAction*> items = editor->menuRecentSearches->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "c:green");
    editor->menuRecentSearches->hide();
    // Triggers the entry directly after hiding the menu, which has the effect of a choice without
    // depending on where the menu is on the screen.
    items[1]->trigger();
    EXPECT_EQ(editor->txtDBSearch->text(), "t:land");
    // Choosing an old search moves it to the front, as using it again would.
    EXPECT_EQ(editor->RecentSearches().Queries().front(), "t:land");
    // Sends more than the list can hold. Of the 25 numbered searches, 24 down to 5 stay, which
    // makes 20, and the older ones drop out at the end.
    for (int i = 0; i < 25; ++i) {
        editor->txtDBSearch->setText(QStringLiteral("cmc>%1").arg(i));
        editor->RememberSearch();
    }
    EXPECT_EQ(editor->RecentSearches().Queries().size(), 20u);
    EXPECT_EQ(editor->RecentSearches().Queries().front(), "cmc>24");
}

TEST_F(DeckToolsTest, CardsOfTheListDragAsTheirNames) {
    editor->txtDBSearch->setText("star");
    // The cast is unchecked, so this test relies on the list using a CardNameModel directly,
    // without a proxy model in between.
    auto* model = static_cast<CardNameModel*>(editor->listDBCards->model());
    EXPECT_TRUE(model->flags(model->index(0)) & Qt::ItemIsDragEnabled);
    // mimeData hands the object to the caller. In a real drag the drag object would own it; here
    // the unique_ptr does.
    std::unique_ptr<QMimeData> mime(model->mimeData({model->index(0)}));
    EXPECT_EQ(DraggedDatabaseCard(mime.get()), "Star Beast");
}

// --- the deck list: sideboard, sorting and groups ---

TEST_F(DeckToolsTest, SortingAndGroupingWithCountsPerGroup) {
    BuildDeck();
    EXPECT_EQ(DeckLines(), (QStringList{"4 Alpha Wolf", "3 Star Beast", "2 Beta Ray", "8 Forest",
                                        "5 Swamp", "1 Frost Titan"}));
    // Through the View menu, as the user chooses.
    editor->menuSortBy->actions()[1]->trigger();  // by name
    EXPECT_EQ(DeckLines(), (QStringList{"4 Alpha Wolf", "2 Beta Ray", "8 Forest", "1 Frost Titan",
                                        "3 Star Beast", "5 Swamp"}));
    // In a sorted view the lines have no order of their own to change, so a move would have no
    // visible meaning.
    EXPECT_FALSE(editor->Command3->isEnabled());   // Up and Down move lines in deck order only
    editor->menuGroupBy->actions()[2]->trigger();  // by type
    EXPECT_EQ(editor->Grouping(), DeckGrouping::Type);
    // The sort by name still holds inside each group: Alpha Wolf before Star Beast, Forest before
    // Swamp. The numbers in the titles count copies, so Lands shows 8 and 5 as 13, and all titles
    // together give 23.
    const QStringList byType = {"Creatures (7)",     "4 Alpha Wolf", "3 Star Beast", "Instants (2)",
                                "2 Beta Ray",        "Lands (13)",   "8 Forest",     "5 Swamp",
                                "Unknown cards (1)", "1 Frost Titan"};
    EXPECT_EQ(DeckLines(), byType);
    // A group's title is no card: it cannot be chosen, and is heard as what it is.
    EXPECT_FALSE(editor->listDeckCards->item(0)->flags() & Qt::ItemIsSelectable);
    // The spoken text names the group as well, because the title line above cannot be selected and
    // so is not met when moving through the cards.
    EXPECT_EQ(editor->listDeckCards->item(1)->data(Qt::AccessibleTextRole).toString(),
              "4 Alpha Wolf, Creatures");

    // Removing the last copy of a group keeps the choice on a card line.
    editor->SelectDeckLine(0, "Beta Ray");
    // Two copies, so two removals. The second empties the group and its title has to go with it.
    editor->Command1_Click();
    editor->Command1_Click();
    EXPECT_EQ(DeckLines().indexOf("Instants (0)"), -1);
    ASSERT_TRUE(editor->SelectedDeckLine().has_value());
    // The line after Beta Ray was the title "Lands (13)". The choice has to step over it to the
    // first card that can be selected.
    EXPECT_EQ(editor->SelectedDeckLine()->name, "Forest");

    // Lands and unknown cards get groups of their own here and are not counted as cost 0.
    editor->SetGrouping(DeckGrouping::Cost);
    EXPECT_EQ(DeckLines(),
              (QStringList{"Cost 2 (4)", "4 Alpha Wolf", "Cost 3 (3)", "3 Star Beast", "Lands (13)",
                           "8 Forest", "5 Swamp", "Unknown cards (1)", "1 Frost Titan"}));
    editor->SetGrouping(DeckGrouping::Colour);
    EXPECT_EQ(DeckLines().first(), "Black (3)");
    // Puts back the one view in which lines can be moved, so the Up button must be enabled again.
    // The check mark shows that the menu follows a change made by a method call.
    editor->SetSort(DeckSort::DeckOrder);
    editor->SetGrouping(DeckGrouping::None);
    EXPECT_TRUE(editor->Command3->isEnabled());
    EXPECT_TRUE(editor->menuSortBy->actions()[0]->isChecked());
}

TEST_F(DeckToolsTest, TheSideboardIsAGroupToEditAndSavesAsItsLines) {
    BuildDeck();
    // FindInList gives a line of the full card list, which is in place here because no search has
    // been typed.
    editor->SelectDBLine(editor->FindInList("Island"));
    editor->listDBCards->setFocus();
    // From the card list the key adds to the sideboard, one copy for each press. The headings for
    // both parts appear once the sideboard holds a card.
    QTest::keyClick(editor->listDBCards, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(editor->listDBCards, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(DeckLines(),
              (QStringList{"Main Deck (23)", "4 Alpha Wolf", "3 Star Beast", "2 Beta Ray",
                           "8 Forest", "5 Swamp", "1 Frost Titan", "Sideboard (2)", "2 Island"}));
    // Ctrl+B on a deck line moves one copy across, either way; "-" takes one away.
    editor->SelectDeckLine(0, "Swamp");
    editor->listDeckCards->setFocus();
    // One Swamp leaves the main deck, which keeps 4, and joins the sideboard. The selection stays
    // with the copies left in part 0, so the key can be pressed again for the next one.
    QTest::keyClick(editor->listDeckCards, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(editor->SelectedDeckLine()->name, "Swamp");
    EXPECT_EQ(editor->SelectedDeckLine()->part, 0);
    editor->SelectDeckLine(1, "Island");
    // Island goes from 2 to 1 and then to 3. Taking a copy away moves its line to the end, which
    // is why Swamp stands first below.
    QTest::keyClick(editor->listDeckCards, Qt::Key_Minus);
    QTest::keyClick(editor->listDeckCards, Qt::Key_Plus);
    QTest::keyClick(editor->listDeckCards, Qt::Key_Plus);
    // The first seven lines are the main heading and its six cards, so the sideboard starts at
    // index 7.
    EXPECT_EQ(DeckLines().mid(7), (QStringList{"Sideboard (4)", "1 Swamp", "3 Island"}));
    QTest::keyClick(editor->listDeckCards, Qt::Key_Return);
    EXPECT_EQ(shownCards, (std::vector<std::string>{"Island"}));

    // Sideboard lines typed into the comments join the sideboard when the box is left.
    editor->txtComments->setFocus();
    editor->txtComments->setPlainText("Fast.\nSB: 2 Plains");
    // Moving the focus is what makes the editor read the comments. Until then a half-typed
    // sideboard line stays in the box as text.
    editor->listDeckCards->setFocus();
    EXPECT_EQ(editor->txtComments->toPlainText(), "Fast.");
    // The two Plains bring the sideboard from 4 to 6, and their line is gone from the comments, so
    // it cannot be counted twice.
    EXPECT_EQ(DeckLines().mid(7),
              (QStringList{"Sideboard (6)", "1 Swamp", "3 Island", "2 Plains"}));

    QTemporaryDir dir;
    ASSERT_TRUE(editor->SaveDeckAs(dir.filePath("side.dec")));
    // Swamp stands last in the main deck because taking one of its copies moved the line. The
    // three sideboard lines follow the comment and keep their order.
    EXPECT_EQ(ReadFile(dir.filePath("side.dec")),
              "//Fast.\r\n//SB: 1 Swamp\r\n//SB: 3 Island\r\n//SB: 2 Plains\r\n4 Alpha Wolf\r\n"
              "3 Star Beast\r\n2 Beta Ray\r\n8 Forest\r\n1 Frost Titan\r\n4 Swamp\r\n");
    // Clears the window first, so what the checks find afterwards can only have come from the
    // file.
    editor->menuNewDeck_Click();
    EXPECT_TRUE(DeckLines().isEmpty());
    ASSERT_TRUE(editor->OpenDeck(dir.filePath("side.dec")));
    EXPECT_EQ(editor->txtComments->toPlainText(), "Fast.");
    EXPECT_EQ(editor->sideboard.Entries(),
              (std::vector<DeckEntry>{{"Swamp", 1}, {"Island", 3}, {"Plains", 2}}));
}

TEST_F(DeckToolsTest, DropsAddToAPartAndDraggingBackRemoves) {
    // The sideboard needs a card from the start, or there would be no line of it to drop on.
    editor->AddCard(1, "Swamp");
    // Dropped near the top left corner, away from the sideboard's lines, so the card joins the
    // main deck.
    SendDrop(editor->listDeckCards->viewport(), DatabaseCard("Forest"));
    EXPECT_EQ(editor->deck.Entries(), (std::vector<DeckEntry>{{"Forest", 1}}));
    // Onto a sideboard line, into the sideboard.
    const QRect side = editor->listDeckCards->visualItemRect(editor->listDeckCards->item(3));
    // After the first drop the lines are the main heading, Forest, the sideboard heading and
    // Swamp. Item 3 is therefore a card of the sideboard, and the part it belongs to decides where
    // the drop goes.
    SendDrop(editor->listDeckCards->viewport(), DatabaseCard("Forest"), side.center());
    EXPECT_EQ(editor->sideboard.Entries(), (std::vector<DeckEntry>{{"Swamp", 1}, {"Forest", 1}}));
    // A copy dragged back onto the card list leaves its part.
    SendDrop(editor->listDBCards->viewport(), DeckCardMime("Swamp", 1));
    EXPECT_EQ(editor->sideboard.Entries(), (std::vector<DeckEntry>{{"Forest", 1}}));
    // The second value is the part the copy came from. Forest is in both parts by now, so the name
    // alone could not tell which one loses it.
    SendDrop(editor->listDBCards->viewport(), DeckCardMime("Forest", 0));
    EXPECT_TRUE(editor->deck.Entries().empty());
}

// --- the statistics ---

TEST_F(DeckToolsTest, StatisticsFollowEveryChangeAndReadAsTables) {
    BuildDeck();
    DeckStatsPanel& stats = *editor->panelStats;
    std::vector<long long> curve;
    for (const ChartView::Bar& b : stats.chartCurve->Bars()) curve.push_back(b.value);
    // The bars stand for costs from 0 up: 2 Beta Ray at 1, 4 Alpha Wolf at 2 and 3 Star Beast at
    // 3. Lands and the unknown card are in none of them, so the bars sum to 9 and not 23.
    EXPECT_EQ(curve, (std::vector<long long>{0, 2, 4, 3, 0, 0, 0, 0}));
    // Puts the bars into a map, so these checks compare labels and numbers but not the order of
    // the bars.
    const auto labels = [](const ChartView* chart) {
        std::map<QString, long long> out;
        for (const ChartView::Bar& b : chart->Bars()) out[b.label] = b.value;
        return out;
    };
    EXPECT_EQ(labels(stats.chartColours),
              (std::map<QString, long long>{
                  {"Blue", 2}, {"Black", 3}, {"Green", 4}, {"Land", 13}, {"No colour", 1}}));
    EXPECT_EQ(labels(stats.chartTypes),
              (std::map<QString, long long>{
                  {"Creatures", 7}, {"Instants", 2}, {"Lands", 13}, {"Unknown cards", 1}}));
    // The nine spells cost 2 times 1, 4 times 2 and 3 times 3, together 19, which gives 2.11. The
    // locale writes the number, as the decimal mark differs between systems.
    EXPECT_EQ(stats.lblAverage->text(),
              "Average cost of the spells: " + QLocale().toString(19.0 / 9.0, 'f', 2));

    // A screen reader reads each chart as a table: a row per bar, label, cards, share.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(stats.chartLands);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Table);
    EXPECT_EQ(iface->text(QAccessible::Name), "Lands and spells");
    QAccessibleTableInterface* table = iface->tableInterface();
    ASSERT_NE(table, nullptr);
    // Lands, spells and unknown cards are a row each, and the checks below index into them.
    ASSERT_EQ(table->rowCount(), 3);
    ASSERT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->columnDescription(0), "Kind");
    EXPECT_EQ(table->columnDescription(1), "Cards");
    EXPECT_EQ(table->columnDescription(2), "Share");
    const QStringList row0 = {table->cellAt(0, 0)->text(QAccessible::Name),
                              table->cellAt(0, 1)->text(QAccessible::Name),
                              table->cellAt(0, 2)->text(QAccessible::Name)};
    // 13 of 23 cards are 56.5 percent, shown rounded to a whole number.
    EXPECT_EQ(row0, (QStringList{"Lands", "13", "57 %"}));
    EXPECT_EQ(table->cellAt(2, 0)->text(QAccessible::Name), "Unknown cards");
    // Three rows of three columns. The column titles are no children.
    EXPECT_EQ(iface->childCount(), 9);
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(stats.chartCurve)->text(QAccessible::Description),
        stats.lblAverage->text());

    // The keys move through the rows; the row is the selection assistive tools see.
    editor->activateWindow();
    // The chart takes the focus with its first row current, so one press of Down leads to row 1.
    stats.chartTypes->setFocus();
    QTest::keyClick(stats.chartTypes, Qt::Key_Down);
    QAccessibleTableInterface* types =
        QAccessible::queryAccessibleInterface(stats.chartTypes)->tableInterface();
    EXPECT_EQ(types->selectedRows(), QList<int>{1});
    EXPECT_EQ(types->cellAt(1, 0)->text(QAccessible::Name), "Instants");
    EXPECT_TRUE(types->cellAt(1, 0)->state().selected);

    editor->menuNewDeck_Click();
    // An empty deck gives no bars at all, and the average has words for the case in which there is
    // nothing to divide by.
    EXPECT_TRUE(stats.chartTypes->Bars().empty());
    EXPECT_EQ(stats.lblAverage->text(), "Average cost of the spells: no spells yet");
}

// Each bar fills whole device pixels: its colour inside, its darker edge on its own pixels,
// the background right beside it, at one and at two device pixels per pixel.
TEST(ChartPixelsTest, BarsAreCrispAtScalesOneAndTwo) {
    ChartView chart(ChartView::Shape::Columns, "curve", "Cost");
    const QColor red(200, 40, 30);
    // The values make the heights easy to check: nothing, half and full.
    chart.SetBars({{"0", 0, red}, {"1", 2, red}, {"2", 4, red}});
    chart.resize(180, 140);
    const QColor base = chart.palette().color(QPalette::Window);
    for (const qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        // The image is made in device pixels and then told its ratio, so the chart paints in its
        // usual coordinates and each of them covers dpr pixels in both directions.
        QImage image(chart.size() * dpr, QImage::Format_ARGB32);
        image.setDevicePixelRatio(dpr);
        // Neither the bars nor the background are expected to be black, so a spot the chart fails
        // to paint shows up as a wrong colour.
        image.fill(Qt::black);
        chart.render(&image);
        const QRect bar = chart.BarRect(2);
        ASSERT_FALSE(bar.isEmpty());
        EXPECT_EQ(chart.BarRect(0).height(), 0);
        // A bar of 2 is half as high as one of 4. One pixel of difference is allowed, since
        // heights are rounded to whole pixels.
        EXPECT_NEAR(chart.BarRect(1).height() * 2, bar.height(), 1);
        // Takes a position in the chart's coordinates and reads the device pixel there. Fractions
        // matter: at scale 2, a step of 0.5 is the neighbouring pixel.
        const auto at = [&](qreal x, qreal y) {
            return image.pixel(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
        };
        // Leaves out the edge, which is one pixel wide and has a darker colour of its own.
        const QRect inside = bar.adjusted(1, 1, -1, -1);
        int wrong = 0;
        // Goes over device pixels. QRect's bottom is the last row inside, so one is added before
        // scaling: a bottom of 99 at scale 2 ends with device row 199.
        for (int y = static_cast<int>(inside.top() * dpr); y < (inside.bottom() + 1) * dpr; ++y) {
            for (int x = static_cast<int>(inside.left() * dpr); x < (inside.right() + 1) * dpr; ++x)
                wrong += image.pixel(x, y) != red.rgb();
        }
        // Counts the wrong pixels and checks once, so a blurred bar gives one message and not
        // thousands.
        EXPECT_EQ(wrong, 0);
        const int mid = bar.center().y();
        const QRgb edge = red.darker(160).rgb();
        EXPECT_EQ(at(bar.left(), mid), edge);
        // The last device pixel inside the bar. With a right side of 50 at scale 2, this is 50.5,
        // which is device column 101, and the next one must be background.
        EXPECT_EQ(at(bar.right() + 1 - 1.0 / dpr, mid), edge);
        EXPECT_EQ(at(bar.left() - 1.0 / dpr, mid), base.rgb());
        EXPECT_EQ(at(bar.right() + 1, mid), base.rgb());
        EXPECT_EQ(at(bar.center().x(), bar.top() - 1.0 / dpr), base.rgb());
    }
}

// --- the odds ---

TEST_F(DeckToolsTest, OddsForLandsATypeAColourOrACard) {
    // 24 lands in 60 cards give odds that can be worked out by hand as fractions below.
    for (int i = 0; i < 24; ++i) editor->AddCard(0, "Forest");
    for (int i = 0; i < 36; ++i) editor->AddCard(0, "Alpha Wolf");
    editor->activateWindow();
    // Switches the page by its access key and not by index, so the shortcut is tried as well.
    QTest::keyClick(editor.get(), Qt::Key_A, Qt::AltModifier);  // Dr&aw Odds
    ASSERT_EQ(editor->tabTools->currentIndex(), 1);
    DrawOddsPanel& odds = editor->Odds();
    QStringList choices;
    for (int i = 0; i < odds.cmbOddsFor->count(); ++i) choices << odds.cmbOddsFor->itemText(i);
    // Offers only what the deck holds: there are no instants and no colour but green. Lands come
    // up once as a type and once among the colours.
    EXPECT_EQ(choices, (QStringList{"Lands", "Creatures", "Green cards", "Land cards", "Forest",
                                    "Alpha Wolf"}));
    EXPECT_EQ(odds.lblOddsCount->text(), "Lands: 24 of the deck's 60 cards.");
    // Formats in the same way as the table, with one decimal and the locale's mark, so the checks
    // compare whole texts.
    const auto percent = [](double chance) {
        return QLocale().toString(100.0 * chance, 'f', 1) + " %";
    };
    // 1 - C(36, 7) / C(60, 7) and its kin, worked out as exact fractions.
    EXPECT_EQ(odds.tblOnPlay->item(0, 0)->text(), percent(95419.0 / 97527.0));
    // Column 2 is "At least 3", since the columns start at one. The value is about 58.8 percent.
    EXPECT_EQ(odds.tblOnPlay->item(0, 2)->text(), percent(19113.0 / 32509.0));
    EXPECT_EQ(odds.tblOnPlay->verticalHeaderItem(0)->text(), "Opening hand (7 cards)");
    // Seven cards and a draw on each turn but the first make 11 by turn 5 on the play. On the draw
    // the first turn has a card too, which makes 12.
    EXPECT_EQ(odds.tblOnPlay->verticalHeaderItem(4)->text(), "By turn 5 (11 cards)");
    EXPECT_EQ(odds.tblOnDraw->verticalHeaderItem(4)->text(), "By turn 5 (12 cards)");
    EXPECT_EQ(odds.tblOnPlay->horizontalHeaderItem(1)->text(), "At least 2");

    // Chooses by a key with a prefix, which keeps a card apart from a type or colour that might
    // have the same text.
    ASSERT_TRUE(odds.Choose("card:Alpha Wolf"));
    EXPECT_EQ(odds.lblOddsCount->text(), "Alpha Wolf: 36 of the deck's 60 cards.");
    // The choice holds through a change of the deck, and the numbers follow it.
    editor->AddCard(0, "Alpha Wolf");
    // A change of the deck may refill the box, and the choice must not fall back to the first
    // entry when it does.
    EXPECT_EQ(odds.cmbOddsFor->currentText(), "Alpha Wolf");
    EXPECT_EQ(odds.lblOddsCount->text(), "Alpha Wolf: 37 of the deck's 61 cards.");
    // Tables assistive tools read as they are.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(odds.tblOnDraw);
    EXPECT_EQ(table->text(QAccessible::Name), "On the draw");
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->columnDescription(0), "At least 1");
    EXPECT_EQ(table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
              odds.tblOnDraw->item(0, 0)->text());
    editor->menuNewDeck_Click();
    EXPECT_EQ(odds.lblOddsCount->text(), "The deck is empty.");
    // Without cards there are no odds to work out, so the cells go blank and keep no numbers of
    // the old deck.
    EXPECT_EQ(odds.tblOnPlay->item(0, 0)->text(), "");
}

// --- the sample hand ---

TEST_F(DeckToolsTest, SampleHandsDrawFromTheDeckAsItStands) {
    // Added first, but the second copy below moves the line to the end. The deck becomes 9 Forest
    // and 2 Alpha Wolf, 11 cards in all.
    editor->AddCard(0, "Alpha Wolf");
    for (int i = 0; i < 9; ++i) editor->AddCard(0, "Forest");
    editor->AddCard(0, "Alpha Wolf");
    editor->tabTools->setCurrentIndex(2);
    SampleHandPanel& hands = editor->Hands();
    // Has to be in place before the first hand is drawn, or the cards would be random. The panel
    // takes over the object.
    hands.UseRandomSource(std::make_unique<FirstCardRandom>());
    EXPECT_EQ(hands.lblHandStatus->text(), "Press New Hand to draw seven cards from the deck.");
    // There is no hand to draw to yet.
    EXPECT_FALSE(hands.btnDrawCard->isEnabled());
    QTest::mouseClick(hands.btnNewHand, Qt::LeftButton);
    const auto names = [&] {
        QStringList out;
        for (int i = 0; i < hands.viewHand->Count(); ++i) out << hands.viewHand->Item(i).label;
        return out;
    };
    // The deck reads Forest x9, Alpha Wolf x2; each draw takes the first card left.
    EXPECT_EQ(names(), QStringList(7, "Forest"));
    // Seven of the 11 cards are in the hand, which leaves 4.
    EXPECT_EQ(hands.lblHandStatus->text(), "In hand: 7. Left in the library: 4. Mulligans: 0.");
    QTest::mouseClick(hands.btnDrawCard, Qt::LeftButton);
    QTest::mouseClick(hands.btnDrawCard, Qt::LeftButton);
    QTest::mouseClick(hands.btnDrawCard, Qt::LeftButton);
    // Seven Forests are gone, so the first two draws take the last of the 9 and the third reaches
    // Alpha Wolf.
    EXPECT_EQ(names().mid(7), (QStringList{"Forest", "Forest", "Alpha Wolf"}));
    // A mulligan: one card fewer than the hand held, as the table's own.
    QTest::mouseClick(hands.btnMulligan, Qt::LeftButton);
    // The hand held 10 cards with the three draws, so the new one has 9, not 6. All 11 cards went
    // back first, which leaves 2 in the library.
    EXPECT_EQ(names().size(), 9);
    EXPECT_EQ(hands.lblHandStatus->text(), "In hand: 9. Left in the library: 2. Mulligans: 1.");
    QTest::mouseClick(hands.btnDrawCard, Qt::LeftButton);

    // The faces are the painter's; for assistive tools a list of the cards.
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(hands.viewHand);
    // Nine cards and the one just drawn. The check comes first because child 9 is read below.
    ASSERT_EQ(view->childCount(), 10);
    EXPECT_EQ(view->role(), QAccessible::List);
    EXPECT_EQ(view->child(0)->text(QAccessible::Name), "Forest");
    EXPECT_EQ(view->child(0)->text(QAccessible::Description), "Card 1 of the hand");
    // The description tells drawn cards from those of the opening hand, a difference the picture
    // alone would not give to a screen reader.
    EXPECT_EQ(view->child(9)->text(QAccessible::Description), "Card 10, drawn after the hand");
    // At any zoom the faces are the painter's, as large as it says.
    hands.cmbHandZoom->setCurrentIndex(hands.cmbHandZoom->findData(200));
    // 160 wide at 200 percent fits the 40 at 50 percent that the visual deck's test expects.
    EXPECT_EQ(hands.viewHand->ItemRect(0).size(), QSize(160, 186));
    hands.viewHand->setFocus();
    QTest::keyClick(hands.viewHand, Qt::Key_Right);
    QTest::keyClick(hands.viewHand, Qt::Key_Return);
    EXPECT_EQ(shownCards, (std::vector<std::string>{"Forest"}));

    // Changes the deck behind the hand. The cards in the hand stay, and the status line has to say
    // that they no longer match.
    editor->AddCard(0, "Swamp");
    EXPECT_TRUE(
        hands.lblHandStatus->text().endsWith("The deck has changed since this hand was drawn."));
    hands.NewHand();
    // The deck has 12 cards now, so 5 are left after seven. A new hand also sets the mulligans
    // back to 0.
    EXPECT_EQ(hands.lblHandStatus->text(), "In hand: 7. Left in the library: 5. Mulligans: 0.");
}

// --- the visual deck ---

TEST_F(DeckToolsTest, TheVisualDeckGroupsZoomsAndEditsByKeysAndDrops) {
    BuildDeck();
    editor->AddCard(1, "Island");
    editor->tabTools->setCurrentIndex(3);
    VisualDeckPanel& visual = editor->Visual();
    CardFacesView& faces = *visual.viewDeck;
    const auto titles = [&] {
        QStringList out;
        for (const FaceGroup& g : faces.Groups()) out << g.title;
        return out;
    };
    // Chosen explicitly, so the test does not depend on which grouping the panel starts with.
    visual.cmbGroupBy->setCurrentIndex(0);
    EXPECT_EQ(titles(), (QStringList{"Creatures (7)", "Instants (2)", "Lands (13)",
                                     "Unknown cards (1)", "Sideboard (1)"}));
    visual.cmbGroupBy->setCurrentIndex(1);
    EXPECT_EQ(titles(), (QStringList{"Cost 1 (2)", "Cost 2 (4)", "Cost 3 (3)", "Lands (13)",
                                     "Unknown cards (1)", "Sideboard (1)"}));
    // One face for each card name in a part and not for each copy: six in the main deck and one in
    // the sideboard.
    ASSERT_EQ(faces.Count(), 7);
    EXPECT_EQ(faces.Item(0).label, "2 Beta Ray");
    EXPECT_EQ(faces.Item(6).label, "1 Island");
    EXPECT_EQ(faces.Item(6).part, 1);

    // Finds the entry by the zoom value stored with it, so its position in the box does not
    // matter.
    visual.cmbZoom->setCurrentIndex(visual.cmbZoom->findData(200));
    EXPECT_EQ(faces.ItemRect(0).width(), 160);
    visual.cmbZoom->setCurrentIndex(visual.cmbZoom->findData(50));
    EXPECT_EQ(faces.ItemRect(0).width(), 40);

    // The keys: "+" a copy more, Delete one less, Ctrl+B one into the other part.
    editor->activateWindow();
    faces.setFocus();
    // Item 0 is Beta Ray with cost 1, so the first card of the cost 2 group is item 1.
    faces.SetCurrentItem(1);  // 4 Alpha Wolf
    QTest::keyClick(&faces, Qt::Key_Plus);
    EXPECT_EQ(faces.Item(faces.CurrentItem()).label, "5 Alpha Wolf");
    QTest::keyClick(&faces, Qt::Key_Delete);
    QTest::keyClick(&faces, Qt::Key_B, Qt::ControlModifier);
    // Alpha Wolf went up to 5, down to 4, and one of those moved across, which leaves 3 in the
    // main deck. The current item has to follow the card while the faces are rebuilt.
    EXPECT_EQ(editor->sideboard.Entries(),
              (std::vector<DeckEntry>{{"Island", 1}, {"Alpha Wolf", 1}}));
    EXPECT_EQ(faces.Item(faces.CurrentItem()).label, "3 Alpha Wolf");
    QTest::keyClick(&faces, Qt::Key_Return);
    EXPECT_EQ(shownCards, (std::vector<std::string>{"Alpha Wolf"}));

    // Drops: a card from the list joins the group's part; a face moves between parts.
    visual.cmbZoom->setCurrentIndex(visual.cmbZoom->findData(100));
    // Dropped on a face of the main deck, so the card goes to part 0 even though the sideboard is
    // on the same page. It joins at the end of the deck's own order.
    SendDrop(faces.viewport(), DatabaseCard("Plains"), faces.ItemRect(0).center());
    EXPECT_EQ(editor->deck.Entries().back(), (DeckEntry{"Plains", 1}));
    // Looked up by name, because the Plains just added have shifted the positions of the faces
    // behind them.
    const int island = [&] {
        for (int i = 0; i < faces.Count(); ++i) {
            if (faces.Item(i).name == "Island")
                return i;
        }
        return -1;
    }();
    ASSERT_GE(island, 0);
    // The data says the copy comes from part 1, and the target lies in part 0. The card must leave
    // the sideboard and arrive in the deck, so both sides are checked.
    SendDrop(faces.viewport(), DeckCardMime("Island", 1), faces.ItemRect(0).center());
    EXPECT_EQ(editor->sideboard.Entries(), (std::vector<DeckEntry>{{"Alpha Wolf", 1}}));
    EXPECT_EQ(editor->deck.Entries().back(), (DeckEntry{"Island", 1}));

    // For assistive tools, a list of the faces with their counts and groups.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&faces);
    ASSERT_EQ(list->childCount(), faces.Count());
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), faces.Item(0).label);
    // The group is given without the count that its visible title has.
    EXPECT_EQ(list->child(0)->text(QAccessible::Description), "Cost 1");
    EXPECT_TRUE(list->child(faces.CurrentItem())->state().focused);
}

// --- keyboard reach ---

TEST_F(DeckToolsTest, AccessKeysAreOneEachAndReachEveryPage) {
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    // Checked page by page, because the controls of a page can clash with the window's own keys
    // while that page is showing.
    for (int page = 0; page < editor->tabTools->count(); ++page) {
        editor->tabTools->setCurrentIndex(page);
        EXPECT_EQ(AccessKeyClashes(editor.get()), QStringList()) << "page " << page;
    }
    // The loop above ends on the last page, so the first key already has to change the page to 0.
    const std::vector<std::pair<Qt::Key, int>> keys = {
        {Qt::Key_T, 0}, {Qt::Key_A, 1}, {Qt::Key_H, 2}, {Qt::Key_I, 3}};
    for (const auto& [key, page] : keys) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        EXPECT_EQ(editor->tabTools->currentIndex(), page);
    }
    // F1: the editor's help page, or from the search box the search language's.
    std::vector<int> topics;
    editor->showHelp = [&](int topic) { topics.push_back(topic); };
    editor->listDeckCards->setFocus();
    QTest::keyClick(editor->listDeckCards, Qt::Key_F1);
    editor->txtDBSearch->setFocus();
    QTest::keyClick(editor->txtDBSearch, Qt::Key_F1);
    // The same key gives two topics in the order of the presses, which shows that the focus
    // decides which page opens.
    EXPECT_EQ(topics,
              (std::vector<int>{dlgDeckEditor::kHelpTopic, dlgDeckEditor::kSearchHelpTopic}));
    // The add buttons are heard as what they do.
    for (QPushButton* add : {editor->Command5, editor->Command6}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(add)->text(QAccessible::Name),
                  "Add to the deck");
    }
}

TEST_F(DeckToolsTest, TabReachesEachPagesControls) {
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    // Walks with Tab from the search box until it comes back there and returns the widgets met.
    // The page has to be chosen first, as hidden pages are left out of the walk.
    const auto reached = [&](int page) {
        editor->tabTools->setCurrentIndex(page);
        editor->txtDBSearch->setFocus();
        std::vector<QWidget*> seen;
        // The limit of 40 steps ends the walk if the focus gets caught in a control or a smaller
        // circle. The checks below then fail and the test does not hang.
        for (int i = 0; i < 40 && (seen.empty() || seen.back() != editor->txtDBSearch); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen.push_back(QApplication::focusWidget());
        }
        return seen;
    };
    const auto has = [](const std::vector<QWidget*>& seen, QWidget* w) {
        return std::find(seen.begin(), seen.end(), w) != seen.end();
    };
    auto seen = reached(1);
    EXPECT_TRUE(has(seen, editor->Odds().cmbOddsFor));
    EXPECT_TRUE(has(seen, editor->Odds().tblOnPlay));
    EXPECT_TRUE(has(seen, editor->Odds().tblOnDraw));
    seen = reached(2);
    // The draw button is not looked for, because it is disabled before the first hand and Tab
    // passes over disabled controls.
    EXPECT_TRUE(has(seen, editor->Hands().btnNewHand));
    EXPECT_TRUE(has(seen, editor->Hands().cmbHandZoom));
    EXPECT_TRUE(has(seen, editor->Hands().viewHand));
    seen = reached(3);
    EXPECT_TRUE(has(seen, editor->Visual().cmbGroupBy));
    EXPECT_TRUE(has(seen, editor->Visual().cmbZoom));
    EXPECT_TRUE(has(seen, editor->Visual().viewDeck));
}

}  // namespace
}  // namespace tabrillo::testing
