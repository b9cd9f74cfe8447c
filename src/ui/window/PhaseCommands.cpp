/*
 * Turns choices on the phase bar into command lines and does the untap or draw that goes with
 * entering a phase. Step hands its moves to Choose, so both follow the same rules, and the lines
 * for untapping, drawing and the next turn come from GameCommands.
 */
#include "ui/window/PhaseCommands.h"

#include "ui/common/Settings.h"
#include "ui/window/ArenaContext.h"
#include "ui/window/GameCommands.h"

namespace tabrillo {

namespace {

constexpr int kUntap = 1;
constexpr int kDraw = 3;

}  // namespace

bool PhaseCommands::UntapOnEntering() {
    return Settings::Number(setting::kPhaseUntap, 0, 0, 1) == 1;
}

bool PhaseCommands::DrawOnEntering() {
    return Settings::Number(setting::kPhaseDraw, 0, 0, 1) == 1;
}

// Stored as 1 or 0, since UntapOnEntering takes just 1 as on.
void PhaseCommands::SetUntapOnEntering(bool on) {
    Settings::Set(setting::kPhaseUntap, on ? 1 : 0);
}

void PhaseCommands::SetDrawOnEntering(bool on) {
    Settings::Set(setting::kPhaseDraw, on ? 1 : 0);
}

void PhaseCommands::ToggleShown() const {
    if (!c_.TableActionsOn())
        return;
    const Table& table = c_.table();
    c_.Send("showphases " + std::to_string(table.LocalPID) + " " + (table.PhasesShown ? "0" : "1"));
    // A drawTurn_ left at 3 would otherwise stop the draw in turn 3 of the next game.
    untapTurn_ = drawTurn_ = -1;  // a new game starts with the bar hidden
}

void PhaseCommands::Choose(int phase) const {
    const Table& table = c_.table();
    if (!c_.TableActionsOn() || !table.PhasesShown || phase < 0 || phase > kPhaseCount)
        return;
    // Entering a phase going forward does its work; going back is a correction and does not.
    const bool forward = table.Phase == 0 || phase > table.Phase;
    // forward is worked out above because table.Phase may change during this call; afterwards the
    // work is done only if the table shows the chosen phase.
    c_.Send("setphase " + std::to_string(table.LocalPID) + " " + std::to_string(phase));
    if (!forward || !table.IsMyTurn() || table.Phase != phase)
        return;
    if (phase == kUntap && UntapOnEntering() && untapTurn_ != table.TurnNumber) {
        untapTurn_ = table.TurnNumber;
        game_.UntapPermanents();
    }
    // In turn 5 the first entry stores 5, so going back to 2 and on to 3 again draws nothing.
    // Jumping from 2 to 4 passes the draw by.
    if (phase == kDraw && DrawOnEntering() && drawTurn_ != table.TurnNumber) {
        drawTurn_ = table.TurnNumber;
        game_.DrawCard();
    }
}

void PhaseCommands::Step(int direction) const {
    const Table& table = c_.table();
    if (!c_.TableActionsOn() || !table.PhasesShown)
        return;
    if (direction > 0 && table.Phase == kPhaseCount) {
        game_.NextTurn();
    } else if (direction > 0) {
        Choose(table.Phase + 1);
    } else if (table.Phase > 1) {
        // Stops at phase 1; only Choose(0) leaves the bar with no phase.
        Choose(table.Phase - 1);
    }
}

}  // namespace tabrillo
