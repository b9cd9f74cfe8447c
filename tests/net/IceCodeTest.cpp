/*
 * Checks the text form of a connection code in both directions: CodeLines writes an IceCode as
 * lines, ReadCode finds and joins them again, and CodeFaultText words what went wrong. The tests
 * start from one fixed sample and alter copies of it or of its lines, so a failure points at the
 * one thing altered. Some lines are compared literally, which ties the tests to the exact
 * encoding. The ordering of candidates is a separate step, checked on its own at the end.
 */
#include <gtest/gtest.h>

#include "net/IceCode.h"
#include "support/MarkingTranslator.h"

namespace tabrillo {
namespace {

// The values are constants, the expiry included, so the encoded lines come out the same on each
// run. Changing one here changes the literal lines expected below.
IceCode Sample() {
    IceCode code;
    code.role = IceCode::Role::Invitation;
    code.wait = {1, 2, 3, 4, 5, 6};
    code.expires = 1700000000;
    code.ufrag = {0xAB, 0xCD, 0xEF};
    // Neighbouring bytes differ (0, 17, 34, 51 and on), so bytes swapped or shifted in the
    // encoding would show up when the code is compared.
    for (std::size_t i = 0; i < code.password.size(); ++i)
        code.password[i] = static_cast<std::uint8_t>(i * 17);
    // Both address families and three kinds are here; the mapped kind has its own tests. Hosts
    // stand first, against the order OrderCandidates makes, and must come back that way: writing
    // and reading do not sort.
    code.candidates = {{IceCandidate::Kind::Host, "192.168.77.2", 5555},
                       {IceCandidate::Kind::Host, "2001:db8:1::2", 5555},
                       {IceCandidate::Kind::Reflexive, "11.22.33.1", 40123},
                       {IceCandidate::Kind::Relay, "11.22.99.3", 49200}};
    return code;
}

// The separator goes before a line, and not while out is still empty, so the text neither starts
// nor ends with one.
std::string Joined(const std::vector<std::string>& lines, const std::string& between = "\n") {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "" : between) + l;
    return out;
}

TEST(IceCodeTest, Crc32KnownAnswer) {
    const std::string text = "123456789";
    // The published check value of the common CRC-32 for these nine digits; another polynomial or
    // bit order would give a different number.
    EXPECT_EQ(Crc32(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), 0xCBF43926u);
}

// The lines are the format another program must read: pinned here as they are.
TEST(IceCodeTest, TheLinesOfACodeAsTheyAreSent) {
    const std::vector<std::string> lines = CodeLines(Sample());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "TABRILLOI14040020G30G2GC07HADJTQKFF008J4CT4T9",
                         "TABRILLOI24ANK7F24SNAXWSQFEZW201G589M1B6581K8",
                         "TABRILLOI34400GVE0004000000000000000ASHA10B38",
                         "TABRILLOI442RGG3EWW0R5HCRR36308T06W6CW1",
                     }));
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 45u);
        // Capitals and digits only, so quotes, spaces and line breaks around a line cannot be part
        // of it. The casts are needed because isupper and isdigit are undefined for a negative
        // char.
        for (char c : line)
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) ||
                        std::isdigit(static_cast<unsigned char>(c)))
                << line;
    }
    const IceCode code = Sample();
    // The three bytes are 24 bits, read five at a time with a zero bit added at the end: 21, 15,
    // 6, 30, 30. In base 32 with digits first and I, L, O and U left out, these are N, F, 6, Y, Y.
    EXPECT_EQ(code.UfragText(), "NF6YY");
    EXPECT_EQ(code.PasswordText().size(), 26u);
}

// What chats and mails do to a pasted code: it is read all the same.
TEST(IceCodeTest, ACodeIsFoundInWhateverTextSurroundsIt) {
    const std::vector<std::string> lines = CodeLines(Sample());
    std::string lower = Joined(lines);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string wrapped;
    // A mail program's wrapping, with a break inside the line itself. substr(20) throws for a line
    // shorter than 20 characters, so the sample's lines must stay longer than that.
    for (const std::string& l : lines) wrapped += l.substr(0, 20) + "\n" + l.substr(20) + "\n";
    std::string quoted;
    for (const std::string& l : lines) quoted += "> " + l + "\n";
    // The last text gives the lines out of order and the first one twice: the order does not
    // matter, and an exact repeat is neither a fault nor a second code.
    const std::string texts[] = {
        Joined(lines),
        "Ann, 12:01: Call me in Tabrillo with this code:\n" + Joined(lines, "\r\n") + "\nthanks!",
        Joined(lines, " "),
        "\"" + Joined(lines, "\n") + "\".",
        lower,
        wrapped,
        quoted,
        Joined({lines[2], lines[0], lines[1], lines[3], lines[0]}),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const CodeReading reading = ReadCode(text);
        EXPECT_EQ(reading.fault, CodeFault::None) << CodeFaultText(reading);
        ASSERT_TRUE(reading.code.has_value());
        EXPECT_EQ(*reading.code, Sample());
    }
}

