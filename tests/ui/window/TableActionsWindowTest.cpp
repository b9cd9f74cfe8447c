// The table actions in the window: each item's line, their enabling by the game, the hold and the
// peer's offer, the counter and token dialogs, the look-at-top and reveal windows, the keyboard.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "ArenaFixture.h"
#include "ui/common/ByteText.h"
#include "ui/common/Settings.h"
#include "ui/actions/dlgCounters.h"
#include "ui/actions/dlgCreateToken.h"
#include "ui/actions/frmLookAtTop.h"
#include "ui/actions/frmReveal.h"

namespace tabrillo::testing {
namespace {

using Lines = std::vector<std::string>;

// Runs act on the modal dialog of type T once it is shown (the code under test blocks in exec).
template <typename T>
void OnModal(std::function<void(T*)> act) {
    auto* timer = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, tries, act] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget()); w && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(w);
        } else if (++*tries > 1000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal " << T::staticMetaObject.className();
        }
    });
    timer->start(5);
}

bool Matches(const std::string& line, const char* pattern) {
    return QRegularExpression(QStringLiteral("^%1$").arg(QLatin1String(pattern)))
        .match(QString::fromStdString(line))
        .hasMatch();
}

class TableActionsWindowTest : public ArenaTest {
  protected:
    // Ann (local, cards 1..20: Forests) against Bob (cards 21..23: Alpha, Plain Thing, Alpha).
    void SetUpConnected() {
        SetUpGame(kModeConnected, 1, Many("Forest", 20), {"Alpha", "Plain Thing", "Alpha"});
    }
    std::vector<QAction*> GameActions() const {
        return {arena->menuCreateToken, arena->menuPlayerCounters, arena->menuLookAtTop,
                arena->menuRevealHand,  arena->menuRevealRandom,   arena->menuMulligan,
                arena->menuRollDie,     arena->menuFlipCoin};
    }
    // Selects the list row of cid and opens the list's popup with the keyboard.
    QMenu* ListPopupOn(Int16 cid) {
        arena->lbCardList->setFocus();
        for (int row = 0; row < arena->lbCardList->count(); ++row) {
            if (arena->lbCardList->item(row)->data(Qt::UserRole).toInt() == cid)
                arena->lbCardList->setCurrentRow(row);
        }
        QTest::keyClick(arena->lbCardList, Qt::Key_F10, Qt::ShiftModifier);
        QMenu* shown = arena->popupCLVHand->isVisible()       ? arena->popupCLVHand
                       : arena->popupCLVSelfGrave->isVisible() ? arena->popupCLVSelfGrave
                                                               : nullptr;
        return shown;
    }
    void CloseMenus() {
        for (QMenu* m : {arena->popupArenaCardCounters, arena->popupArenaCard, arena->popupCLVHand,
                         arena->popupCLVSelfGrave, arena->popupPlayerStatus, arena->menuGame}) {
            if (m->isVisible())
                m->hide();
        }
    }
};

TEST_F(TableActionsWindowTest, GameMenuItemsFollowTheGameTheHoldAndThePeersOffer) {
    const auto enabled = [&] {
        arena->menuGame_AboutToShow();
        std::vector<bool> on;
        for (QAction* a : GameActions()) on.push_back(a->isEnabled());
        return on;
    };
    const std::vector<bool> none(8, false), all(8, true);
    EXPECT_EQ(enabled(), none) << "no game";
    SetUpGame(kModeSolitaire, 1, Many("Forest", 3));
    // Hand empty: nothing to mulligan or reveal at random; the deck can be looked at.
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, false, false, true, true}));
    Run("drawcard 1");
    EXPECT_EQ(enabled(), all);
    Run("drawcard 1");
    Run("drawcard 1");
    EXPECT_FALSE((arena->menuGame_AboutToShow(), arena->menuLookAtTop->isEnabled()))
        << "an empty deck has no top";

    // A peer that did not offer them: the program is told, and the items follow at once,
    // without the menu being opened; the plain items stay.
    sender.actionsAvailable = false;
    arena->RefreshActionStates();
    for (QAction* a : GameActions()) EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(arena->menuDrawCard->isEnabled());
    EXPECT_TRUE(arena->menuSendMsg->isEnabled());
    sender.actionsAvailable = true;
    arena->RefreshActionStates();
    EXPECT_TRUE(arena->menuRollDie->isEnabled());
}

