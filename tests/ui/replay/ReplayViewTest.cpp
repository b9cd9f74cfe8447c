// Looking at a replay: what stays hidden, what the mouse and keys may do there (only look),
// playing at a speed, and the log saved.
#include <QAccessible>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <QToolButton>

#include "ReplayFixture.h"
#include "ui/arena/CardMarks.h"
#include "ui/arena/FieldOverlay.h"
#include "ui/arena/PhaseBar.h"
#include "ui/common/ByteText.h"
#include "ui/dialogs/dlgCardInfo.h"

namespace tabrillo::testing {
namespace {

// Ann (this side) and Bob each play a card face down; Bob turns his up later. Bob's long pause
// before that is cut when played as played.
std::string FaceDownRecord() {
    RecordSetup setup;
    setup.mode = kModeConnected;
    setup.localPid = 1;
    setup.deck1 = "\"Ann\" \"Swamp\" \"Swamp\" \"Gloamhound\" ";
    setup.deck2 = "\"Bob\" \"Mountain\" \"Mountain\" \"Cinderback Ram\" ";
    std::string text = FormatRecordHeader(setup);
    const RecordEntry lines[] = {
        {LineOrigin::Peer, 0, "drawcard 2"},       {LineOrigin::Peer, 100, "playfacedown 6 100 50"},
        {LineOrigin::Local, 300, "drawcard 1"},    {LineOrigin::Local, 450, "playfacedown 3 10 10"},
        {LineOrigin::Peer, 90450, "turnfaceup 6"},
    };
    for (const RecordEntry& e : lines) text += FormatRecordEntry(e);
    return text + "end\n";
}

class ReplayViewTest : public ReplayWindowTest {
  protected:
    frmReplay* w = nullptr;
    std::vector<std::pair<Int16, std::string>> viewed;  // card id, the name the view shows

