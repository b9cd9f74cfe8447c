/*
 * Counts and chains the digests of a game's lines in both directions, and keeps a bounded tail of
 * the sent ones for resending. Begin must come before PeerStarted, since it clears the peer's
 * counting through End. Sent drops old lines from the front without changing sent_, so a line's
 * place in kept_ is worked out from its distance to the newest.
 */
#include "comms/GameStream.h"

#include "comms/Checksums.h"

namespace tabrillo {

namespace {

// Each line is followed by LF, which no line holds, so the digest tells where lines part.
std::uint64_t Chain(std::uint64_t digest, const std::string& line) {
    // The separator makes "ab", "c" and "a", "bc" chain differently.
    return Fnv1a64More(Fnv1a64More(digest, line), "\n");
}

}  // namespace

void GameStream::Begin(std::uint64_t gameId) {
    End();
    active_ = true;
    game_id_ = gameId;
    sent_digest_ = received_digest_ = Fnv1a64("");
}

void GameStream::End() {
    active_ = false;
    peer_counting_ = false;
    game_id_ = 0;
    sent_ = 0;
    received_ = 0;
    sent_digest_ = received_digest_ = 0;
    kept_.clear();
    kept_bytes_ = 0;
}

void GameStream::PeerStarted() {
    if (!active_)
        return;
    peer_counting_ = true;
    // Restarts the peer's count and digest, so its first line after this is number 1.
    received_ = 0;
    received_digest_ = Fnv1a64("");
}

void GameStream::Sent(const std::string& line, std::uint64_t seen) {
    if (!active_)
        return;
    ++sent_;
    sent_digest_ = Chain(sent_digest_, line);
    kept_.push_back({line, seen});
    kept_bytes_ += line.size();
    // The newest line stays even when it alone exceeds the byte limit.
    while (kept_.size() > kMaxKeptLines || (kept_bytes_ > kMaxKeptBytes && kept_.size() > 1)) {
        kept_bytes_ -= kept_.front().line.size();
        kept_.pop_front();
    }
}

void GameStream::Received(const std::string& line) {
    if (!PeerCounting())
        return;
    ++received_;
    received_digest_ = Chain(received_digest_, line);
}

const std::string* GameStream::SentLine(std::uint64_t index) const {
    // With sent_ 10 and 4 lines kept, index 7 gives kept_[0], while index 6 is already gone.
    if (index == 0 || index > sent_ || sent_ - index >= kept_.size())
        return nullptr;
    return &kept_[kept_.size() - 1 - static_cast<std::size_t>(sent_ - index)].line;
}

bool GameStream::KeepsFrom(std::uint64_t index, std::size_t bytes) const {
    if (!active_)
        return true;
    // Let go as Sent would: the oldest first, while too many or too large.
    std::size_t size = kept_.size() + 1;
    std::size_t total = kept_bytes_ + bytes;
    std::uint64_t oldest = sent_ + 1 - (size - 1);  // the index of kept_.front()
    for (std::size_t i = 0; i < kept_.size() && (size > kMaxKeptLines || (total > kMaxKeptBytes && size > 1)); ++i) {
        // The next line to drop is one the caller still needs.
        if (oldest >= index)
            return false;
        total -= kept_[i].line.size();
        --size;
        ++oldest;
    }
    return true;
}

bool GameStream::VisitSentAfter(
    std::uint64_t count,
    const std::function<void(const std::string&, std::uint64_t seen)>& visit) const {
    if (count > sent_)
        return false;
    const std::uint64_t wanted = sent_ - count;
    if (wanted > kept_.size())
        return false;
    for (std::size_t i = kept_.size() - static_cast<std::size_t>(wanted); i < kept_.size(); ++i)
        visit(kept_[i].line, kept_[i].seen);
    return true;
}

}  // namespace tabrillo
