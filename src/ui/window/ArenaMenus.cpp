// The table window's menus as one table of rows: each item's name, caption, shortcut, when it
// may be chosen and what it does.
#include "ui/window/ArenaMenus.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "ui/arena/CardListItems.h"
#include "ui/common/ByteText.h"
#include "ui/common/WidgetHelpers.h"
#include "ui/window/ArenaContext.h"
#include "ui/window/ArenaView.h"
#include "ui/window/CardCommands.h"
#include "ui/window/FieldInput.h"
#include "ui/window/GameCommands.h"
#include "ui/window/PhaseCommands.h"
#include "ui/window/TableActionCommands.h"
#include "ui/window/frmArena.h"

namespace tabrillo {

namespace {

using Row = ActionTable::Row;
using Item = CardCommands::Item;

// Property keys for the quick counter items. PrepareCounterMenu finds the items of the last
// opening by the name property, so a fixed item must not be given it.
constexpr const char* kCounterName = "counterName";
constexpr const char* kCounterStep = "counterStep";

// A name from a line shown in a menu item: "&" there marks an access key.
QString MenuText(const std::string& bytes) {
    // A name such as "A&B" turns into "A&&B" and is drawn as "A&B"; otherwise the B would become
    // an access key and the ampersand would be lost.
    return FromBytes(bytes).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The shortcut column of a row without a key.
const QList<QKeySequence> kNoKey;

// Lets a row give a single key where the column takes a list.
QList<QKeySequence> Key(const QKeySequence& key) {
    return {key};
}

// A separator row.
Row Separator(const char* name = "") {
    // It has no member to fill and no action to run. A name is needed only where other code looks
    // the separator up, as BuildGameMenu does with menuSeparator8645.
    return Row{nullptr, name, {}, kNoKey, When::Always, {}};
}

// A window hook as it is when the item is chosen; unset, the item does nothing.
std::function<void()> CallHook(const std::function<void()>& hook) {
    // Captures the window's own hook by reference, not a copy of it. The menus can thus be built
    // before the hooks are set, and a hook replaced later is the one called. It must be handed a
    // member that lives as long as the menu item, never a temporary.
    return [&hook] {
        if (hook) {
            hook();
        }
    };
}

// The parent owns the popup and deletes it; the object name is there for lookups.
QMenu* NewPopup(QWidget* parent, const char* name) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

// Builds the menus in an order that matters: the View menu is placed in front of Tools, so Tools
// must exist by then. The action table gets a callback to Holds, so each row's condition is judged
// by the state at the time of asking. The window and the parts must outlive this object, because
// the rows' handlers keep references to them.
ArenaMenus::ArenaMenus(frmArena& window, Parts parts)
    : w_(window), p_(parts), table_([this](When when) { return Holds(when); }) {
    BuildFileMenu();
    BuildGameMenu();
    BuildToolsAndHelp();
    BuildViewMenu();
    BuildCardPopup();
    BuildListPopups();
    w_.popupPlayerStatus = NewPopup(&w_, "popupPlayerStatus");
    // The player is read from statusPopupPid_ when the item is chosen; OpenPlayerPopup sets it
    // just before the popup appears.
    table_.Add(w_.popupPlayerStatus,
               {{&w_.menuPlayerStatusCounters, "menuPlayerStatusCounters",
                 QCoreApplication::translate("tabrillo::ArenaMenus", "Player &Counters..."), kNoKey,
                 When::Actions, [this] { p_.actions.PlayerCounters(statusPopupPid_); }, true}});
    // Installed on the application, since the key events to catch go to child widgets such as the
    // log and not to the window. It comes last, when the menus are there.
    qApp->installEventFilter(this);
}

ArenaMenus::~ArenaMenus() {
    // Taken off before the members go, so no event is filtered through an object that is being
    // torn down. The application object must still exist at this point.
    qApp->removeEventFilter(this);
}

bool ArenaMenus::Holds(When when) const {
    // The state is put together anew for each question from the context, the popup's card and the
    // zoom. Nothing is cached, so a condition on the card is only as right as the PopupCid set
    // before the refresh.
    return tabrillo::Holds(when, MenuState{p_.context, p_.input.Work().PopupCid, p_.view.Zoom()});
}

void ArenaMenus::BuildFileMenu() {
    w_.menuFile =
        w_.menuBar()->addMenu(QCoreApplication::translate("tabrillo::ArenaMenus", "&File"));
    w_.menuFile->setObjectName(QStringLiteral("menuFile"));
    // A row gives the window member that receives the action, its object name, caption, shortcuts,
    // the condition for enabling it and what it does. The members are filled by this call, so code
    // that uses one of them has to come after it.
    table_.Add(w_.menuFile,
               {{&w_.menuNewGame, "menuNewGame",
                 QCoreApplication::translate("tabrillo::ArenaMenus", "&New Game..."), kNoKey,
                 When::Always, CallHook(w_.onNewGame), true},
                {&w_.menuSaveLog, "menuSaveLog",
                 QCoreApplication::translate("tabrillo::ArenaMenus", "Save &Log As..."), kNoKey,
                 When::Always, CallHook(w_.onSaveLog), true},
                {&w_.menuOpenGameRecord, "menuOpenGameRecord",
                 QCoreApplication::translate("tabrillo::ArenaMenus", "Open Game &Record..."),
                 Key(Qt::CTRL | Qt::Key_O), When::Always, CallHook(w_.onOpenGameRecord), true},
                Separator("menuSeparator21"),
                {&w_.menuQuit, "menuQuit", QCoreApplication::translate("tabrillo::ArenaMenus", "E&xit"), kNoKey, When::Always,
                 [this] { w_.close(); }}});
}

// Builds the Game menu in three steps: the basic rows, then the table actions and the phases
// submenu, both put in front of a separator from the first step. Changing the order of the steps
// changes the menu.
void ArenaMenus::BuildGameMenu() {
    QMenu* game = w_.menuGame =
        w_.menuBar()->addMenu(QCoreApplication::translate("tabrillo::ArenaMenus", "&Game"));
    game->setObjectName(QStringLiteral("menuGame"));
    // The handlers capture the part this reference is bound to, which outlives this method; the
    // same holds for t below.
    GameCommands& g = p_.game;
    // The rows with a shortcut work without the menu being opened, and Qt ignores the shortcut of
    // a disabled action. Their states must therefore be kept current by Refresh and not only when
    // the menu is about to show. Undo takes the key the platform uses for it.
    table_.Add(
        game,
        {
            {&w_.menuDrawCard, "menuDrawCard",
             QCoreApplication::translate("tabrillo::ArenaMenus", "&Draw Card"),
             Key(Qt::CTRL | Qt::Key_D), When::Game, [&g] { g.DrawCard(); }},
            {&w_.menuNextTurn, "menuNextTurn",
             QCoreApplication::translate("tabrillo::ArenaMenus", "&Next Turn"),
             Key(Qt::CTRL | Qt::Key_T), When::Game, [&g] { g.NextTurn(); }},
            {&w_.menuUntapPerms, "menuUntapPerms",
             QCoreApplication::translate("tabrillo::ArenaMenus", "&Untap Your Permanents"),
             Key(Qt::CTRL | Qt::Key_U), When::Game, [&g] { g.UntapPermanents(); }},
            {&w_.menuSetLife, "menuSetLife",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Set &Life..."),
             Key(Qt::CTRL | Qt::Key_L), When::Game, [&g] { g.SetLife(); }, true},
            Separator("menuSeparator1234"),
            {&w_.menuPlayRandomCard, "menuPlayRandomCard",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Play &Random Card"), kNoKey,
             When::Game, [&g] { g.PlayRandomCard(); }},
            {&w_.menuShuffleDeck, "menuShuffleDeck",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Shuffle Dec&k"), kNoKey,
             When::Game, [&g] { g.ShuffleDeck(); }},
            Separator("menuSeparator8645"),
            {&w_.menuSendMsg, "menuSendMsg",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Send &Message..."),
             Key(Qt::CTRL | Qt::Key_M), When::Game, [&g] { g.SendMessage(); }, true},
            {&w_.menuSendInterrupt, "menuSendInterrupt",
             QCoreApplication::translate("tabrillo::ArenaMenus", "&Interrupt"),
             Key(Qt::CTRL | Qt::Key_I), When::Game, [&g] { g.SendInterrupt(); }},
            Separator("menuSeparatorUndo"),
            {&w_.menuUndo, "menuUndo", QCoreApplication::translate("tabrillo::ArenaMenus", "Und&o"),
             Key(QKeySequence::Undo), When::Game, CallHook(w_.onUndo)},
        });
    // The table actions: a group of their own after the deck's actions.
    QAction* before = game->findChild<QAction*>(QStringLiteral("menuSeparator8645"));
    TableActionCommands& t = p_.actions;
    // Most of these need only that table actions are on; those that take from the deck or the hand
    // have a condition of their own, which also asks for that pile. The two exile rows share one
    // method, and its argument says whether the card goes face down.
    table_.Add(
        game,
        {
            Separator("menuSeparatorActions"),
            {&w_.menuCreateToken, "menuCreateToken",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Create &Token..."), kNoKey,
             When::Actions, [&t] { t.CreateToken(); }, true},
            {&w_.menuPlayerCounters, "menuPlayerCounters",
             QCoreApplication::translate("tabrillo::ArenaMenus", "&Player Counters..."), kNoKey,
             When::Actions, [&t] { t.PlayerCounters(); }, true},
            {&w_.menuLookAtTop, "menuLookAtTop",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Look at Top &Cards..."), kNoKey,
             When::ActionsWithDeck, [&t] { t.LookAtTop(); }, true},
            {&w_.menuRevealHand, "menuRevealHand",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Re&veal Hand"), kNoKey,
             When::Actions, [&t] { t.RevealHand(); }},
            {&w_.menuRevealRandom, "menuRevealRandom",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Reveal R&andom Card"), kNoKey,
             When::ActionsWithHand, [&t] { t.RevealRandom(); }},
            {&w_.menuMulligan, "menuMulligan",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Mulli&gan"), kNoKey,
             When::ActionsWithHand, [&t] { t.Mulligan(); }},
            {&w_.menuRollDie, "menuRollDie",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Roll Di&e..."), kNoKey,
             When::Actions, [&t] { t.RollDie(); }, true},
            {&w_.menuFlipCoin, "menuFlipCoin",
             QCoreApplication::translate("tabrillo::ArenaMenus", "&Flip Coin"), kNoKey,
             When::Actions, [&t] { t.FlipCoin(); }},
            Separator("menuSeparatorMarks"),
            {&w_.menuExileTop, "menuExileTop",
             QCoreApplication::translate("tabrillo::ArenaMenus", "E&xile Top Card of Deck"), kNoKey,
             When::ActionsWithDeck, [&t] { t.ExileTop(false); }},
            {&w_.menuExileTopFaceDown, "menuExileTopFaceDown",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Exile Top Card Face Do&wn"),
             kNoKey, When::ActionsWithDeck, [&t] { t.ExileTop(true); }},
            {&w_.menuRemoveArrows, "menuRemoveArrows",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Remove Arrow&s"), kNoKey,
             When::OwnArrows, [&t] { t.RemoveArrows(); }},
        },
        before);
    // The turn phases in a submenu of their own, before the messages.
    QMenu* phases = w_.menuGamePhases =
        new QMenu(QCoreApplication::translate("tabrillo::ArenaMenus", "Turn P&hases"), game);
    phases->setObjectName(QStringLiteral("menuGamePhases"));
    // Inserted in front of the same separator after the table actions, so the submenu follows
    // Remove Arrows and stays above Send Message.
    QAction* phasesItem = game->insertMenu(before, phases);
    phasesItem->setObjectName(QStringLiteral("menuGamePhasesItem"));
    // The submenu's item was made by Qt and not from a row. Keep gives it a condition all the
    // same; it has no handler, as choosing it only opens the submenu.
    table_.Keep(game, phasesItem, When::Actions, {});
    // Next and Previous share one method with a step of 1 or -1, and both need the phases to be
    // shown. Show Turn Phases does not, or the phases could not be turned on from here.
    table_.Add(phases,
               {
                   {&w_.menuShowPhases, "menuShowPhases",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "&Show Turn Phases"),
                    kNoKey, When::Actions, [this] { p_.phases.ToggleShown(); }},
                   {&w_.menuNextPhase, "menuNextPhase",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "&Next Phase"),
                    Key(Qt::CTRL | Qt::Key_P), When::PhasesShown, [this] { p_.phases.Step(1); }},
                   {&w_.menuPreviousPhase, "menuPreviousPhase",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "&Previous Phase"),
                    Key(Qt::CTRL | Qt::SHIFT | Qt::Key_P), When::PhasesShown,
                    [this] { p_.phases.Step(-1); }},
               });
    // Possible only after Add has made the action. Qt flips the check mark by itself on a click;
    // PrepareGameMenu sets it back to what the table says.
    w_.menuShowPhases->setCheckable(true);
    // Opening the Game menu also prepares the phases submenu, which therefore needs no connection
    // of its own.
    connect(game, &QMenu::aboutToShow, this, [this] { PrepareGameMenu(); });
}