    void Open(const QString& path) {
        w = OpenRecord(path);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        Activate(w);
        w->showCardInfo = [this](const Table& table, Int16 cid) {
            viewed.emplace_back(cid, CardForTableView(table, cid).Name);
        };
    }
    QPoint On(Int16 cid) {
        const CardPicture* p = w->pbArena->Picture(cid);
        return w->pbArena->FromTable(QPointF(p->pos() + QPoint(5, 5))).toPoint();
    }
};

TEST_F(ReplayViewTest, TheOtherPlayersFaceDownCardIsNamedNowhere) {
    Open(WriteRecord(QStringLiteral("facedown.tabrec"), FaceDownRecord()));
    w->GoTo(4);
    const CardPicture* bobs = w->pbArena->Picture(6);
    const CardPicture* anns = w->pbArena->Picture(3);
    ASSERT_NE(bobs, nullptr);
    ASSERT_NE(anns, nullptr);
    EXPECT_EQ(bobs->Face()->Name, "Face-down card");
    EXPECT_TRUE(bobs->Face()->CardType.empty());
    EXPECT_EQ(anns->Face()->Name, "Gloamhound");  // the recording player's own, face down
    EXPECT_TRUE(anns->Face()->FaceDown);
    QAccessibleInterface* spoken = w->pbArena->CardInterface(6);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->text(QAccessible::Name), QStringLiteral("Face-down card"));
    const QString realType = FromBytes(w->GameTable().CardAt(6).CardType);
    ASSERT_FALSE(realType.isEmpty());
    EXPECT_FALSE(spoken->text(QAccessible::Description).contains(realType));
    EXPECT_FALSE(w->txtLog->toPlainText().contains(QStringLiteral("Cinderback")));
    w->pbArena->setFocus();
    w->pbArena->SetCurrentCid(6);
    QTest::keyClick(w->pbArena, Qt::Key_V);
    ASSERT_EQ(viewed.size(), 1u);
    EXPECT_EQ(viewed[0], std::make_pair(Int16{6}, std::string("Face-down card")));
    // Turned face up, it is named like any card.
    w->StepForward();
    EXPECT_EQ(w->pbArena->Picture(6)->Face()->Name, "Cinderback Ram");
    EXPECT_TRUE(w->txtLog->toPlainText().contains(QStringLiteral("Cinderback Ram")));
}

// Counters on Bob's face-down card, and a big token of Ann's with a counter of its own.
std::string MarksRecord() {
    RecordSetup setup;
    setup.mode = kModeConnected;
    setup.localPid = 1;
    setup.deck1 = "\"Ann\" \"Swamp\" \"Swamp\" \"Gloamhound\" ";
    setup.deck2 = "\"Bob\" \"Mountain\" \"Mountain\" \"Cinderback Ram\" ";
    std::string text = FormatRecordHeader(setup);
    const RecordEntry lines[] = {
        {LineOrigin::Peer, 0, "drawcard 2"},
        {LineOrigin::Peer, 100, "playfacedown 6 100 50"},
        {LineOrigin::Local, 300, "drawcard 1"},
        {LineOrigin::Local, 450, "playfacedown 3 10 10"},
        {LineOrigin::Peer, 500, "addcounter 6 \"+1/+1\" 2"},
        {LineOrigin::Peer, 550, "tapcard 6"},
        {LineOrigin::Local, 600, "createtoken 1 160 50 \"Spirit\" 1 1 \"Flying\""},
        {LineOrigin::Local, 700, "asbigcard 7"},
        {LineOrigin::Local, 800, "addcounter 7 charge 1"},
    };
    for (const RecordEntry& e : lines) text += FormatRecordEntry(e);
    return text + "end\n";
}

// The replay's field draws a card as the table window drew it: backs, badges and the token
// mark, and it names the other player's face-down card no more than the table did.
TEST_F(ReplayViewTest, BacksBadgesAndTokensAreDrawnAsTheTableWindowDrewThem) {
    const QString path = WriteRecord(QStringLiteral("marks.tabrec"), MarksRecord());
    Open(path);
    w->GoTo(9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->IsSettled(); }, 5000));
    TableWindowAt played(*program->CardDB, *program->painter, path.toStdString(), w->Position());
    ArenaField& there = *played.arena().pbArena;
    ASSERT_EQ(w->pbArena->Zoom(), there.Zoom());
    for (Int16 cid : {3, 6, 7}) {
        SCOPED_TRACE(cid);
        CardPicture* shown = w->pbArena->Picture(cid);
        CardPicture* drawn = there.Picture(cid);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(w->pbArena->FaceImage(*shown), there.FaceImage(*drawn));
    }
    // Ann's own face-down card is hers to know; Bob's is described and tipped as on the table.
    for (Int16 cid : {6, 7}) {
        EXPECT_EQ(w->CardDescription(cid), played.arena().CardDescription(cid));
        EXPECT_EQ(FieldCardToolTip(*w->pbArena->Picture(cid)->Face()),
                  played.arena().CardToolTip(cid));
    }
    const QString bobs = w->CardDescription(6);
    EXPECT_TRUE(bobs.startsWith(QStringLiteral("face down, controlled by Bob")))
        << qPrintable(bobs);
    EXPECT_TRUE(bobs.endsWith(QStringLiteral("tapped, counters: 2 +1/+1"))) << qPrintable(bobs);
    const QString tip = FieldCardToolTip(*w->pbArena->Picture(6)->Face());
    EXPECT_FALSE(tip.contains(QStringLiteral("Cinderback")));
    EXPECT_TRUE(tip.contains(QStringLiteral("Counters: 2 +1/+1")));
    EXPECT_TRUE(w->CardDescription(7).startsWith(QStringLiteral("token, Token, 1/1")))
        << w->CardDescription(7).toStdString();
    // The badge is drawn: the same back without the counters differs.
    w->GoTo(4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->IsSettled(); }, 5000));
    EXPECT_EQ(w->pbArena->FaceImage(*w->pbArena->Picture(6)),
              w->pbArena->FaceImage(*w->pbArena->Picture(3)));
    w->GoTo(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->IsSettled(); }, 5000));
    EXPECT_NE(w->pbArena->FaceImage(*w->pbArena->Picture(6)),
              w->pbArena->FaceImage(*w->pbArena->Picture(3)));
}

