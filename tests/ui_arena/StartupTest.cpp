// Start-up from the files beside the program, and its refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/ProgramStart.h"
#include "core/Tokenizer.h"

namespace tabrillo::testing {
namespace {

const QString kRuntime = qEnvironmentVariable("TABRILLO_RUNTIME_DIR");

QStringList RuntimeFiles() {
    QStringList files{QStringLiteral("cardinfo.dat")};
    for (int i = 0; i <= 5; ++i) {
        files << QStringLiteral("bord%1.bmp").arg(i) << QStringLiteral("bordint%1.bmp").arg(i);
    }
    return files;
}

// A program directory holding copies of the runtime files, less the ones left out.
void CopyRuntime(const QTemporaryDir& dir, const QStringList& leaveOut = {}) {
    for (const QString& f : RuntimeFiles()) {
        if (!leaveOut.contains(f)) {
            ASSERT_TRUE(QFile::copy(kRuntime + "/" + f, dir.filePath(f))) << f.toStdString();
        }
    }
}

void Overwrite(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

TEST(StartupTest, RefusesFilesThatCannotBeUsedNamingTheFile) {
    struct Case {
        const char* what;
        QStringList leaveOut;
        QString damaged;  // overwritten with a few bytes of garbage
        QString named;
    };
    const std::vector<Case> cases = {
        {"no database", {"cardinfo.dat"}, {}, "cardinfo.dat"},
        {"short database", {}, "cardinfo.dat", "cardinfo.dat"},
        {"no frame", {"bord0.bmp"}, {}, "bord0.bmp"},
        {"no interior", {"bordint5.bmp"}, {}, "bordint5.bmp"},
        {"unreadable frame", {}, "bord3.bmp", "bord3.bmp"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        CopyRuntime(dir, c.leaveOut);
        if (!c.damaged.isEmpty()) {
            Overwrite(dir.filePath(c.damaged), "garbage");
        }
        std::vector<QString> failures;
        auto program = ProgramStart(dir.path(), [&](const QString& m) { failures.push_back(m); });
        EXPECT_EQ(program, nullptr) << c.what;
        ASSERT_EQ(failures.size(), 1u) << c.what;
        EXPECT_TRUE(failures[0].contains(c.named)) << c.what << ": " << failures[0].toStdString();
    }
}

TEST(StartupTest, ShowsTheEmptyTableAndPlaysSolitaireWithoutAPeer) {
    QTemporaryDir dir;
    CopyRuntime(dir);
    std::vector<QString> failures;
    auto program = ProgramStart(dir.path(), [&](const QString& m) { failures.push_back(m); });
    ASSERT_NE(program, nullptr) << (failures.empty() ? "" : failures[0].toStdString());
    frmArena& arena = *program->arena;
    EXPECT_TRUE(arena.isVisible());
    EXPECT_EQ(arena.windowTitle(), QStringLiteral("Tabrillo - No game in progress"));
    EXPECT_EQ(arena.lblPlayerStatus[1]->text(), QString());
    EXPECT_EQ(arena.lblPlayerStatus[2]->text(), QString());
    EXPECT_EQ(arena.txtLog->toPlainText(), QString());
    EXPECT_EQ(program->table->GameMode, kModeNone);
    EXPECT_EQ(program->router->ConnectType(), kConnectNone);

    const auto deck = ReadDeckFileText((kRuntime + "/Emberfall.dec").toStdString());
    ASSERT_TRUE(deck.has_value());
    program->table->SetUpSolitaire(QuoteText("Ann") + " " + *deck);
    program->table->StartGame(*program->router);
    EXPECT_EQ(program->table->Location(GetLID(1, kKindHand)).size(), 7u);
    EXPECT_EQ(arena.windowTitle(), QStringLiteral("Tabrillo - Turn 1 (Your turn)"));
    EXPECT_TRUE(
        arena.lblPlayerStatus[1]->text().startsWith(QStringLiteral("Ann:20 life, 7 cards")));
}

}  // namespace
}  // namespace tabrillo::testing
