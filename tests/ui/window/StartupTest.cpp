// Start-up from the files beside the program, and its refusals.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "app/ProgramStart.h"
#include "core/table/Tokenizer.h"
#include "ui/common/PromptDialogs.h"
#include "ui/common/Settings.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/TableDialogs.h"
#include "ui/dialogs/dlgNewGame.h"
#include "ui/dialogs/frmCommMgr.h"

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

// What goes wrong with the settings and the game records is shown in the table window's log as
// well as on standard error, once each, for someone started from the menu: a damaged settings
// file found at start-up, a save that fails, a records folder that cannot be written.
TEST(StartupTest, SettingsAndRecordProblemsReachTheWindowsLog) {
    QTemporaryDir dir;
    const QString conf = dir.filePath("tabrillo.conf");
    Overwrite(conf, QByteArray("[General]\n\0\0garbage", 20));
    Settings::Open(conf);
    // Records go to XDG_DATA_HOME/tabrillo/games, here a file: no record can be made.
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("data/tabrillo")));
    Overwrite(dir.filePath("data/tabrillo/games"), "not a folder");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    auto program =
        ProgramStart(kRuntime, [](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    ASSERT_NE(program, nullptr);
    const auto log = [&] { return program->arena->txtLog->toPlainText(); };
    EXPECT_TRUE(log().contains("@ Settings: the settings file " + conf +
                               " is not a settings file; it is kept as " + conf +
                               ".bad and the settings start afresh."))
        << log().toStdString();

    // A folder where the new file would go: saving fails, told once.
    QFile::remove(conf);
    ASSERT_TRUE(QDir().mkdir(conf));
    Settings::Set(setting::kArenaZoom, 150);
    Settings::Set(setting::kArenaZoom, 175);
    EXPECT_EQ(log().count("@ Settings: the settings cannot be saved to " + conf + "."), 1)
        << log().toStdString();

    const auto deck = ReadDeckFileText((kRuntime + "/Emberfall.dec").toStdString());
    ASSERT_TRUE(deck.has_value());
    program->table->SetUpSolitaire(QuoteText("Ann") + " " + *deck);
    program->table->StartGame(*program->router);
    EXPECT_EQ(log().count("The game record cannot be written"), 1) << log().toStdString();

    program.reset();
    Settings::Close();
    qputenv("XDG_DATA_HOME", oldData);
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

// The records of the database are checked once the window is up, not before it: a damaged
// one is told in the log, and its card shows as unknown while the others read as they are.
TEST(StartupTest, ADamagedCardRecordIsToldInTheLogOnceTheWindowIsUp) {
    QTemporaryDir dir;
    CopyRuntime(dir);
    QFile db(dir.filePath("cardinfo.dat"));
    ASSERT_TRUE(db.open(QIODevice::ReadWrite));
    QByteArray bytes = db.readAll();
    // The first record, at byte 4: its name's length and bytes, then its border code.
    const int nameLength = static_cast<unsigned char>(bytes[4]) |
                           (static_cast<unsigned char>(bytes[5]) << 8);
    const std::string name = bytes.mid(6, nameLength).toStdString();
    bytes[6 + nameLength] = 0;
    bytes[7 + nameLength] = 0;
    db.seek(0);
    db.write(bytes);
    db.close();

    std::vector<QString> failures;
    auto program = ProgramStart(dir.path(), [&](const QString& m) { failures.push_back(m); });
    ASSERT_NE(program, nullptr) << (failures.empty() ? "" : failures[0].toStdString());
    const auto log = [&] { return program->arena->txtLog->toPlainText(); };
    QTRY_VERIFY2(log().contains("has the border code 0, not one of 1 to 8"),
                 qPrintable(log()));
    EXPECT_TRUE(log().contains(dir.filePath("cardinfo.dat")));
    EXPECT_TRUE(log().contains("Its damaged cards show as unknown.")) << log().toStdString();
    program->CardDB->GetCardInfo(name);
    EXPECT_EQ(program->CardDB->CardInfoCardType(), "Unknown");
    program->CardDB->GetCardInfo(std::string(program->CardDB->IndexName(1)));
    EXPECT_NE(program->CardDB->CardInfoCardType(), "Unknown");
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

class ProgramTest : public ::testing::Test {
  public:
    // A whole program started from copies of the files beside it.
    struct Fixture {
        QTemporaryDir dir;
        std::unique_ptr<Program> program;
        void Start() {
            CopyRuntime(dir);
            QFile::copy(kRuntime + "/Emberfall.dec", dir.filePath("Emberfall.dec"));
            program = ProgramStart(dir.path(),
                                   [](const QString& m) { ADD_FAILURE() << m.toStdString(); });
            ASSERT_NE(program, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(program->arena.get()));
        }
    };

  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(fixture_.Start()); }
    frmArena& Arena() { return *fixture_.program->arena; }

    Fixture fixture_;
    QTemporaryDir& dir = fixture_.dir;
    std::unique_ptr<Program>& program = fixture_.program;
};

// Where a prompt opened, relative to the window it should open over.
struct Placement {
    QWidget* parent = nullptr;
    QPoint centre;
};

template <class Dialog>
void RecordAndDismiss(Placement* seen, std::function<void(Dialog*)> dismiss) {
    WhenModal<Dialog>([seen, dismiss](Dialog* dlg) {
        seen->parent = dlg->parentWidget();
        seen->centre = dlg->frameGeometry().center();
        dismiss(dlg);
    });
}

// Runs the program's event loop as main() does, with action queued; what exec() returned, or
// -1 when the program did not end within a few seconds.
int RunUntilTheProgramEnds(const std::function<void()>& action) {
    QTimer::singleShot(0, qApp, action);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(-1); });
    watchdog.start(5000);
    return QApplication::exec();
}