TEST_F(ReplayViewTest, TheMouseAndTheKeysOnlyLook) {
    Open(kSampleRecord);
    w->GoTo(12);  // Ann's card 12 lies tapped on the field
    const std::string before = CanonicalDump(w->GameTable());
    const std::vector<std::string> field = FieldOf(*w->pbArena);
    QWidget* viewport = w->pbArena->viewport();
    // A drag goes nowhere; T held while clicking taps nothing.
    QTest::mousePress(viewport, Qt::LeftButton, {}, On(12));
    QTest::mouseMove(viewport, On(12) + QPoint(60, 40));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, On(12) + QPoint(60, 40));
    QTest::keyPress(w->pbArena, Qt::Key_T);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, On(12));
    QTest::keyRelease(w->pbArena, Qt::Key_T);
    w->pbArena->setFocus();
    w->pbArena->SetCurrentCid(12);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Delete}) {
        QTest::keyClick(w->pbArena, key);
    }
    QTest::keyClick(w->pbArena, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(CanonicalDump(w->GameTable()), before);
    EXPECT_EQ(FieldOf(*w->pbArena), field);
    EXPECT_EQ(w->Position(), 12u);
    // Enter looked at the card; the popup offers looking alone.
    ASSERT_EQ(viewed.size(), 1u);
    EXPECT_EQ(viewed[0].first, 12);
    QTest::mouseClick(viewport, Qt::RightButton, {}, On(12));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->popupCard->isVisible(); }, 2000));
    ASSERT_EQ(w->popupCard->actions().size(), 1);
    EXPECT_EQ(w->popupCard->actions()[0]->text(), QStringLiteral("&View Card..."));
    w->popupCard->actions()[0]->trigger();
    w->popupCard->hide();
    ASSERT_EQ(viewed.size(), 2u);
    EXPECT_EQ(viewed[1].first, 12);
    // Assistive tools are offered no action that would change the card.
    const QStringList actions = w->pbArena->CardInterface(12)->actionInterface()->actionNames();
    EXPECT_EQ(actions, (QStringList{QAccessibleActionInterface::showMenuAction(),
                                    QAccessibleActionInterface::setFocusAction()}));
    // The card list: V and Enter look at the line with the keyboard focus, a double click too.
    ASSERT_EQ(w->lbCardList->count(), static_cast<int>(w->GameTable().Location(2).size()));
    ASSERT_GE(w->lbCardList->count(), 2);
    w->lbCardList->setFocus();
    w->lbCardList->setCurrentRow(1);
    QTest::keyClick(w->lbCardList, Qt::Key_V);
    QTest::keyClick(w->lbCardList, Qt::Key_Return);
    ASSERT_EQ(viewed.size(), 4u);
    const Int16 second = static_cast<Int16>(w->lbCardList->item(1)->data(Qt::UserRole).toInt());
    EXPECT_EQ(viewed[2].first, second);
    EXPECT_EQ(viewed[3].first, second);
    EXPECT_EQ(CanonicalDump(w->GameTable()), before);
    // The other lists show the graveyards.
    w->cmbCardListView->setCurrentIndex(2);
    EXPECT_EQ(w->lbCardList->count(), 0);
    EXPECT_EQ(w->lbCardList->accessibleName(), QStringLiteral("Opponent's graveyard"));
}

TEST_F(ReplayViewTest, PlayGoesOnAtTheChosenSpeedToTheEndAndPauseStopsIt) {
    Open(kSampleRecord);
    // The waits between lines at each speed: as recorded (a long pause cut to 5 s), faster,
    // or a number of lines a second.
    const struct {
        int speed;
        std::size_t at;
        int wait;
    } waits[] = {
        {0, 0, 0},    {0, 10, 3973}, {0, 16, 2000}, {1, 10, 1986},
        {2, 10, 397}, {3, 10, 1000}, {4, 3, 200},   {6, 10, 10},
    };
    for (const auto& c : waits) {
        w->cmbSpeed->setCurrentIndex(c.speed);
        w->GoTo(c.at);
        EXPECT_EQ(w->NextDelay(), c.wait)
            << w->cmbSpeed->currentText().toStdString() << " at " << c.at;
    }
    EXPECT_EQ(w->cmbSpeed->itemText(1), QString::fromUtf8("2 \u00d7 as played"));

    w->GoTo(20);
    w->cmbSpeed->setCurrentIndex(6);  // 100 lines a second
    w->cmdPlay->click();
    EXPECT_TRUE(w->IsPlaying());
    EXPECT_EQ(w->cmdPlay->text(), QStringLiteral("Pause"));
    EXPECT_EQ(w->menuPlay->text(), QStringLiteral("&Pause"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Position() == 25; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->IsPlaying(); }, 1000));
    EXPECT_EQ(w->cmdPlay->text(), QStringLiteral("Play"));
    // At the end Play starts over; Ctrl+P pauses.
    w->cmdPlay->click();
    EXPECT_EQ(w->Position(), 0u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Position() >= 2; }, 3000));
    w->pbArena->setFocus();
    QTest::keyClick(w->pbArena, Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(w->IsPlaying());
    const std::size_t paused = w->Position();
    QTest::qWait(50);
    EXPECT_EQ(w->Position(), paused);

    // As played, a pause of 90 s is cut to 5 s.
    frmReplay* slow = OpenRecord(WriteRecord(QStringLiteral("slow.tabrec"), FaceDownRecord()));
    ASSERT_NE(slow, nullptr);
    slow->cmbSpeed->setCurrentIndex(0);
    slow->GoTo(4);
    EXPECT_EQ(slow->NextDelay(), 5000);
}

