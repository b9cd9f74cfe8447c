/*
 * Compares the tables of two linked programs and leads both sides back to one table when they
 * differ. The follower's digest starts it; a mismatch takes both sides through Comparing to
 * Differ, from where an offer, a refusal or a new game decides what follows. state_ gates the
 * handlers, so a message that does not fit the current state is dropped without an answer. mine_
 * holds the digest of the checked point and serves the later part comparison, so it must not be
 * recomputed in between. Reset is the one way back to Agreeing.
 */
#include "comms/TableCheck.h"

#include "core/text/Text.h"
#include "comms/Checksums.h"
#include "comms/Router.h"
#include "comms/Words.h"
#include "core/table/TableDump.h"
#include "core/table/TableLoad.h"

namespace tabrillo {

TableCheck::TableCheck(Router& router) : router_(router) {}

// RemotePID may not name a player, so it is tested before it indexes Players.
std::string TableCheck::OpponentName() const {
    const Table& t = router_.table_;
    return Table::IsValidPid(t.RemotePID) ? t.Players[static_cast<std::size_t>(t.RemotePID)].Name
                                          : std::string("The opponent");
}

// The comparison has to come before the assignments, or no change would be seen. Callers pass
// status_ itself to change the state and keep the text.
void TableCheck::SetState(State state, const std::string& status) {
    const bool changed = state_ != state || status_ != status;
    state_ = state;
    status_ = status;
    if (changed)
        router_.linkStatusChanged();
}

// Clearing checked_ lets the same pair of counts be checked again. checks_sent_ runs on across
// games, and sent_digest_ can stay because OfferOwnTable sets it before Offering is entered.
void TableCheck::Reset() {
    checked_.reset();
    mine_ = TableDigest();
    parts_sent_ = false;
    theirs_.Clear();
    offered_.clear();
    offered_total_ = 0;
    SetState(State::Agreeing, "");
}

void TableCheck::Quiet() {
    const Sequencer& seq = router_.sequencer_;
    const GameStream& stream = router_.stream_;
    if (state_ != State::Agreeing || !seq.Active() || seq.Leader() || !seq.AtAgreedPoint() ||
        router_.CommandsHeld() || !stream.PeerCounting())
        return;
    // The leader's lines come first, then the follower's. A follower that received 12 and sent 9
    // writes "check 12 9 ...", which fits a leader that sent 12 and received 9.
    const std::pair point{stream.ReceivedCount(), stream.SentCount()};
    // An empty checked_ equals no point, so the first quiet moment after a Reset gets through.
    if (checked_ == point)
        return;
    checked_ = point;
    mine_ = DigestTable(router_.table_);
    ++checks_sent_;
    router_.SendExtensionMessage("check", std::to_string(point.first) + " " +
                                              std::to_string(point.second) + " " +
                                              Hex64(mine_.whole));
}

bool TableCheck::OnMessage(std::string_view verb, std::string_view args) {
    if (verb == "check") {
        OnCheck(args);
    } else if (verb == "differ") {
        OnDiffer(args);
    } else if (verb == "parts") {
        OnParts(args);
    } else if (verb == "table") {
        OnTable(args);
    } else if (verb == "tabletaken") {
        OnTableTaken(args);
    } else if (verb == "tablerefused") {
        if (state_ == State::Offering) {
            router_.table_.LogLine(
                Tr(TABRILLO_TEXT("Comms", "%1 did not take your table."), {OpponentName()}));
            SetState(State::Differ, status_);
        }
    } else if (verb == "newgame") {
        // The peer's new game counts only while this side is held too; otherwise the running game
        // goes on.
        if (Held()) {
            router_.table_.LogLine(
                Tr(TABRILLO_TEXT("Comms", "%1 chose a new game; this one has ended."),
                   {OpponentName()}));
            Reset();
            router_.EndGameOnLink();
        }
    } else {
        return false;
    }
    // A known verb counts as handled even when its handler ignored it because of the state.
    return true;
}

void TableCheck::OnCheck(std::string_view args) {
    const Sequencer& seq = router_.sequencer_;
    const GameStream& stream = router_.stream_;
    std::uint64_t leaders = 0, followers = 0, digest = 0;
    if (state_ != State::Agreeing || !seq.Active() || !seq.Leader() ||
        !ReadNumber(TakeWord(args), &leaders) || !ReadNumber(TakeWord(args), &followers) ||
        !ReadNumber(TakeWord(args), &digest, 16))
        return;
    // A point this side has left since: the next quiet moment brings another check.
    if (stream.SentCount() != leaders || stream.ReceivedCount() != followers)
        return;
    mine_ = DigestTable(router_.table_);
    // Equal digests get no reply: silence means agreement, and the follower stays in Agreeing.
    if (mine_.whole == digest)
        return;
    SetState(State::Comparing, "");
    router_.SendExtensionMessage("differ", std::to_string(leaders) + " " + std::to_string(followers));
    SendParts();
}

void TableCheck::OnDiffer(std::string_view) {
    if (state_ != State::Agreeing || router_.sequencer_.Leader() || !checked_)
        return;
    // Our parts at the point we checked are in mine_; the leader's follow.
    SetState(State::Comparing, "");
}

void TableCheck::SendParts() {
    // The leader sends its parts from OnCheck and the follower from OnParts; the flag keeps the
    // leader from sending them again when the follower's arrive.
    parts_sent_ = true;
    for (const std::string& args : PartDigestLines(mine_)) router_.SendExtensionMessage("parts", args);
}

void TableCheck::OnParts(std::string_view args) {
    if (state_ != State::Comparing)
        return;
    // A line that cannot be used still ends in Differ, only without naming the part.
    if (!theirs_.Take(args)) {
        Found("the table");
        return;
    }
    if (!theirs_.Complete())
        return;
    // The follower answers here, before Found moves it out of Comparing.
    if (!parts_sent_)
        SendParts();
    Found(FirstDifference(router_.table_, mine_, theirs_.Items()));
}

void TableCheck::Found(const std::string& where) {
    const std::string text = "The two tables differ, first in " + where + ".";
    router_.table_.LogLine(text + " The game is held until you and " + OpponentName() +
                           " choose how to go on: one table for both, or a new game.");
    theirs_.Clear();
    SetState(State::Differ, text);
}

void TableCheck::OfferOwnTable() {
    if (state_ != State::Differ && state_ != State::Offered)
        return;
    const std::string dump = CanonicalDump(router_.table_, false, true);
    // This digest is taken of the same form of dump that DigestTable uses, not of the text sent
    // below; OnTableTaken compares against that form.
    sent_digest_ = Fnv1a64(CanonicalDump(router_.table_, false));
    offered_.clear();
    // A dump of 9000 bytes goes out at offsets 0, 4000 and 8000, the last piece holding 1000
    // bytes. The test for at == 0 lets an empty dump send one piece as well.
    for (std::size_t at = 0; at < dump.size() || at == 0; at += kPieceBytes) {
        router_.SendExtensionMessage("table", std::to_string(dump.size()) + " " + std::to_string(at) +
                                                  " " + dump.substr(at, kPieceBytes));
        if (dump.empty())
            break;
    }
    router_.table_.LogLine(
        Tr(TABRILLO_TEXT("Comms", "You offered your table to %1."), {OpponentName()}));
    SetState(State::Offering, status_);
}

void TableCheck::OnTable(std::string_view args) {
    // Only a game held for a difference takes a table: a peer cannot push one on us otherwise.
    if (state_ != State::Differ && state_ != State::Offering && state_ != State::Offered)
        return;
    // Both offered at once: the leader's offer stands.
    if (state_ == State::Offering && router_.sequencer_.Leader())
        return;
    std::uint64_t total = 0, at = 0;
    if (!ReadNumber(TakeWord(args), &total) || !ReadNumber(TakeWord(args), &at))
        return;
    // Offset 0 starts an offer afresh, whatever had arrived of an earlier one.
    if (at == 0) {
        offered_.clear();
        offered_total_ = total;
    }
    // Pieces must join without gap or overlap and keep the announced total: after 8000 of 9000
    // bytes, only offset 8000 with at most 1000 bytes fits. Anything else drops what was gathered,
    // and then only a piece at offset 0 is accepted.
    if (total != offered_total_ || total > kMaxTableBytes || at != offered_.size() ||
        offered_.size() + args.size() > total || args.size() > kPieceBytes) {
        offered_.clear();
        return;
    }
    offered_.append(args);
    if (offered_.size() < total)
        return;
    router_.table_.LogLine(
        Tr(TABRILLO_TEXT("Comms", "%1 offers to go on with the table as it is there."),
           {OpponentName()}));
    // A follower that was itself Offering arrives here too, and now has the leader's offer to
    // answer.
    SetState(State::Offered, status_);
}

void TableCheck::TakeOfferedTable() {
    if (state_ != State::Offered)
        return;
    Table& table = router_.table_;
    std::string error;
    // The layout is read before LoadDump changes the table, since ShowWholeTable needs the one
    // from before.
    const FieldLayout shown = router_.keeper_.Layout();
    if (!LoadDump(table, offered_, &error)) {
        table.LogLine(
            Tr(TABRILLO_TEXT("Comms", "The opponent's table could not be taken: %1."), {error}));
        // The refusal brings the peer out of Offering, so either side can offer again.
        router_.SendExtensionMessage("tablerefused", "");
        SetState(State::Differ, status_);
        return;
    }
    router_.ShowWholeTable(shown);
    // The digest is computed from the loaded table, not from the received text, so the peer can
    // tell whether loading gave the same table.
    const std::string digest = Hex64(Fnv1a64(CanonicalDump(table, false)));
    router_.SendExtensionMessage("tabletaken", digest);
    table.LogLine(Tr(TABRILLO_TEXT("Comms", "You took %1's table; both tables are the same again."),
                     {OpponentName()}));
    // This must precede Reset, which clears offered_.
    router_.TableTaken(offered_);
    Reset();
}

void TableCheck::RefuseOfferedTable() {
    if (state_ != State::Offered)
        return;
    offered_.clear();
    router_.SendExtensionMessage("tablerefused", "");
    SetState(State::Differ, status_);
}

void TableCheck::OnTableTaken(std::string_view args) {
    if (state_ != State::Offering)
        return;
    std::uint64_t digest = 0;
    // The peer's digest must match the table as offered and also the table as it is now, which
    // catches a change on this side since the offer.
    if (!ReadNumber(TakeWord(args), &digest, 16) || digest != sent_digest_ ||
        digest != Fnv1a64(CanonicalDump(router_.table_, false))) {
        router_.table_.LogLine(
            Tr(TABRILLO_TEXT("Comms", "%1's table still differs from yours."), {OpponentName()}));
        SetState(State::Differ, status_);
        return;
    }
    router_.table_.LogLine(
        Tr(TABRILLO_TEXT("Comms", "%1 took your table; both tables are the same again."),
           {OpponentName()}));
    router_.TableTaken(CanonicalDump(router_.table_, false, true));
    Reset();
}

// The peer is told before the game ends here; its "newgame" branch then makes the same Reset and
// EndGameOnLink calls.
void TableCheck::GiveUp() {
    if (!Held())
        return;
    router_.SendExtensionMessage("newgame", "");
    router_.table_.LogLine(Tr(TABRILLO_TEXT("Comms", "You gave this game up; start a new one with File > New Game.")));
    Reset();
    router_.EndGameOnLink();
}

}  // namespace tabrillo
