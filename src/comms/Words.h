#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace tabrillo {

// Takes the first word off text: leading spaces are skipped, and the word goes together with
// the one space that ends it (as the token reader does). "" when text holds no word.
inline std::string_view TakeWord(std::string_view& text) {
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        text = {};
        return {};
    }
    text.remove_prefix(start);
    const size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return word;
}

// Reads a whole word as a number in base (at most 20 characters); false for anything else.
template <class T>
bool ReadNumber(std::string_view word, T* value, int base = 10) {
    if (word.empty() || word.size() > 20)
        return false;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), *value, base);
    return ec == std::errc() && end == word.data() + word.size();
}

}  // namespace tabrillo
