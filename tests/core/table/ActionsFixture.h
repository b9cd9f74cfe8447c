#pragma once

#include <string>
#include <vector>

#include "CoreFixture.h"

namespace tabrillo::test {

inline std::string Logged(const std::string& text) {
    return "@ " + text + "\r\n";
}

// A game under way for the table actions, Ann (1) at this table, Bob (2) the peer:
//   Ann: hand 8 Island, 7 Forest, 6 Quiet Ward; deck 1 Forest, 2 Island, 3 River Troll,
//        4 Clay Giant (top); 5 Fire Dart on the field at (100, 100).
//   Bob: hand 11 Fire Dart; deck 9 Forest, 10 Island (top); 12 River Troll on the field.
class ActionsTest : public CoreTest {
  protected:
    void SetUp() override { SetUpTable(table, 1); }

    void SetUpTable(Table& t, Int16 localPid) {
        t.InitTable();
        t.LocalPID = localPid;
        t.RemotePID = static_cast<Int16>(3 - localPid);
        t.GameMode = kModeConnected;
        t.LoadDecks(DeckText("Ann", {"Forest", "Island", "River Troll", "Clay Giant", "Fire Dart",
                                     "Quiet Ward", "Forest", "Island"}),
                    DeckText("Bob", {"Forest", "Island", "Fire Dart", "River Troll"}));
        t.TurnNumber = 1;
        for (const char* line : {"drawcard 1", "drawcard 1", "drawcard 1", "movecard 5 0 100 100",
                                 "drawcard 2", "movecard 12 0 300 100", "drawcard 2"}) {
            t.ExecuteCommand(line);
        }
        display.Clear();
    }

    // The one log text of a line, without "@ " and CR LF; fails unless exactly one line was logged.
    std::string Text(const std::string& line) {
        const std::vector<std::string> logged = Run(line);
        EXPECT_EQ(display.beeps, 1) << line;
        if (logged.size() != 1) {
            ADD_FAILURE() << line << " logged " << logged.size() << " lines";
            return {};
        }
        return logged[0].substr(2, logged[0].size() - 4);
    }
};

}  // namespace tabrillo::test
