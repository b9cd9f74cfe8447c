#pragma once

// The texts the plain C++ layers show the user: log sentences, status lines, refusals. Each is
// an English source text with numbered arguments (%1 to %9, and %n for a count), marked with
// TABRILLO_TEXT where the translation tools find it, and filled here. The English text is what
// goes on the wire and into files; the user's language only ever reaches the screen.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tabrillo {

// A source text and the context its translations are kept under. A text with plural forms is
// written in the English plural and carries the English singular, which also tells it apart
// for the translators (their "comment").
struct Text {
    const char* context;
    const char* source;
    const char* singular = nullptr;
};

// lupdate reads TABRILLO_TEXT as QT_TRANSLATE_NOOP and TABRILLO_TEXT_N (a text with a count %n
// and plural forms) as QT_TRANSLATE_N_NOOP; all must be written with literal strings.
#define TABRILLO_TEXT(context, source) (::tabrillo::Text{context, source, nullptr})
#define TABRILLO_TEXT_N(context, plural, singular) (::tabrillo::Text{context, plural, singular})

// Which words a text is made in: the user's, or English whatever the user speaks (for a text
// that goes to the other program or into a file).
enum class Language { User, English };

// Looks up translations. Installed once, for the whole program, by its window layer.
class ITranslator {
public:
    virtual ~ITranslator() = default;
    // The text in the user's language as UTF-8, %1..%9 left in place; with n >= 0 the plural
    // form for n, its %n filled. "" when there is no translation. Looked up by context, source
    // and singular.
    virtual std::string Translate(const Text& text, int n) const = 0;
};

// The translator the texts in the user's language come from; nullptr (the start) gives the
// English source texts. translator must outlive its use.
void SetTranslator(const ITranslator* translator);
const ITranslator* CurrentTranslator();

// A template's %1..%9 replaced by args in one pass (an argument is never read for markers) and
// its %n by n when n >= 0; a marker without its argument stays as it is.
// When the template is not plain ASCII (a translation), an argument that is not UTF-8 is taken
// as Latin-1 and written as UTF-8, so the whole line stays readable.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args,
                 int n = -1);
std::string Fill(std::string_view pattern, const std::vector<std::string>& args, int n = -1);

// The text, filled, in the chosen language.
std::string Say(Language language, Text text, std::initializer_list<std::string_view> args = {});
// The same for a text with plural forms, for count n.
std::string SayN(Language language, Text text, int n,
                 std::initializer_list<std::string_view> args = {});

// With arguments made at run time.
std::string Say(Language language, Text text, const std::vector<std::string>& args);

// In the user's language.
inline std::string Tr(Text text, std::initializer_list<std::string_view> args = {}) {
    return Say(Language::User, text, args);
}
inline std::string TrN(Text text, int n, std::initializer_list<std::string_view> args = {}) {
    return SayN(Language::User, text, n, args);
}

// Installs translator while it lives and puts the one before back: a test's scope.
class TranslatorScope {
public:
    explicit TranslatorScope(const ITranslator* translator)
        : saved_(CurrentTranslator()) {
        SetTranslator(translator);
    }
    ~TranslatorScope() { SetTranslator(saved_); }
    TranslatorScope(const TranslatorScope&) = delete;
    TranslatorScope& operator=(const TranslatorScope&) = delete;

private:
    const ITranslator* saved_;
};

}  // namespace tabrillo
