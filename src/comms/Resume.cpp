/*
 * Carries a held game from a lost link to either a resumed table or a final end. Router events and
 * extension messages move one state: Idle when nothing is held, Lost without a link, AwaitOffer,
 * Verifying when the game has a secret, then Exchange, where both sides send lines again and
 * compare digests. Succeed and Fail both go through Release back to Idle, while Refuse drops the
 * connection and returns to Lost with the game kept. The handlers check the state themselves,
 * because a message can arrive out of turn.
 */
#include "comms/Resume.h"

#include <charconv>

#include "core/text/Text.h"
#include "comms/Checksums.h"
#include "comms/Router.h"
#include "comms/Timer.h"
#include "comms/Vetting.h"
#include "comms/Words.h"

namespace tabrillo {

namespace {

// Also the reason given when a resume or digest message cannot be read, not only when the peer
// lacks the extension.
constexpr Text kCannotText =
    TABRILLO_TEXT("Comms", "The opponent's program cannot resume this game.");
constexpr Text kLinesLostText = TABRILLO_TEXT(
    "Comms", "Some lines of the game were lost on the way; the game cannot be resumed.");

}  // namespace

Resume::Resume(Router& router) : router_(router) {}

// The timer is not owned here and its callback captures this, so the callback must be cleared
// before the object goes.
Resume::~Resume() {
    if (timer_ != nullptr) {
        timer_->Stop();
        timer_->SetOnTimer(nullptr);
    }
}

void Resume::SetTimer(ITimer& timer) {
    timer_ = &timer;
    timer_->SetInterval(kTimeLimitMs);
    timer_->SetOnTimer([this] {
        // Stopped first so that one expiry is handled once; a later Progress starts it again.
        timer_->Stop();
        // A connection that never proved itself is not the opponent: it cannot end the game.
        if (Unproven() && router_.secret_.Agreed()) {
            Refuse();
        } else if (state_ == State::AwaitOffer || state_ == State::Exchange ||
                   state_ == State::Verifying) {
            Fail(Tr(TABRILLO_TEXT("Comms", "The opponent did not answer in time; the game cannot be resumed.")), true);
        }
    });
}

void Resume::SetStatus(const std::string& status) {
    status_ = status;
    router_.linkStatusChanged();
}

// Gives the peer a new time limit after each step. The limit depends on the state, so state_ must
// be set before this is called. Without a timer there is no limit.
void Resume::Progress() {
    if (timer_ == nullptr)
        return;
    // A connection that must still prove itself gets as long as a second caller does.
    timer_->SetInterval(Unproven() && router_.secret_.Agreed() ? Vetting::kTimeLimitMs
                                                                : kTimeLimitMs);
    timer_->Start();
}

// Clears what belongs to one connection. told_refused_ stays, as it lasts as long as the game is
// held; peer_sent_ and peer_received_ may stay, as they are read only once have_peer_digest_ is
// set again.
void Resume::ResetExchange() {
    challenge_.clear();
    peer_challenge_.clear();
    answered_ = false;
    resent_ = false;
    have_mine_ = false;
    mine_ = TableDigest();
    have_peer_digest_ = false;
    peer_digest_ = 0;
    comparing_ = false;
    peer_items_.Clear();
    if (timer_ != nullptr)
        timer_->Stop();
}

void Resume::ConnectionStarted() {
    if (state_ != State::Lost)
        return;
    ResetExchange();
    state_ = State::AwaitOffer;
    Progress();
    SetStatus(kResumingText);
}

void Resume::ConnectionEnded(bool resumeWasActive) {
    // In any other state a game is already held, and losing one more connection only takes it back
    // to Lost.
    if (state_ == State::Idle) {
        // Only a game under way with a peer that can resume is kept; the setup already ended.
        const bool keep = resumeWasActive && router_.stream_.Active() &&
                          router_.table().GameMode == kModeConnected;
        if (!keep) {
            if (!status_.empty())
                SetStatus("");
            return;
        }
    }
    ResetExchange();
    state_ = State::Lost;
    // The user's own Disconnect is no lost connection.
    const char* text = router_.EndedByDisconnect() ? kDisconnectedText : kLostText;
    router_.table().LogLine(Tr(Text{"Comms", text}));
    SetStatus(text);
}

void Resume::PeerOffered(bool resumeActive) {
    if (state_ != State::AwaitOffer)
        return;
    // With a secret, a peer that cannot go on is refused and the game stays held; without one, the
    // same answer ends the game through Fail.
    if (router_.secret_.Agreed()) {
        // Only the program that shared the game's secret can pick it up.
        if (!resumeActive || !router_.ExtensionActive(Extension::Sync)) {
            Refuse();
            return;
        }
        state_ = State::Verifying;
        challenge_ = NewChallenge();
        Progress();
        router_.SendExtensionMessage("challenge", challenge_);
        return;
    }
    if (!resumeActive) {
        Fail(Tr(kCannotText), false);
        return;
    }
    StartExchange();
}

void Resume::ProvenConnection() {
    if (state_ != State::Lost)
        return;
    ResetExchange();
    // Must follow ResetExchange, which clears it.
    answered_ = true;  // the vetting answered the peer's challenge
    SetStatus(kResumingText);
    StartExchange();
}

void Resume::StartExchange() {
    state_ = State::Exchange;
    Progress();
    const GameStream& stream = router_.stream_;
    // The count tells the peer where to start: after 40 of its lines ran here, it sends again from
    // its 41st.
    router_.SendExtensionMessage(
        "resume", Hex64(stream.GameId()) + " " + std::to_string(stream.ReceivedCount()));
}

void Resume::OnChallenge(std::string_view args) {
    if (state_ == State::Idle && router_.ExtensionActive(Extension::Resume)) {
        // The peer holds a game this program does not: it must not wait in vain.
        router_.SendExtensionMessage("noresume", "");
        router_.PeerLinesBelongToNoGame();
        return;
    }
    // One challenge is answered per connection. In Exchange the peer has already proved itself, so
    // even the side that waited for the call answers at once.
    if ((state_ != State::Verifying && state_ != State::Exchange) || answered_ ||
        !router_.secret_.Agreed())
        return;
    const std::string_view challenge = TakeWord(args);
    if (!IsSecretHex(challenge))
        return;
    const ILink* link = router_.CommForm();
    // The side that was called lets the caller prove itself first. The caller answers without
    // waiting, so the two sides do not block each other.
    if (state_ == State::Verifying && link != nullptr && link->WaitedForCall()) {
        peer_challenge_ = std::string(challenge);  // answered once the caller proved itself
        return;
    }
    Answer(challenge);
}

void Resume::Answer(std::string_view challenge) {
    answered_ = true;
    // The prover's session comes first. With sessions a here and b there, this side proves over
    // (a, b), and the peer's OnProof checks its peer's a, then its own b.
    router_.SendExtensionMessage(
        "proof", router_.secret_.Proof(challenge, router_.own_session_, router_.peer_session_));
}

void Resume::OnProof(std::string_view args) {
    if (state_ != State::Verifying)
        return;
    if (!router_.secret_.Verify(TakeWord(args), challenge_, router_.peer_session_,
                                router_.own_session_)) {
        Refuse();
        return;
    }
    // The kept challenge is answered before StartExchange sends "resume": a peer still in
    // Verifying would refuse a resume that came ahead of the proof.
    if (!answered_ && !peer_challenge_.empty())
        Answer(peer_challenge_);
    StartExchange();
}

void Resume::TellRefused() {
    if (told_refused_)
        return;
    told_refused_ = true;
    router_.table().LogLine(Tr(Text{"Comms", kRefusedText}));
}

// Unlike Fail, leaves the stream and the secret alone, so another connection can still pick the
// game up. The state is Lost before the link is dropped, so a ConnectionEnded that follows finds
// the game held.
void Resume::Refuse() {
    TellRefused();
    ResetExchange();
    state_ = State::Lost;
    SetStatus(kLostText);
    if (router_.ConnectType() != kConnectNone && router_.CommForm() != nullptr)
        router_.CommForm()->Drop("");
}

void Resume::UnprovenLine() {
    if (Unproven() && router_.secret_.Agreed())
        Refuse();
}

void Resume::ExtensionLineBeforeOffer() {
    if (state_ == State::AwaitOffer && router_.secret_.Agreed())
        Refuse();
}

void Resume::PeerLineBeforeOffer() {
    if (state_ != State::AwaitOffer)
        return;
    if (router_.secret_.Agreed()) {
        Refuse();
    } else {
        // Fail returns to Idle, but EndGameOnLink has marked the peer's game as gone, so the
        // router does not run the line that led here.
        Fail(Tr(kCannotText), false);
    }
}

void Resume::GameBegun() {
    Release("");
}

void Resume::GameEnded() {
    Release("");
}

// The new state and status are in place before listeners are told, and they are told only if one
// of the two changed.
void Resume::Release(const std::string& status) {
    const bool changed = state_ != State::Idle || status_ != status;
    ResetExchange();
    told_refused_ = false;
    state_ = State::Idle;
    status_ = status;
    if (changed)
        router_.linkStatusChanged();
}

void Resume::OnMessage(std::string_view verb, std::string_view args) {
    if (verb == "challenge") {
        OnChallenge(args);
    } else if (verb == "proof") {
        OnProof(args);
    } else if (verb == "resume") {
        OnResume(args);
    } else if (verb == "noresume") {
        // Only a connection that proved itself may give the game up.
        if (Unproven() && router_.secret_.Agreed()) {
            Refuse();
        } else if (state_ == State::Exchange || state_ == State::AwaitOffer) {
            // The peer has given up already, so it gets no noresume back.
            Fail(Tr(kCannotText), false);
        }
    } else if (verb == "resent") {
        OnResent(args);
    } else if (verb == "digest") {
        OnDigest(args);
    } else if (verb == "items") {
        OnItems(args);
    }
    // Other verbs belong to extensions this program does not speak.
}

void Resume::OnResume(std::string_view args) {
    if (!router_.ExtensionActive(Extension::Resume))
        return;
    if (Unproven() && router_.secret_.Agreed()) {
        Refuse();  // a count before the proof is a stranger's
        return;
    }
    if (state_ != State::Exchange) {
        // Nothing held here: the peer waits in vain unless told, and its lines are not ours.
        if (state_ == State::Idle) {
            router_.SendExtensionMessage("noresume", "");
            router_.PeerLinesBelongToNoGame();
        }
        return;
    }
    // A second resume on the same connection would send the lines twice.
    if (resent_)
        return;
    std::uint64_t game = 0;
    std::uint64_t got = 0;
    if (!ReadNumber(TakeWord(args), &game, 16) || !ReadNumber(TakeWord(args), &got)) {
        Fail(Tr(kCannotText), true);
        return;
    }
    const GameStream& stream = router_.stream_;
    if (game != stream.GameId()) {
        Fail(Tr(TABRILLO_TEXT("Comms", "The opponent's program holds a different game; it cannot be resumed.")), true);
        return;
    }
    const bool kept = stream.VisitSentAfter(got, [&](const std::string& line, std::uint64_t seen) {
        router_.sequencer_.Resend(line, seen);
    });
    if (!kept) {
        Fail(Tr(kLinesLostText), true);
        return;
    }
    resent_ = true;
    Progress();
    router_.SendExtensionMessage("resent", std::to_string(stream.SentCount()));
}

void Resume::OnResent(std::string_view args) {
    if (state_ != State::Exchange || have_mine_)
        return;
    std::uint64_t total = 0;
    if (!ReadNumber(TakeWord(args), &total) || total != router_.stream_.ReceivedCount()) {
        Fail(Tr(kLinesLostText), true);
        return;
    }
    // Every line of both sides has run here now; ours cannot change while the table is held.
    mine_ = DigestTable(router_.table());
    have_mine_ = true;
    Progress();
    const GameStream& stream = router_.stream_;
    router_.SendExtensionMessage("digest", Hex64(mine_.whole) + " " +
                                               Hex64(stream.SentDigest()) + " " +
                                               Hex64(stream.ReceivedDigest()));
    // The two digests can be ready in either order; whichever comes second, here or in OnDigest,
    // starts the comparison.
    if (have_peer_digest_)
        Compare();
}

void Resume::OnDigest(std::string_view args) {
    if (state_ != State::Exchange || have_peer_digest_)
        return;
    if (!ReadNumber(TakeWord(args), &peer_digest_, 16) ||
        !ReadNumber(TakeWord(args), &peer_sent_, 16) ||
        !ReadNumber(TakeWord(args), &peer_received_, 16)) {
        Fail(Tr(kCannotText), true);
        return;
    }
    have_peer_digest_ = true;
    Progress();
    if (have_mine_)
        Compare();
}

void Resume::Compare() {
    const GameStream& stream = router_.stream_;
    // Compared crosswise, since what one side sent is what the other received. This comes before
    // the tables, because different lines already rule out resuming.
    if (peer_sent_ != stream.ReceivedDigest() || peer_received_ != stream.SentDigest()) {
        // Equal counts but other lines: something ran here that the peer never sent, or not
        // what it sent. Both sides see it.
        Fail(Tr(TABRILLO_TEXT("Comms", "The lines the two sides ran differ; the game cannot be resumed.")), false);
        return;
    }
    if (peer_digest_ == mine_.whole) {
        Succeed();
        return;
    }
    comparing_ = true;
    // Sent before NameDifference can end the exchange, because the peer needs these parts to name
    // the difference on its side.
    for (const std::string& args : PartDigestLines(mine_)) router_.SendExtensionMessage("items", args);
    if (peer_items_.Complete())
        NameDifference();
}

void Resume::OnItems(std::string_view args) {
    if (state_ != State::Exchange)
        return;
    if (!peer_items_.Take(args)) {
        Fail(Tr(TABRILLO_TEXT("Comms", "The opponent's table could not be compared; the game cannot be resumed.")), true);
        return;
    }
    Progress();
    // Parts may arrive over several lines; the difference is named only when all are here and
    // Compare has found the digests unequal.
    if (comparing_ && peer_items_.Complete())
        NameDifference();
}

void Resume::NameDifference() {
    Fail("The two tables differ, first in " + FirstDifference(router_.table(), mine_, peer_items_.Items()) +
             "; the game cannot be resumed.",
         false);
}

void Resume::Succeed() {
    // The hold ends first, so that lines sent as a result of GameResumed are not held back by the
    // router.
    Release(kResumedText);
    router_.table().LogLine(Tr(Text{"Comms", kResumedText}));
    router_.GameResumed();
}

void Resume::Fail(const std::string& why, bool tellPeer) {
    if (tellPeer && router_.ConnectType() != kConnectNone &&
        router_.ExtensionActive(Extension::Resume)) {
        router_.SendExtensionMessage("noresume", "");
    }
    // The numbering no longer matches the peer's: this game cannot be picked up again, and no
    // line of it may run on a table that holds something else.
    router_.EndGameOnLink();
    // Lifts the hold only after EndGameOnLink, so there is no moment at which the ended game's
    // lines would be accepted. The reason stays as the link status.
    Release(why);
    router_.table().LogLine(why);
    router_.resumeFailed(why);
}

}  // namespace tabrillo
