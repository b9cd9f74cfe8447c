#pragma once

#include <string>
#include <string_view>

#include "carddata/Result.h"

namespace tabrillo {

// Replaces the file at path by bytes: writes a temporary file in the same folder, flushes it to
// disk and renames it over path, so an interrupted or failed write leaves the old file whole.
// An existing file keeps its permission bits.
Result ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace tabrillo
