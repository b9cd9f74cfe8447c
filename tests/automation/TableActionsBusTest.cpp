#include <QDBusArgument>
#include <QDBusMetaType>

#include "AutomationFixture.h"
#include "automation/CounterMap.h"
#include "core/table/TableDump.h"

namespace tabrillo::automation::test {
namespace {

// Ann (1) is at this table; Bob (2) is the peer. Cards: Ann 1 Forest, 2 Island; Bob 3 Swamp,
// 4 Llanowar Elves (top).
class TableActionsBusTest : public AutomationTest {
  protected:
    // A skip in the base set-up only returns from that function, so it has to be asked about here
    // before the table and the view are used.
    void SetUp() override {
        AutomationTest::SetUp();
        if (IsSkipped())
            return;
        StartHeadToHead({"Forest", "Island"}, {"Swamp", "Llanowar Elves"});
        view = NewCardView();
    }
    // Points the shared view at the card, then calls the member, so no read depends on the card
    // chosen before. Setting an id outside the game still succeeds; the error comes with the read
    // that follows.
    QDBusMessage Read(int cid, const char* member) {
        const QDBusMessage r = SetProperty(view, kCardViewInterface, "Cid", N(cid));
        EXPECT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
        return Call(view, kCardViewInterface, member);
    }
    QString Name(int cid) { return Result(Read(cid, "Name")).toString(); }
    bool FaceDown(int cid) { return Result(Read(cid, "FaceDown")).toBool(); }
    CounterMap Counters(int cid) {
        // A map arrives still packed as a bus argument and has to be unpacked into its type,
        // unlike the plain strings and booleans above.
        return qdbus_cast<CounterMap>(Result(Read(cid, "Counters")).value<QDBusArgument>());
    }
    QString DumpText() {
        const QDBusMessage reply = Call(QLatin1String(kApplicationPath), kControlInterface, "Dump");
        return Result(reply).toString();
    }

