#pragma once

#include <functional>

#include "ui/window/ArenaContext.h"

namespace tabrillo {

// The Game menu's commands every peer knows, each sent as command lines: drawing, the next
// turn, untapping, life, a random card, shuffling, a message and an interrupt. Before a game is
// set up there is no local player, and the commands that name one send nothing. context must
// outlive it; secondsSinceMidnight (the shuffle's seed with a plain peer, 0..86399) is read when
// used. A game alone takes its random choices from the program's own chance, and between
// programs that share chance they are drawn with the peer.
class GameCommands {
  public:
    GameCommands(const ArenaContext& context, const std::function<int()>& secondsSinceMidnight)
        : c_(context), clock_(secondsSinceMidnight) {}

    void DrawCard() const;
    void NextTurn() const;
    void UntapPermanents() const;
    void SetLife() const;
    void PlayRandomCard() const;
    void ShuffleDeck() const;
    void SendMessage() const;
    void SendInterrupt() const;

  private:
    const ArenaContext& c_;
    const std::function<int()>& clock_;
};

}  // namespace tabrillo