TEST_F(ReplayViewTest, AVeryLongMessageIsCutForTheScreen) {
    // A text box takes seconds over a line of this length; the record may hold far longer ones.
    RecordSetup setup;
    setup.deck1 = "\"Ann\" \"Forest\" ";
    const std::string text =
        FormatRecordHeader(setup) +
        FormatRecordEntry({LineOrigin::Local, 0, "say 1 " + std::string(100000, 'x')}) +
        FormatRecordEntry({LineOrigin::Local, 5, "say 1 short"}) + "end\n";
    Open(WriteRecord(QStringLiteral("long-line.tabrec"), text));
    w->GoToEnd();
    const QStringList lines = w->txtLog->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);  // the two lines and the empty one after the last break
    const QString start = QStringLiteral("@ Ann says: '");
    EXPECT_EQ(
        lines[0],
        start + QString(4000 - start.size(), QLatin1Char('x')) +
            QStringLiteral("\u2026 [%1 more characters]").arg(start.size() + 100000 + 1 - 4000));
    EXPECT_EQ(lines[1], QStringLiteral("@ Ann says: 'short'"));
    // Back a step and forward again: the same two lines.
    w->StepBack();
    w->StepForward();
    EXPECT_EQ(w->txtLog->toPlainText().split(QLatin1Char('\n')), lines);
}

