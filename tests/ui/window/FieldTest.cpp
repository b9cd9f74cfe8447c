// The one painted field: stacking, zoom, the keyboard, the remembered layout and what assistive
// tools see of the table.
#include <QAccessible>
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <functional>

#include "ArenaFixture.h"
#include "support/FileWrites.h"
#include "ui/arena/CardListDelegate.h"
#include "ui/common/Settings.h"

namespace tabrillo::testing {
namespace {

using Lines = std::vector<std::string>;

class FieldTest : public ArenaTest {
  protected:
    // Cards 1..20 are Ann's (player 1), 21..23 Bob's; Ann is local.
    void SetUpConnected() {
        SetUpGame(kModeConnected, 1, Many("Forest", 20), Many("Alpha", 3));
    }
    static void MoveWithLeftDown(QWidget* w, QPoint pos) {
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(w->mapToGlobal(pos)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), mods);
    }
    // The window's pixels as last drawn.
    QImage Shown() {
        QCoreApplication::processEvents();
        return arena->screen()->grabWindow(arena->winId()).toImage();
    }
    QPoint InWindow(QPoint onField) { return Field()->mapTo(arena.get(), onField); }
};

TEST_F(FieldTest, TheFrontmostCardTakesTheClickAndToFrontChangesWhichThatIs) {
    SetUpConnected();
    Run("movecard 17 0 100 50");
    Run("movecard 18 0 110 60");  // lies over 17's lower right
    EXPECT_EQ(arena->pbArena->Stacking(), (std::vector<Int16>{17, 18}));
    QTest::mouseClick(Field(), Qt::LeftButton, {}, OnField({115, 65}));
    EXPECT_EQ(sender.lines, Lines{"tofront 18"});
    sender.lines.clear();
    QTest::mouseClick(Field(), Qt::LeftButton, {}, OnField({105, 55}));  // only 17 there
    EXPECT_EQ(sender.lines, Lines{"tofront 17"});
    EXPECT_EQ(arena->pbArena->Stacking(), (std::vector<Int16>{18, 17}));
    sender.lines.clear();
    QTest::mouseClick(Field(), Qt::LeftButton, {}, OnField({115, 65}));  // now 17 is on top
    EXPECT_EQ(sender.lines, Lines{"tofront 17"});
    // The screen agrees: where both lie, 17's face shows.
    const QImage shown = Shown();
    const QImage face17 = arena->pbArena->FaceImage(*Pic(17));
    EXPECT_EQ(shown.pixel(InWindow(OnField({125, 85}))), face17.pixel(25, 35));
}

TEST_F(FieldTest, ZoomScalesTheFieldWhileTheLinesKeepTheTablesCoordinates) {
    SetUpConnected();
    Run("movecard 17 0 100 50");
    arena->ZoomActualSize();
    for (int i = 0; i < 10; ++i) {
        arena->ZoomIn();  // the ladder ends at 400 %
    }
    EXPECT_DOUBLE_EQ(arena->Zoom(), 4.0);
    EXPECT_FALSE(arena->menuViewZoomIn->isEnabled());
    for (int i = 0; i < 20; ++i) {
        arena->ZoomOut();
    }
    EXPECT_DOUBLE_EQ(arena->Zoom(), 0.5);
    EXPECT_FALSE(arena->menuViewZoomOut->isEnabled());
    QTest::keyClick(arena.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(arena->Zoom(), 1.0);
    QTest::keyClick(arena.get(), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(arena.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(arena->Zoom(), 1.25);
    QTest::keyClick(arena.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(arena->Zoom(), 1.1);

    // At 200 % the picture covers twice the pixels, and a drag sends the same line as at 100 %:
    // grabbed at (10, 5) of the card, dropped with the pointer at table point (200, 120).
    arena->ZoomActualSize();
    arena->ZoomIn();
    arena->ZoomIn();
    arena->ZoomIn();
    arena->ZoomIn();
    arena->ZoomIn();
    ASSERT_DOUBLE_EQ(arena->Zoom(), 2.0);
    // The field grows from the view's top-left corner.
    EXPECT_EQ(arena->pbArena->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(arena->pbArena->verticalScrollBar()->value(), 0);
    EXPECT_EQ(arena->pbArena->ViewRect(Pic(17)->geometry()), QRect(200, 100, 80, 80));
    QTest::mousePress(Field(), Qt::LeftButton, {}, At(17, {10, 5}));
    MoveWithLeftDown(Field(), At(17, {11, 5}));
    auto* outline = arena->findChild<DragOutline*>();
    EXPECT_EQ(outline->size(), QSize(80, 80));
    MoveWithLeftDown(Field(), OnField({201, 120}));
    EXPECT_EQ(outline->pos(),
              Field()->mapTo(arena->centralWidget(), OnField({201, 120}) - QPoint(22, 10)));
    QTest::mouseRelease(Field(), Qt::LeftButton, {}, OnField({201, 120}));
    EXPECT_EQ(sender.lines, (Lines{"tofront 17", "movecard 17 0 190 115"}));
    EXPECT_EQ(Pic(17)->pos(), QPoint(190, 115));

    // Scrolled, the same table point is elsewhere on the screen and the line stays the same.
    sender.lines.clear();
    arena->pbArena->horizontalScrollBar()->setValue(100);
    QTest::mouseClick(Field(), Qt::LeftButton, {}, OnField({195, 120}));
    EXPECT_EQ(OnField({195, 120}).x(), 195 * 2 - 100);
    EXPECT_EQ(sender.lines, Lines{"tofront 17"});
}

TEST_F(FieldTest, ACardBeyondTheViewIsReachedByScrollBarsAtAnyZoom) {
    // The opponent's window may be larger: a card put below and right of this view.
    SetUpConnected();
    Run("movecard 17 0 100 50");
    QScrollBar* h = arena->pbArena->horizontalScrollBar();
    QScrollBar* v = arena->pbArena->verticalScrollBar();
    QCoreApplication::processEvents();
    EXPECT_FALSE(h->isVisible()) << "no bars while every card is in view";
    EXPECT_FALSE(v->isVisible());
    const QSize view = arena->pbArena->viewport()->size();
    Run("movecard 18 0 " + std::to_string(view.width() + 300) + " " +
        std::to_string(view.height() + 500));
    QCoreApplication::processEvents();
    ASSERT_TRUE(h->isVisible() && v->isVisible());
    h->setValue(h->maximum());
    v->setValue(v->maximum());
    const QRect shown = arena->pbArena->ViewRect(Pic(18)->geometry());
    EXPECT_TRUE(arena->pbArena->viewport()->rect().contains(shown)) << "the card can be seen";
    // Scrolled, a click still reaches it.
    QTest::mouseClick(Field(), Qt::LeftButton, {}, shown.center());
    EXPECT_EQ(sender.lines, Lines{"tofront 18"});
    // Zoomed out far enough that it fits, the bars go away again.
    for (int i = 0; i < 20; ++i)
        arena->ZoomOut();
    Run("movecard 18 0 " + std::to_string(view.width() / 2) + " 10");
    QCoreApplication::processEvents();
    EXPECT_EQ(h->maximum(), 0);
    EXPECT_EQ(v->maximum(), 0);
}

TEST_F(FieldTest, ZoomedFacesAreDrawnAtTheScreensResolutionNotStretched) {
    SetUpConnected();
    Run("movecard 21 0 10 10");
    Run("asbigcard 21");
    const QImage at1 = arena->pbArena->FaceImage(*Pic(21)).copy();
    EXPECT_EQ(at1.size(), QSize(80, 93));
    arena->ZoomActualSize();
    for (int i = 0; i < 5; ++i) {
        arena->ZoomIn();
    }
    const QImage at2 = arena->pbArena->FaceImage(*Pic(21));
    ASSERT_EQ(at2.size(), QSize(160, 186));
    // A stretched picture has every 2 x 2 block of one colour; drawn anew its text edges are not.
    int mixed = 0;
    for (int y = 28; y < 160; y += 2) {
        for (int x = 4; x < 154; x += 2) {
            const QRgb a = at2.pixel(x, y);
            mixed += a != at2.pixel(x + 1, y) || a != at2.pixel(x, y + 1) ||
                     a != at2.pixel(x + 1, y + 1);
        }
    }
    EXPECT_GT(mixed, 100);

    // Zoomed out, the face is the whole card made smaller: the frame's dark edge runs down its
    // last column, where a face cut at its full size would show the light interior.
    for (int i = 0; i < 10; ++i) {
        arena->ZoomOut();
    }
    ASSERT_DOUBLE_EQ(arena->Zoom(), 0.5);
    const QImage half = arena->pbArena->FaceImage(*Pic(21));
    ASSERT_EQ(half.size(), QSize(40, 47));
    for (int y = 0; y + 1 < half.height(); ++y) {
        EXPECT_LT(qGray(half.pixel(39, y)), 110) << y;
    }
}

TEST_F(FieldTest, KeptFacesAreCountedExactlyAndStayWithinTheirBudget) {
    SetUpConnected();
    for (int cid = 1; cid <= 10; ++cid) {
        Run("movecard " + std::to_string(cid) + " 0 " + std::to_string(cid * 45) + " 10");
    }
    Run("asbigcard 3");
    const qint64 small = 40 * 40 * 4;
    const qint64 big = 80 * 93 * 4;
    QCoreApplication::processEvents();
    EXPECT_EQ(arena->pbArena->CachedFaceBytes(), 9 * small + big);
    // Faces drawn again and again (taps, size switches) replace the kept ones, never add up.
    for (int i = 0; i < 50; ++i) {
        Run(i % 2 ? "untapcard 2" : "tapcard 2");
        Run(i % 2 ? "assmallcard 3" : "asbigcard 3");
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(arena->pbArena->CachedFaceBytes(), 10 * small);
    Run("movecard 2 2 -1 -1");
    EXPECT_EQ(arena->pbArena->CachedFaceBytes(), 9 * small);
    // At 400 % the faces are 16 times larger; the kept ones still fit the budget.
    for (int i = 0; i < 20; ++i) {
        arena->ZoomIn();
    }
    arena->pbArena->horizontalScrollBar()->setValue(0);
    arena->pbArena->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_GT(arena->pbArena->CachedFaceBytes(), 0);
    EXPECT_LE(arena->pbArena->CachedFaceBytes(), 9 * small * 16);
}

TEST_F(FieldTest, TheLayoutIsRememberedBetweenRuns) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tabrillo.conf"));
    Settings::Open(file);
    arena->ZoomIn();
    arena->ZoomIn();
    arena->resize(760, 520);
    arena->findChild<QSplitter*>()->setSizes({500, 260});
    QTest::qWait(0);
    FileWrites writes(dir.path());
    arena->close();  // closing saves the window's layout, the file written once
    EXPECT_EQ(writes.Count(QStringLiteral("tabrillo.conf")), 1);

    // The next run reads the file afresh.
    Settings::Close();
    Settings::Open(file);
    frmArena again(table, sender, TestCardPainter(), QString());
    again.RestoreLayout();
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    EXPECT_DOUBLE_EQ(again.Zoom(), 1.25);
    EXPECT_EQ(again.size(), QSize(760, 520));
    EXPECT_EQ(again.pbToolbar->width(), 260);
    // The panel's controls use its width; the list keeps eight lines.
    EXPECT_EQ(again.lbCardList->width(), 260 - frmArena::Twips(120) - frmArena::Twips(135));
    EXPECT_EQ(again.txtLog->width(), again.lbCardList->width());

    // Values that cannot be used are no reason not to start.
    Settings::Set(setting::kArenaZoom, QStringLiteral("lots"));
    Settings::Set(setting::kArenaGeometry, QByteArray("\x01\x02"));
    Settings::Set(setting::kArenaPanelState, QByteArray("nonsense"));
    frmArena third(table, sender, TestCardPainter(), QString());
    third.RestoreLayout();
    third.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&third));
    EXPECT_DOUBLE_EQ(third.Zoom(), 1.0);
    EXPECT_EQ(third.pbToolbar->width(), third.width() / 4);
    Settings::Close();
}

TEST_F(FieldTest, TheFirstWindowFitsTheScreen) {
    const QSize room = arena->screen()->availableGeometry().size();
    frmArena fresh(table, sender, TestCardPainter(), QString());
    EXPECT_LE(fresh.width(), std::min(900, room.width()));
    EXPECT_LE(fresh.height(), std::min(620, room.height()));
}

TEST_F(FieldTest, LongHandNamesAreElidedToTheListsWidth) {
    const QFontMetrics fm(arena->font());
    const QString text = QStringLiteral("1M\tSmoldering Oath of the Long Name");
    EXPECT_EQ(CardListDelegate::FittedText(text, fm, 2000), text);
    const QString narrow = CardListDelegate::FittedText(text, fm, 170);
    EXPECT_TRUE(narrow.startsWith(QStringLiteral("1M\tSmoldering")));
    EXPECT_TRUE(narrow.endsWith(QChar(0x2026)));
    EXPECT_LE(fm.horizontalAdvance(narrow.mid(3)), 170);
}

TEST_F(FieldTest, TheWholeGameFromTheKeyboard) {
    SetUpConnected();
    Run("movecard 17 0 100 50");
    Run("movecard 18 0 200 50");
    Run("movecard 21 0 100 150");
    Run("drawcard 1");  // card 20 into the hand
    // Tab from the log leaves it (no tab character typed) and reaches the field.
    arena->txtLog->setFocus();
    const QString logBefore = arena->txtLog->toPlainText();
    QWidget* reached = nullptr;
    for (int i = 0; i < 6 && reached != arena->pbArena; ++i) {
        Key(Qt::Key_Tab);
        reached = QApplication::focusWidget();
    }
    EXPECT_EQ(arena->txtLog->toPlainText(), logBefore);
    ASSERT_EQ(reached, arena->pbArena);
    const Int16 first = arena->pbArena->CurrentCid();
    EXPECT_NE(first, 0);

    arena->pbArena->SetCurrentCid(17);
    Key(Qt::Key_Right);
    EXPECT_EQ(arena->pbArena->CurrentCid(), 18);
    Key(Qt::Key_Left);
    Key(Qt::Key_Down);
    EXPECT_EQ(arena->pbArena->CurrentCid(), 21);
    Key(Qt::Key_Space);  // Bob's card: the controller message, nothing sent
    EXPECT_EQ(messages, std::vector<QString>{
                            "You are not the card's controller. You may not manipulate it."});
    Key(Qt::Key_Up);
    EXPECT_EQ(arena->pbArena->CurrentCid(), 17);
    sender.lines.clear();
    Key(Qt::Key_Space);
    Key(Qt::Key_Space);
    Key(Qt::Key_Return);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(sender.lines, (Lines{"tapcard 17", "untapcard 17", "tofront 17",
                                   "movecard 17 0 110 50", "movecard 17 0 110 60"}));
    Key(Qt::Key_V);
    EXPECT_EQ(cardInfos, std::vector<std::string>{"Forest"});
    Key(Qt::Key_Menu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return arena->popupArenaCard->isVisible(); }, 2000));
    EXPECT_EQ(arena->PopupCid(), 17);
    QTest::keyClick(arena->popupArenaCard, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !arena->popupArenaCard->isVisible(); }, 2000));

