#include "deckbuild/SampleHand.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tabrillo {
namespace {

// Reads until size bytes are in or read fails (a call interrupted by a signal is made again).
template <class Read>
std::size_t ReadFully(unsigned char* bytes, std::size_t size, Read read) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = read(bytes + got, size - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (!(n < 0 && errno == EINTR)) {
            break;
        }
    }
    return got;
}

// Fills buf from getrandom; where the kernel lacks it, from /dev/urandom.
bool FillRandom(void* buf, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(buf);
    if (ReadFully(bytes, size,
                  [](unsigned char* at, std::size_t n) { return ::getrandom(at, n, 0); }) == size) {
        return true;
    }
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const std::size_t got = ReadFully(
        bytes, size, [fd](unsigned char* at, std::size_t n) { return ::read(fd, at, n); });
    ::close(fd);
    return got == size;
}

}  // namespace

std::uint64_t SystemRandomSource::Next() {
    if (left_ == 0) {
        // A system without any random source cannot run this program's desktop at all.
        if (!FillRandom(pool_, sizeof pool_))
            std::abort();
        left_ = static_cast<int>(std::size(pool_));
    }
    return pool_[--left_];
}

std::uint64_t UniformBelow(IRandomSource& random, std::uint64_t n) {
    if (n <= 1)
        return 0;
    // Values past the last whole multiple of n are drawn again, so no result is favoured.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    std::uint64_t r = random.Next();
    while (r >= limit) r = random.Next();
    return r % n;
}

void SampleHand::NewHand(const std::vector<DeckEntry>& deck) {
    deck_.clear();
    for (const DeckEntry& e : deck) {
        if (e.Qty > 0)
            deck_.push_back(e);
    }
    mulligans_ = 0;
    Refill();
    Draw(kHandSize);
    dealt_ = static_cast<int>(hand_.size());
}

void SampleHand::Refill() {
    left_.assign(deck_.size(), 0);
    library_ = 0;
    for (std::size_t i = 0; i < deck_.size(); ++i) {
        left_[i] = deck_[i].Qty;
        library_ += deck_[i].Qty;
    }
    hand_.clear();
}

bool SampleHand::DrawCard() {
    if (library_ == 0)
        return false;
    // Drawing a uniformly chosen copy of what is left is the same as drawing the top card of a
    // fairly shuffled library.
    auto pick = static_cast<long long>(UniformBelow(random_, static_cast<std::uint64_t>(library_)));
    for (std::size_t i = 0; i < left_.size(); ++i) {
        if (pick < left_[i]) {
            --left_[i];
            --library_;
            hand_.push_back(deck_[i].Name);
            return true;
        }
        pick -= left_[i];
    }
    return false;
}

void SampleHand::Draw(int count) {
    for (int i = 0; i < count; ++i) {
        if (!DrawCard())
            return;
    }
}

void SampleHand::Mulligan() {
    // As the table's own mulligan: one card fewer than the hand held, drawn anew.
    const int size = std::max(0, static_cast<int>(hand_.size()) - 1);
    ++mulligans_;
    Refill();
    Draw(size);
    dealt_ = static_cast<int>(hand_.size());
}

}  // namespace tabrillo