void ArenaMenus::BuildToolsAndHelp() {
    w_.menuTools =
        w_.menuBar()->addMenu(QCoreApplication::translate("tabrillo::ArenaMenus", "&Tools"));
    w_.menuTools->setObjectName(QStringLiteral("menuTools"));
    // These windows do not depend on a game, so the rows are always enabled. What each one opens
    // is left to the window's hooks, read at the time of the click.
    table_.Add(w_.menuTools,
               {{&w_.menuToolsCnxMgr, "menuToolsCnxMgr",
                 QCoreApplication::translate("tabrillo::ArenaMenus", "&Connection Manager..."),
                 Key(Qt::CTRL | Qt::Key_C), When::Always, CallHook(w_.onConnectionManager)},
                {&w_.menuToolsDeckEditor, "menuToolsDeckEditor",
                 QCoreApplication::translate("tabrillo::ArenaMenus", "&Deck Editor..."), kNoKey,
                 When::Always, CallHook(w_.onDeckEditor), true},
                {&w_.menuToolsSettings, "menuToolsSettings",
                 QCoreApplication::translate("tabrillo::ArenaMenus", "&Settings..."), kNoKey,
                 When::Always, CallHook(w_.onSettings), true}});
    w_.menuHelp =
        w_.menuBar()->addMenu(QCoreApplication::translate("tabrillo::ArenaMenus", "&Help"));
    w_.menuHelp->setObjectName(QStringLiteral("menuHelp"));
    // Gives each row its own handler with the topic copied in; a reference to the parameter would
    // dangle once the helper has returned.
    const auto help = [this](int topic) { return [this, topic] { w_.OpenHelp(topic); }; };
    table_.Add(w_.menuHelp,
               {{&w_.menuHelpContents, "menuHelpContents",
                 QCoreApplication::translate("tabrillo::ArenaMenus", "&Contents..."), kNoKey,
                 When::Always, help(1)},
                {&w_.menuHelpStartGame, "menuHelpStartGame",
                 QCoreApplication::translate("tabrillo::ArenaMenus", "&Starting a Game..."), kNoKey,
                 When::Always, help(200)},
                {&w_.menuHelpPlayGame, "menuHelpPlayGame",
                 QCoreApplication::translate("tabrillo::ArenaMenus", "&Playing the Game..."),
                 kNoKey, When::Always, help(300)},
                Separator("menuSeparator8491"),
                {&w_.menuHelpAbout, "menuHelpAbout",
                 QCoreApplication::translate("tabrillo::ArenaMenus", "&About Tabrillo..."), kNoKey,
                 When::Always,
                 [this] {
                     // Goes through the context like every other message here, so it follows the
                     // window's message hook.
                     p_.context.Message(QCoreApplication::translate("tabrillo::ArenaMenus",
                                                                    "Tabrillo version 0.08"));
                 },
                 true}});
}

