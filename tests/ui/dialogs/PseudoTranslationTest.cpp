// No caption reaches the screen around the translations: with a translator that marks every text
// it hands out, every caption, menu item, title and accessible name of every window is marked.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>
#include <QTranslator>

#include "app/ProgramStart.h"
#include "language/QtTexts.h"
#include "ui/actions/dlgCounters.h"
#include "ui/actions/dlgCreateToken.h"
#include "ui/actions/frmLookAtTop.h"
#include "ui/actions/frmReveal.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/TableDialogs.h"
#include "ui/dialogs/dlgCardInfo.h"
#include "ui/dialogs/dlgConnectModem.h"
#include "ui/dialogs/dlgConnectNet.h"
#include "ui/dialogs/dlgDeckEditor.h"
#include "ui/dialogs/dlgNewGame.h"
#include "ui/dialogs/dlgSettings.h"
#include "ui/dialogs/frmCommMgr.h"
#include "ui/window/frmArena.h"

namespace tabrillo::testing {
namespace {

// Brackets that no caption uses by itself and that are not letters, so "Cancel" comes out as
// "⟦Cancel⟧" and a text that never passed through the translator lacks them. Only the opening one
// is looked for later.
constexpr char16_t kOpen = u'\u27e6';
constexpr char16_t kClose = u'\u27e7';

// Every text in brackets, whatever its context; the plain layers' texts come through it too.
class MarkingTranslator : public QTranslator {
  public:
    // A QTranslator with no file loaded reports itself empty; this one makes its texts in
    // translate(), so it has to say that it holds some.
    bool isEmpty() const override { return false; }
    // The source text stays whole between the brackets, so placeholders such as %1 can still be
    // filled in afterwards.
    QString translate(const char*, const char* source, const char*, int) const override {
        return QChar(kOpen) + QString::fromUtf8(source) + QChar(kClose);
    }
};

// Looks for the bracket anywhere, because a caption may be put together from a translated part and
// a name or number. One marked part is enough to pass.
bool Marked(const QString& text) {
    return text.contains(kOpen);
}

// The texts window shows that did not come through the translator: captions, titles, menu
// items, tabs and accessible names. Texts without a letter (numbers, "+", ">>") need none.
QStringList Unmarked(QWidget* window) {
    QStringList found;
    // Lists "Cancel" but neither "⟦Cancel⟧" nor "12". The three texts go into one arg() call, so a
    // caption that itself holds "%1" is reported as it stands.
    const auto check = [&](const QObject* o, const QString& what, const QString& text) {
        if (text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) && !Marked(text))
            found << QStringLiteral("%1 %2: \"%3\"").arg(o->objectName(), what, text);
    };
    // findChildren returns descendants only, so the window's own title is checked apart.
    check(window, QStringLiteral("title"), window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // The search also descends into child dialogs, which are windows of their own and not part
        // of this one. A menu is its own window too, yet it belongs to this check, hence the
        // exception.
        if (w->window() != window && !qobject_cast<QMenu*>(w))
            continue;
        check(w, QStringLiteral("accessible name"), w->accessibleName());
        // A label with a buddy names an input field, so its text is a caption; labels without one
        // are left out.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            check(w, QStringLiteral("label"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            check(w, QStringLiteral("button"), button->text());
        if (auto* frame = qobject_cast<QGroupBox*>(w))
            check(w, QStringLiteral("frame"), frame->title());
        if (auto* bar = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < bar->count(); ++i) check(w, QStringLiteral("tab"), bar->tabText(i));
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            check(w, QStringLiteral("menu"), menu->title());
            for (QAction* a : menu->actions()) {
                if (!a->isSeparator())
                    check(a, QStringLiteral("item"), a->text());
            }
        }
    }
    return found;
}

class PseudoTranslationTest : public ::testing::Test {
  protected:
    MarkingTranslator marking;
    QtTexts texts;
    QTemporaryDir dir;
    std::unique_ptr<Program> program;

    void SetUp() override {
        // Both translators are in place before the program starts, so captions set while the
        // windows are built are marked as well.
        QCoreApplication::installTranslator(&marking);
        SetTranslator(&texts);
        const QString runtime = qEnvironmentVariable("TABRILLO_RUNTIME_DIR");
        for (QString f : {"cardinfo.dat", "bord0.bmp", "bord1.bmp", "bord2.bmp", "bord3.bmp",
                          "bord4.bmp", "bord5.bmp", "bordint0.bmp", "bordint1.bmp", "bordint2.bmp",
                          "bordint3.bmp", "bordint4.bmp", "bordint5.bmp"}) {
            // A failed copy ends SetUp and the test body does not run; TearDown still does, with
            // program null.
            ASSERT_TRUE(QFile::copy(runtime + "/" + f, dir.filePath(f))) << f.toStdString();
        }
        // A message from the start fails the test but does not stop it.
        program =
            ProgramStart(dir.path(), [](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        ASSERT_NE(program, nullptr);
    }
    void TearDown() override {
        // The program goes first, while the translators it may still ask are in place; both are
        // then taken out before the fixture destroys them.
        program.reset();
        SetTranslator(nullptr);
        QCoreApplication::removeTranslator(&marking);
    }
};

TEST_F(PseudoTranslationTest, EveryWindowShowsOnlyTranslatedTexts) {
    TableDialogs& dialogs = *program->dialogs;
    frmArena& arena = *program->arena;
    dlgDeckEditor editor(*program->CardDB, *program->painter, &arena);
    dlgConnectModem& modem = dialogs.CreateConnectModem();
    // Answers at once with an empty string, so no question waits for a user.
    modem.inputPrompt = [](const QString&, const QString&) { return QString(); };
    dlgSettings settings({"en", "de"}, &arena);
    // The editor and the settings are locals of this test, so they are gone before TearDown
    // destroys the program they were built on.
    const std::vector<QWidget*> windows = {&arena,
                                           &dialogs.CommMgr(),
                                           &dialogs.ConnectNet(),
                                           &dialogs.NewGame(),
                                           &modem,
                                           &editor,
                                           &settings,
                                           &arena.TableActions().CounterDialog(),
                                           &arena.TableActions().TokenDialog(),
                                           &arena.LookAtTopWindow(),
                                           &arena.RevealWindow()};
    for (QWidget* window : windows) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Read only after the window is exposed, so texts set while showing count too. The check
        // below does not stop the loop, and one run reports the unmarked texts of all windows.
        const QStringList unmarked = Unmarked(window);
        EXPECT_TRUE(unmarked.isEmpty()) << unmarked.join("\n").toStdString();
        window->hide();
    }
    // The table's own lines: its title and status in the user's words.
    EXPECT_TRUE(Marked(arena.windowTitle())) << arena.windowTitle().toStdString();
}

}  // namespace
}  // namespace tabrillo::testing
