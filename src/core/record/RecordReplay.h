#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/table/CardDatabase.h"
#include "core/table/FieldLayout.h"
#include "core/record/RecordReader.h"
#include "core/table/Table.h"

namespace tabrillo {

// Where a replay shows its table: the table's own display, and a log that a jump fills in one
// go.
class IReplayView : public IDisplay {
  public:
    // Lines, oldest first, as AppendLog has them; replace: they take the whole log's place,
    // else they follow what it holds.
    virtual void AddLog(const std::deque<std::string>& lines, bool replace) = 0;
    // Takes the log's last count lines (count AppendLog calls) away again.
    virtual void DropLastLogLines(std::size_t count) = 0;
};

// The newest log lines of a stretch of record entries and how many each entry wrote, within
// kLines lines and kBytes bytes of text; older lines go first. Kept with their text for a log
// yet to be shown, or as counts alone for the log a view shows.
class LogTail {
  public:
    static constexpr std::size_t kLines = 5000;
    static constexpr std::size_t kBytes = std::size_t{16} << 20;

    // Empty; the next entry is entry first.
    void Reset(std::size_t first, bool keepText);
    void BeginEntry();
    void Add(const std::string& line);
    void AddCounted(std::size_t lines);
    // The first entry whose lines are all here.
    std::size_t First() const { return first_; }
    std::size_t End() const { return first_ + counts_.size(); }
    std::size_t LineCount() const { return lines_; }
    // Lines written by entries from entry (First() <= entry <= End()) on.
    std::size_t LinesSince(std::size_t entry) const;
    void DropSince(std::size_t entry);
    // Entries that came after End(), with their counts only.
    void Append(const LogTail& later);
    // True once a line had to go to keep within the bounds.
    bool Trimmed() const { return trimmed_; }
    bool KeepsText() const { return keepText_; }
    const std::deque<std::string>& Text() const { return text_; }
    void ForgetText();

  private:
    void DropFront();

    std::size_t first_ = 0;
    std::deque<std::uint32_t> counts_;  // per entry from first_
    std::size_t orphans_ = 0;           // lines still here of entries before first_
    std::size_t lines_ = 0;
    bool keepText_ = false;
    std::deque<std::string> text_;
    std::size_t bytes_ = 0;
    bool trimmed_ = false;
};

// Plays a game record back on a table of its own: the table as the game began, then any line of
// it. Going forward a few lines executes them on the shown table; any other jump rebuilds the
// table with nothing shown, from the nearest snapshot before the target (snapshots are taken
// as the replay first passes each stretch of the record, within a memory budget), and then
// shows it whole: the field, the status, the card list and the log of up to LogTail::kLines
// lines before the target. A long jump is done in slices, so a window can stay responsive.
// reader (opened), db and view must outlive the replay.
class RecordReplay {
  public:
    // A jump of at most this many lines forward is shown line by line.
    static constexpr std::size_t kLiveSteps = 32;
    static constexpr std::size_t kFirstSnapshotEvery = 1024;
    static constexpr std::size_t kSnapshotBudgetBytes = std::size_t{64} << 20;

    RecordReplay(RecordReader& reader, ICardDatabase& db, IReplayView& view,
                 std::size_t snapshotBudgetBytes = kSnapshotBudgetBytes);
    RecordReplay(const RecordReplay&) = delete;
    RecordReplay& operator=(const RecordReplay&) = delete;

    // Sets the table up as the game began and shows it.
    void Start();
    // Why the record's starting table could not be set up ("" when it could).
    const std::string& StartProblem() const { return startProblem_; }

    enum class Progress { Done, More, Failed };
    // Brings the view toward the table after the record's first target lines (at most
    // EntryCount()), executing at most budget lines in this call. More: call again, with this
    // or another target. Failed: the record cannot be read any more (*error says why); the view
    // shows the table as far as it got.
    Progress SeekTo(std::size_t target, std::size_t budget, std::string* error);

    // The lines executed on the table the view shows.
    std::size_t Position() const { return shown_; }
    std::size_t EntryCount() const { return reader_.EntryCount(); }
    // The turn a position lies in: the last turn that starts at or before it.
    int TurnAt(std::size_t position) const;
    const RecordReader& Reader() const { return reader_; }
    // Entry index of the record, read ahead in slices; nullptr and *error when it cannot be read.
    const RecordEntry* Entry(std::size_t index, std::string* error) { return Fetch(index, error); }
    // The table the view shows; between the slices of a jump it is somewhere on the way.
    const Table& GameTable() const { return table_; }

    std::size_t SnapshotCount() const { return snapshots_.size(); }
    std::size_t SnapshotEvery() const { return every_; }
    std::size_t SnapshotBytes() const { return snapshotBytes_; }

  private:
    enum class LogPlan { Keep, Extend, Rebuild };
    struct Point {
        Table::Snapshot table;
        FieldLayout layout;
        std::size_t bytes = 0;
    };
    class Collector;

    void Plan(std::size_t target, LogPlan* plan, std::size_t* collectFrom) const;
    std::size_t SnapshotAtOrBefore(std::size_t position) const;
    void RestoreAtOrBefore(std::size_t position);
    // Executes entry position_; lines go to target, and tail (when set) counts them per entry.
    bool ExecuteNext(IDisplay* target, LogTail* tail, std::string* error);
    void TakeSnapshot();
    void Show(LogPlan plan);
    void ShowAfterFailure();
    const RecordEntry* Fetch(std::size_t index, std::string* error);

    RecordReader& reader_;
    IReplayView& view_;
    LayoutKeepingDisplay keeper_;
    std::string startProblem_;
    Table table_;
    std::size_t position_ = 0;  // lines executed on table_
    std::size_t shown_ = 0;     // lines executed on the table the view shows
    LogTail viewLog_;           // counts of the lines the view's log shows
    LogTail pending_;           // lines of a jump not shown yet
    bool collecting_ = false;   // pending_ takes the lines of the entries from collectFrom_ on
    std::size_t collectFrom_ = 0;
    std::vector<Point> snapshots_;  // snapshots_[i] is the table after i * every_ lines
    std::size_t every_ = kFirstSnapshotEvery;
    std::size_t snapshotBytes_ = 0;
    std::size_t snapshotBudget_;
    std::vector<RecordEntry> chunk_;  // entries read ahead, from chunkFirst_
    std::size_t chunkFirst_ = 0;
};

}  // namespace tabrillo
