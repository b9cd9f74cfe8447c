// Playing a record back: every jump shows what a table fed the same lines from the start shows,
// the log included; long records, thin snapshot budgets and a file that goes bad underway.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RecordFakes.h"
#include "core/table/FieldLayout.h"
#include "core/record/GameRecord.h"
#include "core/table/InMemoryCardDatabase.h"
#include "core/record/RecordReader.h"
#include "core/record/ChanceCheck.h"
#include "core/record/RecordReplay.h"
#include "core/table/TableDump.h"
#include "core/table/Tokenizer.h"

namespace tabrillo {
namespace {

using test::MemoryReadFile;

// What a window shows: each field picture with its place, size, stacking and last painted face;
// the log, the title and the status lines.
class ShownTable : public IReplayView {
  public:
    std::vector<std::string> log;
    std::string title;
    std::array<std::string, 3> status;
    int listRefreshes = 0;

    // Back to front: "cid x,y wxh name[ tapped][ down]".
    std::vector<std::string> Field() const {
        std::map<std::uint64_t, std::string> order;
        for (const auto& [cid, p] : pics_) {
            order[p.z] = std::to_string(cid) + " " + std::to_string(p.x) + "," +
                         std::to_string(p.y) + " " + std::to_string(p.w) + "x" +
                         std::to_string(p.h) + " " + p.face;
        }
        std::vector<std::string> out;
        for (const auto& [z, text] : order) out.push_back(text);
        return out;
    }

    void AppendLog(const std::string& line) override { log.push_back(line); }
    void Beep() override {}
    void SetTitle(const std::string& t) override { title = t; }
    void SetPlayerStatus(int index, const std::string& text) override {
        status[static_cast<size_t>(index)] = text;
    }
    void RefreshCardList() override { ++listRefreshes; }
    void CreatePicture(Int16 cid, int x, int y, int w, int h) override {
        pics_[cid] = {x, y, w, h, ++z_, ""};
    }
    void MovePicture(Int16 cid, int x, int y) override {
        pics_.at(cid).x = x;
        pics_.at(cid).y = y;
    }
    void RaisePicture(Int16 cid) override { pics_.at(cid).z = ++z_; }
    void ResizePicture(Int16 cid, int w, int h) override {
        pics_.at(cid).w = w;
        pics_.at(cid).h = h;
    }
    void PaintPicture(const Card& card) override {
        pics_.at(card.Cid).face =
            card.Name + (card.Tapped ? " tapped" : "") + (card.FaceDown ? " down" : "");
    }
    void DestroyPicture(Int16 cid) override { ASSERT_EQ(pics_.erase(cid), 1u); }
    void DestroyAllPictures() override { pics_.clear(); }
    void AddLog(const std::deque<std::string>& lines, bool replace) override {
        if (replace)
            log.clear();
        log.insert(log.end(), lines.begin(), lines.end());
    }
    void DropLastLogLines(std::size_t count) override {
        ASSERT_LE(count, log.size());
        log.resize(log.size() - count);
    }

  private:
    struct Pic {
        int x, y, w, h;
        std::uint64_t z;
        std::string face;
    };
    std::map<Int16, Pic> pics_;
    std::uint64_t z_ = 0;
};

std::vector<CardInfoRecord> Cards() {
    return {{"Forest", 7, "Land", std::nullopt, std::nullopt, std::nullopt, "", ""},
            {"Troll", 5, "Summon Troll", "2G", "2", "2", "Regenerates.\r\n", ""}};
}

std::string Deck(const std::string& player, int n) {
    std::string text = QuoteText(player);
    for (int i = 0; i < n; ++i) text += " " + QuoteText(i % 3 ? "Forest" : "Troll");
    return text + " ";
}

// A game of n lines of every kind that changes what a window shows, some of them refused by
// the table, from a small generator of its own.
std::vector<std::string> GameLines(int n, std::uint32_t seed) {
    std::uint32_t state = seed;
    auto next = [&state](int below) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(below));
    };
    auto cid = [&] { return std::to_string(1 + next(84)); };  // a few ids name no card
    auto num = [&](int below) { return std::to_string(next(below)); };
    const std::vector<std::function<std::string()>> kinds = {
        [&] { return "drawcard " + num(3); },
        [&] { return "movecard " + cid() + " 0 " + num(500) + " " + num(300); },
        [&] { return "movecard " + cid() + " 0 " + num(500) + " " + num(300); },
        [&] { return "movecard " + cid() + " " + num(7) + " -1 -1"; },
        [&] { return "tapcard " + cid(); },
        [&] { return "untapcard " + cid(); },
        [&] { return "tofront " + cid(); },
        [&] { return "asbigcard " + cid(); },
        [&] { return "assmallcard " + cid(); },
        [&] { return std::string("nextturn"); },
        [&] { return "say " + num(3) + " line " + num(100000); },
        [&] { return "setlife " + num(3) + " " + num(30); },
        [&] { return "createtoken " + num(3) + " " + num(400) + " 20 Wisp 1 1"; },
        [&] { return "playfacedown " + cid() + " " + num(400) + " " + num(200); },
        [&] { return "addcounter " + cid() + " charge 1"; },
        [&] { return "shuffledeck " + num(3) + " " + num(1000); },
    };
    std::vector<std::string> out = {"shuffledeck 1 7", "shuffledeck 2 9"};
    while (static_cast<int>(out.size()) < n) {
        out.push_back(kinds[static_cast<size_t>(next(static_cast<int>(kinds.size())))]());
    }
    return out;
}

