// The menu bar: the Game menu's enabling, each command's exact line, Set Life, Play Random Card.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "ArenaFixture.h"

namespace tabrillo::testing {
namespace {

using Lines = std::vector<std::string>;

class MenuTest : public ArenaTest {
  protected:
    // The enabling tests go through this list, so an item added to the Game menu has to be added
    // here too, or they pass over it.
    std::vector<QAction*> GameItems() const {
        return {arena->menuDrawCard, arena->menuNextTurn,       arena->menuUntapPerms,
                arena->menuSetLife,  arena->menuPlayRandomCard, arena->menuShuffleDeck,
                arena->menuSendMsg,  arena->menuSendInterrupt};
    }
    // Escape goes to the popup itself, and the wait lasts until it is hidden, two seconds at most,
    // so the next step does not act on a menu still open.
    void CloseMenu(QMenu* menu) {
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000));
    }
};

TEST_F(MenuTest, GameMenuEnablesItsEightItemsByGameModeWhenOpened) {
    for (QAction* a : GameItems()) {
        EXPECT_FALSE(a->isEnabled()) << "before any game: " << a->objectName().toStdString();
    }
    // GameMode is set directly, with no table command, so what switches the items here is the
    // opening of the menu. Ending on kModeNone checks that items once enabled are disabled again.
    for (Int16 mode : {kModeNone, kModeConnected, kModeSolitaire, kModeNone}) {
        table.GameMode = mode;
        ASSERT_TRUE(OpenMenu(arena->menuGame));
        for (QAction* a : GameItems()) {
            EXPECT_EQ(a->isEnabled(), mode != kModeNone)
                << "mode " << mode << ": " << a->objectName().toStdString();
        }
        CloseMenu(arena->menuGame);
    }
}

