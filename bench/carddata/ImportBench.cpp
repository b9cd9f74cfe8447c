// Bringing cards and decks from other programs: a generated 30,000-card cards.xml imported in
// this process and by the real tool as a whole process (its peak resident memory as a counter),
// and a 1,000-line text deck list opened against the bundled database and a 30,000-card one.
//   carddata_import_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "carddata/CardInfoDB.h"
#include "carddata/CardInfoFormat.h"
#include "carddata/qt/CardsXml.h"
#include "carddata/qt/DeckFiles.h"

// These benchmarks time importing a generated card file, in this process and through the separate
// command-line tool, and opening a text deck list against a small and a large database. All inputs
// come from one Files object, built on first use and shared by the cases through SharedFiles().
// Each case fetches it before its timing loop starts, so generation is not measured. The tool and
// the bundled database are looked up beside this executable. Failed library results end the
// process through Files::Check, while a failed tool run or database open marks just that benchmark
// as skipped.
extern char** environ;

namespace {

using namespace tabrillo;

constexpr int kCards = 30000;
constexpr int kDeckLines = 1000;

// Takes the three lowest base-16 digits of i * 7919 + 13 as indexes into kParts. For i = 1 that is
// 7932, with digits 12, 15 and 14, giving "MorPelOr of the 1 Hills". Three parts allow just 4,096
// combinations, so the number in the name is what keeps 30,000 names distinct. The product stays
// below 238 million, well within int.
std::string CardName(int i) {
    static const char* const kParts[] = {"Ash", "Bri", "Cor", "Dun", "El",  "Fen", "Gor", "Hal",
                                         "Ir",  "Jas", "Kel", "Lor", "Mor", "Nim", "Or",  "Pel"};
    std::string name;
    for (int v = i * 7919 + 13, k = 0; k < 3; ++k, v /= 16) name += kParts[v % 16];
    return name + " of the " + std::to_string(i) + " Hills";
}

// One card as a version 4 file gives it, with the legality and set lines real files carry.
void AppendCard(std::string& xml, int i) {
    static const char* const kColors[] = {"W", "U", "B", "R", "G", "WU", "", "BR"};
    static const char* const kFormats[] = {"standard", "pioneer",    "modern", "legacy",
                                           "vintage",  "commander",  "pauper", "historic",
                                           "brawl",    "oathbreaker"};
    // Every ninth card, starting with 0, is a land and gets no manacost, cmc, colors or pt
    // element.
    const bool land = i % 9 == 0;
    xml += "    <card>\n      <name>" + CardName(i) + "</name>\n";
    xml += "      <text>Flying\nWhen " + CardName(i) +
           " enters, draw a card.\n{T}: It deals 1 damage to any target.</text>\n      <prop>\n";
    xml += "        <layout>normal</layout>\n        <side>front</side>\n";
    if (land) {
        // The escapes spell a UTF-8 em dash. The space after them ends the last hex escape; a
        // letter such as F directly behind it would be read as another hex digit.
        xml += "        <type>Land \xE2\x80\x94 Forest</type>\n        <maintype>Land</maintype>\n";
    } else {
        // The cost and cmc agree: i = 7 gives "2G" with cmc 3, and pt 1/3.
        xml +=
            "        <type>Creature \xE2\x80\x94 Elf Druid</type>\n"
            "        <maintype>Creature</maintype>\n        <manacost>" +
            std::to_string(i % 5) + "G</manacost>\n        <cmc>" + std::to_string(1 + i % 5) +
            "</cmc>\n        <colors>" + kColors[i % 8] + "</colors>\n        <pt>" +
            std::to_string(i % 6) + "/" + std::to_string(1 + i % 5) + "</pt>\n";
    }
    xml += std::string("        <coloridentity>") + kColors[i % 8] + "</coloridentity>\n";
    for (const char* f : kFormats)
        xml += std::string("        <format-") + f + ">legal</format-" + f + ">\n";
    xml += "      </prop>\n";
    // Two printings per card. i * 2 + s gives each its own number, so card 5 ends in 010 and 011,
    // and the last uuid group keeps its 12 digits for all cards.
    for (int s = 0; s < 2; ++s) {
        xml += "      <set rarity=\"common\" uuid=\"00000000-0000-0000-0000-" +
               std::to_string(100000000000 + i * 2 + s) + "\" num=\"" + std::to_string(i % 300) +
               "\" muid=\"" + std::to_string(400000 + i) + "\">S" + std::to_string(s) + "</set>\n";
    }
    xml += "      <tablerow>" + std::string(land ? "0" : "2") + "</tablerow>\n    </card>\n";
}

// The generated files, made once per process in a folder removed at exit.
struct Files {
    // Declared first because the constructor builds the other paths inside it. Its destructor
    // deletes the folder when the static Files object is destroyed at exit.
    QTemporaryDir dir;
    std::string cardsXml;
    std::string bigDatabase;
    std::string deckList;

