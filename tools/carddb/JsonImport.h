#pragma once

#include <string_view>
#include <vector>

#include "carddata/Result.h"
#include "core/table/CardDatabase.h"

namespace tabrillo {

// Reads a JSON card list: an array of card objects, or an object whose "cards" member is one.
// Field mapping in doc/card-source-format.md. On failure the message names the card (its
// number from 1 and its name when known) or the JSON parse position.
Result ImportJsonCards(std::string_view json, std::vector<CardInfoRecord>* cards);

}  // namespace tabrillo
