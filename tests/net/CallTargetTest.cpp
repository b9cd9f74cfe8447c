/*
 * Checks how ParseCallTarget turns typed or pasted text into a host and an optional port, or into
 * nothing. Tables pair a text with the expected result, and one helper runs a table and compares.
 * The first table covers hosts, ports and IPv6 literals, the second an invitation with other text
 * around it. The last test builds its texts in code, as it is about length.
 */
#include <gtest/gtest.h>

#include "net/CallTarget.h"

namespace tabrillo {
namespace {

struct Case {
    const char* text;
    const char* host;  // nullptr: refused
    int port;          // 0: none named
};

// N is deduced from the array, so a row can be added without a count to keep in step. The return
// type must stay void for ASSERT_TRUE, which on a missing target leaves the function, with the
// later rows unchecked.
template <std::size_t N>
void ExpectTargets(const Case (&cases)[N]) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto target = ParseCallTarget(c.text);
        if (c.host == nullptr) {
            EXPECT_FALSE(target.has_value());
            continue;
        }
        ASSERT_TRUE(target.has_value());
        EXPECT_EQ(target->host, c.host);
        // 0 can stand for no port because a port of 0 is itself refused, as the example.org:0 row
        // shows.
        EXPECT_EQ(target->port.value_or(0), c.port);
    }
}

TEST(CallTargetTest, HostsPortsAndIpv6Literals) {
    // An unbracketed 2001:db8::7 is host to its end, its last 7 no port; a port after a colon
    // needs the brackets, as in [2001:db8::7]:5555. The port range is tried just outside both
    // ends, with 0 and 65536.
    const Case cases[] = {
        {"example.org", "example.org", 0},
        {"  example.org  ", "example.org", 0},
        {"example.org:5555", "example.org", 5555},
        {"203.0.113.7", "203.0.113.7", 0},
        {"203.0.113.7:6000", "203.0.113.7", 6000},
        {"2001:db8::7", "2001:db8::7", 0},
        {"[2001:db8::7]:5555", "2001:db8::7", 5555},
        {"[2001:db8::7]", "2001:db8::7", 0},
        {"::1", "::1", 0},
        {"fe80::1%eth0", "fe80::1%eth0", 0},
        {"::ffff:192.0.2.1", "::ffff:192.0.2.1", 0},
        // A pasted invitation, as the dialog copies it, in any case.
        {"Call me in Tabrillo: 203.0.113.7 port 5555", "203.0.113.7", 5555},
        {"call me in tabrillo: 2001:db8::7 PORT 6000", "2001:db8::7", 6000},
        {"host.example port 7", "host.example", 7},
        {"", nullptr, 0},
        {"   ", nullptr, 0},
        {"no such host!", nullptr, 0},
        {"example.org:0", nullptr, 0},
        {"example.org:65536", nullptr, 0},
        {"example.org:55x", nullptr, 0},
        {"2001:db8::7:5555:", nullptr, 0},
        {"[2001:db8::7", nullptr, 0},
        {"[2001:db8::7]5555", nullptr, 0},
        {"[example.org]:5555", nullptr, 0},
        {"[2001:db8::7]:5555 port 6000", nullptr, 0},
        {"2001:db8:::7", nullptr, 0},
        {"fe80::1%", nullptr, 0},
        {"-bad.example", nullptr, 0},
        {"a..b", nullptr, 0},
        {"Call me in Tabrillo:", nullptr, 0},
    };
    ExpectTargets(cases);
}

// What a chat or a mail makes of an invitation: a full stop, quotes, the sender's name, a
// greeting after it, the code lines below it. Exactly one invitation must be in the text.
TEST(CallTargetTest, AnInvitationIsTakenOutOfTheTextAroundIt) {
    // The last rows mark the limits: two invitations are refused rather than one picked, the word
    // port needs a whole number after it, and a sender's name is passed over only before the full
    // invitation wording, not before a bare address.
    const Case cases[] = {
        {"Call me in Tabrillo: 203.0.113.7 port 5555.", "203.0.113.7", 5555},
        {"\"Call me in Tabrillo: 203.0.113.7 port 5555\"", "203.0.113.7", 5555},
        {"'Call me in Tabrillo: 2001:db8::7 port 6000'", "2001:db8::7", 6000},
        {"\xE2\x80\x9C"
         "Call me in Tabrillo: 203.0.113.7 port 5555\xE2\x80\x9D",
         "203.0.113.7", 5555},
        {"Ann: Call me in Tabrillo: 203.0.113.7 port 5555", "203.0.113.7", 5555},
        {"[12:01] Ann: Call me in Tabrillo: host.example port 7! See you", "host.example", 7},
        {"Call me in Tabrillo: 203.0.113.7 port 5555\nTABRILLOC15ABCDEF\nthanks", "203.0.113.7",
         5555},
        {"Call me in Tabrillo: 203.0.113.7", "203.0.113.7", 0},
        {"\"203.0.113.7:5555\".", "203.0.113.7", 5555},
        {"(host.example)", "host.example", 0},
        {"Call me in Tabrillo: 203.0.113.7 port 5555 or Call me in Tabrillo: 198.51.100.1 port 1",
         nullptr, 0},
        {"Call me in Tabrillo: 203.0.113.7 port 55x", nullptr, 0},
        {"Call me in Tabrillo: 203.0.113.7 port", nullptr, 0},
        {"Ann: 203.0.113.7 port 5555", nullptr, 0},
    };
    ExpectTargets(cases);
}

TEST(CallTargetTest, LongTextIsRefusedWithoutScanningForever) {
    EXPECT_FALSE(ParseCallTarget(std::string(100000, 'a')).has_value());
    // The invitation in the middle is well formed; with 70000 characters of padding around it the
    // text is refused all the same.
    EXPECT_FALSE(ParseCallTarget(std::string(60000, ' ') +
                                 "Call me in Tabrillo: 203.0.113.7 port 5555 " +
                                 std::string(10000, 'x'))
                     .has_value());
    std::string name;
    // 63 letters is the longest label DNS allows, so the labels are valid and only the total can
    // fail: 4 * 64 = 256, and the b makes 257.
    for (int i = 0; i < 4; ++i) name += std::string(63, 'a') + ".";
    EXPECT_FALSE(ParseCallTarget(name + "b").has_value());  // 257 characters
    // The cut falls inside the fourth label: 3 * 64 = 192 and 60 letters more, so the name does
    // not end in a dot.
    EXPECT_TRUE(ParseCallTarget(name.substr(0, 252)).has_value());
}

}  // namespace
}  // namespace tabrillo
