// The replay window over the sample record: every way of moving through it shows what the table
// window showed at that line, the game in progress stays as it was, and damaged records say
// where they stop.
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "ReplayFixture.h"

namespace tabrillo::testing {
namespace {

// The replay window's table, field, status and log against the table window fed the same lines.
void ExpectAsPlayed(frmReplay& w, Program& program, const std::string& where) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.IsSettled(); }, 5000)) << where;
    TableWindowAt played(*program.CardDB, *program.painter, kSampleRecord.toStdString(),
                         w.Position());
    EXPECT_EQ(CanonicalDump(w.GameTable()), CanonicalDump(played.table())) << where;
    EXPECT_EQ(FieldOf(*w.pbArena), FieldOf(*played.arena().pbArena)) << where;
    EXPECT_EQ(w.txtLog->toPlainText(), played.arena().txtLog->toPlainText()) << where;
    for (int i : {1, 2}) {
        EXPECT_EQ(w.lblPlayerStatus[static_cast<size_t>(i)]->text(),
                  played.arena().lblPlayerStatus[static_cast<size_t>(i)]->text())
            << where;
    }
    QListWidget* list = played.arena().lbCardList;
    ASSERT_EQ(w.lbCardList->count(), list->count()) << where;
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_EQ(w.lbCardList->item(i)->text(), list->item(i)->text()) << where;
    }
}

TEST_F(ReplayWindowTest, EveryControlGoesWhereItSaysAndShowsTheTableAsPlayedThere) {
    const std::string liveDump = CanonicalDump(*program->table);
    const QString liveLog = program->arena->txtLog->toPlainText();
    const QString liveTitle = program->arena->windowTitle();
    const auto liveField = FieldOf(*program->arena->pbArena);

    frmReplay* w = OpenRecord(kSampleRecord);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("sample-game.tabrec - Replay - Turn 1 (Your turn)"));
    EXPECT_EQ(w->LineCount(), 25u);
    EXPECT_EQ(w->Notice(), QString());
    EXPECT_FALSE(w->lblNotice->isVisible());
    ExpectAsPlayed(*w, *program, "opened");
    EXPECT_EQ(w->Position(), 0u);

    // The record's turns begin at lines 0, 16 and 25 (after each "nextturn").
    const struct {
        const char* what;
        std::function<void()> act;
        std::size_t position;
    } steps[] = {
        {"forward", [&] { w->cmdForward->click(); }, 1},
        {"forward again", [&] { w->cmdForward->click(); }, 2},
        {"to the end", [&] { w->cmdEnd->click(); }, 25},
        {"back", [&] { w->cmdBack->click(); }, 24},
        {"previous turn: this turn's start", [&] { w->menuPreviousTurn->trigger(); }, 16},
        {"previous turn from a turn's start", [&] { w->menuPreviousTurn->trigger(); }, 0},
        {"turn 2 in the box", [&] { w->spnTurn->setValue(2); }, 16},
        {"back over a turn", [&] { w->StepBack(); }, 15},
        {"the slider", [&] { w->sldPosition->setValue(11); }, 11},
        {"next turn", [&] { w->menuNextTurn->trigger(); }, 16},
        {"next turn: the last one", [&] { w->menuNextTurn->trigger(); }, 25},
        {"to the start", [&] { w->cmdStart->click(); }, 0},
        {"back at the start", [&] { w->StepBack(); }, 0},
        {"a line past the end", [&] { w->GoTo(99); }, 25},
        {"the middle of turn 1", [&] { w->GoTo(13); }, 13},
    };
    for (const auto& s : steps) {
        s.act();
        ExpectAsPlayed(*w, *program, s.what);
        EXPECT_EQ(w->Position(), s.position) << s.what;
        EXPECT_EQ(w->sldPosition->value(), static_cast<int>(s.position)) << s.what;
        EXPECT_EQ(w->lblPosition->text(), QStringLiteral("Line %1 of 25").arg(s.position))
            << s.what;
    }
    EXPECT_EQ(w->spnTurn->value(), 1);
    EXPECT_EQ(w->lblTurnCount->text(), QStringLiteral("of 3"));
    // At the ends the controls that lead nowhere are off.
    w->GoToEnd();
    EXPECT_FALSE(w->cmdForward->isEnabled());
    EXPECT_FALSE(w->menuGoToEnd->isEnabled());
    EXPECT_TRUE(w->cmdBack->isEnabled());
    w->GoToStart();
    EXPECT_FALSE(w->cmdBack->isEnabled());
    EXPECT_TRUE(w->cmdForward->isEnabled());

    // The game in progress saw none of it.
    EXPECT_EQ(CanonicalDump(*program->table), liveDump);
    EXPECT_EQ(program->arena->txtLog->toPlainText(), liveLog);
    EXPECT_EQ(program->arena->windowTitle(), liveTitle);
    EXPECT_EQ(FieldOf(*program->arena->pbArena), liveField);
    // Nor did its record: the one game so far, and nothing after the live game's lines.
    const QDir games(data.filePath(QStringLiteral("tabrillo/games")));
    const QStringList records = games.entryList({QStringLiteral("*.tabrec")}, QDir::Files);
    ASSERT_EQ(records.size(), 1);
    std::string error;
    auto file = OpenReadFile(QFile::encodeName(games.filePath(records[0])).toStdString(), &error);
    ASSERT_TRUE(file) << error;
    RecordReader live(*file);
    ASSERT_TRUE(live.Open(&error)) << error;
    EXPECT_EQ(live.EntryCount(), 9u);  // the opening shuffle and hand, and the card played
    // Closing the replay leaves the table window be.
    w->close();
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(program->replays->Windows().isEmpty());
    EXPECT_TRUE(program->arena->isVisible());
}

