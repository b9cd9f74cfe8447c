#pragma once

#include <string>

#include "core/Sender.h"
#include "core/Table.h"

namespace tabrillo {

// Interim: begins a solitaire game the way the New Game dialog's solitaire path does, until that
// dialog exists. cards is the card part of a deck text (DeckFileToText); player 1 gets them.
void BeginSolitaire(Table& table, ICommandSender& sender, const std::string& playerName,
                    const std::string& cards);

}  // namespace tabrillo
