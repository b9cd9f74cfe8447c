// The internet dialog's texts are shown whole: every line the router can answer, the list, the
// invitation and the advice, for the side that waits and for the caller. Runs once at scale 1 and
// once at scale 2 (--scale=2 sets QT_SCALE_FACTOR before the application starts).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <cstring>

#include "net/PortMap.h"
#include "ui/dialogs/ReachSide.h"

namespace tabrillo::testing {
namespace {

// Every visible text of the dialog lies inside it and shows all of its lines and characters.
void ExpectWhole(QWidget& dialog) {
    // The dialog's own coordinates, starting at (0, 0); labels and boxes are mapped into them
    // because they may sit inside nested frames.
    const QRect inside = dialog.rect();
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&dialog) || label->text().isEmpty())
            continue;
        SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
        const QRect at(label->mapTo(&dialog, QPoint(0, 0)), label->size());
        EXPECT_TRUE(inside.contains(at)) << "outside the dialog";
        // A wrapped label gets its width from the layout and must be high enough for the lines
        // that result; an unwrapped one has a single width to reach.
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "lines cut off";
        } else {
            EXPECT_GE(label->width(), label->sizeHint().width()) << "cut short";
        }
    }
    for (QPlainTextEdit* box : dialog.findChildren<QPlainTextEdit*>()) {
        if (!box->isVisibleTo(&dialog))
            continue;
        SCOPED_TRACE(box->objectName().toStdString() + ": " + box->toPlainText().toStdString());
        const QRect at(box->mapTo(&dialog, QPoint(0, 0)), box->size());
        EXPECT_TRUE(inside.contains(at)) << "outside the dialog";
        const QFontMetrics fm(box->font());
        const int margin = static_cast<int>(box->document()->documentMargin());
        // Counts paragraphs, not wrapped lines. The two agree only while each paragraph fits the
        // width, which the loop below checks.
        const int lines = box->document()->blockCount();
        // The margin lies above and below, and one pixel is allowed for rounding. With a line
        // spacing of 15 and a margin of 4, three lines need 45: a viewport of 52 gives 52 - 8 + 1
        // = 45 and passes, 51 fails.
        EXPECT_LE(lines * fm.lineSpacing(), box->viewport()->height() - 2 * margin + 1)
            << "lines cut off";
        for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
            EXPECT_LE(fm.horizontalAdvance(b.text()), box->viewport()->width() - 2 * margin)
                << "too wide: " << b.text().toStdString();
    }
}

// True for success and refusal alike, but not while the line still says that the router is being
// asked.
bool Answered(ReachSide& side) {
    const QString line = side.Line();
    return line.startsWith("The router opened") || line.startsWith("The router did not");
}

// The router's answers as long as they come: each is a whole sentence with its advice at the end.
TEST(ReachTextsTest, EveryAnswerOfTheRouterShowsWhole) {
    // The second argument is the detail that goes with a refusal; the long one of RouterError is
    // the hard case for the room in the dialog.
    const MapOutcome answers[] = {
        FakeRouter::Refused(MapFailure::NoRouter),
        FakeRouter::Refused(MapFailure::NoPublicAddress),
        FakeRouter::Refused(MapFailure::Conflict, "ConflictInMappingEntry (718)"),
        FakeRouter::Refused(MapFailure::Refused, "Action not authorized (606)"),
        FakeRouter::Refused(MapFailure::RouterError,
                            "The device did not accept the request for a reason it does not "
                            "name; try again later or look at its log (501)"),
        FakeRouter::Refused(MapFailure::NoAnswer),
        FakeRouter::Opened(0, "203.0.113.7"),
    };
    for (const MapOutcome& answer : answers) {
        // A new side for each answer, so no text or size is left from the one before; its
        // destructor cancels the wait.
        ReachSide side;
        side.home.answer = answer;
        // Longer than the addresses ReachSide sets up: a full IPv6 address of 38 characters in
        // place of "2001:db8::7" with 11. Like the answer, they are set before Listen() starts the
        // wait.
        side.reach.localAddresses = [] {
            return std::vector<std::string>{
                "192.168.1.20", "2001:db8:1234:5678:9abc:def0:1234:5678", "fd12:3456:789a:1::1"};
        };
        side.Listen();
        ASSERT_TRUE(SpinUntil([&] { return Answered(side); }));
        SCOPED_TRACE(side.dlg.reachPanel->lblPortMapping->text().toStdString());
        ExpectWhole(side.dlg);
    }
}

