#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramStart.h"
#include "core/record/ChanceCheck.h"
#include "core/record/GameRecord.h"
#include "core/record/RecordReader.h"
#include "core/table/TableDump.h"
#include "core/table/Tokenizer.h"
#include "ui/arena/ArenaField.h"
#include "ui/arena/CardPicture.h"
#include "ui/common/LogBox.h"
#include "ui/replay/frmReplay.h"

namespace tabrillo::testing {

inline const QString kRuntime = qEnvironmentVariable("TABRILLO_RUNTIME_DIR");
inline const QString kSampleRecord =
    qEnvironmentVariable("TABRILLO_TEST_DATA") + QStringLiteral("/replay/sample-game.tabrec");

// The field as it shows, back to front: "cid x,y wxh name[ tapped]".
inline std::vector<std::string> FieldOf(const ArenaField& field) {
    std::vector<std::string> out;
    for (Int16 cid : field.Stacking()) {
        const CardPicture* p = field.Picture(cid);
        std::string s = std::to_string(cid) + " " + std::to_string(p->x()) + "," +
                        std::to_string(p->y()) + " " + std::to_string(p->width()) + "x" +
                        std::to_string(p->height());
        if (p->Face()) {
            s += " " + p->Face()->Name + (p->Face()->Tapped ? " tapped" : "");
        }
        out.push_back(s);
    }
    return out;
}

class NoSender : public ICommandSender {
  public:
    void SendCommand(const std::string&) override {}
};

// The table window of a table fed a record's first count lines from the start, as it showed
// them while the game was played.
class TableWindowAt {
  public:
    TableWindowAt(ICardDatabase& db, const CardPainter& painter, const std::string& path,
                  std::size_t count)
        : table_(db, none_), arena_(table_, sender_, painter, QString()), display_(arena_) {
        display_.SetBeepEnabled(false);
        table_.SetDisplay(display_);
        std::string error;
        file_ = OpenReadFile(path, &error);
        EXPECT_TRUE(file_) << error;
        RecordReader reader(*file_);
        EXPECT_TRUE(reader.Open(&error)) << error;
        SetUpRecordedGame(table_, reader.Setup());
        std::vector<RecordEntry> lines;
        EXPECT_TRUE(reader.ReadEntries(0, count, &lines, &error)) << error;
        // The replay's log is the game's, with a mark after each random action.
        for (const RecordEntry& e : lines) {
            table_.ExecuteCommand(e.line);
            const std::string mark = ChanceMarkText(CheckChance(reader.Setup(), e));
            if (!mark.empty())
                display_.AppendLog("@ " + mark + "\r\n");
        }
    }
    ~TableWindowAt() { table_.SetDisplay(none_); }
    const Table& table() const { return table_; }
    frmArena& arena() { return arena_; }

  private:
    NullDisplay none_;
    Table table_;
    NoSender sender_;
    frmArena arena_;
    ArenaDisplay display_;
    std::unique_ptr<IReadFile> file_;
};

// The program from the build tree with a solitaire game in progress, its records in a folder
// of its own.
class ReplayWindowTest : public ::testing::Test {
  protected:
    QTemporaryDir data;
    QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    std::unique_ptr<Program> program;
    std::vector<QString> errors;

    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        program =
            ProgramStart(kRuntime, [](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        ASSERT_NE(program, nullptr);
        program->replays->showError = [this](const QString& m) { errors.push_back(m); };
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program->arena.get()));
        const auto deck = ReadDeckFileText((kRuntime + "/Emberfall.dec").toStdString());
        ASSERT_TRUE(deck.has_value());
        program->table->SetUpSolitaire(QuoteText("Ann") + " " + *deck);
        program->table->StartGame(*program->router);
        program->router->SendCommand(
            "movecard " + std::to_string(program->table->Location(2).back()) + " 0 30 40");
    }
    void TearDown() override {
        program.reset();
        qputenv("XDG_DATA_HOME", oldDataHome);
    }

    // Opens a record the way the command line does; nullptr (and a failure) when it fails.
    frmReplay* OpenRecord(const QString& path) {
        QString error;
        if (!OpenGameRecord(*program, path, &error)) {
            ADD_FAILURE() << error.toStdString();
            return nullptr;
        }
        const auto windows = program->replays->Windows();
        return windows.isEmpty() ? nullptr : windows.back();
    }

    // The offscreen platform leaves the first window active; keys and shortcuts go to the
    // active one.
    static void Activate(QWidget* window) {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }, 2000));
    }

    // A record in the test's folder, from its text.
    QString WriteRecord(const QString& name, const std::string& text) {
        const QString path = data.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }

    static std::string ReadAll(const QString& path) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll().toStdString();
    }
};

}  // namespace tabrillo::testing
