/*
 * Drives the automation interface through D-Bus calls and checks the replies against the game
 * behind them. A test deals a game on the fixture's table, sends calls with App or AppInt, and
 * then looks at the table, the display's log and the lines recorded by link. Reads answer with
 * neutral values when a player, location or position does not exist. Command lines go through the
 * router, which runs them on the local table and passes them to a connected peer; a refused call
 * must leave table, log and link as they were.
 */
#include <QDBusObjectPath>

#include "AutomationFixture.h"
#include "automation/Application.h"
#include "core/table/TableDump.h"

namespace tabrillo::automation::test {
namespace {

const QString kApp = QLatin1String(kApplicationPath);

// Neutral means -1 for player ids, life and card ids, an empty name and a count of 0, not an error
// reply. The two player ids are read both as methods and as properties, which must agree.
TEST_F(AutomationTest, BeforeAnyGameEveryReadIsNeutral) {
    EXPECT_EQ(AppInt("LocalPID"), -1);
    EXPECT_EQ(AppInt("RemotePID"), -1);
    EXPECT_EQ(Property(kApp, kApplicationInterface, "LocalPID").toInt(), -1);
    EXPECT_EQ(Property(kApp, kApplicationInterface, "RemotePID").toInt(), -1);
    EXPECT_EQ(Result(App("PlayerNames", {N(1)})).toString(), QString());
    EXPECT_EQ(AppInt("PlayerLife", {N(1)}), -1);
    for (int lid = 0; lid <= 6; ++lid) EXPECT_EQ(AppInt("LocCardsCount", {N(lid)}), 0) << lid;
    EXPECT_EQ(AppInt("LocCardsCID", {N(3), N(1)}), -1);
}

TEST_F(AutomationTest, PlayersInSolitaireAndHeadToHead) {
    StartSolitaire({"Forest"});
    table.Players[1].Life = 17;
    EXPECT_EQ(AppInt("LocalPID"), 1);
    EXPECT_EQ(AppInt("RemotePID"), 2);
    EXPECT_EQ(Result(App("PlayerNames", {N(1)})).toString(), QStringLiteral("Ann"));
    EXPECT_EQ(AppInt("PlayerLife", {N(1)}), 17);
    // Player 2 takes no part in solitaire.
    EXPECT_EQ(Result(App("PlayerNames", {N(2)})).toString(), QString());
    EXPECT_EQ(AppInt("PlayerLife", {N(2)}), -1);

    StartHeadToHead({"Forest"}, {"Island"});
    table.Players[2].Name = "J\xF6rg";  // Latin-1 bytes from a peer still read as a name
    EXPECT_EQ(Result(App("PlayerNames", {N(2)})).toString(), QStringLiteral("J\u00f6rg"));
    EXPECT_EQ(AppInt("PlayerLife", {N(2)}), 20);
    // Player ids outside 1 and 2 get the neutral answer as well; 0 is not taken as the local
    // player, nor does a negative id reach the Players array.
    for (int pid : {0, 3, -1, 32767}) {
        EXPECT_EQ(Result(App("PlayerNames", {N(pid)})).toString(), QString()) << pid;
        EXPECT_EQ(AppInt("PlayerLife", {N(pid)}), -1) << pid;
    }
}

// Locations 2 and 3 are player 1's hand and deck, 6 is player 2's deck and 0 the field. Card ids
// run on through both decks, so Ann's three cards are 1 to 3 and Bob's is 4.
TEST_F(AutomationTest, LocationReadsCheckLidAndPosition) {
    StartHeadToHead({"Forest", "Island", "Swamp"}, {"Llanowar Elves"});
    table.MoveCard(1, kLidField, 100, 50);  // the field is never listed
    table.MoveCard(2, 2, -1, -1);           // into Ann's hand
    // Ann's deck holds only Swamp (3) now; Bob's deck card 4.
    EXPECT_EQ(AppInt("LocCardsCount", {N(3)}), 1);
    EXPECT_EQ(AppInt("LocCardsCount", {N(2)}), 1);
    EXPECT_EQ(AppInt("LocCardsCount", {N(6)}), 1);
    EXPECT_EQ(AppInt("LocCardsCount", {N(0)}), 0);
    EXPECT_EQ(AppInt("LocCardsCID", {N(2), N(1)}), 2);
    EXPECT_EQ(AppInt("LocCardsCID", {N(6), N(1)}), 4);

    struct Case {
        int lid, ndx;
    };
    // Positions count from 1, so 0 and -1 are out of range, and 2 is past the end of a deck with
    // one card left. Location 0 gives -1 although card 1 lies there. The large values check the
    // ends of the 16-bit range.
    for (const Case c : {Case{7, 1}, Case{-1, 1}, Case{0, 1}, Case{3, 0}, Case{3, 2}, Case{3, -1},
                         Case{32767, 32767}}) {
        EXPECT_EQ(AppInt("LocCardsCID", {N(c.lid), N(c.ndx)}), -1) << c.lid << "," << c.ndx;
    }
    for (int lid : {7, -1, -32768, 32767}) EXPECT_EQ(AppInt("LocCardsCount", {N(lid)}), 0) << lid;
}

// The deck is listed from bottom to top: with three cards, position 3 holds card 3, and drawing
// takes that one. A caller must therefore read the count first to find the top card.
TEST_F(AutomationTest, TopOfDeckIsTheLastPosition) {
    StartSolitaire({"Forest", "Island", "Swamp"});
    const int count = AppInt("LocCardsCount", {N(3)});
    ASSERT_EQ(count, 3);
    EXPECT_EQ(AppInt("LocCardsCID", {N(3), N(count)}), 3);
    EXPECT_EQ(AppInt("LocCardsCID", {N(3), N(count + 1)}), -1);
    App("Execute", {QStringLiteral("drawcard 1")});
    EXPECT_EQ(AppInt("LocCardsCID", {N(2), N(1)}), 3);  // the top card went to the hand
}

TEST_F(AutomationTest, GetLIDComputesWithoutChecks) {
    struct Case {
        int pid, loc, lid;
    };
    // The result is 3 * pid - loc + 1, with no check that player or location exists. Player 2 with
    // loc 1 gives 6 - 1 + 1 = 6, and -5 with 7 gives -15 - 7 + 1 = -21. The last case, 3 * 10922 +
    // 1 = 32767, is the largest value that still fits.
    for (const Case c : {Case{2, 1, 6}, Case{0, 0, 1}, Case{1, 3, 1}, Case{2, 3, 4},
                         Case{-5, 7, -21}, Case{10922, 0, 32767}}) {
        const QDBusMessage reply = App("GetLID", {N(c.pid), N(c.loc)});
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        // The reply must be a variant holding a 16-bit integer. The inner type is checked on its
        // own because toInt would accept a wider integer just as well.
        EXPECT_EQ(reply.signature(), QStringLiteral("v"));
        const QVariant inner = reply.arguments().value(0).value<QDBusVariant>().variant();
        EXPECT_EQ(inner.metaType(), QMetaType::fromType<qint16>()) << c.pid << "," << c.loc;
        EXPECT_EQ(inner.toInt(), c.lid) << c.pid << "," << c.loc;
    }
}

TEST_F(AutomationTest, GetLIDOutsideSixteenBitsIsAnErrorNotAWrap) {
    // Here 3 * 32767 + 1 is 98302. Cut to 16 bits it would come back as 32766, which looks like a
    // valid answer, so the call has to fail instead.
    const QDBusMessage reply = App("GetLID", {N(32767), N(0)});
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName(), QLatin1String(kErrorOverflow));
}

TEST_F(AutomationTest, ExecuteRunsTheLineHereAndSendsItToThePeer) {
    router.SetConnection(kConnectInternet, &link);
    StartHeadToHead({"Forest", "Island"}, {"Swamp"});

    // The same game typed by the local player, for comparison.
    InMemoryCardDatabase db2 = SampleDb();
    LogDisplay display2;
    Table typed(db2, display2);
    Router router2(typed);
    // The second table is set up with the same mode, player ids, names and decks as the first, so
    // a difference in the dumps can come only from the way the command was given.
    typed.InitTable();
    typed.GameMode = kModeConnected;
    typed.LocalPID = 1;
    typed.RemotePID = 2;
    typed.LoadDecks(DeckText("Ann", {"Forest", "Island"}), DeckText("Bob", {"Swamp"}));
    // Both logs are emptied after the set-up, leaving just the text of the command to compare.
    display.log.clear();
    display2.log.clear();

    const QDBusMessage reply = App("Execute", {QStringLiteral("drawcard 1")});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(reply.arguments().isEmpty());
    router2.SendCommand("drawcard 1");

    EXPECT_EQ(link.sent, std::vector<std::string>{"drawcard 1"});
    // Island is the last card of Ann's deck and so its top; it has id 2 and is the one drawn.
    EXPECT_EQ(table.Location(2), std::vector<Int16>{2});
    EXPECT_EQ(CanonicalDump(table), CanonicalDump(typed));
    EXPECT_EQ(display.log, display2.log);
    EXPECT_EQ(display.log, std::vector<std::string>{"@ Ann draws a card.\r\n"});
}

// The reply tells only that the line was accepted for running, not that it was a valid command. A
// caller learns of a bad word from the log, and the peer receives the line unchanged.
TEST_F(AutomationTest, ExecuteReportsNothingForABadLineAndStillSendsIt) {
    router.SetConnection(kConnectInternet, &link);
    const QDBusMessage reply = App("Execute", {QStringLiteral("NextTurn")});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(display.log, std::vector<std::string>{"@ Illegal command received.\r\n"});
    EXPECT_EQ(link.sent, std::vector<std::string>{"NextTurn"});
}

TEST_F(AutomationTest, ExecuteWithoutConnectionRunsLocallyOnly) {
    StartSolitaire({"Forest"});
    App("Execute", {QStringLiteral("setlife 1 18")});
    EXPECT_EQ(table.Players[1].Life, 18);
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(AutomationTest, ExecuteSendsTextAsUtf8Bytes) {
    router.SetConnection(kConnectInternet, &link);
    StartSolitaire({"Forest"});
    App("Execute", {QStringLiteral("say 1 gr\u00fc\u00dfe")});
    // The two non-ASCII letters take two bytes each, c3 bc and c3 9f. The literal is split before
    // the last letter because e is a hex digit and would be read as part of the \x9f escape.
    EXPECT_EQ(link.sent, std::vector<std::string>{"say 1 gr\xc3\xbc\xc3\x9f"
                                                  "e"});
}

TEST_F(AutomationTest, ExecuteRefusesALineBreakThatWouldSplitOnThePeer) {
    router.SetConnection(kConnectInternet, &link);
    StartSolitaire({"Forest"});
    const std::string before = CanonicalDump(table);
    // A line end separates commands on the link, so the text after it would run as a command of
    // its own at the peer. CR LF, LF and CR alone are all refused, and before the first part runs.
    for (const QString& line :
         {QStringLiteral("drawcard 1\r\nsetlife 1 0"), QStringLiteral("drawcard 1\nsetlife 1 0"),
          QStringLiteral("msg a\rb")}) {
        const QDBusMessage reply = App("Execute", {line});
        EXPECT_EQ(reply.errorName(), QLatin1String(kErrorInvalidArgs));
    }
    EXPECT_EQ(CanonicalDump(table), before);
    EXPECT_TRUE(link.sent.empty());
    EXPECT_TRUE(display.log.empty());
}

TEST_F(AutomationTest, ExecuteLinesRunsEachLineInOrderAsExecuteWould) {
    router.SetConnection(kConnectInternet, &link);
    StartHeadToHead({"Forest", "Island", "Swamp"}, {"Swamp"});
    // The two draws take cards 3 and 2 from the top, so card 3 is in hand when it is moved to the
    // field and tapped. The unknown word stands in the middle to show that it does not stop the
    // lines after it.
    const QStringList lines = {QStringLiteral("drawcard 1"), QStringLiteral("drawcard 1"),
                               QStringLiteral("movecard 3 0 10 20"), QStringLiteral("tapcard 3"),
                               QStringLiteral("NoSuchWord"), QStringLiteral("say 1 gr\u00fc\u00df")};
    std::vector<std::string> bytes;
    for (const QString& l : lines) {
        bytes.push_back(l.toUtf8().toStdString());
    }

    // The same lines one Execute at a time, on a table of their own.
    InMemoryCardDatabase db2 = SampleDb();
    LogDisplay display2;
    Table one(db2, display2);
    Router router2(one);
    RecordingLink link2(router2);
    router2.SetConnection(kConnectInternet, &link2);
    one.InitTable();
    one.GameMode = kModeConnected;
    one.LocalPID = 1;
    one.RemotePID = 2;
    one.LoadDecks(DeckText("Ann", {"Forest", "Island", "Swamp"}), DeckText("Bob", {"Swamp"}));
    // The dumps are compared as a whole, so both tables must also start on the same turn number.
    one.TurnNumber = table.TurnNumber;
    display.log.clear();
    display2.log.clear();
    for (const auto& b : bytes) {
        router2.SendCommand(b);
    }

    const QDBusMessage reply = App("ExecuteLines", {lines});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(link.sent, bytes);
    EXPECT_EQ(link.sent, link2.sent);
    EXPECT_EQ(CanonicalDump(table), CanonicalDump(one));
    EXPECT_EQ(display.log, display2.log);
    // Equal dumps alone would also result if neither table had done anything; the tapped card
    // proves that the lines ran.
    EXPECT_TRUE(table.CardAt(3).Tapped);
}

// The whole batch is checked before its first line runs. Otherwise the valid "drawcard 1" at the
// head of two of the cases would already have changed the table and reached the peer.
TEST_F(AutomationTest, ExecuteLinesRefusesTheWholeBatchForOneBadLineOrBeyondItsBounds) {
    router.SetConnection(kConnectInternet, &link);
    StartSolitaire({"Forest", "Island"});
    display.log.clear();
    const std::string before = CanonicalDump(table);
    struct Case {
        const char* what;
        QStringList lines;
    };
    // Each line stays within the limit by itself: half of it, one more and the four characters of
    // "msg ". Only the two together exceed it, which shows that the sum over the batch is what
    // counts.
    const QString longLine(Application::kMaxBatchChars / 2 + 1, QLatin1Char('x'));
    const std::vector<Case> cases = {
        {"a line break in the second line",
         {QStringLiteral("drawcard 1"), QStringLiteral("setlife 1 3\nsetlife 1 0")}},
        {"a carriage return in the last line",
         {QStringLiteral("drawcard 1"), QStringLiteral("msg a\rb")}},
        {"too many lines", QStringList(Application::kMaxBatchLines + 1, QStringLiteral("msg x"))},
        {"too many characters", {QStringLiteral("msg ") + longLine, QStringLiteral("msg ") + longLine}},
    };
    for (const Case& c : cases) {
        const QDBusMessage reply = App("ExecuteLines", {c.lines});
        EXPECT_EQ(reply.errorName(), QLatin1String(kErrorInvalidArgs)) << c.what;
        EXPECT_FALSE(reply.errorMessage().isEmpty()) << c.what;
    }
    EXPECT_EQ(CanonicalDump(table), before);
    EXPECT_TRUE(link.sent.empty());
    EXPECT_TRUE(display.log.empty());
    // An empty batch does nothing and is no error.
    EXPECT_EQ(App("ExecuteLines", {QStringList()}).type(), QDBusMessage::ReplyMessage);
}

// While a lost link holds the game, no line from the bus may change the table the peer cannot
// see: refused with a clear error, and the state says why.
TEST_F(AutomationTest, ExecuteIsRefusedWhileALostLinkHoldsTheGame) {
    // A hold needs resume on both sides: the local extensions are set before the connection is
    // made, and the peer's offer then arrives as an incoming line. Only after BeginGame does
    // losing the link hold the table.
    router.SetLocalExtensions(ExtensionSet::All());
    router.SetConnection(kConnectInternet, &link);
    router.HandleIncoming("oppmsg ext offer 00000001 resume");
    EXPECT_EQ(Property(QLatin1String(kApplicationPath), kControlInterface, "Extensions").toString(),
              QStringLiteral("resume checked"));
    StartHeadToHead({"Forest", "Island"}, {"Swamp"});
    router.BeginGame();
    router.SetConnectType(kConnectNone);
    ASSERT_TRUE(router.CommandsHeld());
    const std::string before = CanonicalDump(table);
    display.log.clear();
    // The single line and the batch are both sent before the first check, so the dump below covers
    // the two together.
    for (const QDBusMessage& reply :
         {App("Execute", {QStringLiteral("drawcard 1")}),
          App("ExecuteLines", {QStringList{QStringLiteral("drawcard 1"), QStringLiteral("drawcard 1")}})}) {
        EXPECT_EQ(reply.errorName(), QLatin1String(kErrorHeld));
        EXPECT_EQ(reply.errorMessage(),
                  QStringLiteral("The connection to the opponent is lost; the table is held until "
                                 "the game is resumed"));
    }
    EXPECT_EQ(CanonicalDump(table), before);
    EXPECT_TRUE(display.log.empty());
    EXPECT_TRUE(Property(QLatin1String(kApplicationPath), kControlInterface, "Held").toBool());
    EXPECT_EQ(Property(QLatin1String(kApplicationPath), kControlInterface, "LinkStatus").toString(),
              QStringLiteral("Connection lost. Waiting for the opponent to reconnect..."));
    // Ending the game lifts the hold. The hand then contains just the card of this last call, so
    // the three refused draws were not kept to be run later.
    router.EndGame();
    EXPECT_EQ(App("Execute", {QStringLiteral("drawcard 1")}).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(table.Location(2).size(), 1u);
}

// Connected to a program that did not offer the table actions, the bus refuses their lines
// (alone or in a batch, which then runs no line at all) and sends nothing; once it offered them
// they run and go out.
TEST_F(AutomationTest, ATableActionLineNeedsAPeerThatOfferedThem) {
    router.SetLocalExtensions(ExtensionSet::All());
    router.SetConnection(kConnectInternet, &link);
    router.HandleIncoming("oppmsg ext offer 00000001 resume");
    StartHeadToHead({"Forest", "Island"}, {"Swamp"});
    // Empties the record of whatever went out while connecting and dealing, so that the checks
    // below see just the lines from the bus.
    link.sent.clear();
    const std::string before = CanonicalDump(table);
    // The leading blanks check that the command word is still recognised as a table action behind
    // them.
    const QDBusMessage one = App("Execute", {QStringLiteral("  rolldie 1 6 3")});
    EXPECT_EQ(one.errorName(), QLatin1String(kErrorNotOffered));
    EXPECT_EQ(one.errorMessage(),
              QStringLiteral("The opponent's program does not offer table actions"));
    // The first line would be allowed alone, but the second is not, so neither runs. The error
    // counts lines from 1 to tell the caller which one to take out.
    const QDBusMessage batch = App(
        "ExecuteLines", {QStringList{QStringLiteral("drawcard 1"), QStringLiteral("flipcoin 1 0")}});
    EXPECT_EQ(batch.errorName(), QLatin1String(kErrorNotOffered));
    EXPECT_EQ(batch.errorMessage(),
              QStringLiteral("Line 2: The opponent's program does not offer table actions"));
    EXPECT_EQ(CanonicalDump(table), before);
    EXPECT_TRUE(link.sent.empty());
    // Lines every peer knows still go.
    EXPECT_EQ(App("Execute", {QStringLiteral("drawcard 1")}).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(link.sent, std::vector<std::string>{"drawcard 1"});

    // A new connection whose peer offers them.
    router.SetConnection(kConnectInternet, &link);
    router.HandleIncoming("oppmsg ext offer 00000002 resume actions");
    link.sent.clear();
    EXPECT_EQ(App("Execute", {QStringLiteral("rolldie 1 6 3")}).type(),
              QDBusMessage::ReplyMessage);
    // The line carries the result of the roll, 3 on a 6-sided die, so the peer shows the same
    // number instead of rolling its own.
    EXPECT_EQ(link.sent, std::vector<std::string>{"rolldie 1 6 3"});
    EXPECT_EQ(display.log.back(), "@ Ann rolls a 6-sided die: 3.\r\n");
}

TEST_F(AutomationTest, WrongArgumentTypesAreRefusedByTheBus) {
    // D-Bus matches calls by their exact argument types, so a 32-bit 3 finds no method although
    // the value would fit in 16 bits. Callers must send the narrow type, as N does in the other
    // tests.
    const QDBusMessage reply = App("LocCardsCount", {QVariant::fromValue(3)});  // int32, not int16
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
}

}  // namespace
}  // namespace tabrillo::automation::test
