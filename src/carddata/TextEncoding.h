#pragma once

#include <string>
#include <string_view>

#include "core/text/Utf8.h"  // IsUtf8

namespace tabrillo {

// Windows-1252 bytes as UTF-8 (the five bytes the code page leaves unassigned become the C1
// controls of the same value, as browsers read them).
std::string Windows1252ToUtf8(std::string_view bytes);

// A text file of unknown encoding as UTF-8: after a UTF-8 byte order mark (which is dropped) or
// when valid UTF-8, as it is; anything else was most likely written in Windows-1252.
std::string DecodeText(std::string_view bytes);

}  // namespace tabrillo