// The first count lines, or all; the end line after all of them.
std::string RecordText(const std::vector<std::string>& lines, size_t count = SIZE_MAX) {
    RecordSetup setup;
    setup.mode = kModeConnected;
    setup.localPid = 2;
    setup.deck1 = Deck("Ann", 40);
    setup.deck2 = Deck("Bob", 40);
    std::string text = FormatRecordHeader(setup);
    for (size_t i = 0; i < std::min(count, lines.size()); ++i) {
        text += FormatRecordEntry({i % 2 ? LineOrigin::Peer : LineOrigin::Local,
                                   static_cast<std::int64_t>(i * 10), lines[i]});
    }
    return count >= lines.size() ? text + "end\n" : text;
}

// The table fed the record's first lines from the start, with its display.
struct Reference {
    ShownTable shown;
    Table table;
    Reference(ICardDatabase& db, const RecordSetup& setup, const std::vector<std::string>& lines,
              size_t count)
        : table(db, shown) {
        SetUpRecordedGame(table, setup);
        // The replay's log is the game's, with a mark after each random action.
        for (size_t i = 0; i < count; ++i) {
            table.ExecuteCommand(lines[i]);
            const std::string mark = ChanceMarkText(CheckChance(setup, {LineOrigin::Local, 0, lines[i]}));
            if (!mark.empty())
                shown.AppendLog("@ " + mark + "\r\n");
        }
    }
};

class RecordReplayTest : public ::testing::Test {
  protected:
    InMemoryCardDatabase db{Cards()};
    std::vector<std::string> lines;
    std::unique_ptr<MemoryReadFile> file;
    std::unique_ptr<RecordReader> reader;
    ShownTable shown;
    std::unique_ptr<RecordReplay> replay;

    void Open(std::vector<std::string> game,
              std::size_t snapshotBudget = RecordReplay::kSnapshotBudgetBytes) {
        lines = std::move(game);
        file = std::make_unique<MemoryReadFile>(RecordText(lines));
        reader = std::make_unique<RecordReader>(*file);
        std::string error;
        ASSERT_TRUE(reader->Open(&error)) << error;
        replay = std::make_unique<RecordReplay>(*reader, db, shown, snapshotBudget);
        replay->Start();
    }

    // Seeks in slices of budget lines until done.
    void SeekTo(size_t target, size_t budget = 1'000'000) {
        std::string error;
        RecordReplay::Progress p;
        int slices = 0;
        while ((p = replay->SeekTo(target, budget, &error)) == RecordReplay::Progress::More) {
            ASSERT_LT(++slices, 100000);
        }
        ASSERT_EQ(p, RecordReplay::Progress::Done) << error;
        ASSERT_EQ(replay->Position(), std::min(target, lines.size()));
    }

    // The view and the table are those of the reference at the position; the log is the
    // reference's, or at least half as many of its newest lines as a log keeps.
    void ExpectAsFedFromTheStart(const std::string& where) {
        Reference ref(db, reader->Setup(), lines, replay->Position());
        EXPECT_EQ(CanonicalDump(replay->GameTable()), CanonicalDump(ref.table)) << where;
        EXPECT_EQ(shown.Field(), ref.shown.Field()) << where;
        EXPECT_EQ(shown.title, ref.shown.title) << where;
        EXPECT_EQ(shown.status, ref.shown.status) << where;
        const auto& all = ref.shown.log;
        ASSERT_LE(shown.log.size(), all.size()) << where;
        EXPECT_GE(shown.log.size(), std::min(all.size(), LogTail::kLines / 2)) << where;
        EXPECT_TRUE(std::equal(shown.log.rbegin(), shown.log.rend(), all.rbegin())) << where;
    }
};

