// Game > Undo, File > Save Log As... and the game record, in the program as start-up builds it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/ProgramStart.h"
#include "core/record/GameRecord.h"
#include "core/record/RecordReader.h"
#include "core/table/TableDump.h"
#include "core/table/Tokenizer.h"
#include "ui/arena/ArenaField.h"
#include "ui/dialogs/LogFile.h"

namespace tabrillo::testing {
namespace {

// Starts a whole program with its window, drives it by key presses and router commands, and
// compares text dumps of the table to see what changed. A fixture points XDG_DATA_HOME at a
// temporary folder, starts the program and deals a solitaire game. The game tests check that undo
// leads back to an earlier dump, and that the record file, replayed on a second table, reaches the
// live table's dump. The log-saving test needs no program and passes in its own callbacks for the
// file dialog and the error notice.
const QString kProgramDir = qEnvironmentVariable("TABRILLO_RUNTIME_DIR");

// The program from the build tree, its records in a folder of its own.
class RecordedProgramTest : public ::testing::Test {
  protected:
    QTemporaryDir data;
    std::unique_ptr<Program> program;
    std::vector<QString> messages;
    // Read while the fixture is constructed, before SetUp changes the variable.
    QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");

    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        // Must come before ProgramStart, so that the records land in the temporary folder, where
        // Records() looks.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        program =
            ProgramStart(kProgramDir, [](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        ASSERT_NE(program, nullptr);
        program->arena->showMessage = [this](const QString& m) { messages.push_back(m); };
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program->arena.get()));
        const auto deck = ReadDeckFileText((kProgramDir + "/Emberfall.dec").toStdString());
        ASSERT_TRUE(deck.has_value());
        program->table->SetUpSolitaire(QuoteText("Ann") + " " + *deck);
        program->table->StartGame(*program->router);
    }
    void TearDown() override {
        // The program ends while its data folder still exists, as data is removed only with the
        // fixture. After a SetUp that stopped early the pointer may be null, and reset() then does
        // nothing.
        program.reset();
        qputenv("XDG_DATA_HOME", oldDataHome);
    }
    // Gives bare file names, so a caller must put the folder in front to open one.
    QStringList Records() const {
        return QDir(data.filePath(QStringLiteral("tabrillo/games")))
            .entryList({QStringLiteral("*.tabrec")}, QDir::Files);
    }
    void Key(QWidget* target, Qt::Key key) {
        target->setFocus();
        QTest::keyClick(target, key, Qt::ControlModifier);
    }
};

TEST_F(RecordedProgramTest, CtrlZTakesBackTheLastActionFromTheFieldOrTheLog) {
    Table& table = *program->table;
    frmArena& arena = *program->arena;
    const std::string afterStart = CanonicalDump(table);
    Key(arena.pbArena, Qt::Key_D);  // Game > Draw Card
    const Int16 drawn = table.Location(GetLID(1, kKindHand)).back();
    program->router->SendCommand("movecard " + std::to_string(drawn) + " 0 150 80");
    ASSERT_EQ(table.CardAt(drawn).Location, kLidField);

    // Two actions stand to be undone, newest first: this press returns the card from the field to
    // the hand, and the next one takes back the draw, which restores the dump in afterStart.
    Key(arena.txtLog, Qt::Key_Z);
    EXPECT_EQ(table.CardAt(drawn).Location, GetLID(1, kKindHand));
    EXPECT_TRUE(
        arena.txtLog->toPlainText().contains(QStringLiteral("@ Ann takes back: Ann plays ")));
    Key(arena.pbArena, Qt::Key_Z);
    EXPECT_EQ(CanonicalDump(table), afterStart);
    EXPECT_TRUE(messages.empty());
    // The opening hand is not the player's to take back.
    Key(arena.pbArena, Qt::Key_Z);
    EXPECT_EQ(messages, std::vector<QString>{
                            QStringLiteral("There is nothing of yours to undo in this turn.")});
    EXPECT_EQ(CanonicalDump(table), afterStart);
}

TEST_F(RecordedProgramTest, TheGameIsRecordedInTheDataFolderAndReplaysToTheTable) {
    program->router->SendCommand("drawcard 1");
    program->router->SendCommand("nextturn");
    ASSERT_EQ(Records().size(), 1);
    EXPECT_TRUE(Records()[0].endsWith(QStringLiteral("_solitaire.tabrec")));
    // No command is sent after this dump until the replay is compared, so both tables stand at the
    // same point.
    const std::string live = CanonicalDump(*program->table);
    const std::string path =
        QFile::encodeName(data.filePath(QStringLiteral("tabrillo/games/") + Records()[0]))
            .toStdString();
    // Read while the game goes on: every line is already in the file.
    std::string error;
    auto file = OpenReadFile(path, &error);
    ASSERT_TRUE(file) << error;
    RecordReader reader(*file);
    ASSERT_TRUE(reader.Open(&error)) << error;
    EXPECT_EQ(reader.EntryCount(), 10u);  // the opening shuffle and hand, a draw, the turn
    // The game opens on turn 1 and the one nextturn makes it 2.
    EXPECT_EQ(reader.TurnCount(), 2);
    std::vector<RecordEntry> lines;
    ASSERT_TRUE(reader.ReadEntries(0, reader.EntryCount(), &lines, &error));
    NullDisplay display;
    // Borrows the program's card database, so the replay has to be finished before program.reset()
    // below.
    Table replay(*program->CardDB, display);
    SetUpRecordedGame(replay, reader.Setup());
    // In recorded order, because each line acts on the table the lines before it left.
    for (const RecordEntry& e : lines) replay.ExecuteCommand(e.line);
    EXPECT_EQ(CanonicalDump(replay), live);
    EXPECT_FALSE(reader.Ended());
    // The program ending ends the record.
    program.reset();
    // The file opened during the game is read again by a new reader, which now finds the ending
    // that the first one reported missing.
    RecordReader after(*file);
    ASSERT_TRUE(after.Open(&error));
    EXPECT_TRUE(after.Ended());
}

TEST_F(RecordedProgramTest, UndoIsAGameMenuItemDisabledWithoutAGame) {
    frmArena& arena = *program->arena;
    EXPECT_EQ(arena.menuUndo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(arena.menuUndo->text(), QStringLiteral("Und&o"));
    EXPECT_EQ(arena.menuSaveLog->text(), QStringLiteral("Save &Log As..."));
    EXPECT_EQ(arena.menuFile->actions().indexOf(arena.menuSaveLog), 1);
    program->table->InitTable();
    // Emitted by hand because the menu is never opened here; Qt sends it just before a menu shows,
    // and the item's state is checked after it.
    emit arena.menuGame->aboutToShow();
    EXPECT_FALSE(arena.menuUndo->isEnabled());
    // A disabled action ignores its shortcut, so not even the refusal message appears.
    Key(arena.pbArena, Qt::Key_Z);
    EXPECT_TRUE(messages.empty());
}

TEST(SaveLogAs, WritesTheLogAsPlainTextOrSaysWhyNot) {
    QTemporaryDir dir;
    std::vector<QString> errors;
    auto showError = [&](const QString& m) { errors.push_back(m); };
    const QString text = QStringLiteral("@ Ann draws a card.\n@ Zo\u00eb says: 'caf\u00e9'");
    QString asked;
    auto answer = [&](const QString& path) {
        // The path is captured by value because it is a parameter of the outer lambda, gone by the
        // time the dialog callback runs.
        return [&asked, path](QWidget*, const FileDialogRequest& r) {
            asked = r.title + "|" + r.defaultSuffix + "|" + (r.save ? "save" : "open");
            return path;
        };
    };

    const QString path = dir.filePath(QStringLiteral("log.txt"));
    EXPECT_EQ(SaveLogAs(nullptr, text, answer(path), showError), path);
    EXPECT_EQ(asked, QStringLiteral("Save Log As|txt|save"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The text lacks a final newline and gains one; the later "@ x\n" already has its own and gets
    // no second.
    EXPECT_EQ(f.readAll(), text.toUtf8() + "\n");
    f.close();
    // Saving again replaces the file whole.
    EXPECT_EQ(SaveLogAs(nullptr, QStringLiteral("@ x\n"), answer(path), showError), path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("@ x\n"));
    // Cancelled: nothing.
    EXPECT_EQ(SaveLogAs(nullptr, text, answer(QString()), showError), QString());
    EXPECT_TRUE(errors.empty());
    // A folder that does not exist.
    EXPECT_EQ(SaveLogAs(nullptr, text, answer(dir.filePath(QStringLiteral("no/such/log.txt"))),
                        showError),
              QString());
    // Exactly one error after four calls: the two saves and the cancelled one added none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("The log could not be saved.\n")));
    EXPECT_TRUE(errors[0].contains(QStringLiteral("no/such"))) << errors[0].toStdString();
}

}  // namespace
}  // namespace tabrillo::testing
