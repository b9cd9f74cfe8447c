// When each menu item may be chosen, read from the table, the link and the popup's card alone:
// one table of situations, every condition checked in each.
#include <QAction>
#include <QMenu>
#include <functional>
#include <set>

#include "ArenaFixture.h"
#include "ui/window/ActionTable.h"
#include "ui/window/ArenaContext.h"
#include "ui/window/MenuConditions.h"

namespace tabrillo::testing {
namespace {

// The sender of a link that may hold its lines and may take table actions.
class LinkSender : public RecordingSender {
  public:
    using RecordingSender::RecordingSender;
    bool CommandsHeld() const override { return held; }
    bool held = false;
};

// Met tries just the values listed here. A condition left out would be missing from every met set
// and no case could notice whether it holds, so a new When value has to be added here and to the
// expected sets.
constexpr When kAll[] = {When::Always,          When::Game,
                         When::NotHeld,         When::Actions,
                         When::ActionsWithHand, When::ActionsWithDeck,
                         When::Controls,        When::ControlsOnline,
                         When::ControlsActions, When::ControlsFaceDown,
                         When::OwnFaceDown,     When::HasCounters,
                         When::ZoomIn,          When::ZoomOut};

// The members are built in the order they are declared: table takes db and display, sender takes
// table, context takes table and sender. Moving one above something it takes would hand over an
// object not yet constructed.
class MenuConditionsTest : public ::testing::Test {
  public:
    InMemoryCardDatabase db{TestCards()};
    NullDisplay display;
    Table table{db, display};
    LinkSender sender{table};
    ArenaContext context{table, sender, {}};