TEST_F(RecordReplayTest, EveryKindOfJumpShowsTheTableAsFedFromTheStart) {
    Open(GameLines(5000, 1));
    ExpectAsFedFromTheStart("at the start");
    EXPECT_TRUE(shown.log.empty());
    const struct {
        size_t target;
        const char* what;
    } jumps[] = {
        {1, "one step"},
        {2, "another"},
        {30, "a few live steps"},
        {29, "one back"},
        {200, "forward past live"},
        {3, "far back"},
        {0, "to the start"},
        {2500, "past snapshots"},
        {1500, "back over a snapshot"},
        {4999, "near the end"},
        {5000, "the end"},
        {9999, "beyond the end"},
        {2048, "onto a snapshot"},
        {2047, "just before it"},
        {1, "back to the first"},
    };
    for (const auto& j : jumps) {
        SeekTo(j.target);
        ExpectAsFedFromTheStart(j.what);
    }
    // The whole record was passed: a snapshot every 1024 lines.
    EXPECT_EQ(replay->SnapshotCount(), 5u);
    EXPECT_EQ(replay->SnapshotEvery(), RecordReplay::kFirstSnapshotEvery);
}

TEST_F(RecordReplayTest, JumpsInSlicesMayChangeTheirTargetUnderway) {
    Open(GameLines(4000, 2));
    std::uint32_t state = 5;
    auto next = [&state](std::uint32_t below) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % below;
    };
    std::string error;
    for (int round = 0; round < 40; ++round) {
        // A jump begun, then given up for another after a slice or two.
        const size_t first = next(4001);
        const size_t budget = 1 + next(900);
        for (unsigned k = next(3); k > 0; --k) replay->SeekTo(first, budget, &error);
        const size_t target = next(3) == 0 ? replay->Position() + next(40) : next(4001);
        SeekTo(target, 1 + next(3000));
        ExpectAsFedFromTheStart("round " + std::to_string(round));
    }
}

TEST_F(RecordReplayTest, TheLogOfALongGameKeepsItsNewestLines) {
    // Every line writes one log line; more of them than a log keeps.
    std::vector<std::string> game;
    for (size_t i = 0; i < LogTail::kLines + 5000; ++i) {
        game.push_back("say " + std::to_string(1 + i % 2) + " line " + std::to_string(i));
    }
    Open(game);
    SeekTo(game.size());
    ASSERT_EQ(shown.log.size(), LogTail::kLines);
    EXPECT_EQ(shown.log.back(), "@ Bob says: 'line " + std::to_string(game.size() - 1) + "'\r\n");
    EXPECT_EQ(shown.log.front(), "@ Ann says: 'line 5000'\r\n");
    // Back a step: the last line goes; back further than the log reaches: it is built anew.
    SeekTo(game.size() - 1);
    EXPECT_EQ(shown.log.size(), LogTail::kLines - 1);
    EXPECT_EQ(shown.log.back(), "@ Ann says: 'line " + std::to_string(game.size() - 2) + "'\r\n");
    SeekTo(4000);
    EXPECT_EQ(shown.log.size(), 4000u);
    ExpectAsFedFromTheStart("back before the log");
    // Forward by the log's length and more: the newest lines again.
    SeekTo(4000 + LogTail::kLines + 10);
    EXPECT_EQ(shown.log.size(), LogTail::kLines);
    ExpectAsFedFromTheStart("forward by more than the log");
}

