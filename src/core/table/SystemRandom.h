#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tabrillo {

// Bytes from the operating system's random source (getrandom), for secrets and contributions
// that nobody may foresee; never the clock or the table's own generator.
void SystemRandomBytes(std::uint8_t* out, std::size_t size);
// size random bytes as lower-case hexadecimal.
std::string SystemRandomHex(std::size_t size);

}  // namespace tabrillo
