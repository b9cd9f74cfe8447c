// Start-up from the files beside the program, and its refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "app/ProgramStart.h"
#include "core/Tokenizer.h"
#include "ui/PromptDialogs.h"
#include "ui/dialogs/TableDialogs.h"
#include "ui/dialogs/dlgNewGame.h"
#include "ui_dialogs/DialogTestSupport.h"

namespace tabrillo::testing {
namespace {

// Where the real runtime files lie, read from the environment before any test runs. If the
// variable is not set, the copies in CopyRuntime fail and name the file.
const QString kRuntime = qEnvironmentVariable("TABRILLO_RUNTIME_DIR");

// The card database and six pairs of frame and interior pictures, bord0.bmp and bordint0.bmp up to
// bord5.bmp and bordint5.bmp: 13 files in all.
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
            // A failed ASSERT leaves only this helper, not the test that called it; the test is
            // marked as failed but runs on.
            ASSERT_TRUE(QFile::copy(kRuntime + "/" + f, dir.filePath(f))) << f.toStdString();
        }
    }
}

// Truncating makes the given bytes the whole file. The file is closed when f goes out of scope, so
// the bytes are on disk before the program is started on them.
void Overwrite(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Spoils one file per case and expects no program and exactly one message, which must contain the
// name of that file.
TEST(StartupTest, RefusesFilesThatCannotBeUsedNamingTheFile) {
    struct Case {
        const char* what;
        QStringList leaveOut;
        QString damaged;  // overwritten with a few bytes of garbage
        QString named;
    };
    // Missing files are tried at both ends of the numbering, bord0 and bordint5, so a loader that
    // skips the first or last picture is noticed. A damaged file is copied first and then
    // overwritten, so it exists but can't be read.
    const std::vector<Case> cases = {
        {"no database", {"cardinfo.dat"}, {}, "cardinfo.dat"},
        {"short database", {}, "cardinfo.dat", "cardinfo.dat"},
        {"no frame", {"bord0.bmp"}, {}, "bord0.bmp"},
        {"no interior", {"bordint5.bmp"}, {}, "bordint5.bmp"},
        {"unreadable frame", {}, "bord3.bmp", "bord3.bmp"},
    };
    for (const Case& c : cases) {
        // A new directory for each case, so the damage of one doesn't carry over into the next.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        CopyRuntime(dir, c.leaveOut);
        if (!c.damaged.isEmpty()) {
            Overwrite(dir.filePath(c.damaged), "garbage");
        }
        std::vector<QString> failures;
        auto program = ProgramStart(dir.path(), [&](const QString& m) { failures.push_back(m); });
        EXPECT_EQ(program, nullptr) << c.what;
        // Has to be an ASSERT, since failures[0] is read right after it.
        ASSERT_EQ(failures.size(), 1u) << c.what;
        EXPECT_TRUE(failures[0].contains(c.named)) << c.what << ": " << failures[0].toStdString();
    }
}

TEST(StartupTest, ShowsTheEmptyTableAndPlaysSolitaireWithoutAPeer) {
    QTemporaryDir dir;
    CopyRuntime(dir);
    std::vector<QString> failures;
    // The callback holds failures by reference, so the vector is declared before the program and
    // outlives it.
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
    // The set-up text is a single string: the quoted player name, a space, then the deck's text.
    program->table->SetUpSolitaire(QuoteText("Ann") + " " + *deck);
    program->table->StartGame(*program->router);
    // Starting the game deals the opening hand of 7, and the window title and status line follow
    // without a call from the test.
    EXPECT_EQ(program->table->Location(GetLID(1, kKindHand)).size(), 7u);
    EXPECT_EQ(arena.windowTitle(), QStringLiteral("Tabrillo - Turn 1 (Your turn)"));
    EXPECT_TRUE(
        arena.lblPlayerStatus[1]->text().startsWith(QStringLiteral("Ann:20 life, 7 cards")));
}

// Starts the whole program on a private copy of the runtime files. The directory is declared
// before the program, so it is removed only after the program is gone.
class ProgramTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    std::unique_ptr<Program> program;
    void SetUp() override {
        CopyRuntime(dir);
        QFile::copy(kRuntime + "/Emberfall.dec", dir.filePath("Emberfall.dec"));
        program = ProgramStart(dir.path(), [](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        ASSERT_NE(program, nullptr);
        // Positions are compared later, so the window must really be on screen before a test
        // measures its frame.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program->arena.get()));
    }
    frmArena& Arena() { return *program->arena; }
};

// Where a prompt opened, relative to the window it should open over.
struct Placement {
    QWidget* parent = nullptr;
    // In screen coordinates and with the window frame counted in, to match how the table window is
    // measured.
    QPoint centre;
};

// Must be called before the code that opens the dialog, because a modal dialog blocks that code
// until it is dismissed. The placement is read first, while the dialog is still up. The dismiss
// function is copied into the callback, as this call has returned by then, but seen is a bare
// pointer and must outlive the dialog.
template <class Dialog>
void RecordAndDismiss(Placement* seen, std::function<void(Dialog*)> dismiss) {
    WhenModal<Dialog>([seen, dismiss](Dialog* dlg) {
        seen->parent = dlg->parentWidget();
        seen->centre = dlg->frameGeometry().center();
        dismiss(dlg);
    });
}

TEST_F(ProgramTest, PromptsOpenOverTheTableWindow) {
    // Away from the screen's centre, so a prompt placed there cannot pass for one over it.
    Arena().setGeometry(10, 40, 420, 320);
    const QPoint over = Arena().frameGeometry().center();
    const QPoint screenCentre = Arena().screen()->geometry().center();
    // Keeps the test meaningful: the window's centre is near (220, 200), and on an 800 by 600
    // screen the centre is (400, 300), about 280 away. A prompt centred on the screen would then
    // miss the limit of 30 used below by a wide margin.
    ASSERT_GT((over - screenCentre).manhattanLength(), 150);
    auto expectOver = [&](const Placement& seen, const char* what) {
        EXPECT_EQ(seen.parent, &Arena()) << what;
        EXPECT_LT((seen.centre - over).manhattanLength(), 30)
            << what << " at " << seen.centre.x() << "," << seen.centre.y();
    };

    Placement notice;
    RecordAndDismiss<dlgMsgBox>(&notice, [](dlgMsgBox* d) { d->Command1->click(); });
    Arena().menuHelpAbout->trigger();
    expectOver(notice, "the notice");

    const auto deck = ReadDeckFileText((kRuntime + "/Emberfall.dec").toStdString());
    ASSERT_TRUE(deck.has_value());
    program->table->SetUpSolitaire(QuoteText("Ann") + " " + *deck);
    Placement prompt;
    RecordAndDismiss<dlgInputBox>(&prompt, [](dlgInputBox* d) { d->Command2->click(); });
    Arena().menuSetLife_Click();
    expectOver(prompt, "the prompt");

    // The New Game dialog's notices open over the table window too.
    dlgNewGame& newGame = program->dialogs->NewGame();
    // Shown without blocking, so the test can fill it in and press OK itself.
    newGame.show();
    // No such file exists in the directory, so OK brings up a notice instead of a game.
    newGame.txtDeckFilename->setText(dir.filePath("missing.dec"));
    Placement refusal;
    QString refused;
    RecordAndDismiss<dlgMsgBox>(&refusal, [&refused](dlgMsgBox* d) {
        refused = d->lblText->text();
        d->Command1->click();
    });
    // Returns only after the notice was dismissed, so refused and refusal are filled in by the
    // next line. The notice's parent is expected to be the table window, not this dialog.
    newGame.btnOK->click();
    EXPECT_EQ(refused, "Open a deck first.");
    expectOver(refusal, "the New Game notice");
    newGame.hide();
}

}  // namespace
}  // namespace tabrillo::testing