// With a peer that did not offer the table actions, no item of theirs is enabled anywhere and
// no way of choosing one sends a line; every other action goes on as before.
TEST_F(TableActionsWindowTest, WithoutThePeersOfferNothingNewIsSent) {
    SetUpConnected();
    Run("movecard 1 0 100 50");
    Run("drawcard 1");  // card 20 in the hand
    Run("movecard 19 1 -1 -1");  // and 19 in the graveyard
    sender.actionsAvailable = false;
    arena->RefreshActionStates();
    answers = {QStringLiteral("6"), QStringLiteral("3")};
    for (QAction* a : GameActions()) a->trigger();  // disabled: nothing happens
    arena->menuRollDie_Click();
    arena->menuLookAtTop_Click();
    arena->menuFlipCoin_Click();
    arena->menuMulligan_Click();
    arena->menuRevealHand_Click();
    arena->menuRevealRandom_Click();
    arena->menuCreateToken_Click();
    arena->menuPlayerCounters_Click(2);
    arena->CardCounters(1, CounterOp::Add);
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(sender.lines, Lines{});

    arena->CardPopup(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return arena->popupArenaCard->isVisible(); }, 2000));
    for (QAction* a : {arena->menuArenaCardCounters, arena->menuArenaCardTurnFaceUp,
                       arena->menuArenaCardReveal, arena->menuArenaCardToDeckBottom}) {
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    EXPECT_TRUE(arena->menuArenaCardTap->isEnabled());
    CloseMenus();
    ASSERT_EQ(ListPopupOn(20), arena->popupCLVHand);
    for (QAction* a : {arena->menuCLVHandPlayFaceDown, arena->menuCLVHandReveal,
                       arena->menuCLVHandToDeckBottom}) {
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    EXPECT_TRUE(arena->menuCLVHandBury->isEnabled());
    CloseMenus();
    arena->cmbCardListView->setCurrentIndex(1);
    ASSERT_EQ(ListPopupOn(19), arena->popupCLVSelfGrave);
    EXPECT_FALSE(arena->menuCLVSelfGraveToDeckBottom->isEnabled());
    CloseMenus();
    EXPECT_EQ(sender.lines, Lines{});
}

TEST_F(TableActionsWindowTest, TheCardPopupSendsEachActionsLine) {
    SetUpConnected();
    Run("movecard 1 0 100 50");
    Run("drawcard 1");  // card 20
    Run("playfacedown 20 200 50");
    Run("drawcard 2");  // Bob's card 23
    Run("playfacedown 23 300 50");
    Run("addcounter 1 charge 2");
    const struct {
        Int16 cid;
        QAction* item;
        std::string line;
    } cases[] = {
        {20, arena->menuArenaCardReveal, "revealcard 1 20"},
        {20, arena->menuArenaCardTurnFaceUp, "turnfaceup 20"},
        {1, arena->menuArenaCardToDeckBottom, "tobottom 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        sender.lines.clear();
        ChooseOnCard(c.cid, c.item);
        EXPECT_EQ(sender.lines, Lines{c.line});
    }
    // Face up now, 20 has nothing to turn or reveal; Bob's card offers nothing but viewing.
    arena->CardPopup(20);
    EXPECT_FALSE(arena->menuArenaCardTurnFaceUp->isEnabled());
    EXPECT_FALSE(arena->menuArenaCardPeek->isEnabled());
    EXPECT_TRUE(arena->menuArenaCardCounters->isEnabled());
    CloseMenus();
    arena->CardPopup(23);
    for (QAction* a : {arena->menuArenaCardCounters, arena->menuArenaCardTurnFaceUp,
                       arena->menuArenaCardPeek, arena->menuArenaCardReveal,
                       arena->menuArenaCardToDeckBottom}) {
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    EXPECT_TRUE(arena->menuArenaCardViewCard->isEnabled());
    CloseMenus();

    // The counters submenu: one more or one less of what the card holds, in one choice.
    Run("movecard 2 0 150 150");
    Run("addcounter 2 \"+1/+1\" 1");
    sender.lines.clear();
    arena->CardPopup(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return arena->popupArenaCard->isVisible(); }, 2000));
    QTest::keyClick(arena->popupArenaCard, Qt::Key_O);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return arena->popupArenaCardCounters->isVisible(); }, 2000));
    QAction* more = nullptr;
    for (QAction* a : arena->popupArenaCardCounters->actions()) {
        if (a->text() == QStringLiteral("Add a +1/+1 Counter (now 1)"))
            more = a;
    }
    ASSERT_NE(more, nullptr);
    ClickItem(arena->popupArenaCardCounters, more);
    EXPECT_EQ(sender.lines, Lines{CardCounterLine(CounterOp::Add, 2, "+1/+1", 1)});
    EXPECT_EQ(table.CardAt(2).Counters.Get("+1/+1"), 2);
    CloseMenus();
}

