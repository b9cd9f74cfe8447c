#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingDisplay.h"
#include "core/table/InMemoryCardDatabase.h"
#include "core/table/Table.h"
#include "core/table/TableDump.h"
#include "core/table/Tokenizer.h"

namespace tabrillo::test {

inline CardInfoRecord MakeCard(std::string name, Int16 border, std::string type,
                               NullableText cost = std::nullopt, NullableText power = std::nullopt,
                               NullableText toughness = std::nullopt) {
    CardInfoRecord r;
    r.Name = std::move(name);
    r.Border = border;
    r.CardType = std::move(type);
    r.CastingCost = std::move(cost);
    r.Power = std::move(power);
    r.Toughness = std::move(toughness);
    r.Text = "Some rules text.\r\n";
    return r;
}

// A handful of cards covering the card classes and the kinds of power values.
inline InMemoryCardDatabase SmallDatabase() {
    return InMemoryCardDatabase({
        MakeCard("Forest", 7, "Land"),
        MakeCard("Island", 7, "Land"),
        MakeCard("River Troll", 5, "Summon Troll", "1GG", "2", "3"),
        MakeCard("Clay Giant", 8, "Artifact Creature", "5", "*", "1+*"),
        MakeCard("Fire Dart", 4, "Instant", "R"),
        MakeCard("Quiet Ward", 1, "Enchant Creature", "W"),
    });
}

// A deck text: the quoted player name, a space, then each card quoted and followed by a space.
inline std::string DeckText(const std::string& player, const std::vector<std::string>& cards) {
    std::string s = QuoteText(player) + " ";
    for (const auto& c : cards) s += QuoteText(c) + " ";
    return s;
}

// A game in progress between Ann (1, local) and Bob (2): Ann's cards are 1..3, Bob's 4..5.
// Ann's deck bottom to top: Forest(1) Island(2) River Troll(3); Bob's: Fire Dart(4) Forest(5).
class CoreTest : public ::testing::Test {
  protected:
    InMemoryCardDatabase db = SmallDatabase();
    RecordingDisplay display;
    Table table{db, display};

    void SetUpGame(Int16 localPid = 1, Int16 mode = kModeConnected) {
        table.InitTable();
        table.LocalPID = localPid;
        table.RemotePID = static_cast<Int16>(3 - localPid);
        table.GameMode = mode;
        table.LoadDecks(DeckText("Ann", {"Forest", "Island", "River Troll"}),
                        DeckText("Bob", {"Fire Dart", "Forest"}));
        table.TurnNumber = 1;
        display.Clear();
    }

    // Runs one line and returns what it logged (each line as given to the display).
    std::vector<std::string> Run(const std::string& line) {
        display.Clear();
        table.ExecuteCommand(line);
        return display.log;
    }

    std::vector<Int16> Loc(int lid) const { return table.Location(lid); }
};

}  // namespace tabrillo::test
