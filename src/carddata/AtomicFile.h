#pragma once

#include <string>
#include <string_view>

#include "carddata/Result.h"

namespace tabrillo {

// Replaces the file at path by bytes: writes a temporary file in the same folder, flushes it to
// disk and renames it over path, so an interrupted or failed write leaves the old file whole.
// A symbolic link is followed: the file it names is replaced in that file's own folder and the
// link stays. An existing file keeps its permission bits; one the user may not write is refused.
// A save also removes what killed saves left in that folder: regular files of this user named
// like its temporary files (".NAME.EXT.XXXXXX" for a file with the same extension), untouched
// for more than a minute.
Result ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace tabrillo
