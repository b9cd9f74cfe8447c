#pragma once

#include <string>

namespace tabrillo {

class Table;

// "Tabrillo - No game in progress", "Tabrillo - Turn 3 (Opponent's turn)", ...
std::string TitleText(const Table& table);
// The title without the program's name: "Turn 3 (Opponent's turn)", ...
std::string TurnStateText(const Table& table);
// "Ann:20 life, 7 cards", or "" for a player without a name. index is 1 or 2. The player's
// counters follow, by name: "Ann:20 life, 7 cards, 1 energy, 3 poison".
std::string PlayerStatusText(const Table& table, int index);

}  // namespace tabrillo
