// Reading records back: whole, cut off anywhere, damaged, hostile, and seeking by line and turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordFakes.h"
#include "core/record/GameRecord.h"
#include "core/record/RecordReader.h"

namespace tabrillo {
namespace {

using test::MemoryReadFile;

// Builds record texts in memory and checks what a RecordReader makes of them. Most texts are this
// header followed by entries from FormatRecordEntry, so the written format and the reader are held
// to each other. Two kinds of trouble are kept apart. A setup that cannot be used makes Open
// return false with an error. Trouble after the "lines" line lets Open succeed, keeps the entries
// before it and is told by Stop() with a file line and a reason. The reader goes back to its file
// when entries are asked for, so the last test can change the content after Open.
const char* const kHeader =
    "tabrillo-record 1\n"
    "started 2024-05-01T14:03:22+02:00\n"
    "mode 2\n"
    "local 1\n"
    "first 1\n"
    "deck1 \"Ann\" \"Forest\" \"Island\" \"Swamp\" \n"
    "lines\n";
constexpr int kHeaderLines = 7;

// The order matters to the tests: entries 3 and 5 start turns, entry 5 with spaces before the
// command and a word after it, while entry 6 only begins like one. Entry 4 holds a line break,
// which has to come back from a single line of the file.
std::vector<RecordEntry> SomeEntries() {
    return {
        {LineOrigin::Local, 0, "shuffledeck 1 5"},
        {LineOrigin::Local, 10, "drawcard 1"},
        {LineOrigin::Automation, 20, "movecard 3 0 120 45"},
        {LineOrigin::Local, 30, "nextturn"},
        {LineOrigin::Local, 40, "say 1 line\nbreak"},
        {LineOrigin::Local, 50, "  nextturn now"},
        {LineOrigin::Local, 60, "nextturnx"},
        {LineOrigin::Local, 70, "tapcard 3"},
    };
}

// Without the end line the text stands for a game whose program stopped between two lines.
std::string Record(const std::vector<RecordEntry>& entries, bool ended) {
    std::string out = kHeader;
    for (const RecordEntry& e : entries) out += FormatRecordEntry(e);
    if (ended)
        out += "end\n";
    return out;
}

// Reads by the reader's own count, so it also works on a record cut inside its lines. With no
// entries it asks for 0 from 0, which must succeed too.
std::vector<RecordEntry> ReadAll(RecordReader& reader) {
    std::vector<RecordEntry> out;
    std::string error;
    EXPECT_TRUE(reader.ReadEntries(0, reader.EntryCount(), &out, &error)) << error;
    return out;
}

TEST(RecordReader, ReadsTheSetupAndEveryLineAndIndexesTheTurns) {
    MemoryReadFile file(Record(SomeEntries(), true));
    RecordReader reader(file);
    std::string error;
    ASSERT_TRUE(reader.Open(&error)) << error;
    EXPECT_EQ(reader.Setup().mode, kModeSolitaire);
    EXPECT_EQ(reader.Setup().localPid, 1);
    EXPECT_EQ(reader.Setup().deck1, "\"Ann\" \"Forest\" \"Island\" \"Swamp\" ");
    EXPECT_EQ(reader.Setup().deck2, "");
    EXPECT_TRUE(reader.Ended());
    EXPECT_FALSE(reader.Stop());
    EXPECT_EQ(ReadAll(reader), SomeEntries());

    // Turns start after each line the executor takes for nextturn, not after "nextturnx".
    ASSERT_EQ(reader.TurnCount(), 3);
    // Turn starts are entry indexes, not file lines. The nextturn at entry 3 closes turn 1, so
    // turn 2 starts at 4; the one at entry 5 makes turn 3 start at 6.
    EXPECT_EQ(reader.TurnStart(1), 0u);
    EXPECT_EQ(reader.TurnStart(2), 4u);
    EXPECT_EQ(reader.TurnStart(3), 6u);
    // A turn past the last gives the start of the last one.
    EXPECT_EQ(reader.TurnStart(99), 6u);

    // Any line again, with one read each.
    const int before = file.reads;
    RecordEntry e;
    ASSERT_TRUE(reader.ReadEntry(4, &e, &error));
    EXPECT_EQ(e.line, "say 1 line\nbreak");
    std::vector<RecordEntry> range;
    ASSERT_TRUE(reader.ReadEntries(2, 3, &range, &error));
    EXPECT_EQ(range.front().origin, LineOrigin::Automation);
    // One read for the single entry and one for the range of three: a range is fetched in one
    // piece, not line by line.
    EXPECT_EQ(file.reads, before + 2);
    // Entry 7 exists, but 7 + 2 goes past the 8 entries, so the whole range is refused rather than
    // shortened.
    EXPECT_FALSE(reader.ReadEntries(7, 2, &range, &error));
    EXPECT_EQ(error, "no such line in the record");
}

TEST(RecordReader, ACutAnywhereReplaysUpToTheLastWholeLine) {
    const std::string whole = Record(SomeEntries(), true);
    const size_t headerBytes = std::string(kHeader).size();
    // Stops short of the full size, so even the longest cut lacks the newline after "end". That is
    // why Ended() is false for each cut that opens.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        MemoryReadFile file(whole.substr(0, cut));
        RecordReader reader(file);
        std::string error;
        // A cut inside the header leaves no complete setup and Open fails. A cut exactly at its
        // end opens as a record with no entries and no stop.
        if (cut < headerBytes) {
            EXPECT_FALSE(reader.Open(&error)) << cut;
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_TRUE(reader.Open(&error)) << cut << ": " << error;
        const std::string kept = whole.substr(headerBytes, cut - headerBytes);
        // Counting newlines gives the number of entries only because FormatRecordEntry escapes the
        // line break inside entry 4.
        const size_t wholeLines = static_cast<size_t>(std::count(kept.begin(), kept.end(), '\n'));
        EXPECT_EQ(reader.EntryCount(), std::min(wholeLines, SomeEntries().size())) << cut;
        EXPECT_FALSE(reader.Ended());
        // A cut right after a newline leaves nothing half written, so there is no stop even though
        // the end line is missing.
        const bool midLine = !kept.empty() && kept.back() != '\n';
        ASSERT_EQ(reader.Stop().has_value(), midLine) << cut;
        if (midLine) {
            EXPECT_EQ(reader.Stop()->fileLine, kHeaderLines + wholeLines + 1);
            EXPECT_EQ(reader.Stop()->reason,
                      "the line is cut off (the program ended while writing it)");
        }
        const std::vector<RecordEntry> entries = ReadAll(reader);
        EXPECT_TRUE(std::equal(entries.begin(), entries.end(), SomeEntries().begin())) << cut;
    }
}

TEST(RecordReader, ADamagedLineStopsTheReplayThereAndSaysWhere) {
    struct Case {
        std::string line;
        // Empty marks the case of an early end line, which is valid in itself; there the line
        // after it is at fault.
        std::string reason;
    };
    const Case cases[] = {
        {"L 5 tapcard 3 \\q", "the line is damaged (bad escape or control character)"},
        {"garbage", "the line is damaged (not a record line)"},
        {std::string("L 5 tap\x01", 8), "the line is damaged (bad escape or control character)"},
        {"L 5 tapcard 3\r", "the line is damaged (bad escape or control character)"},
        {"end", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<RecordEntry> entries = SomeEntries();
        std::string text = kHeader;
        for (size_t i = 0; i < 3; ++i) text += FormatRecordEntry(entries[i]);
        text += c.line + "\n";
        // Good lines follow the bad one to show that the reader does not pick up again after
        // damage: the count stays at 3.
        for (size_t i = 3; i < entries.size(); ++i) text += FormatRecordEntry(entries[i]);
        MemoryReadFile file(text);
        RecordReader reader(file);
        std::string error;
        ASSERT_TRUE(reader.Open(&error)) << error;
        EXPECT_EQ(reader.EntryCount(), 3u);
        ASSERT_TRUE(reader.Stop());
        if (c.reason.empty()) {
            // Lines after the end line are not the game's.
            EXPECT_EQ(reader.Stop()->fileLine, static_cast<std::uint64_t>(kHeaderLines + 5));
            EXPECT_EQ(reader.Stop()->reason, "a line follows the end of the record");
            EXPECT_TRUE(reader.Ended());
        } else {
            EXPECT_EQ(reader.Stop()->fileLine, static_cast<std::uint64_t>(kHeaderLines + 4));
            EXPECT_EQ(reader.Stop()->reason, c.reason);
        }
    }
}

// A drawn line's commitments go on a "C" line before it and belong to it: the entry is both,
// counted once, and neither goes without the other.
TEST(RecordReader, CommitmentsBelongToTheLineAfterThem) {
    const std::string draw = "#" + std::string(128, 'a');
    const std::string commitments = "1 3 " + std::string(64, 'b') + " " + std::string(64, 'c');
    std::vector<RecordEntry> entries = SomeEntries();
    entries[1] = {LineOrigin::Peer, 10, "rolldie 1 6 " + draw, commitments};
    entries[3].chance = commitments;  // kept as given: whether it is right is the audit's business
    RecordSetup setup{kModeConnected, 2, 1, "", "\"Ann\" ", "\"Bob\" ", "", kChanceShared};
    const std::string header = FormatRecordHeader(setup);
    EXPECT_EQ(header.rfind("tabrillo-record 3\n", 0), 0u);
    EXPECT_NE(header.find("\nchance shared\nlines\n"), std::string::npos);
    std::string whole = header;
    for (const RecordEntry& e : entries) whole += FormatRecordEntry(e);
    // The commitments line carries the same time as the line it belongs to and comes directly
    // before it.
    EXPECT_NE(whole.find("\nC 10 " + commitments + "\nP 10 rolldie 1 6 " + draw + "\n"),
              std::string::npos);
    {
        MemoryReadFile file(whole + "end\n");
        RecordReader reader(file);
        std::string error;
        ASSERT_TRUE(reader.Open(&error)) << error;
        EXPECT_EQ(reader.Setup(), setup);
        EXPECT_EQ(reader.EntryCount(), entries.size());
        EXPECT_EQ(reader.HeaderLines(), 8u);
        EXPECT_EQ(ReadAll(reader), entries);
        RecordEntry one;
        ASSERT_TRUE(reader.ReadEntry(3, &one, &error));
        EXPECT_EQ(one, entries[3]);
        // Indexes count entries, so the two extra "C" lines in the file do not shift the turn
        // starts.
        EXPECT_EQ(reader.TurnStart(2), 4u);
    }
    // Cut right after the commitments, or inside them: the line they belong to is not there.
    const std::size_t cLine = whole.find("\nC 10 ") + 1;
    for (std::size_t cut : {whole.find('\n', cLine) + 1, cLine + 10}) {
        MemoryReadFile file(whole.substr(0, cut));
        RecordReader reader(file);
        std::string error;
        ASSERT_TRUE(reader.Open(&error)) << error;
        EXPECT_EQ(reader.EntryCount(), 1u);
        ASSERT_TRUE(reader.Stop());
        EXPECT_EQ(reader.Stop()->fileLine, 10u);
        EXPECT_EQ(reader.Stop()->reason, "the line is cut off (the program ended while writing it)");
    }
    const std::string upToC = whole.substr(0, whole.find('\n', cLine) + 1);
    const std::string first = whole.substr(0, cLine);
    const struct {
        std::string text;
        std::uint64_t line;
        const char* reason;
    } damaged[] = {
        {upToC + "end\n", 11, "the line is damaged (commitments without their line)"},
        {upToC + "C 11 " + commitments + "\nL 11 drawcard 1\n", 11,
         "the line is damaged (commitments without their line)"},
        {first + "C 11 \nL 11 drawcard 1\n", 10, "the line is damaged (no commitments)"},
        {first + "C 11 a\\q\nL 11 drawcard 1\n", 10,
         "the line is damaged (bad escape or control character)"},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.text.substr(first.size()));
        MemoryReadFile file(d.text);
        RecordReader reader(file);
        std::string error;
        ASSERT_TRUE(reader.Open(&error)) << error;
        EXPECT_EQ(reader.EntryCount(), 1u);
        ASSERT_TRUE(reader.Stop());
        EXPECT_EQ(reader.Stop()->fileLine, d.line);
        EXPECT_EQ(reader.Stop()->reason, d.reason);
    }
}

TEST(RecordReader, ASetupItCannotUseIsRefusedWithItsReason) {
    const std::string body = "L 0 drawcard 1\n";
    // Faults within one line are told at that line. What takes the whole setup to judge, such as a
    // missing deck or the wrong solitaire player, is told at the "lines" line.
    const std::pair<std::string, std::string> cases[] = {
        {"hello\n", "line 1: not a game record"},
        {"tabrillo-record\nlines\n", "line 1: not a game record"},
        {"tabrillo-record x1\n", "line 1: not a game record"},
        {"tabrillo-record 0\n", "line 1: not a game record"},
        {"tabrillo-record 4\nmode 2\n",
         "line 1: the record was made by a newer Tabrillo (record version 4)"},
        {"tabrillo-record 1\nmode 2\nlocal 1\n", "the record ends before its setup is complete"},
        {"tabrillo-record 1\nmode 2\nlocal 1\ndeck1 \"A\"",
         "the record ends before its setup is complete"},
        {"tabrillo-record 1\nmode 2\nlocal 1\nlines\n",
         "line 4: the setup lacks its mode, local player or first deck"},
        {"tabrillo-record 1\nmode 3\n", "line 2: mode must be 1 or 2"},
        {"tabrillo-record 1\nmode 1\nmode 1\n", "line 3: the setup names mode twice"},
        {"tabrillo-record 1\nmode 2\nlocal 2\ndeck1 \"A\"\nlines\n",
         "line 5: a solitaire game is played by player 1"},
        {"tabrillo-record 1\nmode 2\nlocal 1\ndeck1 \"A\\\"\nlines\n",
         "line 4: deck1: bad escape or control character"},
    };
    for (const auto& [header, reason] : cases) {
        // The body follows each header, even one without "lines". There it is read as more setup,
        // so such a record still ends before its setup is complete.
        MemoryReadFile file(header + body);
        RecordReader reader(file);
        std::string error;
        EXPECT_FALSE(reader.Open(&error)) << header;
        EXPECT_EQ(error, reason) << header;
    }
    MemoryReadFile empty("");
    RecordReader emptyReader(empty);
    std::string error;
    EXPECT_FALSE(emptyReader.Open(&error));
    EXPECT_EQ(error, "not a game record (the file is empty)");
    // A key a later version 1 adds is passed over.
    MemoryReadFile file("tabrillo-record 1\nmode 2\nlocal 1\nzoom 200\ndeck1 \"A\"\nlines\n" +
                        body);
    RecordReader reader(file);
    EXPECT_TRUE(reader.Open(&error)) << error;
    EXPECT_EQ(reader.EntryCount(), 1u);
    // Solitaire has no second deck, whatever the file says.
    MemoryReadFile solitaire(
        "tabrillo-record 1\nmode 2\nlocal 1\ndeck1 \"A\"\ndeck2 \"B\"\nlines\n");
    // The deck2 line is accepted, not refused, but its value is dropped because the mode is
    // solitaire.
    RecordReader alone(solitaire);
    EXPECT_TRUE(alone.Open(&error)) << error;
    EXPECT_EQ(alone.Setup().deck2, "");
}

TEST(RecordReader, BoundsHoldAgainstHostileFiles) {
    std::string error;
    {
        // One endless line: the reader stops at the bound instead of growing.
        MemoryReadFile file(std::string(kHeader) + "L 0 msg " +
                            std::string(kMaxRecordLineBytes + 10, 'x') + "\nL 1 drawcard 1\n");
        RecordReader reader(file);
        ASSERT_TRUE(reader.Open(&error));
        EXPECT_EQ(reader.EntryCount(), 0u);
        ASSERT_TRUE(reader.Stop());
        EXPECT_EQ(reader.Stop()->reason, "the line is longer than 5 MiB");
    }
    {
        // The same bound inside the setup makes Open fail instead of leaving a stop, as there is
        // no usable game yet.
        MemoryReadFile file("tabrillo-record 1\ndeck1 " + std::string(kMaxRecordLineBytes, 'x'));
        RecordReader reader(file);
        EXPECT_FALSE(reader.Open(&error));
        EXPECT_EQ(error, "line 2: the line is longer than 5 MiB");
    }
    {
        std::string text = kHeader;
        text.reserve(text.size() + (kMaxRecordEntries + 2) * 6);
        // Two lines more than the bound, each 6 bytes as reserved above. The stop names the first
        // line too many, not the last one in the file.
        for (size_t i = 0; i < kMaxRecordEntries + 2; ++i) text += "L 0 x\n";
        MemoryReadFile file(std::move(text));
        RecordReader reader(file);
        ASSERT_TRUE(reader.Open(&error));
        EXPECT_EQ(reader.EntryCount(), kMaxRecordEntries);
        ASSERT_TRUE(reader.Stop());
        EXPECT_EQ(reader.Stop()->fileLine, kHeaderLines + kMaxRecordEntries + 1);
    }
    {
        std::string text = kHeader;
        for (int i = 0; i < 70; ++i) text.insert(text.find("lines\n"), "note x\n");
        MemoryReadFile file(text);
        RecordReader reader(file);
        EXPECT_FALSE(reader.Open(&error));
        EXPECT_EQ(error, "line 65: the setup is longer than 64 lines");
    }
}

TEST(RecordReader, AReadErrorOrAChangedFileIsSaidPlainly) {
    const std::string whole = Record(SomeEntries(), true);
    std::string error;
    {
        MemoryReadFile file(whole);
        file.failFrom = 0;
        RecordReader reader(file);
        EXPECT_FALSE(reader.Open(&error));
        EXPECT_EQ(error, "record: Input/output error");
    }
    {
        // Past the setup, a read error ends the replay where it struck.
        std::string big = kHeader;
        for (int i = 0; i < 100000; ++i) big += "L 0 tapcard 1\n";
        MemoryReadFile file(big);
        // The fake fails a whole read if it touches the last 10 bytes, so good lines fetched in
        // that same read are lost as well.
        file.failFrom = big.size() - 10;
        RecordReader reader(file);
        ASSERT_TRUE(reader.Open(&error)) << error;
        ASSERT_TRUE(reader.Stop());
        EXPECT_EQ(reader.Stop()->reason, "the file cannot be read: record: Input/output error");
        // Rests on the reader taking the file in pieces of 1 MiB. The first piece holds the 120
        // header bytes and 1048456 bytes of 14-byte lines, which is 74889 whole lines; the next
        // piece fails. Changing the piece size changes this count.
        EXPECT_EQ(reader.EntryCount(), ((std::size_t{1} << 20) - std::string(kHeader).size()) / 14);
    }
    {
        MemoryReadFile file(whole);
        RecordReader reader(file);
        ASSERT_TRUE(reader.Open(&error));
        // Overwrites "ard " in the last entry with bad escapes. Length and newlines stay the same,
        // so the change shows only when the line is parsed again.
        file.content.replace(file.content.size() - 10, 4, "\\q\\q");
        std::vector<RecordEntry> out;
        EXPECT_FALSE(reader.ReadEntries(0, reader.EntryCount(), &out, &error));
        EXPECT_EQ(error, "the record changed since it was opened");
        // Now the file ends 3 bytes into the first entry. The fake's ReadAt still succeeds but
        // returns fewer bytes than asked for, so the reader has to notice the short result itself.
        file.content.resize(std::string(kHeader).size() + 3);
        EXPECT_FALSE(reader.ReadEntries(0, 2, &out, &error));
        EXPECT_EQ(error, "the record changed since it was opened");
        // After the failed reads the caller is left with no partial list.
        EXPECT_TRUE(out.empty());
    }
}

}  // namespace
}  // namespace tabrillo
