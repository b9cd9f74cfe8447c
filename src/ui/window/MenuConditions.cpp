/*
 * Decides whether a menu item may be chosen, from the table, the link and the popup's card as they
 * stand at the call. Holds first works out whether commands are held and whether the local player
 * controls the popup's card, then picks one test by its When value. The small helpers answer
 * questions about hands, decks, arrows and cards. Nothing is stored or changed here, so an answer
 * is good just for the moment it is asked.
 */
#include "ui/window/MenuConditions.h"

#include "ui/arena/ArenaField.h"
#include "ui/window/ArenaContext.h"

namespace tabrillo {

namespace {

// Does not check LocalPID itself; both callers test TableActionsOn first.
bool HasCards(const Table& table, Int16 kind) {
    return !table.Location(GetLID(table.LocalPID, kind)).empty();
}

// The id is checked before CardAt, so a popupCid of 0 (no popup card) gives false.
bool IsFaceDown(const Table& table, Int16 cid) {
    return table.IsValidCid(cid) && table.CardAt(cid).FaceDown;
}

// A from of 0 matches the local player's arrows from whatever card; the opponent's arrows never
// count.
bool HasArrows(const Table& table, Int16 from) {
    for (const Arrow& a : table.Arrows) {
        if (a.pid == table.LocalPID && (from == 0 || a.from == from))
            return true;
    }
    return false;
}

// -1 stands for no card.
Int16 KindOf(const Table& table, Int16 cid) {
    return table.IsValidCid(cid) ? SplitLID(table.CardAt(cid).Location).kind : Int16{-1};
}

}  // namespace

bool Holds(When when, const MenuState& s) {
    const ArenaContext& c = s.context;
    const Table& table = c.table();
    const bool held = c.sender().CommandsHeld();
    const bool controls = c.IsController(s.popupCid, false) && !held;
    switch (when) {
        case When::Always:
            return true;
        case When::Game:
            return table.GameMode != kModeNone && !held;
        case When::NotHeld:
            return !held;
        case When::Actions:
            return c.TableActionsOn();
        case When::ActionsWithHand:
            return c.TableActionsOn() && HasCards(table, kKindHand);
        case When::ActionsWithDeck:
            return c.TableActionsOn() && HasCards(table, kKindDeck);
        case When::Controls:
            return controls;
        case When::ControlsOnline:
            return controls && table.GameMode != kModeSolitaire;
        case When::ControlsActions:
            return controls && c.TableActionsOn();
        case When::ControlsFaceDown:
            return controls && c.TableActionsOn() && IsFaceDown(table, s.popupCid);
        case When::OwnFaceDown:
            // Asks IsController directly instead of using controls, which would turn false while
            // the link is lost; peeking sends nothing that must wait.
            return IsFaceDown(table, s.popupCid) && c.IsController(s.popupCid, false);
        case When::HasCounters:
            // Control is not asked for, so an opponent's card with counters passes too.
            return table.IsValidCid(s.popupCid) && table.CardAt(s.popupCid).Location == kLidField &&
                   !table.CardAt(s.popupCid).Counters.Empty();
        case When::ControlsAttached:
            return controls && c.TableActionsOn() && table.IsValidCid(s.popupCid) &&
                   table.CardAt(s.popupCid).AttachedTo != 0;
        case When::CardArrows:
            return c.TableActionsOn() && table.IsValidCid(s.popupCid) &&
                   HasArrows(table, s.popupCid);
        case When::OwnArrows:
            return c.TableActionsOn() && HasArrows(table, 0);
        case When::PhasesShown:
            return c.TableActionsOn() && table.PhasesShown;
        case When::InExile:
            return c.TableActionsOn() && KindOf(table, s.popupCid) == kKindExile;
        case When::InFaceDownExile:
            return c.TableActionsOn() && KindOf(table, s.popupCid) == kKindFaceDownExile;
        case When::ZoomIn:
            // The small margin absorbs rounding in the zoom: a value a billionth below kMaxZoom
            // already counts as the largest.
            return s.zoom < ArenaField::kMaxZoom - 1e-6;
        case When::ZoomOut:
            return s.zoom > ArenaField::kMinZoom + 1e-6;
    }
    return false;
}

}  // namespace tabrillo
