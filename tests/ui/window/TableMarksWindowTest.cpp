// Exile, arrows, attached cards, the turn phases, the doesn't-untap mark and notes in the table
// window: the lines the menus, the field's keys, Shift+drag and the phase bar send, what the
// field and the card list show of them, and nothing of them without the peer's offer.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>

#include "ArenaFixture.h"
#include "ui/arena/CardListItems.h"
#include "ui/arena/PhaseBar.h"
#include "ui/common/Settings.h"
#include "ui/window/PhaseCommands.h"

namespace tabrillo::testing {
namespace {

using Lines = std::vector<std::string>;

class TableMarksWindowTest : public ArenaTest {
  protected:
    // Ann (local, cards 1..20: Forests) against Bob (cards 21..23: Alpha, Plain Thing, Alpha);
    // cards 17 and 18 of Ann's and 21 of Bob's on the field.
    void SetUp() override {
        ArenaTest::SetUp();
        SetUpGame(kModeConnected, 1, Many("Forest", 20), {"Alpha", "Plain Thing", "Alpha"});
        Run("movecard 17 0 40 40");
        Run("movecard 18 0 160 40");
        Run("movecard 21 0 280 40");
        sender.lines.clear();
    }
    void TearDown() override {
        Settings::Close();
        ArenaTest::TearDown();
    }

