// Every text the table shows goes through the translator; what travels stays English.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/table/Narration.h"
#include "core/table/Sentences.h"
#include "core/table/Status.h"
#include "core/text/Text.h"
#include "support/MarkingTranslator.h"

namespace tabrillo {
namespace {

using test::MarkingTranslator;

// Hands out the translations of a table, by source; none for the rest.
class TableTranslator : public ITranslator {
public:
    std::map<std::string, std::string> texts;
    std::string Translate(const Text& text, int) const override {
        const auto it = texts.find(text.source);
        return it == texts.end() ? std::string() : it->second;
    }
};

class Translation : public test::CoreTest {};

// A line of every kind, accepted and refused: each logs its sentence from a translated template.
TEST_F(Translation, EveryLineTheTableLogsIsTranslated) {
    MarkingTranslator marking;
    const TranslatorScope scope(&marking);
    const std::vector<std::string> lines = {
        "movecard 3 2 -1 -1", "movecard 3 0 10 10", "movecard 3 5 -1 -1", "movecard 3 -1 -1 -1",
        "movecard 2 1 -1 -1", "movecard 2 0 40 40", "movecard 2 3 -1 -1", "drawcard 2",
        "drawcard 2", "drawcard 2", "tapcard 2", "untapcard 2", "setcardcontroller 2 2",
        "shuffledeck 1 5", "nextturn", "setlife 1 17", "say 1 hello", "msg Ann plays a random card.",
        "frobnicate", "movecard x", "drawcard 9", "movecard 99 0 1 1", "movecard 1 9 1 1",
        "addcounter 2 \"charge\" 2", "addcounter 2 \"charge\" 1", "removecounter 2 \"charge\" 1",
        "setcounter 2 \"charge\" 5", "addplayercounter 1 \"poison\" 1",
        "addplayercounter 1 \"poison\" 2", "removeplayercounter 1 \"poison\" 1",
        "setplayercounter 1 \"poison\" 3", "removecounter 2 \"nothing\" 1",
        "createtoken 1 50 50 \"Goblin\"", "createtoken 1 60 60 \"Elf\" 1 1",
        "playfacedown 1 70 70", "drawcard 1", "playfacedown 1 80 80", "turnfaceup 1",
        "lookattop 2 1", "lookattop 2 3", "arrangetop 2 1 0 5", "arrangetop 2 0 1 5",
        "revealhand 2", "revealhand 1", "drawcard 1", "revealrandom 1 1", "revealcard 1 1",
        "tobottom 2", "setcardcontroller 2 1", "tobottom 2", "mulligan 1 3", "mulligan 2 4",
        "rolldie 1 6 3", "rolldie 1 8 8", "flipcoin 1 0", "flipcoin 1 1", "turnfaceup 4",
        // The marks: arrows, attachments, phases, the doesn't-untap mark, notes and exile.
        "movecard 4 0 20 20", "movecard 5 0 30 30", "arrow 1 4 card 5", "removearrow 1 4 card 5",
        "arrow 1 4 player 2", "arrow 1 5 player 1", "removearrows 1", "removearrows 1",
        "attach 4 5", "detach 4", "detach 4", "showphases 1 1", "setphase 1 3", "setphase 1 0",
        "showphases 1 0", "setphase 1 2", "nountap 5 1", "nountap 5 0", "setnote 5 \"blocks\"",
        "setnote 5 \"\"", "exile 4", "exilefacedown 5", "exile 5", "movecard 5 2 -1 -1",
    };
    SetUpGame();
    table.ExecuteCommand("drawcard 1");
    std::string all;
    for (const std::string& line : lines) {
        for (const std::string& logged : Run(line)) {
            const std::string text = logged.substr(2, logged.size() - 4);
            EXPECT_TRUE(text.size() >= 2 && text.front() == '<' && text.back() == '>')
                << line << " logged: " << text;
            all += text + "\n";
        }
    }
    // The marks' own sentences were said, not only refusals.
    for (const char* said : {" points ", " removes the arrow from ", " attaches ", " detaches ",
                             " shows the turn phases.", " sets the phase to ", " marks ",
                             " writes a note on ", " exiles ", " face down."})
        EXPECT_NE(all.find(said), std::string::npos) << said;
    table.RefreshStatus();
    for (const std::string& shown : {display.title, display.status[1], display.status[2]})
        EXPECT_TRUE(shown.front() == '<' && shown.back() == '>') << shown;
    // Free text stays as it was typed.
    EXPECT_EQ(Run("msg hello there"), std::vector<std::string>{"@ hello there\r\n"});
}

// The program's own messages travel in English; each reader's log tells them in its language,
// parts and all.
TEST_F(Translation, AMessageFromTheOtherProgramIsToldInTheReadersLanguage) {
    TableTranslator german;
    german.texts = {
        {"%1 takes back: %2", "%1 nimmt zur\xC3\xBC" "ck: %2"},
        {"%1 moved to %2 from %3.", "%1 wurde von %3 nach %2 bewegt."},
        {"%1's hand", "Hand von %1"},
        {"%1 plays a random card.", "%1 spielt eine zuf\xC3\xA4llige Karte."},
        {"%1 plays %2 from graveyard.", "%1 spielt %2 aus dem Friedhof."},
        {"%1 moved on the playing field.", "%1 wurde auf dem Spielfeld bewegt."},
        {"A face-down card", "Eine verdeckte Karte"},
        {"%1 life is now %2 (%3).", "%1 hat jetzt %2 Lebenspunkte (%3)."},
    };
    const TranslatorScope scope(&german);
    const struct {
        const char* sent;
        const char* told;
    } cases[] = {
        {"Bob plays a random card.", "Bob spielt eine zuf\xC3\xA4llige Karte."},
        {"Ann takes back: River Troll moved to Bob's hand from Ann's hand.",
         "Ann nimmt zur\xC3\xBC" "ck: River Troll wurde von Hand von Ann nach Hand von Bob bewegt."},
        // The longer sentence wins over the one it would also fit.
        {"Ann takes back: Ann plays Forest from graveyard.",
         "Ann nimmt zur\xC3\xBC" "ck: Ann spielt Forest aus dem Friedhof."},
        {"Bob takes back: A face-down card moved on the playing field.",
         "Bob nimmt zur\xC3\xBC" "ck: Eine verdeckte Karte wurde auf dem Spielfeld bewegt."},
        {"Ann takes back: Ann life is now 20 (3).",
         "Ann nimmt zur\xC3\xBC" "ck: Ann hat jetzt 20 Lebenspunkte (3)."},
        // Anything else, and a sentence of ours only in part, as it came.
        {"Good game!", "Good game!"},
        {"Bob plays a random card. Twice.", "Bob plays a random card. Twice."},
    };
    SetUpGame();
    for (const auto& c : cases) {
        EXPECT_EQ(Run(std::string("msg ") + c.sent),
                  std::vector<std::string>{std::string("@ ") + c.told + "\r\n"})
            << c.sent;
    }
}

// What is made for the other program or a file is English whatever the user speaks.
TEST_F(Translation, TextsForTheOtherProgramStayEnglish) {
    MarkingTranslator marking;
    const TranslatorScope scope(&marking);
    SetUpGame();
    EXPECT_EQ(MoveNarrationText(table, table.CardAt(3), 3, 1, false, Language::English),
              "Ann pulls River Troll from library and buries it.");
    EXPECT_EQ(LocationName(table, 5, Language::English), "Bob's hand");
    EXPECT_EQ(Say(Language::English, sentence::kTakesBack, {"Ann", "Taps Forest"}),
              "Ann takes back: Taps Forest");
}

}  // namespace
}  // namespace tabrillo