TEST_F(RecordReplayTest, AThinSnapshotBudgetSpacesTheSnapshotsOutAndStillSeeks) {
    // Room for about three snapshots of this table.
    Open(GameLines(12000, 3), 3 * 40'000);
    SeekTo(12000);
    EXPECT_LE(replay->SnapshotCount(), 4u);
    EXPECT_GE(replay->SnapshotEvery(), 4u * RecordReplay::kFirstSnapshotEvery);
    for (size_t target : {11000u, 10u, 6000u, 8191u}) {
        SeekTo(target);
        ExpectAsFedFromTheStart("target " + std::to_string(target));
    }
}

TEST_F(RecordReplayTest, AFileThatGoesBadUnderwayStopsTheJumpWhereItCanStillRead) {
    Open(GameLines(3000, 4));
    SeekTo(100);
    // The file now fails from the middle of line 2000 on.
    file->failFrom = RecordText(lines, 2000).size() + 3;
    std::string error;
    RecordReplay::Progress p;
    while ((p = replay->SeekTo(2500, 700, &error)) == RecordReplay::Progress::More) {
    }
    EXPECT_EQ(p, RecordReplay::Progress::Failed);
    EXPECT_EQ(error, "record: Input/output error");
    // Reads come in slices; the view shows the last line that could be read and executed.
    EXPECT_LE(replay->Position(), 2000u);
    EXPECT_GE(replay->Position(), 1000u);
    ExpectAsFedFromTheStart("after the failure");
    // Back where the file still reads, all is well.
    file->failFrom.reset();
    SeekTo(50);
    ExpectAsFedFromTheStart("back");
}

TEST_F(RecordReplayTest, TurnsAreFoundByTheirFirstLine) {
    Open({"drawcard 1", "nextturn", "drawcard 2", "say 2 hi", "nextturn", "nextturn"});
    EXPECT_EQ(replay->TurnAt(0), 1);
    EXPECT_EQ(replay->TurnAt(1), 1);
    EXPECT_EQ(replay->TurnAt(2), 2);
    EXPECT_EQ(replay->TurnAt(4), 2);
    EXPECT_EQ(replay->TurnAt(5), 3);
    EXPECT_EQ(replay->TurnAt(6), 4);
    SeekTo(reader->TurnStart(3));
    EXPECT_EQ(replay->GameTable().TurnNumber, 3);
    EXPECT_EQ(shown.title, "Tabrillo - Turn 3 (Opponent's turn)");  // Bob recorded it
}

TEST(TableSnapshot, RestoresEveryPartOfTheStateAndTheGeneratorsToo) {
    InMemoryCardDatabase db{Cards()};
    NullDisplay display;
    Table table(db, display);
    RecordSetup setup;
    setup.mode = kModeConnected;
    setup.deck1 = Deck("Ann", 20);
    setup.deck2 = Deck("Bob", 20);
    SetUpRecordedGame(table, setup);
    const std::vector<std::string> game = GameLines(400, 9);
    for (size_t i = 0; i < 200; ++i) table.ExecuteCommand(game[i]);
    const Table::Snapshot saved = table.Save();
    const std::string atSave = CanonicalDump(table);
    for (size_t i = 200; i < 400; ++i) table.ExecuteCommand(game[i]);
    const std::string atEnd = CanonicalDump(table);
    ASSERT_NE(atEnd, atSave);
    table.Restore(saved);
    EXPECT_EQ(CanonicalDump(table), atSave);
    // The same lines again lead to the same end, shuffles, tokens and all.
    for (size_t i = 200; i < 400; ++i) table.ExecuteCommand(game[i]);
    EXPECT_EQ(CanonicalDump(table), atEnd);
}

TEST(FieldLayoutTest, KeepsPlacesSizesAndStackingAsTheDisplayCallsLeaveThem) {
    FieldLayout layout;
    layout.Create(3, 10, 10, 40, 40);
    layout.Create(5, 20, 20, 40, 40);
    layout.Create(4, 30, 30, 40, 40);
    layout.Raise(3);
    layout.Move(5, 99, 98);
    layout.Resize(4, 80, 93);
    layout.Raise(42);  // no picture: nothing
    using P = FieldLayout::Picture;
    EXPECT_EQ(layout.BackToFront(),
              (std::vector<P>{{5, 99, 98, 40, 40}, {4, 30, 30, 80, 93}, {3, 10, 10, 40, 40}}));
    // Made again: replaced, in front. Destroyed: gone.
    layout.Create(5, 1, 2, 40, 40);
    layout.Destroy(4);
    layout.Destroy(4);
    EXPECT_EQ(layout.Count(), 2u);
    EXPECT_EQ(layout.BackToFront(), (std::vector<P>{{3, 10, 10, 40, 40}, {5, 1, 2, 40, 40}}));
    layout.Clear();
    EXPECT_EQ(layout.Count(), 0u);
    EXPECT_TRUE(layout.BackToFront().empty());
}

TEST(RecordReaderSlices, EntriesWithinABudgetOfBytes) {
    std::string text = FormatRecordHeader(RecordSetup{kModeSolitaire, 1, 1, "", "\"Ann\" ", "", ""});
    for (int i = 0; i < 10; ++i) text += FormatRecordEntry({LineOrigin::Local, 0, "drawcard 1"});
    MemoryReadFile file(text);
    RecordReader reader(file);
    std::string error;
    ASSERT_TRUE(reader.Open(&error)) << error;
    const size_t line = FormatRecordEntry({LineOrigin::Local, 0, "drawcard 1"}).size();
    EXPECT_EQ(reader.EntriesWithin(0, 100, 3 * line), 3u);
    EXPECT_EQ(reader.EntriesWithin(0, 100, 3 * line - 1), 2u);
    EXPECT_EQ(reader.EntriesWithin(8, 100, 100 * line), 2u);
    EXPECT_EQ(reader.EntriesWithin(0, 4, 100 * line), 4u);
    EXPECT_EQ(reader.EntriesWithin(2, 100, 1), 1u);  // one at least
    EXPECT_EQ(reader.EntriesWithin(10, 100, 100), 0u);
}

}  // namespace
}  // namespace tabrillo
