/*
 * Checks how the set of protocol extensions is chosen, agreed between two programs and kept out of
 * the way of a peer that has none. The first tests cover the switch syntax and its precedence at
 * startup. The offer tests join Stacks through RecordingLinks, which only store lines, so a test
 * carries each line to the other router by hand and can look at the state in between. The rest
 * cover a listener list that changes during a call, the report of each line a router runs, and the
 * GameStream that counts, digests and replays the lines of one game.
 */
#include <gtest/gtest.h>

#include "TwoStacks.h"
#include "comms/Extensions.h"
#include "comms/Notifier.h"

namespace tabrillo {
namespace {

using testing::RecordingLink;
using testing::Stack;
using testing::StreamPair;

ExtensionSet Set(std::initializer_list<Extension> members) {
    ExtensionSet set;
    for (Extension e : members) set.Add(e);
    return set;
}

TEST(Extensions, SwitchValues) {
    const ExtensionSet all = ExtensionSet::All();
    struct Case {
        const char* spec;
        ExtensionSet want;
        std::vector<std::string> unknown;
    };
    // A list that starts with a minus begins from all extensions, any other from none, and the
    // items then apply from left to right. So "-resume,resume" takes resume out of the full set
    // and puts it back, giving all, while "none,checked" gives checked alone. Commas and blanks
    // both separate, and empty items count for nothing. An unknown name is reported without its
    // minus, yet the minus still decides the start: "-bogus,-resume" is all but resume, while
    // "bogus" is none.
    const std::vector<Case> cases = {
        {"all", all, {}},
        {"none", ExtensionSet::None(), {}},
        {"resume", Set({Extension::Resume}), {}},
        {"-resume",
         Set({Extension::Checked, Extension::Actions, Extension::Sync, Extension::Codes, Extension::Chance}),
         {}},
        {"-checked",
         Set({Extension::Resume, Extension::Actions, Extension::Sync, Extension::Codes, Extension::Chance}),
         {}},
        {"-actions",
         Set({Extension::Resume, Extension::Checked, Extension::Sync, Extension::Codes, Extension::Chance}),
         {}},
        {"sync", Set({Extension::Sync}), {}},
        {"-sync",
         Set({Extension::Resume, Extension::Checked, Extension::Actions, Extension::Codes, Extension::Chance}),
         {}},
        {"-codes",
         Set({Extension::Resume, Extension::Checked, Extension::Actions, Extension::Sync,
              Extension::Chance}),
         {}},
        {"-chance",
         Set({Extension::Resume, Extension::Checked, Extension::Actions, Extension::Sync,
              Extension::Codes}),
         {}},
        {"chance", Set({Extension::Chance}), {}},
        {"actions", Set({Extension::Actions}), {}},
        {"resume,checked,actions,sync,codes,chance", all, {}},
        {"resume checked actions sync codes chance", all, {}},
        {"resume,checked,actions,sync,codes",
         Set({Extension::Resume, Extension::Checked, Extension::Actions, Extension::Sync,
              Extension::Codes}),
         {}},
        {"resume,checked", Set({Extension::Resume, Extension::Checked}), {}},
        {"none,checked", Set({Extension::Checked}), {}},
        {"-resume,resume", all, {}},
        {"-resume,-checked", Set({Extension::Actions, Extension::Sync, Extension::Codes, Extension::Chance}), {}},
        {"-resume,-checked,-actions,-sync,-codes,-chance", ExtensionSet::None(), {}},
        {"all,-resume",
         Set({Extension::Checked, Extension::Actions, Extension::Sync, Extension::Codes, Extension::Chance}),
         {}},
        {"bogus", ExtensionSet::None(), {"bogus"}},
        {"-bogus,-resume",
         Set({Extension::Checked, Extension::Actions, Extension::Sync, Extension::Codes, Extension::Chance}),
         {"bogus"}},
        {",,", ExtensionSet::None(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        // Fresh for each case, so that names reported for one do not show up in the next.
        std::vector<std::string> unknown;
        EXPECT_EQ(ParseExtensionSwitch(c.spec, &unknown), c.want);
        EXPECT_EQ(unknown, c.unknown);
    }
    // The order of the names is fixed, and both the warning text and the offer line tested below
    // depend on it.
    EXPECT_EQ(all.Names(), "resume checked actions sync codes chance");
    // The checksum needs no offer.
    EXPECT_EQ(all.Offered(),
              Set({Extension::Resume, Extension::Actions, Extension::Sync, Extension::Codes, Extension::Chance}));
}

TEST(Extensions, ArgumentsOverrideTheEnvironmentWhichOverridesTheDefault) {
    const ExtensionSet all = ExtensionSet::All();
    struct Case {
        std::vector<std::string> args;
        const char* env;
        ExtensionSet want;
    };
    // A switch replaces the environment's value instead of adding to it: "--extensions=resume"
    // over "none" gives resume alone, and "-resume" is taken from the full set. The value may
    // follow "=" or stand as the next argument. With both switches given, --extensions after
    // --no-extensions decides.
    const std::vector<Case> cases = {
        {{"tabrillo"}, nullptr, all},
        {{"tabrillo"}, "", all},  // set but empty
        {{"tabrillo"}, "none", ExtensionSet::None()},
        {{"tabrillo"},
         "-resume",
         Set({Extension::Checked, Extension::Actions, Extension::Sync, Extension::Codes, Extension::Chance})},
        {{"tabrillo", "--no-extensions"}, nullptr, ExtensionSet::None()},
        {{"tabrillo", "--no-extensions"}, "all", ExtensionSet::None()},
        {{"tabrillo", "--extensions=resume"}, "none", Set({Extension::Resume})},
        {{"tabrillo", "--extensions", "-resume"},
         nullptr,
         Set({Extension::Checked, Extension::Actions, Extension::Sync, Extension::Codes, Extension::Chance})},
        {{"tabrillo", "--no-extensions", "--extensions=checked"},
         nullptr,
         Set({Extension::Checked})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.args.back() << " / " << (c.env ? c.env : "(unset)"));
        std::vector<std::string> warnings;
        EXPECT_EQ(ExtensionsAtStartup(c.args, c.env, &warnings), c.want);
        EXPECT_TRUE(warnings.empty());
    }
    // A misspelt name does not fall back to the default. "resum" is dropped with a warning, and as
    // the list has no minus it starts from none, so nothing is left switched on.
    std::vector<std::string> warnings;
    EXPECT_EQ(ExtensionsAtStartup({"tabrillo", "--extensions=resum"}, nullptr, &warnings),
              ExtensionSet::None());
    // Must be an ASSERT, since the next check reads the first element.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0],
              "unknown extension \"resum\" in --extensions (known: resume checked actions sync codes "
              "chance)");
}

TEST(Notifier, ListenersMayComeAndGoWhileBeingNotified) {
    Notifier<int> n;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference, and given its real
    // value further down. That has to happen before the first call, or the listener would remove
    // the wrong id.
    Notifier<int>::Id second = 0;
    Notifier<int>::Id first = n.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        n.Remove(second);  // not called in this round
        n.Add([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = n.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    // The first listener removes the second before its turn and adds the late one, which has to
    // wait for the next round. That leaves "first 1" as the only call.
    n(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    // Without this, the next round would run the first listener again and add another late one.
    n.Remove(first);
    n(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "late 2"}));
    EXPECT_FALSE(n.Empty());
}

// The first line of each connection is the offer; what is active is what both offered.
TEST(ExtensionOffer, IsTheFirstLineAndOnlyWhatBothOfferedIsActive) {
    // The flags tell what both sides must find active after the exchange. Checked is never part of
    // an offer, so a side that has it alone sends no line at all and the other side learns nothing
    // from it.
    struct Case {
        ExtensionSet a, b;
        bool resumeActive;
        bool actionsActive;
    };
    const ExtensionSet all = ExtensionSet::All();
    const Case cases[] = {
        {all, all, true, true},
        {all, Set({Extension::Checked}), false, false},
        {all, Set({Extension::Actions}), false, true},
        {all, Set({Extension::Resume, Extension::Checked}), true, false},
        {all, ExtensionSet::None(), false, false},
        {ExtensionSet::None(), ExtensionSet::None(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a.Names() << " | " << c.b.Names());
        Stack a, b;
        RecordingLink la, lb;
        a.router.SetLocalExtensions(c.a);
        b.router.SetLocalExtensions(c.b);
        // Counts how often the router of a announces a change in its active extensions.
        int changesA = 0;
        a.router.extensionsChanged.Add([&] { ++changesA; });
        // Connecting is what sends the offer, so the link already holds it before any line is
        // delivered.
        a.router.SetConnection(kConnectInternet, &la);
        b.router.SetConnection(kConnectInternet, &lb);
        // Before the peer's offer arrives, only what needs no offer is active.
        EXPECT_EQ(a.router.ActiveExtensions(), c.a.Intersect(Set({Extension::Checked})));
        // Each loop walks one side's sent lines while the other side's router runs. An answer
        // would go into the other list, so the one being walked cannot grow under the loop.
        for (const std::string& line : la.sent) b.router.HandleIncoming(line);
        for (const std::string& line : lb.sent) a.router.HandleIncoming(line);
        for (auto* side : {&a, &b}) {
            EXPECT_EQ(side->router.ExtensionActive(Extension::Resume), c.resumeActive);
            EXPECT_EQ(side->router.ExtensionActive(Extension::Actions), c.actionsActive);
            // While connected, table actions depend on both sides having offered them. With no
            // connection they are available although the extension is inactive, as the end of this
            // test checks.
            EXPECT_EQ(side->router.TableActionsAvailable(), c.actionsActive);
            EXPECT_TRUE(side->display.log.empty());
            EXPECT_EQ(side->display.beeps, 0);
        }
        for (const auto* sent : {&la.sent, &lb.sent}) {
            // Comparing the pointers tells whose list this is, and so which side's set the offer
            // must name.
            const ExtensionSet offered = sent == &la.sent ? c.a.Offered() : c.b.Offered();
            ASSERT_EQ(sent->size(), offered.Empty() ? 0u : 1u);
            if (!offered.Empty()) {
                const std::string& offer = sent->front();
                EXPECT_EQ(offer.rfind("oppmsg ext offer ", 0), 0u) << offer;
                // The prefix "oppmsg ext offer " is 17 characters and the token after it 8, so the
                // names begin at 25 with their blank. The token's value is not checked, just its
                // width.
                EXPECT_EQ(offer.substr(25), " " + offered.Names()) << offer;
            }
        }
        // The agreement changes once if the peer's offer arrives and not at all if the peer
        // offered nothing. This has to be read before the connection ends below.
        EXPECT_EQ(changesA, c.b.Offered().Empty() ? 0 : 1);
        // A connection that ends takes the agreement with it; alone, every action is there.
        a.router.SetConnectType(kConnectNone);
        EXPECT_FALSE(a.router.ExtensionActive(Extension::Resume));
        EXPECT_FALSE(a.router.ExtensionActive(Extension::Actions));
        EXPECT_TRUE(a.router.TableActionsAvailable());
    }
}

// A program with its extensions off is a plain peer: every line of every extension leaves it
// exactly as it was, with nothing logged, beeped, stored, run or sent.
TEST(ExtensionOffer, APlainSideIgnoresEveryExtensionLineWithoutATrace) {
    // SetLocalExtensions is not called here, so this also holds the router to having no extensions
    // until it is told of some.
    Stack plain;
    RecordingLink link;
    plain.router.SetConnection(kConnectInternet, &link);
    plain.router.SetSetupRunning(true);
    plain.table.InitTable();
    plain.table.GameMode = kModeSolitaire;
    plain.table.LoadDecks(testing::DeckText("Ann", 5));
    // Taken once the deck is loaded, so that any change a line makes to a filled table shows up in
    // the second dump.
    const std::string before = CanonicalDump(plain.table);
    for (const char* line : {
             "oppmsg ext offer 0123abcd resume actions later",
             "oppmsg ext resume 00112233aabbccdd 17",
             "oppmsg ext resent 4",
             "oppmsg ext digest 00112233aabbccdd",
             "oppmsg ext items 2 0 00000001 00000002",
             "oppmsg ext noresume",
             "oppmsg ext somethingnew with words",
             "oppmsg ext",
         }) {
        SCOPED_TRACE(line);
        plain.router.HandleIncoming(line);
    }
    EXPECT_TRUE(plain.display.log.empty());
    EXPECT_EQ(plain.display.beeps, 0);
    // Covers the connection itself as well: a side without extensions sends no offer.
    EXPECT_TRUE(link.sent.empty());
    // Setup replies such as "oppmsg 4 iamhere" name a slot by number. A line with "ext" in that
    // place must not be stored as one.
    for (int slot = 1; slot <= 4; ++slot) EXPECT_FALSE(plain.router.HasOppMsg(slot));
    EXPECT_EQ(CanonicalDump(plain.table), before);
    EXPECT_TRUE(plain.router.ActiveExtensions().Empty());
}

TEST(ExtensionOffer, UnknownNamesAreExtensionsOfALaterVersionAndPassedOver) {
    Stack a;
    RecordingLink link;
    a.router.SetLocalExtensions(ExtensionSet::All());
    a.router.SetConnection(kConnectInternet, &link);
    // The known name stands between an unknown one and a quoted one, with several blanks in a row
    // and one at the end. None of these may stop the parser from finding resume.
    a.router.HandleIncoming("oppmsg ext offer 89abcdef teleport resume   \"odd\" ");
    EXPECT_TRUE(a.router.ExtensionActive(Extension::Resume));
    // One offer per connection: a second does not change the agreement.
    a.router.HandleIncoming("oppmsg ext offer 00000000 teleport");
    // The second offer leaves resume out, so it would be inactive now if that offer had counted.
    EXPECT_TRUE(a.router.ExtensionActive(Extension::Resume));
    EXPECT_TRUE(a.display.log.empty());
}

TEST(LineStream, EveryLineTheRouterRunsIsToldWithItsOrigin) {
    Stack s;
    RecordingLink link;
    s.router.SetConnection(kConnectInternet, &link);
    std::vector<std::pair<std::string, LineOrigin>> seen;
    // This is a single callback that is assigned, unlike extensionsChanged, which takes listeners
    // through Add. A second assignment would replace this one.
    s.router.onLineExecuted = [&](const std::string& line, LineOrigin origin) {
        seen.emplace_back(line, origin);
    };
    // Without an origin given, SendCommand reports the line as Local.
    s.router.SendCommand("msg mine");
    s.router.HandleIncoming("msg theirs");
    s.router.SendCommand("msg scripted", LineOrigin::Automation);
    s.router.HandleIncoming("oppmsg 4 iamhere");  // a setup reply runs nothing
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, LineOrigin>>{
                        {"msg mine", LineOrigin::Local},
                        {"msg theirs", LineOrigin::Peer},
                        {"msg scripted", LineOrigin::Automation}}));
}

TEST(LineStream, CountsAndKeepsTheLinesOfOneGame) {
    GameStream stream;
    stream.Sent("msg before");  // no game yet: nothing counted
    stream.Received("msg before");
    EXPECT_EQ(stream.SentCount(), 0u);
    // Begin starts the count of sent lines at once, while received lines wait for PeerStarted.
    stream.Begin(42);
    stream.Received("msg early");  // the peer's numbering has not started yet
    EXPECT_EQ(stream.ReceivedCount(), 0u);
    stream.PeerStarted();
    for (int i = 1; i <= 5; ++i) stream.Sent("line " + std::to_string(i), 10u + i);
    stream.Received("line 1");
    EXPECT_EQ(stream.SentCount(), 5u);
    EXPECT_EQ(stream.ReceivedCount(), 1u);
    std::vector<std::string> again;
    std::vector<std::uint64_t> seen;
    auto collect = [&](const std::string& l, std::uint64_t s) {
        again.push_back(l);
        seen.push_back(s);
    };
    EXPECT_TRUE(stream.VisitSentAfter(3, collect));
    EXPECT_EQ(again, (std::vector<std::string>{"line 4", "line 5"}));
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{14, 15}));  // each with its own count
    // Only this list is cleared. The numbers in seen keep piling up and are not checked again.
    again.clear();
    EXPECT_TRUE(stream.VisitSentAfter(5, collect));
    EXPECT_TRUE(again.empty());
    EXPECT_FALSE(stream.VisitSentAfter(6, collect));  // more than was ever sent
    // The digests follow the lines and their order, and where one ends and the next begins.
    GameStream other;
    other.Begin(42);
    other.PeerStarted();
    for (const char* l : {"line 1", "line 2", "line 3", "line 4", "line 5"}) other.Received(l);
    // One side's digest of what it received must equal the other's digest of what it sent. The
    // numbers passed along with the sent lines have no part in it, as the receiving stream was
    // given none.
    EXPECT_EQ(other.ReceivedDigest(), stream.SentDigest());
    // Both streams get the same characters in the same order, once as one line and once as two, so
    // a digest of the bare text could not tell them apart.
    GameStream split;
    split.Begin(42);
    split.Sent("line 1line 2");
    GameStream joined;
    joined.Begin(42);
    joined.Sent("line 1");
    joined.Sent("line 2");
    EXPECT_NE(split.SentDigest(), joined.SentDigest());

    // Only the newest lines are kept: asking for older ones fails rather than skipping them.
    for (size_t i = 0; i < GameStream::kMaxKeptLines; ++i) stream.Sent("x");
    EXPECT_FALSE(stream.VisitSentAfter(4, collect));
    EXPECT_TRUE(stream.VisitSentAfter(5, collect));
    // The list was empty before the failed calls, so an exact match also shows that those calls
    // visited nothing before they returned false.
    EXPECT_EQ(again.size(), GameStream::kMaxKeptLines);
    // Ending the game resets the count as well, so nothing of it carries over into a later one.
    stream.End();
    EXPECT_FALSE(stream.Active());
    EXPECT_EQ(stream.SentCount(), 0u);
}

}  // namespace
}  // namespace tabrillo