    // In the hand list: Enter plays the selected card to a free place on the field.
    sender.lines.clear();
    arena->lbCardList->setFocus();
    arena->lbCardList->setCurrentRow(0);
    Key(Qt::Key_Return);
    ASSERT_EQ(sender.lines.size(), 1u);
    ASSERT_NE(Pic(20), nullptr) << sender.lines[0];
    for (Int16 other : {17, 18, 21}) {
        EXPECT_FALSE(Pic(20)->geometry().intersects(Pic(other)->geometry())) << other;
    }
    EXPECT_TRUE(Field()->rect().contains(arena->pbArena->ViewRect(Pic(20)->geometry())));
}

TEST_F(FieldTest, TheHandListsKeysOpenItsPopupAndViewTheCard) {
    SetUpGame(kModeSolitaire, 1, {"Forest", "Alpha"});
    Run("drawcard 1");  // Alpha
    arena->lbCardList->setFocus();
    arena->lbCardList->setCurrentRow(0);
    Key(Qt::Key_V);
    EXPECT_EQ(cardInfos, std::vector<std::string>{"Alpha"});
    Key(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return arena->popupCLVHand->isVisible(); }, 2000));
    EXPECT_EQ(arena->PopupCid(), 2);
    QTest::keyClick(arena->popupCLVHand, Qt::Key_Escape);
}

