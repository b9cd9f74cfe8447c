#pragma once

#include <string>

namespace tabrillo {

class Table;

// A canonical JSON dump of the whole table: equal dumps mean equal tables, card for card.
// Keys in fixed order, no whitespace: players (name, life, counters), turn, mode, localPid,
// remotePid, locations (card ids per location 0..6), cards (cid, name, owner, controller,
// location, x, y, tapped, faceDown, token {power, toughness, text}, counters {name: count}); x and
// y are the field position, 0 off the field. faceDown, token and both counters keys appear only
// when set (true, a token, any counter), so a table without them dumps exactly as before they
// existed.
// includeLocalView false leaves out localPid and remotePid, which differ between two peers'
// tables of the same game. nameFaceDownCards false gives every face-down card the name "" (on
// both peers alike, so their dumps stay equal): the form for readers outside the program.
std::string CanonicalDump(const Table& table, bool includeLocalView = true,
                          bool nameFaceDownCards = true);

// JSON string literal of s (bytes that are not valid UTF-8 are escaped as \u00XX Latin-1).
std::string JsonQuote(const std::string& s);

}  // namespace tabrillo
