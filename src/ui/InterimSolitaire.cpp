/*
 * Initialises the table first, then sets mode and player ids, loads one text (quoted name, space,
 * cards) and starts the game last.
 */
#include "ui/InterimSolitaire.h"

#include "core/Tokenizer.h"

namespace tabrillo {

void BeginSolitaire(Table& table, ICommandSender& sender, const std::string& playerName,
                    const std::string& cards) {
    table.InitTable();
    table.GameMode = kModeSolitaire;
    table.LocalPID = 1;
    table.RemotePID = 2;
    table.LoadDecks(QuoteText(playerName) + " " + cards);
    table.StartGame(sender);
}

}  // namespace tabrillo
