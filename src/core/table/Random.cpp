#include "core/table/Random.h"

namespace tabrillo {

namespace {
// Fixed initial state; the seed is mixed into it, so the sequence depends on the seed alone.
constexpr std::uint64_t kInitialState = 0x243F6A8885A308D3ULL;
}  // namespace

void Random::Seed(std::int64_t seed) {
    state_ = kInitialState ^ static_cast<std::uint64_t>(seed);
}

std::uint64_t Random::NextU64() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double Random::NextDouble() {
    return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::Below(int n) {
    if (n <= 0) {
        (void)NextU64();  // still one draw, so callers stay in step whatever n is
        return 0;
    }
    int r = static_cast<int>(NextDouble() * n);
    return r < n ? r : n - 1;
}

}  // namespace tabrillo
