// Feeds arbitrary lines to the executor on a loaded table. After every line the location
// invariants must hold; at the end a second table fed the same lines must be identical.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/table/InMemoryCardDatabase.h"
#include "core/table/Table.h"
#include "core/table/TableDump.h"
#include "core/table/TableInvariants.h"
#include "core/table/Tokenizer.h"

namespace {

using namespace tabrillo;

CardInfoRecord Record(const char* name, const char* type) {
    CardInfoRecord r;
    r.Name = name;
    r.CardType = type;
    return r;
}

// Builds a deck text: the player's quoted name, then quoted card names taken in turn from four.
// "Unknown Thing" is not in the database below, so these decks also hold a card without a record.
// With 9 cards, Forest comes three times and the others twice.
std::string Deck(const char* player, int cards) {
    const char* names[] = {"Forest", "Island", "River Troll", "Unknown Thing"};
    std::string text = QuoteText(player) + " ";
    for (int i = 0; i < cards; ++i) text += QuoteText(names[i % 4]) + " ";
    return text;
}

void Fail(const std::string& what, std::string_view line) {
    // The view need not end in a zero byte, so its length is passed along with the pointer.
    std::fprintf(stderr, "%s after line [%.*s]\n", what.c_str(), static_cast<int>(line.size()),
                 line.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static InMemoryCardDatabase db({Record("Forest", "Land"), Record("Island", "Land"),
                                    Record("River Troll", "Summon Troll")});
    NullDisplay display;
    Table a(db, display), b(db, display);
    for (Table* t : {&a, &b}) {
        t->InitTable();
        t->LocalPID = 1;
        t->RemotePID = 2;
        t->GameMode = kModeConnected;
        t->LoadDecks(Deck("Ann", 12), Deck("Bob", 9));
        t->TurnNumber = 1;
    }
    b.Rng().Seed(12345);  // a different generator history must not matter

    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        // A last line without a newline takes the rest and ends the loop. "a\n\nb" gives "a", ""
        // and "b", while a newline at the very end adds no empty line.
        const size_t end = input.find('\n');
        const std::string line(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        a.ExecuteCommand(line);
        b.ExecuteCommand(line);
        // Only a is checked line by line; b is held to it by the dump comparison at the end.
        if (std::string why = test::CheckInvariants(a); !why.empty())
            Fail(why, line);
    }
    if (CanonicalDump(a, false) != CanonicalDump(b, false))
        Fail("tables differ", "(end)");
    return 0;
}
