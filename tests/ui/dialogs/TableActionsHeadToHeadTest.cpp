// Two whole programs (windows included) in one process over loopback TCP: the table actions
// played through the real windows (exile, arrows, attached cards, phases, marks and notes too),
// and with them switched off in one program.
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QSpinBox>
#include <QToolButton>

#include "core/table/TableActions.h"
#include "ui/arena/ArenaField.h"
#include "ui/arena/CardPicture.h"
#include "ui/arena/PhaseBar.h"
#include "ui/actions/dlgCounters.h"
#include "ui/actions/dlgCreateToken.h"
#include "ui/actions/frmLookAtTop.h"
#include "ui/actions/frmReveal.h"
#include "ui/dialogs/TwoWindows.h"

namespace tabrillo::testing {
namespace {

ExtensionSet WithoutActions() {
    ExtensionSet set = ExtensionSet::All();
    set.Remove(Extension::Actions);
    return set;
}

struct Game {
    Side& first;  // player 1
    Side& other;
    qsizetype firstLog = 0, otherLog = 0;

    void Mark() {
        firstLog = first.LogLines().size();
        otherLog = other.LogLines().size();
    }
    // Waits until the other table has shown what the first one did since Mark; those lines.
    QStringList Told(qsizetype atLeast = 1) {
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return first.LogLines().size() - firstLog >= atLeast &&
                   other.LogLines().mid(otherLog) == first.LogLines().mid(firstLog);
        }, 20000));
        EXPECT_EQ(CanonicalDump(first.table(), false), CanonicalDump(other.table(), false));
        const QStringList told = first.LogLines().mid(firstLog);
        Mark();
        return told;
    }
};

// The list row of cid in a program's card list; -1 when it is not listed.
int RowOf(frmArena& arena, Int16 cid) {
    for (int row = 0; row < arena.lbCardList->count(); ++row) {
        if (arena.lbCardList->item(row)->data(Qt::UserRole).toInt() == cid)
            return row;
    }
    return -1;
}

