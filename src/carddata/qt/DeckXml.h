#pragma once

#include <string_view>

#include "carddata/DeckImport.h"
#include "carddata/Result.h"

namespace tabrillo {

// Reads a .dek or a .cod deck, told apart by the root element, into *out (its format set).
// Cards that cannot be read are reported; fails for XML that is not well formed, holds a
// document type declaration, nests deeply, has another root, or passes the deck limits.
Result ReadDeckXml(std::string_view content, ImportedDeck* out);

}  // namespace tabrillo
