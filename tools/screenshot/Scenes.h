#pragma once

// The README pictures of the table actions, staged with the lines a player's windows send.

#include <string>
#include <utility>
#include <vector>

namespace tabrillo {
struct Program;
}

namespace tabrillo::screenshot {

using Places = std::vector<std::pair<int, int>>;

// Counters on big and small cards, two tokens, two face-down cards and a player's poison
// counters, on the solitaire table whose big and small cards lie at these places.
void StageTableActions(Program& program, const Places& big, const Places& small);
// The window of the deck's top four cards, one put to the bottom; written to out.
int LookScene(Program& program, const char* out);
// A head-to-head table seen by Ann: Bob plays a card face down and reveals his hand; the
// reveal window is written to out, the table beside it with "-table" before ".png".
int RevealScene(Program& program, const std::string& annDeck, const std::string& bobDeck,
                const char* out);
// A head-to-head table seen by Ann with the turn phase bar, arrows of both players, cards
// attached to others, a card that doesn't untap and notes, at zoom percent; with replay, the
// game's record in the replay window at its end instead. Written to out.
int MarksScene(Program& program, const std::string& annDeck, const std::string& bobDeck,
               const char* out, int zoom, bool replay);

}  // namespace tabrillo::screenshot
