// tabrillo-replay: sets up a table as a game in progress, executes command lines read from
// standard input and writes the game log to standard output exactly as the program's log box
// shows it ("@ ", text, CR LF). Optionally prints the whole table as canonical JSON at the end.

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "core/InMemoryCardDatabase.h"
#include "core/Table.h"
#include "core/TableDump.h"
#include "core/Tokenizer.h"
#ifdef TABRILLO_HAVE_CARDDATA
#include "carddata/CardInfoDB.h"
#endif

namespace {

using namespace tabrillo;

const char* const kUsage =
    "Usage: tabrillo-replay --player1 NAME DECKFILE [--player2 NAME DECKFILE]\n"
    "                       [--local-pid 1|2] [--db CARDINFO.DAT] [--dump]\n"
    "\n"
    "Sets up a table as a game in progress at turn 1 with the decks loaded (player 1's first),\n"
    "reads command lines from standard input, executes them one by one and writes the game log\n"
    "to standard output, each line as \"@ \" + text + CR LF.\n"
    "\n"
    "  --player1 NAME DECKFILE  player 1's name and deck file (.dec); required\n"
    "  --player2 NAME DECKFILE  player 2's; without it the game is a solitaire game\n"
    "  --local-pid N            the player at this table, 1 (default) or 2\n"
    "  --db FILE                card database; without it every card is an unknown card\n"
    "  --dump                   after the last line, print the table as one line of JSON\n"
    "  --help                   show this text\n";

// Writes log lines to standard output; pictures and labels are not shown.
class StdoutDisplay : public NullDisplay {
public:
    void AppendLog(const std::string& line) override {
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
};

struct PlayerArg {
    std::string name;
    std::string deck;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "tabrillo-replay: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<PlayerArg> p1, p2;
    Int16 localPid = 1;
    std::string dbFile;
    bool dump = false;

    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--player1" || a == "--player2") {
            if (i + 2 >= argc) return Fail(a + " needs a name and a deck file");
            PlayerArg p{argv[i + 1], argv[i + 2]};
            i += 2;
            (a == "--player1" ? p1 : p2) = p;
        } else if (a == "--local-pid") {
            if (i + 1 >= argc) return Fail("--local-pid needs 1 or 2");
            std::string v = argv[++i];
            if (v != "1" && v != "2") return Fail("--local-pid must be 1 or 2, not " + v);
            localPid = static_cast<Int16>(v[0] - '0');
        } else if (a == "--db") {
            if (i + 1 >= argc) return Fail("--db needs a file");
            dbFile = argv[++i];
        } else if (a == "--dump") {
            dump = true;
        } else {
            return Fail("unknown argument " + a + " (see --help)");
        }
    }
    if (!p1) return Fail("--player1 NAME DECKFILE is required (see --help)");
    if (!p2 && localPid != 1) return Fail("a solitaire game is played by player 1");

    std::unique_ptr<ICardDatabase> db;
    if (!dbFile.empty()) {
#ifdef TABRILLO_HAVE_CARDDATA
        auto real = std::make_unique<CardInfoDB>();
        std::string error;
        if (!real->DBFilename(dbFile, &error)) return Fail(error);
        db = std::move(real);
#else
        return Fail("this build has no card database reader");
#endif
    } else {
        db = std::make_unique<InMemoryCardDatabase>();
    }

    auto deckText = [](const PlayerArg& p) -> std::optional<std::string> {
        std::optional<std::string> cards = ReadDeckFileText(p.deck);
        if (!cards) return std::nullopt;
        return QuoteText(p.name) + " " + *cards;
    };
    std::optional<std::string> t1 = deckText(*p1);
    if (!t1) return Fail("cannot read deck file " + p1->deck);
    std::optional<std::string> t2;
    if (p2) {
        t2 = deckText(*p2);
        if (!t2) return Fail("cannot read deck file " + p2->deck);
    }

    StdoutDisplay display;
    Table table(*db, display);
    table.InitTable();
    table.GameMode = p2 ? kModeConnected : kModeSolitaire;
    table.LocalPID = localPid;
    table.RemotePID = static_cast<Int16>(3 - localPid);
    table.LoadDecks(*t1, t2.value_or(std::string()));
    table.TurnNumber = 1;

    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        table.ExecuteCommand(line);
    }
    if (dump) {
        std::string out = CanonicalDump(table);
        out += '\n';
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    std::fflush(stdout);
    return 0;
}