void ArenaMenus::BuildViewMenu() {
    QMenu* view = w_.menuView =
        new QMenu(QCoreApplication::translate("tabrillo::ArenaMenus", "&View"), &w_);
    view->setObjectName(QStringLiteral("menuView"));
    // Put in front of Tools, which leaves the bar as File, Game, View, Tools, Help. It reads
    // menuTools, so BuildToolsAndHelp has to run first.
    w_.menuBar()->insertMenu(w_.menuTools->menuAction(), view);
    // The items every window that shows the field has, with their keys.
    AddZoomItems(view, &w_.menuViewZoomIn, &w_.menuViewZoomOut, &w_.menuViewActualSize);
    ArenaView& v = p_.view;
    // AddZoomItems has made the three actions and filled the members; Keep then adds the condition
    // and the handler. Zooming in and out each have a condition that looks at the current zoom,
    // while the actual size can be chosen at any time.
    table_.Keep(view, w_.menuViewZoomIn, When::ZoomIn, [&v] { v.ZoomIn(); });
    table_.Keep(view, w_.menuViewZoomOut, When::ZoomOut, [&v] { v.ZoomOut(); });
    table_.Keep(view, w_.menuViewActualSize, When::Always, [&v] { v.ZoomActualSize(); });
}

void ArenaMenus::BuildCardPopup() {
    // Defined with the menu bar but never shown in it: opened only at the pointer.
    QMenu* popup = w_.popupArenaCard = NewPopup(&w_, "popupArenaCard");
    // Makes a handler for one kind of card action. The item is copied in, but the card is read
    // from PopupCid when the handler runs, so the same rows serve whichever card the popup was
    // opened on.
    const auto card = [this](Item item) {
        return [this, item] { p_.cards.OnFieldCard(p_.input.Work().PopupCid, item); };
    };
    // The first rows ask only for control of the card, not for a peer that takes table actions,
    // and so stay usable without one. Switching the controller has a narrower condition of its
    // own, and viewing is open for any card.
    table_.Add(popup,
               {
                   {&w_.menuArenaCardTap, "menuArenaCardTap",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "&Tap"), kNoKey,
                    When::Controls, card(Item::Tap)},
                   {&w_.menuArenaCardSwitchController, "menuArenaCardSwitchController",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "&Switch controller"),
                    kNoKey, When::ControlsOnline, card(Item::SwitchController)},
                   Separator(),
                   {&w_.menuArenaCardBury, "menuArenaCardBury",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "&Bury"), kNoKey,
                    When::Controls, card(Item::Bury)},
                   {&w_.menuArenaCardToHand, "menuArenaCardToHand",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "Return to &Hand"), kNoKey,
                    When::Controls, card(Item::ToHand)},
                   {&w_.menuArenaCardToDeckTop, "menuArenaCardToDeckTop",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "Return to Top Of &Deck"),
                    kNoKey, When::Controls, card(Item::ToDeckTop)},
                   Separator(),
                   {&w_.menuArenaCardViewCard, "menuArenaCardViewCard",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "&View Card..."), kNoKey,
                    When::Always, card(Item::View), true},
                   {&w_.menuArenaCardChangeCardSize, "menuArenaCardChangeCardSize",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "Switch &Card Size"),
                    kNoKey, When::Controls, card(Item::SwitchSize)},
                   Separator(),
               });
    // The table actions, after the items every peer knows.
    BuildCounterMenu(popup);
    // Added after BuildCounterMenu, so the counters submenu stands between the last separator and
    // Turn Face Up. Nearly all of these rows need table actions as well as control. Peek has its
    // own condition, OwnFaceDown, and Point at asks for no control, so an arrow may start from the
    // opponent's card.
    table_.Add(
        popup,
        {
            {&w_.menuArenaCardTurnFaceUp, "menuArenaCardTurnFaceUp",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Turn &Face Up"), kNoKey,
             When::ControlsFaceDown, card(Item::TurnFaceUp)},
            {&w_.menuArenaCardPeek, "menuArenaCardPeek",
             QCoreApplication::translate("tabrillo::ArenaMenus", "&Peek at Card..."), kNoKey,
             When::OwnFaceDown, card(Item::Peek), true},
            {&w_.menuArenaCardReveal, "menuArenaCardReveal",
             QCoreApplication::translate("tabrillo::ArenaMenus", "&Reveal to Opponent"), kNoKey,
             When::ControlsFaceDown, card(Item::Reveal)},
            {&w_.menuArenaCardToDeckBottom, "menuArenaCardToDeckBottom",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Return to Botto&m Of Deck"),
             kNoKey, When::ControlsActions, card(Item::ToBottom)},
            {&w_.menuArenaCardExile, "menuArenaCardExile", QCoreApplication::translate("tabrillo::ArenaMenus", "E&xile"), kNoKey,
             When::ControlsActions, card(Item::Exile)},
            {&w_.menuArenaCardExileFaceDown, "menuArenaCardExileFaceDown",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Exi&le Face Down"), kNoKey,
             When::ControlsActions, card(Item::ExileFaceDown)},
            Separator(),
            {&w_.menuArenaCardPointAt, "menuArenaCardPointAt",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Po&int at..."), kNoKey,
             When::Actions,
             [this] {
                 // Choosing the item only starts the choice of a target; the field input then
                 // waits for the card to point at. The source is the popup's card, passed now
                 // because PopupCid may change before the target is picked.
                 p_.input.ChooseTarget(p_.input.Work().PopupCid, FieldInput::Target::PointAt);
             }},
        });
    QMenu* players = w_.popupArenaCardPointAtPlayer =
        new QMenu(QCoreApplication::translate("tabrillo::ArenaMenus", "Point at Pla&yer"), popup);
    players->setObjectName(QStringLiteral("popupArenaCardPointAtPlayer"));
    w_.menuArenaCardPointAtPlayer = popup->addMenu(players);
    w_.menuArenaCardPointAtPlayer->setObjectName(QStringLiteral("menuArenaCardPointAtPlayer"));
    // Enabled as a whole: the two player items inside have no condition of their own.
    table_.Keep(popup, w_.menuArenaCardPointAtPlayer, When::Actions, {});
    for (Int16 pid = 1; pid <= 2; ++pid) {
        // Created without text, because the players' names are not known yet. PrepareCardPopup
        // writes the captions each time. The array starts at 0 and the players at 1, so player 2
        // is at position 1.
        QAction* a = pointAtPlayer_[static_cast<size_t>(pid - 1)] = players->addAction(QString());
        a->setObjectName(QStringLiteral("menuArenaCardPointAtPlayer%1").arg(pid));
        // The player number is fixed per item and copied in, while the card is looked up at the
        // click.
        connect(a, &QAction::triggered, this,
                [this, pid] { p_.input.PointAtPlayer(p_.input.Work().PopupCid, pid); });
    }
    // A third block, so that these rows come below the Point at Player submenu. Attach works like
    // Point at and waits for a second card; Detach needs a card that is attached, and Remove
    // Arrows one that has arrows.
    table_.Add(popup,
               {
                   {&w_.menuArenaCardRemoveArrows, "menuArenaCardRemoveArrows",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "Remove Arro&ws"), kNoKey,
                    When::CardArrows, card(Item::RemoveArrows)},
                   {&w_.menuArenaCardAttach, "menuArenaCardAttach",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "&Attach to..."), kNoKey,
                    When::ControlsActions,
                    [this] {
                        p_.input.ChooseTarget(p_.input.Work().PopupCid, FieldInput::Target::Attach);
                    }},
                   {&w_.menuArenaCardDetach, "menuArenaCardDetach", QCoreApplication::translate("tabrillo::ArenaMenus", "D&etach"),
                    kNoKey, When::ControlsAttached, card(Item::Detach)},
                   {&w_.menuArenaCardNoUntap, "menuArenaCardNoUntap",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "Mar&k as Doesn't Untap"),
                    kNoKey, When::ControlsActions, card(Item::NoUntap)},
                   {&w_.menuArenaCardNote, "menuArenaCardNote",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "&Note..."), kNoKey,
                    When::ControlsActions,
                    [this] { p_.actions.EditNote(p_.input.Work().PopupCid); }, true},
               });
    // The mark shows the card's state and is set from the card in PrepareCardPopup, whatever the
    // last click left behind.
    w_.menuArenaCardNoUntap->setCheckable(true);
}