// A mangled paste is refused with a message that names what is wrong.
TEST(IceCodeTest, AManglingIsNamed) {
    std::vector<std::string> lines = CodeLines(Sample());
    // The edits below index into the lines, so a sample that encodes to another number must stop
    // the test here.
    ASSERT_EQ(lines.size(), 4u);
    std::vector<std::string> changed = lines;
    changed[1][20] = changed[1][20] == 'A' ? 'B' : 'A';
    std::vector<std::string> dropped = lines;
    dropped.erase(dropped.begin() + 2);
    IceCode other = Sample();
    // The first line is taken from a code that differs only here. That line is intact in itself,
    // so the fault shows only when the four are put together: Unfit, not Damaged.
    other.wait[0] = 9;
    std::vector<std::string> foreign = lines;
    foreign[0] = CodeLines(other)[0];
    IceCode reply = Sample();
    // Two complete codes of different roles in one paste: neither is picked, and the fault is
    // Mixed.
    reply.role = IceCode::Role::Reply;
    struct Case {
        std::string text;
        CodeFault fault;
        std::string message;
    };
    const Case cases[] = {
        {Joined(changed), CodeFault::Damaged,
         "Line 2 of 4 of the code is damaged: a character was changed, added or left out. Paste "
         "the code again as it was sent."},
        {Joined(dropped), CodeFault::Missing,
         "Line 3 of 4 of the code is missing. Paste every line of the code."},
        {Joined({lines[0]}), CodeFault::Missing,
         "Lines 2, 3 and 4 of 4 of the code are missing. Paste every line of the code."},
        {Joined(foreign), CodeFault::Unfit,
         "The lines of the code do not belong together: some come from another code. Paste one "
         "code whole."},
        {Joined(lines) + "\n" + Joined(CodeLines(reply)), CodeFault::Mixed,
         "The text holds lines of more than one code. Paste one code only."},
        {"Call me in Tabrillo: 203.0.113.7 port 5555", CodeFault::NoCode,
         "The text holds no code."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CodeReading reading = ReadCode(c.text);
        EXPECT_EQ(reading.fault, c.fault);
        EXPECT_FALSE(reading.code.has_value());
        EXPECT_EQ(CodeFaultText(reading), c.message);
    }
    // The whole code follows the spaces, yet a text over kMaxCodeText is answered as if it held
    // none.
    EXPECT_EQ(ReadCode(std::string(kMaxCodeText + 1, ' ') + Joined(lines)).fault,
              CodeFault::NoCode);
}

// The player reads what is wrong in a whole sentence of their language, the line numbers listed
// in it; English is said as it always was.
TEST(IceCodeTest, TheFaultIsOneWholeSentenceInThePlayersLanguage) {
    const test::MarkingTranslator marking;
    // The marks < and > show what went through the translator. In the player's sentence the list
    // of numbers is marked inside the whole, so it is translated first and then put in; the call
    // without a language stays unmarked although the translator is in place.
    const TranslatorScope scope(&marking);
    CodeReading reading;
    reading.fault = CodeFault::Missing;
    reading.lines = {2, 3, 5};
    reading.count = 6;
    EXPECT_EQ(CodeFaultText(reading, Language::User),
              "<Lines <2, 3 and 5> of 6 of the code are missing. Paste every line of the code.>");
    EXPECT_EQ(CodeFaultText(reading),
              "Lines 2, 3 and 5 of 6 of the code are missing. Paste every line of the code.");
    reading.fault = CodeFault::Damaged;
    reading.lines = {4};
    // A count of 0 means the total is not known, and the sentence then leaves out the "of 6" part.
    reading.count = 0;
    EXPECT_EQ(CodeFaultText(reading, Language::User),
              "<Line 4 of the code is damaged: a character was changed, added or left out. Paste "
              "the code again as it was sent.>");
    EXPECT_EQ(CodeFaultText(reading),
              "Line 4 of the code is damaged: a character was changed, added or left out. Paste "
              "the code again as it was sent.");
}

TEST(IceCodeTest, ARepliesRoleAndEveryCandidateKindGoThrough) {
    IceCode reply = Sample();
    reply.role = IceCode::Role::Reply;
    reply.candidates = {{IceCandidate::Kind::Mapped, "203.0.113.7", 5555},
                        {IceCandidate::Kind::Relay, "2001:db8:99::3", 3478}};
    const CodeReading reading = ReadCode(Joined(CodeLines(reply)));
    ASSERT_TRUE(reading.code.has_value());
    EXPECT_EQ(*reading.code, reply);
    EXPECT_EQ(CodeLines(reply)[0].substr(0, 9), "TABRILLOR");
}

// The router's mapping as the other side reads it: kind 1, pinned as the lines go out.
TEST(IceCodeTest, TheRoutersMappingInACodeAsItIsSent) {
    IceCode code = Sample();
    code.candidates = {{IceCandidate::Kind::Mapped, "203.0.113.7", 5555},
                       {IceCandidate::Kind::Reflexive, "203.0.113.7", 40123},
                       {IceCandidate::Kind::Host, "192.168.77.2", 5555}};
    const std::vector<std::string> lines = CodeLines(code);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "TABRILLOI13040020G30G2GC07HADJTQKFF008J4CT4CG",
                         "TABRILLOI23ANK7F24SNAXWSQFEZW1G5JR0E43V65849Y",
                         "TABRILLOI33SC0721XVKG0C1A2D0ASHBBFYEQRGSZ",
                     }));
    const CodeReading reading = ReadCode(Joined(lines));
    ASSERT_TRUE(reading.code.has_value()) << CodeFaultText(reading);
    EXPECT_EQ(*reading.code, code);
}

