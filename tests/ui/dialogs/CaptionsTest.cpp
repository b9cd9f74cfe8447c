// Every caption of every window shows whole at the bundled font, in every language.
#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTcpServer>
#include <QToolButton>

#include "app/ProgramStart.h"
#include "comms/qt/frmNetComm.h"
#include "language/Languages.h"
#include "support/AccessKeys.h"
#include "ui/actions/dlgCounters.h"
#include "ui/actions/dlgCreateToken.h"
#include "ui/actions/frmLookAtTop.h"
#include "ui/actions/frmReveal.h"
#include "ui/arena/PhaseBar.h"
#include "ui/common/PromptDialogs.h"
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

// The captions of window that do not fit the place they are given, each with the room it has.
QStringList Clipped(QWidget* window) {
    // Compares the room of each visible label, button and group box, at any depth, with what its
    // caption needs at the present font and size. The window must already be laid out. An empty
    // list means that nothing is cut off.
    QStringList clipped;
    auto report = [&](QWidget* w, const QString& text, QSize needed) {
        clipped << QStringLiteral("%1 \"%2\" needs %3 x %4, has %5 x %6")
                       .arg(w->objectName(), text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(w->width())
                       .arg(w->height());
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        // The hint of a wrapped label is only a suggested shape. What counts is the height its
        // text takes at the width it really has, so such a label can only fail by height.
        QSize needed = label->sizeHint();
        if (label->wordWrap())
            needed = QSize(label->width(), label->heightForWidth(label->width()));
        if (needed.width() > label->width() || needed.height() > label->height())
            report(label, label->text(), needed);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        const QSize needed = button->sizeHint();
        // A push button's hint holds room to spare; its text must fit inside its frame, where
        // the style draws it.
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            // QPushButton's own initStyleOption is protected, so the option is filled in by hand
            // with what the style needs for the frame.
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            // A style may keep extra space around a button that can become the default, which
            // leaves less room for the text.
            if (push->autoDefault() || push->isDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            const QRect room =
                push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            // With this flag the ampersand of an access key takes no width, just as when the
            // caption is drawn.
            const QSize text = push->fontMetrics().size(Qt::TextShowMnemonic, push->text());
            // The size reported is the text plus what the frame takes. A button of 80 x 24 with
            // room for 70 x 16 and a text of 75 x 14 is reported as needing 85 x 22.
            if (text.width() > room.width() || text.height() > room.height())
                report(push, push->text(), text + (push->size() - room.size()));
            continue;
        }
        // An option button or check box draws its caption beside the indicator.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // Buttons that are not radio buttons, tool buttons included, are measured like check
        // boxes.
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        const QRect room = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        // The test is on the text alone, while the report names the button's full size hint.
        if (text.width() > room.width() || text.height() > room.height())
            report(button, button->text(), needed);
    }
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (!frame->isVisibleTo(window) || frame->title().isEmpty())
            continue;
        // The title needs 16 pixels besides its own width: one of 90 pixels asks for a frame of at
        // least 106. Only the width is checked.
        const int text = frame->fontMetrics().horizontalAdvance(frame->title()) + 16;
        if (text > frame->width())
            report(frame, frame->title(), QSize(text, frame->height()));
    }
    return clipped;
}

