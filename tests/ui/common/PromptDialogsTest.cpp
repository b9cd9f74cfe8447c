/*
 * Runs the input prompt and the message box through their real modal loops and checks what each
 * gives back and how it looks. Each test prepares a ModalDriver first and then makes the blocking
 * call; the driver's action runs inside that call and ends it. The dialogs are reached through
 * Instance(), so the same windows serve one test after another, and several checks read a dialog
 * after it has been left.
 */
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/common/PromptDialogs.h"

namespace tabrillo {
namespace {

// Acts on a modal dialog from inside its exec(). A watchdog ends a dialog that the action left
// open, so a fault fails the test instead of hanging it.
class ModalDriver {
  public:
    // The zero timer cannot fire until an event loop runs, and the next one is the dialog's own
    // exec(). So the driver has to be built before the blocking call, and it has to outlive that
    // call because both lambdas hold this.
    ModalDriver(QDialog& dialog, std::function<void()> action) : dialog_(dialog) {
        QTimer::singleShot(0, &dialog, [this, action = std::move(action)] {
            // Noted before the action, which normally hides the dialog.
            sawVisible_ = dialog_.isVisible() && dialog_.isModal();
            action();
        });
        // The timer is a member, so it dies with the driver and cannot end a later dialog.
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, &dialog, [this] {
            if (dialog_.isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog_.done(QDialog::Rejected);
            }
        });
        watchdog_.start(10000);
    }
    // Also fails when the action never ran at all, since the flag then keeps its initial false.
    ~ModalDriver() { EXPECT_TRUE(sawVisible_) << "the dialog was not shown modally"; }

  private:
    QDialog& dialog_;
    QTimer watchdog_;
    bool sawVisible_ = false;
};

// Answers one prompt by running the action on the open dialog. The return value is complete before
// driver is destroyed, so the driver's own check comes after the dialog was left.
QString Prompt(const QString& defaultText, std::function<void(dlgInputBox&)> action) {
    dlgInputBox& dlg = dlgInputBox::Instance();
    ModalDriver driver(dlg, [&dlg, action] { action(dlg); });
    return InputPrompt(QStringLiteral("Enter new life points."), defaultText);
}

// One way to leave the prompt. An expected "" matches a null answer too, as QString compares null
// and empty as equal.
struct InputCase {
    const char* name;
    const char* defaultText;
    std::function<void(dlgInputBox&)> action;
    const char* expected;
};

// The keys replace whatever is selected: with "20" selected, typing "12" leaves "12", and with the
// selection lost it would not.
void Type(dlgInputBox& d, const char* text) {
    QTest::keyClicks(d.txtInput, QString::fromUtf8(text));
}

TEST(InputPrompt, AnswersByHowTheDialogWasLeft) {
    // Qt::Key_Return and Qt::Key_Enter are different keys (main block and keypad), so both are
    // tried.
    const InputCase cases[] = {
        {"Enter at once keeps the default", "20",
         [](dlgInputBox& d) { QTest::keyClick(d.txtInput, Qt::Key_Return); }, "20"},
        {"typing replaces the selected default", "20",
         [](dlgInputBox& d) {
             Type(d, "12");
             QTest::keyClick(d.txtInput, Qt::Key_Enter);
         },
         "12"},
        {"Ok returns the text as typed", "",
         [](dlgInputBox& d) {
             Type(d, "hello there");
             QTest::mouseClick(d.Command1, Qt::LeftButton);
         },
         "hello there"},
        {"Cancel returns nothing", "20",
         [](dlgInputBox& d) {
             // Typing first shows that neither the typed "7" nor the default "20" leaks out of a
             // cancelled prompt.
             Type(d, "7");
             QTest::mouseClick(d.Command2, Qt::LeftButton);
         },
         ""},
        {"Esc returns nothing", "20",
         [](dlgInputBox& d) { QTest::keyClick(d.txtInput, Qt::Key_Escape); }, ""},
        {"the close box returns nothing", "20", [](dlgInputBox& d) { d.close(); }, ""},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Prompt(QString::fromUtf8(c.defaultText), c.action),
                  QString::fromUtf8(c.expected));
        EXPECT_FALSE(dlgInputBox::Instance().isVisible());
    }
}