// The order a code lists its candidates in, which is also their order of preference.
TEST(IceCodeTest, CandidatesAreOrderedBestFirstAndListedOnce) {
    using K = IceCandidate::Kind;
    struct Case {
        const char* what;
        std::vector<IceCandidate> given;
        std::vector<IceCandidate> ordered;
    };
    // The order is relay, mapped, reflexive, then hosts with IPv6 before IPv4. A duplicate is the
    // same address and port whatever the kind, and the better kind stays.
    const Case cases[] = {
        {"the mapping goes before the reflexive address, after the relay",
         {{K::Host, "192.168.77.2", 5555},
          {K::Reflexive, "11.22.1.1", 40001},
          {K::Relay, "11.22.99.3", 49200},
          {K::Host, "2001:db8:1::2", 5555},
          {K::Mapped, "11.22.1.1", 5555}},
         {{K::Relay, "11.22.99.3", 49200},
          {K::Mapped, "11.22.1.1", 5555},
          {K::Reflexive, "11.22.1.1", 40001},
          {K::Host, "2001:db8:1::2", 5555},
          {K::Host, "192.168.77.2", 5555}}},
        // A router that keeps the port shows the STUN server the mapped address itself.
        {"a reflexive address that is the mapping is listed once, as the mapping",
         {{K::Reflexive, "11.22.1.1", 5555},
          {K::Host, "192.168.77.2", 5555},
          {K::Mapped, "11.22.1.1", 5555}},
         {{K::Mapped, "11.22.1.1", 5555}, {K::Host, "192.168.77.2", 5555}}},
        {"the same address on another port is another candidate",
         {{K::Mapped, "11.22.1.1", 5555}, {K::Reflexive, "11.22.1.1", 5556}},
         {{K::Mapped, "11.22.1.1", 5555}, {K::Reflexive, "11.22.1.1", 5556}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // OrderCandidates sorts and trims the vector it is given, so it works on a copy of the
        // constant row.
        std::vector<IceCandidate> candidates = c.given;
        OrderCandidates(candidates);
        EXPECT_EQ(candidates, c.ordered);
    }
    // Past twelve, host addresses give way to the mapping.
    std::vector<IceCandidate> many;
    for (int i = 0; i < 12; ++i)
        many.push_back({K::Host, "192.168.1." + std::to_string(i + 1), 5555});
    many.push_back({K::Mapped, "11.22.1.1", 5555});
    OrderCandidates(many);
    ASSERT_EQ(many.size(), IceCode::kMaxCandidates);
    EXPECT_EQ(many.front(), (IceCandidate{K::Mapped, "11.22.1.1", 5555}));
    EXPECT_EQ(many.back().address, "192.168.1.11");
}

}  // namespace
}  // namespace tabrillo
