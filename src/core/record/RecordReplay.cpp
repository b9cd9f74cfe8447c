/*
 * Moves one table to any point of a record and keeps a view's field and log in step with it.
 * SeekTo either executes a few entries in sight of the view, or runs the table unseen, from where
 * it stands or from a snapshot, and has Show repaint the view at the end. position_ is where the
 * table stands and shown_ what the view displays; they part while a jump is under way. viewLog_
 * counts the lines the view holds, and pending_ gathers those a jump still owes it. Start comes
 * first, since its snapshot at 0 is what restores fall back on.
 */
#include "core/record/RecordReplay.h"

#include <algorithm>
#include <variant>

#include "core/record/ChanceCheck.h"
#include "core/record/GameRecord.h"

namespace tabrillo {

namespace {

// Entries are read from the file in slices of at most this many, or this many bytes.
constexpr std::size_t kChunkEntries = 1024;
constexpr std::uint64_t kSliceBytes = std::uint64_t{4} << 20;

std::size_t TextBytes(const std::string& s) {
    return s.capacity();
}

// An estimate for the snapshot budget. sizeof(Card) already covers the string objects, so the
// capacity they hold is added; Power and Toughness add to it only when they hold a text.
std::size_t CardBytes(const Card& c) {
    std::size_t n = sizeof(Card) + TextBytes(c.Name) + TextBytes(c.CardType) + TextBytes(c.Text) +
                    TextBytes(c.FlavorText);
    if (c.CastingCost)
        n += TextBytes(*c.CastingCost);
    if (const auto* s = std::get_if<std::string>(&c.Power))
        n += TextBytes(*s);
    if (const auto* s = std::get_if<std::string>(&c.Toughness))
        n += TextBytes(*s);
    for (const CounterSet::Entry& e : c.Counters.Entries()) {
        n += sizeof(e) + TextBytes(e.name);
    }
    return n;
}

}  // namespace

// --- LogTail ---

void LogTail::Reset(std::size_t first, bool keepText) {
    first_ = first;
    counts_.clear();
    orphans_ = 0;
    lines_ = 0;
    keepText_ = keepText;
    text_.clear();
    bytes_ = 0;
    trimmed_ = false;
}

void LogTail::BeginEntry() {
    counts_.push_back(0);
}

// The line is counted on the newest entry, so BeginEntry comes first.
void LogTail::Add(const std::string& line) {
    ++counts_.back();
    ++lines_;
    if (keepText_) {
        text_.push_back(line);
        bytes_ += line.size();
    }
    while (lines_ > kLines || bytes_ > kBytes) DropFront();
}

void LogTail::AddCounted(std::size_t lines) {
    counts_.back() += static_cast<std::uint32_t>(lines);
    lines_ += lines;
    while (lines_ > kLines) DropFront();
}

// lines_ equals orphans_ plus the sum of counts_. With orphans_ 0 and counts_ {0, 3}, the loop
// passes the empty entry, turns the 3 into orphans_ and moves first_ on by two; then one line goes
// and 2 orphans remain.
void LogTail::DropFront() {
    // The first entry still held loses a line: its other lines stay, but it is no longer whole.
    while (orphans_ == 0) {
        orphans_ = counts_.front();
        counts_.pop_front();
        ++first_;
    }
    --orphans_;
    --lines_;
    if (keepText_) {
        bytes_ -= text_.front().size();
        text_.pop_front();
    }
    trimmed_ = true;
}

// With first_ 10 and counts_ {2, 0, 3}, LinesSince(11) is 3. Orphans are left out, as they belong
// to entries before first_.
std::size_t LogTail::LinesSince(std::size_t entry) const {
    std::size_t n = 0;
    for (std::size_t i = entry - first_; i < counts_.size(); ++i) n += counts_[i];
    return n;
}

// Works from the newest entry back, so the texts popped off the end are the ones its count stands
// for.
void LogTail::DropSince(std::size_t entry) {
    while (End() > entry) {
        lines_ -= counts_.back();
        if (keepText_) {
            for (std::uint32_t i = 0; i < counts_.back(); ++i) {
                bytes_ -= text_.back().size();
                text_.pop_back();
            }
        }
        counts_.pop_back();
    }
}

// The orphans of later are not carried over, so it must not have been trimmed; Show switches to
// Rebuild in that case.
void LogTail::Append(const LogTail& later) {
    for (std::uint32_t count : later.counts_) {
        BeginEntry();
        AddCounted(count);
    }
}

void LogTail::ForgetText() {
    keepText_ = false;
    text_.clear();
    bytes_ = 0;
}

// --- RecordReplay ---

// Takes the log lines of a jump into the replay's pending log; everything else is not shown.
class RecordReplay::Collector : public NullDisplay {
  public:
    explicit Collector(LogTail& tail) : tail_(tail) {}
    void AppendLog(const std::string& line) override { tail_.Add(line); }

