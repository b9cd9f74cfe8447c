#pragma once

#include <string>

namespace tabrillo {

class Table;

// A canonical JSON dump of the whole table: equal dumps mean equal tables, card for card.
// Keys in fixed order, no whitespace: players (name, life, counters), turn, mode, localPid,
// remotePid, locations (card ids per location 0..6), cards (cid, name, owner, controller,
// location, x, y, tapped, faceDown, token {power, toughness, text}, counters {name: count},
// attachedTo, noUntap, note), exile (card ids of locations 7..10), arrows ({by, from, to} or
// {by, from, toPlayer}), phase; x and y are the field position, 0 off the field. faceDown, token,
// the counters, attachedTo, noUntap, note, exile, arrows and phase appear only when set (true, a
// token, any counter, an attachment, a note, any exiled card, any arrow, the phase bar shown), so
// a table without them dumps exactly as before they existed.
// includeLocalView false leaves out localPid and remotePid, which differ between two peers'
// tables of the same game. nameFaceDownCards false gives every face-down card (on the field or
// in a face-down exile) the name "" (on both peers alike, so their dumps stay equal): the form
// for readers outside the program.
std::string CanonicalDump(const Table& table, bool includeLocalView = true,
                          bool nameFaceDownCards = true);

// JSON string literal of s (bytes that are not valid UTF-8 are escaped as \u00XX Latin-1).
std::string JsonQuote(const std::string& s);

}  // namespace tabrillo