    QString view;
};

TEST_F(TableActionsBusTest, AFaceDownCardIsNamedOnlyOnItsControllersTable) {
    table.ExecuteCommand("drawcard 2");
    table.ExecuteCommand("playfacedown 4 10 10");  // Bob's card, on Ann's table
    table.ExecuteCommand("drawcard 1");
    table.ExecuteCommand("playfacedown 2 60 10");  // Ann's own
    // An empty name is an ordinary answer, not an error, so a reader has to ask FaceDown to learn
    // why there is none.
    EXPECT_EQ(Name(4), QString());
    EXPECT_TRUE(FaceDown(4));
    EXPECT_EQ(Name(2), QStringLiteral("Island"));  // peeking at her own
    EXPECT_TRUE(FaceDown(2));
    EXPECT_FALSE(FaceDown(1));
    // The dump names no face-down card, on either peer.
    const QString dump = DumpText();
    EXPECT_FALSE(dump.contains(QLatin1String("Llanowar Elves"))) << dump.toStdString();
    EXPECT_FALSE(dump.contains(QLatin1String("Island"))) << dump.toStdString();
    // The text sent over the bus equals the dump made directly from the table, so the interface
    // adds and drops nothing.
    EXPECT_EQ(dump.toStdString(), CanonicalDump(table, false, false));
    // Turned face up, it has its name everywhere again; handed over, the new controller sees it.
    table.ExecuteCommand("turnfaceup 4");
    EXPECT_EQ(Name(4), QStringLiteral("Llanowar Elves"));
    EXPECT_TRUE(DumpText().contains(QLatin1String("Llanowar Elves")));
    table.ExecuteCommand("setcardcontroller 2 2");
    // Card 2 is still face down and now under Bob's control, so Ann's table loses the name it gave
    // a moment ago.
    EXPECT_EQ(Name(2), QString());
}

TEST_F(TableActionsBusTest, CountersAndTokensAreRead) {
    table.ExecuteCommand("movecard 1 0 10 10");
    table.ExecuteCommand("addcounter 1 \"+1/+1\" 2");
    table.ExecuteCommand("addcounter 1 charge 1");
    table.ExecuteCommand("addplayercounter 2 poison 3");
    table.ExecuteCommand("createtoken 1 50 50 \"Goblin\" 1 \"*\" \"Haste\"");
    table.ExecuteCommand("createtoken 2 50 50 Treasure");

    EXPECT_EQ(Counters(1),
              (CounterMap{{QStringLiteral("+1/+1"), 2}, {QStringLiteral("charge"), 1}}));
    // A card without counters gives an empty map and no error.
    EXPECT_EQ(Counters(2), CounterMap());
    const auto players = [&](int pid) {
        return qdbus_cast<CounterMap>(
            Result(App("PlayerCounters", {N(pid)})).value<QDBusArgument>());
    };
    EXPECT_EQ(players(2), (CounterMap{{QStringLiteral("poison"), 3}}));
    EXPECT_EQ(players(1), CounterMap());
    // Only 1 and 2 are players. Other numbers answer with an empty map, unlike unknown cards,
    // which give an error.
    for (int pid : {0, 3, -1}) EXPECT_EQ(players(pid), CounterMap()) << pid;

    // Four cards were dealt, so the first token is 5 and the second 6. The reply holds the token
    // flag, power, toughness and text, in that order.
    const QDBusMessage goblin = Read(5, "Token");
    ASSERT_EQ(goblin.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(goblin.arguments(), (QVariantList{true, QStringLiteral("1"), QStringLiteral("*"),
                                                QStringLiteral("Haste")}));
    EXPECT_EQ(Name(5), QStringLiteral("Goblin"));
    // A token made from a name alone keeps all four values, with empty strings for what was not
    // given. An ordinary card answers in the same shape with the flag false.
    EXPECT_EQ(Read(6, "Token").arguments(), (QVariantList{true, QString(), QString(), QString()}));
    EXPECT_EQ(Read(1, "Token").arguments(), (QVariantList{false, QString(), QString(), QString()}));

    // Every read of a card outside the registry fails alike.
    for (const char* member : {"FaceDown", "Counters", "Token"}) {
        // The highest id in use is 6, the second token, so 7 is the nearest one that does not
        // exist.
        EXPECT_EQ(Read(7, member).errorName(), QLatin1String(kErrorNoSuchCard)) << member;
    }
}

// The exiles are locations 7 to 10; the other player's face-down exile names no card; a card's
// attachment, mark and note, the arrows and the phase are read as the table has them.
TEST_F(TableActionsBusTest, TheExilesArrowsAttachmentsPhasesMarksAndNotesAreRead) {
    for (const char* line :
         {"exile 1", "drawcard 2", "exilefacedown 4", "exilefacedown 3", "movecard 2 0 10 10",
          "createtoken 1 60 10 Sword", "attach 5 2", "nountap 2 1", "setnote 2 \"+2/+2\"",
          "arrow 1 5 player 2", "arrow 1 2 card 5", "showphases 1 1", "setphase 2 6"})
        table.ExecuteCommand(line);
    const auto count = [&](int lid) { return Result(App("LocCardsCount", {N(lid)})).toInt(); };
    EXPECT_EQ(count(7), 1);
    EXPECT_EQ(count(8), 0);
    EXPECT_EQ(count(10), 2);
    EXPECT_EQ(Result(App("LocCardsCID", {N(10), N(2)})).toInt(), 3);
    EXPECT_EQ(count(11), 0);  // no such location
    EXPECT_EQ(Name(1), QStringLiteral("Forest"));
    EXPECT_EQ(Name(4), QString()) << "Bob's face-down exile, on Ann's table";
    EXPECT_TRUE(FaceDown(4));
    EXPECT_FALSE(FaceDown(1));
    EXPECT_FALSE(DumpText().contains(QLatin1String("Llanowar Elves")));

    EXPECT_EQ(Result(Read(5, "AttachedTo")).toInt(), 2);
    EXPECT_EQ(Result(Read(2, "AttachedTo")).toInt(), 0);
    EXPECT_TRUE(Result(Read(2, "NoUntap")).toBool());
    EXPECT_EQ(Result(Read(2, "Note")).toString(), QStringLiteral("+2/+2"));
    EXPECT_EQ(Result(Read(5, "Note")).toString(), QString());
    EXPECT_EQ(Result(App("Arrows")).toStringList(),
              (QStringList{QStringLiteral("1 2 card 5"), QStringLiteral("1 5 player 2")}));
    const auto phase = [&] {
        return Property(QLatin1String(kApplicationPath), kApplicationInterface, "Phase").toInt();
    };
    EXPECT_EQ(phase(), 6);
    table.ExecuteCommand("showphases 2 0");
    EXPECT_EQ(phase(), -1);
    for (const char* member : {"AttachedTo", "NoUntap", "Note"}) {
        EXPECT_EQ(Read(9, member).errorName(), QLatin1String(kErrorNoSuchCard)) << member;
    }
}

}  // namespace
}  // namespace tabrillo::automation::test
