#pragma once

#include <string>

namespace tabrillo {

class Table;

// A canonical JSON dump of the whole table: equal dumps mean equal tables, card for card.
// Keys in fixed order, no whitespace: players (name, life), turn, mode, localPid, remotePid,
// locations (card ids per location 0..6), cards (cid, name, owner, controller, location, x, y,
// tapped; x and y are the field position, 0 off the field).
// includeLocalView false leaves out localPid and remotePid, which differ between two peers'
// tables of the same game.
std::string CanonicalDump(const Table& table, bool includeLocalView = true);

// JSON string literal of s (bytes that are not valid UTF-8 are escaped as \u00XX Latin-1).
std::string JsonQuote(const std::string& s);

}  // namespace tabrillo