TEST_F(TableActionsWindowTest, TheListPopupsSendTheirLines) {
    SetUpGame(kModeSolitaire, 1, Many("Forest", 6));
    for (int i = 0; i < 4; ++i) Run("drawcard 1");  // cards 6, 5, 4, 3
    Run("movecard 3 1 -1 -1");
    const struct {
        Int16 cid;
        int view;
        QAction* item;
        const char* pattern;
    } cases[] = {
        {6, 0, arena->menuCLVHandReveal, "revealcard 1 6"},
        {6, 0, arena->menuCLVHandToDeckBottom, "tobottom 6"},
        {5, 0, arena->menuCLVHandPlayFaceDown, "playfacedown 5 \\d+ \\d+"},
        {3, 1, arena->menuCLVSelfGraveToDeckBottom, "tobottom 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        sender.lines.clear();
        arena->cmbCardListView->setCurrentIndex(c.view);
        QMenu* popup = ListPopupOn(c.cid);
        ASSERT_NE(popup, nullptr);
        ClickItem(popup, c.item);
        ASSERT_EQ(sender.lines.size(), 1u);
        EXPECT_TRUE(Matches(sender.lines[0], c.pattern)) << sender.lines[0];
    }
    // Played face down at a free place on the field.
    ASSERT_NE(Pic(5), nullptr);
    EXPECT_TRUE(table.CardAt(5).FaceDown);
    EXPECT_EQ(table.Location(GetLID(1, kKindDeck)).front(), 3) << "the bottom of the deck";
}

TEST_F(TableActionsWindowTest, TheCounterDialogMakesTheLineForACardAndForAPlayer) {
    SetUpConnected();
    Run("movecard 1 0 100 50");
    sender.lines.clear();
    // A name of one's own, two of them.
    OnModal<dlgCounters>([](dlgCounters* d) {
        EXPECT_TRUE(d->optAdd->isChecked());
        EXPECT_FALSE(d->cmbTarget->isVisible()) << "one card, no chooser";
        EXPECT_EQ(d->cmbName->itemText(0), QStringLiteral("+1/+1")) << "the common names";
        d->cmbName->setCurrentText(QStringLiteral("shield"));
        d->spnCount->setValue(2);
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    arena->CardCounters(1, CounterOp::Add);
    EXPECT_EQ(sender.lines, Lines{CardCounterLine(CounterOp::Add, 1, "shield", 2)});

    // Set: the name held comes first, at its count; remove needs a name the card holds.
    sender.lines.clear();
    OnModal<dlgCounters>([](dlgCounters* d) {
        EXPECT_TRUE(d->optSet->isChecked());
        EXPECT_EQ(d->cmbName->currentText(), QStringLiteral("shield"));
        EXPECT_EQ(d->spnCount->value(), 2);
        EXPECT_EQ(d->lblNow->text(), QStringLiteral("Now: 2"));
        d->optRemove->setChecked(true);
        d->cmbName->setCurrentText(QStringLiteral("charge"));
        EXPECT_FALSE(d->btnOK->isEnabled()) << "no charge counters to remove";
        d->cmbName->setCurrentText(QStringLiteral("bad\tname"));
        d->optAdd->setChecked(true);
        EXPECT_FALSE(d->btnOK->isEnabled()) << "a control character";
        d->optSet->setChecked(true);
        d->cmbName->setCurrentText(QStringLiteral("shield"));
        d->spnCount->setValue(0);
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    arena->CardCounters(1, CounterOp::Set);
    EXPECT_EQ(sender.lines, Lines{CardCounterLine(CounterOp::Set, 1, "shield", 0)});
    EXPECT_TRUE(table.CardAt(1).Counters.Empty());

    // The opponent's counters, from the status line's popup: the chooser starts at Bob.
    sender.lines.clear();
    QLabel* bob = arena->lblPlayerStatus[2];
    emit bob->customContextMenuRequested(QPoint(2, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return arena->popupPlayerStatus->isVisible(); }, 2000));
    OnModal<dlgCounters>([](dlgCounters* d) {
        EXPECT_TRUE(d->cmbTarget->isVisible());
        EXPECT_EQ(d->cmbTarget->currentText(), QStringLiteral("Bob"));
        // The card's name used last is no player's: a player's common name comes first.
        EXPECT_EQ(d->cmbName->currentText(), QStringLiteral("poison"));
        d->cmbName->setCurrentText(QStringLiteral("experience"));
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    ClickItem(arena->popupPlayerStatus, arena->menuPlayerStatusCounters);
    EXPECT_EQ(sender.lines, Lines{PlayerCounterLine(CounterOp::Add, 2, "experience", 1)});
    EXPECT_TRUE(arena->lblPlayerStatus[2]->text().endsWith(QStringLiteral(", 1 experience")));
    // Each kind offers its own name used last: Ann holds none, so "experience" again; the card
    // holds none now, so "shield".
    sender.lines.clear();
    OnModal<dlgCounters>([](dlgCounters* d) {
        EXPECT_EQ(d->cmbTarget->currentText(), QStringLiteral("Ann"));
        EXPECT_EQ(d->cmbName->currentText(), QStringLiteral("experience"));
        QTest::mouseClick(d->btnCancel, Qt::LeftButton);
    });
    arena->menuPlayerCounters_Click();
    OnModal<dlgCounters>([](dlgCounters* d) {
        EXPECT_EQ(d->cmbName->currentText(), QStringLiteral("shield"));
        QTest::mouseClick(d->btnCancel, Qt::LeftButton);
    });
    arena->CardCounters(1, CounterOp::Add);
    EXPECT_EQ(sender.lines, Lines{}) << "Cancel sends nothing";
}

TEST_F(TableActionsWindowTest, TheTokenDialogMakesTheLineAndRemembersRecentTokens) {
    QTemporaryDir dir;
    Settings::Open(dir.filePath(QStringLiteral("tabrillo.conf")));
    SetUpGame(kModeSolitaire, 1, Many("Forest", 3));
    const int cards = table.CardCount();
    OnModal<dlgCreateToken>([](dlgCreateToken* d) {
        EXPECT_FALSE(d->btnOK->isEnabled()) << "a token needs a name";
        d->txtName->setText(QStringLiteral("Goblin"));
        d->txtPower->setText(QStringLiteral("1"));
        d->txtToughness->setText(QStringLiteral("1"));
        d->txtText->setText(QStringLiteral("Haste\nand more"));  // one line on the wire
        EXPECT_TRUE(d->btnOK->isEnabled());
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    arena->menuCreateToken_Click();
    ASSERT_EQ(table.CardCount(), cards + 1);
    const Int16 token = static_cast<Int16>(cards + 1);
    ASSERT_NE(Pic(token), nullptr);
    const TokenSpec goblin{"Goblin", "1", "1", "Haste and more"};
    EXPECT_EQ(sender.lines, Lines{CreateTokenLine(1, Pic(token)->x(), Pic(token)->y(), goblin)});
    EXPECT_TRUE(table.CardAt(token).IsToken);

    // Then a nameless-text one; both are listed, newest first, and remembered for the next run.
    OnModal<dlgCreateToken>([](dlgCreateToken* d) {
        ASSERT_EQ(d->lbRecent->count(), 1);
        EXPECT_EQ(d->lbRecent->item(0)->text(), QStringLiteral("Goblin 1/1: Haste and more"));
        d->txtName->setText(QStringLiteral("Treasure"));
        d->txtPower->clear();
        d->txtToughness->clear();
        d->txtText->clear();
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
    });
    arena->menuCreateToken_Click();
    EXPECT_EQ(sender.lines.back(), CreateTokenLine(1, Pic(token + 1)->x(), Pic(token + 1)->y(),
                                                   {"Treasure", "", "", ""}));
    dlgCreateToken next;
    ASSERT_EQ(next.Recent().size(), 2u);
    EXPECT_EQ(next.Recent()[0].name, "Treasure");
    EXPECT_EQ(next.Recent()[1].text, "Haste and more");
    // Choosing a recent token fills the fields.
    OnModal<dlgCreateToken>([](dlgCreateToken* d) {
        d->lbRecent->setCurrentRow(1);
        EXPECT_EQ(d->txtName->text(), QStringLiteral("Goblin"));
        EXPECT_EQ(d->txtPower->text(), QStringLiteral("1"));
        QTest::mouseClick(d->btnCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(next.Ask().has_value());

    // Entries that a line could not carry are left out when read back.
    Settings::Set(setting::kRecentTokens,
                  QByteArray(R"([["Elf","1","1",""],["","","",""],[1,2],"junk",)"
                             R"(["Long","123456789","1",""]])"));
    dlgCreateToken checked;
    ASSERT_EQ(checked.Recent().size(), 1u);
    EXPECT_EQ(checked.Recent()[0].name, "Elf");
    Settings::Close();
}

TEST_F(TableActionsWindowTest, LookingAtTheTopPutsTheCardsBackInTheChosenOrder) {
    // The deck's list runs bottom to top: card 4 is the top card.
    SetUpGame(kModeSolitaire, 1, {"Forest", "Alpha", "Plain Thing", "Forest"});
    answers = {QStringLiteral("3")};
    arena->menuLookAtTop_Click();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].second, QStringLiteral("3"));
    EXPECT_EQ(sender.lines, Lines{"lookattop 1 3"});
    frmLookAtTop& look = arena->LookAtTopWindow();
    ASSERT_TRUE(look.isVisible());
    EXPECT_EQ(look.TopCids(), (std::vector<Int16>{4, 3, 2}));
    EXPECT_EQ(look.lbTop->item(1)->text(), QStringLiteral("Plain Thing"));
    EXPECT_FALSE(look.picFace->pixmap().isNull()) << "the chosen card's face";

    // The top card one down, the last one to the bottom.
    look.lbTop->setCurrentRow(0);
    QTest::mouseClick(look.btnDown, Qt::LeftButton);
    look.lbTop->setCurrentRow(2);
    QTest::mouseClick(look.btnToBottom, Qt::LeftButton);
    EXPECT_EQ(look.TopCids(), (std::vector<Int16>{3, 4}));
    EXPECT_EQ(look.BottomCids(), (std::vector<Int16>{2}));
    sender.lines.clear();
    QTest::mouseClick(look.btnOK, Qt::LeftButton);
    EXPECT_EQ(sender.lines, Lines{"arrangetop 1 2 1 3 4 2"});
    EXPECT_EQ(table.Location(GetLID(1, kKindDeck)), (std::vector<Int16>{2, 1, 4, 3}));
    EXPECT_FALSE(look.isVisible());

    // Two to the bottom in turn: the one sent first lies above the one sent after it.
    answers = {QStringLiteral("3")};
    arena->menuLookAtTop_Click();
    EXPECT_EQ(look.TopCids(), (std::vector<Int16>{3, 4, 1}));
    look.lbTop->setCurrentRow(0);
    QTest::mouseClick(look.btnToBottom, Qt::LeftButton);
    look.lbTop->setCurrentRow(0);
    QTest::mouseClick(look.btnToBottom, Qt::LeftButton);
    look.lbBottom->setCurrentRow(1);
    QTest::mouseClick(look.btnUp, Qt::LeftButton);
    look.lbBottom->setCurrentRow(0);
    QTest::mouseClick(look.btnToTop, Qt::LeftButton);
    EXPECT_EQ(look.TopCids(), (std::vector<Int16>{4, 1}));
    EXPECT_EQ(look.BottomCids(), (std::vector<Int16>{3}));
    EXPECT_EQ(look.ArrangeLine(), "arrangetop 1 2 1 4 1 3");

    // Cancel leaves the deck; a deck changed meanwhile is not arranged, and says so.
    sender.lines.clear();
    QTest::mouseClick(look.btnCancel, Qt::LeftButton);
    EXPECT_EQ(sender.lines, Lines{});
    answers = {QStringLiteral("2")};
    arena->menuLookAtTop_Click();
    Run("drawcard 1");
    sender.lines.clear();
    QTest::mouseClick(look.btnOK, Qt::LeftButton);
    EXPECT_EQ(sender.lines, Lines{});
    EXPECT_EQ(messages.back(),
              QStringLiteral("The top of your deck has changed since you looked at it."));
}

TEST_F(TableActionsWindowTest, TheOpponentsRevealShowsTheFacesWithoutTakingTheKeys) {
    SetUpConnected();
    Run("drawcard 2");  // 23 Alpha
    Run("drawcard 2");  // 22 Plain Thing
    arena->pbArena->setFocus();
    QWidget* focused = QApplication::focusWidget();
    Run("revealhand 2");  // as from Bob's program
    frmReveal& reveal = arena->RevealWindow();
    ASSERT_TRUE(reveal.isVisible());
    EXPECT_EQ(reveal.lblWhat->text(), QStringLiteral("Bob reveals the hand:"));
    ASSERT_EQ(reveal.lbCards->count(), 2);
    EXPECT_EQ(reveal.lbCards->item(0)->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(reveal.lbCards->item(1)->text(), QStringLiteral("Plain Thing"));
    EXPECT_FALSE(reveal.lbCards->item(0)->icon().isNull());
    EXPECT_EQ(QApplication::focusWidget(), focused) << "the player's keys stay where they were";
    // A face shown is a card to view.
    emit reveal.lbCards->itemActivated(reveal.lbCards->item(1));
    EXPECT_EQ(cardInfos, std::vector<std::string>{"Plain Thing"});

    Run("revealrandom 2 1");
    EXPECT_EQ(reveal.lblWhat->text(), QStringLiteral("Bob reveals a random card from the hand:"));
    EXPECT_EQ(reveal.lbCards->count(), 1);
    // Ann's own reveal shows her nothing: it is for Bob's table.
    reveal.hide();
    Run("drawcard 1");
    Run("revealhand 1");
    EXPECT_FALSE(reveal.isVisible());
}

TEST_F(TableActionsWindowTest, DiceCoinMulliganAndRevealsComeFromTheGameMenu) {
    SetUpGame(kModeSolitaire, 1, Many("Forest", 8));
    for (int i = 0; i < 3; ++i) Run("drawcard 1");
    sender.lines.clear();
    answers = {QStringLiteral("20"), QStringLiteral("1"), QString()};
    arena->menuRollDie_Click();
    arena->menuRollDie_Click();  // one side: no die
    arena->menuRollDie_Click();  // cancelled
    arena->menuFlipCoin_Click();
    arena->menuRevealHand_Click();
    arena->menuRevealRandom_Click();
    arena->menuMulligan_Click();
    ASSERT_EQ(sender.lines.size(), 5u);
    EXPECT_TRUE(Matches(sender.lines[0], "rolldie 1 20 ([1-9]|1[0-9]|20)")) << sender.lines[0];
    EXPECT_TRUE(Matches(sender.lines[1], "flipcoin 1 [01]")) << sender.lines[1];
    EXPECT_EQ(sender.lines[2], "revealhand 1");
    EXPECT_TRUE(Matches(sender.lines[3], "revealrandom 1 [1-3]")) << sender.lines[3];
    EXPECT_TRUE(Matches(sender.lines[4], "mulligan 1 \\d+")) << sender.lines[4];
    EXPECT_EQ(messages, std::vector<QString>{"Enter a number from 2 to 32767."});
    EXPECT_EQ(prompts[0].first, QStringLiteral("How many sides has the die?"));
    EXPECT_EQ(prompts[0].second, QStringLiteral("6"));
    EXPECT_EQ(table.Location(GetLID(1, kKindHand)).size(), 2u);
    answers = {QString()};
    arena->menuRollDie_Click();
    EXPECT_EQ(prompts.back().second, QStringLiteral("20")) << "the last die is offered";
}

// Every text a window of this table shows or hands to assistive tools.
QStringList AllShownTexts(frmArena& arena) {
    QStringList out;
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* i, int d) {
        if (i == nullptr || d > 40)
            return;
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description,
                                    QAccessible::Value, QAccessible::Help}) {
            out << i->text(t);
        }
        for (int c = 0; c < i->childCount(); ++c) walk(i->child(c), d + 1);
    };
    walk(QAccessible::queryAccessibleInterface(&arena), 0);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        QList<QWidget*> widgets = top->findChildren<QWidget*>();
        widgets << top;
        for (QWidget* w : widgets) {
            out << w->toolTip() << w->accessibleName() << w->accessibleDescription()
                << w->windowTitle() << w->statusTip() << w->whatsThis();
            if (auto* l = qobject_cast<QLabel*>(w))
                out << l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                out << b->text();
            if (auto* e = qobject_cast<QLineEdit*>(w))
                out << e->text();
            if (auto* e = qobject_cast<QPlainTextEdit*>(w))
                out << e->toPlainText();
            if (auto* list = qobject_cast<QListWidget*>(w)) {
                for (int r = 0; r < list->count(); ++r) {
                    out << list->item(r)->text() << list->item(r)->toolTip()
                        << list->item(r)->data(Qt::AccessibleTextRole).toString();
                }
            }
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                for (int r = 0; r < combo->count(); ++r) out << combo->itemText(r);
            }
            for (QAction* a : w->actions()) out << a->text() << a->toolTip();
        }
    }
    for (Int16 cid : arena.pbArena->Stacking()) {
        out << arena.CardToolTip(cid) << arena.CardDescription(cid);
        if (arena.pbCards(cid)->Face())
            out << FromBytes(arena.pbCards(cid)->Face()->Name)
                << FromBytes(arena.pbCards(cid)->Face()->Text);
    }
    return out;
}

// Bob's face-down card on Ann's table: the name, type, text and power of it are in no window,
// no tool tip, no card info view and nothing an assistive tool reads, until it is turned up.
TEST_F(TableActionsWindowTest, TheOpponentsFaceDownCardIsNamedInNoView) {
    SetUpGame(kModeConnected, 1, Many("Forest", 4), {"Alpha"});  // Bob's card 5
    table.Players[2].Name = "Bob";
    Run("drawcard 2");
    Run("playfacedown 5 100 50");
    Run("addcounter 5 charge 2");
    Run("tapcard 5");
    Run("asbigcard 5");
    Run("movecard 5 0 120 60");
    Run("tofront 5");
    arena->pbArena->setFocus();
    arena->pbArena->SetCurrentCid(5);
    QTest::keyClick(arena->pbArena, Qt::Key_V);  // View Card on the focused card
    arena->CardPopup(5);
    EXPECT_FALSE(arena->menuArenaCardPeek->isEnabled());
    ClickItem(arena->popupArenaCard, arena->menuArenaCardViewCard);
    arena->PeekCard(5);  // not Ann's to peek at: nothing
    EXPECT_EQ(cardInfos, (std::vector<std::string>{"Face-down card", "Face-down card"}));
    EXPECT_EQ(arena->CardToolTip(5),
              QStringLiteral("<qt>Face-down card<br>Counters: 2 charge<br>Tapped</qt>"));
    EXPECT_EQ(arena->CardDescription(5),
              QStringLiteral("face down, controlled by Bob, at 120, 60, big, tapped, counters: "
                             "2 charge"));
    const QStringList shown = AllShownTexts(*arena);
    for (const char* secret : {"Alpha", "Bites", "Summon Beast", "2/3"}) {
        EXPECT_FALSE(shown.join(QLatin1Char('\n')).contains(QLatin1String(secret))) << secret;
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("Face-down card")));

    // Turned face up, it is Alpha for everyone, and its name reaches assistive tools anew.
    Run("turnfaceup 5");
    EXPECT_EQ(FromBytes(Pic(5)->Face()->Name), QStringLiteral("Alpha"));
    EXPECT_TRUE(AllShownTexts(*arena).join(QLatin1Char('\n')).contains(QLatin1String("Alpha")));
}

TEST_F(TableActionsWindowTest, TheControllerSeesTheBackToAndMayPeek) {
    SetUpGame(kModeConnected, 1, {"Forest", "Alpha"}, {"Forest"});
    Run("drawcard 1");  // 2 Alpha
    Run("playfacedown 2 40 40");
    EXPECT_TRUE(Pic(2)->Face()->FaceDown);
    EXPECT_EQ(Pic(2)->Face()->Name, "Face-down card");
    arena->CardPopup(2);
    EXPECT_TRUE(arena->menuArenaCardPeek->isEnabled());
    ClickItem(arena->popupArenaCard, arena->menuArenaCardPeek);
    arena->ViewCard(2);
    EXPECT_EQ(cardInfos, (std::vector<std::string>{"Alpha", "Face-down card"}));
}

// Every new action has a key: the card and list popups open with Shift+F10 or Menu, and each
// item of every menu has its own access key.
TEST_F(TableActionsWindowTest, EveryActionIsReachedFromTheKeyboard) {
    SetUpGame(kModeSolitaire, 1, Many("Forest", 6));
    for (int i = 0; i < 3; ++i) Run("drawcard 1");  // 6, 5, 4
    Run("playfacedown 6 100 50");
    arena->pbArena->setFocus();
    arena->pbArena->SetCurrentCid(6);
    sender.lines.clear();
    for (auto [key, line] : std::vector<std::pair<Qt::Key, std::string>>{
             {Qt::Key_R, "revealcard 1 6"}, {Qt::Key_F, "turnfaceup 6"}, {Qt::Key_M, "tobottom 6"}}) {
        QTest::keyClick(arena->pbArena, Qt::Key_F10, Qt::ShiftModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return arena->popupArenaCard->isVisible(); }, 2000));
        QTest::keyClick(arena->popupArenaCard, key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !arena->popupArenaCard->isVisible(); }, 2000));
        EXPECT_EQ(sender.lines.back(), line);
    }
    // The hand list's popup: Play Face Down by its key.
    ASSERT_EQ(ListPopupOn(5), arena->popupCLVHand);
    QTest::keyClick(arena->popupCLVHand, Qt::Key_F);
    EXPECT_TRUE(Matches(sender.lines.back(), "playfacedown 5 \\d+ \\d+")) << sender.lines.back();
    // The Game menu: Flip Coin by its key.
    ASSERT_TRUE(OpenMenu(arena->menuGame));
    QTest::keyClick(arena->menuGame, Qt::Key_F);
    EXPECT_TRUE(Matches(sender.lines.back(), "flipcoin 1 [01]")) << sender.lines.back();

    arena->CardPopup(6);  // names the players in its submenu
    arena->popupArenaCard->hide();
    for (QMenu* menu : {arena->menuGame, arena->popupArenaCard, arena->popupArenaCardCounters,
                        arena->popupCLVHand, arena->popupCLVSelfGrave, arena->popupPlayerStatus,
                        arena->menuGamePhases, arena->popupCLVSelfExile,
                        arena->popupArenaCardPointAtPlayer}) {
        QString keys;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || a->property("counterName").isValid())
                continue;
            const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
            ASSERT_GE(amp, 0) << a->text().toStdString();
            const QChar k = a->text().at(amp + 1).toLower();
            EXPECT_FALSE(keys.contains(k)) << menu->objectName().toStdString() << ": "
                                           << a->text().toStdString();
            keys += k;
        }
    }
}

}  // namespace
}  // namespace tabrillo::testing
