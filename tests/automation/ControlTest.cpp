/*
 * Drives the control interface through method calls and property reads, and checks what reaches
 * the dialogs, the router and the table. A test that needs dialogs first registers the fake
 * backend on the service. A call then passes the service's argument checks before the backend
 * records it, and a text the backend returns comes back as the error message. State is read partly
 * from the fixture's router and table and partly from fixed values in the backend.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "AutomationFixture.h"
#include "FakeControlBackend.h"
#include "core/table/TableDump.h"

namespace tabrillo::automation::test {
namespace {

class ControlTest : public AutomationTest {
  protected:
    QDBusMessage Ctl(const char* member, const QVariantList& args = {}) {
        return Call(QLatin1String(kApplicationPath), kControlInterface, member, args);
    }
    QVariant CtlProperty(const char* name) {
        return Property(QLatin1String(kApplicationPath), kControlInterface, name);
    }
    // GoogleTest builds a new fixture for each test, so the recorded actions and the answer start
    // empty. The service does not know this object until a test passes it to SetControlBackend.
    FakeBackend backend;
};

TEST_F(ControlTest, ActionsReachTheDialogsWithTheirArguments) {
    service->SetControlBackend(&backend);
    QTemporaryDir dir;
    const QString a = dir.filePath("a.dec"), b = dir.filePath("b.dec");
    // Opening for writing creates an empty file, which is closed again when the temporary QFile
    // goes. The files must exist because the service refuses a missing deck before it asks the
    // backend.
    for (const QString& deck : {a, b}) QFile(deck).open(QIODevice::WriteOnly);
    // The whole list is built before the loop body runs, so all the calls have been made, in this
    // order, by the time the first reply is checked.
    for (const QDBusMessage& reply :
         {Ctl("Listen", {QStringLiteral("5555")}),
          Ctl("Call", {QStringLiteral("localhost"), QStringLiteral(" 6000 ")}),
          Ctl("CancelConnect"), Ctl("OpenModem", {N(2)}), Ctl("ModemConnected"),
          Ctl("StartSolitaire", {QStringLiteral("Ann"), a}),
          Ctl("StartHeadToHead", {QStringLiteral("Bob"), b}), Ctl("CancelNewGame"),
          Ctl("Disconnect")}) {
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    // The port's blanks must arrive untouched: "localhost", the fake's separating space and " 6000
    // " give two spaces before 6000 and one after it.
    EXPECT_EQ(backend.actions,
              QStringList({"Listen 5555", "Call localhost  6000 ", "CancelConnect", "OpenModem 2",
                           "ModemConnected", "StartSolitaire Ann " + a, "StartHeadToHead Bob " + b,
                           "CancelNewGame", "Disconnect"}));
}

// The program's working folder is not the caller's: a deck file is named by its absolute path,
// and one that is not there says so, before any dialog is asked.
TEST_F(ControlTest, DeckFilesAreAbsolutePathsToFiles) {
    service->SetControlBackend(&backend);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder");
    struct Case {
        QString deck;
        const char* error;
        QString message;
    };
    // A relative path counts as a bad argument, while an absolute path that is missing or names a
    // folder counts as a failed action, so callers can tell the two apart by error name.
    const std::vector<Case> cases = {
        {"decks/a.dec", kErrorInvalidArgs,
         "The deck file must be given by its absolute path: decks/a.dec"},
        {"a.dec", kErrorInvalidArgs, "The deck file must be given by its absolute path: a.dec"},
        {dir.filePath("missing.dec"), kErrorFailed,
         "The deck file does not exist: " + dir.filePath("missing.dec")},
        {dir.filePath("folder"), kErrorFailed,
         "The deck file is not a file: " + dir.filePath("folder")},
    };
    for (const char* member : {"StartSolitaire", "StartHeadToHead"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(member) + " " + c.deck.toStdString());
            const QDBusMessage reply = Ctl(member, {QStringLiteral("Ann"), c.deck});
            EXPECT_EQ(reply.errorName(), QLatin1String(c.error));
            EXPECT_EQ(reply.errorMessage(), c.message);
        }
    }
    // One check after the loops covers both members with every case, since a single forwarded call
    // would leave an entry in the list.
    EXPECT_TRUE(backend.actions.isEmpty());
}

TEST_F(ControlTest, AFailureCarriesTheDialogsText) {
    service->SetControlBackend(&backend);
    // The fake does not look at the port. Any non-empty answer means failure, and that text has to
    // come back unchanged as the error message.
    backend.answer = QStringLiteral("Invalid port specified.");
    const QDBusMessage reply = Ctl("Listen", {QStringLiteral("55x")});
    EXPECT_EQ(reply.errorName(), QLatin1String(kErrorFailed));
    EXPECT_EQ(reply.errorMessage(), QStringLiteral("Invalid port specified."));
}

TEST_F(ControlTest, ModemPortOutsideOneToFourIsRefusedBeforeTheDialog) {
    service->SetControlBackend(&backend);
    for (int port : {0, 5, -1}) {
        EXPECT_EQ(Ctl("OpenModem", {N(port)}).errorName(), QLatin1String(kErrorInvalidArgs))
            << port;
    }
    EXPECT_TRUE(backend.actions.isEmpty());
    // Both ends of the range reach the dialog.
    for (int port : {1, 4}) {
        const QDBusMessage reply = Ctl("OpenModem", {N(port)});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << port;
    }
    // Comparing the whole list also shows that the refused ports 0, 5 and -1 left nothing behind.
    EXPECT_EQ(backend.actions, QStringList({"OpenModem 1", "OpenModem 4"}));
}

TEST_F(ControlTest, StateReadsFromRouterTableAndDialogs) {
    service->SetControlBackend(&backend);
    StartSolitaire({"Forest", "Island"});
    table.TurnNumber = 3;
    router.CommErrorCount = 4;
    // Read before SetConnection below, while the router still has no connection.
    EXPECT_EQ(CtlProperty("ConnectType").toInt(), 0);
    EXPECT_EQ(CtlProperty("ConnectionText").toString(), QStringLiteral("Currently not connected"));
    router.SetConnection(kConnectInternet, &link);
    EXPECT_EQ(CtlProperty("ConnectType").toInt(), 2);
    EXPECT_EQ(CtlProperty("ConnectionText").toString(), QStringLiteral("Connected via internet"));
    router.SetConnection(kConnectModem, &link);
    EXPECT_EQ(CtlProperty("ConnectionText").toString(), QStringLiteral("Connected via modem"));
    EXPECT_EQ(CtlProperty("GameMode").toInt(), 2);
    EXPECT_EQ(CtlProperty("TurnNumber").toInt(), 3);
    EXPECT_EQ(CtlProperty("CardCount").toInt(), 2);
    EXPECT_EQ(CtlProperty("CommErrorCount").toInt(), 4);
    // From here to LastMessage the values are the fake's constants, so "Listening..." is expected
    // even though the router is now connected by modem.
    EXPECT_EQ(CtlProperty("ConnectStatus").toString(), QStringLiteral("Listening..."));
    EXPECT_EQ(CtlProperty("SetupStatus").toString(), QStringLiteral("Handshaking..."));
    EXPECT_TRUE(CtlProperty("SetupBusy").toBool());
    EXPECT_EQ(CtlProperty("ListenPort").toInt(), 41234);
    EXPECT_EQ(CtlProperty("LastMessage").toString(), QStringLiteral("You are the first player."));
    EXPECT_EQ(Result(Ctl("Log")).toString(), QStringLiteral("@ Ann draws a card.\r\n"));
    EXPECT_EQ(Result(Ctl("Dump")).toString().toStdString(), CanonicalDump(table, false));
}

TEST_F(ControlTest, WithoutDialogsActionsAreUnavailableButDisconnectStillWorks) {
    for (const QDBusMessage& reply : {Ctl("Listen", {QStringLiteral("5555")}), Ctl("Log"),
                                      Ctl("StartSolitaire", {QString(), QString()})}) {
        EXPECT_EQ(reply.errorName(), QLatin1String(kErrorNotAvailable));
    }
    // Disconnect has to reach the router without a backend: the link is told once and the router
    // falls back to kConnectNone.
    router.SetConnection(kConnectInternet, &link);
    EXPECT_EQ(Ctl("Disconnect").type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(link.disconnects, 1);
    EXPECT_EQ(router.ConnectType(), kConnectNone);
}

}  // namespace
}  // namespace tabrillo::automation::test