// Called in the middle of BuildCardPopup, because its place in the popup is the place of the call.
void ArenaMenus::BuildCounterMenu(QMenu* popup) {
    QMenu* counters = w_.popupArenaCardCounters = new QMenu(QCoreApplication::translate("tabrillo::ArenaMenus", "C&ounters"), popup);
    counters->setObjectName(QStringLiteral("popupArenaCardCounters"));
    w_.menuArenaCardCounters = popup->addMenu(counters);
    w_.menuArenaCardCounters->setObjectName(QStringLiteral("menuArenaCardCounters"));
    // The condition sits on the submenu's own item, and a disabled item cannot be opened. That is
    // why Add and Set inside can be enabled at all times.
    table_.Keep(popup, w_.menuArenaCardCounters, When::ControlsActions, {});
    // The three dialog rows differ only in the operation the dialog starts with.
    const auto ask = [this](CounterOp op) {
        return [this, op] { p_.actions.CardCounters(p_.input.Work().PopupCid, op); };
    };
    // Remove has a condition because a card without counters has nothing to take away. The closing
    // separator divides these rows from the quick items, which are appended after it.
    table_.Add(counters,
               {
                   {&w_.menuArenaCardAddCounter, "menuArenaCardAddCounter",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "&Add Counter..."), kNoKey,
                    When::Always, ask(CounterOp::Add), true},
                   {&w_.menuArenaCardRemoveCounter, "menuArenaCardRemoveCounter",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "&Remove Counter..."),
                    kNoKey, When::HasCounters, ask(CounterOp::Remove), true},
                   {&w_.menuArenaCardSetCounter, "menuArenaCardSetCounter",
                    QCoreApplication::translate("tabrillo::ArenaMenus", "&Set Counter..."), kNoKey,
                    When::Always, ask(CounterOp::Set), true},
                   Separator(),
               });
    // The quick items depend on the card and its present counters, so they are built at each
    // opening and not here.
    connect(counters, &QMenu::aboutToShow, this, [this] { PrepareCounterMenu(); });
}

