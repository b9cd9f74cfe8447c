#pragma once

#include "core/table/Types.h"

namespace tabrillo {

class ArenaContext;
class GameCommands;

// The turn phase bar's commands as lines: showing or hiding it on both tables, choosing a phase
// and stepping through them. Entering the untap or the draw phase of one's own turn, forward,
// untaps one's permanents or draws a card when the player has switched that on in Settings,
// once a turn: stepping back over it and on again does not draw twice. Only the player's own
// choice does it, never the opponent's. Each does nothing unless table actions can be made.
// context and game must outlive it.
class PhaseCommands {
  public:
    PhaseCommands(const ArenaContext& context, const GameCommands& game)
        : c_(context), game_(game) {}

    // The bar shown when it is hidden and hidden when it is shown.
    void ToggleShown() const;
    void Choose(int phase) const;
    // The next phase (direction > 0; past the end, the next turn as Next Turn gives it) or the
    // one before.
    void Step(int direction) const;

    // The Settings switches.
    static bool UntapOnEntering();
    static bool DrawOnEntering();
    static void SetUntapOnEntering(bool on);
    static void SetDrawOnEntering(bool on);

  private:
    const ArenaContext& c_;
    const GameCommands& game_;
    // The turn in which each phase's work was last done, so it is done once a turn.
    mutable Int16 untapTurn_ = -1;
    mutable Int16 drawTurn_ = -1;
};

}  // namespace tabrillo
