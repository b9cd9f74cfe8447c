#include "AutomationFixture.h"
#include "automation/ControlBackend.h"
#include "core/TableDump.h"

namespace tabrillo::automation::test {
namespace {

// Records the dialog actions asked for and answers with the message set for each.
class FakeBackend : public IControlBackend {
  public:
    QString Listen(const QString& port) override { return Record("Listen " + port); }
    QString Call(const QString& host, const QString& port) override {
        return Record("Call " + host + " " + port);
    }
    void CancelConnect() override { Record("CancelConnect"); }
    QString OpenModem(int port) override { return Record("OpenModem " + QString::number(port)); }
    QString ModemConnected() override { return Record("ModemConnected"); }
    QString StartSolitaire(const QString& name, const QString& deck) override {
        return Record("StartSolitaire " + name + " " + deck);
    }
    QString StartHeadToHead(const QString& name, const QString& deck) override {
        return Record("StartHeadToHead " + name + " " + deck);
    }
    void CancelNewGame() override { Record("CancelNewGame"); }
    void Disconnect() override { Record("Disconnect"); }
    QString ConnectStatus() const override { return QStringLiteral("Listening..."); }
    int ListenPort() const override { return 41234; }
    QString SetupStatus() const override { return QStringLiteral("Handshaking..."); }
    QString LastMessage() const override { return QStringLiteral("You are the first player."); }
    bool SetupBusy() const override { return true; }
    QString LogText() const override { return QStringLiteral("@ Ann draws a card.\r\n"); }

    QString Record(const QString& action) {
        actions << action;
        return answer;
    }
    QStringList actions;
    QString answer;  // "" succeeds
};

class ControlTest : public AutomationTest {
  protected:
    QDBusMessage Ctl(const char* member, const QVariantList& args = {}) {
        return Call(QLatin1String(kApplicationPath), kControlInterface, member, args);
    }
    QVariant CtlProperty(const char* name) {
        return Property(QLatin1String(kApplicationPath), kControlInterface, name);
    }
    FakeBackend backend;
};

TEST_F(ControlTest, ActionsReachTheDialogsWithTheirArguments) {
    service->SetControlBackend(&backend);
    for (const QDBusMessage& reply :
         {Ctl("Listen", {QStringLiteral("5555")}),
          Ctl("Call", {QStringLiteral("localhost"), QStringLiteral(" 6000 ")}),
          Ctl("CancelConnect"), Ctl("OpenModem", {N(2)}), Ctl("ModemConnected"),
          Ctl("StartSolitaire", {QStringLiteral("Ann"), QStringLiteral("/d/a.dec")}),
          Ctl("StartHeadToHead", {QStringLiteral("Bob"), QStringLiteral("/d/b.dec")}),
          Ctl("CancelNewGame"), Ctl("Disconnect")}) {
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    EXPECT_EQ(backend.actions,
              QStringList({"Listen 5555", "Call localhost  6000 ", "CancelConnect", "OpenModem 2",
                           "ModemConnected", "StartSolitaire Ann /d/a.dec",
                           "StartHeadToHead Bob /d/b.dec", "CancelNewGame", "Disconnect"}));
}

TEST_F(ControlTest, AFailureCarriesTheDialogsText) {
    service->SetControlBackend(&backend);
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
}

TEST_F(ControlTest, StateReadsFromRouterTableAndDialogs) {
    service->SetControlBackend(&backend);
    StartSolitaire({"Forest", "Island"});
    table.TurnNumber = 3;
    router.CommErrorCount = 4;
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
    router.SetConnection(kConnectInternet, &link);
    EXPECT_EQ(Ctl("Disconnect").type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(link.disconnects, 1);
    EXPECT_EQ(router.ConnectType(), kConnectNone);
}

}  // namespace
}  // namespace tabrillo::automation::test
