// Two whole programs (windows included) in one process over loopback TCP: the table actions
// played through the real windows, and with them switched off in one program.
#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>

#include "core/table/TableActions.h"
#include "ui/arena/CardPicture.h"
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
                              arena.menuMulligan, arena.menuRollDie, arena.menuFlipCoin}) {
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
        arena.lbCardList->setFocus();
        arena.lbCardList->setCurrentRow(RowOf(arena, card));
        QTest::keyClick(arena.lbCardList, Qt::Key_F10, Qt::ShiftModifier);
        ASSERT_TRUE(arena.popupCLVHand->isVisible());
        EXPECT_FALSE(arena.menuCLVHandPlayFaceDown->isEnabled());
        EXPECT_FALSE(arena.menuCLVHandReveal->isEnabled());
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