// Exit and the close box end the program while the Connection Manager and the help window,
// windows of their own, are still open.
TEST(ProgramEndTest, ExitAndTheCloseBoxEndTheProgramWhileOtherWindowsAreOpen) {
    const std::vector<std::pair<const char*, std::function<void(frmArena&)>>> ways = {
        {"File > Exit", [](frmArena& arena) { arena.menuQuit->trigger(); }},
        {"the close box",
         [](frmArena& arena) {
             // What the window system sends when the close box is clicked.
             QCloseEvent close;
             QApplication::sendEvent(arena.windowHandle(), &close);
         }},
    };
    for (const auto& [way, end] : ways) {
        SCOPED_TRACE(way);
        ProgramTest::Fixture fixture;
        ASSERT_NO_FATAL_FAILURE(fixture.Start());
        frmArena& arena = *fixture.program->arena;
        fixture.program->dialogs->ShowConnectionManager();
        arena.menuHelpContents->trigger();
        const QWidgetList windows = QApplication::topLevelWidgets();
        ASSERT_GE(std::count_if(windows.begin(), windows.end(),
                                [](QWidget* w) { return w->isVisible(); }),
                  3);
        EXPECT_EQ(RunUntilTheProgramEnds([&arena, end = end] { end(arena); }), 0);
        EXPECT_FALSE(arena.isVisible());
    }
}

TEST_F(ProgramTest, PromptsOpenOverTheTableWindow) {
    // Away from the screen's centre, so a prompt placed there cannot pass for one over it.
    Arena().setGeometry(10, 40, 420, 320);
    const QPoint over = Arena().frameGeometry().center();
    const QPoint screenCentre = Arena().screen()->geometry().center();
    ASSERT_GT((over - screenCentre).manhattanLength(), 150);
    auto expectOver = [&](const Placement& seen, const char* what) {
        EXPECT_EQ(seen.parent, &Arena()) << what;
        EXPECT_LT((seen.centre - over).manhattanLength(), 30)
            << what << " at " << seen.centre.x() << "," << seen.centre.y();
    };

    Placement notice;
    RecordAndDismiss<dlgMsgBox>(&notice, [](dlgMsgBox* d) { d->Command1->click(); });
    Arena().menuHelpAbout->trigger();
    QCoreApplication::sendPostedEvents();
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
    newGame.show();
    newGame.txtDeckFilename->setText(dir.filePath("missing.dec"));
    Placement refusal;
    QString refused;
    RecordAndDismiss<dlgMsgBox>(&refusal, [&refused](dlgMsgBox* d) {
        refused = d->lblText->text();
        d->Command1->click();
    });
    newGame.btnOK->click();
    EXPECT_EQ(refused, "Open a deck first.");
    expectOver(refusal, "the New Game notice");
    newGame.hide();
}

}  // namespace
}  // namespace tabrillo::testing