void ArenaMenus::BuildListPopups() {
    const auto card = [this](Item item) {
        // Acts on the selection of the moment: a refill since the popup opened leaves none.
        return [this, item] { p_.cards.OnListCard(p_.input.SelectedListCid(), item); };
    };
    QMenu* hand = w_.popupCLVHand = NewPopup(&w_, "popupCLVHand");
    // The plain moves need only that commands are not held back, so they work with a peer that
    // takes no table actions; playing face down, revealing, the deck bottom and exiling need those
    // actions. The card's controller is not asked about, as the list is the player's own hand.
    table_.Add(
        hand, {
                  {&w_.menuCLVHandBury, "menuCLVHandBury",
                   QCoreApplication::translate("tabrillo::ArenaMenus", "&Bury"), kNoKey,
                   When::NotHeld, card(Item::Bury)},
                  {&w_.menuCLVHandToDeckTop, "menuCLVHandToDeckTop",
                   QCoreApplication::translate("tabrillo::ArenaMenus", "Return to Top Of &Deck"),
                   kNoKey, When::NotHeld, card(Item::ToDeckTop)},
                  Separator(),
                  {&w_.menuCLVHandViewCard, "menuCLVHandViewCard",
                   QCoreApplication::translate("tabrillo::ArenaMenus", "&View Card..."), kNoKey,
                   When::Always, card(Item::View), true},
                  Separator(),
                  {&w_.menuCLVHandPlayFaceDown, "menuCLVHandPlayFaceDown",
                   QCoreApplication::translate("tabrillo::ArenaMenus", "Play &Face Down"), kNoKey,
                   When::Actions, card(Item::PlayFaceDown)},
                  {&w_.menuCLVHandReveal, "menuCLVHandReveal",
                   QCoreApplication::translate("tabrillo::ArenaMenus", "&Reveal to Opponent"),
                   kNoKey, When::Actions, card(Item::Reveal)},
                  {&w_.menuCLVHandToDeckBottom, "menuCLVHandToDeckBottom",
                   QCoreApplication::translate("tabrillo::ArenaMenus", "Return to Botto&m Of Deck"),
                   kNoKey, When::Actions, card(Item::ToBottom)},
                  {&w_.menuCLVHandExile, "menuCLVHandExile", QCoreApplication::translate("tabrillo::ArenaMenus", "E&xile"), kNoKey,
                   When::Actions, card(Item::Exile)},
                  {&w_.menuCLVHandExileFaceDown, "menuCLVHandExileFaceDown",
                   QCoreApplication::translate("tabrillo::ArenaMenus", "Exile Face Do&wn"), kNoKey,
                   When::Actions, card(Item::ExileFaceDown)},
              });
    QMenu* grave = w_.popupCLVSelfGrave = NewPopup(&w_, "popupCLVSelfGrave");
    // As with the hand, returning a card to the hand or the deck top needs no table actions, while
    // the deck bottom and the exiles do.
    table_.Add(
        grave,
        {
            {&w_.menuCLVSelfGraveToHand, "menuCLVSelfGraveToHand",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Return to &Hand"), kNoKey,
             When::NotHeld, card(Item::ToHand)},
            {&w_.menuCLVSelfGraveToDeckTop, "menuCLVSelfGraveToDeckTop",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Return to Top Of &Deck"), kNoKey,
             When::NotHeld, card(Item::ToDeckTop)},
            Separator(),
            {&w_.menuCLVSelfGraveViewCard, "menuCLVSelfGraveViewCard",
             QCoreApplication::translate("tabrillo::ArenaMenus", "&View Card..."), kNoKey,
             When::Always, card(Item::View), true},
            Separator(),
            {&w_.menuCLVSelfGraveToDeckBottom, "menuCLVSelfGraveToDeckBottom",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Return to Botto&m Of Deck"),
             kNoKey, When::Actions, card(Item::ToBottom)},
            {&w_.menuCLVSelfGraveExile, "menuCLVSelfGraveExile", QCoreApplication::translate("tabrillo::ArenaMenus", "E&xile"), kNoKey,
             When::Actions, card(Item::Exile)},
            {&w_.menuCLVSelfGraveExileFaceDown, "menuCLVSelfGraveExileFaceDown",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Exile Face Do&wn"), kNoKey,
             When::Actions, card(Item::ExileFaceDown)},
        });
    // The exiles take table actions only: every item needs them, even the moves of the
    // thirteen words, since a peer without them has no exiled card.
    QMenu* exile = w_.popupCLVSelfExile = NewPopup(&w_, "popupCLVSelfExile");
    // One popup serves both of the player's exile lists. Turning a card over is an exile to the
    // other list, so Face Up uses Item::Exile and Face Down uses Item::ExileFaceDown. The
    // conditions InFaceDownExile and InExile leave just the one enabled that changes something.
    table_.Add(
        exile,
        {
            {&w_.menuCLVSelfExileToHand, "menuCLVSelfExileToHand",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Return to &Hand"), kNoKey,
             When::Actions, card(Item::ToHand)},
            {&w_.menuCLVSelfExileToDeckTop, "menuCLVSelfExileToDeckTop",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Return to Top Of &Deck"), kNoKey,
             When::Actions, card(Item::ToDeckTop)},
            {&w_.menuCLVSelfExileBury, "menuCLVSelfExileBury",
             QCoreApplication::translate("tabrillo::ArenaMenus", "&Bury"), kNoKey, When::Actions,
             card(Item::Bury)},
            Separator(),
            {&w_.menuCLVSelfExileViewCard, "menuCLVSelfExileViewCard",
             QCoreApplication::translate("tabrillo::ArenaMenus", "&View Card..."), kNoKey,
             When::Always, card(Item::View), true},
            Separator(),
            {&w_.menuCLVSelfExileToDeckBottom, "menuCLVSelfExileToDeckBottom",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Return to Botto&m Of Deck"),
             kNoKey, When::Actions, card(Item::ToBottom)},
            {&w_.menuCLVSelfExileFaceUp, "menuCLVSelfExileFaceUp",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Turn Face &Up in Exile"), kNoKey,
             When::InFaceDownExile, card(Item::Exile)},
            {&w_.menuCLVSelfExileFaceDown, "menuCLVSelfExileFaceDown",
             QCoreApplication::translate("tabrillo::ArenaMenus", "Turn Face Do&wn in Exile"),
             kNoKey, When::InExile, card(Item::ExileFaceDown)},
        });
}

