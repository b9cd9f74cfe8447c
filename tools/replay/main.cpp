// tabrillo-replay: replays a game record, or sets up a table as a game in progress and executes
// command lines read from standard input, and writes the game log to standard output exactly as
// the program's log box shows it ("@ ", text, CR LF). Optionally prints the whole table as
// canonical JSON at the end.

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/record/ChanceCheck.h"
#include "core/record/GameRecord.h"
#include "core/table/Chance.h"
#include "core/table/InMemoryCardDatabase.h"
#include "core/record/RecordReader.h"
#include "core/table/Table.h"
#include "core/table/TableDump.h"
#include "core/table/Tokenizer.h"
#include "common/ToolExit.h"
#include "common/ToolHelp.h"
#ifdef TABRILLO_HAVE_CARDDATA
#include "carddata/CardInfoDB.h"
#endif

namespace {

using namespace tabrillo;

constexpr char kProgram[] = "tabrillo-replay";

// In the user's language when printed; the options stay as they are.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "tabrillo-replay",
    "Usage: tabrillo-replay --record FILE [--db CARDINFO.DAT] [--dump]\n"
    "       tabrillo-replay --verify FILE\n"
    "       tabrillo-replay --player1 NAME DECKFILE [--player2 NAME DECKFILE]\n"
    "                       [--local-pid 1|2] [--db CARDINFO.DAT] [--dump]\n"
    "\n"
    "With --record, sets the table up as the recorded game began and executes every line of the\n"
    "game record FILE (a .tabrec file, as Tabrillo writes one per game). Otherwise sets up a\n"
    "table as a game in progress at turn 1 with the decks loaded (player 1's first) and executes\n"
    "the command lines read from standard input. Either way the game log goes to standard\n"
    "output, each line as \"@ \" + text + CR LF.\n"
    "\n"
    "  --record FILE            the game record to replay; a damaged or cut-off record is\n"
    "                           replayed up to its last whole line, standard error says where\n"
    "                           it stopped and the exit status is 1\n"
    "  --verify FILE            check every random result of the game record FILE: each must\n"
    "                           follow from the contributions both programs committed to\n"
    "                           before either was revealed; names the first that does not\n"
    "  --player1 NAME DECKFILE  player 1's name and deck file (.dec)\n"
    "  --player2 NAME DECKFILE  player 2's; without it the game is a solitaire game\n"
    "  --local-pid N            the player at this table, 1 (default) or 2\n"
    "  --db FILE                card database; without it a record is replayed with the\n"
    "                           cardinfo.dat beside this program, and standard input with\n"
    "                           every card an unknown card\n"
    "  --dump                   after the last line, print the table as one line of JSON,\n"
    "                           as the automation interface's Dump gives it (players and\n"
    "                           their counters; every card with its place, tapped and\n"
    "                           face-down flags, token data and counters; face-down cards\n"
    "                           unnamed)\n"
    "  -h, --help               show this text\n"
    "  --version                show the version\n"
    "\n"
    "Exit status: 0 when every line was executed (with --verify: when the game shared chance\n"
    "and every random result follows); 1 when a file cannot be used, a record stops before\n"
    "its end or (--verify) a random result does not follow or was not shared; 2 when the\n"
    "command line is wrong.\n");

// Writes log lines to standard output; pictures and labels are not shown.
class StdoutDisplay : public NullDisplay {
  public:
    // Writes the bytes as they come, by length, and adds nothing. The "@ " in front and the CR LF
    // at the end must therefore already be part of the line.
    void AppendLog(const std::string& line) override {
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
};

struct PlayerArg {
    std::string name;
    std::string deck;
};

// Hands the message to the shared helper under this program's name. The result is an exit status,
// so main can report a bad command line and leave in a single return.
int Misuse(const std::string& why) {
    return tool::Misuse(kProgram, why);
}
// The counterpart for files and records that cannot be used. Most callers return its value as the
// exit status. OpenRecord and the read error in ReplayRecord use it only to print the message, and
// there the caller picks the status itself.
int Fail(const std::string& why) {
    return tool::Failure(kProgram, why);
}

// The folder this program lies in, "" when unknown.
std::string OwnFolder() {
    std::vector<char> path(4096);
    // readlink puts no terminating zero after the path, so the string below is built from the
    // returned length n. An error (-1) or an empty result gives "".
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0)
        return {};
    std::string p(path.data(), static_cast<size_t>(n));
    // Cuts at the last slash and drops it: "/opt/t/tabrillo-replay" becomes "/opt/t", so callers
    // add their own "/" before a file name.
    return p.substr(0, p.rfind('/'));
}

