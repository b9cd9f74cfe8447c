#include "ui/window/GameCommands.h"

#include <QCoreApplication>

#include "core/table/Chance.h"
#include "core/table/Sentences.h"
#include "core/table/TableActions.h"
#include "ui/common/ByteText.h"

namespace tabrillo {

void GameCommands::DrawCard() const {
    const Table& table = c_.table();
    if (!Table::IsValidPid(table.LocalPID)) {
        return;
    }
    c_.Send("drawcard " + std::to_string(table.LocalPID));
}

void GameCommands::NextTurn() const {
    if (c_.table().IsMyTurn()) {
        c_.Send("nextturn");
    } else {
        c_.Message(QCoreApplication::translate(
            "tabrillo::GameCommands",
            "You may advance to the next turn only when it's your turn."));
    }
}

void GameCommands::UntapPermanents() const {
    const Table& table = c_.table();
    for (int cid = 1; cid <= table.CardCount(); ++cid) {
        const Card& card = table.CardAt(cid);
        // A card marked "doesn't untap" stays tapped; its own untap line still untaps it.
        if (card.ControllerPID == table.LocalPID && card.Location == kLidField && card.Tapped &&
            !card.NoUntap) {
            c_.Send("untapcard " + std::to_string(cid));
        }
    }
}

void GameCommands::SetLife() const {
    const Table& table = c_.table();
    const Int16 pid = table.LocalPID;
    if (!Table::IsValidPid(pid)) {
        return;
    }
    const QString text =
        c_.Prompt(QCoreApplication::translate("tabrillo::GameCommands", "Enter new life points."),
                  QString::number(table.Players[static_cast<size_t>(pid)].Life));
    if (text.isEmpty()) {
        return;
    }
    for (QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) {
            return;
        }
    }
    // A value beyond the 16-bit life total would make the line invalid on both tables: void.
    qsizetype first = 0;
    while (first < text.size() - 1 && text[first] == QLatin1Char('0')) {
        ++first;
    }
    const QString digits = text.mid(first);
    if (digits.size() > 5 || digits.toInt() > 32767) {
        return;
    }
    c_.Send("setlife " + std::to_string(pid) + " " + std::to_string(digits.toInt()));
}

void GameCommands::PlayRandomCard() const {
    Table& table = c_.table();
    const Int16 pid = table.LocalPID;
    if (!Table::IsValidPid(pid)) {
        return;
    }
    const auto& hand = table.Location(GetLID(pid, kKindHand));
    const int n = static_cast<int>(hand.size());
    if (n == 0) {
        return;
    }
    // In English, the other program's words: each log tells it in its reader's language.
    const std::string told = "msg " + Say(Language::English, sentence::kPlaysRandomCard,
                                          {table.Players[static_cast<size_t>(pid)].Name});
    if (c_.sender().ChanceShared()) {
        // Which card and where are drawn with the peer; the sentence needs no draw.
        c_.Send(told);
        c_.Send("playrandom " + std::to_string(pid));
        return;
    }
    // The program's own chance in a game alone; the table's generator with a plain peer.
    const bool own = table.GameMode == kModeSolitaire;
    auto below = [&](int k) { return own ? OwnChanceBelow(table, k) : table.RandomBelow(k); };
    const Int16 cid = hand[static_cast<size_t>(below(n))];
    c_.Send(told);
    const int x = below(100);
    const int y = below(100);
    c_.Send("movecard " + std::to_string(cid) + " 0 " + std::to_string(x) + " " + std::to_string(y));
}

void GameCommands::ShuffleDeck() const {
    const Int16 pid = c_.table().LocalPID;
    if (!Table::IsValidPid(pid)) {
        return;
    }
    const int seed = clock_ ? clock_() : 0;
    c_.Send(ShuffleLine(c_.table(), c_.sender(), pid, seed));
}

void GameCommands::SendMessage() const {
    const Int16 pid = c_.table().LocalPID;
    if (!Table::IsValidPid(pid)) {
        return;
    }
    QString text = c_.Prompt(QCoreApplication::translate("tabrillo::GameCommands",
                                                         "Enter message to be sent to opponent."),
                             QString());
    if (text.isEmpty()) {
        return;
    }
    // A line break would end the command line on the wire and start another one at the peer.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    c_.Send("say " + std::to_string(pid) + " " + ToBytes(text));
}

void GameCommands::SendInterrupt() const {
    const Int16 pid = c_.table().LocalPID;
    if (!Table::IsValidPid(pid)) {
        return;
    }
    c_.Send("say " + std::to_string(pid) + " INTERRUPT!");
}

}  // namespace tabrillo
