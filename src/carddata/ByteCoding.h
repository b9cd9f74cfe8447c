/*
 * Encodes and decodes the little-endian integers and length-prefixed texts of a byte format. The
 * Put functions append to a string, and ByteReader takes the same shapes back in order, moving its
 * offset past a value once the whole value has been read. A failed read leaves the offset where it
 * was, so the caller can still report the position.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tabrillo::coding {

// Little-endian writers appending to a byte string.
inline void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
inline void PutI16(std::string& out, std::int16_t v) {
    PutU16(out, static_cast<std::uint16_t>(v));
}
inline void PutI32(std::string& out, std::int32_t v) {
    // Shifting the unsigned form keeps negative values well defined: -2 becomes FE FF FF FF.
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    }
}
// Precondition: s.size() <= 65535.
inline void PutText(std::string& out, std::string_view s) {
    // The length goes first, so "ab" is stored as 02 00 61 62.
    PutU16(out, static_cast<std::uint16_t>(s.size()));
    out.append(s);
}

inline std::uint16_t DecodeU16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::int32_t DecodeI32(const unsigned char* p) {
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would not
    // fit after moving up 24 bits.
    std::uint32_t u = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                      (static_cast<std::uint32_t>(p[2]) << 16) |
                      (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(u);
}

// Bounds-checked reader over a byte range; every read fails rather than run past the end.
class ByteReader {
  public:
    // Borrows the range: the bytes must outlive the reader and the views Text hands out.
    ByteReader(const void* data, std::size_t size)
        : p_(static_cast<const unsigned char*>(data)), size_(size) {}

    std::size_t offset() const { return off_; }
    std::size_t remaining() const { return size_ - off_; }

    bool U16(std::uint16_t* v) {
        if (remaining() < 2) {
            return false;
        }
        *v = DecodeU16(p_ + off_);
        off_ += 2;
        return true;
    }
    bool I16(std::int16_t* v) {
        std::uint16_t u = 0;
        if (!U16(&u)) {
            return false;
        }
        *v = static_cast<std::int16_t>(u);
        return true;
    }
    bool I32(std::int32_t* v) {
        if (remaining() < 4) {
            return false;
        }
        *v = DecodeI32(p_ + off_);
        off_ += 4;
        return true;
    }
    // A 16-bit length and that many bytes, as a view into the underlying range.
    bool Text(std::string_view* s) {
        std::uint16_t n = 0;
        if (!U16(&n)) {
            return false;
        }
        if (remaining() < n) {
            // Steps back over the length already read, so a text cut short consumes nothing.
            off_ -= 2;
            return false;
        }
        *s = std::string_view(reinterpret_cast<const char*>(p_ + off_), n);
        off_ += n;
        return true;
    }

  private:
    const unsigned char* p_;
    std::size_t size_;
    std::size_t off_ = 0;
};

}  // namespace tabrillo::coding
