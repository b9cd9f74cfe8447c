/*
 * Draws random results jointly with the opponent's program, so that neither side picks them alone.
 * Both sides commit in advance to contributions on two streams, stream N serving the random
 * actions of player N. For its own action a side sends ask, revealing its contribution; the other
 * checks it against the commitment, builds the result line from both contributions and dispatches
 * it, and the asker checks that answer in CheckPeerLine. Our own lines wait in queue_ while a draw
 * is open, so they keep the order they were made in. Release moves the queue on; GiveUp ends a
 * draw that fails.
 */
#include "comms/FairChance.h"

#include <charconv>

#include "core/text/Text.h"
#include "comms/Router.h"
#include "comms/Words.h"
#include "core/table/SystemRandom.h"
#include "core/table/TableActions.h"

namespace tabrillo {

namespace {

constexpr std::size_t kMaxKept = 16;  // given-up draws remembered
constexpr int kStatusAfterMs = 2000;

// Nineteen digits always fit 64 unsigned bits (the largest is 9999999999999999999), so no value
// overflows. Indexes start at 1; 0, signs and trailing characters are refused.
bool ReadIndex(std::string_view word, std::uint64_t* out) {
    if (word.empty() || word.size() > 19)
        return false;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), *out);
    return ec == std::errc() && end == word.data() + word.size() && *out >= 1;
}

// Lower case only, as commitments are compared as text: the same value in capitals would not
// match.
bool IsCommitment(std::string_view hex) {
    if (hex.size() != 64)
        return false;
    for (char c : hex) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

std::string_view WordOf(std::string_view purpose) {
    return purpose.substr(0, purpose.find(' '));
}

// " The 3 actions made after it did not happen either." for the lines a failed draw took along.
std::string DroppedText(std::size_t n) {
    if (n == 0)
        return {};
    return " " + TrN(TABRILLO_TEXT_N("Comms", "The %n actions made after it did not happen either.",
                                     "The action made after it did not happen either."),
                     static_cast<int>(n));
}

// The action's name in the user's words.
std::string Named(RandomWord word, bool definite) {
    return RandomActionName(word, definite, Language::User);
}

}  // namespace

FairChance::FairChance(Router& router) : router_(router) {}

bool FairChance::Active() const {
    return router_.ChanceOffered() && router_.sequencer_.Active();
}

Int16 FairChance::Local() const {
    return router_.table_.LocalPID;
}

Int16 FairChance::Remote() const {
    return router_.table_.RemotePID;
}

void FairChance::Log(const std::string& text) {
    router_.table_.LogLine(text);
}

// The state is emptied before the callbacks run, so one that calls back in finds no draw and no
// queue. Waiting lines and draws are dropped without a log entry.
void FairChance::Reset() {
    const bool had = asked_.has_value();
    streams_ = {};
    asked_.reset();
    unasked_ms_ = 0;
    // A game's end runs what was to follow its start, though its lines are gone.
    std::deque<Held> queue = std::move(queue_);
    queue_.clear();
    given_up_.clear();
    deferred_ask_.reset();
    evidence_.clear();
    for (Held& h : queue) {
        if (h.kind == Held::Kind::Done && h.done)
            h.done();
    }
    if (had)
        router_.linkStatusChanged();
}

void FairChance::GameBegun() {
    Reset();
    SendCommitments(1, kBatch);
    SendCommitments(2, kBatch);
}

// Numbers the new contributions on from those held: with mineFirst 5 and three in mine, the next
// index is 8. The contribution itself stays here in mine; the message carries just its commitment,
// which is made from player, stream and index as well.
void FairChance::SendCommitments(Int16 stream, std::size_t count) {
    Stream& s = StreamOf(stream);
    const std::uint64_t first = s.mineFirst + s.mine.size();
    std::string args = std::to_string(stream) + " " + std::to_string(first);
    for (std::size_t i = 0; i < count; ++i) {
        Contribution c;
        SystemRandomBytes(c.data(), c.size());
        args += " " + CommitmentHex(Local(), stream, first + i, c);
        s.mine.push_back(c);
    }
    router_.SendExtensionMessage("commit", args);
}

void FairChance::TopUp(Int16 stream) {
    if (StreamOf(stream).mine.size() < kLow)
        SendCommitments(stream, kBatch);
}

