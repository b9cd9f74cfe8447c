#pragma once

#include "core/table/Types.h"

namespace tabrillo {

class ArenaContext;

// When an item of the table window's menus may be chosen. "Held": a lost link holds the game.
enum class When {
    Always,
    Game,              // a game is on and not held
    NotHeld,           // not held
    Actions,           // table actions can be made (ArenaContext::TableActionsOn)
    ActionsWithHand,   // table actions, and the local hand holds a card
    ActionsWithDeck,   // table actions, and the local deck holds a card
    Controls,          // the local player controls the popup's card, and not held
    ControlsOnline,    // as Controls, in a head-to-head game
    ControlsActions,   // as Controls, and table actions can be made
    ControlsFaceDown,  // as ControlsActions, and the card lies face down
    OwnFaceDown,       // the popup's card lies face down under local control (peeking only looks)
    HasCounters,       // the popup's card lies on the field and holds counters
    ControlsAttached,  // as ControlsActions, and the card is attached to another
    CardArrows,        // table actions, and the local player drew an arrow from the popup's card
    OwnArrows,         // table actions, and the local player drew an arrow
    PhasesShown,       // table actions, and the turn phase bar is shown
    InExile,           // table actions, and the popup's card lies in an exile
    InFaceDownExile,   // table actions, and the popup's card lies in a face-down exile
    ZoomIn,            // the zoom is below its largest step
    ZoomOut,           // the zoom is above its smallest step
};

// What the conditions read: the table and the link through context, the card a popup was
// opened for (0: none) and the field's zoom.
struct MenuState {
    const ArenaContext& context;
    Int16 popupCid;
    double zoom;
};

bool Holds(When when, const MenuState& state);

}  // namespace tabrillo