// The automation interface's form, so a replayed record and the live table compare as they are.
void PrintDump(const Table& table) {
    // Goes through the same stdout stream as the log lines, so the JSON comes after everything
    // logged so far, as one line with its own line end.
    std::string out = CanonicalDump(table, false, false);
    out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
}

// A record opened for reading; null reader after saying why it cannot be.
struct OpenedRecord {
    // The reader is built on a reference to the object file points to. Members are destroyed in
    // reverse order, so the reader goes first. Keep file declared above reader. Moving the struct
    // is fine, because the file object stays at its place on the heap.
    std::unique_ptr<IReadFile> file;
    std::unique_ptr<RecordReader> reader;
};
OpenedRecord OpenRecord(const std::string& path) {
    OpenedRecord r;
    std::string error;
    r.file = OpenReadFile(path, &error);
    if (!r.file) {
        Fail(error);
        return r;
    }
    r.reader = std::make_unique<RecordReader>(*r.file);
    // A file that opens but is no usable record ends with file set and reader null, so callers
    // have to test reader and not file.
    if (!r.reader->Open(&error)) {
        Fail(path + ": " + error);
        r.reader.reset();
    }
    return r;
}

// Replays a game record; 0 when whole, 1 when it stopped early or cannot be read.
int ReplayRecord(const std::string& path, ICardDatabase& db, bool dump) {
    const OpenedRecord opened = OpenRecord(path);
    if (!opened.reader)
        return tool::kExitFailure;
    RecordReader& reader = *opened.reader;
    std::string error;
    // Declared before the table that is given it, so that it is still there when the table is
    // destroyed.
    StdoutDisplay display;
    Table table(db, display);
    if (!SetUpRecordedGame(table, reader.Setup(), &error))
        return Fail(path + ": " + error);
    // In slices, so a long record is never all in memory at once.
    constexpr size_t kSlice = 4096;
    // Reused for each slice. The loop below executes everything in it, so ReadEntries has to
    // replace the contents and not append to them.
    std::vector<RecordEntry> entries;
    size_t done = 0;
    int status = 0;
    while (done < reader.EntryCount()) {
        // The last slice is whatever remains: 10000 entries are read as 4096, 4096 and 1808.
        const size_t n = std::min(kSlice, reader.EntryCount() - done);
        // A failed read ends the replay but not the function. The slices before it stay executed,
        // the dump is still printed if asked for, and the status becomes 1.
        if (!reader.ReadEntries(done, n, &entries, &error)) {
            Fail(path + ": " + error);
            status = 1;
            break;
        }
        for (const RecordEntry& e : entries) table.ExecuteCommand(e.line);
        done += n;
    }
    if (dump)
        PrintDump(table);
    // Flushed before the message about a record that stops early, so that the log is out before
    // standard error explains where it ended.
    std::fflush(stdout);
    // A record can open and replay well and still have been cut off, which is known only from
    // here. done is the number of lines executed, while fileLine is the place in the file, where
    // header and chance lines count too.
    if (const auto& stop = reader.Stop()) {
        status = Fail(path + ": replayed " + std::to_string(done) +
                      " lines; the record stops at line " + std::to_string(stop->fileLine) + ": " +
                      stop->reason);
    }
    return status;
}