// Starts a whole program on a temporary copy of the runtime files, so the tests measure the real
// windows. Members are destroyed in reverse order, so the program goes before the folder it was
// started from.
class CaptionsTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    std::unique_ptr<Program> program;

    void SetUp() override {
        const QString runtime = qEnvironmentVariable("TABRILLO_RUNTIME_DIR");
        for (QString f : {"cardinfo.dat", "bord0.bmp", "bord1.bmp", "bord2.bmp", "bord3.bmp",
                          "bord4.bmp", "bord5.bmp", "bordint0.bmp", "bordint1.bmp", "bordint2.bmp",
                          "bordint3.bmp", "bordint4.bmp", "bordint5.bmp"}) {
            // A fatal failure in SetUp keeps the test body from running, so the bodies can use
            // program without a null check.
            ASSERT_TRUE(QFile::copy(runtime + "/" + f, dir.filePath(f))) << f.toStdString();
        }
        // Any message passed to this callback during the start counts as a failure of the test.
        program =
            ProgramStart(dir.path(), [](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        ASSERT_NE(program, nullptr);
    }
    // Every window and dialog of the program, each shown once.
    void CheckEveryWindow() {
        TableDialogs& dialogs = *program->dialogs;
        Check(program->arena.get());
        // The turn phase bar, shown: each phase's button whole, inside the bar and beside none.
        PhaseBar& bar = *program->arena->pbPhases;
        bar.show();
        // Applies the layout at once instead of waiting for the event that showing the bar has
        // queued.
        bar.parentWidget()->layout()->activate();
        // The buttons take their style when the bar is first shown, and the rows follow.
        const auto whole = [&bar] {
            // True once each button is at least as wide as its hint. Phases are numbered from 1 to
            // kPhaseCount, both included.
            for (int phase = 1; phase <= kPhaseCount; ++phase) {
                if (bar.Button(phase)->width() < bar.Button(phase)->sizeHint().width())
                    return false;
            }
            return true;
        };
        EXPECT_TRUE(QTest::qWaitFor(whole));
        for (int phase = 1; phase <= kPhaseCount; ++phase) {
            const QRect place = bar.Button(phase)->geometry();
            EXPECT_TRUE(bar.rect().contains(place)) << phase;
            // Starting behind phase compares each pair once: with three phases 1-2, 1-3 and 2-3.
            for (int other = phase + 1; other <= kPhaseCount; ++other)
                EXPECT_FALSE(place.intersects(bar.Button(other)->geometry())) << phase;
        }
        bar.hide();
        Check(&dialogs.CommMgr());
        Check(&dialogs.ConnectNet());
        dialogs.ConnectNet().hide();
        Check(&dialogs.NewGame());
        dialogs.NewGame().hide();

        dlgConnectModem& modem = dialogs.CreateConnectModem();
        // Answers with an empty text at once, so that a question from this dialog cannot open a
        // modal prompt and hold up the test.
        modem.inputPrompt = [](const QString&, const QString&) { return QString(); };
        Check(&modem);
        modem.hide();

        dlgDeckEditor editor(*program->CardDB, *program->painter, program->arena.get());
        Check(&editor);
        // The count at its widest.
        editor.lblDeck->setText(dlgDeckEditor::CountText(-32768 * 100));
        EXPECT_TRUE(Clipped(&editor).isEmpty()) << Clipped(&editor).join("\n").toStdString();
        editor.hide();

        dlgCardInfo& info = dlgCardInfo::Instance();
        // Empty labels are skipped when measuring, so the window is filled with a card first.
        info.Fill(CardForView(*program->CardDB, "Forest"));
        Check(&info);
        info.hide();

        dlgSettings settings({"en", "de", "es", "fr"}, program->arena.get());
        Check(&settings);
        settings.hide();

        dlgMsgBox& msg = dlgMsgBox::Instance();
        // Looked up under the context of the game's commands, so in a translated run the
        // translated sentence is measured. The dialog is shown here without ShowMessage, so its
        // text is set and fitted by hand.
        msg.lblText->setText(QCoreApplication::translate(
            "tabrillo::GameCommands",
            "You may advance to the next turn only when it's your turn."));
        msg.FitToText();
        Check(&msg);
        msg.hide();
        dlgInputBox& input = dlgInputBox::Instance();
        input.lblText->setText(QCoreApplication::translate(
            "tabrillo::GameCommands", "Enter message to be sent to opponent."));
        // Called after the text is set, as the fit depends on it.
        input.FitToText();
        Check(&input);
        input.hide();
    }
    // Gathers the windows and dialogs, the arena's own among them, and looks for clashes in each
    // by itself. The same key in two different windows is no clash.
    void CheckAccessKeys() {
        TableDialogs& dialogs = *program->dialogs;
        frmArena& arena = *program->arena;
        dlgDeckEditor editor(*program->CardDB, *program->painter, &arena);
        dlgConnectModem& modem = dialogs.CreateConnectModem();
        modem.inputPrompt = [](const QString&, const QString&) { return QString(); };
        dlgCardInfo& info = dlgCardInfo::Instance();
        info.Fill(CardForView(*program->CardDB, "Forest"));
        const std::vector<QWidget*> windows = {&arena,
                                               &dialogs.CommMgr(),
                                               &dialogs.ConnectNet(),
                                               &dialogs.NewGame(),
                                               &modem,
                                               &editor,
                                               &info,
                                               &dlgMsgBox::Instance(),
                                               &dlgInputBox::Instance(),
                                               &arena.TableActions().CounterDialog(),
                                               &arena.TableActions().TokenDialog(),
                                               &arena.LookAtTopWindow(),
                                               &arena.RevealWindow()};
        for (QWidget* window : windows) {
            window->show();
            // A failure here ends the whole round, so the windows behind this one are not
            // examined.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            const QStringList clashes = AccessKeyClashes(window);
            EXPECT_TRUE(clashes.isEmpty()) << clashes.join("\n").toStdString();
            window->hide();
        }
    }
    // Shows the window, waits until it is on screen, so that its layout is settled, and then
    // measures it. It stays shown, which lets a caller change a text and measure again; hiding it
    // is left to the caller.
    void Check(QWidget* window) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const QStringList clipped = Clipped(window);
        EXPECT_TRUE(clipped.isEmpty())
            << window->objectName().toStdString() << ":\n  " << clipped.join("\n  ").toStdString();
    }
};

