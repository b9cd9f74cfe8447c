#pragma once

#include <cstdint>

namespace tabrillo {

// The program's one pseudo-random generator. Its sequence depends on the seed alone and is pinned
// by test vectors, so two builds on two systems shuffle alike (never std::rand or a standard
// distribution). SplitMix64 over a 64-bit state.
class Random {
public:
    Random() { Seed(0); }

    // Back to the fixed initial state, then seeded with seed.
    void Seed(std::int64_t seed);

    std::uint64_t NextU64();

    // Next r with 0 <= r < 1, from the top 53 bits.
    double NextDouble();

    // Integer part of r * n: 0..n-1 for n >= 1, 0 for n <= 0.
    int Below(int n);

    bool operator==(const Random&) const = default;

private:
    std::uint64_t state_ = 0;
};

}  // namespace tabrillo