// Retires every index up to and including this one on both sides, so none is drawn twice. With 3,
// 4 and 5 held, Use(4) leaves 5. When a list runs out early, as with 3 alone and Use(5), its first
// index still moves to 6, in step with next, which never goes back here.
void FairChance::Use(Int16 stream, std::uint64_t index) {
    Stream& s = StreamOf(stream);
    while (!s.mine.empty() && s.mineFirst <= index) {
        s.mine.pop_front();
        ++s.mineFirst;
    }
    if (s.mine.empty() && s.mineFirst <= index)
        s.mineFirst = index + 1;
    while (!s.theirs.empty() && s.theirsFirst <= index) {
        s.theirs.pop_front();
        ++s.theirsFirst;
    }
    if (s.theirs.empty() && s.theirsFirst <= index)
        s.theirsFirst = index + 1;
    if (s.next <= index)
        s.next = index + 1;
}

void FairChance::Resumed() {
    // Lines lost with the old link are sent again; the peer passes over what it has.
    for (Int16 stream : {Int16{1}, Int16{2}}) {
        Stream& s = StreamOf(stream);
        if (s.mine.empty())
            continue;
        std::string args = std::to_string(stream) + " " + std::to_string(s.mineFirst);
        for (std::size_t i = 0; i < s.mine.size(); ++i)
            args += " " + CommitmentHex(Local(), stream, s.mineFirst + i, s.mine[i]);
        router_.SendExtensionMessage("commit", args);
    }
    // The same index and contribution as before: a peer that has drawn this index passes over the
    // repeat, one that never got the ask answers now.
    if (asked_) {
        router_.SendExtensionMessage("ask", std::to_string(asked_->index) + " " +
                                                ContributionHex(asked_->mine) + " " +
                                                asked_->action.Purpose());
    }
    // Taken out before the call, because OnAsk stores it again if commands are still held.
    if (deferred_ask_) {
        const std::string args = std::move(*deferred_ask_);
        deferred_ask_.reset();
        OnAsk(args);
    }
    Release();
}

// --- our own lines ---

bool FairChance::OwnLine(const std::string& line, LineOrigin origin) {
    // False leaves the line to the caller, which happens just when it draws nothing and nothing
    // waits ahead of it. True means it was taken over: queued, or dropped with a log entry when
    // kMaxWaiting entries wait already.
    const std::optional<RandomLine> random = ParseRandomLine(line);
    if (!random && !asked_ && queue_.empty())
        return false;
    if (queue_.size() >= kMaxWaiting) {
        Log(Tr(TABRILLO_TEXT("Comms", "Held back: earlier actions still wait for a draw with the opponent's program.")));
        return true;
    }
    Held h;
    h.line = line;
    h.origin = origin;
    if (random) {
        h.kind = Held::Kind::Draw;
        h.action = random->action;
    }
    queue_.push_back(std::move(h));
    Release();
    return true;
}

// Runs done at once if nothing waits, otherwise queues it behind the lines made so far. GiveUp and
// Reset still call it, so it runs even if those lines are dropped.
void FairChance::AfterLinesRun(std::function<void()> done) {
    if (!asked_ && queue_.empty()) {
        done();
        return;
    }
    Held h;
    h.kind = Held::Kind::Done;
    h.done = std::move(done);
    queue_.push_back(std::move(h));
}

// Takes entries from the front until a draw is open, commands are held or the queue is empty. If a
// dispatched line or a callback leads back here, releasing_ turns the nested call away and the
// outer loop picks up what it would have run.
void FairChance::Release() {
    if (releasing_)
        return;
    releasing_ = true;
    while (!asked_ && !queue_.empty() && !router_.CommandsHeld()) {
        Held h = std::move(queue_.front());
        queue_.pop_front();
        if (h.kind == Held::Kind::Line) {
            router_.Dispatch(h.line, h.origin);
        } else if (h.kind == Held::Kind::Done) {
            if (h.done)
                h.done();
        } else if (!Ask(h)) {
            queue_.push_front(std::move(h));  // the peer's next commitment is not here yet
            break;
        }
    }
    releasing_ = false;
}

// Opens the draw for the next index of our own stream. False means the commitment or contribution
// for it is not here, and nothing is used up. The peer learns our contribution first, but its own
// is already fixed by the commitment copied into theirs.
bool FairChance::Ask(const Held& h) {
    const Int16 me = Local();
    Stream& s = StreamOf(me);
    const std::uint64_t k = s.next;
    if (k < s.theirsFirst || k - s.theirsFirst >= s.theirs.size())
        return false;
    if (k < s.mineFirst || k - s.mineFirst >= s.mine.size())
        SendCommitments(me, kBatch);  // cannot happen while the pool is topped up after each use
    if (k < s.mineFirst || k - s.mineFirst >= s.mine.size())
        return false;
    Asked a;
    a.index = k;
    a.action = h.action;
    a.origin = h.origin;
    // Both values are copied out now, as Use below drops them from the stream.
    a.mine = s.mine[static_cast<std::size_t>(k - s.mineFirst)];
    a.theirs = s.theirs[static_cast<std::size_t>(k - s.theirsFirst)];
    router_.SendExtensionMessage(
        "ask", std::to_string(k) + " " + ContributionHex(a.mine) + " " + a.action.Purpose());
    asked_ = std::move(a);
    unasked_ms_ = 0;
    Use(me, k);
    TopUp(me);
    return true;
}