// --- enabled states ---

void ArenaMenus::PrepareGameMenu() {
    // Sets the enabled states in the Game menu and its phases submenu. It runs when the menu opens
    // and also from Refresh, since the shortcuts and the list's exile views depend on it while the
    // menu is closed.
    table_.Refresh(w_.menuGame);
    table_.Refresh(w_.menuGamePhases);
    // The mark follows the table, which the peer's commands can change too, and not the last
    // click. setChecked does not emit triggered, so no command goes out.
    w_.menuShowPhases->setChecked(p_.context.table().PhasesShown);
    EnableExileViews(*w_.cmbCardListView, p_.context.table(), p_.context.TableActionsOn());
}

void ArenaMenus::RefreshView() {
    // Needed after a zoom change, as the conditions of Zoom In and Zoom Out depend on the zoom
    // reached.
    table_.Refresh(w_.menuView);
}

void ArenaMenus::Refresh() {
    // The Game menu is brought up to date even while closed, because of its shortcuts. The popups
    // follow only if they are on screen, as opening one prepares it anyway. An open popup would
    // otherwise offer an action the game no longer allows.
    PrepareGameMenu();
    if (w_.popupArenaCard->isVisible())
        PrepareCardPopup();
    if (w_.popupCLVHand->isVisible() || w_.popupCLVSelfGrave->isVisible() ||
        w_.popupCLVSelfExile->isVisible())
        PrepareListPopups();
    if (w_.popupPlayerStatus->isVisible())
        table_.Refresh(w_.popupPlayerStatus);
}

