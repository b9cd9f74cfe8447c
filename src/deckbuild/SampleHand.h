#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "carddata/Deck.h"

namespace tabrillo {

// Where sample hands get their chance from.
class IRandomSource {
  public:
    virtual ~IRandomSource() = default;
    virtual std::uint64_t Next() = 0;  // 64 uniformly random bits
};

// The system's random source (getrandom), never the clock, so no two hands repeat by accident.
class SystemRandomSource : public IRandomSource {
  public:
    std::uint64_t Next() override;

  private:
    std::uint64_t pool_[32] = {};
    int left_ = 0;
};

// A whole number in 0..n-1, every one equally likely (n >= 1).
std::uint64_t UniformBelow(IRandomSource& random, std::uint64_t n);

// Sample hands from a deck: seven cards drawn at random, one more at a time, or a mulligan. The
// library is kept as a count per entry rather than a card per copy, so a deck of any size is
// cheap. random must outlive the hand.
class SampleHand {
  public:
    static constexpr int kHandSize = 7;

    explicit SampleHand(IRandomSource& random) : random_(random) {}

    // Shuffles every copy of the deck's entries (those of no copies or fewer hold none) and
    // draws seven, or the whole deck when it is smaller.
    void NewHand(const std::vector<DeckEntry>& deck);
    // One more card from the library; false when it is empty.
    bool DrawCard();
    // The hand goes back, the deck is shuffled, and a hand of one card fewer than it held is
    // drawn (down to none), as the table's mulligan does.
    void Mulligan();

    // The names in the order drawn.
    const std::vector<std::string>& Hand() const { return hand_; }
    long long LibrarySize() const { return library_; }
    int Mulligans() const { return mulligans_; }
    // The cards the last deal (a new hand or a mulligan) gave; those after it were drawn later.
    int Dealt() const { return dealt_; }

  private:
    void Refill();
    void Draw(int count);

    IRandomSource& random_;
    std::vector<DeckEntry> deck_;
    std::vector<long long> left_;  // copies of deck_[i] still in the library
    long long library_ = 0;
    std::vector<std::string> hand_;
    int mulligans_ = 0;
    int dealt_ = 0;
};

}  // namespace tabrillo
