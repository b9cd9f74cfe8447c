#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tabrillo {

// SHA-256 (FIPS 180-4). Both programs must compute the same digests for commitments, shuffle
// streams and proofs, so the tests pin it to published known answers.
class Sha256 {
  public:
    using Digest = std::array<std::uint8_t, 32>;

    Sha256();
    void Update(std::string_view data);
    // The digest of everything updated so far; the object is spent afterwards.
    Digest Finish();

    static Digest Of(std::string_view data);

  private:
    void Block(const std::uint8_t* p);

    std::array<std::uint32_t, 8> h_;
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0;  // bytes
};

// HMAC-SHA-256 (RFC 2104) of message under key.
Sha256::Digest HmacSha256(std::string_view key, std::string_view message);

// Lower-case hexadecimal of bytes, two digits each.
std::string HexBytes(const std::uint8_t* data, std::size_t size);
inline std::string HexDigest(const Sha256::Digest& d) {
    return HexBytes(d.data(), d.size());
}
// Reads exactly 2 * out.size() hexadecimal digits (either case); false otherwise.
bool ReadHexBytes(std::string_view hex, std::uint8_t* out, std::size_t size);

// Compares two texts in time that does not depend on where they differ.
bool EqualInConstantTime(std::string_view a, std::string_view b);

}  // namespace tabrillo
