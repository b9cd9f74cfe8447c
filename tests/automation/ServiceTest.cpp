/*
 * Checks how running programs share names on the bus. Each publishes a name of its own built from
 * its instance, and one of them also holds the plain service name, which passes on when that
 * program ends. Several Program objects live in this one process, each with a separate connection,
 * so the bus sees them as different clients. Calls to them go through OnClientThread, because the
 * thread that waits for a reply cannot also serve it.
 */
#include <QDBusConnectionInterface>

#include "AutomationFixture.h"

namespace tabrillo::automation::test {
namespace {

// Two programs, each on its own connection, as two processes would be.
struct Program {
    // connectToBus hands back the existing connection when a name is reused, so the counter gives
    // each program a fresh one. Members are built in the order declared, which is why
    // connectionName comes before bus and bus before service.
    explicit Program(const char* instance)
        : connectionName(QStringLiteral("program-%1").arg(++count)),
          bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName)),
          service(
              std::make_unique<AutomationService>(table, router, bus, QLatin1String(instance))) {}
    // The service goes first, while its connection is still open.
    ~Program() {
        service.reset();
        QDBusConnection::disconnectFromBus(connectionName);
    }
    static inline int count = 0;
    InMemoryCardDatabase db;
    LogDisplay display;
    Table table{db, display};
    Router router{table};
    QString connectionName;
    QDBusConnection bus;
    std::unique_ptr<AutomationService> service;
};

// Asks the bus over the default session connection, which belongs to none of the programs.
bool NameHasOwner(const QString& name) {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(name).value();
}

class ServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        if (!EnsureTestBus(&why))
            GTEST_SKIP() << why;
        EnsureApp();
        // The plain name belongs to whichever program came first; none here yet.
        ASSERT_FALSE(NameHasOwner(QLatin1String(kServiceName)));
    }
};

TEST_F(ServiceTest, FirstProgramGetsThePlainNameAndEachItsOwn) {
    // Held by pointer so that the test can end this program halfway through.
    auto first = std::make_unique<Program>("p100");
    Program second("p200");
    QString error;
    ASSERT_TRUE(first->service->Publish(&error)) << error.toStdString();
    ASSERT_TRUE(second.service->Publish(&error)) << error.toStdString();
    EXPECT_EQ(first->service->OwnName(), QStringLiteral("org.tabrillo.Tabrillo.p100"));
    EXPECT_TRUE(first->service->OwnsPlainName());
    EXPECT_FALSE(second.service->OwnsPlainName());
    EXPECT_TRUE(NameHasOwner(QStringLiteral("org.tabrillo.Tabrillo.p100")));
    EXPECT_TRUE(NameHasOwner(QStringLiteral("org.tabrillo.Tabrillo.p200")));

    // The plain name reaches the first program's table.
    first->table.LocalPID = 1;
    // Different numbers show which program answered a call.
    second.table.LocalPID = 2;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // A reply without arguments gives 0, which is neither program's number.
    auto localPid = [&](const QString& service) {
        return OnClientThread([&] {
                   return CallOn(bus, service, QLatin1String(kApplicationPath),
                                 QLatin1String(kApplicationInterface), QStringLiteral("LocalPID"));
               })
            .arguments()
            .value(0)
            .toInt();
    };
    EXPECT_EQ(localPid(QLatin1String(kServiceName)), 1);
    EXPECT_EQ(localPid(QStringLiteral("org.tabrillo.Tabrillo.p200")), 2);

    // When the first program ends, the plain name passes to one still running.
    first.reset();
    // The change of owner arrives through the event loop, so it has to be waited for.
    EXPECT_TRUE(SpinUntil([&] { return second.service->OwnsPlainName(); }));
    EXPECT_EQ(localPid(QLatin1String(kServiceName)), 2);
}

TEST_F(ServiceTest, ATakenOwnNameFailsAndLeavesNothingRegistered) {
    Program first("p300");
    Program clash("p300");
    QString error;
    ASSERT_TRUE(first.service->Publish(&error));
    EXPECT_FALSE(clash.service->Publish(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("org.tabrillo.Tabrillo.p300")))
        << error.toStdString();
    EXPECT_FALSE(clash.service->OwnsPlainName());
    // Publish must undo its own steps when it fails: no object may stay on the losing program's
    // connection.
    EXPECT_EQ(clash.bus.objectRegisteredAt(QLatin1String(kApplicationPath)), nullptr);
}

TEST_F(ServiceTest, DefaultInstanceNameIsTheProcessId) {
    Program program("");
    // The name is known without Publish. A process with id 4321 would get
    // org.tabrillo.Tabrillo.p4321.
    EXPECT_EQ(program.service->OwnName(),
              QStringLiteral("org.tabrillo.Tabrillo.p%1").arg(QCoreApplication::applicationPid()));
}

}  // namespace
}  // namespace tabrillo::automation::test