// The items follow the game as it changes, so their keys work whether or not the menu was
// ever opened: at once when a game is set up, and no more once it is over.
TEST_F(MenuTest, ShortcutsFollowTheGameWithoutTheMenuBeingOpened) {
    ASSERT_TRUE(OpenMenu(arena->menuGame));  // no game: all disabled
    CloseMenu(arena->menuGame);
    // The menu was last refreshed with its items disabled and is not opened again, so Ctrl+D can
    // draw only if setting up the game enabled the item by itself.
    SetUpGame(kModeSolitaire, 1, Many("Forest", 3));
    QTest::keyClick(arena.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(sender.lines, Lines{"drawcard 1"});
    table.InitTable();
    sender.lines.clear();
    QTest::keyClick(arena.get(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(sender.lines, Lines{});
    for (QAction* a : GameItems()) {
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
}

TEST_F(MenuTest, ShortcutsWithNoGameSetUpChangeNothing) {
    const std::string before = CanonicalDump(table);
    // The shortcuts of the six Game items that have one. Without a game they may neither ask for
    // an answer nor show a message, which the checks on prompts and messages below make sure of.
    for (Qt::Key key : {Qt::Key_D, Qt::Key_T, Qt::Key_U, Qt::Key_L, Qt::Key_M, Qt::Key_I}) {
        QTest::keyClick(arena.get(), key, Qt::ControlModifier);
    }
    EXPECT_EQ(CanonicalDump(table), before);
    EXPECT_TRUE(prompts.empty());
    EXPECT_TRUE(messages.empty());
    // Only Next Turn may go out: outside a game every turn counts as one's own, and the line
    // changes nothing.
    for (const auto& line : sender.lines) {
        EXPECT_EQ(line, "nextturn");
    }
    EXPECT_EQ(arena->windowTitle(), QStringLiteral("Tabrillo - No game in progress"));
}

// Every shortcut of the menus works whichever child has the focus, as the user types it there.
TEST_F(MenuTest, ShortcutsWorkWhereverTheFocusIs) {
    // Nine cards cover the four draws: Ctrl+D is pressed once for each of the four children.
    SetUpGame(kModeSolitaire, 1, Many("Forest", 9));
    // A child reports hasFocus() only in an active window, so the window is activated and waited
    // for before the loop sets the focus.
    arena->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(arena.get()));
    int managers = 0;
    arena->onConnectionManager = [&] { ++managers; };
    arena->AppendLog(QStringLiteral("@ a line to copy\r\n"));
    struct Shortcut {
        Qt::Key key;
        QAction* action;
    };
    const std::vector<Shortcut> shortcuts = {
        {Qt::Key_C, arena->menuToolsCnxMgr},   {Qt::Key_D, arena->menuDrawCard},
        {Qt::Key_T, arena->menuNextTurn},      {Qt::Key_U, arena->menuUntapPerms},
        {Qt::Key_L, arena->menuSetLife},       {Qt::Key_M, arena->menuSendMsg},
        {Qt::Key_I, arena->menuSendInterrupt},
    };
    const std::vector<QWidget*> children = {arena->txtLog, arena->lbCardList,
                                            arena->cmbCardListView, arena->pbArena};
    for (QWidget* child : children) {
        for (const Shortcut& s : shortcuts) {
            SCOPED_TRACE(child->objectName().toStdString() + " Ctrl+" +
                         QKeySequence(s.key).toString().toStdString());
            child->setFocus();
            ASSERT_TRUE(child->hasFocus());
            // The connection is made for one key press and cut right after, because the lambda
            // refers to triggered, which is gone when this pass ends. A count of 0 would mean the
            // child swallowed the key, as a text view may do with Ctrl+C.
            int triggered = 0;
            auto c = QObject::connect(s.action, &QAction::triggered, [&] { ++triggered; });
            QTest::keyClick(child, s.key, Qt::ControlModifier);
            QObject::disconnect(c);
            EXPECT_EQ(triggered, 1);
        }
    }
    EXPECT_EQ(managers, static_cast<int>(children.size()));
    // The keys typed nothing into the log: it holds log lines only.
    const QStringList lines = arena->txtLog->toPlainText().split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].startsWith("@ ")) << i;
    EXPECT_EQ(lines.back(), QString());
}

TEST_F(MenuTest, TheLogStillCopiesFromItsContextMenu) {
    arena->AppendLog(QStringLiteral("@ copy me\r\n"));
    // Without a selection Copy would be disabled and have nothing to put on the clipboard.
    arena->txtLog->selectAll();
    std::unique_ptr<QMenu> menu(arena->txtLog->createStandardContextMenu());
    QAction* copy = nullptr;
    for (QAction* a : menu->actions()) {
        // The ampersand that marks the mnemonic is removed first, and only the start is compared
        // because the menu text may carry the shortcut after the caption.
        if (a->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Copy")))
            copy = a;
    }
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isEnabled());
    // Emptied first, so text left from an earlier copy cannot satisfy the check. The line went in
    // with \r\n and comes back with a single \n.
    QApplication::clipboard()->clear();
    copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("@ copy me\n"));
}

// The log keeps its newest 20,000 lines only, and nothing else of what scrolled away, so a long
// game (or a burst from the peer) never grows it without end.
TEST_F(MenuTest, TheLogKeepsOnlyItsNewestLines) {
    for (int i = 0; i < 20300; ++i) arena->AppendLog(QStringLiteral("@ line %1\r\n").arg(i));
    const QStringList lines = arena->txtLog->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 20001);
    EXPECT_EQ(lines.front(), QStringLiteral("@ line 300"));
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("@ line 20299"));
    EXPECT_EQ(lines.back(), QString());
}

struct LineCase {
    const char* name;
    Int16 mode;
    Int16 local;
    std::vector<QString> answers;
    // A pointer to member, since the parameters are built before any window exists; the test
    // applies it to its own arena.
    QAction* frmArena::*item;
    Lines expected;
};

class MenuLineTest : public MenuTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(MenuLineTest, SendsExactly) {
    const LineCase& c = GetParam();
    SetUpGame(c.mode, c.local, Many("Forest", 3), Many("Forest", 3));
    answers.assign(c.answers.begin(), c.answers.end());
    // Pins the clock at 30, the seed that the Shuffle case expects at the end of its line; the
    // real time would change it from run to run.
    arena->secondsSinceMidnight = [] { return 30; };
    Choose(arena->menuGame, (*arena).*c.item);
    EXPECT_EQ(sender.lines, c.expected);
}

