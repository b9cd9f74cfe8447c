/*
 * Turns a source text and its arguments into the finished line. Say and SayN let Pattern choose
 * between the installed translation and the English source, then Fill puts the arguments in. The
 * only shared state is the translator pointer, which is atomic, so one thread may swap it while
 * another reads it; the translator itself is not owned here.
 */
#include "core/text/Text.h"

#include <atomic>

#include "core/text/Utf8.h"

namespace tabrillo {
namespace {

std::atomic<const ITranslator*> g_translator{nullptr};

bool IsAscii(std::string_view s) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

std::string FillFrom(std::string_view pattern, const std::string_view* args, std::size_t count,
                     int n) {
    const bool recode = !IsAscii(pattern);
    std::string out;
    out.reserve(pattern.size() + 16 * count);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // The digit is checked against count, so with two arguments a "%3" is copied as it stands.
        // Only one digit is read: "%12" is argument 1 followed by "2".
        if (c == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < count) {
            const std::string_view arg = args[next - '1'];
            if (recode && !IsUtf8(arg)) {
                out += Latin1ToUtf8(arg);
            } else {
                out += arg;
            }
            ++i;
        } else if (c == '%' && next == 'n' && n >= 0) {
            out += std::to_string(n);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// The pattern text is said with: the translation for n, or the English source (its singular
// for one).
std::string Pattern(Language language, const Text& text, int n) {
    // Loaded once, so the null test and the call below see the same translator even if
    // SetTranslator runs in between.
    if (const ITranslator* translator = language == Language::User ? g_translator.load() : nullptr) {
        std::string pattern = translator->Translate(text, n);
        if (!pattern.empty())
            return pattern;
    }
    return n == 1 && text.singular != nullptr ? text.singular : text.source;
}

}  // namespace

void SetTranslator(const ITranslator* translator) { g_translator.store(translator); }

const ITranslator* CurrentTranslator() { return g_translator.load(); }

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args, int n) {
    return FillFrom(pattern, args.begin(), args.size(), n);
}

std::string Fill(std::string_view pattern, const std::vector<std::string>& args, int n) {
    // Only views are made; they point into args, which outlives the call.
    const std::vector<std::string_view> views(args.begin(), args.end());
    return FillFrom(pattern, views.data(), views.size(), n);
}

std::string Say(Language language, Text text, std::initializer_list<std::string_view> args) {
    // -1 means no count: Pattern then takes the source form, not the singular.
    return Fill(Pattern(language, text, -1), args);
}

std::string Say(Language language, Text text, const std::vector<std::string>& args) {
    return Fill(Pattern(language, text, -1), args);
}

std::string SayN(Language language, Text text, int n,
                 std::initializer_list<std::string_view> args) {
    return Fill(Pattern(language, text, n), args, n);
}

}  // namespace tabrillo
