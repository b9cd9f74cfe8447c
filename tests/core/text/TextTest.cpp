// The plain C++ layers' texts: filling a template, and the seam to the user's language.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/text/Text.h"

namespace tabrillo {
namespace {

TEST(Fill, PutsEachArgumentInItsPlaceOnce) {
    const struct {
        const char* pattern;
        std::initializer_list<std::string_view> args;
        int n;
        const char* filled;
    } cases[] = {
        {"%1 draws a card.", {"Ann"}, -1, "Ann draws a card."},
        {"%2 before %1", {"one", "two"}, -1, "two before one"},
        // An argument is never read for markers: names come from the other program.
        {"%1 says: '%2'", {"%2", "%1 %n"}, 3, "%2 says: '%1 %n'"},
        {"%n cards, %n again", {}, 7, "7 cards, 7 again"},
        // Markers without their argument, a count not given, and a lone % stay as they are.
        {"%1 and %3", {"a"}, -1, "a and %3"},
        {"%n cards", {}, -1, "%n cards"},
        {"100% %", {}, -1, "100% %"},
        {"%0 %a %", {"x"}, -1, "%0 %a %"},
    };
    for (const auto& c : cases) EXPECT_EQ(Fill(c.pattern, c.args, c.n), c.filled) << c.pattern;
}

// A name in Latin-1 (an older peer's) inside an English template stays the bytes it was; inside
// a translation, which is UTF-8, it becomes UTF-8 so the whole line reads as one text.
TEST(Fill, ANameThatIsNotUtf8JoinsATranslationAsUtf8) {
    const std::string latin1Name = "Jos\xE9";
    EXPECT_EQ(Fill("%1 draws a card.", {latin1Name}), "Jos\xE9 draws a card.");
    EXPECT_EQ(Fill("%1 zieht eine Karte f\xC3\xBCr %2.", {latin1Name, "Z\xC3\xBCrich"}),
              "Jos\xC3\xA9 zieht eine Karte f\xC3\xBCr Z\xC3\xBCrich.");
}

// Hands out translations from a table; counts the lookups.
class TableTranslator : public ITranslator {
public:
    std::map<std::string, std::string> texts;
    mutable int lookups = 0;
    std::string Translate(const Text& text, int n) const override {
        ++lookups;
        std::string key = text.context + std::string("|") + text.source;
        if (n >= 0) key += n == 1 ? "|1" : "|*";
        const auto it = texts.find(key);
        return it == texts.end() ? std::string() : it->second;
    }
};

constexpr Text kDraws = TABRILLO_TEXT("Test", "%1 draws a card.");
constexpr Text kCards = TABRILLO_TEXT_N("Test", "%1 has %n cards.", "%1 has %n card.");

TEST(Say, EnglishIsTheSourceTextWithItsSingular) {
    ASSERT_EQ(CurrentTranslator(), nullptr);
    EXPECT_EQ(Tr(kDraws, {"Ann"}), "Ann draws a card.");
    EXPECT_EQ(TrN(kCards, 1, {"Ann"}), "Ann has 1 card.");
    EXPECT_EQ(TrN(kCards, 0, {"Ann"}), "Ann has 0 cards.");
    EXPECT_EQ(TrN(kCards, 7, {"Ann"}), "Ann has 7 cards.");
}

TEST(Say, TheUserLanguageComesFromTheTranslatorEnglishNever) {
    TableTranslator german;
    german.texts = {{"Test|%1 draws a card.", "%1 zieht eine Karte."},
                    {"Test|%1 has %n cards.|1", "%1 hat eine Karte."},
                    {"Test|%1 has %n cards.|*", "%1 hat %n Karten."}};
    const TranslatorScope scope(&german);
    EXPECT_EQ(Tr(kDraws, {"Ann"}), "Ann zieht eine Karte.");
    EXPECT_EQ(TrN(kCards, 1, {"Ann"}), "Ann hat eine Karte.");
    EXPECT_EQ(TrN(kCards, 5, {"Ann"}), "Ann hat 5 Karten.");
    const int lookups = german.lookups;
    EXPECT_EQ(Say(Language::English, kDraws, {"Ann"}), "Ann draws a card.");
    EXPECT_EQ(SayN(Language::English, kCards, 1, {"Ann"}), "Ann has 1 card.");
    EXPECT_EQ(german.lookups, lookups);
    // A text the translation lacks is told in English.
    EXPECT_EQ(Tr(TABRILLO_TEXT("Test", "Next turn.")), "Next turn.");
}

TEST(Say, TheScopePutsTheTranslatorBefore) {
    TableTranslator outer, inner;
    {
        const TranslatorScope a(&outer);
        {
            const TranslatorScope b(&inner);
            EXPECT_EQ(CurrentTranslator(), &inner);
        }
        EXPECT_EQ(CurrentTranslator(), &outer);
    }
    EXPECT_EQ(CurrentTranslator(), nullptr);
}

}  // namespace
}  // namespace tabrillo
