// The table actions in the window: counters, tokens, face-down cards, looking at the top of the
// deck, revealing, the deck bottom, the mulligan, dice and the coin. Each becomes one line, as
// every other action does; with a peer whose program does not take them they are disabled.
#include <QLabel>
#include <QMenu>

#include "ui/arena/ArenaField.h"
#include "ui/common/ByteText.h"
#include "ui/arena/CardPicture.h"
#include "ui/common/WidgetHelpers.h"
#include "ui/actions/dlgCounters.h"
#include "ui/actions/dlgCreateToken.h"
#include "ui/window/frmArena.h"
#include "ui/actions/frmLookAtTop.h"
#include "ui/actions/frmReveal.h"

namespace tabrillo {

namespace {

// Commands are text lines, so a number goes in as bare decimal digits without grouping marks: 1200
// gives "1200".
std::string Num(int n) {
    return std::to_string(n);
}

// A name from a line shown in a menu item: "&" there marks an access key.
QString MenuText(const std::string& bytes) {
    // "A&B" becomes "A&&B", which the menu draws as "A&B" again; left single, the ampersand would
    // vanish and underline the B.
    return FromBytes(bytes).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Dynamic property keys on the quick counter items. Having the name property is also what tells
// such an item from the fixed ones, both when it is chosen and when the old ones are cleared away.
constexpr const char* kCounterName = "counterName";
constexpr const char* kCounterStep = "counterStep";

}  // namespace

// Adds the table actions to menus that must already exist: the Game menu, the card popup, the two
// list popups and the status labels. It is meant to run once, since a second run would append the
// same items again. Enabled states are not set here but by the prepare and refresh methods.
void frmArena::BuildActionMenus() {
    // The Game menu: a group of its own after the deck's actions.
    QAction* before = nullptr;
    // The anchor is found by object name, so renaming that separator moves the group: with no
    // match, before stays null and Qt appends the new items at the end of the menu.
    for (QAction* a : menuGame->actions()) {
        if (a->objectName() == QLatin1String("menuSeparator8645"))
            before = a;
    }
    // Item is a reference to the member pointer, so each call fills the member that later code
    // enables or disables. Every call inserts directly above the same anchor, which leaves the
    // items in the order of the calls.
    const auto add = [&](QAction*& item, const char* name, const QString& caption) {
        item = new QAction(caption, this);
        item->setObjectName(QString::fromLatin1(name));
        menuGame->insertAction(before, item);
    };
    // Inserted ahead of the first add call, so that the separator ends up above the group and not
    // below it.
    QAction* separator = menuGame->insertSeparator(before);
    separator->setObjectName(QStringLiteral("menuSeparatorActions"));
    add(menuCreateToken, "menuCreateToken", QStringLiteral("Create &Token..."));
    add(menuPlayerCounters, "menuPlayerCounters", QStringLiteral("&Player Counters..."));
    add(menuLookAtTop, "menuLookAtTop", QStringLiteral("Look at Top &Cards..."));
    add(menuRevealHand, "menuRevealHand", QStringLiteral("Re&veal Hand"));
    add(menuRevealRandom, "menuRevealRandom", QStringLiteral("Reveal R&andom Card"));
    add(menuMulligan, "menuMulligan", QStringLiteral("Mulli&gan"));
    add(menuRollDie, "menuRollDie", QStringLiteral("Roll Di&e..."));
    add(menuFlipCoin, "menuFlipCoin", QStringLiteral("&Flip Coin"));
    connect(menuCreateToken, &QAction::triggered, this, [this] { menuCreateToken_Click(); });
    connect(menuPlayerCounters, &QAction::triggered, this, [this] { menuPlayerCounters_Click(); });
    connect(menuLookAtTop, &QAction::triggered, this, [this] { menuLookAtTop_Click(); });
    connect(menuRevealHand, &QAction::triggered, this, [this] { menuRevealHand_Click(); });
    connect(menuRevealRandom, &QAction::triggered, this, [this] { menuRevealRandom_Click(); });
    connect(menuMulligan, &QAction::triggered, this, [this] { menuMulligan_Click(); });
    connect(menuRollDie, &QAction::triggered, this, [this] { menuRollDie_Click(); });
    connect(menuFlipCoin, &QAction::triggered, this, [this] { menuFlipCoin_Click(); });

    // The card popup: after the items every peer knows.
    popupArenaCard->addSeparator();
    popupArenaCardCounters = new QMenu(QStringLiteral("C&ounters"), popupArenaCard);
    popupArenaCardCounters->setObjectName(QStringLiteral("popupArenaCardCounters"));
    // A submenu is drawn in its parent through an action of its own. That action is kept and named
    // apart from the menu, because it is the one to enable or disable in the card popup.
    menuArenaCardCounters = popupArenaCard->addMenu(popupArenaCardCounters);
    menuArenaCardCounters->setObjectName(QStringLiteral("menuArenaCardCounters"));
    menuArenaCardAddCounter = NewAction(popupArenaCardCounters, "menuArenaCardAddCounter",
                                      QStringLiteral("&Add Counter..."));
    menuArenaCardRemoveCounter = NewAction(popupArenaCardCounters, "menuArenaCardRemoveCounter",
                                         QStringLiteral("&Remove Counter..."));
    menuArenaCardSetCounter = NewAction(popupArenaCardCounters, "menuArenaCardSetCounter",
                                      QStringLiteral("&Set Counter..."));
    // Divides the fixed items from the quick ones, which PrepareCounterMenu appends below this
    // separator at each opening.
    popupArenaCardCounters->addSeparator();
    menuArenaCardTurnFaceUp =
        NewAction(popupArenaCard, "menuArenaCardTurnFaceUp", QStringLiteral("Turn &Face Up"));
    menuArenaCardPeek =
        NewAction(popupArenaCard, "menuArenaCardPeek", QStringLiteral("&Peek at Card..."));
    menuArenaCardReveal =
        NewAction(popupArenaCard, "menuArenaCardReveal", QStringLiteral("&Reveal to Opponent"));
    menuArenaCardToDeckBottom = NewAction(popupArenaCard, "menuArenaCardToDeckBottom",
                                        QStringLiteral("Return to Botto&m Of Deck"));
    // One connection to the menu's triggered signal, next to this one, also covers the quick
    // items, which do not exist yet and are replaced at each opening.
    connect(popupArenaCardCounters, &QMenu::aboutToShow, this, [this] { PrepareCounterMenu(); });
    connect(popupArenaCardCounters, &QMenu::triggered, this,
            [this](QAction* a) { CounterMenuAction(a); });

    popupCLVHand->addSeparator();
    menuCLVHandPlayFaceDown =
        NewAction(popupCLVHand, "menuCLVHandPlayFaceDown", QStringLiteral("Play &Face Down"));
    menuCLVHandReveal =
        NewAction(popupCLVHand, "menuCLVHandReveal", QStringLiteral("&Reveal to Opponent"));
    menuCLVHandToDeckBottom = NewAction(popupCLVHand, "menuCLVHandToDeckBottom",
                                      QStringLiteral("Return to Botto&m Of Deck"));
    popupCLVSelfGrave->addSeparator();
    menuCLVSelfGraveToDeckBottom = NewAction(popupCLVSelfGrave, "menuCLVSelfGraveToDeckBottom",
                                           QStringLiteral("Return to Botto&m Of Deck"));

    // The status lines: a player's counters.
    popupPlayerStatus = new QMenu(this);
    popupPlayerStatus->setObjectName(QStringLiteral("popupPlayerStatus"));
    menuPlayerStatusCounters = NewAction(popupPlayerStatus, "menuPlayerStatusCounters",
                                       QStringLiteral("Player &Counters..."));
    // The player is read when the item is chosen, not when the connection is made;
    // PreparePlayerStatusPopup has stored it by then.
    connect(menuPlayerStatusCounters, &QAction::triggered, this,
            [this] { menuPlayerCounters_Click(statusPopupPid_); });
    // Players are numbered 1 and 2, and the label array is indexed by that number, so slot 0 is
    // left alone.
    for (int index = 1; index <= 2; ++index) {
        QLabel* label = lblPlayerStatus[static_cast<size_t>(index)];
        // Without this policy the label does not emit customContextMenuRequested. The signal gives
        // a point within the label, hence the mapping to screen coordinates for the popup.
        label->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(label, &QLabel::customContextMenuRequested, this, [this, index, label](QPoint at) {
            PreparePlayerStatusPopup(index, label->mapToGlobal(at));
        });
    }
}

// The checks run from left to right: a game is on, the local player has a valid number, commands
// are not held back, and the sender takes table actions. The click handlers ask again even though
// their items may be disabled, because the state can change between the opening of a menu and the
// choice.
bool frmArena::TableActionsOn() const {
    return table_.GameMode != kModeNone && Table::IsValidPid(table_.LocalPID) &&
           !sender_.CommandsHeld() && sender_.TableActionsAvailable();
}

// Brings enabled states up to date after a change in the game or the link. The Game menu is
// refreshed whether open or not; a popup only while it is on screen, where its items would
// otherwise show the state of the moment it was opened.
void frmArena::RefreshActionStates() {
    menuGame_AboutToShow();
    if (popupArenaCard->isVisible())
        PreparePopup();
    if (popupCLVHand->isVisible() || popupCLVSelfGrave->isVisible())
        EnableListPopupItems();
    if (popupPlayerStatus->isVisible())
        menuPlayerStatusCounters->setEnabled(TableActionsOn());
}

// Index must be 1 or 2, as it goes into Players unchecked. An empty name means nobody has that
// place, and then no popup opens and the remembered player stays as it was.
void frmArena::PreparePlayerStatusPopup(int index, QPoint globalPos) {
    const Player& player = table_.Players[static_cast<size_t>(index)];
    if (player.Name.empty())
        return;
    // Stored before popup(), which returns at once; the item's handler runs later and takes the
    // player from here.
    statusPopupPid_ = static_cast<Int16>(index);
    menuPlayerStatusCounters->setEnabled(TableActionsOn());
    popupPlayerStatus->popup(globalPos);
}

// --- the card's counters ---

void frmArena::PrepareCounterMenu() {
    // The quick items follow the counters the card holds now.
    const QList<QAction*> items = popupArenaCardCounters->actions();
    // This is a copy of the menu's list, so taking actions out of the menu does not disturb the
    // loop.
    for (QAction* a : items) {
        if (a->property(kCounterName).isValid()) {
            popupArenaCardCounters->removeAction(a);
            // Removing an action from a menu does not delete it. Deletion waits for the event
            // loop, so an action whose signal is still being delivered is not destroyed under it.
            a->deleteLater();
        }
    }
    // PopupCid may name a card that has since gone or left the field. The id is checked before
    // CardAt is asked, and a card that is not on the field counts as holding no counters, which
    // disables Remove and yields no quick items.
    const bool on = table_.IsValidCid(PopupCid) && table_.CardAt(PopupCid).Location == kLidField;
    const CounterSet held = on ? table_.CardAt(PopupCid).Counters : CounterSet();
    menuArenaCardRemoveCounter->setEnabled(!held.Empty());
    for (const CounterSet::Entry& e : held.Entries()) {
        // Two items for each name held, add before remove: a card with two kinds of counters gets
        // four. The add item also shows the present count, as in "(now 3)".
        for (int step : {+1, -1}) {
            const QString name = MenuText(e.name);
            const QString text =
                step > 0 ? QStringLiteral("Add a %1 Counter (now %2)").arg(name).arg(e.count)
                         : QStringLiteral("Remove a %1 Counter").arg(name);
            QAction* a = popupArenaCardCounters->addAction(text);
            // The name is stored without the doubled ampersands of the caption, since the command
            // must carry the name exactly as the card holds it.
            a->setProperty(kCounterName, FromBytes(e.name));
            a->setProperty(kCounterStep, step);
        }
    }
}

// The three fixed items open the dialog with their operation chosen in advance. A quick item skips
// the dialog and sends its change at once.
void frmArena::CounterMenuAction(QAction* a) {
    const Int16 cid = PopupCid;
    if (a == menuArenaCardAddCounter) {
        CardCounters(cid, CounterOp::Add);
    } else if (a == menuArenaCardRemoveCounter) {
        CardCounters(cid, CounterOp::Remove);
    } else if (a == menuArenaCardSetCounter) {
        CardCounters(cid, CounterOp::Set);
    } else if (a->property(kCounterName).isValid() && IsController(cid)) {
        // The stored step gives only the direction; the command names the operation and always
        // carries a count of 1. A step of -1 thus becomes Remove with 1, not Add with -1.
        const CounterOp op = a->property(kCounterStep).toInt() > 0 ? CounterOp::Add
                                                                    : CounterOp::Remove;
        Send(CardCounterLine(op, cid, ToBytes(a->property(kCounterName).toString()), 1));
    }
}

// Asks for a counter change on one field card and sends it. A missing picture means the card is
// not on the field, and that is tested before the controller is.
void frmArena::CardCounters(Int16 cid, CounterOp op) {
    if (!TableActionsOn() || pbCards(cid) == nullptr || !IsController(cid))
        return;
    const CardPicture* pic = pbCards(cid);
    // A picture may have no face to show; the dialog's heading then carries an empty name.
    const QString name = pic->Face() ? FromBytes(pic->Face()->Name) : QString();
    const dlgCounters::Target target{QStringLiteral("Counters on %1").arg(name),
                                     table_.CardAt(cid).Counters, cid};
    // One target, so index 0 is the chosen one. The answer has its own operation, and that is what
    // gets sent, not the op this method was called with.
    const auto choice =
        CounterDialog().Ask({target}, 0, op, dlgCounters::CardCounterNames());
    // The card may have left the field while the dialog was open: the line would be refused.
    if (choice && pbCards(cid) != nullptr)
        Send(CardCounterLine(choice->op, cid, choice->name, choice->count));
}

// A pid of 0 stands for the local player, as from the Game menu; the status popup passes the
// player whose line was clicked.
void frmArena::menuPlayerCounters_Click(Int16 pid) {
    if (!TableActionsOn())
        return;
    if (pid == 0)
        pid = table_.LocalPID;
    std::vector<dlgCounters::Target> targets;
    size_t first = 0;
    for (Int16 p = 1; p <= 2; ++p) {
        const Player& player = table_.Players[static_cast<size_t>(p)];
        if (player.Name.empty())
            continue;
        // The dialog wants a position in the list, not a player number. The size before the push
        // is the position the player is about to get: if player 1 has no name, player 2 sits at
        // position 0.
        if (p == pid)
            first = targets.size();
        targets.push_back({FromBytes(player.Name), player.Counters, p});
    }
    // The user may switch to the other player in the dialog, so the command takes its player from
    // the answer's id, which is the p stored in the target above, and not from pid.
    const auto choice =
        CounterDialog().Ask(targets, first, CounterOp::Add, dlgCounters::PlayerCounterNames());
    if (choice)
        Send(PlayerCounterLine(choice->op, choice->id, choice->name, choice->count));
}

// --- the Game menu's actions ---

void frmArena::menuCreateToken_Click() {
    if (!TableActionsOn())
        return;
    // No value means the dialog was left without a token, and nothing is sent.
    const std::optional<TokenSpec> spec = TokenDialog().Ask();
    if (!spec)
        return;
    // The place is looked up after the dialog closes, so it suits the field as it is then. It is
    // sized for a small card.
    const QPoint at =
        pbArena->FreePlace(QSize(table_.SmallCardSize.width, table_.SmallCardSize.height));
    Send(CreateTokenLine(table_.LocalPID, at.x(), at.y(), *spec));
}

namespace {

// The digits of a prompt's answer as a number in min..max; nullopt for anything else.
std::optional<int> NumberAnswer(const QString& text, int min, int max) {
    const QString t = text.trimmed();
    // Six digits at most keep toInt from overflowing: 999999 fits an int easily. Leading zeros
    // count, so "000012" gives 12 while "0000012" is refused.
    if (t.isEmpty() || t.size() > 6)
        return std::nullopt;
    for (QChar c : t) {
        // isDigit also accepts the digits of other scripts; the second test limits it to 0 to 9.
        // Signs and decimal points fail here too, so "-5" and "2.5" give no number.
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
    }
    const int n = t.toInt();
    // Both ends are allowed: with 2 to 20, the answers 2 and 20 pass and 1 and 21 do not.
    if (n < min || n > max)
        return std::nullopt;
    return n;
}

}  // namespace

void frmArena::menuLookAtTop_Click() {
    if (!TableActionsOn())
        return;
    const Int16 pid = table_.LocalPID;
    const int deck = static_cast<int>(table_.Location(GetLID(pid, kKindDeck)).size());
    if (deck == 0)
        return;
    // The last number asked for is offered again, cut to what the deck holds: after 7, a deck of 3
    // cards offers 3.
    const QString answer =
        Prompt(QStringLiteral("How many cards from the top of your deck do you look at?"),
               QString::number(std::min(lastLookCount_, deck)));
    // A cancelled prompt gives an empty answer, and so does an emptied field; both end here
    // without a message.
    if (answer.isEmpty())
        return;
    // More than the deck holds is accepted here and cut when the command is built: 40 with 12
    // cards left is sent as 12. Zero, text and numbers over 32767 get the message.
    const std::optional<int> n = NumberAnswer(answer, 1, 32767);
    if (!n) {
        Message(QStringLiteral("Enter a number from 1 to %1.").arg(deck));
        return;
    }
    // The number is remembered as typed, not as cut, so a short deck does not lower what is
    // offered for a fuller one later.
    lastLookCount_ = *n;
    Send("lookattop " + Num(pid) + " " + Num(std::min(*n, deck)));
}

void frmArena::menuRevealHand_Click() {
    if (TableActionsOn())
        Send("revealhand " + Num(table_.LocalPID));
}

void frmArena::menuRevealRandom_Click() {
    if (!TableActionsOn())
        return;
    // An empty line means there was no card to reveal, and nothing may be sent then.
    const std::string line = RevealRandomLine(table_, table_.LocalPID);
    if (!line.empty())
        Send(line);
}

void frmArena::menuMulligan_Click() {
    if (!TableActionsOn() || table_.Location(GetLID(table_.LocalPID, kKindHand)).empty())
        return;
    Send(MulliganLine(table_, table_.LocalPID));
}

void frmArena::menuRollDie_Click() {
    if (!TableActionsOn())
        return;
    const QString answer =
        Prompt(QStringLiteral("How many sides has the die?"), QString::number(lastDieSides_));
    if (answer.isEmpty())
        return;
    // The lower bound is 2 sides. A refused answer leaves lastDieSides_ alone, so the next prompt
    // offers the last die that was really rolled.
    const std::optional<int> sides = NumberAnswer(answer, 2, kMaxDieSides);
    if (!sides) {
        Message(QStringLiteral("Enter a number from 2 to %1.").arg(kMaxDieSides));
        return;
    }
    lastDieSides_ = *sides;
    Send(RollDieLine(table_, table_.LocalPID, *sides));
}

void frmArena::menuFlipCoin_Click() {
    if (TableActionsOn())
        Send(FlipCoinLine(table_, table_.LocalPID));
}

// --- viewing, peeking, looking and revealing ---

void frmArena::ViewCard(Int16 cid) {
    if (!table_.IsValidCid(cid) || !ShowCardInfo)
        return;
    const Card& card = table_.CardAt(cid);
    ShowCardInfo(card.FaceDown ? FaceDownView(card) : card);
}

void frmArena::PeekCard(Int16 cid) {
    if (!table_.IsValidCid(cid) || !ShowCardInfo)
        return;
    const Card& card = table_.CardAt(cid);
    // The real card goes out only when it is face down and the local player controls it. For any
    // other card nothing happens, since ViewCard already shows a face-up one.
    if (card.FaceDown && IsController(cid, false))
        ShowCardInfo(card);
}

void frmArena::ShowTopCards(Int16 pid, const std::vector<Int16>& cids) {
    LookAtTopWindow().Show(pid, cids);
}

void frmArena::ShowRevealedCards(Int16 pid, RevealKind kind, const std::vector<Int16>& cids) {
    RevealWindow().Show(pid, kind, cids);
}

// Made at first use with this window as parent, which also deletes it. Card counters and player
// counters share the one dialog, so each Ask call has to pass its targets, operation and names
// anew.
dlgCounters& frmArena::CounterDialog() {
    if (!counterDialog_)
        counterDialog_ = new dlgCounters(this);
    return *counterDialog_;
}

dlgCreateToken& frmArena::TokenDialog() {
    if (!tokenDialog_)
        tokenDialog_ = new dlgCreateToken(this);
    return *tokenDialog_;
}

frmLookAtTop& frmArena::LookAtTopWindow() {
    if (!lookAtTop_) {
        lookAtTop_ = new frmLookAtTop(table_, painter_, this);
        // The hooks are set once, when the window is made. They capture this window, which is the
        // parent and so outlives the child that calls them.
        lookAtTop_->send = [this](const std::string& line) { Send(line); };
        lookAtTop_->showMessage = [this](const QString& text) { Message(text); };
    }
    return *lookAtTop_;
}

frmReveal& frmArena::RevealWindow() {
    if (!reveal_) {
        reveal_ = new frmReveal(table_, painter_, this);
        reveal_->viewCard = [this](const Card& card) {
            // The hook is tested at each call, so it may be set or cleared after the reveal window
            // was made.
            if (ShowCardInfo)
                ShowCardInfo(card);
        };
    }
    return *reveal_;
}

}  // namespace tabrillo