// Each route's advice, and the code route's boxes, on both sides.
TEST(ReachTextsTest, EachRoutesAdviceShowsWhole) {
    struct Case {
        MapOutcome answer;
        bool servers;
        const char* adviceStart;
    };
    // The last two advice texts part only after "internet", with a comma or a full stop, so the
    // beginnings compared have to run past that word.
    const Case cases[] = {
        {FakeRouter::Opened(0, "203.0.113.7"), true, "Your friend can call you at the address"},
        {FakeRouter::Refused(MapFailure::NoPublicAddress), true,
         "No address of yours can be reached from the internet, so use the code route"},
        {FakeRouter::Refused(MapFailure::NoRouter), false,
         "No address of yours can be reached from the internet. Use the code route"},
    };
    for (const Case& c : cases) {
        ReachSide side(true, true);
        side.home.answer = c.answer;
        // ReachSide hands the code route a function that reads this field when called, so setting
        // it here, after construction, still takes effect.
        side.servers = c.servers;
        side.Listen();
        // The router's answer, the code and the reply box need not arrive together; measuring
        // before all three are there would check a half-filled dialog.
        ASSERT_TRUE(SpinUntil([&] {
            return Answered(side) && !side.ice.CodeLines().isEmpty() &&
                   side.panel().txtReply->isVisible();
        }));
        SCOPED_TRACE(side.panel().lblAdvice->text().toStdString());
        EXPECT_TRUE(side.panel().lblAdvice->text().startsWith(QLatin1String(c.adviceStart)));
        // Compares the end only, since the lines before the code differ with the route.
        EXPECT_TRUE(side.panel().txtInvitation->toPlainText().endsWith(
            side.ice.CodeLines().join(QLatin1Char('\n'))));
        EXPECT_TRUE(side.panel().lblCodeStatus->text().contains(QLatin1String("The code works until")));
        ExpectWhole(side.dlg);

        // A mangled reply is refused, and the fault named under the box.
        std::vector<std::string> lines;
        for (const QString& l : side.ice.CodeLines()) lines.push_back(l.toStdString());
        // Only the first line of a code is pasted, so the rest is missing and the fault must say
        // so. front() is valid because the wait above ended with a code that is not empty.
        side.panel().txtReply->setPlainText(QString::fromStdString(lines.front()));
        QTest::mouseClick(side.panel().btnUseReply, Qt::LeftButton);
        EXPECT_TRUE(side.panel().lblReplyFault->text().contains(QLatin1String("missing")))
            << side.panel().lblReplyFault->text().toStdString();
        // Measured again because the fault has added a text to the dialog.
        ExpectWhole(side.dlg);

        // The caller, with the reply code to send back.
        ReachSide caller(true, true);
        // The whole invitation is pasted, as a friend would do it; an empty result means it was
        // accepted.
        EXPECT_EQ(caller.dlg.StartClient(side.panel().txtInvitation->toPlainText(), "5555"),
                  QString());
        ASSERT_TRUE(SpinUntil([&] { return caller.panel().txtReplyCode->isVisible(); }));
        EXPECT_TRUE(caller.panel().txtReplyCode->toPlainText().startsWith(
            QLatin1String("My reply for Tabrillo:\n")));
        ExpectWhole(caller.dlg);
        caller.dlg.Command2_Click();
    }
}

TEST(ReachTextsTest, ACallerSeesAWholePastedInvitationAndNothingOfTheWaitingSide) {
    ReachSide side;
    QTest::mouseClick(side.dlg.optClient, Qt::LeftButton);
    // A long case of 70 characters: 21 before the address, 38 for the address and 11 for " port
    // 55555", whose number has as many digits as a port can have.
    const QString invitation =
        QStringLiteral("Call me in Tabrillo: 2001:db8:1234:5678:9abc:def0:1234:5678 port 55555");
    side.dlg.txtServerAddress->setText(invitation);
    // ExpectWhole measures labels and plain text boxes but no line edits, so this field gets its
    // own checks for width and place.
    QLineEdit* box = side.dlg.txtServerAddress;
    const int room = box->contentsRect().width() - box->textMargins().left() -
                     box->textMargins().right() - 4;  // the line edit's own inner margin
    EXPECT_LE(box->fontMetrics().horizontalAdvance(invitation), room);
    EXPECT_TRUE(QRect(QPoint(0, 0), side.dlg.size())
                    .contains(QRect(box->mapTo(&side.dlg, QPoint(0, 0)), box->size())));
    EXPECT_TRUE(side.dlg.reachPanel->chkPortMapping->isHidden());
    EXPECT_TRUE(side.dlg.reachPanel->txtWhereToCall->isHidden());
    ExpectWhole(side.dlg);
}

}  // namespace
}  // namespace tabrillo::testing

int main(int argc, char** argv) {
    // The scale must be set before the application exists.
    for (int i = 1; i < argc; ++i) {
        // The 8 is the length of "--scale=", so "--scale=2" leaves "2" for the variable.
        if (std::strncmp(argv[i], "--scale=", 8) == 0)
            qputenv("QT_SCALE_FACTOR", argv[i] + 8);
    }
    // Settings go to a temporary folder and not to the user's own. It is declared before the
    // application, so it is removed after it.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
