/*
 * Keeps both tables of a head-to-head game on one order of lines when the two players act at the
 * same moment. The side with LocalPID 1 leads, and the order in which it handles lines is the
 * agreed one. The other side runs its own lines at once and journals them; a leader's line that
 * arrives while some are still unconfirmed makes it return to a checkpoint and run them again
 * behind that line. The leader's "seen N" messages say how many lines it had received, which moves
 * the confirmed point forward, reports lines as agreed and trims the journal.
 */
#include "comms/Sequencer.h"

#include "core/text/Text.h"
#include "comms/Router.h"
#include "comms/Timer.h"
#include "comms/Words.h"
#include "core/table/TableDump.h"

namespace tabrillo {

namespace {

// What a line shows besides the field while it runs out of sight: kept to be shown after.
class HeldBackDisplay : public NullDisplay {
  public:
    void AppendLog(const std::string& line) override { calls_.push_back({Kind::Log, line, 0, RevealKind::Hand, {}}); }
    void Beep() override { calls_.push_back({Kind::Beep, {}, 0, RevealKind::Hand, {}}); }
    void ShowTopCards(Int16 pid, const std::vector<Int16>& cids) override {
        calls_.push_back({Kind::Top, {}, pid, RevealKind::Hand, cids});
    }
    void ShowRevealedCards(Int16 pid, RevealKind kind, const std::vector<Int16>& cids) override {
        calls_.push_back({Kind::Revealed, {}, pid, kind, cids});
    }
    void ShowOn(IDisplay& display) const {
        // Replayed in call order, so log lines, beeps and shown cards keep their sequence.
        for (const Call& c : calls_) {
            switch (c.kind) {
                case Kind::Log:
                    display.AppendLog(c.text);
                    break;
                case Kind::Beep:
                    display.Beep();
                    break;
                case Kind::Top:
                    display.ShowTopCards(c.pid, c.cids);
                    break;
                case Kind::Revealed:
                    display.ShowRevealedCards(c.pid, c.reveal, c.cids);
                    break;
            }
        }
    }