// Ends the open draw, or the one at the head that never got its commitment, and drops the lines
// queued behind it. With two lines and a callback waiting, the callback runs and the log tells of
// two actions that did not happen. An index already asked for stays used; one never asked for is
// still next.
void FairChance::GiveUp(const std::string& why) {
    if (asked_) {
        // Kept so that CheckPeerLine can tell a late answer from one never drawn.
        given_up_.push_back(asked_->mine);
        if (given_up_.size() > kMaxKept)
            given_up_.pop_front();
        asked_.reset();
    } else if (!queue_.empty() && queue_.front().kind == Held::Kind::Draw) {
        queue_.pop_front();  // never asked for: the peer's commitment did not come
    }
    unasked_ms_ = 0;
    // What was made after the draw was meant to follow it: none of it happens.
    std::size_t dropped = 0;
    std::deque<Held> queue = std::move(queue_);
    queue_.clear();
    for (Held& h : queue) {
        if (h.kind == Held::Kind::Done) {
            if (h.done)
                h.done();
        } else {
            ++dropped;
        }
    }
    Log(why + DroppedText(dropped));
    router_.linkStatusChanged();
}

// The pointer leads into asked_ or the queue, so it does not outlive a change to either.
const RandomAction* FairChance::Awaited() const {
    if (asked_)
        return &asked_->action;
    if (!queue_.empty() && queue_.front().kind == Held::Kind::Draw)
        return &queue_.front().action;
    return nullptr;
}

void FairChance::Tick(int ms) {
    // Lines that waited through a hold (the tables differed) go on once it ends.
    if (!asked_ && !queue_.empty() && !router_.CommandsHeld())
        Release();
    const RandomAction* awaited = Awaited();
    if (awaited == nullptr || router_.CommandsHeld())
        return;
    // Two clocks: waitedMs runs for the peer's answer, unasked_ms_ for a draw at the head that
    // still lacks its commitment.
    int& waited = asked_ ? asked_->waitedMs : unasked_ms_;
    const int before = waited;
    waited += ms;
    // True once per wait, at the step that crosses the mark: 1900 ms before and 200 ms more make
    // 2100, past the 2000.
    if (before < kStatusAfterMs && waited >= kStatusAfterMs)
        router_.linkStatusChanged();
    if (waited < kAnswerLimitMs)
        return;
    // Worded before GiveUp, which resets what awaited points to.
    const std::string what = Named(awaited->word, true);
    const std::string seconds = std::to_string(kAnswerLimitMs / 1000);
    GiveUp(asked_ ? Tr(TABRILLO_TEXT("Comms",
                                     "The opponent's program did not reveal its part of %1 within "
                                     "%2 s: it did not happen."),
                       {what, seconds})
                  : Tr(TABRILLO_TEXT("Comms",
                                     "The opponent's program did not commit to its part of %1 "
                                     "within %2 s: it did not happen."),
                       {what, seconds}));
}

std::string FairChance::Status() const {
    const RandomAction* awaited = Awaited();
    if (awaited == nullptr || (asked_ ? asked_->waitedMs : unasked_ms_) < kStatusAfterMs)
        return {};
    // In English: the window says it in the user's words (one whole text per action).
    switch (awaited->word) {
        case RandomWord::Shuffle:
            return TABRILLO_TEXT("Comms", "Drawing the shuffle with the opponent's program...").source;
        case RandomWord::Mulligan:
            return TABRILLO_TEXT("Comms", "Drawing the mulligan with the opponent's program...").source;
        case RandomWord::RollDie:
            return TABRILLO_TEXT("Comms", "Drawing the die roll with the opponent's program...").source;
        case RandomWord::FlipCoin:
            return TABRILLO_TEXT("Comms", "Drawing the coin flip with the opponent's program...").source;
        case RandomWord::RevealRandom:
            return TABRILLO_TEXT("Comms",
                                 "Drawing the random reveal with the opponent's program...").source;
        case RandomWord::PlayRandom:
            return TABRILLO_TEXT("Comms",
                                 "Drawing the random card to play with the opponent's program...")
                .source;
    }
    return {};
}

// --- the peer's lines ---

