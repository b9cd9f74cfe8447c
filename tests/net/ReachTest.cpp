/*
 * Checks how the program judges IP addresses, orders the ones a friend could call, words the
 * invitation and reports a router's answers. The data runs one way: an address gets a scope,
 * WhereToCall turns scopes, a router mapping and an optional IPv6 pinhole into an ordered list,
 * and InvitationText takes its address from that list. The later tests pin the sentences and the
 * mapping from router error numbers to failures. The tests share no state, and the expected texts
 * are exact, so a change of wording must be made here too.
 */
#include <gtest/gtest.h>

#include "support/MarkingTranslator.h"
#include "net/PortMap.h"
#include "net/Reach.h"

namespace tabrillo {
namespace {

TEST(ReachTest, AddressScopes) {
    struct Case {
        const char* address;
        AddressScope scope;
    };
    const Case cases[] = {
        {"203.0.113.7", AddressScope::Global},
        {"11.22.33.1", AddressScope::Global},
        {"192.168.1.20", AddressScope::HomeOnly},
        {"10.1.2.3", AddressScope::HomeOnly},
        {"172.16.0.1", AddressScope::HomeOnly},
        {"172.31.255.1", AddressScope::HomeOnly},
        {"172.32.0.1", AddressScope::Global},
        {"100.64.0.9", AddressScope::HomeOnly},
        {"100.128.0.1", AddressScope::Global},
        {"169.254.3.4", AddressScope::HomeOnly},
        {"127.0.0.1", AddressScope::Unusable},
        {"0.0.0.0", AddressScope::Unusable},
        {"224.0.0.251", AddressScope::Unusable},
        {"2001:db8::7", AddressScope::Global},
        {"2a00:1450::1", AddressScope::Global},
        {"fd12:3456::1", AddressScope::HomeOnly},
        {"fc00::1", AddressScope::HomeOnly},
        {"fe80::1", AddressScope::Unusable},
        {"fe80::1%eth0", AddressScope::Unusable},
        {"::1", AddressScope::Unusable},
        {"::", AddressScope::Unusable},
        {"ff02::1", AddressScope::Unusable},
        {"::ffff:192.168.1.2", AddressScope::HomeOnly},
        {"nonsense", AddressScope::Unusable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(ClassifyAddress(c.address), c.scope);
    }
    // A router's outside address must be one the internet can reach.
    for (const char* no : {"10.0.0.1", "100.64.5.1", "192.168.0.1", "198.18.0.1", "198.19.9.9",
                           "192.0.0.8", "240.0.0.1", "0.1.2.3", "127.0.0.1", "x"}) {
        EXPECT_FALSE(IsPublicIpv4(no)) << no;
    }
    for (const char* yes : {"11.22.33.1", "203.0.113.7", "8.8.4.4"})
        EXPECT_TRUE(IsPublicIpv4(yes)) << yes;
}

// Keeps the list's order, so one comparison checks both the ranking and the wording of each entry.
std::vector<std::string> Texts(const std::vector<CallAddress>& list) {
    std::vector<std::string> out;
    for (const CallAddress& a : list) out.push_back(CallAddressText(a));
    return out;
}

TEST(ReachTest, WhereToCallPutsTheRouterFirstAndMarksHomeOnlyAddresses) {
    // Six entries must shrink to three: the link-local and loopback addresses are dropped, and the
    // repeated 2001:db8::7 is listed once. The global address also moves ahead of the home-only
    // ones, although it is given after one of them.
    const std::vector<std::string> local = {"192.168.1.20", "fe80::1%eth0", "2001:db8::7",
                                            "fd00::5",      "127.0.0.1",    "2001:db8::7"};
    EXPECT_EQ(Texts(WhereToCall(RouterAddress{"203.0.113.7", 5555}, local, 5555)),
              (std::vector<std::string>{"203.0.113.7 port 5555 (through the router)",
                                        "2001:db8::7 port 5555 (only if your router lets calls in)",
                                        "192.168.1.20 port 5555 (home network only)",
                                        "fd00::5 port 5555 (home network only)"}));
    // Without a mapping: a public IPv4 address on this computer first, then a global IPv6 one
    // behind the router's filter.
    EXPECT_EQ(Texts(WhereToCall(std::nullopt, {"10.0.0.2", "198.51.100.4", "2001:db8::9"}, 6000)),
              (std::vector<std::string>{"198.51.100.4 port 6000",
                                        "2001:db8::9 port 6000 (only if your router lets calls in)",
                                        "10.0.0.2 port 6000 (home network only)"}));
    // A pinhole in the router makes that IPv6 address one to call.
    EXPECT_EQ(Texts(WhereToCall(std::nullopt, {"192.168.1.2", "2001:db8::9"}, 5555, "2001:db8::9")),
              (std::vector<std::string>{"2001:db8::9 port 5555 (the router lets calls in)",
                                        "192.168.1.2 port 5555 (home network only)"}));
    // The router may map another outside port.
    EXPECT_EQ(Texts(WhereToCall(RouterAddress{"11.22.33.1", 40001}, {}, 5555)),
              (std::vector<std::string>{"11.22.33.1 port 40001 (through the router)"}));
    // With nothing but unusable addresses the result is an empty list, not a placeholder entry.
    EXPECT_TRUE(WhereToCall(std::nullopt, {"127.0.0.1", "::1", "fe80::2"}, 5555).empty());
    std::vector<std::string> many;
    // The forty addresses all differ, since repeated ones would be merged and never reach the
    // limit.
    for (int i = 1; i <= 40; ++i) many.push_back("10.0.0." + std::to_string(i));
    // This holds only while kMaxCallAddresses is at most 40; a higher limit needs a longer loop
    // above.
    EXPECT_EQ(WhereToCall(std::nullopt, many, 5555).size(), kMaxCallAddresses);
}

// Only an address a friend on the internet can reach goes into the invitation: never a
// home-network one, nor a global IPv6 one behind the router's usual filter.
TEST(ReachTest, InvitationNamesOnlyAnAddressThatCanWork) {
    EXPECT_EQ(
        InvitationText(WhereToCall(RouterAddress{"203.0.113.7", 5555}, {"192.168.1.2"}, 5555)),
        "Call me in Tabrillo: 203.0.113.7 port 5555");
    // The fourth argument names the address the router has a pinhole for. It matches the local
    // 2001:db8::7, which makes that address fit for the invitation.
    EXPECT_EQ(InvitationText(
                  WhereToCall(std::nullopt, {"192.168.1.2", "2001:db8::7"}, 5555, "2001:db8::7")),
              "Call me in Tabrillo: 2001:db8::7 port 5555");
    EXPECT_EQ(InvitationText(WhereToCall(std::nullopt, {"10.1.1.1", "198.51.100.4"}, 7)),
              "Call me in Tabrillo: 198.51.100.4 port 7");
    // The same addresses as in the pinhole case, but without the pinhole: the IPv6 address may be
    // filtered, so the invitation is empty rather than naming it.
    EXPECT_EQ(InvitationText(WhereToCall(std::nullopt, {"192.168.1.2", "2001:db8::7"}, 5555)), "");
    EXPECT_EQ(InvitationText(WhereToCall(std::nullopt, {"192.168.1.2"}, 7)), "");
    EXPECT_EQ(InvitationText({}), "");
}

TEST(ReachTest, FailureLines) {
    struct Case {
        MapFailure failure;
        const char* detail;
        // The full English sentence, which also serves as the expected text between the
        // translator's marks. A refusal or router error puts the detail in brackets, and an empty
        // detail leaves no empty brackets behind. A conflict names the port and drops the router's
        // own text.
        const char* line;
    };
    const Case cases[] = {
        {MapFailure::NoRouter, "",
         "The router did not open the port: no router answered (UPnP and NAT-PMP may be turned "
         "off in it)."},
        {MapFailure::NoPublicAddress, "",
         "The router did not open the port: it has no public internet address of its own (it "
         "is behind another router or the provider's shared address)."},
        {MapFailure::Conflict, "ConflictInMappingEntry (718)",
         "The router did not open the port: port 5555 is already forwarded to another computer; "
         "choose another port."},
        {MapFailure::Refused, "Action not authorized (606)",
         "The router did not open the port: it refused (Action not authorized (606))."},
        {MapFailure::Refused, "", "The router did not open the port: it refused."},
        {MapFailure::RouterError, "Action Failed (501)",
         "The router did not open the port: it answered with an error (Action Failed (501))."},
        {MapFailure::NoAnswer, "", "The router did not open the port: it stopped answering."},
    };
    // The bus reads them in English whatever the player speaks; the dialog shows each as one
    // whole sentence of the player's language.
    const test::MarkingTranslator marking;
    // The translator stays installed until the test ends, so the calls without a language argument
    // show that English is the default even then. It is declared before the scope and therefore
    // outlives it.
    const TranslatorScope scope(&marking);
    for (const Case& c : cases) {
        EXPECT_EQ(FailureLine(c.failure, c.detail, 5555), c.line);
        const std::string told = FailureLine(c.failure, c.detail, 5555, Language::User);
        // Exactly one pair of marks around the whole line shows that the sentence was translated
        // as one unit; one joined from translated pieces would carry marks inside it.
        EXPECT_EQ(told, "<" + std::string(c.line) + ">");
    }
    // The two fields set here are the ones the opened line shows: the outside port and the outside
    // address.
    PortMap map;
    map.externalPort = 5555;
    map.externalAddress = "203.0.113.7";
    EXPECT_EQ(OpenedLine(map), "The router opened port 5555 at 203.0.113.7.");
    EXPECT_EQ(AskingLine(5555), "Asking the router to open port 5555...");
    EXPECT_EQ(OpenedLine(map, Language::User), "<The router opened port 5555 at 203.0.113.7.>");
    EXPECT_EQ(AskingLine(5555, Language::User), "<Asking the router to open port 5555...>");
}

// UPnP and NAT-PMP number their errors separately, so each has its own function, and several
// numbers may share one failure: 718 and 729 both become a conflict.
TEST(ReachTest, RouterErrorNumbers) {
    EXPECT_EQ(FailureForUpnpError(718), MapFailure::Conflict);
    EXPECT_EQ(FailureForUpnpError(729), MapFailure::Conflict);
    EXPECT_EQ(FailureForUpnpError(606), MapFailure::Refused);
    EXPECT_EQ(FailureForUpnpError(728), MapFailure::Refused);
    EXPECT_EQ(FailureForUpnpError(501), MapFailure::RouterError);
    EXPECT_EQ(FailureForUpnpError(-3), MapFailure::NoAnswer);  // the HTTP exchange failed
    EXPECT_EQ(FailureForNatPmpResult(2), MapFailure::Refused);
    EXPECT_EQ(FailureForNatPmpResult(3), MapFailure::NoPublicAddress);
    EXPECT_EQ(FailureForNatPmpResult(4), MapFailure::Refused);
    EXPECT_EQ(FailureForNatPmpResult(1), MapFailure::RouterError);
}

}  // namespace
}  // namespace tabrillo