    // A move with the left button held (QTest moves to the centre when given (0, 0)).
    void MoveWithLeftDown(QPoint pos) {
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(Field()->mapToGlobal(pos)),
                         Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(Field(), &move);
    }
    // Shift pressed on card from, dragged, released at a point of the field's widget.
    void ShiftDrag(Int16 from, QPoint to) {
        QTest::mousePress(Field(), Qt::LeftButton, Qt::ShiftModifier, At(from, QPoint(5, 5)));
        MoveWithLeftDown(At(from, QPoint(20, 20)));
        MoveWithLeftDown(to);
        EXPECT_TRUE(arena->pbArena->Overlay().HasPending()) << "the arrow follows the pointer";
        QTest::mouseRelease(Field(), Qt::LeftButton, Qt::ShiftModifier, to);
        EXPECT_FALSE(arena->pbArena->Overlay().HasPending());
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(arena->pbArena, key, mods);
    }
    // The card list's view showing location lid.
    void ShowList(Int16 lid) {
        for (int i = 0; i < arena->cmbCardListView->count(); ++i) {
            arena->cmbCardListView->setCurrentIndex(i);
            if (arena->CardListLID() == lid)
                return;
        }
        ADD_FAILURE() << "no view of location " << lid;
    }
    QStringList ListTexts() const {
        QStringList texts;
        for (int row = 0; row < arena->lbCardList->count(); ++row)
            texts << arena->lbCardList->item(row)->text();
        return texts;
    }
};

TEST_F(TableMarksWindowTest, ShiftDragDrawsAnArrowToACardOrAPlayer) {
    ShiftDrag(17, At(21, QPoint(10, 10)));
    EXPECT_EQ(sender.lines, Lines{"arrow 1 17 card 21"});
    // Onto the opponent's status line: an arrow at him.
    QLabel* bob = arena->lblPlayerStatus[2];
    const QPoint onBob = Field()->mapFromGlobal(bob->mapToGlobal(bob->rect().center()));
    ShiftDrag(18, onBob);
    EXPECT_EQ(sender.lines.back(), "arrow 1 18 player 2");
    // Back onto itself or the bare field: nothing; the arrows show, a player's with its tag.
    ShiftDrag(18, At(18, QPoint(30, 30)));
    ShiftDrag(18, OnField(QPoint(400, 300)));
    EXPECT_EQ(sender.lines.size(), 2u);
    ASSERT_EQ(arena->pbArena->Overlay().Arrows().size(), 2u);
    EXPECT_EQ(arena->pbArena->Overlay().Arrows()[1].toName, "Bob");
    EXPECT_EQ(table.CardAt(17).Location, kLidField) << "no card moved";
}

TEST_F(TableMarksWindowTest, TheKeyboardChoosesATargetFromTheFocusedCard) {
    arena->pbArena->setFocus();
    arena->pbArena->SetCurrentCid(17);
    Key(Qt::Key_P);
    EXPECT_EQ(arena->Input().ChoosingTarget(), FieldInput::Target::PointAt);
    Key(Qt::Key_Right);  // to card 18, then to Bob's 21
    EXPECT_TRUE(arena->pbArena->Overlay().HasPending());
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    EXPECT_EQ(sender.lines, Lines{"arrow 1 17 card 21"});
    EXPECT_EQ(arena->pbArena->CurrentCid(), 17) << "the focus goes back to the card";
    // Escape gives the choice up; nothing else acts on a card meanwhile.
    Key(Qt::Key_A);
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);  // chooses, as Enter does
    EXPECT_EQ(sender.lines.back(), "attach 17 18");
    Key(Qt::Key_P);
    Key(Qt::Key_Escape);
    Key(Qt::Key_Return);  // back to its own meaning: to the front
    EXPECT_EQ(sender.lines.back(), "tofront 17");
    EXPECT_EQ(arena->Input().ChoosingTarget(), FieldInput::Target::None);
    // The opponent's card may be pointed from but not attached.
    arena->pbArena->SetCurrentCid(21);
    Key(Qt::Key_A);
    EXPECT_EQ(arena->Input().ChoosingTarget(), FieldInput::Target::None);
    EXPECT_EQ(messages.back(), "You are not the card's controller. You may not manipulate it.");
}

TEST_F(TableMarksWindowTest, TheCardPopupMakesEveryMarkAndTakesItBack) {
    ChooseOnCard(17, arena->menuArenaCardPointAt);
    QTest::mouseClick(Field(), Qt::LeftButton, {}, At(21, QPoint(8, 8)));  // a click chooses
    arena->CardPopup(17);
    QMenu* players = arena->popupArenaCardPointAtPlayer;
    ASSERT_TRUE(QTest::qWaitFor([&] { return arena->popupArenaCard->isVisible(); }, 2000));
    arena->popupArenaCard->hide();
    EXPECT_EQ(players->actions()[1]->text(), "Player &2: Bob");
    players->actions()[1]->trigger();
    ChooseOnCard(17, arena->menuArenaCardAttach);
    QTest::mouseClick(Field(), Qt::LeftButton, {}, At(18, QPoint(8, 8)));
    ChooseOnCard(17, arena->menuArenaCardNoUntap);
    answers = {QStringLiteral("+2/+2 until end of turn")};
    ChooseOnCard(18, arena->menuArenaCardNote);
    EXPECT_EQ(prompts.back().first, "Note on Forest (at most 200 characters, empty to clear it):");
    EXPECT_EQ(sender.lines,
              (Lines{"arrow 1 17 card 21", "arrow 1 17 player 2", "attach 17 18", "nountap 17 1",
                     "setnote 18 \"+2/+2 until end of turn\""}));
    // What is on shows in the popup, and each is taken off again.
    sender.lines.clear();
    arena->CardPopup(17);
    ASSERT_TRUE(QTest::qWaitFor([&] { return arena->popupArenaCard->isVisible(); }, 2000));
    EXPECT_TRUE(arena->menuArenaCardNoUntap->isChecked());
    EXPECT_TRUE(arena->menuArenaCardDetach->isEnabled());
    arena->popupArenaCard->hide();
    ChooseOnCard(17, arena->menuArenaCardNoUntap);
    ChooseOnCard(17, arena->menuArenaCardDetach);
    ChooseOnCard(17, arena->menuArenaCardRemoveArrows);
    answers = {QString()};
    ChooseOnCard(18, arena->menuArenaCardNote);
    EXPECT_EQ(prompts.back().second, "+2/+2 until end of turn");
    EXPECT_EQ(sender.lines, (Lines{"nountap 17 0", "detach 17", "removearrow 1 17 player 2",
                                   "removearrow 1 17 card 21", "setnote 18 \"\""}));
    // A note too long is refused in words, and nothing is sent.
    sender.lines.clear();
    answers = {QString(201, QLatin1Char('n'))};
    ChooseOnCard(18, arena->menuArenaCardNote);
    EXPECT_EQ(messages.back(), "A note holds at most 200 characters.");
    EXPECT_TRUE(sender.lines.empty());
    // Exile, face up and face down; the deck's top from the Game menu.
    ChooseOnCard(17, arena->menuArenaCardExile);
    ChooseOnCard(18, arena->menuArenaCardExileFaceDown);
    Choose(arena->menuGame, arena->menuExileTop);
    EXPECT_EQ(sender.lines, (Lines{"exile 17", "exilefacedown 18", "exile 20"}));
}

TEST_F(TableMarksWindowTest, TheNotesOfAHostAndItsCardsLieOneUnderTheOther) {
    Run("movecard 19 0 400 200");
    for (const char* line : {"setnote 17 \"equipped\"", "setnote 19 \"+1/+0\"", "attach 19 18",
                             "attach 17 18", "setnote 18 \"host\""})
        Run(line);
    const FieldOverlay& overlay = arena->pbArena->Overlay();
    const QRect host = overlay.NoteRect(*Pic(18));
    const QRect first = overlay.NoteRect(*Pic(17));
    const QRect second = overlay.NoteRect(*Pic(19));
    const QRect stack = arena->pbArena->ViewRect(Pic(19)->geometry());
    EXPECT_GT(host.top(), stack.bottom()) << "under the whole stack";
    EXPECT_GT(first.top(), host.bottom());
    EXPECT_GT(second.top(), first.bottom()) << "in card id order";
    // Without the host's note the others close up under the stack.
    Run("setnote 18 \"\"");
    EXPECT_EQ(overlay.NoteRect(*Pic(17)).top(), host.top());
}

TEST_F(TableMarksWindowTest, TheExilesShowInTheCardListWithTheirCounts) {
    Run("exile 17");
    Run("exilefacedown 18");
    Run("exilefacedown 22");  // Bob's Plain Thing, from his deck
    ShowList(GetLID(1, kKindExile));
    EXPECT_EQ(arena->cmbCardListView->currentText(), "Your exile (1)");
    EXPECT_EQ(ListTexts(), QStringList{"Forest"});
    ShowList(GetLID(1, kKindFaceDownExile));
    EXPECT_EQ(ListTexts(), QStringList{"Forest"}) << "the owner sees his face-down exile";
    ShowList(GetLID(2, kKindFaceDownExile));
    EXPECT_EQ(arena->cmbCardListView->currentText(), "Opponent's face-down exile (1)");
    EXPECT_EQ(ListTexts(), QStringList{"Face-down card"}) << "the other player does not";
    arena->lbCardList->setCurrentRow(0);
    arena->ViewCard(22);
    EXPECT_EQ(cardInfos.back(), "Face-down card");
    // The own exile's popup: back to the hand, or turned face down in place.
    ShowList(GetLID(1, kKindExile));
    arena->lbCardList->setFocus();
    arena->lbCardList->setCurrentRow(0);
    QTest::keyClick(arena->lbCardList, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(arena->popupCLVSelfExile->isVisible());
    EXPECT_TRUE(arena->menuCLVSelfExileFaceDown->isEnabled());
    EXPECT_FALSE(arena->menuCLVSelfExileFaceUp->isEnabled());
    ClickItem(arena->popupCLVSelfExile, arena->menuCLVSelfExileToHand);
    EXPECT_EQ(sender.lines, Lines{"movecard 17 2 -1 -1"});
    EXPECT_EQ(arena->cmbCardListView->itemText(3), "Your exile (0)");
    // Nothing is taken out of the opponent's exiles: Enter plays nothing from there.
    ShowList(GetLID(2, kKindFaceDownExile));
    arena->lbCardList->setFocus();
    arena->lbCardList->setCurrentRow(0);
    QTest::keyClick(arena->lbCardList, Qt::Key_Return);
    EXPECT_EQ(sender.lines.size(), 1u);
}

TEST_F(TableMarksWindowTest, ThePhaseBarShowsOnBothTablesAndStepsWithItsKey) {
    EXPECT_FALSE(arena->pbPhases->isVisible()) << "off until a player turns it on";
    arena->menuGame_AboutToShow();
    arena->menuShowPhases->trigger();
    EXPECT_EQ(sender.lines, Lines{"showphases 1 1"});
    EXPECT_TRUE(arena->pbPhases->isVisible());
    arena->menuGame_AboutToShow();
    EXPECT_TRUE(arena->menuShowPhases->isChecked());
    // Ctrl+P steps; a click on a phase chooses it; the bar highlights what the table says.
    QTest::keyClick(arena.get(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(arena.get(), Qt::Key_P, Qt::ControlModifier);
    QTest::mouseClick(arena->pbPhases->Button(5), Qt::LeftButton);
    EXPECT_EQ(sender.lines, (Lines{"showphases 1 1", "setphase 1 1", "setphase 1 2", "setphase 1 5"}));
    EXPECT_TRUE(arena->pbPhases->Button(5)->isChecked());
    EXPECT_FALSE(arena->pbPhases->Button(2)->isChecked());
    // The opponent's phase change shows as well; past the end, the turn goes on.
    Run("setphase 2 7");
    EXPECT_TRUE(arena->pbPhases->Button(7)->isChecked());
    sender.lines.clear();
    QTest::keyClick(arena.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(sender.lines, Lines{"nextturn"});
    EXPECT_EQ(arena->pbPhases->Phase(), 0);
    Run("showphases 2 0");  // Bob hides it: gone here too
    EXPECT_FALSE(arena->pbPhases->isVisible());
}

TEST_F(TableMarksWindowTest, EnteringTheUntapAndDrawPhasesDoesTheirWorkWhenSwitchedOn) {
    QTemporaryDir dir;
    Settings::Open(dir.filePath(QStringLiteral("tabrillo.conf")));
    Run("showphases 1 1");
    for (const char* line : {"tapcard 17", "tapcard 18", "nountap 18 1", "tapcard 21"}) Run(line);
    // Switched off (the default): the phases only change.
    arena->Phases().Choose(1);
    EXPECT_EQ(sender.lines, Lines{"setphase 1 1"});
    Run("setphase 1 0");
    PhaseCommands::SetUntapOnEntering(true);
    PhaseCommands::SetDrawOnEntering(true);
    sender.lines.clear();
    arena->Phases().Step(1);
    arena->Phases().Step(1);
    arena->Phases().Step(1);
    // The marked card and the opponent's stay tapped.
    EXPECT_EQ(sender.lines, (Lines{"setphase 1 1", "untapcard 17", "setphase 1 2", "setphase 1 3",
                                   "drawcard 1"}));
    EXPECT_TRUE(table.CardAt(18).Tapped);
    // Back into the draw phase is no new draw, nor on again after stepping back over it; nor
    // is the opponent's turn, nor his choice.
    sender.lines.clear();
    arena->Phases().Step(1);
    arena->Phases().Step(-1);
    arena->Phases().Step(-1);
    arena->Phases().Step(1);
    EXPECT_EQ(sender.lines, (Lines{"setphase 1 4", "setphase 1 3", "setphase 1 2", "setphase 1 3"}));
    Run("nextturn");  // Bob's turn
    sender.lines.clear();
    arena->Phases().Choose(3);
    Run("setphase 2 1");
    EXPECT_EQ(sender.lines, Lines{"setphase 1 3"});
    // Untap Your Permanents passes over the marked card as well.
    sender.lines.clear();
    Run("tapcard 17");
    arena->menuGame_AboutToShow();
    arena->menuUntapPerms->trigger();
    EXPECT_EQ(sender.lines, Lines{"untapcard 17"});
}

TEST_F(TableMarksWindowTest, WithoutThePeersOfferNoneOfItIsSentAndItsItemsAreOff) {
    sender.actionsAvailable = false;
    arena->RefreshActionStates();
    for (QAction* a : {arena->menuExileTop, arena->menuExileTopFaceDown, arena->menuRemoveArrows,
                       arena->menuGamePhases->menuAction(), arena->menuShowPhases,
                       arena->menuNextPhase}) {
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    // The list chooser's exiles are off too, the graveyards on.
    const auto* views = qobject_cast<QStandardItemModel*>(arena->cmbCardListView->model());
    for (int i = 0; i < arena->cmbCardListView->count(); ++i) {
        EXPECT_EQ(views->item(i)->isEnabled(), !IsExileLid(CardListLocation(table, i)))
            << arena->cmbCardListView->itemText(i).toStdString();
    }
    arena->CardPopup(17);
    ASSERT_TRUE(QTest::qWaitFor([&] { return arena->popupArenaCard->isVisible(); }, 2000));
    for (QAction* a : {arena->menuArenaCardExile, arena->menuArenaCardExileFaceDown,
                       arena->menuArenaCardPointAt, arena->menuArenaCardPointAtPlayer,
                       arena->menuArenaCardAttach, arena->menuArenaCardNoUntap,
                       arena->menuArenaCardNote}) {
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    EXPECT_TRUE(arena->menuArenaCardBury->isEnabled());
    arena->popupArenaCard->hide();
    // Nor the keys, Shift+drag, the shortcut or the bar.
    arena->pbArena->setFocus();
    arena->pbArena->SetCurrentCid(17);
    Key(Qt::Key_P);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    QTest::mousePress(Field(), Qt::LeftButton, Qt::ShiftModifier, At(17, QPoint(5, 5)));
    QTest::mouseRelease(Field(), Qt::LeftButton, Qt::ShiftModifier, At(21, QPoint(5, 5)));
    QTest::keyClick(arena.get(), Qt::Key_P, Qt::ControlModifier);
    arena->Phases().ToggleShown();
    for (const std::string& line : sender.lines)
        EXPECT_FALSE(IsTableActionLine(line)) << line;
}

TEST_F(TableMarksWindowTest, AssistiveToolsReadTheMarksInTheCardsDescriptions) {
    for (const char* line : {"attach 18 17", "nountap 17 1", "setnote 17 \"+2/+2 until end of turn\"",
                             "arrow 2 21 card 17", "arrow 1 17 player 2"})
        Run(line);
    EXPECT_EQ(arena->CardDescription(17),
              "Land, controlled by Ann, at 40, 40, doesn't untap, carries Forest, Ann points it at "
              "Bob, Bob points Alpha at it, note: +2/+2 until end of turn");
    EXPECT_EQ(arena->CardDescription(18), "Land, controlled by Ann, at 40, 52, attached to Forest");
    EXPECT_EQ(arena->CardDescription(21),
              "Summon Beast, 2/3, controlled by Bob, at 280, 40, Bob points it at Forest");
    EXPECT_TRUE(arena->CardToolTip(17).contains(QStringLiteral("Note: +2/+2 until end of turn")));
}

}  // namespace
}  // namespace tabrillo::testing
