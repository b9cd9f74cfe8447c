// The game record's text form, its writer and the recorder's failure paths.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "RecordFakes.h"
#include "core/record/GameRecord.h"
#include "core/record/GameRecorder.h"
#include "core/record/RecordReader.h"
#include "core/record/RecordWriter.h"

namespace tabrillo {
namespace {

using test::MemoryFolder;
using test::MemoryReadFile;

// Player 2 is the local one, and the deck texts hold quotes, backslashes and a trailing space, all
// of which the header has to carry unchanged in meaning.
RecordSetup GameSetup() {
    RecordSetup s;
    s.mode = kModeConnected;
    s.localPid = 2;
    s.started = "2024-05-01T14:03:22+02:00";
    s.deck1 = "\"Ann\" \"Forest\" \"Island\" ";
    s.deck2 = "\"Bob \\34\\the\\34\\\" \"Swamp\" ";
    return s;
}

TEST(RecordText, EveryByteSurvivesEscapingAndNoLineBreakIsLeft) {
    std::string all;
    // The counter is an int because a char would wrap before reaching 256 and the loop would not
    // end.
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    for (const std::string& raw :
         {all, std::string(), std::string("say 1 a\\b"), std::string("\r\n\t\\x41"),
          std::string("msg caf\xc3\xa9 \xff")}) {
        const std::string e = EscapeRecordText(raw);
        // The cast matters where char is signed: bytes from 0x80 up would be negative and look
        // like control characters.
        for (char c : e) ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F);
        EXPECT_EQ(UnescapeRecordText(e), raw);
    }
    // Pins the exact spelling as well, since a round trip alone would also pass if both directions
    // changed together. Files already written depend on it.
    EXPECT_EQ(EscapeRecordText("a\\b\r\n\t\x01\x7f"), "a\\\\b\\r\\n\\t\\x01\\x7f");
}

// Covers a backslash with nothing after it, an unknown escape, a hex escape that is short or has a
// wrong digit, and control characters left raw. Each gives nullopt, not a best guess at the text.
TEST(RecordText, UnescapeRefusesWhatTheWriterNeverWrites) {
    for (const char* bad : {"\\", "a\\q", "\\x4", "\\xg0", "tab\there", "\x01", "end\\"}) {
        EXPECT_EQ(UnescapeRecordText(bad), std::nullopt) << bad;
    }
    // Hex digits are read in either case, though the writer uses lower case.
    EXPECT_EQ(UnescapeRecordText("\\x4A\\x4a"), "JJ");
}

TEST(RecordText, EntriesRoundTripAndDamagedOnesSayWhy) {
    // The texts are the awkward ones: double, leading and trailing spaces, a carriage return that
    // could pass for a line break, and an empty line. 86'400'000 is one day in milliseconds.
    const std::vector<RecordEntry> entries = {
        {LineOrigin::Local, 0, "drawcard 1"},
        {LineOrigin::Peer, 153, "say 2 hello  there\rforged"},
        {LineOrigin::Automation, 86'400'000, ""},
        {LineOrigin::Local, 7, "  nextturn  "},
    };
    for (const RecordEntry& e : entries) {
        const std::string text = FormatRecordEntry(e);
        ASSERT_EQ(text.back(), '\n');
        // Exactly one line break, the closing one, means a peer's text cannot start a record line
        // of its own.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
        std::string why;
        // The parser takes a line without its line break, so that is cut off first.
        EXPECT_EQ(ParseRecordEntry(text.substr(0, text.size() - 1), &why), e) << why;
    }
    EXPECT_EQ(FormatRecordEntry({LineOrigin::Peer, 12, "tapcard 3"}), "P 12 tapcard 3\n");

    // Each kind of damage has its own reason. "L 1" fails because even an empty text needs the
    // space after the time, and the twenty nines are more than 64 bits can hold.
    const std::pair<const char*, const char*> damaged[] = {
        {"", "not a record line"},
        {"L 1", "not a record line"},
        {"X 1 drawcard 1", "unknown origin"},
        {"L x drawcard 1", "no time"},
        {"L -1 drawcard 1", "no time"},
        {"L 12drawcard 1", "no space after the time"},
        {"L 99999999999999999999 x", "time out of range"},
        {"L 1 bad\\escape", "bad escape or control character"},
        {"Ldrawcard", "not a record line"},
    };
    for (const auto& [line, reason] : damaged) {
        std::string why;
        EXPECT_EQ(ParseRecordEntry(line, &why), std::nullopt) << line;
        EXPECT_EQ(why, reason) << line;
    }
}

// Each record in the lowest version that holds what it has, so older readers read the rest.
TEST(RecordText, TheHeaderTakesTheLowestVersionThatHoldsIt) {
    const struct {
        const char* table;
        const char* chance;
        const char* first;
    } cases[] = {
        {"", "", "tabrillo-record 1\n"},
        {"{}", "", "tabrillo-record 2\n"},
        {"", kChanceShared, "tabrillo-record 3\n"},
        {"{}", kChanceOwn, "tabrillo-record 3\n"},
    };
    for (const auto& c : cases) {
        RecordSetup setup;
        setup.deck1 = "\"Ann\" ";
        setup.table = c.table;
        setup.chance = c.chance;
        const std::string header = FormatRecordHeader(setup);
        // rfind with position 0 can match only at the very start, so this is a prefix test.
        EXPECT_EQ(header.rfind(c.first, 0), 0u) << header;
        // For an empty chance, *c.chance is the terminating null, and the header must then have no
        // chance line at all.
        EXPECT_EQ(header.find("\nchance "), *c.chance ? header.find("\nchance " + std::string(c.chance)) : std::string::npos);
    }
}

TEST(RecordText, FileNamesCarryDateTimeAndASafeOpponentName) {
    // A run of characters that are not kept becomes one underscore, and none is left at either
    // end, so "../../etc/passwd" gives "etc_passwd". A name with nothing left becomes "opponent".
    // The limit is 40 characters, and trimming comes after the cut: in the last case character 40
    // is the underscore made from the space, which leaves 39.
    const std::pair<const char*, const char*> cases[] = {
        {"Bob", "Bob"},
        {"../../etc/passwd", "etc_passwd"},
        {".hidden", "hidden"},
        {"Ann Marie O'Neil", "Ann_Marie_O_Neil"},
        {"Zo\xc3\xab", "Zo"},
        {"\r\n\t", "opponent"},
        {"", "opponent"},
        {"a/b\\c:d*e?f", "a_b_c_d_e_f"},
        {"0123456789012345678901234567890123456789TOO_LONG",
         "0123456789012345678901234567890123456789"},
        {"012345678901234567890123456789012345678 x", "012345678901234567890123456789012345678"},
    };
    for (const auto& [name, safe] : cases) EXPECT_EQ(SanitizeFileNamePart(name), safe) << name;

    // The time is the real one, so only the form can be checked. regex_match must cover the whole
    // stem, which shows that "/.." left nothing behind.
    const std::string stem = RecordFileStem(std::chrono::system_clock::now(), "Bob/..");
    EXPECT_TRUE(std::regex_match(stem, std::regex(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d_Bob)")))
        << stem;
    EXPECT_TRUE(std::regex_match(IsoLocalTime(std::chrono::system_clock::now()),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)")));
}

// The header waits for the first entry and goes out in the same append, so a file never holds a
// header alone.
TEST(RecordWriter, WritesTheHeaderWithTheFirstLineAndEachLineInOneAppend) {
    MemoryFolder folder;
    std::string path, error;
    auto file = folder.CreateNew("game", "tabrec", &path, &error);
    ASSERT_TRUE(file);
    RecordWriter writer(*file, GameSetup());
    EXPECT_EQ(folder.Only(), "");  // nothing before the first line
    ASSERT_TRUE(writer.Add({LineOrigin::Local, 0, "shuffledeck 2 412"}, &error));
    EXPECT_EQ(folder.appends, 1);
    ASSERT_TRUE(writer.Add({LineOrigin::Peer, 40, "drawcard 1"}, &error));
    EXPECT_EQ(folder.appends, 2);
    EXPECT_EQ(folder.syncs, 0);  // a sync per line would cost a disk round trip per action
    // Finish writes the "end" line and makes the one sync of the game.
    ASSERT_TRUE(writer.Finish(&error));
    EXPECT_EQ(folder.syncs, 1);
    // The deck texts pass through the same escaping as the entries: each backslash is doubled,
    // while quotes and the trailing space stay as they are.
    EXPECT_EQ(folder.Only(),
              "tabrillo-record 1\n"
              "started 2024-05-01T14:03:22+02:00\n"
              "mode 1\n"
              "local 2\n"
              "first 1\n"
              "deck1 \"Ann\" \"Forest\" \"Island\" \n"
              "deck2 \"Bob \\\\34\\\\the\\\\34\\\\\" \"Swamp\" \n"
              "lines\n"
              "L 0 shuffledeck 2 412\n"
              "P 40 drawcard 1\n"
              "end\n");
    // A finished record is closed for good; an entry after "end" would contradict it.
    EXPECT_FALSE(writer.Add({LineOrigin::Local, 50, "drawcard 2"}, &error));
}

TEST(RecordWriter, AfterAFailedAppendNothingMoreIsWritten) {
    for (bool shortWrite : {false, true}) {
        SCOPED_TRACE(shortWrite ? "short write" : "refused write");
        MemoryFolder folder;
        // Appends count from 0, so number 2 is the third: two entries get in and "tapcard 7"
        // fails. With shortWrite part of that line still reaches the file.
        folder.failAppendAt = 2;
        folder.shortWrite = shortWrite;
        std::string path, error;
        auto file = folder.CreateNew("game", "tabrec", &path, &error);
        RecordWriter writer(*file, GameSetup());
        ASSERT_TRUE(writer.Add({LineOrigin::Local, 0, "drawcard 2"}, &error));
        ASSERT_TRUE(writer.Add({LineOrigin::Local, 1, "drawcard 2"}, &error));
        EXPECT_FALSE(writer.Add({LineOrigin::Local, 2, "tapcard 7"}, &error));
        EXPECT_EQ(error, "game.tabrec: No space left on device");
        // The writer stays failed. Writing on after a short write would glue the next entry to the
        // torn one and spoil both.
        EXPECT_FALSE(writer.Add({LineOrigin::Local, 3, "tapcard 8"}, &error));
        EXPECT_FALSE(writer.Finish(&error));
        // The failed append is the third and last; the later Add and Finish did not reach the
        // file.
        EXPECT_EQ(folder.appends, 3);
        // What reached the file reads back up to the last whole line.
        MemoryReadFile in(folder.Only());
        RecordReader reader(in);
        ASSERT_TRUE(reader.Open(&error)) << error;
        EXPECT_EQ(reader.EntryCount(), 2u);
        // A torn last line makes the reader stop there. A refused write leaves only whole lines,
        // so there is nothing to stop at, but the missing "end" still shows in Ended().
        EXPECT_EQ(reader.Stop().has_value(), shortWrite);
        EXPECT_FALSE(reader.Ended());
    }
}

TEST(RecordWriter, LinesAndDecksPastTheReadersBoundAreRefusedNotWritten) {
    MemoryFolder folder;
    std::string path, error;
    {
        auto file = folder.CreateNew("long-line", "tabrec", &path, &error);
        RecordWriter writer(*file, GameSetup());
        // This entry takes the header with it, so the refusal below can only concern the long
        // line.
        ASSERT_TRUE(writer.Add({LineOrigin::Local, 0, "drawcard 2"}, &error));
        // Escaped, a control byte takes four bytes.
        EXPECT_FALSE(writer.Add(
            {LineOrigin::Automation, 1, "msg " + std::string(kMaxRecordLineBytes / 4, '\x01')},
            &error));
        EXPECT_EQ(error.find("too long for the record") != std::string::npos, true) << error;
    }
    {
        // The deck text alone fills the bound, and the header's "deck2 " in front takes it over.
        RecordSetup s = GameSetup();
        s.deck2 = std::string(kMaxRecordLineBytes, 'x');
        auto file = folder.CreateNew("long-deck", "tabrec", &path, &error);
        RecordWriter writer(*file, s);
        // The header is formed with the first entry, so a deck that is too long shows here and not
        // when the writer is made.
        EXPECT_FALSE(writer.Add({LineOrigin::Local, 0, "drawcard 2"}, &error));
        EXPECT_EQ(error, "a deck text is too long for the record");
        // Not even the header's first lines were written.
        EXPECT_EQ(folder.files["long-deck.tabrec"], "");
    }
}

// The arguments stand for XDG_DATA_HOME and HOME. A data folder that is unset, empty or relative
// falls back to HOME; if HOME is unset or relative too, the empty result means there is no place
// for records.
TEST(RecordFiles, TheGamesFolderFollowsTheXdgRules) {
    EXPECT_EQ(GamesFolderPath("/data", "/home/ann"), "/data/tabrillo/games");
    EXPECT_EQ(GamesFolderPath("relative", "/home/ann"), "/home/ann/.local/share/tabrillo/games");
    EXPECT_EQ(GamesFolderPath("", "/home/ann"), "/home/ann/.local/share/tabrillo/games");
    EXPECT_EQ(GamesFolderPath(nullptr, "/home/ann"), "/home/ann/.local/share/tabrillo/games");
    EXPECT_EQ(GamesFolderPath(nullptr, nullptr), "");
    EXPECT_EQ(GamesFolderPath(nullptr, "home"), "");
}

TEST(RecordFiles, RealFilesAreMadePrivateNeverReusedAndFailuresNameThePath) {
    // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer to a
    // literal.
    char base[] = "/tmp/tabrillo-records-XXXXXX";
    ASSERT_NE(::mkdtemp(base), nullptr);
    const std::string root = base;
    std::string path, error;
    {
        // None of a, b and games exists yet; CreateNew has to make the whole chain.
        PosixRecordFolder folder(root + "/a/b/games");
        auto first = folder.CreateNew("game", "tabrec", &path, &error);
        ASSERT_TRUE(first) << error;
        EXPECT_EQ(path, root + "/a/b/games/game.tabrec");
        ASSERT_TRUE(first->Append("L 0 x\n", &error));
        ASSERT_TRUE(first->Sync(&error));
        // A taken name is not opened again: the second file gets "-2" before its extension, and
        // path reports the name really used.
        auto second = folder.CreateNew("game", "tabrec", &path, &error);
        ASSERT_TRUE(second);
        EXPECT_EQ(path, root + "/a/b/games/game-2.tabrec");
        struct stat st {};
        ASSERT_EQ(::stat((root + "/a/b/games").c_str(), &st), 0);
        // The mask drops the file type bits that st_mode also holds. 0700 and 0600 leave the
        // folder and the files to their owner alone.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);

        auto in = OpenReadFile(root + "/a/b/games/game.tabrec", &error);
        ASSERT_TRUE(in) << error;
        std::string bytes;
        // Asking for 100 bytes of a 6-byte file is no error; the read gives what there is.
        ASSERT_TRUE(in->ReadAt(0, 100, &bytes, &error));
        EXPECT_EQ(bytes, "L 0 x\n");
        EXPECT_EQ(in->Size(), 6u);
    }
    // A file where a folder should be.
    std::ofstream(root + "/plain") << "x";
    // The parent is a plain file, so the folder cannot be made, and the error names the folder
    // that was wanted.
    PosixRecordFolder blocked(root + "/plain/games");
    EXPECT_FALSE(blocked.CreateNew("game", "tabrec", &path, &error));
    EXPECT_EQ(error, root + "/plain/games: Not a directory");
    // An empty path is what GamesFolderPath gives when it finds no place, and the message names
    // the two variables to set.
    PosixRecordFolder nowhere("");
    EXPECT_FALSE(nowhere.CreateNew("game", "tabrec", &path, &error));
    EXPECT_NE(error.find("neither XDG_DATA_HOME nor HOME"), std::string::npos);

    // A folder can be opened for reading on POSIX, so the kind of file has to be checked as well
    // as the open itself.
    EXPECT_FALSE(OpenReadFile(root, &error));
    EXPECT_EQ(error, root + ": not a regular file");
    EXPECT_FALSE(OpenReadFile(root + "/missing.tabrec", &error));
    EXPECT_EQ(error, root + "/missing.tabrec: No such file or directory");
    // Refused without waiting for a writer that never comes.
    ASSERT_EQ(::mkfifo((root + "/fifo").c_str(), 0600), 0);
    EXPECT_FALSE(OpenReadFile(root + "/fifo", &error));
    EXPECT_EQ(error, root + "/fifo: not a regular file");
    std::filesystem::remove_all(root);
}

class RecorderTest : public ::testing::Test {
  protected:
    // The folder comes before the recorder, which writes into it, so it is made first and
    // destroyed last.
    MemoryFolder folder;
    GameRecorder recorder{folder};
    std::vector<std::string> problems;
    // The clock moves only when a test moves it. It starts at 1000, not 0, so that a time stored
    // without subtracting the game's start would show.
    std::int64_t clockMs = 1000;
    // One fixed time for all games of a test, so two games against the same opponent want the same
    // file name.
    const std::chrono::system_clock::time_point when = std::chrono::system_clock::now();

    void SetUp() override {
        recorder.onProblem = [this](const std::string& m) { problems.push_back(m); };
        recorder.nowMs = [this] { return clockMs; };
    }
};

TEST_F(RecorderTest, AGameMakesItsFileWithItsFirstLineAndTheNextGameEndsIt) {
    // Dropped without a problem report; the entries read back below begin with the shuffle.
    recorder.Line("drawcard 1", LineOrigin::Local);  // no game yet
    recorder.BeginGame(GameSetup(), "Bob", when);
    EXPECT_TRUE(folder.files.empty());  // a setup cancelled now leaves no file
    recorder.Line("shuffledeck 2 5", LineOrigin::Local);
    clockMs += 250;
    recorder.Line("drawcard 1", LineOrigin::Peer);
    ASSERT_EQ(folder.files.size(), 1u);
    const std::string first = recorder.path();
    EXPECT_EQ(first, RecordFileStem(when, "Bob") + ".tabrec");
    EXPECT_EQ(folder.syncs, 0);

    // Starting a game while another is being recorded finishes the earlier record, "end" line and
    // sync included, with no EndGame call between them.
    recorder.BeginGame(GameSetup(), "Bob", when);
    EXPECT_EQ(folder.syncs, 1);
    recorder.Line("tapcard 3", LineOrigin::Automation);
    ASSERT_EQ(folder.files.size(), 2u);
    EXPECT_NE(recorder.path(), first);  // same second, same opponent: a second name
    recorder.EndGame();

    MemoryReadFile in(folder.files[first]);
    RecordReader reader(in);
    std::string error;
    ASSERT_TRUE(reader.Open(&error)) << error;
    EXPECT_TRUE(reader.Ended());
    std::vector<RecordEntry> entries;
    ASSERT_TRUE(reader.ReadEntries(0, reader.EntryCount(), &entries, &error));
    // Times count from the game's start: the clock went from 1000 to 1250, so the second entry has
    // 250.
    EXPECT_EQ(entries, (std::vector<RecordEntry>{{LineOrigin::Local, 0, "shuffledeck 2 5"},
                                                 {LineOrigin::Peer, 250, "drawcard 1"}}));
    // The start time in the header comes from the setup; the time given to BeginGame serves the
    // file name.
    EXPECT_EQ(reader.Setup().started, "2024-05-01T14:03:22+02:00");
    EXPECT_TRUE(problems.empty());
}

TEST_F(RecorderTest, AnUnwritableFolderIsReportedOncePerGameAndTheGameGoesOn) {
    folder.createError = "/home/ann/.local/share/tabrillo/games: Permission denied";
    recorder.BeginGame(GameSetup(), "Bob", when);
    // The file is made with the first line, so that is where the failure shows. The other four
    // lines must neither try again nor report again.
    for (int i = 0; i < 5; ++i) recorder.Line("drawcard 1", LineOrigin::Local);
    EXPECT_EQ(problems, std::vector<std::string>{
                            "The game record cannot be written (/home/ann/.local/share/tabrillo/"
                            "games: Permission denied); the game goes on unrecorded."});
    EXPECT_FALSE(recorder.recording());
    // The next game tries again.
    folder.createError.clear();
    recorder.BeginGame(GameSetup(), "Bob", when);
    recorder.Line("drawcard 1", LineOrigin::Local);
    // Still the one report from the first game.
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_EQ(folder.files.size(), 1u);
}

TEST_F(RecorderTest, AFullDiskMidGameIsReportedOnceAndTheRecordKeepsWhatItHas) {
    // Appends 0 to 2 carry the header and "tapcard 1" to "tapcard 3"; the fourth, "tapcard 4", is
    // cut short, and the six lines after it are dropped.
    folder.failAppendAt = 3;
    folder.shortWrite = true;
    recorder.BeginGame(GameSetup(), "Bob", when);
    for (int i = 0; i < 10; ++i)
        recorder.Line("tapcard " + std::to_string(i + 1), LineOrigin::Local);
    recorder.EndGame();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("No space left on device"), std::string::npos);
    // A record that failed is not finished, so EndGame makes no sync and adds no second report.
    EXPECT_EQ(folder.syncs, 0);
    MemoryReadFile in(folder.Only());
    RecordReader reader(in);
    std::string error;
    ASSERT_TRUE(reader.Open(&error));
    EXPECT_EQ(reader.EntryCount(), 3u);
    ASSERT_TRUE(reader.Stop());
    EXPECT_EQ(reader.Stop()->fileLine, 12u);
}

TEST_F(RecorderTest, AFailedFlushAtTheEndIsReported) {
    // Every append succeeds here, so the failure can come to light only at the sync in EndGame,
    // and the player must still hear of it.
    folder.syncError = "game.tabrec: Input/output error";
    recorder.BeginGame(GameSetup(), "Bob", when);
    recorder.Line("drawcard 1", LineOrigin::Local);
    recorder.EndGame();
    EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
}  // namespace tabrillo
