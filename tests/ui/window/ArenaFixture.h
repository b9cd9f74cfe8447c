#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/table/InMemoryCardDatabase.h"
#include "core/table/Table.h"
#include "core/table/TableDump.h"
#include "core/table/Tokenizer.h"
#include "support/QtPrinters.h"
#include "ui/window/ArenaDisplay.h"
#include "ui/arena/ArenaField.h"
#include "support/TestCardPainter.h"
#include "ui/arena/CardPainter.h"
#include "ui/arena/CardPicture.h"
#include "ui/window/frmArena.h"

namespace tabrillo::testing {

// Records every line the window sends and runs it on the table, as routing without a peer does.
class RecordingSender : public ICommandSender {
  public:
    explicit RecordingSender(Table& table) : table_(table) {}
    void SendCommand(const std::string& line) override {
        lines.push_back(line);
        table_.ExecuteCommand(line);
    }
    // As the router says it: false while connected to a peer that did not offer table actions.
    bool TableActionsAvailable() const override { return actionsAvailable; }
    bool ChanceShared() const override { return chanceShared; }
    bool DrawnFormsCarried() const override { return drawnForms; }
    std::vector<std::string> lines;
    bool actionsAvailable = true;
    bool chanceShared = false;
    bool drawnForms = false;

  private:
    Table& table_;
};


inline std::vector<CardInfoRecord> TestCards() {
    CardInfoRecord forest{"Forest", 7, "Land", std::nullopt, std::nullopt, std::nullopt, "", ""};
    CardInfoRecord alpha{"Alpha", 4, "Summon Beast", "3R", "2", "3", "Bites.\r\n", ""};
    CardInfoRecord plain{
        "Plain Thing",      8, "Artifact", std::nullopt, std::nullopt, std::nullopt,
        "Does things.\r\n", ""};
    return {forest, alpha, plain};
}

// A deck file's text: the player's name, then the cards.
inline std::string DeckText(const std::string& player, const std::vector<std::string>& cards) {
    std::string text = QuoteText(player);
    for (const auto& c : cards) {
        text += " " + QuoteText(c);
    }
    return text;
}

// One table window on a table with a small card database; the prompts are scripted.
class ArenaTest : public ::testing::Test {
  protected:
    InMemoryCardDatabase db{TestCards()};
    NullDisplay noDisplay;
    Table table{db, noDisplay};
    RecordingSender sender{table};
    std::unique_ptr<frmArena> arena;
    std::unique_ptr<ArenaDisplay> display;

    std::vector<QString> messages;
    std::vector<std::pair<QString, QString>> prompts;
    std::deque<QString> answers;
    std::vector<std::pair<QString, int>> helpTopics;
    std::vector<std::string> cardInfos;

    void SetUp() override {
        arena = std::make_unique<frmArena>(table, sender, TestCardPainter(),
                                           QStringLiteral("/somewhere/tabr.html"));
        arena->showMessage = [this](const QString& t) { messages.push_back(t); };
        arena->inputPrompt = [this](const QString& p, const QString& d) {
            prompts.emplace_back(p, d);
            if (answers.empty()) {
                return QString();
            }
            QString a = answers.front();
            answers.pop_front();
            return a;
        };
        arena->showHelpTopic = [this](const QString& f, int t) { helpTopics.emplace_back(f, t); };
        arena->ShowCardInfo = [this](const Card& card) { cardInfos.push_back(card.Name); };
        display = std::make_unique<ArenaDisplay>(*arena);
        display->SetBeepEnabled(false);
        table.SetDisplay(*display);
        table.InitTable();
        arena->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(arena.get()));
    }

    void TearDown() override {
        table.SetDisplay(noDisplay);
        display.reset();
        arena.reset();
    }

    // A game on turn 1 without shuffling or drawing, so card ids sit where the test puts them.
    void SetUpGame(Int16 mode, Int16 local, const std::vector<std::string>& deck1,
                   const std::vector<std::string>& deck2 = {}) {
        table.InitTable();
        table.GameMode = mode;
        table.LocalPID = local;
        table.RemotePID = local == 1 ? 2 : 1;
        table.LoadDecks(DeckText("Ann", deck1),
                        mode == kModeSolitaire ? std::string() : DeckText("Bob", deck2));
        table.TurnNumber = 1;
        table.RefreshStatus();
        arena->UpdateCardList();
        sender.lines.clear();
    }

    static std::vector<std::string> Many(const std::string& name, int n) {
        return std::vector<std::string>(static_cast<size_t>(n), name);
    }

    // Runs a line on the table directly, as a line from the peer would be.
    void Run(const std::string& line) { table.ExecuteCommand(line); }

    CardPicture* Pic(Int16 cid) { return arena->pbCards(cid); }
    // The widget that takes the field's pointer events.
    QWidget* Field() { return arena->pbArena->viewport(); }
    // Where a point inside a card's picture lies on the field's widget.
    QPoint At(Int16 cid, QPoint inPicture) {
        return arena->pbArena->FromTable(QPointF(Pic(cid)->pos() + inPicture)).toPoint();
    }
    // Where a table point lies on the field's widget.
    QPoint OnField(QPoint table) { return arena->pbArena->FromTable(QPointF(table)).toPoint(); }

    // Opens a menu of the menu bar with the mouse; false when it did not open.
    bool OpenMenu(QMenu* menu) {
        QMenuBar* bar = arena->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        return QTest::qWaitFor([&] { return menu->isVisible(); }, 2000);
    }

    // Clicks an item of an open menu; an item that opens a window does so right after the
    // click, and has done so on return.
    static void ClickItem(QMenu* menu, QAction* item) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QCoreApplication::sendPostedEvents();
    }

    // Opens the card's popup as the Menu key does and chooses item with the mouse.
    void ChooseOnCard(Int16 cid, QAction* item) {
        arena->CardPopup(cid);
        ASSERT_TRUE(QTest::qWaitFor([&] { return arena->popupArenaCard->isVisible(); }, 2000));
        ASSERT_TRUE(item->isEnabled()) << item->objectName().toStdString();
        ClickItem(arena->popupArenaCard, item);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !arena->popupArenaCard->isVisible(); }, 2000));
    }

    void Choose(QMenu* menu, QAction* item) {
        ASSERT_TRUE(OpenMenu(menu));
        ClickItem(menu, item);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }, 2000));
    }
};

}  // namespace tabrillo::testing