TEST_F(ReplayWindowTest, TheKeyboardReachesEveryControlAndTheMenusKeysWinEverywhere) {
    frmReplay* w = OpenRecord(kSampleRecord);
    ASSERT_NE(w, nullptr);
    Activate(w);
    // From the log and from the turn box alike, which would take these keys for their own.
    for (QWidget* from : {static_cast<QWidget*>(w->txtLog), static_cast<QWidget*>(w->spnTurn),
                          static_cast<QWidget*>(w->pbArena)}) {
        const std::string name = from->objectName().toStdString();
        from->setFocus();
        const struct {
            Qt::Key key;
            std::size_t position;
        } keys[] = {{Qt::Key_End, 25},   {Qt::Key_Left, 24}, {Qt::Key_PageUp, 16},
                    {Qt::Key_PageUp, 0}, {Qt::Key_Right, 1}, {Qt::Key_PageDown, 16},
                    {Qt::Key_Home, 0}};
        for (const auto& k : keys) {
            QTest::keyClick(from, k.key, Qt::ControlModifier);
            EXPECT_EQ(w->Position(), k.position) << name << " " << k.key;
        }
    }
    // Go to Turn puts the keyboard in the turn box; a number and Enter jump there.
    QTest::keyClick(w->pbArena, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(w->spnTurn->hasFocus());
    QTest::keyClicks(w->spnTurn, QStringLiteral("3"));
    QTest::keyClick(w->spnTurn, Qt::Key_Return);
    EXPECT_EQ(w->Position(), 25u);
    // The slider takes arrows.
    w->sldPosition->setFocus();
    QTest::keyClick(w->sldPosition, Qt::Key_Left);
    EXPECT_EQ(w->Position(), 24u);

    // Tab visits every control, each with a name an assistive tool reads.
    std::vector<std::string> visited;
    w->pbArena->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 12; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        visited.push_back(focus->objectName().toStdString());
        EXPECT_FALSE(focus->accessibleName().isEmpty()) << visited.back();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(visited,
              (std::vector<std::string>{"pbArena", "cmbCardListView", "lbCardList", "txtLog",
                                        "sldPosition", "cmdStart", "cmdBack", "cmdPlay",
                                        "cmdForward", "cmdEnd", "spnTurn", "cmbSpeed"}));
    EXPECT_EQ(w->cmdBack->toolTip(), QStringLiteral("Step back (Ctrl+Left)"));
}

TEST_F(ReplayWindowTest, ACutOffRecordReplaysToItsLastWholeLineAndSaysWhereItStopped) {
    // Cut inside line 20 of the file, as a kill while writing can leave it.
    const std::string whole = ReadAll(kSampleRecord);
    const size_t at = whole.find("L 5200 ");
    ASSERT_NE(at, std::string::npos);
    frmReplay* w = OpenRecord(WriteRecord(QStringLiteral("cut.tabrec"), whole.substr(0, at - 3)));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->LineCount(), 11u);
    EXPECT_EQ(w->Notice(),
              QStringLiteral("The record stops at line 20 of the file: the line is cut off (the "
                             "program ended while writing it). The 11 lines before it can be "
                             "replayed."));
    EXPECT_TRUE(w->lblNotice->isVisible());
    EXPECT_EQ(w->lblNotice->text(), w->Notice());
    w->GoToEnd();
    ExpectAsPlayed(*w, *program, "at its end");
    EXPECT_EQ(w->Position(), 11u);

    // Whole lines but no end: the game was cut short, or is still going on.
    frmReplay* open = OpenRecord(WriteRecord(QStringLiteral("open.tabrec"), whole.substr(0, at)));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->LineCount(), 12u);
    EXPECT_EQ(open->Notice(),
              QStringLiteral("The record has no end: the program ended before the game did, or "
                             "the game is still going on."));
}