  private:
    LogTail& tail_;
};

// keeper_ is declared before table_ and so is constructed before the table is handed it.
RecordReplay::RecordReplay(RecordReader& reader, ICardDatabase& db, IReplayView& view,
                           std::size_t snapshotBudgetBytes)
    : reader_(reader), view_(view), table_(db, keeper_), snapshotBudget_(snapshotBudgetBytes) {}

void RecordReplay::Start() {
    keeper_.SetTarget(nullptr);
    startProblem_.clear();
    SetUpRecordedGame(table_, reader_.Setup(), &startProblem_);
    position_ = 0;
    snapshots_.clear();
    snapshotBytes_ = 0;
    every_ = kFirstSnapshotEvery;
    // position_ is 0 and snapshots_ is empty, so this takes the snapshot at 0, which thinning
    // keeps.
    TakeSnapshot();
    viewLog_.Reset(0, false);
    pending_.Reset(0, true);
    collecting_ = true;
    collectFrom_ = 0;
    Show(LogPlan::Rebuild);
}

int RecordReplay::TurnAt(std::size_t position) const {
    int lo = 1;
    int hi = std::max(1, reader_.TurnCount());
    while (lo < hi) {
        // Rounded up so that lo = mid makes progress: with lo 1 and hi 2, rounding down would give
        // 1 again and loop forever. For turns starting at 0, 10 and 25, position 10 gives turn 2.
        const int mid = lo + (hi - lo + 1) / 2;
        if (reader_.TurnStart(mid) <= position) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}

// Chooses how the view's log gets to target and from which entry lines are needed. If the log has
// lost its beginning, going back must leave at least 2500 lines: with 5000 held and 2600 to take
// off, it is a Rebuild.
void RecordReplay::Plan(std::size_t target, LogPlan* plan, std::size_t* collectFrom) const {
    if (target <= shown_ && target >= viewLog_.First() &&
        (viewLog_.First() == 0 ||
         viewLog_.LineCount() - viewLog_.LinesSince(target) >= LogTail::kLines / 2)) {
        // Back within the lines the view's log holds, and enough of them stay: the newer ones
        // are taken off its end.
        *plan = LogPlan::Keep;
        *collectFrom = target;
    } else if (target > shown_ && target - shown_ <= LogTail::kLines) {
        *plan = LogPlan::Extend;
        *collectFrom = shown_;
    } else {
        *plan = LogPlan::Rebuild;
        *collectFrom = target - std::min(target, LogTail::kLines);
    }
}

RecordReplay::Progress RecordReplay::SeekTo(std::size_t target, std::size_t budget,
                                            std::string* error) {
    target = std::min(target, EntryCount());
    // The table at a line is the same however it got there: both tables of a game rely on it.
    if (position_ == shown_) {
        if (target == shown_) {
            collecting_ = false;
            return Progress::Done;
        }
        if (target > shown_ && target - shown_ <= kLiveSteps) {
            // These lines go straight to the view, so pending_ would have a gap if it were
            // continued later.
            collecting_ = false;
            while (position_ < target) {
                const bool ok = ExecuteNext(&view_, &viewLog_, error);
                shown_ = position_;
                if (!ok)
                    return Progress::Failed;
            }
            return Progress::Done;
        }
    }

    LogPlan plan;
    std::size_t collectFrom;
    Plan(target, &plan, &collectFrom);
    const bool collect = plan != LogPlan::Keep;
    const std::size_t need = collect ? collectFrom : target;
    // Go on from where the table is when that reaches the target with the log it needs.
    bool resume = position_ <= target;
    // The table is already past the first entry whose lines are needed, so pending_ must have been
    // collecting them. Extend needs the exact start, or lines would be doubled or missing in the
    // view; a Rebuild may also begin earlier.
    if (resume && collect && position_ > collectFrom) {
        resume = collecting_ && (plan == LogPlan::Extend ? collectFrom_ == collectFrom
                                                         : collectFrom_ <= collectFrom);
    }
    // A snapshot ahead of the table saves executing the stretch between. It is never past need, so
    // no wanted line is skipped.
    if (!resume || SnapshotAtOrBefore(need) > position_) {
        RestoreAtOrBefore(need);
        collecting_ = false;
    }
    if (!collect) {
        collecting_ = false;
    } else if (!collecting_ || position_ <= collectFrom) {
        // For target 20000 collection starts at 15000. With snapshots 1024 entries apart that far,
        // the table is restored at 14336, runs 664 entries unseen and collects the next 5000.
        pending_.Reset(collectFrom, true);
        collecting_ = true;
        collectFrom_ = collectFrom;
    }

    Collector collector(pending_);
    for (std::size_t done = 0; position_ < target && done < budget; ++done) {
        const bool taken = collecting_ && position_ >= collectFrom_;
        if (!ExecuteNext(taken ? &collector : nullptr, taken ? &pending_ : nullptr, error)) {
            ShowAfterFailure();
            return Progress::Failed;
        }
    }
    // The view and shown_ are untouched, so the next call with the same target arrives at the same
    // plan and goes on from position_.
    if (position_ < target)
        return Progress::More;
    Show(plan);
    return Progress::Done;
}

const RecordEntry* RecordReplay::Fetch(std::size_t index, std::string* error) {
    // The first test keeps the unsigned subtraction from wrapping. The pointer returned is good
    // until a Fetch outside the chunk replaces it.
    if (index < chunkFirst_ || index - chunkFirst_ >= chunk_.size()) {
        const std::size_t n = reader_.EntriesWithin(index, kChunkEntries, kSliceBytes);
        chunkFirst_ = index;
        if (!reader_.ReadEntries(index, n, &chunk_, error) || chunk_.empty()) {
            chunk_.clear();
            return nullptr;
        }
    }
    return &chunk_[index - chunkFirst_];
}

// When the entry cannot be read, this returns before the table, the tail or position_ changes, so
// they still agree for ShowAfterFailure.
bool RecordReplay::ExecuteNext(IDisplay* target, LogTail* tail, std::string* error) {
    const RecordEntry* entry = Fetch(position_, error);
    if (entry == nullptr)
        return false;
    if (tail != nullptr)
        tail->BeginEntry();
    keeper_.SetTarget(target);
    const std::size_t before = keeper_.LogLinesPassed();
    table_.ExecuteCommand(entry->line);
    // A random action is marked fair or not in the replay's log (the game's own log is not).
    if (target != nullptr) {
        const std::string mark = ChanceMarkText(CheckChance(reader_.Setup(), *entry));
        if (!mark.empty())
            keeper_.AppendLog("@ " + mark + "\r\n");
    }
    // A tail with text has counted its lines through Collector already; counting here as well
    // would double them. The difference is taken after the chance mark, which the view's log shows
    // too.
    if (tail != nullptr && !tail->KeepsText())
        tail->AddCounted(keeper_.LogLinesPassed() - before);
    keeper_.SetTarget(nullptr);
    ++position_;
    TakeSnapshot();
    return true;
}

// Takes a snapshot only at the next point not yet covered, so running a stretch again adds none.
void RecordReplay::TakeSnapshot() {
    if (position_ != snapshots_.size() * every_)
        return;
    Point point{table_.Save(), keeper_.Layout(), 0};
    point.bytes = sizeof(Point) + keeper_.Layout().ApproxBytes();
    for (const Card& c : point.table.cards) point.bytes += CardBytes(c);
    for (const auto& list : point.table.locations) point.bytes += list.size() * sizeof(Int16);
    snapshotBytes_ += point.bytes;
    snapshots_.push_back(std::move(point));
    // Over the budget, every other snapshot goes and the rest lie twice as far apart.
    while (snapshotBytes_ > snapshotBudget_ && snapshots_.size() > 1) {
        // Five snapshots at 0 to 4096, 1024 apart, become those at 0, 2048 and 4096, and the next
        // is due at 3 * 2048 = 6144. Keeping the even indexes preserves the rule that
        // snapshots_[i] lies at i * every_.
        std::vector<Point> kept;
        snapshotBytes_ = 0;
        for (std::size_t i = 0; i < snapshots_.size(); i += 2) {
            snapshotBytes_ += snapshots_[i].bytes;
            kept.push_back(std::move(snapshots_[i]));
        }
        snapshots_ = std::move(kept);
        every_ *= 2;
    }
}

// With three snapshots 1024 apart, position 5000 gives min(4, 2) * 1024 = 2048. At least one
// snapshot must exist, or size() - 1 wraps.
std::size_t RecordReplay::SnapshotAtOrBefore(std::size_t position) const {
    return std::min(position / every_, snapshots_.size() - 1) * every_;
}

void RecordReplay::RestoreAtOrBefore(std::size_t position) {
    const std::size_t i = std::min(position / every_, snapshots_.size() - 1);
    table_.Restore(snapshots_[i].table);
    keeper_.Layout() = snapshots_[i].layout;
    position_ = i * every_;
}

// Pictures are created back to front so that later ones lie on top, and go directly to view_
// because the keeper's layout already has them.
void RecordReplay::Show(LogPlan plan) {
    view_.DestroyAllPictures();
    for (const FieldLayout::Picture& p : keeper_.Layout().BackToFront()) {
        view_.CreatePicture(p.cid, p.x, p.y, p.width, p.height);
        view_.PaintPicture(table_.CardAt(p.cid));
    }
    keeper_.SetTarget(&view_);
    table_.RefreshStatus();
    table_.ShowMarks();
    keeper_.SetTarget(nullptr);
    view_.RefreshCardList();

    if (plan == LogPlan::Extend && (pending_.Trimmed() || collectFrom_ != shown_)) {
        plan = LogPlan::Rebuild;  // lines are missing between the log shown and the new ones
    }
    switch (plan) {
        case LogPlan::Keep:
            // Counted before DropSince removes the very entries being counted.
            view_.DropLastLogLines(viewLog_.LinesSince(position_));
            viewLog_.DropSince(position_);
            break;
        case LogPlan::Extend:
            view_.AddLog(pending_.Text(), false);
            viewLog_.Append(pending_);
            break;
        case LogPlan::Rebuild:
            view_.AddLog(pending_.Text(), true);
            viewLog_ = pending_;
            viewLog_.ForgetText();
            break;
    }
    pending_.Reset(position_, true);
    collecting_ = false;
    shown_ = position_;
}

// Picks the log plan for wherever the table stopped, which need not be near the target: cut the
// view's log back if it reaches that far, else use what was collected, else show an empty log.
void RecordReplay::ShowAfterFailure() {
    LogPlan plan = LogPlan::Rebuild;
    if (position_ <= shown_ && position_ >= viewLog_.First()) {
        plan = LogPlan::Keep;
    } else if (collecting_ && position_ >= collectFrom_) {
        plan = collectFrom_ == shown_ ? LogPlan::Extend : LogPlan::Rebuild;
    } else {
        pending_.Reset(position_, true);  // none of the lines before it were kept
    }
    Show(plan);
}

}  // namespace tabrillo