    Files() {
        cardsXml = dir.filePath("cards.xml").toStdString();
        std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<cockatrice_carddatabase version=\"4\">\n  <sets>\n";
        for (int s = 0; s < 2; ++s) {
            xml += "    <set><name>S" + std::to_string(s) + "</name><longname>Set " +
                   std::to_string(s) + "</longname></set>\n";
        }
        xml += "  </sets>\n  <cards>\n";
        for (int i = 0; i < kCards; ++i) AppendCard(xml, i);
        xml += "  </cards>\n</cockatrice_carddatabase>\n";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything reads it.
        std::ofstream(cardsXml, std::ios::binary) << xml;

        bigDatabase = dir.filePath("big.dat").toStdString();
        std::vector<CardInfoRecord> cards;
        for (int i = 0; i < kCards; ++i) {
            cards.push_back({CardName(i), 5, "Summon Elf", "1G", "1", "1", "Text.\r\n", ""});
        }
        Check(WriteCardInfoFile(bigDatabase, std::move(cards)));

        // Every written form of a count, names in other cases, set and foil marks, a sideboard
        // and a few names no database knows.
        deckList = dir.filePath("list.txt").toStdString();
        static const char* const kBundled[] = {"Forest", "island", "SWAMP", "Mountain", "Plains"};
        std::string list = "// a long list\r\n";
        for (int i = 0; i < kDeckLines; ++i) {
            // Of 1,000 lines, 20 get an unknown name (49, 99, up to 999), the other 480 odd ones a
            // generated name, and the 500 even ones a name from kBundled. i * 29 peaks at 28,971,
            // so the generated names do not repeat. The kBundled names are not written to big.dat.
            const std::string name = i % 50 == 49 ? "Unknown Card " + std::to_string(i)
                                     : i % 2      ? CardName(i * 29 % kCards)
                                                  : kBundled[i % 5];
            switch (i % 5) {
                case 0:
                    list += std::to_string(1 + i % 4) + " " + name + "\r\n";
                    break;
                case 1:
                    list += std::to_string(1 + i % 4) + "x " + name + " (SET) 12\r\n";
                    break;
                case 2:
                    list += name + " x" + std::to_string(1 + i % 4) + "\r\n";
                    break;
                case 3:
                    list += "SB: 1 " + name + "\r\n";
                    break;
                default:
                    list += "[2] " + name + " *F*\r\n";
                    break;
            }
        }
        std::ofstream(deckList, std::ios::binary) << list;
    }

    static void Check(const Result& r) {
        if (!r) {
            std::fprintf(stderr, "%s\n", r.message().c_str());
            std::abort();
        }
    }
};

Files& SharedFiles() {
    static Files files;
    return files;
}

std::string BinDir() {
    char self[4096];
    // readlink adds no terminator, so the string is built from the returned length. On failure the
    // path is empty, rfind gives npos, npos + 1 wraps to 0, and callers end up with names relative
    // to the working directory.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    std::string path(self, n > 0 ? static_cast<std::size_t>(n) : 0);
    return path.substr(0, path.rfind('/') + 1);
}

void BM_ReadCardsXml30000(benchmark::State& state) {
    const std::string& path = SharedFiles().cardsXml;
    for (auto _ : state) {
        QFile file(QString::fromStdString(path));
        file.open(QIODevice::ReadOnly);
        CardsXmlImport imported;
        Files::Check(ReadCardsXml(file, &imported));
        std::string bytes;
        // Encoding belongs to the measured work, but the bytes stay in memory, so no disk write is
        // timed.
        Files::Check(EncodeCardInfoFile(std::move(imported.cards), &bytes));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["cards"] = kCards;
}
BENCHMARK(BM_ReadCardsXml30000)->Unit(benchmark::kMillisecond);

// The tool as a user runs it, under /usr/bin/time for its peak resident memory: a child's own
// figure from wait4 would count the pages of this (larger) process it was forked from.
void BM_ImportCockatriceProcess30000(benchmark::State& state) {
    Files& files = SharedFiles();
    const std::string tool = BinDir() + "tabrillo-carddb";
    const std::string out = files.dir.filePath("imported.dat").toStdString();
    const std::string peakFile = files.dir.filePath("peak.txt").toStdString();
    long peakKiB = 0;
    for (auto _ : state) {
        // Removes the previous round's output so that each run starts without one.
        std::remove(out.c_str());
        // time writes the peak in KiB (%M) to peakFile, away from the tool's own output. The list
        // must end with a null pointer.
        const char* argv[] = {"/usr/bin/time",
                              "-f",
                              "%M",
                              "-o",
                              peakFile.c_str(),
                              tool.c_str(),
                              "import-cockatrice",
                              files.cardsXml.c_str(),
                              out.c_str(),
                              nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Sends descriptor 2 of the child to /dev/null, so its messages do not mix with the
        // benchmark report.
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        // The spawn result is tested first: after a failed spawn pid could still be 0, and waitpid
        // would then wait for any child in the process group. time passes on the tool's exit
        // status, so a failed import is caught here as well.
        if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("tabrillo-carddb under /usr/bin/time failed");
            break;
        }
        long kib = 0;
        std::ifstream(peakFile) >> kib;
        // Keeps the highest peak of all rounds, not the average.
        peakKiB = std::max(peakKiB, kib);
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}
// The work happens in a child while this process waits, so its own CPU time would say little.
BENCHMARK(BM_ImportCockatriceProcess30000)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the deck editor's Open does before it fills its list: read, tell the form, match every
// name, build the deck.
void OpenDeckList(benchmark::State& state, const std::string& database) {
    CardInfoDB db;
    std::string error;
    if (!db.DBFilename(database, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::string& path = SharedFiles().deckList;
    for (auto _ : state) {
        DeckFileRead read;
        Files::Check(ReadAnyDeckFile(path, db, &read));
        Deck deck;
        LoadDeck(read, path, &deck);
        benchmark::DoNotOptimize(deck.Count());
    }
    state.counters["lines"] = kDeckLines;
}
void BM_OpenTextDeckList1000_BundledDatabase(benchmark::State& state) {
    OpenDeckList(state, BinDir() + "cardinfo.dat");
}
void BM_OpenTextDeckList1000_30000Cards(benchmark::State& state) {
    OpenDeckList(state, SharedFiles().bigDatabase);
}
BENCHMARK(BM_OpenTextDeckList1000_BundledDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenTextDeckList1000_30000Cards)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