TEST_F(CaptionsTest, NoWindowClipsACaption) {
    CheckEveryWindow();
}

// Every window's access keys are its own: no two controls, menus or items of one menu share one.
TEST_F(CaptionsTest, NoTwoControlsOfAWindowShareAnAccessKey) {
    CheckAccessKeys();
}

// The same in each translation: German runs a third longer than English, and every access key
// is the translator's own choice.
class CaptionsInLanguage : public CaptionsTest, public ::testing::WithParamInterface<const char*> {
  protected:
    LanguageSetup language;
    // The language goes in before the program is started, so that the windows are built with
    // translated captions. If the installation fails, the base SetUp is not reached and program
    // stays null, but then the test body does not run either.
    void SetUp() override {
        const QString folder = qEnvironmentVariable("TABRILLO_RUNTIME_DIR") + "/translations";
        QString why;
        ASSERT_TRUE(language.Install(GetParam(), folder, true, &why)) << why.toStdString();
        ASSERT_EQ(LanguageSetup::Current(), GetParam());
        CaptionsTest::SetUp();
    }
};

TEST_P(CaptionsInLanguage, NoWindowClipsACaption) {
    // The table window's first menu tells which language was installed.
    ASSERT_NE(program->arena->menuFile->title(), QStringLiteral("&File"));
    // The assertion above matters: without a translation in place this would measure the English
    // captions again and pass for the wrong reason.
    CheckEveryWindow();
}

TEST_P(CaptionsInLanguage, NoTwoControlsOfAWindowShareAnAccessKey) {
    CheckAccessKeys();
}

// The language code becomes the end of the test's name, as in
// Translations/CaptionsInLanguage.NoWindowClipsACaption/de.
INSTANTIATE_TEST_SUITE_P(Translations, CaptionsInLanguage, ::testing::Values("de", "es", "fr"),
                         [](const auto& info) { return std::string(info.param); });

// Captions as written, and as assistive tools read them.
TEST_F(CaptionsTest, CaptionsAreSpelledAsMeant) {
    TableDialogs& dialogs = *program->dialogs;
    dlgConnectModem& modem = dialogs.CreateConnectModem();
    EXPECT_EQ(modem.windowTitle(), QStringLiteral("Establish Modem Connection"));
    dlgNewGame& newGame = dialogs.NewGame();
    // The label's own text keeps the ampersand that marks the access key.
    EXPECT_EQ(newGame.lblDeckFilename->text(), QStringLiteral("&Deck file:"));
    // The accessible name of the box is the label's caption, and it must come without the
    // ampersand, or a screen reader could read it out.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(newGame.txtDeckFilename);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Deck file:"));
}

// The internet dialog's status line shows a failure whole, from its first word.
TEST_F(CaptionsTest, TheInternetStatusLineShowsAFailureWhole) {
    // Holds a port that the system picks (port 0 asks for any free one), so that the dialog's
    // attempt to use the same port must fail.
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
    dlgConnectNet& dlg = program->dialogs->ConnectNet();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // Taken before the failure, as the height to which the line must return.
    const int design = dlg.txtStatus->height();
    dlg.txtPort->setText(QString::number(taken.serverPort()));
    dlg.btnConnect->click();
    // The failure need not be there when click() returns, so the event loop runs until the status
    // tells it.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return dlg.txtStatus->text().startsWith("Connection failed");
    })) << dlg.txtStatus->text().toStdString();
    EXPECT_TRUE(Clipped(&dlg).isEmpty()) << Clipped(&dlg).join("\n").toStdString();
    // The line may have grown for the long message, but it must not reach beyond the dialog.
    EXPECT_TRUE(dlg.rect().contains(dlg.txtStatus->geometry()));
    // A short status gives the design size back.
    EXPECT_GE(dlg.txtStatus->height(), design);
    // With port 0 the system finds a free port, so this attempt succeeds and the status is short
    // again.
    dlg.txtPort->setText("0");
    dlg.btnConnect->click();
    EXPECT_EQ(dlg.txtStatus->text(), "Listening...");
    EXPECT_EQ(dlg.txtStatus->height(), design);
    EXPECT_TRUE(Clipped(&dlg).isEmpty()) << Clipped(&dlg).join("\n").toStdString();
    // Ends the attempt, which clears the status, before the dialog is hidden.
    dlg.Command2_Click();
    EXPECT_EQ(dlg.txtStatus->text(), "");
    dlg.hide();
}

}  // namespace
}  // namespace tabrillo::testing