// Checks every random result of a record; 0 when the game shared chance and each follows.
int VerifyRecord(const std::string& path) {
    const OpenedRecord opened = OpenRecord(path);
    if (!opened.reader)
        return tool::kExitFailure;
    RecordReader& reader = *opened.reader;
    std::string error;
    // One audit serves the whole record. It is given each entry in file order, and its totals are
    // read after the loop, so entries must not be skipped or checked twice.
    ChanceAudit audit(reader.Setup());
    constexpr size_t kSlice = 4096;
    std::vector<RecordEntry> entries;
    // Starts at the number of header lines, so the first entry lands on the line after the header.
    std::uint64_t fileLine = reader.HeaderLines();
    for (size_t done = 0; done < reader.EntryCount(); done += entries.size()) {
        const size_t n = std::min(kSlice, reader.EntryCount() - done);
        if (!reader.ReadEntries(done, n, &entries, &error))
            return Fail(path + ": " + error);
        for (const RecordEntry& e : entries) {
            fileLine += e.chance.empty() ? 1 : 2;
            const ChanceVerdict v = audit.Check(e);
            // Only a proven mismatch stops the check, at the first one found. Results that were
            // not shared pass here and are dealt with by the totals after the loop.
            if (v.kind != ChanceVerdict::Kind::DoesNotFollow)
                continue;
            std::string what = RandomActionName(v.word, false);
            // Capitalises by ASCII arithmetic, 'd' (100) becoming 'D' (68). This needs a name that
            // is not empty and begins with a lower-case letter from a to z.
            what[0] = static_cast<char>(what[0] - 'a' + 'A');
            return Fail(path + ": line " + std::to_string(fileLine) + ": " + what +
                        " that does not follow from its contributions: " + v.why + ": " + e.line);
        }
    }
    // Looked at before the kind of chance, so a cut-off record is reported as cut off whatever
    // kind of game it holds.
    if (const auto& stop = reader.Stop()) {
        return Fail(path + ": the record stops at line " + std::to_string(stop->fileLine) + ": " +
                    stop->reason + "; the " + std::to_string(audit.Fair()) +
                    " random results before it follow from their contributions");
    }
    // Used by both messages below. These games end in status 1 although no mismatch was found,
    // because status 0 promises that chance was shared and could be checked.
    const std::uint64_t plain = audit.NotShared();
    const std::string results =
        std::to_string(plain) + (plain == 1 ? " random result" : " random results");
    if (reader.Setup().chance == kChanceOwn) {
        return Fail(path + ": a game alone: its " + results +
                    " came from this computer's random source, and there is nothing to check "
                    "them against");
    }
    if (reader.Setup().chance != kChanceShared) {
        return Fail(path + ": chance was not shared in this game: its " + results +
                    " were chosen by the programs that made them, and there is nothing to check "
                    "them against");
    }
    // The cast makes the argument match %llu whatever integer type Fair() returns.
    std::printf("%s: %llu %s follow from the contributions both programs committed to.\n",
                path.c_str(), static_cast<unsigned long long>(audit.Fair()),
                audit.Fair() == 1 ? "random result" : "random results");
    return 0;
}

}  // namespace