void ArenaMenus::PrepareCardPopup() {
    // PopupCid must already name the card, because the conditions, the Tap caption and the untap
    // mark all depend on it. The id is checked before each use: a card that has gone gives "Tap"
    // and no mark.
    table_.Refresh(w_.popupArenaCard);
    const Table& table = p_.context.table();
    const Int16 cid = p_.input.Work().PopupCid;
    const bool tapped = table.IsValidCid(cid) && table.CardAt(cid).Tapped;
    w_.menuArenaCardTap->setText(tapped
                                     ? QCoreApplication::translate("tabrillo::ArenaMenus", "&Untap")
                                     : QCoreApplication::translate("tabrillo::ArenaMenus", "&Tap"));
    w_.menuArenaCardNoUntap->setChecked(table.IsValidCid(cid) && table.CardAt(cid).NoUntap);
    // One item per player taking part, named as the table names them.
    for (Int16 pid = 1; pid <= 2; ++pid) {
        QAction* a = pointAtPlayer_[static_cast<size_t>(pid - 1)];
        const std::string& name = table.Players[static_cast<size_t>(pid)].Name;
        // Player 1 named "A&B" gives the text "Player &1: A&&B", drawn as "Player 1: A&B" with the
        // digit as access key.
        a->setText(QCoreApplication::translate("tabrillo::ArenaMenus", "Player &%1: %2")
                       .arg(pid)
                       .arg(MenuText(name)));
        // A place without a name has no player, so its item is hidden and not merely disabled.
        a->setVisible(!name.empty());
    }
}

