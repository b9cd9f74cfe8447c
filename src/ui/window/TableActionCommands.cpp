// The table actions in the window: counters, tokens, face-down cards, looking at the top of the
// deck, revealing, the deck bottom, the mulligan, dice and the coin. Each becomes one line, as
// every other action does; with a peer whose program does not take them they are disabled.
#include "ui/window/TableActionCommands.h"

#include <QCoreApplication>
#include <optional>

#include "ui/actions/dlgCounters.h"
#include "ui/actions/dlgCreateToken.h"
#include "ui/actions/frmLookAtTop.h"
#include "ui/actions/frmReveal.h"
#include "ui/arena/ArenaField.h"
#include "ui/common/ByteText.h"
#include "ui/window/ArenaContext.h"

namespace tabrillo {

namespace {

// The digits of a prompt's answer as a number in min..max; nullopt for anything else.
std::optional<int> NumberAnswer(const QString& text, int min, int max) {
    // Spaces around the answer are forgiven, so " 12 " gives 12. Callers get nullopt for anything
    // they should complain about, and they test for an empty answer themselves before calling.
    const QString t = text.trimmed();
    // At most six digits, so the largest value is 999999 and toInt below cannot overflow. The
    // limit is on length, not value: "0000007" has seven digits and is refused.
    if (t.isEmpty() || t.size() > 6)
        return std::nullopt;
    for (QChar c : t) {
        // isDigit also accepts the decimal digits of other scripts, which lie above '9', so the
        // second test leaves just 0 to 9. A sign, a decimal point or a space inside fails here
        // too: "-5" and "1 0" give nullopt.
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
    }
    const int n = t.toInt();
    if (n < min || n > max)
        return std::nullopt;
    return n;
}

}  // namespace

TableActionCommands::TableActionCommands(const ArenaContext& context, const ArenaField& field,
                                         const CardPainter& painter, QWidget& parent,
                                         const std::function<void(const Card&)>& showCardInfo)
    : c_(context), field_(field), painter_(painter), parent_(parent), showCardInfo_(showCardInfo) {}

// --- counters ---

void TableActionCommands::CardCounters(Int16 cid, CounterOp op) const {
    // All three conditions are tested before the dialog opens: table actions are on, the card has
    // a picture on the field, and the local player controls it.
    if (!c_.TableActionsOn() || field_.Picture(cid) == nullptr || !c_.IsController(cid))
        return;
    const CardPicture* pic = field_.Picture(cid);
    // The name comes from the picture, not from the table. PaintCard hands the field a
    // FaceDownView of a face-down card, so the title cannot name more than the field holds. A
    // picture without a face gives an empty name.
    const QString name = pic->Face() ? FromBytes(pic->Face()->Name) : QString();
    const dlgCounters::Target target{
        QCoreApplication::translate("tabrillo::TableActionCommands", "Counters on %1").arg(name),
        c_.table().CardAt(cid).Counters, cid};
    // With a single target the starting index is 0. The line below can use cid itself, since no
    // other card can be picked; PlayerCounters has to read the id back from the choice.
    const auto choice = CounterDialog().Ask({target}, 0, op, dlgCounters::CardCounterNames());
    // The card may have left the field while the dialog was open: the line would be refused.
    if (choice && field_.Picture(cid) != nullptr)
        c_.Send(CardCounterLine(choice->op, cid, choice->name, choice->count));
}

// Just the sign of step matters, and the count sent is 1: a step of 3 adds one counter and a step
// of -3 takes one off.
void TableActionCommands::StepCardCounter(Int16 cid, const std::string& name, int step) const {
    if (c_.IsController(cid))
        c_.Send(CardCounterLine(step > 0 ? CounterOp::Add : CounterOp::Remove, cid, name, 1));
}

void TableActionCommands::PlayerCounters(Int16 pid) const {
    if (!c_.TableActionsOn())
        return;
    const Table& table = c_.table();
    if (pid == 0)
        pid = table.LocalPID;
    std::vector<dlgCounters::Target> targets;
    // An index into targets, not a player number. Players without a name are skipped, so the two
    // can differ: with both players seated pid 2 gives 1, but with player 2 alone it gives 0. It
    // stays 0 when pid is not among the targets.
    size_t first = 0;
    for (Int16 p = 1; p <= 2; ++p) {
        const Player& player = table.Players[static_cast<size_t>(p)];
        if (player.Name.empty())
            continue;
        if (p == pid)
            first = targets.size();
        // The player number travels as the target's id and comes back as choice->id. The line
        // therefore goes to the player picked in the dialog, who may not be the pid this was
        // called with.
        targets.push_back({FromBytes(player.Name), player.Counters, p});
    }
    const auto choice =
        CounterDialog().Ask(targets, first, CounterOp::Add, dlgCounters::PlayerCounterNames());
    if (choice)
        c_.Send(PlayerCounterLine(choice->op, choice->id, choice->name, choice->count));
}

// --- the Game menu's actions ---

void TableActionCommands::CreateToken() const {
    if (!c_.TableActionsOn())
        return;
    const std::optional<TokenSpec> spec = TokenDialog().Ask();
    if (!spec)
        return;
    const Table& table = c_.table();
    // The place is looked for after the dialog has closed, so it suits the field as it is then,
    // not as it was when the dialog opened.
    const QPoint at =
        field_.FreePlace(QSize(table.SmallCardSize.width, table.SmallCardSize.height));
    c_.Send(CreateTokenLine(table.LocalPID, at.x(), at.y(), *spec));
}

void TableActionCommands::LookAtTop() {
    if (!c_.TableActionsOn())
        return;
    const Int16 pid = c_.table().LocalPID;
    const int deck = static_cast<int>(c_.table().Location(GetLID(pid, kKindDeck)).size());
    // With an empty deck there is nothing to ask, and the smallest valid answer, 1, could not be
    // met.
    if (deck == 0)
        return;
    const QString answer = c_.Prompt(
        QCoreApplication::translate("tabrillo::TableActionCommands",
                                    "How many cards from the top of your deck do you look at?"),
        QString::number(std::min(lastLookCount_, deck)));
    // Cancel and an empty answer both arrive as "", and both end here without a message. An answer
    // of spaces alone is not empty and goes on to NumberAnswer, which refuses it.
    if (answer.isEmpty())
        return;
    const std::optional<int> n = NumberAnswer(answer, 1, 32767);
    if (!n) {
        c_.Message(QCoreApplication::translate("tabrillo::TableActionCommands",
                                               "Enter a number from 1 to %1.")
                       .arg(deck));
        return;
    }
    // The number asked for is remembered, while the line gets it cut to the deck's size. With 5
    // cards left, an answer of 10 sends 5 and keeps 10; the next prompt offers 5 for that deck,
    // but 10 for a deck of 40.
    lastLookCount_ = *n;
    c_.Send("lookattop " + std::to_string(pid) + " " + std::to_string(std::min(*n, deck)));
}

void TableActionCommands::RevealHand() const {
    if (c_.TableActionsOn())
        c_.Send("revealhand " + std::to_string(c_.table().LocalPID));
}

void TableActionCommands::RevealRandom() const {
    if (!c_.TableActionsOn())
        return;
    const std::string line = RevealRandomLine(c_.table(), c_.sender(), c_.table().LocalPID);
    // RevealRandomLine can return an empty string, which means there is no line to send.
    if (!line.empty())
        c_.Send(line);
}

void TableActionCommands::Mulligan() const {
    Table& table = c_.table();
    // An empty hand makes this do nothing, so no line is built for it.
    if (!c_.TableActionsOn() || table.Location(GetLID(table.LocalPID, kKindHand)).empty())
        return;
    c_.Send(MulliganLine(table, c_.sender(), table.LocalPID));
}

void TableActionCommands::RollDie() {
    if (!c_.TableActionsOn())
        return;
    const QString answer = c_.Prompt(
        QCoreApplication::translate("tabrillo::TableActionCommands", "How many sides has the die?"),
        QString::number(lastDieSides_));
    if (answer.isEmpty())
        return;
    const std::optional<int> sides = NumberAnswer(answer, 2, kMaxDieSides);
    if (!sides) {
        c_.Message(QCoreApplication::translate("tabrillo::TableActionCommands",
                                               "Enter a number from 2 to %1.")
                       .arg(kMaxDieSides));
        return;
    }
    // Stored after the range check, so a refused answer leaves the last good number as the next
    // default. Before the first roll the default is 6.
    lastDieSides_ = *sides;
    c_.Send(RollDieLine(c_.table(), c_.sender(), c_.table().LocalPID, *sides));
}

void TableActionCommands::FlipCoin() const {
    if (c_.TableActionsOn())
        c_.Send(FlipCoinLine(c_.table(), c_.sender(), c_.table().LocalPID));
}

void TableActionCommands::ExileTop(bool faceDown) const {
    const Table& table = c_.table();
    if (!c_.TableActionsOn())
        return;
    const auto& deck = table.Location(GetLID(table.LocalPID, kKindDeck));
    // The end of the deck's list is its top card. The test for an empty deck must come first,
    // since back() on an empty list is undefined.
    if (!deck.empty())
        c_.Send(ExileLine(deck.back(), faceDown));
}

void TableActionCommands::RemoveArrows() const {
    const Table& table = c_.table();
    if (c_.TableActionsOn())
        c_.Send("removearrows " + std::to_string(table.LocalPID));
}

// --- notes ---

void TableActionCommands::EditNote(Int16 cid) const {
    if (!c_.TableActionsOn() || field_.Picture(cid) == nullptr || !c_.IsController(cid))
        return;
    const Card& card = c_.table().CardAt(cid);
    // A face-down card is named by a neutral phrase, so the prompt does not show its name, even to
    // the player who controls it.
    const QString name = card.FaceDown ? QCoreApplication::translate(
                                             "tabrillo::TableActionCommands", "the face-down card")
                                       : FromBytes(card.Name);
    QString text = c_.Prompt(
        QCoreApplication::translate("tabrillo::TableActionCommands",
                                    "Note on %1 (at most %2 characters, empty to clear it):")
            .arg(name)
            .arg(kMaxNoteCharacters),
        FromBytes(card.Note));
    // The prompt gives "" for Cancel as for an empty answer: an empty answer clears only a note
    // that is there, and Cancel on a card without one sends nothing.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // Line breaks become spaces before the trim, so breaks at either end of the note are removed
    // with the blanks. A CR LF inside it leaves two spaces.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text = text.trimmed();
    std::string bytes = ToBytes(text);
    // Other control characters become spaces one for one, which leaves the length as it was. The
    // cast matters where char is signed: bytes from 0x80 up would be negative there, count as
    // below 0x20 and be blanked, which would ruin characters beyond ASCII.
    for (char& c : bytes) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    // Both limits are tested on the cleaned bytes, exactly what would be sent. A note within the
    // character limit can still break the byte limit if its characters take several bytes each.
    if (CharacterCount(bytes) > kMaxNoteCharacters || bytes.size() > kMaxNoteBytes) {
        c_.Message(QCoreApplication::translate("tabrillo::TableActionCommands",
                                               "A note holds at most %1 characters.")
                       .arg(kMaxNoteCharacters));
        return;
    }
    // The card may have left the field while the prompt was open: the line would be refused.
    if (bytes != card.Note && field_.Picture(cid) != nullptr)
        c_.Send(NoteLine(cid, bytes));
}

// --- looking and revealing ---

void TableActionCommands::ShowTopCards(Int16 pid, const std::vector<Int16>& cids) const {
    LookAtTopWindow().Show(pid, cids);
}

void TableActionCommands::ShowRevealedCards(Int16 pid, RevealKind kind,
                                            const std::vector<Int16>& cids) const {
    RevealWindow().Show(pid, kind, cids);
}

// A QPointer turns null when its dialog is destroyed, so the next call makes a new one rather than
// using a dangling pointer. The member is mutable because const commands may create it. Card and
// player counters share this one dialog.
dlgCounters& TableActionCommands::CounterDialog() const {
    if (!counterDialog_)
        counterDialog_ = new dlgCounters(&parent_);
    return *counterDialog_;
}

dlgCreateToken& TableActionCommands::TokenDialog() const {
    if (!tokenDialog_)
        tokenDialog_ = new dlgCreateToken(&parent_);
    return *tokenDialog_;
}

frmLookAtTop& TableActionCommands::LookAtTopWindow() const {
    if (!lookAtTop_) {
        lookAtTop_ = new frmLookAtTop(c_.table(), painter_, &parent_);
        // The hooks are set where the window is made, so a window created anew after the pointer
        // went null has them too.
        lookAtTop_->send = [this](const std::string& line) { c_.Send(line); };
        lookAtTop_->showMessage = [this](const QString& text) { c_.Message(text); };
    }
    return *lookAtTop_;
}

frmReveal& TableActionCommands::RevealWindow() const {
    if (!reveal_) {
        reveal_ = new frmReveal(c_.table(), painter_, &parent_);
        reveal_->viewCard = [this](const Card& card) {
            // Tested at each use, not when the window is made: showCardInfo_ is a reference, so a
            // function assigned later takes effect and an empty one is passed over.
            if (showCardInfo_)
                showCardInfo_(card);
        };
    }
    return *reveal_;
}

}  // namespace tabrillo