// Every interface under root, depth first.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    if (root == nullptr) {
        return;
    }
    visit(root);
    for (int i = 0; i < root->childCount(); ++i) {
        Walk(root->child(i), visit);
    }
}

TEST_F(FieldTest, AssistiveToolsReadTheFieldsCardsAndTheSidePanel) {
    SetUpConnected();
    table.Players[2].Name = "Bob";
    Run("movecard 17 0 100 50");
    Run("movecard 21 0 200 50");
    Run("asbigcard 21");
    Run("tapcard 17");
    Run("drawcard 1");  // card 20
    arena->pbArena->setFocus();
    arena->pbArena->SetCurrentCid(21);

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(arena.get());
    QAccessibleInterface* field = nullptr;
    QAccessibleInterface* list = nullptr;
    QAccessibleInterface* log = nullptr;
    bool updateButtonSeen = false;
    Walk(window, [&](QAccessibleInterface* i) {
        if (i->object() == arena->pbArena) {
            field = i;
        } else if (i->object() == arena->lbCardList) {
            list = i;
        } else if (i->object() == arena->txtLog) {
            log = i;
        } else if (i->object() == static_cast<QObject*>(arena->cmdUpdateCardList)) {
            updateButtonSeen = true;
        }
    });
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Your hand"));
    ASSERT_GE(list->childCount(), 1);
    QStringList items;
    Walk(list, [&](QAccessibleInterface* i) {
        if (i->role() == QAccessible::ListItem || i->role() == QAccessible::Cell) {
            items << i->text(QAccessible::Name);
        }
    });
    EXPECT_EQ(items, QStringList{QStringLiteral("Forest, no cost")});
    ASSERT_NE(field, nullptr) << "the field is in the window's tree";
    EXPECT_FALSE(updateButtonSeen) << "the hidden update button is not offered";
    EXPECT_EQ(field->role(), QAccessible::List);
    EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Playing field"));
    ASSERT_EQ(field->childCount(), 2);

    QAccessibleInterface* forest = field->child(0);
    QAccessibleInterface* alpha = field->child(1);
    EXPECT_EQ(forest->text(QAccessible::Name), QStringLiteral("Forest"));
    EXPECT_EQ(forest->role(), QAccessible::ListItem);
    EXPECT_TRUE(forest->state().checkable);
    EXPECT_TRUE(forest->state().checked) << "tapped";
    EXPECT_TRUE(forest->state().focusable);
    EXPECT_EQ(forest->text(QAccessible::Description),
              QStringLiteral("Land, controlled by Ann, at 100, 50, tapped"));
    EXPECT_EQ(alpha->text(QAccessible::Name), QStringLiteral("Alpha"));
    EXPECT_FALSE(alpha->state().checked);
    EXPECT_EQ(alpha->text(QAccessible::Description),
              QStringLiteral("Summon Beast, 2/3, controlled by Bob, at 200, 50, big"));
    EXPECT_TRUE(alpha->state().focused);
    EXPECT_EQ(field->focusChild(), alpha);
    EXPECT_EQ(field->indexOfChild(alpha), 1);
    EXPECT_EQ(alpha->parent(), field);
    EXPECT_EQ(alpha->rect(), QRect(Field()->mapToGlobal(QPoint(200, 50)), QSize(80, 93)));
    EXPECT_EQ(field->childAt(alpha->rect().center().x(), alpha->rect().center().y()), alpha);

    // Acting through the interface is acting through the window: the same lines.
    sender.lines.clear();
    QAccessibleActionInterface* actions = forest->actionInterface();
    ASSERT_NE(actions, nullptr);
    // The actions run right after the tool's call, which never waits for them.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(sender.lines, Lines{});
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(sender.lines, (Lines{"untapcard 17", "tofront 17"}));
    EXPECT_FALSE(forest->state().checked);
    EXPECT_EQ(field->indexOfChild(forest), 1) << "in front now";

    // A card that leaves the field leaves the tree; its interface goes with it.
    Run("movecard 21 5 -1 -1");
    EXPECT_EQ(field->childCount(), 1);
    EXPECT_EQ(arena->pbArena->CardInterface(21), nullptr);

    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->text(QAccessible::Name), QStringLiteral("Log"));
}

TEST(SpokenItemTextTest, NameFirstThenTheCostSymbolBySymbol) {
    Card card;
    card.Name = "Smoldering Oath";
    for (const auto& [cost, spoken] :
         std::vector<std::pair<NullableText, const char*>>{
             {"1M", "Smoldering Oath, cost 1 M"},
             {"12MM", "Smoldering Oath, cost 12 M M"},
             {"XM", "Smoldering Oath, cost X M"},
             {std::nullopt, "Smoldering Oath, no cost"}}) {
        card.CastingCost = cost;
        EXPECT_EQ(SpokenItemText(card, true), QString::fromUtf8(spoken));
    }
    EXPECT_EQ(SpokenItemText(card, false), QStringLiteral("Smoldering Oath"));
}

}  // namespace
}  // namespace tabrillo::testing