void ArenaMenus::PrepareListPopups() {
    // All three are refreshed together, which spares the callers from knowing which one is open or
    // about to open.
    table_.Refresh(w_.popupCLVHand);
    table_.Refresh(w_.popupCLVSelfGrave);
    table_.Refresh(w_.popupCLVSelfExile);
}

void ArenaMenus::PrepareCounterMenu() {
    // The quick items follow the counters the card holds now.
    QMenu* menu = w_.popupArenaCardCounters;
    for (QAction* a : menu->actions()) {
        // Only quick items carry the property, so the fixed rows and the separator stay. actions()
        // gives a copy of the list, and the loop is not upset by the removals.
        if (a->property(kCounterName).isValid()) {
            menu->removeAction(a);
            // Removal alone leaves the action alive as a child of the menu, and they would pile up
            // with each opening. The delayed deletion keeps it valid while one of its signals may
            // still be running.
            a->deleteLater();
        }
    }
    table_.Refresh(menu);
    // Asked only after the old items are gone, so a card that has lost its last counter shows
    // none. The condition also stands guard for the CardAt call below.
    if (!Holds(When::HasCounters)) {
        return;
    }
    const Int16 cid = p_.input.Work().PopupCid;
    for (const CounterSet::Entry& e : p_.context.table().CardAt(cid).Counters.Entries()) {
        // Two items per name, adding first: with 3 counters of a kind the add item ends in "(now
        // 3)", and the remove item follows it.
        for (int step : {+1, -1}) {
            const QString name = MenuText(e.name);
            const QString text = step > 0 ? QCoreApplication::translate("tabrillo::ArenaMenus",
                                                                        "Add a %1 Counter (now %2)")
                                                .arg(name)
                                                .arg(e.count)
                                          : QCoreApplication::translate("tabrillo::ArenaMenus",
                                                                        "Remove a %1 Counter")
                                                .arg(name);
            QAction* a = menu->addAction(text);
            // Marks the item for removal at the next opening. It holds the name without the
            // doubled ampersands of the caption.
            a->setProperty(kCounterName, FromBytes(e.name));
            a->setProperty(kCounterStep, step);
            // The name is copied into the handler, because the entry belongs to the card's
            // counters and may be gone by the time of the click. The handler passes the step with
            // its sign, and the card is again taken from PopupCid.
            connect(a, &QAction::triggered, this, [this, name = e.name, step] {
                p_.actions.StepCardCounter(p_.input.Work().PopupCid, name, step);
            });
        }
    }
}

// --- opening the popups ---

void ArenaMenus::OpenCardPopup(QPoint globalPos) {
    // The caller sets PopupCid first; this method has only the position. popup() does not wait for
    // a choice, so all states must be right before it is called.
    PrepareCardPopup();
    w_.popupArenaCard->popup(globalPos);
}

void ArenaMenus::OpenListPopup(Int16 lid, QPoint globalPos) {
    PrepareListPopups();
    const Int16 local = p_.context.table().LocalPID;
    // A list's id combines player and kind, so comparing with the local player's ids keeps the
    // opponent's lists out: for those, and for lists of another kind, no popup opens.
    if (lid == GetLID(local, kKindHand)) {
        w_.popupCLVHand->popup(globalPos);
    } else if (lid == GetLID(local, kKindGraveyard)) {
        w_.popupCLVSelfGrave->popup(globalPos);
    } else if (lid == GetLID(local, kKindExile) || lid == GetLID(local, kKindFaceDownExile)) {
        w_.popupCLVSelfExile->popup(globalPos);
    }
}

void ArenaMenus::OpenPlayerPopup(int index, QPoint globalPos) {
    // Index is the player number, 1 or 2, and is used unchecked. For a place without a player this
    // returns before the remembered number is changed.
    if (p_.context.table().Players[static_cast<size_t>(index)].Name.empty())
        return;
    // Set ahead of the popup, as the item's handler takes the player from here after this method
    // has returned.
    statusPopupPid_ = static_cast<Int16>(index);
    table_.Refresh(w_.popupPlayerStatus);
    w_.popupPlayerStatus->popup(globalPos);
}

bool ArenaMenus::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends this event to the focused widget before it tries the shortcuts; a widget that
    // accepts it gets the key as ordinary input and the shortcut does not run.
    if (event->type() == QEvent::ShortcutOverride) {
        // The log would take Ctrl+C as Copy; the menus' keys come first in this window, and
        // the log's context menu still copies.
        auto* child = qobject_cast<QWidget*>(watched);
        // The filter sees the events of the whole application, so it narrows them down to child
        // widgets of this window. A dialog is a window of its own, and Ctrl+C still copies there.
        if (child != nullptr && child != &w_ && child->window() == &w_ &&
            IsWindowShortcut(w_, *static_cast<QKeyEvent*>(event))) {
            // Ends the event here without accepting it. The widget does not get to claim the key,
            // so Qt goes on to the menu's shortcut.
            return true;
        }
    }
    return false;
}

}  // namespace tabrillo