// Chooses item of the hand list's popup for cid, with the keys a player uses.
void ChooseInHand(frmArena& arena, Int16 cid, QAction* item) {
    arena.lbCardList->setFocus();
    arena.lbCardList->setCurrentRow(RowOf(arena, cid));
    QTest::keyClick(arena.lbCardList, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(arena.popupCLVHand->isVisible());
    ASSERT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    QTest::mouseClick(arena.popupCLVHand, Qt::LeftButton, {},
                      arena.popupCLVHand->actionGeometry(item).center());
}

void ChooseOnCard(frmArena& arena, Int16 cid, QAction* item) {
    arena.CardPopup(cid);
    ASSERT_TRUE(arena.popupArenaCard->isVisible());
    ASSERT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    QTest::mouseClick(arena.popupArenaCard, Qt::LeftButton, {},
                      arena.popupArenaCard->actionGeometry(item).center());
}

// Where a point of card cid's picture lies on the field's widget.
QPoint OnCard(frmArena& arena, Int16 cid) {
    return arena.pbArena->FromTable(QPointF(arena.pbCards(cid)->pos() + QPoint(8, 8))).toPoint();
}

// Shift held, a drag from card cid to a point of the field's widget.
void ShiftDrag(frmArena& arena, Int16 cid, QPoint to) {
    QWidget* field = arena.pbArena->viewport();
    QTest::mousePress(field, Qt::LeftButton, Qt::ShiftModifier, OnCard(arena, cid));
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(field->mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(field, &move);
    QTest::mouseRelease(field, Qt::LeftButton, Qt::ShiftModifier, to);
}

// Plays the hand card cid to a free place on the field, as Enter in the hand list does.
void PlayFromHand(frmArena& arena, Int16 cid) {
    arena.cmbCardListView->setCurrentIndex(0);
    arena.lbCardList->setFocus();
    arena.lbCardList->setCurrentRow(RowOf(arena, cid));
    QTest::keyClick(arena.lbCardList, Qt::Key_Return);
}

TEST(TableActionsHeadToHead, EveryActionPlayedThroughTheWindowsReachesTheOtherTable) {
    Side a, b;
    ASSERT_TRUE(a.program && b.program);
    ConnectOverTcp(a, b);
    SetUpGame(a, b);
    if (::testing::Test::HasFatalFailure())
        return;
    Side& first = a.table().LocalPID == 1 ? a : b;
    Side& other = &first == &a ? b : a;
    ASSERT_TRUE(first.router().ExtensionActive(Extension::Actions));
    frmArena& arena = *first.program->arena;
    frmArena& seen = *other.program->arena;
    // Whoever won the lot is player 1; the sentences name the players.
    const QString p1 = QString::fromStdString(first.table().Players[1].Name);
    const QString p2 = QString::fromStdString(first.table().Players[2].Name);
    const auto said = [&](const QString& text) { return QStringList{"@ " + p1 + " " + text}; };
    arena.menuGame_AboutToShow();
    EXPECT_TRUE(arena.menuRollDie->isEnabled());
    Game game{first, other};
    game.Mark();

    // Face down from the hand, then counters on it through the counter dialog.
    const Int16 hidden = first.table().Location(GetLID(1, kKindHand)).front();
    const std::string hiddenName = first.table().CardAt(hidden).Name;
    ChooseInHand(arena, hidden, arena.menuCLVHandPlayFaceDown);
    EXPECT_EQ(game.Told(), said("plays a card face down."));
    ASSERT_NE(seen.pbCards(hidden), nullptr);
    EXPECT_TRUE(seen.pbCards(hidden)->Face()->FaceDown);
    EXPECT_EQ(seen.pbCards(hidden)->Face()->Name, kFaceDownCardName);
    EXPECT_FALSE(seen.CardDescription(hidden).contains(QString::fromStdString(hiddenName)));
    WhenModal<dlgCounters>([](dlgCounters* d) {
        d->cmbName->setCurrentText(QStringLiteral("+1/+1"));
        d->spnCount->setValue(2);
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    arena.CardCounters(hidden, CounterOp::Add);
    EXPECT_EQ(game.Told(),
              said("puts 2 +1/+1 counters on a face-down card (now 2)."));
    EXPECT_EQ(other.table().CardAt(hidden).Counters.Get("+1/+1"), 2);

    // A token, and poison for the opponent.
    WhenModal<dlgCreateToken>([](dlgCreateToken* d) {
        d->txtName->setText(QStringLiteral("Goblin"));
        d->txtPower->setText(QStringLiteral("1"));
        d->txtToughness->setText(QStringLiteral("1"));
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    arena.menuCreateToken_Click();
    EXPECT_EQ(game.Told(), said("creates the token Goblin (1/1)."));
    WhenModal<dlgCounters>([](dlgCounters* d) {
        d->cmbTarget->setCurrentIndex(1);
        d->cmbName->setCurrentText(QStringLiteral("poison"));
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    arena.menuPlayerCounters_Click();
    EXPECT_EQ(game.Told(), QStringList{"@ " + p2 + " gets 1 poison counter (now 1)."});
    EXPECT_TRUE(seen.lblPlayerStatus[2]->text().endsWith(QStringLiteral(", 1 poison")));

    // The top of the deck: only Ann sees it; she puts the top card at the bottom.
    arena.inputPrompt = [](const QString&, const QString&) { return QStringLiteral("2"); };
    arena.menuLookAtTop_Click();
    EXPECT_EQ(game.Told(), said("looks at the top 2 cards of the deck."));
    frmLookAtTop& look = arena.LookAtTopWindow();
    ASSERT_TRUE(look.isVisible());
    EXPECT_FALSE(seen.findChild<frmLookAtTop*>() && seen.LookAtTopWindow().isVisible());
    const Int16 top = look.TopCids().front();
    look.lbTop->setCurrentRow(0);
    QTest::mouseClick(look.btnToBottom, Qt::LeftButton);
    QTest::mouseClick(look.btnOK, Qt::LeftButton);
    EXPECT_EQ(game.Told(), said("puts 1 card on top of the deck and 1 on the bottom."));
    EXPECT_EQ(other.table().Location(GetLID(1, kKindDeck)).front(), top);

    // Revealing: Bob's table shows the faces, Ann's shows nothing.
    arena.menuRevealHand_Click();
    ASSERT_EQ(game.Told().size(), 1);
    frmReveal& reveal = seen.RevealWindow();
    EXPECT_TRUE(reveal.isVisible());
    EXPECT_EQ(reveal.lbCards->count(),
              static_cast<int>(first.table().Location(GetLID(1, kKindHand)).size()));
    EXPECT_FALSE(arena.findChild<frmReveal*>() && arena.RevealWindow().isVisible());
    ChooseOnCard(arena, hidden, arena.menuArenaCardReveal);
    EXPECT_EQ(game.Told(),
              said(QString::fromStdString("reveals a face-down card: " + hiddenName + ".")));
    EXPECT_EQ(reveal.lbCards->item(0)->text(), QString::fromStdString(hiddenName));

    // Chance, the deck bottom, the mulligan, and the card turned up at last.
    arena.inputPrompt = [](const QString&, const QString&) { return QStringLiteral("20"); };
    arena.menuRollDie_Click();
    arena.menuFlipCoin_Click();
    arena.menuRevealRandom_Click();
    const QStringList chance = game.Told(3);
    ASSERT_EQ(chance.size(), 3);
    EXPECT_TRUE(chance[0].startsWith("@ " + p1 + " rolls a 20-sided die: ")) << chance[0].toStdString();
    EXPECT_TRUE(chance[1].startsWith("@ " + p1 + " flips a coin: ")) << chance[1].toStdString();
    const Int16 bottom = first.table().Location(GetLID(1, kKindHand)).front();
    ChooseInHand(arena, bottom, arena.menuCLVHandToDeckBottom);
    EXPECT_EQ(game.Told(), said("puts a card on the bottom of the deck."));
    const int hand = static_cast<int>(first.table().Location(GetLID(1, kKindHand)).size());
    arena.menuMulligan_Click();
    EXPECT_EQ(game.Told(), said(QStringLiteral("takes a mulligan and draws %1 cards.").arg(hand - 1)));
    ChooseOnCard(arena, hidden, arena.menuArenaCardTurnFaceUp);
    EXPECT_EQ(game.Told(),
              said(QString::fromStdString("turns " + hiddenName + " face up.")));
    EXPECT_EQ(seen.pbCards(hidden)->Face()->Name, hiddenName);
    ChooseOnCard(arena, hidden, arena.menuArenaCardToDeckBottom);
    EXPECT_EQ(game.Told(),
              said(QString::fromStdString("puts " + hiddenName + " on the bottom of the deck.")));

    // Exile from the hand, face up and face down, and the deck's top from the Game menu.
    arena.menuDrawCard_Click();
    arena.menuDrawCard_Click();
    game.Told(2);
    const auto inHand = [&] { return first.table().Location(GetLID(1, kKindHand)); };
    const auto name = [&](Int16 cid) { return QString::fromStdString(first.table().CardAt(cid).Name); };
    const Int16 exiled = inHand().front();
    ChooseInHand(arena, exiled, arena.menuCLVHandExile);
    EXPECT_EQ(game.Told(), said("exiles " + name(exiled) + " from hand."));
    const Int16 secret = inHand().front();
    ChooseInHand(arena, secret, arena.menuCLVHandExileFaceDown);
    EXPECT_EQ(game.Told(), said("exiles a card face down from hand."));
    seen.cmbCardListView->setCurrentIndex(6);  // the opponent's face-down exile
    EXPECT_EQ(seen.cmbCardListView->currentText(), "Opponent's face-down exile (1)");
    ASSERT_EQ(seen.lbCardList->count(), 1);
    EXPECT_EQ(seen.lbCardList->item(0)->text(), "Face-down card");
    const Int16 deckTop = first.table().Location(GetLID(1, kKindDeck)).back();
    arena.menuGame_AboutToShow();
    arena.menuExileTop->trigger();
    EXPECT_EQ(game.Told(), said("pulls " + name(deckTop) + " from library and exiles it."));

    // Two cards on the field; an arrow chosen with a click, one at the opponent by Shift+drag.
    const Int16 A = inHand()[0], B = inHand()[1];
    PlayFromHand(arena, A);
    PlayFromHand(arena, B);
    game.Told(2);
    ChooseOnCard(arena, A, arena.menuArenaCardPointAt);
    QTest::mouseClick(arena.pbArena->viewport(), Qt::LeftButton, {}, OnCard(arena, B));
    EXPECT_EQ(game.Told(), said("points " + name(A) + " at " + name(B)));
    QLabel* opponent = arena.lblPlayerStatus[2];
    ShiftDrag(arena, B,
              arena.pbArena->viewport()->mapFromGlobal(opponent->mapToGlobal(opponent->rect().center())));
    EXPECT_EQ(game.Told(), said("points " + name(B) + " at " + p2));
    EXPECT_EQ(seen.pbArena->Overlay().Arrows().size(), 2u);

    // Attached by the keyboard's choice, marked, noted.
    ChooseOnCard(arena, B, arena.menuArenaCardAttach);
    QTest::mouseClick(arena.pbArena->viewport(), Qt::LeftButton, {}, OnCard(arena, A));
    EXPECT_EQ(game.Told(), said("attaches " + name(B) + " to " + name(A)));
    EXPECT_TRUE(seen.CardDescription(B).contains("attached to " + name(A)));
    ChooseOnCard(arena, A, arena.menuArenaCardNoUntap);
    EXPECT_EQ(game.Told(), said("marks " + name(A) + ": doesn't untap."));
    arena.inputPrompt = [](const QString&, const QString&) {
        return QStringLiteral("+2/+2 until end of turn");
    };
    ChooseOnCard(arena, A, arena.menuArenaCardNote);
    EXPECT_EQ(game.Told(), said("writes a note on " + name(A) + ": '+2/+2 until end of turn'"));
    EXPECT_EQ(seen.pbCards(A)->Face()->Note, "+2/+2 until end of turn");

    // The phase bar on both tables: shown from the menu, stepped, clicked.
    arena.menuGame_AboutToShow();
    arena.menuShowPhases->trigger();
    EXPECT_EQ(game.Told(), said("shows the turn phases."));
    EXPECT_TRUE(seen.pbPhases->isVisible());
    // Its key (Ctrl+P) is the item's; two windows in one process take turns at being active.
    arena.menuNextPhase->trigger();
    EXPECT_EQ(game.Told(), said("sets the phase to untap."));
    QTest::mouseClick(arena.pbPhases->Button(5), Qt::LeftButton);
    EXPECT_EQ(game.Told(), said("sets the phase to combat."));
    EXPECT_EQ(seen.pbPhases->Phase(), 5);

    // Detached, the arrows taken away, and that taken back with Undo on both tables.
    ChooseOnCard(arena, B, arena.menuArenaCardDetach);
    EXPECT_EQ(game.Told(), said("detaches " + name(B) + " from " + name(A) + "."));
    arena.menuGame_AboutToShow();
    arena.menuRemoveArrows->trigger();
    EXPECT_EQ(game.Told(), said("removes 2 arrows."));
    EXPECT_TRUE(seen.pbArena->Overlay().Arrows().empty());
    arena.menuUndo->trigger();
    EXPECT_EQ(game.Told(3).front(), "@ " + p1 + " takes back: removing 2 arrows.");
    EXPECT_EQ(seen.pbArena->Overlay().Arrows().size(), 2u);
}

// One program with the table actions switched off: in both windows their items are disabled
// from the moment the offers are known, choosing them does nothing, and the two logs show only
// the plain line played after them.
TEST(TableActionsHeadToHead, SwitchedOffInOneProgramTheirItemsAreDisabledAndNothingIsSent) {
    Side a, b(WithoutActions());
    ASSERT_TRUE(a.program && b.program);
    ConnectOverTcp(a, b);
    SetUpGame(a, b);
    if (::testing::Test::HasFatalFailure())
        return;
    for (Side* side : {&a, &b}) {
        frmArena& arena = *side->program->arena;
        arena.menuGame_AboutToShow();  // as the Game menu opens
        EXPECT_TRUE(side->router().ExtensionActive(Extension::Resume));
        EXPECT_FALSE(side->router().ExtensionActive(Extension::Actions));
        for (QAction* item : {arena.menuCreateToken, arena.menuPlayerCounters,
                              arena.menuLookAtTop, arena.menuRevealHand, arena.menuRevealRandom,
                              arena.menuMulligan, arena.menuRollDie, arena.menuFlipCoin,
                              arena.menuExileTop, arena.menuExileTopFaceDown,
                              arena.menuRemoveArrows, arena.menuGamePhases->menuAction(),
                              arena.menuShowPhases, arena.menuNextPhase}) {
            EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
        }
        EXPECT_TRUE(arena.menuDrawCard->isEnabled());
    }
    Side& first = a.table().LocalPID == 1 ? a : b;
    Side& other = &first == &a ? b : a;
    Game game{first, other};
    game.Mark();
    for (Side* side : {&a, &b}) {
        frmArena& arena = *side->program->arena;
        arena.inputPrompt = [](const QString&, const QString&) { return QStringLiteral("6"); };
        const Int16 pid = side->table().LocalPID;
        const Int16 card = side->table().Location(GetLID(pid, kKindHand)).front();
        arena.menuRollDie_Click();
        arena.menuFlipCoin_Click();
        arena.menuRevealHand_Click();
        arena.menuRevealRandom_Click();
        arena.menuMulligan_Click();
        arena.menuLookAtTop_Click();
        arena.menuCreateToken_Click();  // no dialog opens
        arena.menuPlayerCounters_Click();
        arena.menuExileTop->trigger();
        arena.menuNextPhase_Click();
        arena.Phases().ToggleShown();
        arena.TableActions().ExileTop(true);
        arena.lbCardList->setFocus();
        arena.lbCardList->setCurrentRow(RowOf(arena, card));
        QTest::keyClick(arena.lbCardList, Qt::Key_F10, Qt::ShiftModifier);
        ASSERT_TRUE(arena.popupCLVHand->isVisible());
        EXPECT_FALSE(arena.menuCLVHandPlayFaceDown->isEnabled());
        EXPECT_FALSE(arena.menuCLVHandReveal->isEnabled());
        EXPECT_FALSE(arena.menuCLVHandExile->isEnabled());
        EXPECT_FALSE(arena.menuCLVHandExileFaceDown->isEnabled());
        EXPECT_TRUE(arena.menuCLVHandBury->isEnabled());
        arena.popupCLVHand->hide();
    }
    // Only the plain line went anywhere.
    first.program->arena->menuDrawCard_Click();
    EXPECT_EQ(game.Told(),
              QStringList{"@ " + QString::fromStdString(first.table().Players[1].Name) +
                          " draws a card."});

    // The items follow what the programs speak without the menu being opened: Bob's program
    // taking them up now finds them offered by Ann's.
    b.router().SetLocalExtensions(ExtensionSet::All());
    EXPECT_TRUE(b.program->arena->menuRollDie->isEnabled());
    EXPECT_FALSE(a.program->arena->menuRollDie->isEnabled());
}

}  // namespace
}  // namespace tabrillo::testing