TEST_F(ReplayViewTest, SaveLogAsWritesTheLogUpToThisLineAndZoomGrowsTheField) {
    Open(kSampleRecord);
    w->GoTo(16);
    const QString path = data.filePath(QStringLiteral("replay-log.txt"));
    w->fileDialog = [&](QWidget*, const FileDialogRequest& r) {
        EXPECT_TRUE(r.save);
        return path;
    };
    w->menuSaveLog->trigger();
    const std::string saved = ReadAll(path);
    EXPECT_EQ(saved, w->txtLog->toPlainText().toStdString());
    EXPECT_EQ(saved.substr(saved.size() - 13), "@ Next turn.\n");
    EXPECT_NE(saved.find("@ Ann draws a card.\n"), std::string::npos);
    EXPECT_EQ(saved.find("Bob \"the\" Bold draws a card.\n@ Bob \"the\" Bold plays"),
              std::string::npos);  // the lines after 16 are not in it

    w->pbArena->setFocus();
    QTest::keyClick(w->pbArena, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(w->pbArena->Zoom(), 1.1);
    QTest::keyClick(w->pbArena, Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(w->pbArena->Zoom(), 1.0);
}

// Exile, arrows of both players, a card attached to another, the turn phases, the doesn't-untap
// mark and a note, as a game of two programs recorded them on Ann's side.
std::string TableMarksRecord() {
    RecordSetup setup;
    setup.mode = kModeConnected;
    setup.localPid = 1;
    setup.deck1 = "\"Ann\" \"Swamp\" \"Swamp\" \"Gloamhound\" ";
    setup.deck2 = "\"Bob\" \"Mountain\" \"Mountain\" \"Cinderback Ram\" ";
    std::string text = FormatRecordHeader(setup);
    const RecordEntry lines[] = {
        {LineOrigin::Peer, 0, "drawcard 2"},
        {LineOrigin::Peer, 50, "movecard 6 0 200 40"},
        {LineOrigin::Local, 100, "drawcard 1"},
        {LineOrigin::Local, 150, "movecard 3 0 40 40"},
        {LineOrigin::Local, 200, "drawcard 1"},
        {LineOrigin::Local, 250, "movecard 2 0 120 40"},
        {LineOrigin::Local, 300, "attach 2 3"},
        {LineOrigin::Local, 350, "tapcard 3"},
        {LineOrigin::Local, 400, "nountap 3 1"},
        {LineOrigin::Local, 450, "setnote 3 \"+2/+2 until end of turn\""},
        {LineOrigin::Peer, 500, "arrow 2 6 card 3"},
        {LineOrigin::Local, 550, "arrow 1 3 player 2"},
        {LineOrigin::Local, 600, "showphases 1 1"},
        {LineOrigin::Peer, 650, "setphase 2 5"},
        {LineOrigin::Peer, 700, "drawcard 2"},
        {LineOrigin::Peer, 750, "exilefacedown 5"},
        {LineOrigin::Local, 800, "exile 1"},
    };
    for (const RecordEntry& e : lines) text += FormatRecordEntry(e);
    return text + "end\n";
}

// The replay draws the field as the table window drew it, pixel for pixel: the arrows in each
// player's colour, the attached card under its host, the mark, the note; the phase bar and the
// exiles show as they did.
TEST_F(ReplayViewTest, ArrowsAttachmentsPhasesMarksAndNotesAreDrawnAsTheTableDrewThem) {
    const QString path = WriteRecord(QStringLiteral("table-marks.tabrec"), TableMarksRecord());
    Open(path);
    w->GoTo(17);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->IsSettled(); }, 5000));
    TableWindowAt played(*program->CardDB, *program->painter, path.toStdString(), w->Position());
    frmArena& there = played.arena();
    there.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&there));
    const QRect area(0, 0, 320, 150);
    ASSERT_TRUE(w->pbArena->viewport()->rect().contains(area));
    ASSERT_TRUE(there.pbArena->viewport()->rect().contains(area));
    const QImage replayed = w->pbArena->viewport()->grab(area).toImage();
    const QImage onTable = there.pbArena->viewport()->grab(area).toImage();
    EXPECT_EQ(replayed, onTable);
    // What the pictures hold: Bob's blue arrow between the cards, Ann's tag above hers, the note
    // under the stack, the attached card's strip under its host.
    const double dpr = replayed.devicePixelRatio();
    const auto pixel = [&](int x, int y) {
        return replayed.pixelColor(QPoint(qRound(x * dpr), qRound(y * dpr)));
    };
    EXPECT_EQ(pixel(160, 60), PlayerColour(2)) << "Bob's arrow from his card to Ann's";
    const QRect note = w->pbArena->Overlay().NoteRect(*w->pbArena->Picture(3));
    EXPECT_GT(note.top(), w->pbArena->ViewRect(w->pbArena->Picture(2)->geometry()).bottom())
        << "under the whole stack";
    EXPECT_EQ(pixel(note.center().x() - 40, note.center().y()), QColor(255, 243, 176));
    EXPECT_EQ(w->pbArena->Picture(2)->geometry(), QRect(40, 52, 40, 40));
    // The marked card carries the mark's red disc in its corner; the other card none.
    const auto markPixels = [&](Int16 cid) {
        const QImage& face = w->pbArena->FaceImage(*w->pbArena->Picture(cid));
        const QRect mark = NoUntapMarkRect(QSize(40, 40), face.devicePixelRatio(), false);
        int n = 0;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                n += face.pixelColor(x, y) == QColor(150, 28, 36) &&
                     mark.contains(QPoint(x, y) / face.devicePixelRatio());
            }
        }
        return n;
    };
    EXPECT_GT(markPixels(3), 0);
    EXPECT_EQ(markPixels(2), 0);
    // The attached card's strip starts with a light line, where its host ends.
    EXPECT_EQ(pixel(60, 52 + 40 - Table::kAttachStep), QColor(230, 230, 230));
    // The bar and the exiles.
    EXPECT_TRUE(w->pbPhases->isVisible());
    EXPECT_TRUE(w->pbPhases->Button(5)->isChecked());
    EXPECT_EQ(w->pbPhases->Phase(), there.pbPhases->Phase());
    w->cmbCardListView->setCurrentIndex(6);
    EXPECT_EQ(w->cmbCardListView->currentText(), "Opponent's face-down exile (1)");
    ASSERT_EQ(w->lbCardList->count(), 1);
    EXPECT_EQ(w->lbCardList->item(0)->text(), "Face-down card");
    EXPECT_EQ(w->CardDescription(3), there.CardDescription(3));
    EXPECT_TRUE(w->CardDescription(3).contains(QStringLiteral("note: +2/+2 until end of turn")));
    // Back before the arrows and the bar: gone again.
    w->GoTo(9);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->IsSettled(); }, 5000));
    EXPECT_TRUE(w->pbArena->Overlay().Arrows().empty());
    EXPECT_FALSE(w->pbPhases->isVisible());
}

}  // namespace
}  // namespace tabrillo::testing