  private:
    enum class Kind { Log, Beep, Top, Revealed };
    struct Call {
        Kind kind;
        std::string text;
        Int16 pid = 0;
        RevealKind reveal = RevealKind::Hand;
        std::vector<Int16> cids;
    };
    std::vector<Call> calls_;
};

// The sentence of a log line as the display got it ("@ " + text + CR LF).
std::string Sentence(const std::string& logged) {
    std::string text = logged;
    const std::size_t end = text.find("\r\n");
    if (end != std::string::npos)
        text.resize(end);
    if (text.rfind("@ ", 0) == 0)
        text.erase(0, 2);
    return text;
}

// Static because the scratch table built on it in Reorder is kept from one reorder to the next.
NullDisplay gNoDisplay;

}  // namespace

Sequencer::Sequencer(Router& router) : router_(router) {}

Sequencer::~Sequencer() = default;

bool Sequencer::Active() const {
    return router_.ExtensionActive(Extension::Sync) && router_.stream_.Active() &&
           router_.table_.GameMode == kModeConnected && router_.connect_type_ != kConnectNone &&
           router_.comm_form_ != nullptr;
}

bool Sequencer::Leader() const {
    return router_.table_.LocalPID == 1;
}

// Said when the player's action still counted but the leader's line was placed before it.
std::string Sequencer::AfterText(const std::string& opponent) {
    return Tr(TABRILLO_TEXT("Comms",
                            "%1 acted at the same moment and went first; your action came after "
                            "it."),
              {opponent});
}

std::string Sequencer::IgnoredText(const std::string& opponent, const std::string& sentence) {
    return Tr(TABRILLO_TEXT("Comms",
                            "%1 acted at the same moment and went first; your action was then "
                            "ignored: %2"),
              {opponent, sentence});
}

void Sequencer::Reset() {
    seen_sent_ = 0;
    // A separate flag, since 0 is a real count and cannot stand for "nothing told yet".
    seen_sent_valid_ = false;
    peer_seen_ = 0;
    journal_first_ = 0;
    agreed_ = 0;
    ClearJournal();
}

void Sequencer::ClearJournal() {
    journal_.clear();
    own_at_.clear();
    checkpoints_.clear();
}

void Sequencer::DropFront() {
    // own_at_ holds the journal positions of own lines, and own_first_ is the stream number of its
    // first item. Both must move together, or FirstUnconfirmed would look up the wrong line.
    if (!own_at_.empty() && own_at_.front() == journal_first_) {
        own_at_.pop_front();
        ++own_first_;
    }
    journal_.pop_front();
    ++journal_first_;
}

// Takes the present table as agreed: everything sent so far counts as seen and nothing is left to
// run again. Positions continue from the journal's end instead of restarting at 0.
void Sequencer::Rebase() {
    journal_first_ = agreed_ = JournalEnd();
    ClearJournal();
    peer_seen_ = router_.stream_.SentCount();
    seen_sent_valid_ = false;
}

// Only the told count is forgotten, so the leader states it afresh on the new link. The journal
// stays, as unconfirmed lines may still need reordering.
void Sequencer::ConnectionStarted() {
    seen_sent_valid_ = false;
}

void Sequencer::SendSeenIfChanged() {
    const std::uint64_t seen = router_.stream_.ReceivedCount();
    if (seen_sent_valid_ && seen == seen_sent_)
        return;
    router_.SendExtensionMessage("seen", std::to_string(seen));
    seen_sent_ = seen;
    seen_sent_valid_ = true;
}

bool Sequencer::OwnLine(const std::string& line, LineOrigin origin) {
    GameStream& stream = router_.stream_;
    if (Leader()) {
        // Must precede the line, because the follower places the line by the last count it got.
        // After "seen 7", a follower that has sent 9 lines puts the leader's next line before its
        // own 8 and 9.
        SendSeenIfChanged();
        router_.Execute(line, origin);
        router_.Transmit(line, stream.ReceivedCount());
        router_.Agreed(line, origin);
        return true;
    }
    // Every own line the journal holds must stay in the stream, to be run again.
    const std::uint64_t needed = own_at_.empty() ? stream.SentCount() + 1 : own_first_;
    if (stream.SentCount() - peer_seen_ >= kMaxUnconfirmed || !stream.KeepsFrom(needed, line.size())) {
        router_.table_.LogLine(Tr(TABRILLO_TEXT("Comms", "Held back: the opponent's program has not caught up yet.")));
        return false;
    }
    // Taken before the line runs, so a checkpoint at position p is the table before entry p. An
    // empty journal has no checkpoint, hence the first unconfirmed line gets one.
    if (checkpoints_.empty() || JournalEnd() - checkpoints_.back().at >= kCheckpointEvery)
        TakeCheckpoint();
    const std::uint64_t ignoredBefore = router_.table_.IgnoredCount();
    router_.Execute(line, origin);
    router_.Transmit(line, 0);
    if (own_at_.empty())
        own_first_ = stream.SentCount();
    own_at_.push_back(JournalEnd());
    // An own line is journalled without its text, only with its stream number; TextOf fetches the
    // text from the stream. The last value records whether the table ignored the line, for Reorder
    // to compare with later runs.
    journal_.push_back({std::string(), origin, true, stream.SentCount(),
                        router_.table_.IgnoredCount() != ignoredBefore});
    return true;
}

void Sequencer::PeerLine(const std::string& line, LineOrigin origin) {
    GameStream& stream = router_.stream_;
    if (Leader()) {
        router_.Execute(line, origin);
        stream.Received(line);
        router_.Agreed(line, origin);
        return;
    }
    // Own lines the leader had not seen when it sent this one belong after it, though they have
    // already run here.
    if (stream.SentCount() > peer_seen_) {
        Reorder(line, origin);
        return;
    }
    // Nothing of ours waits: the line's place is here.
    router_.Execute(line, origin);
    stream.Received(line);
    if (journal_.empty()) {
        router_.Agreed(line, origin);
        return;
    }
    journal_.push_back({line, origin, false, 0, false});
    Settle();
}

void Sequencer::OnSeen(std::string_view args) {
    if (Leader())
        return;
    std::uint64_t seen = 0;
    // A count that goes back or names lines never sent is no count of ours.
    if (!ReadNumber(TakeWord(args), &seen) || seen < peer_seen_ ||
        seen > router_.stream_.SentCount())
        return;
    peer_seen_ = seen;
    Settle();
}

void Sequencer::IncomingDrained() {
    if (!Active() || !Leader() || !router_.stream_.PeerCounting())
        return;
    const std::uint64_t received = router_.stream_.ReceivedCount();
    if (seen_sent_valid_ && received == seen_sent_)
        return;
    ITimer* timer = router_.ack_;
    if (timer == nullptr || !seen_sent_valid_ || received >= seen_sent_ + kAckEvery) {
        SendSeenIfChanged();
    } else if (!timer->IsRunning()) {
        // A timer already running is left alone, so steady traffic cannot keep putting off the
        // confirmation.
        timer->Start();
    }
}

// The conditions are checked again because the game or the link may have ended during the wait.
void Sequencer::AckNow() {
    if (Active() && Leader() && router_.stream_.PeerCounting())
        SendSeenIfChanged();
}

// Repeats the count that belongs to the line, not today's count, so the follower places the line
// where it stood when first sent.
void Sequencer::Resend(const std::string& line, std::uint64_t seen) {
    if (Leader() && (!seen_sent_valid_ || seen != seen_sent_)) {
        router_.SendExtensionMessage("seen", std::to_string(seen));
        seen_sent_ = seen;
        seen_sent_valid_ = true;
    }
    router_.SendToPeer(line);
}

bool Sequencer::AtAgreedPoint() const {
    return Leader() || router_.stream_.SentCount() == peer_seen_;
}

std::uint64_t Sequencer::FirstUnconfirmed() const {
    if (router_.stream_.SentCount() == peer_seen_ || own_at_.empty())
        return JournalEnd();
    // Own lines are numbered without gaps, and the journal holds every one not yet seen.
    const std::uint64_t first = peer_seen_ + 1;
    if (first < own_first_)
        return journal_first_;
    // With peer_seen_ 5, own_first_ 4 and own_at_ {10, 12, 13}, the first unseen line is number 6,
    // at index 2, so position 13.
    return own_at_[static_cast<std::size_t>(first - own_first_)];
}

void Sequencer::TakeCheckpoint() {
    Checkpoint c;
    c.at = JournalEnd();
    c.table = router_.table_.Save();
    c.layout = router_.keeper_.Layout();
    if (router_.saveLineState)
        c.observers = router_.saveLineState();
    checkpoints_.push_back(std::move(c));
}

// Reports each newly certain entry once, then trims. With checkpoints at 4, 12 and 20 and the
// first unconfirmed entry at 13, the one at 4 goes, 12 stays as the point to return to, and
// entries before 12 are dropped.
void Sequencer::Settle() {
    const std::uint64_t first = FirstUnconfirmed();
    for (; agreed_ < first; ++agreed_) {
        const Entry& e = At(agreed_);
        router_.Agreed(TextOf(e), e.origin);
    }
    if (first == JournalEnd()) {
        journal_first_ = agreed_ = JournalEnd();
        ClearJournal();
        return;
    }
    while (checkpoints_.size() >= 2 && checkpoints_[1].at <= first) checkpoints_.pop_front();
    while (!checkpoints_.empty() && journal_first_ < checkpoints_.front().at) DropFront();
}

const std::string& Sequencer::TextOf(const Entry& entry) const {
    if (!entry.own)
        return entry.line;
    // Static, so the returned reference stays valid after the call.
    static const std::string kGone;
    const std::string* text = router_.stream_.SentLine(entry.ownIndex);
    return text != nullptr ? *text : kGone;
}

void Sequencer::RunQuietly(Entry& entry, std::string* log) {
    router_.keeper_.CaptureLog(log);
    router_.Execute(TextOf(entry), entry.origin);
    router_.keeper_.CaptureLog(nullptr);
}

void Sequencer::Reorder(const std::string& line, LineOrigin origin) {
    ++reorders_;
    Table& table = router_.table_;
    LayoutKeepingDisplay& keeper = router_.keeper_;
    const std::uint64_t r = FirstUnconfirmed();
    // Finds the newest checkpoint not past r. With checkpoints at 0, 8 and 16 and r = 9, it is the
    // one at 8: entry 8 runs again, the new line becomes entry 9, and the old entry 9 becomes 10.
    std::size_t ci = checkpoints_.size();
    while (ci > 0 && checkpoints_[ci - 1].at > r) --ci;
    if (ci == 0) {
        // Cannot happen: every own line is run after a kept point. Keep the tables going.
        router_.Execute(line, origin);
        router_.stream_.Received(line);
        return;
    }
    --ci;

    IDisplay* shown = keeper.Target();
    const Table::Snapshot before = table.Save();
    const FieldLayout shownLayout = keeper.Layout();
    const Random liveRng = table.Rng();
    // The table as it would look had the line simply come last: the player saw that coming.
    if (!scratch_)
        scratch_ = std::make_unique<Table>(table.CardDB(), gNoDisplay);
    scratch_->Restore(before);
    scratch_->ExecuteCommand(line);
    const std::string lastDump = CanonicalDump(*scratch_, false);

    // The display sees none of the steps back and forth; the keeper still tracks the field, and
    // the difference is shown once at the end.
    keeper.SetTarget(nullptr);
    const Checkpoint& c = checkpoints_[ci];
    table.Restore(c.table);
    keeper.Layout() = c.layout;
    if (router_.restoreLineState)
        router_.restoreLineState(c.observers);
    for (std::uint64_t i = c.at; i < r; ++i) RunQuietly(At(i), nullptr);

    // The leader's line is new to the player, so its log lines and shown cards are collected for
    // later. The own lines were already logged when they first ran.
    HeldBackDisplay heldBack;
    keeper.SetTarget(&heldBack);
    router_.Execute(line, origin);
    keeper.SetTarget(nullptr);
    router_.stream_.Received(line);
    journal_.insert(journal_.begin() + static_cast<std::ptrdiff_t>(r - journal_first_),
                    Entry{line, origin, false, 0, false});
    // The own lines from r on moved one place on.
    for (auto it = own_at_.rbegin(); it != own_at_.rend() && *it >= r; ++it) ++*it;
    // Later checkpoints hold tables made without the new line, so they no longer fit the order.
    checkpoints_.resize(ci + 1);
    TakeCheckpoint();
    // TakeCheckpoint stamped the journal's end, but the table stands just after the new line, with
    // the own lines still to run.
    checkpoints_.back().at = r + 1;

    std::string ignored;
    for (std::uint64_t i = r + 1; i < JournalEnd(); ++i) {
        Entry& e = At(i);
        std::string log;
        const std::uint64_t ignoredBefore = table.IgnoredCount();
        RunQuietly(e, &log);
        const bool nowIgnored = table.IgnoredCount() != ignoredBefore;
        const std::size_t at = log.find("@ Ignored command");
        if (nowIgnored && !e.ignored && ignored.empty() && at != std::string::npos)
            ignored = Sentence(log.substr(at));
        // Kept up to date so that another reorder reports a line only if its outcome changes
        // again.
        e.ignored = nowIgnored;
    }
    // The generator returns to where it stood before the reorder, so running lines again does not
    // shift later draws.
    table.Rng() = liveRng;
    Settle();

    keeper.SetTarget(shown);
    if (shown == nullptr)
        return;
    ShowLayoutChange(
        shownLayout, keeper.Layout(), table,
        [&](Int16 cid) {
            // Card ids start at 1, so id 5 is cards[4]. An id beyond the earlier count is a card
            // that did not exist then and counts as changed.
            return static_cast<std::size_t>(cid) > before.cards.size() ||
                   !(before.cards[static_cast<std::size_t>(cid - 1)] == table.CardAt(cid));
        },
        *shown);
    table.RefreshStatus();
    table.ShowMarks();
    shown->RefreshCardList();
    heldBack.ShowOn(*shown);
    // Said when the player would otherwise be misled: an action of theirs that the log showed
    // did nothing after all, or a table other than the one the opponent's line alone would give.
    if (!ignored.empty() || CanonicalDump(table, false) != lastDump) {
        const Int16 remote = table.RemotePID;
        const std::string opponent =
            Table::IsValidPid(remote) ? table.Players[static_cast<std::size_t>(remote)].Name : "";
        table.LogLine(ignored.empty() ? AfterText(opponent) : IgnoredText(opponent, ignored));
    }
}

}  // namespace tabrillo