// Each random action's log line is followed by its mark: fair when both contributions match the
// commitments kept beside it, not fair (and why) otherwise, not shared in a plain game.
TEST_F(ReplayWindowTest, RandomActionsAreMarkedFairOrNot) {
    DrawnChance draw;
    for (std::size_t i = 0; i < 32; ++i) {
        draw.p1[i] = static_cast<std::uint8_t>(i);
        draw.p2[i] = static_cast<std::uint8_t>(200 - i);
    }
    auto commitments = [&](std::uint64_t k) {
        return "1 " + std::to_string(k) + " " + CommitmentHex(1, 1, k, draw.p1) + " " +
               CommitmentHex(2, 1, k, draw.p2);
    };
    RecordSetup setup;
    setup.mode = kModeConnected;
    setup.deck1 = QuoteText("Ann") + " " + QuoteText("Forest") + " " + QuoteText("Island");
    setup.deck2 = QuoteText("Bob") + " " + QuoteText("Forest");
    setup.chance = kChanceShared;
    std::string text = FormatRecordHeader(setup);
    text += FormatRecordEntry({LineOrigin::Local, 0, "shuffledeck 1 " + draw.Token(), commitments(1)});
    DrawnChance changed = draw;
    changed.p1[3] ^= 1;
    text += FormatRecordEntry({LineOrigin::Local, 5, "rolldie 1 6 " + changed.Token(), commitments(2)});
    text += FormatRecordEntry({LineOrigin::Peer, 9, "flipcoin 2 1"});
    frmReplay* w = OpenRecord(WriteRecord(QStringLiteral("drawn.tabrec"), text));
    ASSERT_NE(w, nullptr);
    w->GoToEnd();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->IsSettled(); }, 5000));
    QStringList log = w->txtLog->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(log.size(), 6);
    EXPECT_EQ(log[0], "@ Ann shuffles deck.");
    EXPECT_EQ(log[1], "@ Fair: both programs drew it, and it checks.");
    EXPECT_TRUE(log[2].startsWith("@ Ann rolls a 6-sided die: "));
    EXPECT_EQ(log[3], "@ Not fair: player 1's contribution does not match its commitment.");
    EXPECT_EQ(log[4], "@ Bob flips a coin: tails.");
    EXPECT_EQ(log[5], "@ Not fair: its result was chosen by one program.");

    // A plain game's shuffles were chosen by one program.
    frmReplay* plain = OpenRecord(kSampleRecord);
    ASSERT_NE(plain, nullptr);
    plain->StepForward();
    ASSERT_TRUE(QTest::qWaitFor([&] { return plain->IsSettled(); }, 5000));
    EXPECT_EQ(plain->txtLog->toPlainText(),
              "@ Ann shuffles deck.\n@ Not shared: one program chose it.\n");
}

TEST_F(ReplayWindowTest, WhatIsNoRecordIsRefusedWithTheReasonAndOpensNothing) {
    QString error;
    const QString log = qEnvironmentVariable("TABRILLO_TEST_DATA") + "/replay/sample-game.log";
    EXPECT_FALSE(OpenGameRecord(*program, log, &error));
    EXPECT_TRUE(error.startsWith(log + ": line 1: ")) << error.toStdString();
    const QString newer =
        WriteRecord(QStringLiteral("newer.tabrec"), "tabrillo-record 4\nmode 2\nlines\n");
    EXPECT_FALSE(OpenGameRecord(*program, newer, &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("newer Tabrillo (record version 4)")))
        << error.toStdString();
    EXPECT_FALSE(OpenGameRecord(*program, data.filePath(QStringLiteral("none.tabrec")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("none.tabrec"))) << error.toStdString();
    EXPECT_TRUE(program->replays->Windows().isEmpty());
}

TEST_F(ReplayWindowTest, FileOpenGameRecordAsksInTheRecordsFolderAndOpensTheChoice) {
    frmArena& arena = *program->arena;
    EXPECT_EQ(arena.menuOpenGameRecord->text(), QStringLiteral("Open Game &Record..."));
    EXPECT_EQ(arena.menuOpenGameRecord->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    FileDialogRequest asked;
    QString answer = kSampleRecord;
    program->replays->fileDialog = [&](QWidget*, const FileDialogRequest& r) {
        asked = r;
        return answer;
    };
    Activate(&arena);
    arena.pbArena->setFocus();
    // The item opens its dialog once the key's event is done, so that no caller (a key, an
    // assistive tool) waits for it.
    QTest::keyClick(arena.pbArena, Qt::Key_O, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(asked.title, QStringLiteral("Open Game Record"));
    EXPECT_FALSE(asked.save);
    // The live game has made the folder with its own record.
    EXPECT_EQ(asked.directory, data.filePath(QStringLiteral("tabrillo/games")));
    ASSERT_FALSE(asked.filters.empty());
    EXPECT_EQ(asked.filters[0].patterns, QStringList{QStringLiteral("*.tabrec")});
    ASSERT_EQ(program->replays->Windows().size(), 1);
    EXPECT_TRUE(program->replays->Windows()[0]->isVisible());
    // A second record opens beside the first; a bad one is told and opens nothing.
    arena.menuOpenGameRecord->trigger();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(program->replays->Windows().size(), 2);
    answer = data.filePath(QStringLiteral("missing.tabrec"));
    arena.menuOpenGameRecord->trigger();
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("The game record could not be opened.\n")));
    EXPECT_EQ(program->replays->Windows().size(), 2);
    answer.clear();  // cancelled
    arena.menuOpenGameRecord->trigger();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace tabrillo::testing
