/*
 * Checks that a card view holds a card id rather than a card, and that it belongs to the
 * connection that created it. The naming tests start a game on the in-process table, set a view's
 * Cid over the bus and ask for its Name, which is looked up at the time of the call. The ownership
 * tests open further connections beside the fixture's client and compare the registry's count
 * before and after a view should go.
 */
#include <QDBusObjectPath>

#include "AutomationFixture.h"
#include "automation/CardViewRegistry.h"
#include "core/table/TableDump.h"

namespace tabrillo::automation::test {
namespace {

class CardViewTest : public AutomationTest {
  protected:
    // Returns the raw reply, not its first result, so that tests can also check the error a failed
    // lookup gives.
    QDBusMessage Name(const QString& path) { return Call(path, kCardViewInterface, "Name"); }
    // The assertion only leaves this helper, so a test carries on after a failed set unless it
    // checks for that itself.
    void SetCid(const QString& path, int cid) {
        const QDBusMessage r = SetProperty(path, kCardViewInterface, "Cid", N(cid));
        ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    }
};

TEST_F(CardViewTest, NamesTheCardItsCidPointsTo) {
    StartHeadToHead({"Forest", "Island"}, {"Llanowar Elves"});
    const QString view = NewCardView();
    EXPECT_TRUE(view.startsWith(QLatin1String(kCardViewPathPrefix))) << view.toStdString();
    EXPECT_EQ(Property(view, kCardViewInterface, "Cid").toInt(), 0);

    // Ids start at 1 and run through both decks: Forest is 1, Island 2, and the second player's
    // Llanowar Elves 3.
    SetCid(view, 3);
    EXPECT_EQ(Property(view, kCardViewInterface, "Cid").toInt(), 3);
    EXPECT_EQ(Result(Name(view)).toString(), QStringLiteral("Llanowar Elves"));

    // Views are independent of each other.
    const QString other = NewCardView();
    EXPECT_NE(other, view);
    SetCid(other, 1);
    EXPECT_EQ(Result(Name(other)).toString(), QStringLiteral("Forest"));
    EXPECT_EQ(Result(Name(view)).toString(), QStringLiteral("Llanowar Elves"));
}

TEST_F(CardViewTest, NameOutsideTheRegistryFailsWithoutTouchingTheTable) {
    StartSolitaire({"Forest", "Island"});
    const std::string before = CanonicalDump(table);
    const QString view = NewCardView();
    // With two cards only 1 and 2 are valid. The list takes the neighbours on both sides, 0 and 3,
    // then a negative id and both ends of the INT16 range. Setting such a Cid succeeds; the error
    // comes from Name.
    for (int cid : {0, 3, -1, 32767, -32768}) {
        SetCid(view, cid);
        const QDBusMessage reply = Name(view);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << cid;
        EXPECT_EQ(reply.errorName(), QLatin1String(kErrorNoSuchCard)) << cid;
    }
    EXPECT_EQ(CanonicalDump(table), before);
    // The object is still there and serves the next call.
    SetCid(view, 2);
    EXPECT_EQ(Result(Name(view)).toString(), QStringLiteral("Island"));
}

TEST_F(CardViewTest, ANewGameRenumbersTheCardsAViewNames) {
    StartSolitaire({"Forest"});
    const QString view = NewCardView();
    SetCid(view, 1);
    // The view still holds Cid 1, which meant Forest and now means Swamp. After InitTable alone
    // there are no cards, so the same id gives an error.
    StartSolitaire({"Swamp"});
    EXPECT_EQ(Result(Name(view)).toString(), QStringLiteral("Swamp"));
    table.InitTable();
    EXPECT_EQ(Name(view).errorName(), QLatin1String(kErrorNoSuchCard));
}

TEST_F(CardViewTest, ViewsGoWhenTheirOwnerLeavesTheBus) {
    StartSolitaire({"Forest"});
    const QString name = service->OwnName();
    const QString mine = NewCardView();  // owned by the fixture's client, which stays
    {
        // The connection closes only once no QDBusConnection refers to it any more.
        QDBusConnection leaving =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("leaving"));
        for (int i = 0; i < 2; ++i) {
            const QDBusMessage r = OnClientThread([&] {
                return CallOn(leaving, name, QLatin1String(kApplicationPath),
                              QLatin1String(kApplicationInterface),
                              QStringLiteral("CreateCardView"));
            });
            ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage);
        }
        // One view of the fixture's client plus two from the leaving connection.
        EXPECT_EQ(service->views().Count(), 3);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("leaving"));
    // The service hears of the departure through the bus, so the event loop has to run before the
    // count can fall from 3 to 1.
    EXPECT_TRUE(SpinUntil([&] { return service->views().Count() == 1; }));
    EXPECT_NE(service->views().ViewAt(mine), nullptr);
    SetCid(mine, 1);
    EXPECT_EQ(Result(Name(mine)).toString(), QStringLiteral("Forest"));
}

TEST_F(CardViewTest, OnlyTheOwnerMayReleaseAView) {
    const QString view = NewCardView();
    QDBusConnection stranger =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stranger"));
    const QString name = service->OwnName();
    // The call comes from another connection than the one that created the view, so it must be
    // refused and the view must stay registered.
    const QDBusMessage refused = OnClientThread([&] {
        return CallOn(stranger, name, view, QLatin1String(kCardViewInterface),
                      QStringLiteral("Release"));
    });
    QDBusConnection::disconnectFromBus(QStringLiteral("stranger"));
    EXPECT_EQ(refused.errorName(), QLatin1String(kErrorAccessDenied));
    EXPECT_EQ(service->views().Count(), 1);

    const QDBusMessage released = Call(view, kCardViewInterface, "Release");
    EXPECT_EQ(released.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(service->views().Count(), 0);
    EXPECT_EQ(Name(view).type(), QDBusMessage::ErrorMessage);  // no object there any more
}

}  // namespace
}  // namespace tabrillo::automation::test