std::optional<LineOrigin> FairChance::CheckPeerLine(const std::string& line) {
    // Gives the origin under which the line is to run, or nothing if it must not run. A drawn line
    // passes when it fits the open draw in action and in our contribution, and the peer's
    // contribution fits its commitment.
    const std::optional<RandomLine> random = ParseRandomLine(line);
    if (!random || random->form == RandomLine::Form::Purpose)
        return LineOrigin::Peer;  // not a random result (a line without one is ignored alike)
    const std::string noun = Named(random->action.word, false);
    if (random->form == RandomLine::Form::Plain) {
        Log(Tr(TABRILLO_TEXT("Comms",
                             "The opponent's program sent %1 whose result it chose itself; it was "
                             "not run here."),
               {noun}));
        return std::nullopt;
    }
    const Int16 me = Local();
    const DrawnChance& draw = *random->draw;
    // A line that does not fit is turned away but leaves an open draw waiting, as the right answer
    // may still come.
    if (!asked_ || asked_->action != random->action || draw.Of(me) != asked_->mine) {
        bool late = false;
        for (const Contribution& c : given_up_) late = late || c == draw.Of(me);
        Log(late ? Tr(TABRILLO_TEXT("Comms",
                                    "The opponent's program answered %1 after it was given up; it "
                                    "was not run here."),
                      {Named(random->action.word, true)})
                 : Tr(TABRILLO_TEXT("Comms",
                                    "The opponent's program sent %1 that was not drawn with this "
                                    "program; it was not run here."),
                      {noun}));
        return std::nullopt;
    }
    // This does answer our draw but breaks the commitment, so the draw ends at once instead of
    // waiting for the time limit.
    if (CommitmentHex(Remote(), me, asked_->index, draw.Of(Remote())) != asked_->theirs) {
        GiveUp(Tr(TABRILLO_TEXT("Comms",
                                "The opponent's program answered %1 with a contribution that does "
                                "not match what it committed to: it did not happen."),
                  {Named(random->action.word, true)}));
        return std::nullopt;
    }
    evidence_[line] = Evidence(me, asked_->index, draw);
    // Our own line's origin, not Peer: the peer built the line, but the action is ours.
    const LineOrigin origin = asked_->origin;
    const bool told = !Status().empty();
    asked_.reset();
    if (told)
        router_.linkStatusChanged();
    return origin;
}

// Our waiting lines go on from here rather than from CheckPeerLine, where the drawn result has not
// run yet.
void FairChance::PeerLineRan() {
    Release();
}

std::optional<std::string> FairChance::TakeEvidence(const std::string& line) {
    const auto it = evidence_.find(line);
    if (it == evidence_.end())
        return std::nullopt;
    std::string evidence = std::move(it->second);
    evidence_.erase(it);
    return evidence;
}

// Commitments stand in player order whichever side asked, so both programs write the same text for
// a draw.
std::string FairChance::Evidence(Int16 stream, std::uint64_t index, const DrawnChance& draw) const {
    return std::to_string(stream) + " " + std::to_string(index) + " " +
           CommitmentHex(1, stream, index, draw.p1) + " " + CommitmentHex(2, stream, index, draw.p2);
}

// --- messages ---

bool FairChance::OnMessage(std::string_view verb, std::string_view args) {
    if (verb == "commit") {
        OnCommit(args);
    } else if (verb == "ask") {
        OnAsk(args);
    } else if (verb == "refuse") {
        OnRefuse(args);
    } else {
        return false;
    }
    return true;
}

void FairChance::OnCommit(std::string_view args) {
    if (!Active())
        return;
    const std::string_view streamWord = TakeWord(args);
    std::uint64_t first = 0;
    if ((streamWord != "1" && streamWord != "2") || !ReadIndex(TakeWord(args), &first))
        return;
    Stream& s = StreamOf(static_cast<Int16>(streamWord[0] - '0'));
    std::uint64_t index = first;
    // Entries number on from first. With 4 to 6 held, a message for 3 to 7 has 3 passed over, 4 to
    // 6 compared and 7 appended. A gap, a changed or malformed entry, or a full list ends the
    // reading, and what was taken before stays.
    for (std::size_t n = 0; n < kMaxAhead && !args.empty(); ++n, ++index) {
        const std::string_view hex = TakeWord(args);
        if (!IsCommitment(hex))
            break;
        const std::uint64_t end = s.theirsFirst + s.theirs.size();
        if (index < s.theirsFirst)
            continue;  // used already: a line sent again after a resume
        if (index < end) {
            if (s.theirs[static_cast<std::size_t>(index - s.theirsFirst)] != hex)
                break;  // a commitment, once made, stays
            continue;
        }
        if (index != end || s.theirs.size() >= kMaxAhead)
            break;
        s.theirs.emplace_back(hex);
    }
    Release();  // a draw of ours may have waited for these
}

