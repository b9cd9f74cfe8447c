/*
 * Computes a 13-bit CRC and FNV-1a hashes over bytes, and writes integers as fixed-width
 * lower-case hex.
 */
#include "comms/Checksums.h"

namespace tabrillo {

std::uint16_t Crc13(std::string_view data) {
    constexpr unsigned kTop = 1u << 12;
    constexpr unsigned kMask = (1u << 13) - 1;
    unsigned crc = 0;
    for (const char c : data) {
        // The byte enters the top eight of the 13 bits. From crc 0, byte 0x01 gives 0x20, seven
        // shifts make 0x1000, and the eighth, finding the top bit set, leaves 0x1CF5.
        crc ^= static_cast<unsigned>(static_cast<unsigned char>(c)) << 5;
        for (int bit = 0; bit < 8; ++bit) crc = ((crc & kTop) ? (crc << 1) ^ 0x1CF5u : crc << 1) & kMask;
    }
    return static_cast<std::uint16_t>(crc);
}

std::uint64_t Fnv1a64(std::string_view data) {
    return Fnv1a64More(0xcbf29ce484222325ULL, data);
}

// Continues an earlier hash: passing the hash of "a" on with "b" gives the hash of "ab".
std::uint64_t Fnv1a64More(std::uint64_t hash, std::string_view data) {
    for (const char c : data) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::uint32_t Fnv1a32(std::string_view data) {
    std::uint32_t hash = 0x811c9dc5u;
    for (const char c : data) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x01000193u;
    }
    return hash;
}

namespace {

std::string Hex(std::uint64_t value, int digits) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out(static_cast<size_t>(digits), '0');
    // Filled from the right, so small values keep their leading zeros: Hex32(0x2a) gives
    // "0000002a".
    for (int i = digits - 1; i >= 0; --i) {
        out[static_cast<size_t>(i)] = kDigits[value & 0xF];
        value >>= 4;
    }
    return out;
}

}  // namespace

std::string Hex64(std::uint64_t value) {
    return Hex(value, 16);
}

std::string Hex32(std::uint32_t value) {
    return Hex(value, 8);
}

}  // namespace tabrillo
