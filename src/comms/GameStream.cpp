#include "comms/GameStream.h"

namespace tabrillo {

void GameStream::Begin(std::uint64_t gameId) {
    End();
    active_ = true;
    game_id_ = gameId;
}

void GameStream::End() {
    active_ = false;
    peer_counting_ = false;
    game_id_ = 0;
    sent_ = 0;
    received_ = 0;
    kept_.clear();
    kept_bytes_ = 0;
}

void GameStream::PeerStarted() {
    if (!active_)
        return;
    peer_counting_ = true;
    received_ = 0;
}

void GameStream::Sent(const std::string& line) {
    if (!active_)
        return;
    ++sent_;
    kept_.push_back(line);
    kept_bytes_ += line.size();
    while (kept_.size() > kMaxKeptLines || (kept_bytes_ > kMaxKeptBytes && kept_.size() > 1)) {
        kept_bytes_ -= kept_.front().size();
        kept_.pop_front();
    }
}

void GameStream::Received() {
    if (PeerCounting())
        ++received_;
}

bool GameStream::VisitSentAfter(std::uint64_t count,
                                const std::function<void(const std::string&)>& visit) const {
    if (count > sent_)
        return false;
    const std::uint64_t wanted = sent_ - count;
    if (wanted > kept_.size())
        return false;
    for (std::size_t i = kept_.size() - static_cast<std::size_t>(wanted); i < kept_.size(); ++i)
        visit(kept_[i]);
    return true;
}

}  // namespace tabrillo