    // Ann (local) has cards 1..5, Bob 6..8; 5 is in Ann's hand, 1 on the field face up with a
    // counter, 2 face down on the field, 6 on the field; the rest in the decks.
    void SetUpGame(Int16 mode) {
        table.InitTable();
        table.GameMode = mode;
        table.LocalPID = 1;
        table.RemotePID = 2;
        // Decks are loaded even for kModeNone, so the case without a game differs from a connected
        // one by its mode alone. Solitaire passes no second deck, hence there is no card 6 to move
        // further down.
        table.LoadDecks(DeckText("Ann", std::vector<std::string>(5, "Forest")),
                        mode == kModeSolitaire
                            ? std::string()
                            : DeckText("Bob", std::vector<std::string>(3, "Forest")));
        table.TurnNumber = 1;
        // Draws come off the high end: the two draws take 5 and then 4, playfacedown lays 4 on the
        // field at 60, 10, and 5 stays in hand. Cards 2 and 3 are still in the deck, so neither
        // hand nor deck is empty.
        for (const char* line : {"drawcard 1", "drawcard 1", "movecard 1 0 10 10",
                                 "addcounter 1 charge 2", "playfacedown 4 60 10"}) {
            table.ExecuteCommand(line);
        }
        if (mode != kModeSolitaire) {
            table.ExecuteCommand("movecard 6 0 110 10");
        }
    }
    // Asks Holds about one condition after another for the same popup card and zoom. Returning a
    // set lets a case compare for equality, so a condition that holds unexpectedly fails just like
    // one that is missing.
    std::set<When> Met(Int16 popupCid, double zoom = 1.0) const {
        std::set<When> met;
        for (When w : kAll) {
            if (Holds(w, MenuState{context, popupCid, zoom})) {
                met.insert(w);
            }
        }
        return met;
    }
};

using W = When;

TEST_F(MenuConditionsTest, EachSituationMeetsExactlyItsConditions) {
    struct Case {
        const char* name;
        Int16 mode;
        std::function<void(MenuConditionsTest&)> also;
        Int16 popupCid;
        std::set<When> met;
    };
    // What holds in a running game with cards in hand and deck, whichever card the popup is on;
    // even id 99, which no card has, gives this set.
    const std::set<When> anyCard = {
        W::Always,          W::Game,   W::NotHeld, W::Actions, W::ActionsWithHand,
        W::ActionsWithDeck, W::ZoomIn, W::ZoomOut};
    auto with = [](std::set<When> s, std::initializer_list<When> more) {
        s.insert(more);
        return s;
    };
    // Having counters and controlling a card are separate: card 1 given to Bob loses the Controls
    // conditions but keeps HasCounters. OwnFaceDown likewise survives a held link and a peer
    // without table actions, where ControlsFaceDown drops out.
    const std::vector<Case> cases = {
        {"no game", kModeNone, {}, 0, {W::Always, W::NotHeld, W::ZoomIn, W::ZoomOut}},
        {"own card with a counter",
         kModeConnected,
         {},
         1,
         with(anyCard, {W::Controls, W::ControlsOnline, W::ControlsActions, W::HasCounters})},
        {"own face-down card",
         kModeConnected,
         {},
         4,
         with(anyCard, {W::Controls, W::ControlsOnline, W::ControlsActions, W::ControlsFaceDown,
                        W::OwnFaceDown})},
        {"the opponent's card", kModeConnected, {}, 6, anyCard},
        {"an id of no card", kModeConnected, {}, 99, anyCard},
        {"a card given away", kModeConnected,
         [](MenuConditionsTest& t) { t.table.ExecuteCommand("setcardcontroller 1 2"); }, 1,
         with(anyCard, {W::HasCounters})},
        {"solitaire: no switching",
         kModeSolitaire,
         {},
         1,
         with(anyCard, {W::Controls, W::ControlsActions, W::HasCounters})},
        {"a lost link holds the game",
         kModeConnected,
         [](MenuConditionsTest& t) { t.sender.held = true; },
         4,
         {W::Always, W::OwnFaceDown, W::ZoomIn, W::ZoomOut}},
        {"the peer takes no table actions",
         kModeConnected,
         [](MenuConditionsTest& t) { t.sender.actionsAvailable = false; },
         4,
         {W::Always, W::Game, W::NotHeld, W::Controls, W::ControlsOnline, W::OwnFaceDown, W::ZoomIn,
          W::ZoomOut}},
        {"empty hand and deck",
         kModeConnected,
         [](MenuConditionsTest& t) {
             // Card 5 was the hand, 3 and 2 the rest of the deck. With one of them left behind,
             // ActionsWithHand or ActionsWithDeck would still hold.
             for (const char* line :
                  {"movecard 5 1 -1 -1", "movecard 3 1 -1 -1", "movecard 2 1 -1 -1"}) {
                 t.table.ExecuteCommand(line);
             }
         },
         0,
         {W::Always, W::Game, W::NotHeld, W::Actions, W::ZoomIn, W::ZoomOut}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves the whole loop, so a switch thrown by an earlier case would still be
        // on: without this, the cases after the lost link would run held too.
        sender.held = false;
        sender.actionsAvailable = true;
        SetUpGame(c.mode);
        if (c.also) {
            c.also(*this);
        }
        EXPECT_EQ(Met(c.popupCid), c.met);
    }
}

TEST_F(MenuConditionsTest, ZoomItemsStopAtTheEndsOfTheLadder) {
    SetUpGame(kModeSolitaire);
    // 0.5 and 4.0 are the ends: zooming out stops at the first, zooming in at the second. 0.6 and
    // 3.5 lie inside and allow both, so neither limit may take effect early.
    for (const auto& [zoom, in, out] : std::vector<std::tuple<double, bool, bool>>{
             {0.5, true, false}, {0.6, true, true}, {3.5, true, true}, {4.0, false, true}}) {
        const std::set<When> met = Met(0, zoom);
        EXPECT_EQ(met.count(W::ZoomIn) == 1, in) << zoom;
        EXPECT_EQ(met.count(W::ZoomOut) == 1, out) << zoom;
    }
}

// The table makes each row's item where the row says, and sets its enabled state from its
// condition when its own menu is refreshed.
TEST(ActionTableTest, RowsBecomeNamedItemsEnabledByTheirCondition) {
    std::set<When> holding = {When::Always};
    ActionTable table([&](When w) { return holding.count(w) == 1; });
    QMenu first;
    QMenu second;
    QAction* a = nullptr;
    QAction* b = nullptr;
    QAction* c = nullptr;
    int chosen = 0;
    table.Add(&first, {{&a,
                        "menuA",
                        QStringLiteral("&Alpha"),
                        {QKeySequence("Ctrl+A")},
                        When::Game,
                        [&] { chosen = 1; }},
                       {nullptr, "menuSeparatorA", {}, {}, When::Always, {}},
                       {&c, "menuC", QStringLiteral("&Gamma"), {}, When::Always, {}}});
    // c, passed last, is the item to insert before, which is why menuB comes out between the
    // separator and menuC though it was added later.
    table.Add(&first, {{&b, "menuB", QStringLiteral("&Beta"), {}, When::Actions, {}}}, c);
    QAction kept(QStringLiteral("Kept"));
    second.addAction(&kept);
    table.Keep(&second, &kept, When::Actions, [&] { chosen = 2; });

    QStringList names;
    for (QAction* item : first.actions()) names << item->objectName();
    EXPECT_EQ(names, (QStringList{"menuA", "menuSeparatorA", "menuB", "menuC"}));
    EXPECT_TRUE(first.actions()[1]->isSeparator());
    EXPECT_EQ(a->text(), QStringLiteral("&Alpha"));
    EXPECT_EQ(a->shortcut(), QKeySequence("Ctrl+A"));

    table.Refresh(&first);
    EXPECT_EQ(std::make_tuple(a->isEnabled(), b->isEnabled(), c->isEnabled()),
              std::make_tuple(false, false, true));
    holding.insert({When::Game, When::Actions});
    EXPECT_TRUE(kept.isEnabled() && !a->isEnabled()) << "nothing changes before a refresh";
    table.Refresh(&first);
    EXPECT_TRUE(a->isEnabled() && b->isEnabled());
    // Actions no longer holds, but just second is refreshed: kept is disabled while b, under the
    // same condition in first, stays enabled.
    holding.erase(When::Actions);
    table.Refresh(&second);
    EXPECT_FALSE(kept.isEnabled());
    EXPECT_TRUE(b->isEnabled()) << "another menu's items keep their state";

    a->trigger();
    EXPECT_EQ(chosen, 1);
    // The refresh above disabled kept, and QAction ignores trigger() on an action disabled that
    // way, so it has to be enabled by hand for its handler to run.
    kept.setEnabled(true);
    kept.trigger();
    EXPECT_EQ(chosen, 2);
    c->trigger();  // a row without a handler does nothing
    EXPECT_EQ(chosen, 2);
}

}  // namespace
}  // namespace tabrillo::testing
