/*
 * Drives the modem dialog over a pseudo-terminal instead of a serial port, from the question for a
 * port number to typing in the terminal and handing the open port to the router. SetUp assigns
 * devices to ports through environment variables before it builds the comm form and the dialog.
 * The dialog's prompt, message and question hooks are replaced by functions that answer at once
 * and record what was asked, so nothing blocks. Two tests clear a hook to reach the real boxes.
 */
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "comms/qt/frmModemComm.h"
#include "ui/common/PromptDialogs.h"
#include "ui/dialogs/dlgConnectModem.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/PtyPair.h"

namespace tabrillo::testing {
namespace {

const QString kPortQuestion =
    "Enter the comm port of your modem (1-4). Note that you should setup your modem for 9600 "
    "operation with hardware handshaking enabled.";
const QString kCannotOpen =
    "Unable to open comm port. It is probably being used by another device or application. Try "
    "again.";

class ConnectModemTest : public ::testing::Test {
  protected:
    PtyPair pty;
    InMemoryCardDatabase db{DialogTestCards()};
    NullDisplay display;
    Table table{db, display};
    Router router{table};
    std::unique_ptr<frmModemComm> modem;
    std::unique_ptr<dlgConnectModem> dlg;
    std::deque<QString> answers;
    std::vector<QString> prompts, messages, questions;

    void SetUp() override {
        ASSERT_TRUE(pty.ok());
        // Ports 1 and 4 lead to the same pseudo-terminal, so both ends of the range can be opened.
        // Port 2 names a device that does not exist, so its number is accepted but opening it
        // fails.
        qputenv("TABRILLO_COMM1", pty.slaveName().toLocal8Bit());
        qputenv("TABRILLO_COMM2", "/nonexistent/tty-for-test");
        qputenv("TABRILLO_COMM4", pty.slaveName().toLocal8Bit());
        modem = std::make_unique<frmModemComm>(router);
        dlg = std::make_unique<dlgConnectModem>(router, *modem);
        dlg->inputPrompt = [this](const QString& prompt, const QString&) {
            prompts.push_back(prompt);
            // Once the queue is empty the answer is an empty string, which stops the dialog from
            // asking again.
            if (answers.empty())
                return QString();
            QString a = answers.front();
            answers.pop_front();
            return a;
        };
        dlg->showMessage = [this](const QString& text) { messages.push_back(text); };
        dlg->askYesNo = [this](const QString& q) {
            questions.push_back(q);
            return true;
        };
    }
    void TearDown() override {
        // The dialog was built on the comm form, so it has to go first.
        dlg.reset();
        modem.reset();
        qunsetenv("TABRILLO_COMM1");
        qunsetenv("TABRILLO_COMM2");
        qunsetenv("TABRILLO_COMM4");
    }
    // Shows the dialog; it asks for the port at once while the port is closed.
    void ShowAndAnswer(std::deque<QString> given) {
        // One prompt is expected for each answer, and at least one even for an empty list, on top
        // of those already recorded. The size must be read before the move on the next line
        // empties the list.
        const size_t expected = prompts.size() + std::max<size_t>(given.size(), 1);
        answers = std::move(given);
        dlg->show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return prompts.size() >= expected; }));
    }
    bool ConnectedEnabled() {
        dlg->menuConnect->popup(QPoint(0, 0));
        const bool on = dlg->menuConnected->isEnabled();
        dlg->menuConnect->hide();
        return on;
    }
};

TEST_F(ConnectModemTest, AsksAgainOutsideOneToFour) {
    // In the first case "0", "5" and "word" are refused in turn and the empty answer ends the
    // asking, so four prompts are recorded and the port stays closed.
    const std::vector<std::pair<std::deque<QString>, bool>> cases = {
        {{"0", "5", "word", ""}, false},  // each refused answer asks again; empty stops
        {{""}, false},
        {{" 1"}, true},
        {{"4"}, true},   // the last port of the range
        {{"1x"}, true},  // the leading number counts
    };
    for (const auto& [given, opens] : cases) {
        SCOPED_TRACE(given.front().toStdString());
        // One dialog serves all the cases, so the record is cleared here and the port closed at
        // the end; the dialog asks only while the port is closed.
        prompts.clear();
        ShowAndAnswer(given);
        EXPECT_EQ(prompts.size(), given.size());
        for (const QString& p : prompts) EXPECT_EQ(p, kPortQuestion);
        EXPECT_EQ(dlg->PortOpen(), opens);
        EXPECT_EQ(ConnectedEnabled(), opens);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(messages.empty());
        dlg->close();
        EXPECT_FALSE(dlg->PortOpen());  // closing without "&Connected" closes the port
    }
}

