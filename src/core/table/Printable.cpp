/*
 * Makes text fit to show on one line by writing control characters and line breaks as visible
 * escapes. The whole text is first checked for being valid UTF-8, and that answer decides how
 * bytes from 0x80 up are judged in the pass that follows.
 */
#include "core/table/Printable.h"

namespace tabrillo {

namespace {

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // n is the sequence length given by the lead byte, 0 for a byte that can't lead. 0xC0 and
        // 0xC1 are left out because they could only start overlong forms.
        size_t n = c < 0x80 ? 1 : c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3
                                 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        }
        if (n >= 3) {
            const auto c1 = static_cast<unsigned char>(s[i + 1]);
            // In turn: overlong three-byte forms, surrogates, overlong four-byte forms, and values
            // above U+10FFFF.
            if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0) ||
                (c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90))
                return false;
        }
        i += n;
    }
    return true;
}

void AppendHex(std::string& out, unsigned char c) {
    static const char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

}  // namespace

std::string Printable(std::string_view text) {
    // The windows decode a line as UTF-8 when it is valid UTF-8 and as Latin-1 otherwise, so the
    // same bytes are line breaks or not depending on that.
    const bool utf8 = IsValidUtf8(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            AppendHex(out, c);
        } else if (!utf8 && c >= 0x80 && c <= 0x9F) {
            AppendHex(out, c);  // a C1 control in Latin-1
        } else if (utf8 && c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // Both bytes are escaped and the second is skipped, so U+0085 comes out as \xc2\x85.
            AppendHex(out, c);  // U+0080..U+009F
            AppendHex(out, static_cast<unsigned char>(text[++i]));
        } else if (utf8 && c == 0xE2 && i + 2 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
                    static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            for (int k = 0; k < 3; ++k) AppendHex(out, static_cast<unsigned char>(text[i + k]));
            i += 2;  // U+2028, U+2029
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// maxBytes limits the input, not the result: with 4, an "a" followed by four line feeds gives "a",
// three two-character escapes and the dots, ten characters in all.
std::string PrintablePrefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return Printable(text);
    return Printable(text.substr(0, maxBytes)) + "...";
}

}  // namespace tabrillo