// An empty expected list means nothing may be sent: an empty message, next turn on the opponent's
// turn, and untapping with nothing tapped. A line break in a message becomes a blank, so that the
// message stays one command line: "a\nb" goes out as "say 1 a b".
INSTANTIATE_TEST_SUITE_P(
    Game, MenuLineTest,
    ::testing::Values(
        LineCase{"DrawCard2", kModeConnected, 2, {}, &frmArena::menuDrawCard, {"drawcard 2"}},
        LineCase{"Interrupt1",
                 kModeConnected,
                 1,
                 {},
                 &frmArena::menuSendInterrupt,
                 {"say 1 INTERRUPT!"}},
        LineCase{"Message",
                 kModeConnected,
                 2,
                 {"hello there"},
                 &frmArena::menuSendMsg,
                 {"say 2 hello there"}},
        LineCase{"EmptyMessage", kModeConnected, 2, {""}, &frmArena::menuSendMsg, {}},
        LineCase{"MessageWithLineBreak",
                 kModeConnected,
                 1,
                 {"a\nb"},
                 &frmArena::menuSendMsg,
                 {"say 1 a b"}},
        LineCase{"NextTurnMine", kModeConnected, 1, {}, &frmArena::menuNextTurn, {"nextturn"}},
        LineCase{"NextTurnNotMine", kModeConnected, 2, {}, &frmArena::menuNextTurn, {}},
        LineCase{"NextTurnSolitaire", kModeSolitaire, 1, {}, &frmArena::menuNextTurn, {"nextturn"}},
        // With a plain peer the seed is the clock's, as the Parts make it.
        LineCase{
            "Shuffle", kModeConnected, 1, {}, &frmArena::menuShuffleDeck, {"shuffledeck 1 30"}},
        LineCase{"UntapNone", kModeSolitaire, 1, {}, &frmArena::menuUntapPerms, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, NextTurnOutOfTurnExplains) {
    SetUpGame(kModeConnected, 2, Many("Forest", 1), Many("Forest", 1));
    Choose(arena->menuGame, arena->menuNextTurn);
    EXPECT_EQ(messages,
              std::vector<QString>{"You may advance to the next turn only when it's your turn."});
}

TEST_F(MenuTest, InterruptIsToldInTheLog) {
    SetUpGame(kModeSolitaire, 1, Many("Forest", 1));
    Choose(arena->menuGame, arena->menuSendInterrupt);
    EXPECT_TRUE(arena->txtLog->toPlainText().endsWith(QStringLiteral("@ Ann says: 'INTERRUPT!'\n")))
        << arena->txtLog->toPlainText().toStdString();
}

TEST_F(MenuTest, UntapYourPermanentsUntapsOnlyOwnTappedCardsOnTheFieldInIdOrder) {
    SetUpGame(kModeConnected, 1, Many("Forest", 5), Many("Forest", 2));
    // Own cards 1..5, the opponent's 6..7. Tapped on the field: 5, 2, 4 and the opponent's 6;
    // 3 untapped on the field; 1 tapped in the deck.
    for (int cid : {5, 2, 4, 3, 6}) {
        Run("movecard " + std::to_string(cid) + " 0 10 10");
    }
    for (int cid : {5, 2, 4, 6, 1}) {
        Run("tapcard " + std::to_string(cid));
    }
    Choose(arena->menuGame, arena->menuUntapPerms);
    EXPECT_EQ(sender.lines, (Lines{"untapcard 2", "untapcard 4", "untapcard 5"}));
}

TEST_F(MenuTest, UntapYourPermanentsGoesByControllerNotOwner) {
    SetUpGame(kModeConnected, 1, Many("Forest", 2), Many("Forest", 2));
    // 1 and 2 are Ann's, 3 and 4 Bob's. Ann hands 2 to Bob and takes 4 from him.
    for (int cid : {1, 2, 3, 4}) {
        Run("movecard " + std::to_string(cid) + " 0 10 10");
        Run("tapcard " + std::to_string(cid));
    }
    // Now Ann controls 1 and 4, and Bob 2 and 3, while ownership is unchanged. Going by owner
    // would untap 1 and 2 instead.
    Run("setcardcontroller 2 2");
    Run("setcardcontroller 4 1");
    Choose(arena->menuGame, arena->menuUntapPerms);
    EXPECT_EQ(sender.lines, (Lines{"untapcard 1", "untapcard 4"}));
    EXPECT_TRUE(table.CardAt(2).Tapped);   // owned, but the opponent controls it
    EXPECT_FALSE(table.CardAt(4).Tapped);  // the opponent's, under control here
    EXPECT_TRUE(table.CardAt(3).Tapped);
}

TEST_F(MenuTest, SetLifeSendsTheDigitsAsANumberAndIgnoresEverythingElse) {
    struct Case {
        QString answer;
        Lines expected;
    };
    // Digits alone are taken, and leading zeros fall away: "007" gives 7. 32767, the largest
    // Int16, still passes; 32768 and the far longer number are refused instead of wrapping to
    // another value. A sign, a blank or a point refuses the whole answer.
    const std::vector<Case> cases = {{"20", {"setlife 1 20"}},
                                     {"007", {"setlife 1 7"}},
                                     {"0", {"setlife 1 0"}},
                                     {"32767", {"setlife 1 32767"}},
                                     {"", {}},
                                     {"12a", {}},
                                     {"-3", {}},
                                     {"+3", {}},
                                     {" 12", {}},
                                     {"1.5", {}},
                                     {"\u0663", {}},  // an Arabic-Indic digit is no digit here
                                     {"32768", {}},
                                     {"99999999999999999999", {}}};
    SetUpGame(kModeSolitaire, 1, Many("Forest", 1));
    Run("setlife 1 20");
    for (const Case& c : cases) {
        sender.lines.clear();
        prompts.clear();
        answers = {c.answer};
        Choose(arena->menuGame, arena->menuSetLife);
        EXPECT_EQ(sender.lines, c.expected) << c.answer.toStdString();
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_EQ(prompts[0].first, QStringLiteral("Enter new life points."));
        EXPECT_EQ(prompts[0].second, QStringLiteral("20"));
        // An accepted answer changes the life total, and the prompt is preset with the current
        // one; putting back 20 keeps the expected preset the same for the next answer.
        Run("setlife 1 20");
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(MenuTest, SendMessageAsksWithItsPrompt) {
    SetUpGame(kModeSolitaire, 1, Many("Forest", 1));
    Choose(arena->menuGame, arena->menuSendMsg);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0],
              std::make_pair(QStringLiteral("Enter message to be sent to opponent."), QString()));
}

TEST_F(MenuTest, PlayRandomCardPicksWithTheTablesGeneratorInOrder) {
    SetUpGame(kModeConnected, 1, Many("Forest", 6), Many("Forest", 1));
    for (int i = 0; i < 4; ++i) {
        Run("drawcard 1");  // hand: 6, 5, 4, 3
    }
    // Two generators with the same seed give the same numbers, so expect foretells what the table
    // will draw. The numbers have to be taken in the program's order: first the card out of four,
    // then x, then y, the last two below 100.
    table.Rng().Seed(77);
    Random expect;
    expect.Seed(77);
    const auto& hand = table.Location(GetLID(1, kKindHand));
    const Int16 cid = hand[static_cast<size_t>(expect.Below(4))];
    const int x = expect.Below(100);
    const int y = expect.Below(100);
    Choose(arena->menuGame, arena->menuPlayRandomCard);
    EXPECT_EQ(sender.lines, (Lines{"msg Ann plays a random card.",
                                   "movecard " + std::to_string(cid) + " 0 " + std::to_string(x) +
                                       " " + std::to_string(y)}));
    EXPECT_EQ(table.CardAt(cid).Location, kLidField);
}

TEST_F(MenuTest, PlayRandomCardStaysInRangeAndDoesNothingOnAnEmptyHand) {
    SetUpGame(kModeSolitaire, 1, Many("Forest", 30));
    Choose(arena->menuGame, arena->menuPlayRandomCard);
    EXPECT_EQ(sender.lines, Lines{}) << "empty hand";
    Run("drawcard 1");
    const Int16 only = table.Location(GetLID(1, kKindHand)).front();
    for (int round = 0; round < 25; ++round) {
        sender.lines.clear();
        // The last round left the card on the field; it goes back to the hand, or the item would
        // find the hand empty and send nothing.
        if (round > 0) {
            Run("movecard " + std::to_string(only) + " 2 -1 -1");
        }
        Choose(arena->menuGame, arena->menuPlayRandomCard);
        ASSERT_EQ(sender.lines.size(), 2u);
        // GetToken cuts the token it returns off the front of rest, so the order of these calls is
        // the order of the words: command, card, place, x, y. Working on a copy keeps the sent
        // line whole for the failure text.
        std::string rest = sender.lines[1];
        EXPECT_EQ(GetToken(rest).ToString(), "movecard");
        EXPECT_EQ(GetToken(rest).AsNumber(), only);
        EXPECT_EQ(GetToken(rest).AsNumber(), 0);
        const double x = GetToken(rest).AsNumber();
        const double y = GetToken(rest).AsNumber();
        EXPECT_TRUE(x >= 0 && x <= 99 && y >= 0 && y <= 99) << sender.lines[1];
    }
}

TEST_F(MenuTest, HelpAndAbout) {
    Choose(arena->menuHelp, arena->menuHelpContents);
    Choose(arena->menuHelp, arena->menuHelpStartGame);
    Choose(arena->menuHelp, arena->menuHelpPlayGame);
    const QString file = QStringLiteral("/somewhere/tabr.html");
    EXPECT_EQ(helpTopics,
              (std::vector<std::pair<QString, int>>{{file, 1}, {file, 200}, {file, 300}}));
    Choose(arena->menuHelp, arena->menuHelpAbout);
    EXPECT_EQ(messages, std::vector<QString>{"Tabrillo version 0.08"});
}

TEST_F(MenuTest, ToolsAndNewGameCallTheirHooks) {
    // One counter per hook: an item wired to another's hook would show as a 0 and a 2, one that
    // fires twice as a 2.
    int cnx = 0, editor = 0, newGame = 0;
    arena->onConnectionManager = [&] { ++cnx; };
    arena->onDeckEditor = [&] { ++editor; };
    arena->onNewGame = [&] { ++newGame; };
    Choose(arena->menuTools, arena->menuToolsCnxMgr);
    Choose(arena->menuTools, arena->menuToolsDeckEditor);
    Choose(arena->menuFile, arena->menuNewGame);
    EXPECT_EQ(std::make_tuple(cnx, editor, newGame), std::make_tuple(1, 1, 1));
}

TEST_F(MenuTest, MenusCarryTheirCaptionsAndShortcuts) {
    struct Item {
        QAction* action;
        const char* text;
        QKeySequence shortcut;
    };
    // A menu's caption and shortcut are those of its menuAction(). An empty key sequence is an
    // expectation too: the item must have no shortcut.
    const std::vector<Item> items = {
        {arena->menuFile->menuAction(), "&File", {}},
        {arena->menuNewGame, "&New Game...", {}},
        {arena->menuQuit, "E&xit", {}},
        {arena->menuGame->menuAction(), "&Game", {}},
        {arena->menuDrawCard, "&Draw Card", QKeySequence("Ctrl+D")},
        {arena->menuNextTurn, "&Next Turn", QKeySequence("Ctrl+T")},
        {arena->menuUntapPerms, "&Untap Your Permanents", QKeySequence("Ctrl+U")},
        {arena->menuSetLife, "Set &Life...", QKeySequence("Ctrl+L")},
        {arena->menuPlayRandomCard, "Play &Random Card", {}},
        {arena->menuShuffleDeck, "Shuffle Dec&k", {}},
        {arena->menuSendMsg, "Send &Message...", QKeySequence("Ctrl+M")},
        {arena->menuSendInterrupt, "&Interrupt", QKeySequence("Ctrl+I")},
        {arena->menuView->menuAction(), "&View", {}},
        {arena->menuViewZoomIn, "Zoom &In", QKeySequence("Ctrl++")},
        {arena->menuViewZoomOut, "Zoom &Out", QKeySequence("Ctrl+-")},
        {arena->menuViewActualSize, "&Actual Size", QKeySequence("Ctrl+0")},
        {arena->menuTools->menuAction(), "&Tools", {}},
        {arena->menuToolsCnxMgr, "&Connection Manager...", QKeySequence("Ctrl+C")},
        {arena->menuToolsDeckEditor, "&Deck Editor...", {}},
        {arena->menuHelp->menuAction(), "&Help", {}},
        {arena->menuHelpContents, "&Contents...", {}},
        {arena->menuHelpStartGame, "&Starting a Game...", {}},
        {arena->menuHelpPlayGame, "&Playing the Game...", {}},
        {arena->menuHelpAbout, "&About Tabrillo...", {}},
    };
    for (const Item& i : items) {
        EXPECT_EQ(i.action->text(), QString::fromUtf8(i.text));
        EXPECT_EQ(i.action->shortcut(), i.shortcut) << i.text;
    }
    // Exactly five menus in the bar, View between Game and Tools; the popups are not in it.
    const QList<QAction*> bar = arena->menuBar()->actions();
    ASSERT_EQ(bar.size(), 5);
    EXPECT_EQ(bar[2], arena->menuView->menuAction());
}

TEST_F(MenuTest, LoadSizesTheListToEightLinesAndKeepsTheSpacingBelowIt) {
    const int h = arena->LineHeight();
    QListWidget* lb = arena->lbCardList;
    EXPECT_EQ(lb->viewport()->height(), 8 * h);
    // d is how far the list's height departs from the design's 2400 twips, and what stands below
    // it moves by the same d: with a list 6 pixels taller, both status labels, the log's caption
    // and the log sit 6 pixels lower.
    const int d = lb->height() - frmArena::Twips(2400);
    EXPECT_EQ(arena->lblPlayerStatus[1]->y(), frmArena::Twips(3120) + d);
    EXPECT_EQ(arena->lblPlayerStatus[2]->y(), frmArena::Twips(3360) + d);
    EXPECT_EQ(arena->lblLog->y(), frmArena::Twips(3720) + d);
    EXPECT_EQ(arena->txtLog->y(), frmArena::Twips(3960) + d);
    EXPECT_EQ(arena->cmbCardListView->currentText(), QStringLiteral("Your hand"));
}

TEST_F(MenuTest, ResizeKeepsTheSidePanelRightBesideTheFieldAndTheLogDownToTheBottom) {
    const int panel = arena->pbToolbar->width();
    // A quarter of the first window, and never narrower than the design's panel.
    EXPECT_EQ(panel, arena->width() / 4);
    EXPECT_GT(panel, frmArena::Twips(2310));
    arena->resize(700, 500);
    // Lets the pending layout events run, so that the sizes read below are those after the resize.
    QTest::qWait(0);
    QWidget* client = arena->centralWidget();
    EXPECT_EQ(arena->pbToolbar->x() + arena->pbToolbar->width(), client->width());
    EXPECT_EQ(arena->pbToolbar->width(), panel) << "the panel keeps its width";
    EXPECT_EQ(arena->pbToolbar->height(), client->height());
    // The panel never covers the field: the field ends where the splitter handle begins.
    EXPECT_LE(arena->pbArena->geometry().right(), arena->pbToolbar->x());
    EXPECT_EQ(arena->pbArena->height(), client->height());
    EXPECT_EQ(arena->txtLog->y() + arena->txtLog->height(),
              client->height() - frmArena::Twips(100));
    // At 40 pixels there is no room below the log's top edge, and the rule checked above would
    // give a negative height; it is held at 1.
    arena->centralWidget()->resize(client->width(), 40);
    EXPECT_EQ(arena->txtLog->height(), 1);
}

TEST_F(MenuTest, StartsWithTheNoGameTitleAndEmptyLabelsAndLog) {
    EXPECT_EQ(arena->windowTitle(), QStringLiteral("Tabrillo - No game in progress"));
    EXPECT_EQ(arena->lblPlayerStatus[1]->text(), QString());
    EXPECT_EQ(arena->lblPlayerStatus[2]->text(), QString());
    EXPECT_EQ(arena->txtLog->toPlainText(), QString());
    EXPECT_EQ(arena->lbCardList->count(), 0);
    // isHidden() tells that the button itself was hidden; isVisible() would also be false merely
    // because its window is not shown.
    EXPECT_TRUE(arena->cmdUpdateCardList->isHidden());
}

TEST_F(MenuTest, NamesFromThePeerAreShownAsPlainText) {
    // The game is set up by hand here because the player names must hold markup and an entity.
    // They have to come out character for character: no bold Ann, and the entity not turned into
    // the character it stands for.
    table.InitTable();
    table.GameMode = kModeConnected;
    table.LocalPID = 1;
    table.RemotePID = 2;
    table.LoadDecks(DeckText("<b>Ann</b>", {"Forest"}), DeckText("Bob&amp;", {"Forest"}));
    table.TurnNumber = 1;
    table.RefreshStatus();
    Run("say 2 <i>hi</i>");
    EXPECT_EQ(arena->lblPlayerStatus[1]->textFormat(), Qt::PlainText);
    EXPECT_EQ(arena->lblPlayerStatus[1]->text(), QStringLiteral("<b>Ann</b>:20 life, 0 cards"));
    EXPECT_EQ(arena->lblPlayerStatus[2]->textFormat(), Qt::PlainText);
    EXPECT_TRUE(
        arena->txtLog->toPlainText().contains(QStringLiteral("Bob&amp; says: '<i>hi</i>'")));
}

TEST_F(MenuTest, PlayerCountersFollowTheStatusLineAndItsToolTip) {
    table.InitTable();
    table.GameMode = kModeConnected;
    table.LocalPID = 1;
    table.RemotePID = 2;
    table.LoadDecks(DeckText("<b>Ann</b>", {"Forest"}), DeckText("Bob", {"Forest"}));
    table.TurnNumber = 1;
    table.RefreshStatus();
    Run("addplayercounter 1 \"<i>poison</i>\" 3");
    Run("addplayercounter 1 energy 1");
    const QString full = QStringLiteral("<b>Ann</b>:20 life, 0 cards, 3 <i>poison</i>, 1 energy");
    EXPECT_EQ(arena->lblPlayerStatus[1]->text(), full);
    // A tool tip that looks like markup is rendered as rich text, so the line has to be escaped in
    // it. Parsing the tip as HTML must give back the full line; unescaped, the tags around Ann
    // would vanish.
    QTextDocument shown;
    shown.setHtml(arena->lblPlayerStatus[1]->toolTip());
    EXPECT_EQ(shown.toPlainText(), full);
    Run("setplayercounter 1 \"<i>poison</i>\" 0");
    Run("setplayercounter 1 energy 0");
    EXPECT_EQ(arena->lblPlayerStatus[1]->text(), QStringLiteral("<b>Ann</b>:20 life, 0 cards"));
}

// A line of any length shows at once: the log lays a line out whole, and a message of 256 KiB
// once held the window for seconds. Longer lines are cut for the screen only; the line itself
// goes to the peer (and the record) whole.
TEST_F(MenuTest, ALongLineIsCutInTheLogAndSentWhole) {
    SetUpGame(kModeConnected, 1, Many("Forest", 1), Many("Forest", 1));
    const std::string message(300000, 'x');
    // Through the sender, so the line is recorded; Run below leaves no record there, which is why
    // one line is expected in sender.lines and two in the log.
    sender.SendCommand("say 1 " + message);
    // From the peer too; a control character is shown as its escape ("\r"), here cut away.
    Run("say 2 " + std::string(5000, 'y') + "\rz");
    QCoreApplication::processEvents();
    ASSERT_EQ(sender.lines.size(), 1u);
    EXPECT_EQ(sender.lines[0], "say 1 " + message);
    const QStringList lines = arena->txtLog->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    // The prefix has 13 characters, so 3987 x fit into the 4000 shown. Hidden are 13 + 300000 + 1
    // - 4000 = 296014, the 1 being the closing quote.
    const QString mine = QStringLiteral("@ Ann says: '");
    EXPECT_EQ(
        lines[0],
        mine + QString(4000 - mine.size(), QLatin1Char('x')) +
            QStringLiteral("\u2026 [%1 more characters]").arg(mine.size() + 300000 + 1 - 4000));
    // Here the 4 stands for the two characters of the escape, the z and the closing quote: 13 +
    // 5000 + 4 - 4000 = 1017 are hidden.
    const QString theirs = QStringLiteral("@ Bob says: '");
    EXPECT_EQ(
        lines[1],
        theirs + QString(4000 - theirs.size(), QLatin1Char('y')) +
            QStringLiteral("\u2026 [%1 more characters]").arg(theirs.size() + 5000 + 4 - 4000));
    EXPECT_EQ(lines[2], QString());
}

// A game alone takes its choices from the program's own chance (the system's random source, a
// counting one here); between programs that share chance the card is drawn with the peer.
TEST_F(MenuTest, RandomChoicesAloneAreTheProgramsOwnAndSharedOnesAreDrawn) {
    SetUpGame(kModeSolitaire, 1, Many("Forest", 6));
    for (int i = 0; i < 4; ++i) Run("drawcard 1");  // hand: 6, 5, 4, 3
    std::uint8_t next = 0;
    // Hands out the bytes 00, 01, 02 and so on. next is shared by reference, so setting it to 0
    // starts the sequence over for the next choice.
    table.ownChance = [&](std::uint8_t* out, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) out[i] = next++;
    };
    // Words of eight bytes, big-endian: 0x0001020304050607 % 4 = 3, then % 100 gives 67, 51.
    Choose(arena->menuGame, arena->menuPlayRandomCard);
    // The remainder 3 is an index from 0 into the hand 6, 5, 4, 3 and picks card 3. x and y use
    // the second and third word, the bytes 08 to 0f and 10 to 17.
    EXPECT_EQ(sender.lines, (Lines{"msg Ann plays a random card.", "movecard 3 0 67 51"}));

    next = 0;
    sender.lines.clear();
    Choose(arena->menuGame, arena->menuShuffleDeck);
    EXPECT_EQ(sender.lines, (Lines{"shuffledeck 1 67570189"}));  // 0x0001020304050607 % (2^31 - 1)
    next = 0;
    sender.lines.clear();
    sender.drawnForms = true;  // no peer, or one that reads the drawn form: every order can come
    Choose(arena->menuGame, arena->menuShuffleDeck);
    // The drawn form carries 64 bytes, 00 to 3f, as 128 hex digits after the #, in place of one
    // number below 2^31 - 1.
    EXPECT_EQ(sender.lines,
              (Lines{"shuffledeck 1 #000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"
                     "202122232425262728292a2b2c2d2e2f303132333435363738393a3b3c3d3e3f"}));

    SetUpGame(kModeConnected, 1, Many("Forest", 3), Many("Forest", 3));
    Run("drawcard 1");
    // With shared chance the line names the player alone: card and position are not chosen here,
    // so neither may appear in it, unlike the movecard line above.
    sender.chanceShared = true;
    Choose(arena->menuGame, arena->menuPlayRandomCard);
    EXPECT_EQ(sender.lines, (Lines{"msg Ann plays a random card.", "playrandom 1"}));
}

TEST_F(MenuTest, LogLinesAreDecodedAsUtf8OrElseLatin1) {
    SetUpGame(kModeSolitaire, 1, Many("Forest", 1));
    Run("msg caf\xc3\xa9");
    // 0xef opens a three-byte UTF-8 sequence, but v cannot continue it, so this line is no valid
    // UTF-8 and is read as Latin-1, where 0xef is ï. The line before is valid, and its last two
    // bytes give one é. The choice is made line by line.
    Run("msg na\xefve");
    EXPECT_TRUE(
        arena->txtLog->toPlainText().endsWith(QStringLiteral("@ caf\u00e9\n@ na\u00efve\n")))
        << arena->txtLog->toPlainText().toStdString();
}

}  // namespace
}  // namespace tabrillo::testing
