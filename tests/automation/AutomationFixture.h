/*
 * Lets a test call an in-process service over a real D-Bus connection and read the replies. A call
 * goes from App or Property through Call to a worker thread, which blocks on the client connection
 * while the test's own thread runs an event loop in which the service answers. The table and
 * service live in the test process, so a test can set up a game directly and compare it with what
 * the bus reports. SetUp has to create the service before any call, since Call asks it for its bus
 * name.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <memory>
#include <string>
#include <vector>

#include "BusTestSupport.h"
#include "automation/AutomationService.h"
#include "automation/BusNames.h"
#include "comms/Router.h"
#include "core/table/Display.h"
#include "core/table/InMemoryCardDatabase.h"
#include "core/table/Table.h"
#include "core/table/Tokenizer.h"
#include "support/QtPrinters.h"

namespace tabrillo::automation::test {

class LogDisplay : public NullDisplay {
  public:
    void AppendLog(const std::string& line) override { log.push_back(line); }
    std::vector<std::string> log;
};

// Keeps outgoing lines in memory. It holds the router by reference, so the router must outlive it;
// the fixture therefore declares the router first.
class RecordingLink : public ILink {
  public:
    explicit RecordingLink(Router& router) : router_(router) {}
    void txtSend(const std::string& line) override {
        if (!line.empty())
            sent.push_back(line);
    }
    void cmdDisconnect() override {
        ++disconnects;
        router_.SetConnectType(kConnectNone);
    }
    std::vector<std::string> sent;
    int disconnects = 0;

  private:
    Router& router_;
};

// Gives "Llanowar Elves" the type "Land" as well, so tests can tell these cards apart by name but
// not by type.
inline InMemoryCardDatabase SampleDb() {
    InMemoryCardDatabase db;
    for (const char* name : {"Forest", "Island", "Swamp", "Llanowar Elves"}) {
        CardInfoRecord r;
        r.Name = name;
        r.CardType = "Land";
        db.Add(r);
    }
    return db;
}

inline std::string DeckText(const std::string& player, const std::vector<std::string>& cards) {
    std::string text = QuoteText(player) + " ";
    for (const auto& c : cards) text += QuoteText(c) + " ";
    return text;
}

// Wraps the number as a D-Bus INT16; a plain int would travel as INT32, a different signature.
// Values outside -32768 to 32767 do not survive the cast.
inline QVariant N(int v) {
    return QVariant::fromValue(static_cast<qint16>(v));
}

// One program's table and routing, published on the test bus under its own instance name, and
// a separate client connection to call it from.
class AutomationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        // Comes before sessionBus(), which connects on first use and so needs the bus in place.
        // After a skip GoogleTest still runs TearDown, where resetting the null service does
        // nothing.
        if (!EnsureTestBus(&why))
            GTEST_SKIP() << why;
        EnsureApp();
        service = std::make_unique<AutomationService>(table, router, QDBusConnection::sessionBus(),
                                                      QStringLiteral("test"));
        QString error;
        ASSERT_TRUE(service->Publish(&error)) << error.toStdString();
        client =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
        ASSERT_TRUE(client.isConnected());
    }
    void TearDown() override {
        service.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }

    void StartSolitaire(const std::vector<std::string>& cards) {
        table.InitTable();
        table.GameMode = kModeSolitaire;
        table.LocalPID = 1;
        table.RemotePID = 2;
        table.LoadDecks(DeckText("Ann", cards));
    }
    // Ann's deck is loaded first and card ids run on from it: with two cards for Ann, Bob's first
    // card is 3.
    void StartHeadToHead(const std::vector<std::string>& cards1,
                         const std::vector<std::string>& cards2) {
        table.InitTable();
        table.GameMode = kModeConnected;
        table.LocalPID = 1;
        table.RemotePID = 2;
        table.LoadDecks(DeckText("Ann", cards1), DeckText("Bob", cards2));
    }

    QDBusMessage Call(const QString& path, const char* interface, const char* member,
                      const QVariantList& args = {}) {
        const QString name = service->OwnName();
        QDBusConnection bus = client;
        // The lambda may capture by reference because OnClientThread joins the worker before it
        // returns.
        return OnClientThread([&] {
            return CallOn(bus, name, path, QLatin1String(interface), QLatin1String(member), args);
        });
    }
    QDBusMessage App(const char* member, const QVariantList& args = {}) {
        return Call(QLatin1String(kApplicationPath), kApplicationInterface, member, args);
    }
    // The first result of a call that must succeed.
    QVariant Result(const QDBusMessage& reply) {
        // A failed expectation does not stop the test: value(0) of an empty list is an invalid
        // QVariant, which toInt() turns into 0.
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return reply.arguments().value(0);
    }
    int AppInt(const char* member, const QVariantList& args = {}) {
        return Result(App(member, args)).toInt();
    }
    QVariant Property(const QString& path, const char* interface, const char* name) {
        const QVariant v = Result(Call(path, "org.freedesktop.DBus.Properties", "Get",
                                       {QLatin1String(interface), QLatin1String(name)}));
        // Get returns its value wrapped in a D-Bus variant, so a second unwrapping is needed.
        return v.value<QDBusVariant>().variant();
    }
    QDBusMessage SetProperty(const QString& path, const char* interface, const char* name,
                             const QVariant& value) {
        return Call(path, "org.freedesktop.DBus.Properties", "Set",
                    {QLatin1String(interface), QLatin1String(name),
                     QVariant::fromValue(QDBusVariant(value))});
    }
    QString NewCardView() { return Result(App("CreateCardView")).value<QDBusObjectPath>().path(); }

    InMemoryCardDatabase db = SampleDb();
    LogDisplay display;
    Table table{db, display};
    Router router{table};
    RecordingLink link{router};
    std::unique_ptr<AutomationService> service;
    // QDBusConnection has no default constructor, so this starts as a placeholder until SetUp
    // assigns the real connection.
    QDBusConnection client{QString()};
};

}  // namespace tabrillo::automation::test
