/*
 * Checks how a deck file is read, saved and edited, mostly on real files in temporary folders. One
 * table of file contents feeds two tests: Deck and the game's DeckFileToText both read it, then
 * Deck saves it and reads it again. The save tests take SaveFile through links, permissions,
 * failures and leftover temporary files, and many of them compare the folder's listing as well as
 * the bytes, so a stray file fails them. The last tests edit decks in memory through a cursor that
 * counts from 1 and is set by GetAt or a walk before an entry is changed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "carddata/Deck.h"
#include "carddata/TestFiles.h"
#include "core/table/Tokenizer.h"
#include "support/Unprivileged.h"

namespace tabrillo {
namespace {

using testing::AsUnprivilegedUser;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using EntryList = std::vector<DeckEntry>;

// The same file read by the deck class and by the game's reader must give the same cards.
struct ReadCase {
    // Goes into the failure trace; the rows run in a loop, so a failed check would not otherwise
    // tell which row broke.
    const char* label;
    std::string content;
    // What Deck holds afterwards: names differing only in case are merged, and zero or negative
    // quantities stay in the list.
    EntryList entries;
    std::string comments;
    std::vector<std::pair<std::string, int>> cards;  // what the game reader emits, line by line
};

// The quantity is the leading number of the first word, cut toward zero and held to 16 bits: "3.7"
// gives 3, "-1.5" gives -1, "12ab" gives 12, and "some" gives 0. The two readers differ by design:
// for "4 Forest", "2 Island", "1 forest" the deck keeps Island 2 and forest 5, while the game
// reader emits 4, 2 and 1 cards in file order. Quantities of zero or less stay in the deck but
// yield no cards.
const std::vector<ReadCase>& ReadCases() {
    // Static, so the returned reference stays valid and both tests share one list, built on first
    // use.
    static const std::vector<ReadCase> cases = {
        {"only the comment marker", "//\r\n", {}, "", {}},
        {"merged entry moves to the end, renamed",
         "4 Forest\r\n2 Island\r\n1 forest\r\n",
         {{"Island", 2}, {"forest", 5}},
         "",
         {{"Forest", 4}, {"Island", 2}, {"forest", 1}}},
        {"blanks around and between",
         "   4    Forest   \r\n",
         {{"Forest", 4}},
         "",
         {{"Forest", 4}}},
        {"names keep inner blanks",
         "2 Grove  Keeper \r\n",
         {{"Grove  Keeper", 2}},
         "",
         {{"Grove  Keeper", 2}}},
        {"first word not a number", "some Forest\r\n", {{"Forest", 0}}, "", {}},
        {"number prefix", "12ab Forest\r\n", {{"Forest", 12}}, "", {{"Forest", 12}}},
        {"negative quantity", "-2 Forest\r\n", {{"Forest", -2}}, "", {}},
        {"a plus sign, as card values take it",
         "+4 Forest\r\n+ Island\r\n",
         {{"Forest", 4}, {"Island", 0}},
         "",
         {{"Forest", 4}}},
        {"fractions count whole units",
         "2.5 Forest\r\n3.7 Island\r\n0.9 Swamp\r\n-1.5 Plains\r\n",
         {{"Forest", 2}, {"Island", 3}, {"Swamp", 0}, {"Plains", -1}},
         "",
         {{"Forest", 2}, {"Island", 3}}},
        {"huge numbers saturate",
         "99999999999999999999 Forest\r\n",
         {{"Forest", 32767}},
         "",
         {{"Forest", 32767}}},
        {"lines without a blank are skipped", "Forest\r\n4\r\n   \r\n\r\n", {}, "", {}},
        {"quantities saturate at 16 bits",
         "40000 Forest\r\n-40000 Island\r\n",
         {{"Forest", 32767}, {"Island", -32768}},
         "",
         {{"Forest", 32767}}},
        {"lone CR, lone LF, CR LF and no final line end",
         "1 A\r2 B\n3 C\r\n4 D",
         {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}},
         "",
         {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}}},
        {"LF then CR is two line ends",
         "1 A\n\r2 B\n",
         {{"A", 1}, {"B", 2}},
         "",
         {{"A", 1}, {"B", 2}}},
        {"comments anywhere; blanks and trailing empty lines lost",
         "// my deck  \r\n//\r\n2 Forest\r\n//  second\r\n//\r\n// \r\n",
         {{"Forest", 2}},
         " my deck\r\n\r\n  second",
         {{"Forest", 2}}},
        {"a comment marker after the quantity is part of the name",
         "3 //odd\r\n",
         {{"//odd", 3}},
         "",
         {{"//odd", 3}}},
    };
    return cases;
}

TEST(DeckReaders, BothReadersAgreeOnEveryLine) {
    TempDir dir;
    for (const ReadCase& c : ReadCases()) {
        // Rows reuse one file name, so the text written for a row has to replace that of the row
        // before.
        SCOPED_TRACE(c.label);
        std::string path = dir.File("deck.dec");
        WriteBytes(path, c.content);
        Deck deck;
        ASSERT_TRUE(deck.OpenFile(path));
        EXPECT_EQ(deck.Entries(), c.entries);
        EXPECT_EQ(deck.Comments, c.comments);
        EXPECT_EQ(deck.Filename, path);

        // The game text has one quoted name and a space per copy, so a row with {"Forest", 2}
        // expects the name twice. A count of zero would add nothing.
        std::string expected;
        for (const auto& [name, n] : c.cards) {
            for (int i = 0; i < n; ++i) {
                expected += QuoteText(name) + " ";
            }
        }
        EXPECT_EQ(DeckFileToText(path), expected);
    }
}

// The second deck is compared with the first, not with the table, because the first read already
// normalizes. "2.5 Forest" becomes quantity 2, and from then on a save and a read must change
// nothing, including entries with quantity 0 or below.
TEST(DeckReaders, ASavedDeckReadsBackTheSame) {
    TempDir dir;
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.label);
        Deck deck;
        // The second argument becomes the deck's Filename, which SaveFile then writes to; the file
        // need not exist for this read.
        deck.ReadContent(c.content, dir.File("round.dec"));
        ASSERT_TRUE(deck.SaveFile());
        Deck again;
        ASSERT_TRUE(again.OpenFile(deck.Filename));
        EXPECT_EQ(again.Entries(), deck.Entries());
        EXPECT_EQ(again.Comments, deck.Comments);
    }
}

TEST(Deck, SaveWritesTheFileFormat) {
    TempDir dir;
    Deck deck;
    deck.Filename = dir.File("out.dec");
    ASSERT_TRUE(deck.SaveFile());
    // A deck with no comments still gets a bare marker line, which the first row of the table
    // reads back as empty comments.
    EXPECT_EQ(ReadBytes(deck.Filename), "//\r\n");

    // The line break separates two comment lines and is not stored as text, so the saved file
    // shows the marker twice.
    deck.Comments = "first\r\nsecond";
    deck.AddCard("Forest", 4);
    deck.AddCard("Island", -2);
    ASSERT_TRUE(deck.SaveFile());
    EXPECT_EQ(ReadBytes(deck.Filename), "//first\r\n//second\r\n4 Forest\r\n-2 Island\r\n");
    EXPECT_EQ(deck.Cursor(), 3);  // past the end, as after a walk

    // Any line end in the comments starts a new comment line, never an entry line.
    deck.Comments = "a\nb\rc";
    ASSERT_TRUE(deck.SaveFile());
    Deck back;
    ASSERT_TRUE(back.OpenFile(deck.Filename));
    // The lone LF and lone CR come back as CR LF, so the comments read back are not byte for byte
    // those that were set, though the lines are the same.
    EXPECT_EQ(back.Comments, "a\r\nb\r\nc");
    EXPECT_EQ(back.Entries(), deck.Entries());
}

TEST(Deck, SaveReplacesTheFileWholeAndKeepsItsPermissions) {
    TempDir dir;
    Deck deck;
    deck.Filename = dir.File("mine.dec");
    WriteBytes(deck.Filename, "//old\r\n1 Swamp\r\n");
    ::chmod(deck.Filename.c_str(), 0640);
    // The deck was not loaded from the file, so neither the old comment nor the Swamp may survive:
    // a save writes the deck's own content and merges nothing from disk.
    deck.AddCard("Forest", 3);
    ASSERT_TRUE(deck.SaveFile());
    EXPECT_EQ(ReadBytes(deck.Filename), "//\r\n3 Forest\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(deck.Filename.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries. A freshly made file put in the
    // old one's place would not have mode 0640 unless the save copied it over.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // Counts what is in the folder; a second entry would be a temporary file left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(Deck, AFailedSaveIsReportedAndLeavesTheOldFile) {
    TempDir dir;
    const std::string old = "//keep me\r\n2 Island\r\n";
    struct Case {
        const char* label;
        std::string filename;
        const char* card;
        // A fragment of the expected message, so that a save failing for some other reason does
        // not pass.
        const char* says;
    };
    std::filesystem::create_directory(dir.File("folder"));
    // The last row fails because a card line ends at a line break: "1 Two" and "Lines" would be
    // read as two lines, and the card would come back under another name.
    const Case cases[] = {
        {"no file name", "", "Forest", "no file name"},
        {"missing folder", dir.File("gone/deck.dec"), "Forest", "temporary file"},
        {"a folder in the way", dir.File("folder"), "Forest", "not a regular file"},
        {"a name no line can hold", dir.File("keep.dec"), "Two\nLines", "line break"},
    };
    WriteBytes(dir.File("keep.dec"), old);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Deck deck;
        deck.Filename = c.filename;
        deck.AddCard(c.card);
        Result r = deck.SaveFile();
        EXPECT_FALSE(r);
        EXPECT_NE(r.message().find(c.says), std::string::npos) << r.message();
    }
    // Checked after the loop because the last row aimed at this existing file; the refusal has to
    // come before its content is touched.
    EXPECT_EQ(ReadBytes(dir.File("keep.dec")), old);
    // The two are "folder" and "keep.dec": no temporary file stays, and the missing folder "gone"
    // was not created to make the save work.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

// Uses lstat because stat would follow the link and describe its target. A path that does not
// exist gives false, so a true result also shows that the link is still there.
bool IsLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Lists one level only, with links and folders included. A set is used because the order of
// directory iteration is unspecified.
std::set<std::string> Names(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        names.insert(e.path().filename().string());
    }
    return names;
}

TEST(Deck, SavingThroughASymbolicLinkReplacesTheFileItNames) {
    struct Case {
        const char* label;
        // Made in this order, so a link may be created before the one it points to; a symbolic
        // link can be made while its target is missing. The target text must not be empty, as its
        // first character is examined.
        std::vector<std::pair<std::string, std::string>> links;  // link name -> what it holds
        bool targetExists;
    };
    const Case cases[] = {
        {"a relative link", {{"link.dec", "real/target.dec"}}, true},
        {"an absolute link", {{"link.dec", "/real/target.dec"}}, true},
        {"a chain of two links", {{"link.dec", "hop.dec"}, {"hop.dec", "real/target.dec"}}, true},
        {"a link to a file not there yet", {{"link.dec", "real/target.dec"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new folder per row, since the rows reuse link names and create_symlink throws when the
        // name is taken.
        TempDir dir;
        const std::string real = dir.File("real");
        std::filesystem::create_directory(real);
        for (const auto& [name, target] : c.links) {
            // "/real/..." stands for the absolute path of the folder.
            const std::string to = target.front() == '/' ? dir.path().string() + target : target;
            std::filesystem::create_symlink(to, dir.File(name));
        }
        if (c.targetExists) {
            WriteBytes(real + "/target.dec", "//old\r\n");
            ::chmod((real + "/target.dec").c_str(), 0640);
        }
        Deck deck;
        deck.Filename = dir.File("link.dec");
        deck.AddCard("Forest", 2);
        ASSERT_TRUE(deck.SaveFile());
        EXPECT_EQ(ReadBytes(real + "/target.dec"), "//\r\n2 Forest\r\n");
        // Renaming the new file onto the link's own path would turn the link into a regular file
        // and leave the target with its old content.
        for (const auto& link : c.links) {
            EXPECT_TRUE(IsLink(dir.File(link.first))) << link.first;
        }
        EXPECT_EQ(deck.Filename, dir.File("link.dec"));  // the deck keeps the name it was given
        // The temporary file was made beside the target and renamed there: nothing else is left.
        EXPECT_EQ(Names(real), std::set<std::string>{"target.dec"});
        std::set<std::string> outer{"real"};
        for (const auto& link : c.links) outer.insert(link.first);
        EXPECT_EQ(Names(dir.path()), outer);
        // Where no target existed there was no mode to keep, so none is expected.
        if (c.targetExists) {
            struct stat st {};
            ASSERT_EQ(::stat((real + "/target.dec").c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0640u);
        }
    }
}

// Following a.dec leads to b.dec and back again, so no final file name exists. The save has to
// give up with a message instead of following forever or replacing one of the links.
TEST(Deck, ALoopOfLinksIsReported) {
    TempDir dir;
    std::filesystem::create_symlink("b.dec", dir.File("a.dec"));
    std::filesystem::create_symlink("a.dec", dir.File("b.dec"));
    Deck deck;
    deck.Filename = dir.File("a.dec");
    Result r = deck.SaveFile();
    EXPECT_FALSE(r);
    EXPECT_NE(r.message().find("symbolic links"), std::string::npos) << r.message();
    EXPECT_TRUE(IsLink(dir.File("a.dec")));
    EXPECT_TRUE(IsLink(dir.File("b.dec")));
}

// Renaming over a file needs write permission on the folder, not on the file, so a save that makes
// a temporary file and renames it could replace a read-only deck. The file's own permission has to
// be respected too.
TEST(Deck, SavingOntoAFileTheUserMayNotWriteFailsWithTheReason) {
    TempDir dir;
    const std::string path = dir.File("locked.dec");
    WriteBytes(path, "//keep\r\n1 Swamp\r\n");
    ::chmod(path.c_str(), 0444);
    // Changing the owner needs privileges, so this is done only when running as root.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    // The outcome comes back as text, "saved" or the error message, and is checked out here.
    // "saved" contains neither the file name nor the reason, so an unexpected success fails the
    // checks below.
    const std::optional<std::string> said = AsUnprivilegedUser(
        [&] {
            Deck deck;
            deck.Filename = path;
            deck.AddCard("Forest");
            Result r = deck.SaveFile();
            return r ? std::string("saved") : r.message();
        },
        dir.path().string());
    // Root is not held back by permission bits, so without a switch to another user the test would
    // prove nothing; it is skipped, not failed.
    if (!said) {
        GTEST_SKIP() << "cannot run as an unprivileged user here (setuid to nobody failed)";
    }
    EXPECT_NE(said->find("locked.dec"), std::string::npos) << *said;
    // Built with strerror because the wording of the error differs between platforms.
    EXPECT_NE(said->find(std::strerror(EACCES)), std::string::npos) << *said;
    EXPECT_EQ(ReadBytes(path), "//keep\r\n1 Swamp\r\n");
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"locked.dec"});
}

TEST(Deck, SavingSweepsOwnStaleTemporaryFilesFromTheFolder) {
    TempDir dir;
    // Rows with swept false each miss one condition, in name or in age, so a sweep that is too
    // greedy shows up as a missing file.
    struct Leftover {
        std::string name;
        int ageSeconds;
        bool swept;
    };
    const std::vector<Leftover> leftovers = {
        {".mine.dec.Ab3xZ9", 120, true},    // a killed save of this very deck
        {".other.dec.q1W2e3", 600, true},   // of another deck in the folder
        {".x y.dec.000000", 61 + 5, true},  // names may hold blanks
        {".mine.dec.Ab3xZ8", 10, false},    // younger than a minute: a save may be under way
        {".mine.dec.Ab3xZ", 600, false},    // five characters: not ours
        {".mine.dec.Ab3xZ99", 600, false},  // seven
        {".mine.dec.Ab-xZ9", 600, false},   // not a character mkstemp uses
        {"mine.dec.Ab3xZ9", 600, false},    // no leading dot
        {".mine.txt.Ab3xZ9", 600, false},   // not a deck file's
        {"..dec.Ab3xZ9", 600, false},       // no name before the extension
        {".mine.dec", 600, false},
    };
    // Taken once, so the ages are measured from the same moment. The row of 10 seconds has 50 to
    // spare before it reaches a minute, which leaves room for a slow run.
    const auto now = std::chrono::system_clock::now();
    for (const Leftover& l : leftovers) {
        WriteBytes(dir.File(l.name), "partial");
        const auto when = now - std::chrono::seconds(l.ageSeconds);
        const auto secs = std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch());
        const timespec times[2] = {{secs.count(), 0}, {secs.count(), 0}};
        // Has to follow the write, which sets the modification time to the present. Cutting to
        // whole seconds makes a file at most one second older than its row says.
        ASSERT_EQ(::utimensat(AT_FDCWD, dir.File(l.name).c_str(), times, 0), 0);
    }
    // A folder and a link by such a name are not files of ours either.
    std::filesystem::create_directory(dir.File(".dir.dec.Ab3xZ9"));
    // Points at the deck that is saved below, so the link dangles until then.
    std::filesystem::create_symlink("mine.dec", dir.File(".link.dec.Ab3xZ9"));
    // Shortly after the epoch, hence far older than a minute: it is their type, not their age,
    // that must spare the folder and the link.
    const timespec old[2] = {{1000, 0}, {1000, 0}};
    ::utimensat(AT_FDCWD, dir.File(".dir.dec.Ab3xZ9").c_str(), old, 0);
    ::utimensat(AT_FDCWD, dir.File(".link.dec.Ab3xZ9").c_str(), old, AT_SYMLINK_NOFOLLOW);

    Deck deck;
    deck.Filename = dir.File("mine.dec");
    deck.AddCard("Forest");
    ASSERT_TRUE(deck.SaveFile());
    // Eight of the eleven leftovers stay; with the saved deck, the folder and the link that makes
    // eleven names.
    std::set<std::string> expected{"mine.dec", ".dir.dec.Ab3xZ9", ".link.dec.Ab3xZ9"};
    for (const Leftover& l : leftovers) {
        if (!l.swept)
            expected.insert(l.name);
    }
    EXPECT_EQ(Names(dir.path()), expected);
}

// A failed open must not clear or rename the deck first, or a mistyped file name would cost the
// user the cards already loaded.
TEST(Deck, AFileThatCannotBeReadLeavesTheDeckAlone) {
    TempDir dir;
    Deck deck;
    deck.Filename = "current.dec";
    deck.AddCard("Forest", 2);
    Result r = deck.OpenFile(dir.File("missing.dec"));
    EXPECT_FALSE(r);
    EXPECT_NE(r.message().find("missing.dec"), std::string::npos);
    EXPECT_EQ(deck.Filename, "current.dec");
    EXPECT_EQ(deck.Entries(), (EntryList{{"Forest", 2}}));
}

TEST(Deck, AFileTooLargeForADeckIsRefusedByBothReaders) {
    TempDir dir;
    const std::string path = dir.File("huge.dec");
    const std::string line = "1 Forest\r\n";
    // Grows by 10 bytes a line and stops at the first size above the bound, so the refusal is
    // tested within 10 bytes of the limit.
    std::string content;
    while (content.size() <= kMaxDeckFileBytes) content += line;
    WriteBytes(path, content);
    Deck deck;
    deck.AddCard("Island", 1);
    Result r = deck.OpenFile(path);
    EXPECT_FALSE(r);
    EXPECT_NE(r.message().find("too large"), std::string::npos) << r.message();
    EXPECT_EQ(deck.Entries(), (EntryList{{"Island", 1}}));
    EXPECT_EQ(ReadDeckFileText(path), std::nullopt);

    // Just under the bound both still read it.
    content.resize(kMaxDeckFileBytes - kMaxDeckFileBytes % line.size());
    // The size was cut to whole lines, so the last card is not torn: a bound of 1005 bytes, for
    // example, would give 1000.
    WriteBytes(path, content);
    EXPECT_TRUE(deck.OpenFile(path));
    ASSERT_TRUE(ReadDeckFileText(path).has_value());
}

// A half goes to the even neighbour, 2.5 to 2 and 3.5 to 4, unlike fractions in a file, which are
// cut. Adding FOREST merges it with Forest, 1 + 2 = 3, and the entry moves to the end under the
// newer spelling.
TEST(Deck, AddCardRoundsMergesAndSaturates) {
    Deck deck;
    deck.AddCard("Forest");
    deck.AddCard("Island", 2.5);
    deck.AddCard("Swamp", 3.5);
    deck.AddCard("FOREST", 2);
    EXPECT_EQ(deck.Entries(), (EntryList{{"Island", 2}, {"Swamp", 4}, {"FOREST", 3}}));
    deck.AddCard("Big", 32000);
    deck.AddCard("big", 1000);
    deck.AddCard("Low", -32000);
    deck.AddCard("low", -1000);
    // 32000 + 1000 is 33000, above the 16-bit limit of 32767; plain wrapping would give -32536.
    EXPECT_EQ(deck.Entries().at(3), (DeckEntry{"big", 32767}));
    EXPECT_EQ(deck.Entries().at(4), (DeckEntry{"low", -32768}));
}

// Both numbers count from 1, and ndx is the place the card has afterwards: moving A from 1 to 3 in
// ABCD gives BCAD. Zero, negative numbers and the card's own place change nothing, and a place
// past the end means the last one, so 9 acts like 4.
TEST(Deck, MoveToFollowsTheCursor) {
    struct Case {
        std::string start;
        Int16 cursor;
        Int16 ndx;
        std::string order;
    };
    const Case cases[] = {
        {"ABCD", 2, 2, "ABCD"},
        {"ABCD", 2, 0, "ABCD"},
        {"ABCD", 2, -1, "ABCD"},
        {"ABCD", 2, 1, "BACD"},
        {"ABCD", 1, 2, "BACD"},
        {"ABCD", 1, 4, "BCDA"},
        {"ABCD", 4, 5, "ABCD"},
        {"ABCD", 3, 4, "ABDC"},
        {"ABCD", 4, 1, "DABC"},
        {"ABCD", 1, 9, "BCDA"},
        {"ABCD", 1, 3, "BCAD"},
        {"ABCD", 2, 3, "ACBD"},
        // Down from the first of three: the next-to-last place is an insertion, not an append.
        {"ABC", 1, 2, "BAC"},
        {"ABC", 2, 3, "ACB"},
        {"ABC", 3, 4, "ABC"},
        {"AB", 1, 2, "BA"},
        {"A", 1, 2, "A"},
    };
    for (const Case& c : cases) {
        Deck deck;
        for (char n : c.start) {
            // The letters in a row differ, so AddCard appends them in order and does not merge.
            deck.AddCard(std::string(1, n));
        }
        deck.GetAt(c.cursor);
        deck.MoveTo(c.ndx);
        std::string order;
        for (const DeckEntry& e : deck.Entries()) {
            order += e.Name;
        }
        EXPECT_EQ(order, c.order) << c.start << ": cursor " << c.cursor << " to " << c.ndx;
        // The cursor keeps its number and does not travel with the card: after A moves from 1 to 3
        // it stands on B.
        EXPECT_EQ(deck.Cursor(), c.cursor);
    }
}

TEST(Deck, WalkingAndChangingQuantities) {
    Deck deck;
    deck.AddCard("A", 1);
    deck.AddCard("B", 2);
    deck.AddCard("C", 3);
    std::string walked;
    // GetFirst and GetNext return false when there is no entry to stand on, so the name and
    // quantity are read only while the cursor is on one.
    for (bool more = deck.GetFirst(); more; more = deck.GetNext()) {
        walked += deck.CardName() + std::to_string(deck.CardQty());
    }
    EXPECT_EQ(walked, "A1B2C3");

    deck.GetAt(1);
    deck.CardQty(7);  // a new quantity moves the entry to the end
    EXPECT_EQ(deck.Entries(), (EntryList{{"B", 2}, {"C", 3}, {"A", 7}}));
    // A has moved to the end, so place 2 now holds C. Setting 0 removes the entry, whereas a 0
    // read from a file is kept.
    deck.GetAt(2);
    deck.CardQty(0);
    EXPECT_EQ(deck.Entries(), (EntryList{{"B", 2}, {"A", 7}}));

    Deck one;
    one.AddCard("Only");
    one.GetAt(1);
    one.CardQty(0);
    // With the sole entry removed the list is empty, and a walk must end before it starts.
    EXPECT_FALSE(one.GetFirst());

    deck.Filename = "x.dec";
    deck.Comments = "c";
    deck.GetAt(2);
    deck.InitNew();
    EXPECT_EQ(deck.Filename, "");
    EXPECT_EQ(deck.Comments, "");
    EXPECT_EQ(deck.Count(), 0);
    // InitNew leaves the cursor at 2 although the deck is now empty, so the cursor has to be set
    // again before it is used to reach a card.
    EXPECT_EQ(deck.Cursor(), 2);
}

}  // namespace
}  // namespace tabrillo
