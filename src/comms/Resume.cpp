#include "comms/Resume.h"

#include <charconv>

#include "comms/Checksums.h"
#include "comms/Router.h"
#include "comms/Timer.h"
#include "comms/Words.h"

namespace tabrillo {

namespace {

template <class T>
bool ReadNumber(std::string_view word, T* value, int base = 10) {
    if (word.empty() || word.size() > 20)
        return false;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), *value, base);
    return ec == std::errc() && end == word.data() + word.size();
}

constexpr const char* kCannotText = "The opponent's program cannot resume this game.";
constexpr const char* kLinesLostText =
    "Some lines of the game were lost on the way; the game cannot be resumed.";

}  // namespace

Resume::Resume(Router& router) : router_(router) {}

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
        timer_->Stop();
        if (state_ == State::AwaitOffer || state_ == State::Exchange)
            Fail("The opponent did not answer in time; the game cannot be resumed.", true);
    });
}

void Resume::SetStatus(const std::string& status) {
    status_ = status;
    router_.linkStatusChanged();
}

void Resume::Progress() {
    if (timer_ != nullptr)
        timer_->Start();
}

void Resume::ResetExchange() {
    resent_ = false;
    have_mine_ = false;
    mine_ = TableDigest();
    have_peer_digest_ = false;
    peer_digest_ = 0;
    comparing_ = false;
    peer_items_total_.reset();
    peer_items_.clear();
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
    router_.table().LogLine(kLostText);
    SetStatus(kLostText);
}

void Resume::PeerOffered(bool resumeActive) {
    if (state_ != State::AwaitOffer)
        return;
    if (!resumeActive) {
        Fail(kCannotText, false);
        return;
    }
    state_ = State::Exchange;
    Progress();
    const GameStream& stream = router_.stream_;
    router_.SendExtensionMessage(
        "resume", Hex64(stream.GameId()) + " " + std::to_string(stream.ReceivedCount()));
}

void Resume::PeerLineBeforeOffer() {
    if (state_ == State::AwaitOffer)
        Fail(kCannotText, false);
}

void Resume::GameBegun() {
    Release("");
}

void Resume::GameEnded() {
    Release("");
}

void Resume::Release(const std::string& status) {
    const bool changed = state_ != State::Idle || status_ != status;
    ResetExchange();
    state_ = State::Idle;
    status_ = status;
    if (changed)
        router_.linkStatusChanged();
}

void Resume::OnMessage(std::string_view verb, std::string_view args) {
    if (verb == "resume") {
        OnResume(args);
    } else if (verb == "noresume") {
        if (state_ == State::Exchange || state_ == State::AwaitOffer)
            Fail(kCannotText, false);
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
    if (state_ != State::Exchange) {
        // Nothing held here: the peer waits in vain unless told.
        if (state_ == State::Idle)
            router_.SendExtensionMessage("noresume", "");
        return;
    }
    if (resent_)
        return;
    std::uint64_t game = 0;
    std::uint64_t got = 0;
    if (!ReadNumber(TakeWord(args), &game, 16) || !ReadNumber(TakeWord(args), &got)) {
        Fail(kCannotText, true);
        return;
    }
    const GameStream& stream = router_.stream_;
    if (game != stream.GameId()) {
        Fail("The opponent's program holds a different game; it cannot be resumed.", true);
        return;
    }
    const bool kept = stream.VisitSentAfter(got, [&](const std::string& line, std::uint64_t seen) {
        router_.sequencer_.Resend(line, seen);
    });
    if (!kept) {
        Fail(kLinesLostText, true);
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
        Fail(kLinesLostText, true);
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
    if (have_peer_digest_)
        Compare();
}

void Resume::OnDigest(std::string_view args) {
    if (state_ != State::Exchange || have_peer_digest_)
        return;
    if (!ReadNumber(TakeWord(args), &peer_digest_, 16) ||
        !ReadNumber(TakeWord(args), &peer_sent_, 16) ||
        !ReadNumber(TakeWord(args), &peer_received_, 16)) {
        Fail(kCannotText, true);
        return;
    }
    have_peer_digest_ = true;
    Progress();
    if (have_mine_)
        Compare();
}

void Resume::Compare() {
    const GameStream& stream = router_.stream_;
    if (peer_sent_ != stream.ReceivedDigest() || peer_received_ != stream.SentDigest()) {
        // Equal counts but other lines: something ran here that the peer never sent, or not
        // what it sent. Both sides see it.
        Fail("The lines the two sides ran differ; the game cannot be resumed.", false);
        return;
    }
    if (peer_digest_ == mine_.whole) {
        Succeed();
        return;
    }
    comparing_ = true;
    const std::size_t count = mine_.items.size();
    std::size_t first = 0;
    do {
        std::string args = std::to_string(count) + " " + std::to_string(first);
        for (std::size_t i = first; i < count && i < first + kItemsPerLine; ++i)
            args += " " + Hex32(mine_.items[i]);
        router_.SendExtensionMessage("items", args);
        first += kItemsPerLine;
    } while (first < count);
    if (peer_items_total_ && peer_items_.size() == *peer_items_total_)
        NameDifference();
}

void Resume::OnItems(std::string_view args) {
    if (state_ != State::Exchange)
        return;
    std::size_t total = 0;
    std::size_t first = 0;
    if (!ReadNumber(TakeWord(args), &total) || !ReadNumber(TakeWord(args), &first) || total > kMaxItems ||
        first != peer_items_.size() || (peer_items_total_ && total != *peer_items_total_)) {
        Fail("The opponent's table could not be compared; the game cannot be resumed.", true);
        return;
    }
    peer_items_total_ = total;
    for (std::size_t i = 0; i < kItemsPerLine && peer_items_.size() < total; ++i) {
        std::uint32_t item = 0;
        if (!ReadNumber(TakeWord(args), &item, 16))
            break;
        peer_items_.push_back(item);
    }
    Progress();
    if (comparing_ && peer_items_.size() == total)
        NameDifference();
}

void Resume::NameDifference() {
    const std::size_t common = std::min(mine_.items.size(), peer_items_.size());
    std::size_t at = 0;
    while (at < common && mine_.items[at] == peer_items_[at]) ++at;
    std::string where;
    if (at < mine_.labels.size()) {
        where = DescribeDumpItem(router_.table(), mine_.labels[at]);
    } else {
        where = "the number of their parts";
    }
    Fail("The two tables differ, first in " + where + "; the game cannot be resumed.", false);
}

void Resume::Succeed() {
    Release(kResumedText);
    router_.table().LogLine(kResumedText);
}

void Resume::Fail(const std::string& why, bool tellPeer) {
    if (tellPeer && router_.ConnectType() != kConnectNone &&
        router_.ExtensionActive(Extension::Resume)) {
        router_.SendExtensionMessage("noresume", "");
    }
    // The numbering no longer matches the peer's: this game cannot be picked up again.
    router_.stream_.End();
    Release(why);
    router_.table().LogLine(why);
    router_.resumeFailed(why);
}

}  // namespace tabrillo
