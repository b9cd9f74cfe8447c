#pragma once

#include <string>

#include "carddata/DeckImport.h"
#include "carddata/Result.h"
#include "core/table/CardDatabase.h"

namespace tabrillo {

// Reads the deck file at path in any form we know, told from its content (and, between our own
// deck file and a text deck list that look alike, from its name), within the size limit. An
// import has its names matched to db; our own deck file is left to the deck file rules.
Result ReadAnyDeckFile(const std::string& path, ICardDatabase& db, DeckFileRead* out);

}  // namespace tabrillo