TEST_F(ConnectModemTest, APortThatCannotOpenIsReported) {
    ShowAndAnswer({"2"});
    EXPECT_EQ(messages, std::vector<QString>{kCannotOpen});
    EXPECT_FALSE(dlg->PortOpen());
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(ConnectModemTest, APortThatCannotOpenIsToldInAMessageBoxWithOk) {
    // With no hook set, the dialog falls back to a real message box.
    dlg->showMessage = nullptr;
    QString text;
    // Starts as Critical so that the NoIcon expected below has to come from the box itself.
    QMessageBox::Icon icon = QMessageBox::Critical;
    QMessageBox::StandardButtons buttons;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    ShowAndAnswer({"2"});
    // ShowAndAnswer waits for the prompt and not for the message that follows, so the box gets a
    // wait of its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }));
    EXPECT_EQ(text, kCannotOpen);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_FALSE(dlg->PortOpen());
}

TEST_F(ConnectModemTest, TheRealInputBoxAsksAtOnce) {
    dlg->inputPrompt = nullptr;
    QString shownPrompt;
    WhenModal<dlgInputBox>([&](dlgInputBox* box) {
        shownPrompt = box->lblText->text();
        QTest::mouseClick(box->Command2, Qt::LeftButton);  // Cancel: an empty answer
    });
    dlg->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shownPrompt.isEmpty(); }));
    EXPECT_EQ(shownPrompt, kPortQuestion);
    EXPECT_FALSE(dlg->PortOpen());
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(ConnectModemTest, TheTerminalTalksToTheModem) {
    ShowAndAnswer({"1"});
    ASSERT_TRUE(dlg->PortOpen());
    QTest::keyClicks(dlg->txtTerminal, "ATDT5");
    QTest::keyClick(dlg->txtTerminal, Qt::Key_Return);
    QByteArray written;
    // The bytes may arrive in pieces, so they are collected until all six are there: five
    // characters and the carriage return sent by the Return key.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        written += pty.ReadMaster();
        return written.size() >= 6;
    }));
    EXPECT_EQ(written, "ATDT5\r");
    EXPECT_EQ(dlg->txtTerminal->toPlainText(), "");  // typing inserts nothing

    pty.WriteMaster("ATDT5\r\r\nCONNECT 9600\r\n");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return dlg->txtTerminal->toPlainText().contains("CONNECT 9600"); }));
    // The terminal shows what the modem sends back, here an echo and a reply. The carriage returns
    // are dropped and the line feeds kept, so "\r\r\n" ends one line and adds no blank one.
    EXPECT_EQ(dlg->txtTerminal->toPlainText(), "ATDT5\nCONNECT 9600\n");

    // Accepting the connection hides the dialog and makes the comm form the router's link. Unlike
    // a plain close, it leaves the port open.
    dlg->menuConnected->trigger();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(router.ConnectType(), kConnectModem);
    EXPECT_EQ(router.CommForm(), modem.get());
    EXPECT_TRUE(dlg->PortOpen());  // the port now carries frames
}

TEST_F(ConnectModemTest, CancelWithoutCarrierClosesWithoutAsking) {
    ShowAndAnswer({"1"});
    ASSERT_TRUE(dlg->PortOpen());
    dlg->menuExit->trigger();
    EXPECT_TRUE(questions.empty());  // a pseudo-terminal has no carrier
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(dlg->PortOpen());
    EXPECT_EQ(router.ConnectType(), kConnectNone);
}

}  // namespace
}  // namespace tabrillo::testing