// Reads all options first, then rejects combinations that contradict each other, and only then
// opens files. From there it takes one of three ways: verifying, which needs neither table nor
// card database, replaying a record, or executing standard input on a table set up here.
int main(int argc, char** argv) {
    std::optional<PlayerArg> p1, p2;
    Int16 localPid = 1;
    std::string dbFile;
    std::optional<std::string> record;
    std::optional<std::string> verify;
    bool dump = false;

    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            // Qt only for the help: a replay runs without it.
            QCoreApplication app(argc, argv);
            return tool::PrintHelp("tabrillo-replay", kUsage);
        } else if (a == "--version") {
            return tool::Version(kProgram);
        } else if (a == "--player1" || a == "--player2") {
            // Two more arguments must follow. For "--player1 Ann" argc is 3 and i is 1, so 3 >= 3
            // is refused; with a deck file argc is 4 and it passes. An option given twice keeps
            // the last value.
            if (i + 2 >= argc)
                return Misuse(a + " needs a name and a deck file");
            PlayerArg p{argv[i + 1], argv[i + 2]};
            i += 2;
            (a == "--player1" ? p1 : p2) = p;
        } else if (a == "--local-pid") {
            if (i + 1 >= argc)
                return Misuse("--local-pid needs 1 or 2");
            std::string v = argv[++i];
            if (v != "1" && v != "2")
                return Misuse("--local-pid must be 1 or 2, not " + v);
            // v is exactly "1" or "2" here, so subtracting '0' gives the number without any
            // parsing that could fail.
            localPid = static_cast<Int16>(v[0] - '0');
        } else if (a == "--record") {
            if (i + 1 >= argc)
                return Misuse("--record needs a file");
            record = argv[++i];
        } else if (a == "--verify") {
            if (i + 1 >= argc)
                return Misuse("--verify needs a file");
            verify = argv[++i];
        } else if (a == "--db") {
            if (i + 1 >= argc)
                return Misuse("--db needs a file");
            dbFile = argv[++i];
        } else if (a == "--dump") {
            dump = true;
        } else {
            return Misuse("unknown argument '" + a + "'");
        }
    }
    if (verify) {
        if (record || p1 || p2 || dump || !dbFile.empty())
            return Misuse("--verify takes the record alone");
        return VerifyRecord(*verify);
    }
    if (record && (p1 || p2))
        return Misuse("--record replays the decks it holds");
    // After this check a run without a record has player 1, which is what allows *p1 to be used
    // further down without another test.
    if (!record && !p1)
        return Misuse("--player1 NAME DECKFILE or --record FILE is required");
    if (!p2 && localPid != 1)
        return Misuse("a solitaire game is played by player 1");

    std::unique_ptr<ICardDatabase> db;
    // Only a record gets this default. If no such file lies there, dbFile stays empty and the
    // empty in-memory database is used, whereas a file named with --db has to load.
    if (dbFile.empty() && record) {
        // The database the game was most likely played with.
        const std::string beside = OwnFolder() + "/cardinfo.dat";
        if (FileExists(beside))
            dbFile = beside;
    }
    if (!dbFile.empty()) {
#ifdef TABRILLO_HAVE_CARDDATA
        auto real = std::make_unique<CardInfoDB>();
        std::string error;
        if (!real->DBFilename(dbFile, &error))
            return Fail(error);
        db = std::move(real);
#else
        return Fail("this build has no card database reader");
#endif
    } else {
        db = std::make_unique<InMemoryCardDatabase>();
    }
    if (record)
        return ReplayRecord(*record, *db, dump);

    // Builds the text LoadDecks takes for one player: the quoted name, a space, then the cards. An
    // unreadable deck gives nullopt, so the caller can name the file in its message.
    auto deckText = [](const PlayerArg& p) -> std::optional<std::string> {
        std::optional<std::string> cards = ReadDeckFileText(p.deck);
        if (!cards)
            return std::nullopt;
        return QuoteText(p.name) + " " + *cards;
    };
    std::optional<std::string> t1 = deckText(*p1);
    if (!t1)
        return Fail(p1->deck + ": cannot read the deck file");
    // Both decks are read before the table exists, so a bad second deck ends the program with no
    // log line written.
    std::optional<std::string> t2;
    if (p2) {
        t2 = deckText(*p2);
        if (!t2)
            return Fail(p2->deck + ": cannot read the deck file");
    }

    StdoutDisplay display;
    Table table(*db, display);
    table.InitTable();
    table.GameMode = p2 ? kModeConnected : kModeSolitaire;
    table.LocalPID = localPid;
    // The other of the two players: 3 - 1 = 2 and 3 - 2 = 1.
    table.RemotePID = static_cast<Int16>(3 - localPid);
    table.LoadDecks(*t1, t2.value_or(std::string()));
    table.TurnNumber = 1;

    std::string line;
    while (std::getline(std::cin, line)) {
        // getline removes the LF only. Dropping one CR lets input with CR LF line ends work like
        // input with LF alone. Empty lines are still handed to the table.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        table.ExecuteCommand(line);
    }
    if (dump)
        PrintDump(table);
    std::fflush(stdout);
    return 0;
}