TEST(InputPrompt, CloseBoxKeepsTheWindowForTheNextPrompt) {
    // QPointer turns null if closing deletes the window, so the test stops at the assertion below
    // and does not go on with a dead dialog.
    QPointer<dlgInputBox> first = &dlgInputBox::Instance();
    EXPECT_EQ(Prompt(QStringLiteral("20"), [](dlgInputBox& d) { d.close(); }), QString());
    ASSERT_FALSE(first.isNull());

    // The next prompt shows its own default, fully selected, in the same window.
    QString shown;
    QString selected;
    EXPECT_EQ(Prompt(QStringLiteral("15"),
                     [&](dlgInputBox& d) {
                         // Taken while the prompt is open and before the key press, so it is the
                         // state the user meets.
                         shown = d.txtInput->text();
                         selected = d.txtInput->selectedText();
                         QTest::keyClick(d.txtInput, Qt::Key_Return);
                     }),
              QStringLiteral("15"));
    EXPECT_EQ(&dlgInputBox::Instance(), first.data());
    EXPECT_EQ(shown, QStringLiteral("15"));
    EXPECT_EQ(selected, QStringLiteral("15"));
}

TEST(InputPrompt, ShowsCaptionAndPromptAsPlainText) {
    dlgInputBox& dlg = dlgInputBox::Instance();
    QString caption;
    QString label;
    // Escape is pressed last, after the texts are copied out.
    ModalDriver driver(dlg, [&] {
        caption = dlg.windowTitle();
        label = dlg.lblText->text();
        QTest::keyClick(dlg.txtInput, Qt::Key_Escape);
    });
    const QString peerText = QStringLiteral("<b>Ann</b> & <i>Bob</i>");
    InputPrompt(peerText, QString());
    EXPECT_EQ(caption, QStringLiteral("Tabrillo"));
    EXPECT_EQ(label, peerText);
    // text() returns the string as it was set whatever the format, so the comparison above cannot
    // show that markup is left alone. The format must be checked by itself.
    EXPECT_EQ(dlg.lblText->textFormat(), Qt::PlainText);
    // The platform's own button texts, as every other dialog shows them.
    EXPECT_EQ(dlg.Command1->text().remove(QLatin1Char('&')), QStringLiteral("OK"));
    // The ampersand only marks an access key, which the platform may or may not add.
    EXPECT_EQ(dlg.Command2->text().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
    EXPECT_EQ(dlgMsgBox::Instance().Command1->text().remove(QLatin1Char('&')),
              QStringLiteral("OK"));
}

TEST(ShowMessage, EnterAndTheCloseBoxBothDismissIt) {
    dlgMsgBox& dlg = dlgMsgBox::Instance();
    const std::function<void()> dismissals[] = {
        [&] { QTest::keyClick(&dlg, Qt::Key_Return); },
        [&] { QTest::mouseClick(dlg.Command1, Qt::LeftButton); },
        [&] { dlg.close(); },
    };
    // A driver acts once, so each way of dismissing gets a new one.
    for (const auto& dismiss : dismissals) {
        QString caption;
        QString label;
        ModalDriver driver(dlg, [&] {
            caption = dlg.windowTitle();
            label = dlg.lblText->text();
            dismiss();
        });
        ShowMessage(QStringLiteral("You are the first player."));
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(caption, QStringLiteral("Tabrillo"));
        EXPECT_EQ(label, QStringLiteral("You are the first player."));
    }
    EXPECT_EQ(&dlgMsgBox::Instance(), &dlg);
}

// A notice from the peer is shown literally and in full, however long it is.
TEST(ShowMessage, LongMarkupTextIsShownLiterallyAndWhole) {
    dlgMsgBox& dlg = dlgMsgBox::Instance();
    const QString text = QStringLiteral(
        "<h1>Ann</h1> You are not the card's controller. You may not manipulate it. "
        "You are not the card's controller. You may not manipulate it.");
    ModalDriver driver(dlg, [&] { QTest::keyClick(&dlg, Qt::Key_Escape); });
    ShowMessage(text);
    EXPECT_EQ(dlg.lblText->textFormat(), Qt::PlainText);
    EXPECT_EQ(dlg.lblText->text(), text);
    // A hidden widget keeps its geometry, so the layout can be measured after the call. A wrapped
    // label shows whole when it is at least as tall as its text needs at the label's width.
    EXPECT_GE(dlg.lblText->height(), dlg.lblText->heightForWidth(dlg.lblText->width()));
    // The button may not overlap the text, and the next check keeps it inside the dialog.
    EXPECT_GE(dlg.Command1->y(), dlg.lblText->geometry().bottom());
    EXPECT_LE(dlg.Command1->geometry().bottom(), dlg.height());
}

}  // namespace
}  // namespace tabrillo
