/*
 * Exercises the card database reader, and the writer of its file format, on real files in a
 * temporary folder. Ordinary files come from the writer through Encode; layouts the writer has no
 * part in are put together by RawFile, whose count, positions and index entries may contradict
 * each other. The fixture writes the bytes, opens them in one shared database object and then
 * looks cards up by name or walks them in index order. One table of damaged files, from
 * Refusals(), feeds three tests: the error text, its translation, and what still works when
 * records are left for later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sys/stat.h>

#include <filesystem>

#include "carddata/ByteCoding.h"
#include "carddata/CardInfoDB.h"
#include "carddata/CardInfoFormat.h"
#include "carddata/TestFiles.h"
#include "core/table/Card.h"
#include "support/MarkingTranslator.h"

namespace tabrillo {
namespace {

using testing::TempDir;
using testing::WriteBytes;

// Gives a record the writer accepts as it stands, so a test need change just the field it is
// about. A cost of nullopt is stored as null, while "" is stored as a text that is present but
// empty.
CardInfoRecord Rec(std::string name, Int16 border = 1, NullableText cost = "1P") {
    CardInfoRecord r;
    r.Name = std::move(name);
    r.Border = border;
    r.CardType = "Summon Test";
    r.CastingCost = std::move(cost);
    r.Power = "1";
    r.Toughness = "2";
    r.Text = "Line one.\r\n";
    r.FlavorText = "";
    return r;
}

std::string Encode(std::vector<CardInfoRecord> recs) {
    std::string out;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function returning a string.
    Result r = EncodeCardInfoFile(std::move(recs), &out);
    EXPECT_TRUE(r) << r.message();
    return out;
}

// A file laid out by hand: records back to back from position 5, then the given index entries
// (name, 1-based record position), then extra bytes.
struct RawFile {
    std::string records;
    // 1-based start of each record in the order of adding; the first is 4 + 0 + 1 = 5, just past
    // the four-byte header.
    std::vector<std::size_t> positions;

    void Add(const CardInfoRecord& rec) {
        // Must come before the append, while records.size() still marks where this record begins;
        // taken afterwards it would be the position of the next one.
        positions.push_back(4 + records.size() + 1);
        EncodeCardRecord(rec, records);
    }
    // The bytes need not form a whole record, which lets a test store a cut or malformed one and
    // still get its position.
    void AddBytes(const std::string& bytes) {
        positions.push_back(4 + records.size() + 1);
        records += bytes;
    }
    // The count is written as given, not taken from entries.size(), and the entries keep the order
    // passed in, so a caller can build an index that disagrees with itself.
    std::string Build(const std::vector<std::pair<std::string, std::int32_t>>& entries,
                      std::int32_t count, const std::string& extra = "") const {
        std::string out;
        // The header holds the 1-based position of the count behind the records: 28 bytes of
        // records give 4 + 28 + 1 = 33.
        coding::PutI32(out, static_cast<std::int32_t>(4 + records.size() + 1));
        out += records;
        coding::PutI32(out, count);
        for (const auto& [name, pos] : entries) {
            coding::PutText(out, name);
            coding::PutI32(out, pos);
        }
        return out + extra;
    }
    std::int32_t Pos(std::size_t i) const { return static_cast<std::int32_t>(positions[i]); }
};

class CardInfoDBTest : public ::testing::Test {
  protected:
    // Calls with the default name share one path, so a loop puts one file after another in front
    // of the same database.
    std::string Write(const std::string& bytes, const std::string& name = "cardinfo.dat") {
        std::string path = dir_.File(name);
        WriteBytes(path, bytes);
        return path;
    }
    // A failed ASSERT leaves this helper but not the calling test, which then goes on with an
    // empty database.
    void Open(const std::string& bytes) {
        std::string error;
        ASSERT_TRUE(db_.DBFilename(Write(bytes), &error)) << error;
    }
    // Declared before db_ and therefore destroyed after it, so the folder object outlives the
    // database that reads from it.
    TempDir dir_;
    CardInfoDB db_;
};

TEST_F(CardInfoDBTest, WriterProducesTheExactFileFormat) {
    CardInfoRecord r;
    r.Name = "Ab";
    r.Border = 7;
    r.CardType = "Land";
    r.Power = "2";
    r.Text = "x\r\n";
    // The length is passed because the first zero byte would otherwise end the string: 4 header +
    // 28 record + 4 count + 8 entry = 44. The literal is split before "Ab" and "2" because these
    // are hex digits, which the escape in front of them would swallow.
    const std::string expected(
        "\x21\x00\x00\x00"  // P = 33
        "\x02\x00"
        "Ab"            // Name
        "\x07\x00"      // Border
        "\x04\x00Land"  // CardType
        "\x01\x00"      // CastingCost null
        "\x08\x00\x01\x00"
        "2"                 // Power "2"
        "\x01\x00"          // Toughness null
        "\x03\x00x\r\n"     // Text
        "\x00\x00"          // FlavorText
        "\x01\x00\x00\x00"  // N = 1
        "\x02\x00"
        "Ab\x05\x00\x00\x00",  // entry: name, position 5
        44);
    EXPECT_EQ(Encode({r}), expected);
}

TEST_F(CardInfoDBTest, EveryNameIsFoundAndNothingBetweenThemForManyIndexSizes) {
    // Sizes at and beside powers of two, along with the smallest ones, are where a search by
    // halving would miss the first or last entry.
    for (int n : {1, 2, 3, 4, 5, 7, 8, 16, 31, 33}) {
        SCOPED_TRACE("N = " + std::to_string(n));
        std::vector<CardInfoRecord> recs;
        for (int i = 0; i < n; ++i) {
            char name[16];
            // Odd numbers leave the even ones free as names that are absent: N = 3 stores k001,
            // k003, k005 and probes k000, k002, k004, k006. The zero padding makes byte order
            // agree with number order; unpadded, "k9" would sort after "k11".
            std::snprintf(name, sizeof name, "k%03d", 2 * i + 1);
            // The remainder keeps the border within 1 to 8, the codes a file may hold.
            recs.push_back(Rec(name, static_cast<Int16>(1 + i % 8)));
        }
        Open(Encode(recs));
        ASSERT_EQ(db_.Count(), n);
        for (int i = 0; i < n; ++i) {
            db_.GetCardInfo(recs[static_cast<std::size_t>(i)].Name);
            EXPECT_EQ(db_.Current(), recs[static_cast<std::size_t>(i)]);
        }
        // Just below the first, between every pair, above the last.
        for (int i = 0; i <= n; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "k%03d", 2 * i);
            db_.GetCardInfo(name);
            EXPECT_EQ(db_.Current(), UnknownCardRecord(name)) << name;
        }
    }
}

TEST_F(CardInfoDBTest, LookupIsExactAndCaseSensitive) {
    Open(Encode({Rec("Forest", 7, std::nullopt)}));
    db_.GetCardInfo("Forest");
    EXPECT_EQ(db_.CardInfoName(), "Forest");
    EXPECT_EQ(db_.CardInfoBorder(), 7);
    // A miss is no error: the current card becomes a placeholder with the name asked for and
    // border 0, a code no valid record has. It has to replace all fields, or parts of Forest would
    // show through.
    for (const char* other : {"forest", "Forest ", " Forest", "Fores", "Forests", ""}) {
        db_.GetCardInfo(other);
        EXPECT_EQ(db_.CardInfoName(), other);
        EXPECT_EQ(db_.CardInfoBorder(), 0);
        EXPECT_EQ(db_.CardInfoCardType(), "Unknown");
        EXPECT_FALSE(db_.CardInfoCastingCost());
        EXPECT_FALSE(db_.CardInfoPower());
        EXPECT_FALSE(db_.CardInfoToughness());
        EXPECT_EQ(db_.CardInfoText(), "Unknown card.");
        EXPECT_EQ(db_.CardInfoFlavorText(), "");
    }
}

TEST_F(CardInfoDBTest, NullStaysApartFromTheEmptyText) {
    // In the file, null is the type code 1 alone, while a text is the code 8 followed by its
    // length, so "" takes the bytes 08 00 00 00 and can be told from null when read back.
    CardInfoRecord land = Rec("Land", 7, std::nullopt);
    land.Power.reset();
    land.Toughness.reset();
    land.Text = "";
    CardInfoRecord free = Rec("Free", 8, "");
    free.Power = "*";
    free.Toughness = "";
    free.Text = "First line.\r\nSecond line.\r\n";
    Open(Encode({land, free}));

    db_.GetCardInfo("Land");
    EXPECT_EQ(db_.CardInfoCastingCost(), std::nullopt);
    EXPECT_EQ(db_.CardInfoPower(), std::nullopt);
    EXPECT_EQ(db_.CardInfoText(), "");
    db_.GetCardInfo("Free");
    EXPECT_EQ(db_.CardInfoCastingCost(), std::optional<std::string>(""));
    EXPECT_EQ(db_.CardInfoPower(), std::optional<std::string>("*"));
    EXPECT_EQ(db_.CardInfoToughness(), std::optional<std::string>(""));
    EXPECT_EQ(db_.CardInfoText(), "First line.\r\nSecond line.\r\n");
}

TEST_F(CardInfoDBTest, IterationFollowsByteOrderAndKeepsTheLastCardAtTheEnd) {
    // Upper case before lower case, a prefix first, bytes above 127 after ASCII.
    std::vector<CardInfoRecord> recs = {Rec("b"), Rec("\xC3\xA9pine"), Rec("Ab"), Rec("A"),
                                        Rec("B")};
    // The records go in unsorted, and the writer puts the index in order. Bytes have to compare as
    // unsigned: as a signed char, 0xC3 is negative and would sort before "A".
    Open(Encode(recs));
    std::vector<std::string> seen;
    // This call already makes the first card current, hence the do-while; a plain while on
    // GetNextCardInfo would skip "A".
    db_.GetFirstCardInfo();
    do {
        seen.push_back(db_.CardInfoName());
    } while (db_.GetNextCardInfo());
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "Ab", "B", "b", "\xC3\xA9pine"}));
    for (int i = 0; i < db_.Count(); ++i) {
        EXPECT_EQ(db_.IndexName(i), seen[static_cast<std::size_t>(i)]);
    }
    EXPECT_FALSE(db_.GetNextCardInfo());
    EXPECT_EQ(db_.CardInfoName(), "\xC3\xA9pine");

    // A lookup does not move the iteration.
    db_.GetFirstCardInfo();
    db_.GetCardInfo("b");
    ASSERT_TRUE(db_.GetNextCardInfo());
    EXPECT_EQ(db_.CardInfoName(), "Ab");
}

// Zeta lies at position 5 with Alpha behind it, yet the index lists Alpha first. Lookup has to go
// through the stored position, and iteration has to follow the index, not the layout of the
// records.
TEST_F(CardInfoDBTest, RecordsNeedNotLieInIndexOrder) {
    RawFile raw;
    raw.Add(Rec("Zeta", 5));
    raw.Add(Rec("Alpha", 2));
    Open(raw.Build({{"Alpha", raw.Pos(1)}, {"Zeta", raw.Pos(0)}}, 2));
    db_.GetCardInfo("Zeta");
    EXPECT_EQ(db_.CardInfoBorder(), 5);
    db_.GetFirstCardInfo();
    EXPECT_EQ(db_.CardInfoName(), "Alpha");
}

TEST_F(CardInfoDBTest, LongRecordsAreReadWhole) {
    CardInfoRecord big = Rec("Big");
    big.Text = std::string(3000, 'x') + "\r\n";
    CardInfoRecord huge = Rec("Huge");
    // 65535 is the largest length a 16-bit field can give, and it would turn negative if read as
    // signed. Two such texts make this one record longer than 131070 bytes, so a reader with a
    // fixed buffer would cut it.
    huge.FlavorText = std::string(65535, 'y');
    huge.CastingCost = std::string(65535, 'c');
    Open(Encode({big, huge, Rec("Small")}));
    db_.GetCardInfo("Big");
    EXPECT_EQ(db_.Current(), big);
    db_.GetCardInfo("Huge");
    EXPECT_EQ(db_.Current(), huge);
}

TEST_F(CardInfoDBTest, FillsCardsThroughTheCoreLookup) {
    CardInfoRecord r = Rec("Sapling Swarm", 5, "2F");
    // "1+*" is not a number and stays a text in the card, while "3" arrives as the number 3.0.
    r.Power = "1+*";
    r.Toughness = "3";
    Open(Encode({r}));
    Card card;
    card.Init(db_, "Sapling Swarm", 1);
    EXPECT_EQ(card.Power, CardValue(std::string("1+*")));
    EXPECT_EQ(card.Toughness, CardValue(3.0));
    EXPECT_EQ(card.CastingCost, std::optional<std::string>("2F"));
}

// `says` is a fragment looked for inside the error. `label` is also a key: the test that leaves
// records for later picks rows by its exact wording, so a label changed here must change there
// too.
struct Refusal {
    const char* label;
    std::string bytes;
    std::string says;
};

// Apart from the very short files, each row breaks one thing in an otherwise valid layout, so that
// the check named by `says` is the one that is reached.
std::vector<Refusal> Refusals() {
    RawFile two;
    two.Add(Rec("Alpha"));
    two.Add(Rec("Beta"));
    const std::int32_t a = two.Pos(0);
    const std::int32_t b = two.Pos(1);
    const std::string good = two.Build({{"Alpha", a}, {"Beta", b}}, 2);
    // Overwrites the first four bytes and leaves the rest valid. With P = size - 2 just three
    // bytes remain from that position, one fewer than the count needs; size - 3 would be the last
    // position with room for it.
    auto withP = [&](std::int32_t p) {
        std::string s = good;
        std::string head;
        coding::PutI32(head, p);
        return s.replace(0, 4, head);
    };
    // The index position of the valid file. Files built from the same records have their index
    // there too, so as a record position it is the first one past the records.
    const std::int32_t p = coding::DecodeI32(reinterpret_cast<const unsigned char*>(good.data()));

    RawFile cut;  // the second record loses its last bytes
    cut.Add(Rec("Alpha"));
    std::string beta;
    EncodeCardRecord(Rec("Beta"), beta);
    // The three bytes are the '\n' of Text and the two-byte length of the empty flavor text. Text
    // then claims 11 bytes with 10 left before the index, so the reader must stop at the index and
    // not at the end of the file.
    cut.AddBytes(beta.substr(0, beta.size() - 3));

    // Writes the fields one by one, so that codes outside the format can be stored. A costCode of
    // 1 is a valid null, which leaves the border as the sole fault in the border rows.
    auto rawRecord = [](Int16 border, std::int16_t costCode) {
        std::string s;
        coding::PutText(s, "Alpha");
        coding::PutI16(s, border);
        coding::PutText(s, "Summon Test");
        coding::PutI16(s, costCode);
        coding::PutI16(s, 1);
        coding::PutI16(s, 1);
        coding::PutText(s, "");
        coding::PutText(s, "");
        return s;
    };
    // The entry has to carry the name rawRecord stores, or the file would be refused for pointing
    // at another record before its real fault counted.
    auto single = [](const std::string& record) {
        RawFile f;
        f.AddBytes(record);
        return f.Build({{"Alpha", f.Pos(0)}}, 1);
    };

    // In the row with a and b swapped, both the order of names and the two positions are valid;
    // the fault shows only when the name inside each record is compared with its entry.
    return {
        {"empty", "", "too short"},
        {"three bytes", "\x09\x00\x00", "too short"},
        {"P of zero", withP(0), "index position 0"},
        {"P before the records", withP(4), "index position 4"},
        {"P negative", withP(-7), "index position -7"},
        {"P past the end", withP(static_cast<std::int32_t>(good.size()) - 2), "lies outside"},
        {"N of zero", two.Build({}, 0), "holds 0 entries"},
        {"N negative", two.Build({}, -3), "holds -3 entries"},
        {"N too large", two.Build({{"Alpha", a}}, 1000000), "claims 1000000 entries"},
        {"N one more than present", two.Build({{"Alpha", a}, {"Beta", b}}, 3),
         "index entry 3 runs past the end"},
        {"names out of order", two.Build({{"Beta", b}, {"Alpha", a}}, 2), "out of order"},
        {"a name repeated", two.Build({{"Alpha", a}, {"Alpha", a}}, 2), "repeats the name"},
        {"entry cut short", two.Build({{"Alpha", a}, {"Beta", b}}, 2).substr(0, good.size() - 2),
         "index entry 2 runs past the end of the file"},
        {"position before the records", two.Build({{"Alpha", 3}, {"Beta", b}}, 2),
         "record position 3"},
        {"position inside the index", two.Build({{"Alpha", a}, {"Beta", p}}, 2),
         "record position " + std::to_string(p)},
        {"entry points at another record", two.Build({{"Alpha", b}, {"Beta", a}}, 2),
         "points at the record of \"Beta\""},
        {"record runs past the end", cut.Build({{"Alpha", cut.Pos(0)}, {"Beta", cut.Pos(1)}}, 2),
         "runs past the end of the records"},
        {"unknown type code", single(rawRecord(1, 5)), "unknown type code 5"},
        {"border 0", single(rawRecord(0, 1)), "border code 0"},
        {"border 9", single(rawRecord(9, 1)), "border code 9"},
        {"bytes after the index", two.Build({{"Alpha", a}, {"Beta", b}}, 2, "zz"),
         "unexpected bytes after the index"},
    };
}

TEST_F(CardInfoDBTest, RefusesFilesThatCannotBeServed) {
    for (const Refusal& r : Refusals()) {
        SCOPED_TRACE(r.label);
        std::string path = Write(r.bytes);
        std::string error;
        EXPECT_FALSE(db_.DBFilename(path, &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(r.says), std::string::npos) << error;
        EXPECT_NE(error.find("byte position"), std::string::npos) << error;
        // A refused file leaves the database empty but usable: lookups still answer, with the
        // unknown card.
        EXPECT_EQ(db_.Count(), 0);
        db_.GetCardInfo("Alpha");
        EXPECT_EQ(db_.CardInfoCardType(), "Unknown");
    }
}

// The player reads each refusal as one whole sentence of their language, inside the one that
// names the file.
TEST_F(CardInfoDBTest, EveryRefusalIsOneWholeSentenceInThePlayersLanguage) {
    // Declared before the scope that points to it, so it is destroyed after that scope has ended.
    const test::MarkingTranslator marking;
    const TranslatorScope scope(&marking);
    for (const Refusal& r : Refusals()) {
        SCOPED_TRACE(r.label);
        const std::string path = Write(r.bytes);
        std::string error;
        EXPECT_FALSE(db_.DBFilename(path, &error));
        const std::string head = "<Card database " + path + ": <";
        EXPECT_EQ(error.substr(0, head.size()), head) << error;
        EXPECT_EQ(error.substr(error.size() - 2), ">>") << error;
        // Each translated text is wrapped in angle brackets, so two openings mean the outer
        // sentence and one reason. A reason glued together from two translated pieces would give
        // three.
        EXPECT_EQ(std::count(error.begin(), error.end(), '<'), 2) << error;
        EXPECT_NE(error.find(r.says), std::string::npos) << error;
    }
}

// Opened with its records for later, a file is refused only for its header and index; a
// damaged record reads as an unknown card, and the cards around it as they are.
TEST_F(CardInfoDBTest, WithTheRecordsLeftForLaterOnlyTheIndexIsChecked) {
    // Rows whose header and index are valid and whose fault lies in a record. A row not listed
    // here is expected to be refused even when the records are left for later.
    const std::set<std::string> recordFaults = {"entry points at another record",
                                                "record runs past the end", "unknown type code",
                                                "border 0", "border 9"};
    for (const Refusal& r : Refusals()) {
        SCOPED_TRACE(r.label);
        const std::string path = Write(r.bytes);
        std::string error;
        const bool opened = db_.DBFilename(path, &error, CardInfoDB::Records::Later);
        EXPECT_EQ(opened, recordFaults.count(r.label) == 1) << error;
        if (!opened) {
            EXPECT_NE(error.find(r.says), std::string::npos) << error;
            continue;
        }
        const int count = db_.Count();
        int unknown = 0;
        for (int i = 0; i < count; ++i) {
            db_.GetCardInfo(std::string(db_.IndexName(i)));
            unknown += db_.CardInfoCardType() == "Unknown" ? 1 : 0;
        }
        // A lower bound, since the number differs by row: swapped entries spoil both cards, a cut
        // second record spoils just Beta.
        EXPECT_GE(unknown, 1);
        if (std::string(r.label) == "record runs past the end") {
            db_.GetCardInfo("Alpha");
            EXPECT_EQ(db_.CardInfoCardType(), "Summon Test");
        }
        // The same file opened with its records checked is refused as before.
        CardInfoDB checked;
        EXPECT_FALSE(checked.DBFilename(path, &error));
        EXPECT_NE(error.find(r.says), std::string::npos) << error;
    }
}

TEST_F(CardInfoDBTest, RefusesAMissingFileWithoutCreatingIt) {
    std::string path = dir_.File("nothing-here.dat");
    std::string error;
    EXPECT_FALSE(db_.DBFilename(path, &error));
    EXPECT_NE(error.find(path), std::string::npos);
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path));
    // The name is kept even though opening failed.
    EXPECT_EQ(db_.DBFilename(), path);

    EXPECT_FALSE(db_.DBFilename(dir_.path().string(), &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

TEST_F(CardInfoDBTest, ATruncatedFileIsRefusedAtEveryLength) {
    const std::string whole = Encode({Rec("Alpha"), Rec("Beta", 3, std::nullopt), Rec("Gamma")});
    // The index stands last, so even the longest prefix, one byte short, lacks the end of the
    // final entry. Opening the whole file afterwards shows that the refusals came from the cut and
    // not from the contents.
    for (std::size_t len = 0; len < whole.size(); ++len) {
        std::string path = Write(whole.substr(0, len));
        std::string error;
        EXPECT_FALSE(db_.DBFilename(path, &error)) << "length " << len;
        EXPECT_NE(error.find(path), std::string::npos) << "length " << len;
    }
    Open(whole);
    EXPECT_EQ(db_.Count(), 3);
}

TEST_F(CardInfoDBTest, AFailedReopenLeavesNoCards) {
    Open(Encode({Rec("Alpha")}));
    std::string error;
    // Alpha's file is still intact on disk, but its cards must not stay available under the name
    // of the file that failed. Starting an iteration on the empty database is allowed and finds
    // nothing.
    EXPECT_FALSE(db_.DBFilename(Write("", "other.dat"), &error));
    EXPECT_EQ(db_.Count(), 0);
    db_.GetFirstCardInfo();
    EXPECT_FALSE(db_.GetNextCardInfo());
}

TEST(CardInfoWriter, RefusesWhatTheFileOrADeckCannotHold) {
    struct Case {
        const char* label;
        std::vector<CardInfoRecord> recs;
        const char* says;
    };
    CardInfoRecord longType = Rec("Long");
    // One byte more than a 16-bit length can express; written regardless, the length would wrap to
    // 0.
    longType.CardType = std::string(65536, 't');
    // The two Twins have another card between them, so comparing neighbours in the order given
    // would not find the repeat.
    const std::vector<Case> cases = {
        {"no cards", {}, "at least one card"},
        {"repeated name", {Rec("Twin"), Rec("Other"), Rec("Twin")}, "more than once"},
        {"border 0", {Rec("Zero", 0)}, "border code 0"},
        {"border 9", {Rec("Nine", 9)}, "border code 9"},
        {"text too long", {longType}, "longer than 65535"},
        {"empty name", {Rec("")}, "empty name"},
        {"line break in a name", {Rec("Two\nLines")}, "line break"},
        {"blank at the end of a name", {Rec("Forest ")}, "blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A marker value: the writer may assign the output only once the whole file has been
        // encoded without a fault.
        std::string out = "untouched";
        Result r = EncodeCardInfoFile(c.recs, &out);
        EXPECT_FALSE(r);
        EXPECT_NE(r.message().find(c.says), std::string::npos) << r.message();
        EXPECT_EQ(out, "untouched");
    }
}

TEST(CardInfoWriter, AFailedWriteLeavesTheOldFile) {
    TempDir dir;
    std::string path = dir.File("cardinfo.dat");
    ASSERT_TRUE(WriteCardInfoFile(path, {Rec("Alpha")}));
    const std::string before = testing::ReadBytes(path);
    EXPECT_FALSE(WriteCardInfoFile(path, {Rec("Alpha"), Rec("Alpha")}));
    EXPECT_EQ(testing::ReadBytes(path), before);
    // The folder must not be created on the way either; it would count as a second entry below.
    EXPECT_FALSE(WriteCardInfoFile(dir.File("no-such-folder/cardinfo.dat"), {Rec("Alpha")}));
    // Nothing but the database in the folder: no temporary file left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace tabrillo
