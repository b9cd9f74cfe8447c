#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tabrillo {

// CRC-13/BBC (polynomial 0x1CF5, initial value 0, no reflection, no final xor): 13 bits are
// what a four-digit decimal field can hold whole, so every error burst of up to 13 bits (any one
// character garbled) is caught. "123456789" gives 0x04FA.
std::uint16_t Crc13(std::string_view data);

// FNV-1a, 64 and 32 bits. Not a defence against a peer that lies, only a short name for a text
// that two honest sides compare.
std::uint64_t Fnv1a64(std::string_view data);
// FNV-1a 64 of what was hashed into hash so far followed by data.
std::uint64_t Fnv1a64More(std::uint64_t hash, std::string_view data);
std::uint32_t Fnv1a32(std::string_view data);

// Lower-case hexadecimal with leading zeros: 16 and 8 digits.
std::string Hex64(std::uint64_t value);
std::string Hex32(std::uint32_t value);

}  // namespace tabrillo
