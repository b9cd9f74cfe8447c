// Two real programs on the offscreen platform, driven only through the automation interface.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>

#include "TwoPrograms.h"

namespace tabrillo::automation::test {
namespace {

// Lines a player could make, for a table of cardCount cards.
QString RandomLine(Lcg& rng, int localPid, int remotePid, int cardCount) {
    const int cid = rng.Below(cardCount) + 1;
    switch (rng.Below(11)) {
        case 0:
            return QStringLiteral("drawcard %1").arg(localPid);
        case 1:
            return QStringLiteral("movecard %1 0 %2 %3")
                .arg(cid)
                .arg(rng.Below(500))
                .arg(rng.Below(300));
        case 2:
            return QStringLiteral("movecard %1 %2 -1 -1").arg(cid).arg(rng.Below(6) + 1);
        case 3:
            return QStringLiteral("tapcard %1").arg(cid);
        case 4:
            return QStringLiteral("untapcard %1").arg(cid);
        case 5:
            return QStringLiteral("setlife %1 %2").arg(localPid).arg(rng.Below(40) - 5);
        case 6:
            return QStringLiteral("say %1 line %2  with  spaces")
                .arg(localPid)
                .arg(rng.Below(1000));
        case 7:
            return QStringLiteral("shuffledeck %1 %2").arg(localPid).arg(rng.Below(86400));
        case 8:
            return QStringLiteral("setcardcontroller %1 %2").arg(cid).arg(remotePid);
        case 9:
            return QStringLiteral("nextturn");
        default:
            return QStringLiteral("drawcard %1").arg(localPid);
    }
}

class TwoProgramsTest : public TwoProgramsFixture {
  protected:
    void ExpectOk(const QDBusMessage& reply) {
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

    void ConnectOverTcp() {
        // Port 0: the system picks a free port, and the control interface tells which.
        ExpectOk(a->Ctl("Listen", {QStringLiteral("0")}));
        EXPECT_EQ(a->Prop("ConnectStatus").toString(), QStringLiteral("Listening..."));
        int port = a->Prop("ListenPort").toInt();
        ASSERT_GT(port, 0);
        // A wait is no connection: Disconnect says so and leaves it; Cancel ends it.
        EXPECT_EQ(a->Ctl("Disconnect").errorMessage(),
                  QStringLiteral("Not connected: there is nothing to disconnect."));
        EXPECT_EQ(a->Prop("ListenPort").toInt(), port);
        ExpectOk(a->Ctl("CancelConnect"));
        EXPECT_EQ(a->Prop("ListenPort").toInt(), 0);
        EXPECT_EQ(a->Prop("ConnectStatus").toString(), QString());
        EXPECT_EQ(a->Ctl("CancelConnect").errorMessage(),
                  QStringLiteral("No call or wait is under way: there is nothing to cancel."));
        ExpectOk(a->Ctl("Listen", {QStringLiteral("0")}));
        port = a->Prop("ListenPort").toInt();
        ASSERT_GT(port, 0);
        // The dialog's own checks answer a wrong port.
        EXPECT_EQ(
            b->Ctl("Call", {QStringLiteral("127.0.0.1"), QStringLiteral("55x")}).errorMessage(),
            QStringLiteral("Invalid port specified."));
        ExpectOk(b->Ctl("Call", {QStringLiteral("127.0.0.1"), QString::number(port)}));
        for (Program* p : {a.get(), b.get()}) {
            ASSERT_TRUE(Program::Until([&] { return p->Prop("ConnectType").toInt() == 2; }));
            EXPECT_EQ(p->Prop("ConnectionText").toString(),
                      QStringLiteral("Connected via internet"));
        }
    }

    // Neither program waits for a draw, and both tables and logs since the game began agree.
    bool Settled() {
        return !a->Prop("Drawing").toBool() && !b->Prop("Drawing").toBool() &&
               a->LogLines().mid(logStartA) == b->LogLines().mid(logStartB) &&
               a->Dump() == b->Dump();
    }
    int logStartA = 0;
    int logStartB = 0;

    // Head to head from both sides, until both tables are set up and equal.
    void StartGame() {
        ExpectOk(a->Ctl("StartHeadToHead", {a->player(), a->deck()}));
        ExpectOk(b->Ctl("StartHeadToHead", {b->player(), b->deck()}));
        for (Program* p : {a.get(), b.get()}) {
            ASSERT_TRUE(Program::Until([&] {
                return !p->Prop("SetupBusy").toBool() && p->Prop("TurnNumber").toInt() == 1 &&
                       p->Prop("GameMode").toInt() == 1;
            })) << p->name().toStdString()
                << " " << p->Prop("SetupStatus").toString().toStdString();
        }
        // Each side's opening shuffle and draw may reach the two logs in different orders, but
        // the tables agree once both sides are done.
        ASSERT_TRUE(Program::Until([&] {
            return !a->Prop("Drawing").toBool() && !b->Prop("Drawing").toBool() &&
                   a->Dump() == b->Dump();
        }));
    }

    // Lines from the player at p, until the other table has logged them too; p's log lines.
    QStringList PlayFrom(Program& p, const QStringList& lines) {
        const int startA = static_cast<int>(a->LogLines().size());
        const int startB = static_cast<int>(b->LogLines().size());
        for (const QString& line : lines) p.Execute(line);
        EXPECT_TRUE(Program::Until([&] {
            const QStringList logA = a->LogLines().mid(startA);
            return logA.size() >= lines.size() && logA == b->LogLines().mid(startB) &&
                   a->Dump() == b->Dump();
        })) << lines.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(a->Dump(), b->Dump()) << lines.join(QStringLiteral(" | ")).toStdString();
        return (&p == a.get() ? a->LogLines().mid(startA) : b->LogLines().mid(startB));
    }

    // Head to head from both sides, then lines from both; the tables and logs must agree.
    void PlayAndCompare() {
        StartGame();
        if (HasFatalFailure())
            return;
        const QStringList firstMessages = {a->Prop("LastMessage").toString(),
                                           b->Prop("LastMessage").toString()};
        EXPECT_TRUE(firstMessages.contains(QStringLiteral("You are the first player.")));
        EXPECT_TRUE(firstMessages.contains(QStringLiteral(" You are the second player.")));
        const int cards = a->Prop("CardCount").toInt();
        ASSERT_EQ(cards, 120);
        logStartA = static_cast<int>(a->LogLines().size());
        logStartB = static_cast<int>(b->LogLines().size());

        // Turns of a few lines from one side, then the other: a player acts when the peer's
        // last action has arrived, as two people at a table do.
        Lcg rng{12345};
        int sent = 0;
        QStringList expected;
        for (int turn = 0; sent < 300; ++turn) {
            Program& p = turn % 2 == 0 ? *a : *b;
            const int local = p.App("LocalPID").toInt();
            const int remote = p.App("RemotePID").toInt();
            const int run = rng.Below(6) + 1;
            for (int i = 0; i < run; ++i, ++sent) {
                const QString line = turn % 9 == 4 && i == 0
                                         ? QStringLiteral("NotACommand 1")
                                         : RandomLine(rng, local, remote, cards);
                p.Execute(line);
            }
            // Equal logs alone do not say the turn has arrived: a line that leaves a card where
            // it is, or moves it on the field, logs nothing, and lines after a shuffle wait for
            // its draw. Started before it arrives, the next turn would race it, and two tables
            // acting at the same moment can end different.
            ASSERT_TRUE(Program::Until([&] { return Settled(); })) << "after turn " << turn;
        }
        EXPECT_EQ(a->Dump(), b->Dump());
        EXPECT_EQ(a->TableByInterface(), b->TableByInterface());
        const QStringList playA = a->LogLines().mid(logStartA);
        // Nearly every line logs one line; a move that leaves a card in place logs nothing.
        EXPECT_GT(playA.size(), 250);
        EXPECT_EQ(playA, b->LogLines().mid(logStartB));
        EXPECT_TRUE(playA.contains(QStringLiteral("@ Illegal command received.")));
        // Both sides see each other as the other player.
        EXPECT_EQ(a->App("LocalPID").toInt(), b->App("RemotePID").toInt());
        EXPECT_EQ(a->App("RemotePID").toInt(), b->App("LocalPID").toInt());
    }
};

TEST_F(TwoProgramsTest, HeadToHeadOverLoopbackTcp) {
    Start({}, {});
    ConnectOverTcp();
    PlayAndCompare();
}

// Every table action from one real program reaches the other over TCP: both tables stay equal,
// both logs tell the same sentences, and the other program's bus never names a face-down card.
// Chance is not shared here, so the numbers the lines carry are the ones that count (drawn
// results are FairChanceTest's).
TEST_F(TwoProgramsTest, TableActionsOverLoopbackTcp) {
    Start({QStringLiteral("TABRILLO_EXTENSIONS=-chance")},
          {QStringLiteral("TABRILLO_EXTENSIONS=-chance")});
    ConnectOverTcp();
    StartGame();
    if (HasFatalFailure())
        return;
    const int ann = a->App("LocalPID").toInt();
    const int bob = b->App("LocalPID").toInt();
    const auto lid = [](int pid, int kind) { return 3 * pid - kind + 1; };
    const QList<int> hand = a->Cards(lid(ann, 2));
    ASSERT_GE(hand.size(), 4);
    const int hidden = hand[0], shown = hand[1], revealed = hand[2];
    const QString hiddenName = a->Card(hidden, "Name").toString();
    const QString cards = QString::number(a->Prop("CardCount").toInt());
    const auto line = [](const char* format, auto... args) {
        QString s = QLatin1String(format);
        ((s = s.arg(args)), ...);
        return s;
    };

    QStringList told =
        PlayFrom(*a, {line("playfacedown %1 100 100", hidden),
                      line("addcounter %1 \"+1/+1\" 2", hidden), line("tapcard %1", hidden)});
    EXPECT_EQ(told, (QStringList{"@ Ann plays a card face down.",
                                 "@ Ann puts 2 +1/+1 counters on a face-down card (now 2).",
                                 "@ Taps a face-down card"}));
    EXPECT_EQ(a->Card(hidden, "Name").toString(), hiddenName);
    EXPECT_TRUE(b->Card(hidden, "FaceDown").toBool());
    EXPECT_EQ(b->Card(hidden, "Name").toString(), QString());
    EXPECT_FALSE(b->Dump().contains(
        QStringLiteral("\"cid\":%1,\"name\":\"%2\"").arg(hidden).arg(hiddenName)));

    const QList<int> deck = a->Cards(lid(ann, 1));
    ASSERT_GE(deck.size(), 3);
    const int t1 = deck[deck.size() - 1], t2 = deck[deck.size() - 2], t3 = deck[deck.size() - 3];
    told = PlayFrom(
        *a, {line("movecard %1 0 200 100", shown), line("addcounter %1 charge 3", shown),
             line("removecounter %1 charge 1", shown), line("setcounter %1 charge 5", shown),
             line("addplayercounter %1 poison 2", ann), line("setplayercounter %1 poison 1", ann),
             line("removeplayercounter %1 poison 1", ann),
             line("createtoken %1 300 100 \"Goblin\" 1 1 \"Haste\"", ann),
             line("lookattop %1 3", ann), line("arrangetop %1 2 1 %2 %3 %4", ann, t2, t3, t1),
             line("revealcard %1 %2", ann, revealed), line("revealrandom %1 1", ann),
             line("revealhand %1", ann), line("tobottom %1", cards.toInt() + 1),
             line("tobottom %1", shown), line("rolldie %1 6 4", ann), line("flipcoin %1 1", ann),
             line("mulligan %1 4711", ann), line("turnfaceup %1", hidden)});
    ASSERT_EQ(told.size(), 19);
    EXPECT_TRUE(told[1].endsWith(QLatin1String(" charge counters on ") +
                                 b->Card(shown, "Name").toString() + " (now 3)."))
        << told[1].toStdString();
    EXPECT_EQ(told[4], "@ Ann gets 2 poison counters (now 2).");
    EXPECT_EQ(told[7], "@ Ann creates the token Goblin (1/1).");
    EXPECT_EQ(told[8], "@ Ann looks at the top 3 cards of the deck.");
    EXPECT_EQ(told[9], "@ Ann puts 2 cards on top of the deck and 1 on the bottom.");
    EXPECT_EQ(told[13], "@ Ann removes the token Goblin from the game.");
    EXPECT_EQ(told[15], "@ Ann rolls a 6-sided die: 4.");
    EXPECT_EQ(told[16], "@ Ann flips a coin: tails.");
    EXPECT_TRUE(told[17].startsWith(QLatin1String("@ Ann takes a mulligan and draws ")));
    EXPECT_EQ(told[18], "@ Ann turns " + hiddenName + " face up.");
    EXPECT_EQ(b->Card(hidden, "Name").toString(), hiddenName);
    EXPECT_TRUE(b->Card(cards.toInt() + 1, "Token").toBool());

    // Exile, arrows, attached cards, the phases, the mark and a note; the face-down exile keeps
    // its card's name from the other table.
    const QList<int> now = a->Cards(lid(ann, 2));
    ASSERT_GE(now.size(), 4);
    const int host = now[0], aura = now[1], gone = now[2], secret = now[3];
    const auto name = [&](int cid) { return a->Card(cid, "Name").toString(); };
    told = PlayFrom(*a, {line("movecard %1 0 40 200", host), line("movecard %1 0 140 200", aura),
                         line("attach %1 %2", aura, host),
                         line("arrow %1 %2 player %3", ann, host, bob), line("nountap %1 1", host),
                         line("setnote %1 \"+2/+2 until end of turn\"", host),
                         line("showphases %1 1", ann), line("setphase %1 5", ann),
                         line("exile %1", gone), line("exilefacedown %1", secret)});
    ASSERT_EQ(told.size(), 10);
    EXPECT_EQ(told[2], "@ Ann attaches " + name(aura) + " to " + name(host));
    EXPECT_EQ(told[3], "@ Ann points " + name(host) + " at Bob");
    EXPECT_EQ(told[9], "@ Ann exiles a card face down from hand.");
    EXPECT_EQ(b->Card(aura, "AttachedTo").toInt(), host);
    EXPECT_TRUE(b->Card(host, "NoUntap").toBool());
    EXPECT_EQ(b->Card(host, "Note").toString(), "+2/+2 until end of turn");
    EXPECT_EQ(b->Prop("Phase", kApplicationInterface).toInt(), 5);
    EXPECT_EQ(b->App("Arrows").toStringList(), QStringList{line("%1 %2 player %3", ann, host, bob)});
    EXPECT_EQ(b->Cards(6 + ann), QList<int>{gone});
    EXPECT_EQ(b->Cards(8 + ann), QList<int>{secret});
    EXPECT_EQ(b->Card(secret, "Name").toString(), QString());
    EXPECT_EQ(a->Card(secret, "Name").toString(), name(secret));
    EXPECT_FALSE(name(secret).isEmpty());

    // And the other way round.
    const QList<int> bobHand = b->Cards(lid(bob, 2));
    ASSERT_FALSE(bobHand.isEmpty());
    told = PlayFrom(*b, {line("revealcard %1 %2", bob, bobHand[0]), line("rolldie %1 20 17", bob)});
    EXPECT_EQ(told.value(1), "@ Bob rolls a 20-sided die: 17.");
    EXPECT_EQ(a->TableByInterface(), b->TableByInterface());
}

// One program with the table actions switched off (or every extension): neither sends one, the
// bus of each refuses them with a clear error, and the logs show only the plain line after them.
TEST_F(TwoProgramsTest, WithTheActionsOffInOneProgramNoneIsSentEitherWay) {
    for (const char* spec : {"-actions", "none"}) {
        SCOPED_TRACE(spec);
        Start({}, {QStringLiteral("TABRILLO_EXTENSIONS=") + QLatin1String(spec)});
        ConnectOverTcp();
        StartGame();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(a->Prop("Extensions").toString(),
                  QLatin1String(spec) == QLatin1String("none") ? "checked" : "resume checked sync codes chance");
        const int ann = a->App("LocalPID").toInt();
        const int bob = b->App("LocalPID").toInt();
        const int startA = static_cast<int>(a->LogLines().size());
        const int startB = static_cast<int>(b->LogLines().size());
        const QString card = QString::number(a->Cards(3 * ann - 1).value(0));
        for (const QString& line :
             {QStringLiteral("rolldie %1 6 4").arg(ann), QStringLiteral("flipcoin %1 1").arg(ann),
              QStringLiteral("addplayercounter %1 poison 1").arg(bob),
              QStringLiteral("playfacedown %1 10 10").arg(card),
              QStringLiteral("createtoken %1 50 50 Goblin").arg(ann),
              QStringLiteral("exile %1").arg(card), QStringLiteral("showphases %1 1").arg(ann)}) {
            const QDBusMessage reply = a->Call(kApplicationInterface, "Execute", {line});
            EXPECT_EQ(reply.errorName(), QLatin1String(kErrorNotOffered)) << line.toStdString();
        }
        EXPECT_EQ(
            b->Call(kApplicationInterface, "Execute", {QStringLiteral("rolldie %1 6 2").arg(bob)})
                .errorName(),
            QLatin1String(kErrorNotOffered));
        // The plain line after them is all either table shows.
        PlayFrom(*a, {QStringLiteral("say %1 still here").arg(ann)});
        const QStringList told = {QStringLiteral("@ Ann says: 'still here'")};
        EXPECT_EQ(a->LogLines().mid(startA), told);
        EXPECT_EQ(b->LogLines().mid(startB), told);
        a.reset();
        b.reset();
    }
}

TEST_F(TwoProgramsTest, HeadToHeadOverSerialLinksOnPseudoTerminals) {
    PtyLine line;
    ASSERT_TRUE(line.ok()) << "no pseudo-terminals";
    Start({QStringLiteral("TABRILLO_COMM2=") + line.slave(0)},
          {QStringLiteral("TABRILLO_COMM3=") + line.slave(1)});
    // Connected refused while no port is open, as the dialog's menu does.
    EXPECT_EQ(a->Ctl("ModemConnected").errorName(), QLatin1String(kErrorFailed));
    ExpectOk(a->Ctl("OpenModem", {N(2)}));
    ExpectOk(b->Ctl("OpenModem", {N(3)}));
    ExpectOk(a->Ctl("ModemConnected"));
    ExpectOk(b->Ctl("ModemConnected"));
    for (Program* p : {a.get(), b.get()}) {
        EXPECT_EQ(p->Prop("ConnectType").toInt(), 1);
        EXPECT_EQ(p->Prop("ConnectionText").toString(), QStringLiteral("Connected via modem"));
    }
    PlayAndCompare();
    EXPECT_EQ(a->Prop("CommErrorCount").toInt(), 0);
    EXPECT_EQ(b->Prop("CommErrorCount").toInt(), 0);
}

// The one game record in a data folder; "" when there is not exactly one.
QString RecordPath(const QTemporaryDir& data) {
    const QDir games(data.filePath(QStringLiteral("tabrillo/games")));
    const QStringList records = games.entryList({QStringLiteral("*.tabrec")}, QDir::Files);
    return records.size() == 1 ? games.filePath(records[0]) : QString();
}

QString ReplayedDump(const QTemporaryDir& data, int* exitCode) {
    const QString record = RecordPath(data);
    return record.isEmpty() ? QString() : ReplayedRecordDump(record, exitCode);
}

TEST_F(TwoProgramsTest, EachProgramsGameRecordReplaysToItsTableAlsoAfterAKill) {
    QTemporaryDir dataA, dataB;
    ASSERT_TRUE(dataA.isValid() && dataB.isValid());
    Start({QStringLiteral("XDG_DATA_HOME=") + dataA.path()},
          {QStringLiteral("XDG_DATA_HOME=") + dataB.path()});
    ExpectOk(a->Ctl("Listen", {QStringLiteral("0")}));
    const int port = a->Prop("ListenPort").toInt();
    ExpectOk(b->Ctl("Call", {QStringLiteral("127.0.0.1"), QString::number(port)}));
    for (Program* p : {a.get(), b.get()})
        ASSERT_TRUE(Program::Until([&] { return p->Prop("ConnectType").toInt() == 2; }));
    PlayAndCompare();

    // Written as the game goes: both records replay to the live tables while the game is on.
    int status = -1;
    EXPECT_TRUE(Program::Until([&] { return ReplayedDump(dataA, &status) == a->Dump(); }));
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(Program::Until([&] { return ReplayedDump(dataB, &status) == b->Dump(); }));
    EXPECT_EQ(status, 0);
    // Each side's own lines came through the automation interface, the other's over the link,
    // the opening shuffle and hand from the program itself.
    for (const QTemporaryDir* data : {&dataA, &dataB}) {
        QFile file(RecordPath(*data));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.contains("\nA ") && text.contains("\nP ") &&
                    QString::fromUtf8(text).contains(
                        QRegularExpression(QStringLiteral("\nL \\d+ shuffledeck"))));
    }

    // A few more lines, then Ann's program is killed outright: her record keeps every line.
    for (const char* line : {"drawcard 1", "drawcard 2", "setlife 1 3", "nextturn"})
        a->Execute(QString::fromLatin1(line));
    const QString lastA = a->Dump();
    // Bob has them all before the kill: lines still in Ann's send buffer die with her. Ann's
    // record has them too once their place in the order both sides keep is certain (the
    // player 1 program confirms the other's lines within a round trip).
    ASSERT_TRUE(Program::Until([&] { return b->Dump() == lastA; }));
    ASSERT_TRUE(Program::Until([&] { return ReplayedDump(dataA, &status) == lastA; }));
    const qint64 pid = a->name().section(QLatin1Char('p'), -1).toLongLong();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    // Gone once the bus has noticed its connection close.
    ASSERT_TRUE(Program::Until([&] {
        return !QDBusConnection::sessionBus().interface()->isServiceRegistered(a->name()).value();
    }));
    EXPECT_EQ(ReplayedDump(dataA, &status), lastA);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(b->Dump(), lastA);
    EXPECT_EQ(ReplayedDump(dataB, &status), lastA);
}

}  // namespace
}  // namespace tabrillo::automation::test
