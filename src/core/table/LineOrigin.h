#pragma once

namespace tabrillo {

// Where an executed command line came from: the player at this table, the peer, another program
// through the automation interface (which acts for the local player), or the local player's
// Undo taking an action back (the lines its plan made).
enum class LineOrigin { Local, Peer, Automation, Undo };

}  // namespace tabrillo
