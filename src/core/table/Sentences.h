#pragma once

// The log's sentences that also travel in "msg" lines (a random card played, an action taken
// back), so the reader's program can tell them in its own language. All in one context.

#include "core/text/Text.h"

namespace tabrillo::sentence {

// Places and cards.
inline constexpr Text kNowhere = TABRILLO_TEXT("Narration", "nowhere");
inline constexpr Text kField = TABRILLO_TEXT("Narration", "playing field");
//: %1 is a player's name.
inline constexpr Text kDeckOf = TABRILLO_TEXT("Narration", "%1's deck");
inline constexpr Text kHandOf = TABRILLO_TEXT("Narration", "%1's hand");
inline constexpr Text kGraveyardOf = TABRILLO_TEXT("Narration", "%1's graveyard");
inline constexpr Text kExileOf = TABRILLO_TEXT("Narration", "%1's exile");
inline constexpr Text kFaceDownExileOf = TABRILLO_TEXT("Narration", "%1's face-down exile");
inline constexpr Text kFaceDownCard = TABRILLO_TEXT("Narration", "a face-down card");
//: At the start of a sentence.
inline constexpr Text kFaceDownCardStart = TABRILLO_TEXT("Narration", "A face-down card");
//: A card no one has seen, put face down into exile.
inline constexpr Text kACard = TABRILLO_TEXT("Narration", "a card");
//: At the start of a sentence.
inline constexpr Text kACardStart = TABRILLO_TEXT("Narration", "A card");

// A card's move: %1 the player who controls it, %2 the card.
inline constexpr Text kRemovesToken =
    TABRILLO_TEXT("Narration", "%1 removes the token %2 from the game.");
inline constexpr Text kBuriesFromHand = TABRILLO_TEXT("Narration", "%1 buries %2 from hand.");
inline constexpr Text kInsertsFromHand =
    TABRILLO_TEXT("Narration", "%1 inserts a card into library from hand.");
inline constexpr Text kPullsAndBuries =
    TABRILLO_TEXT("Narration", "%1 pulls %2 from library and buries it.");
inline constexpr Text kDraws = TABRILLO_TEXT("Narration", "%1 draws a card.");
inline constexpr Text kReturnsFromGraveyard =
    TABRILLO_TEXT("Narration", "%1 returns %2 to hand from graveyard.");
inline constexpr Text kInsertsFromGraveyard =
    TABRILLO_TEXT("Narration", "%1 inserts %2 into library from graveyard.");
inline constexpr Text kReturnsToHand = TABRILLO_TEXT("Narration", "%1 returns %2 to hand.");
inline constexpr Text kBuries = TABRILLO_TEXT("Narration", "%1 buries %2.");
inline constexpr Text kReturnsToLibrary = TABRILLO_TEXT("Narration", "%1 returns %2 to library.");
inline constexpr Text kPlays = TABRILLO_TEXT("Narration", "%1 plays %2.");
inline constexpr Text kPlaysFromGraveyard =
    TABRILLO_TEXT("Narration", "%1 plays %2 from graveyard.");
inline constexpr Text kPlaysFromLibrary = TABRILLO_TEXT("Narration", "%1 plays %2 from library.");
// Into and out of exile.
inline constexpr Text kExiles = TABRILLO_TEXT("Narration", "%1 exiles %2.");
inline constexpr Text kPullsAndExiles =
    TABRILLO_TEXT("Narration", "%1 pulls %2 from library and exiles it.");
inline constexpr Text kExilesFromHand = TABRILLO_TEXT("Narration", "%1 exiles %2 from hand.");
inline constexpr Text kExilesFromGraveyard =
    TABRILLO_TEXT("Narration", "%1 exiles %2 from graveyard.");
inline constexpr Text kTurnsFaceUpInExile =
    TABRILLO_TEXT("Narration", "%1 turns %2 face up in exile.");
inline constexpr Text kExilesFaceDown = TABRILLO_TEXT("Narration", "%1 exiles %2 face down.");
inline constexpr Text kExilesFaceDownFromLibrary =
    TABRILLO_TEXT("Narration", "%1 exiles %2 face down from library.");
inline constexpr Text kExilesFaceDownFromHand =
    TABRILLO_TEXT("Narration", "%1 exiles %2 face down from hand.");
inline constexpr Text kExilesFaceDownFromGraveyard =
    TABRILLO_TEXT("Narration", "%1 exiles %2 face down from graveyard.");
inline constexpr Text kTurnsFaceDownInExile =
    TABRILLO_TEXT("Narration", "%1 turns %2 face down in exile.");
inline constexpr Text kPlaysFromExile = TABRILLO_TEXT("Narration", "%1 plays %2 from exile.");
inline constexpr Text kInsertsFromExile =
    TABRILLO_TEXT("Narration", "%1 inserts %2 into library from exile.");
inline constexpr Text kReturnsFromExile =
    TABRILLO_TEXT("Narration", "%1 returns %2 to hand from exile.");
inline constexpr Text kBuriesFromExile = TABRILLO_TEXT("Narration", "%1 buries %2 from exile.");
//: %1 a card, %2 the place it went to, %3 the place it came from.
inline constexpr Text kMovedTo = TABRILLO_TEXT("Narration", "%1 moved to %2 from %3.");
//: %1 a card.
inline constexpr Text kMovedOnField = TABRILLO_TEXT("Narration", "%1 moved on the playing field.");
//: %1 a card, %2 a place.
inline constexpr Text kMovedWithin = TABRILLO_TEXT("Narration", "%1 moved within %2.");

// Other changes.
//: %1 a card.
inline constexpr Text kTaps = TABRILLO_TEXT("Narration", "Taps %1");
inline constexpr Text kUntaps = TABRILLO_TEXT("Narration", "Untaps %1");
//: %1 a card, %2 a player.
inline constexpr Text kControllerIsNow = TABRILLO_TEXT("Narration", "%1's controller is now %2");
//: %1 a player, %2 the new life total, %3 the change (-3, 2).
inline constexpr Text kLifeIsNow = TABRILLO_TEXT("Narration", "%1 life is now %2 (%3).");
//: %1 a counter's name, %2 a card or player, %3 and %4 the counts before and after.
inline constexpr Text kCountersFromTo =
    TABRILLO_TEXT("Narration", "%1 counters on %2 from %3 to %4.");

// What an undo takes back of the marks.
//: %1 and %2 the card and the card or player an arrow joins.
inline constexpr Text kArrowDrawn = TABRILLO_TEXT("Narration", "the arrow from %1 to %2.");
inline constexpr Text kRemovingArrow =
    TABRILLO_TEXT("Narration", "removing the arrow from %1 to %2.");
//: %1 a count of two or more.
inline constexpr Text kRemovingArrows = TABRILLO_TEXT("Narration", "removing %1 arrows.");
inline constexpr Text kShowingPhases = TABRILLO_TEXT("Narration", "showing the turn phases.");
inline constexpr Text kHidingPhases = TABRILLO_TEXT("Narration", "hiding the turn phases.");
inline constexpr Text kClearingPhase = TABRILLO_TEXT("Narration", "clearing the phase.");
//: %1 a phase's name.
inline constexpr Text kPhaseSetTo = TABRILLO_TEXT("Narration", "the phase set to %1.");
//: %1 a card, %2 the card it is attached to.
inline constexpr Text kAttachedTo = TABRILLO_TEXT("Narration", "%1 attached to %2.");
inline constexpr Text kDetachedFrom = TABRILLO_TEXT("Narration", "%1 detached from %2.");
inline constexpr Text kNoUntapOn = TABRILLO_TEXT("Narration", "the doesn't untap mark on %1.");
inline constexpr Text kNoUntapOff =
    TABRILLO_TEXT("Narration", "the doesn't untap mark taken off %1.");
inline constexpr Text kNoteOn = TABRILLO_TEXT("Narration", "the note on %1.");
inline constexpr Text kNoteOff = TABRILLO_TEXT("Narration", "the note taken off %1.");

// The turn's phases as the phase bar and the log name them, in order.
inline constexpr Text kPhaseNames[] = {
    TABRILLO_TEXT("Phases", "untap"),  TABRILLO_TEXT("Phases", "upkeep"),
    TABRILLO_TEXT("Phases", "draw"),   TABRILLO_TEXT("Phases", "main"),
    TABRILLO_TEXT("Phases", "combat"), TABRILLO_TEXT("Phases", "second main"),
    TABRILLO_TEXT("Phases", "end")};

// The messages themselves.
inline constexpr Text kPlaysRandomCard = TABRILLO_TEXT("Narration", "%1 plays a random card.");
//: %1 a player, %2 what they did, told in one of the sentences here.
inline constexpr Text kTakesBack = TABRILLO_TEXT("Narration", "%1 takes back: %2");

}  // namespace tabrillo::sentence
