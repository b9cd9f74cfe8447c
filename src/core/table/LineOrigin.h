#pragma once

namespace tabrillo {

// Where an executed command line came from: the player at this table, the peer, or another
// program through the automation interface (which acts for the local player).
enum class LineOrigin { Local, Peer, Automation };

}  // namespace tabrillo