void FairChance::OnAsk(std::string_view args) {
    if (!Active())
        return;
    if (router_.CommandsHeld()) {
        // No line can be made now; the peer asked once and waits.
        deferred_ask_ = std::string(args);
        return;
    }
    std::uint64_t k = 0;
    if (!ReadIndex(TakeWord(args), &k))
        return;
    const std::string_view hex = TakeWord(args);
    const std::string_view purpose = args;
    const Int16 them = Remote();
    Stream& s = StreamOf(them);
    if (k < s.next)
        return;  // drawn already: asked again after a resume
    // Both halves have to be here: the peer's commitment to check against, and our contribution to
    // answer with.
    const bool committed = k >= s.theirsFirst && k - s.theirsFirst < s.theirs.size() &&
                           k >= s.mineFirst && k - s.mineFirst < s.mine.size();
    const std::optional<RandomLine> random = ParseRandomLine(purpose);
    // The purpose has to come back letter for letter from the parsed action, so another spelling
    // of the same action is refused. Table-action words need the Actions extension as well.
    const bool known =
        random && random->form == RandomLine::Form::Purpose && random->action.Purpose() == purpose &&
        !(IsTableActionWord(WordOf(purpose)) && !router_.ExtensionActive(Extension::Actions));
    const std::string noun = known ? Named(random->action.word, false)
                                   : Tr(TABRILLO_TEXT("Chance", "a random action"));
    if (!committed) {
        // Nothing is used up: the draw was never there.
        Refuse(k, "order",
               Tr(TABRILLO_TEXT("Comms",
                                "The opponent's program asked for %1 that was not committed to; it "
                                "was refused."),
                  {noun}),
               false);
        return;
    }
    if (!known) {
        Refuse(k, "action",
               Tr(TABRILLO_TEXT("Comms",
                                "The opponent's program asked for a random action this program "
                                "cannot make; it was refused.")),
               true);
        return;
    }
    const std::optional<Contribution> theirs = ParseContribution(hex);
    if (!theirs ||
        CommitmentHex(them, them, k, *theirs) != s.theirs[static_cast<std::size_t>(k - s.theirsFirst)]) {
        Refuse(k, "mismatch",
               Tr(TABRILLO_TEXT("Comms",
                                "The opponent's program asked for %1 with a contribution that does "
                                "not match what it committed to; it was refused."),
                  {noun}),
               true);
        return;
    }
    Answer(k, *theirs, random->action);
}

// Each contribution goes into its own player's slot: when player 1 asks, theirs is p1 and ours is
// p2. OnAsk has checked by now that index k is held on both sides.
void FairChance::Answer(std::uint64_t k, const Contribution& theirs, const RandomAction& action) {
    const Int16 them = Remote();
    Stream& s = StreamOf(them);
    DrawnChance draw;
    (them == 1 ? draw.p1 : draw.p2) = theirs;
    (them == 1 ? draw.p2 : draw.p1) = s.mine[static_cast<std::size_t>(k - s.mineFirst)];
    Use(them, k);  // after taking ours: it pops what this draw used
    TopUp(them);
    const std::string line = action.DrawnLine(draw);
    // Stored before Dispatch, so that TakeEvidence can find it by the line's text while the line
    // is handled.
    evidence_[line] = Evidence(them, k, draw);
    // The opponent's action, made here: its line is the opponent's to both tables' undo.
    router_.Dispatch(line, LineOrigin::Peer);
}

// With usedUp false the index stays open, so the peer can ask for it again once it is committed
// to.
void FairChance::Refuse(std::uint64_t k, std::string_view reason, const std::string& told,
                        bool usedUp) {
    router_.SendExtensionMessage("refuse", std::to_string(k) + " " + std::string(reason));
    // A draw whose contribution was revealed wrong cannot be drawn again.
    if (usedUp)
        Use(Remote(), k);
    Log(told);
}

// Passed over unless it names the open draw's index, so a refusal that arrives after its draw was
// given up does not end a later one.
void FairChance::OnRefuse(std::string_view args) {
    std::uint64_t k = 0;
    if (!asked_ || !ReadIndex(TakeWord(args), &k) || k != asked_->index)
        return;
    GiveUp(Tr(TABRILLO_TEXT("Comms", "The opponent's program refused to draw %1: it did not happen."),
              {Named(asked_->action.word, true)}));
}

}  // namespace tabrillo
