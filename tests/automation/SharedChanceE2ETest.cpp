// Two real programs sharing chance, over loopback TCP and over a pseudo-terminal modem cable:
// shuffles, dice, coins, random reveals, a random card and mulligans from both; equal tables;
// both records pass tabrillo-replay --verify, and one contribution changed fails it at its line.
// With chance off in one program the game is as before and neither record can be verified.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "TwoPrograms.h"

namespace tabrillo::automation::test {
namespace {

struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};

ToolRun Tool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(TABRILLO_BIN_DIR "/tabrillo-replay"), args);
    ToolRun r;
    if (!p.waitForFinished(60000))
        return r;
    r.status = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

class SharedChanceE2ETest : public RelayedFixture {
  protected:
    void StartWith(const QStringList& envA, const QStringList& envB) {
        ASSERT_TRUE(dataA.isValid() && dataB.isValid());
        Start(QStringList{QStringLiteral("XDG_DATA_HOME=") + dataA.path()} + envA,
              QStringList{QStringLiteral("XDG_DATA_HOME=") + dataB.path()} + envB);
    }
    // Neither waits for a draw, and the tables agree.
    bool Settled() {
        return !a->Prop("Drawing").toBool() && !b->Prop("Drawing").toBool() &&
               a->Dump() == b->Dump();
    }
    // Rounds of random actions from both programs at once, with plain lines between them.
    void PlayChance(int rounds) {
        for (int round = 0; round < rounds; ++round) {
            for (Program* p : {a.get(), b.get()}) {
                const QString me = QString::number(p->App("LocalPID").toInt());
                const QStringList lines = {
                    "shuffledeck " + me + " 1", "drawcard " + me, "rolldie " + me + " 20 1",
                    "flipcoin " + me + " 0", "revealrandom " + me, "playrandom " + me,
                    round % 2 ? "mulligan " + me : "say " + me + " round " + QString::number(round)};
                for (const QString& line : lines) p->Execute(line);
            }
        }
        ASSERT_TRUE(Program::Until([&] { return Settled(); }));
    }
    QString RecordOf(const QTemporaryDir& data) {
        const QDir games(data.filePath(QStringLiteral("tabrillo/games")));
        const QStringList found = games.entryList({QStringLiteral("*.tabrec")}, QDir::Files);
        return found.size() == 1 ? games.filePath(found[0]) : QString();
    }
    QStringList Told(Program& p, const QString& text) {
        return p.LogLines().filter(text);
    }

    // Both records pass --verify and replay to the live table; one changed contribution fails
    // --verify at its line.
    void ExpectVerified(int atLeast) {
        for (auto [data, p] : {std::pair{&dataA, a.get()}, std::pair{&dataB, b.get()}}) {
            const QString record = RecordOf(*data);
            ASSERT_FALSE(record.isEmpty());
            const ToolRun verified = Tool({QStringLiteral("--verify"), record});
            EXPECT_EQ(verified.status, 0) << verified.err.toStdString();
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral(": (\\d+) random results follow from the "
                                                  "contributions both programs committed to\\.\\n$"))
                    .match(verified.out);
            ASSERT_TRUE(m.hasMatch()) << verified.out.toStdString();
            EXPECT_GE(m.captured(1).toInt(), atLeast);
            const ToolRun replayed = Tool({QStringLiteral("--record"), record, QStringLiteral("--dump")});
            EXPECT_EQ(replayed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).last(), p->Dump());
        }
        QFile file(RecordOf(dataA));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        int drawn = 0;
        int changed = -1;
        for (int i = 0; i < lines.size() && changed < 0; ++i) {
            if (lines[i].contains(QLatin1String(" rolldie ")) && lines[i].contains(QLatin1Char('#')) &&
                ++drawn == 3) {
                changed = i;
                QString& line = lines[i];
                const qsizetype at = line.indexOf(QLatin1Char('#')) + 10;  // player 1's part
                line[at] = line[at] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
            }
        }
        ASSERT_GE(changed, 0);
        const QString forged = dataA.filePath(QStringLiteral("forged.tabrec"));
        QFile out(forged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(lines.join(QLatin1Char('\n')).toUtf8());
        out.close();
        const ToolRun caught = Tool({QStringLiteral("--verify"), forged});
        EXPECT_EQ(caught.status, 1);
        EXPECT_TRUE(caught.err.startsWith(QStringLiteral("tabrillo-replay: ") + forged + ": line " +
                                          QString::number(changed + 1) +
                                          ": A die roll that does not follow from its "
                                          "contributions: player 1's contribution does not "
                                          "match its commitment: rolldie "))
            << caught.err.toStdString();
    }

    QTemporaryDir dataA, dataB;
};

TEST_F(SharedChanceE2ETest, OverLoopbackTcp) {
    StartWith({}, {});
    ConnectOverTcp();
    StartGame();
    if (HasFatalFailure())
        return;
    for (Program* p : {a.get(), b.get()}) {
        EXPECT_EQ(Told(*p, QStringLiteral("Shuffles and dice are shared")).size(), 1);
        EXPECT_TRUE(p->Prop("Extensions").toString().endsWith(QLatin1String(" chance")));
    }
    PlayChance(4);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(a->TableByInterface(), b->TableByInterface());
    // Both logs tell every action once, whatever order two actions at one moment took there.
    QStringList logA = a->LogLines(), logB = b->LogLines();
    logA.sort();
    logB.sort();
    EXPECT_EQ(logA, logB);
    EXPECT_EQ(Told(*a, QStringLiteral("rolls a 20-sided die")).size(), 8);
    EXPECT_TRUE(Told(*a, QStringLiteral("The opponent's program")).isEmpty());
    ExpectVerified(2 + 8 * 5 + 4);
}

TEST_F(SharedChanceE2ETest, OverAPseudoTerminalModemCable) {
    PtyLine line;
    ASSERT_TRUE(line.ok()) << "no pseudo-terminals";
    StartWith({QStringLiteral("TABRILLO_COMM2=") + line.slave(0)},
              {QStringLiteral("TABRILLO_COMM3=") + line.slave(1)});
    ASSERT_EQ(a->Ctl("OpenModem", {N(2)}).type(), QDBusMessage::ReplyMessage);
    ASSERT_EQ(b->Ctl("OpenModem", {N(3)}).type(), QDBusMessage::ReplyMessage);
    ASSERT_EQ(a->Ctl("ModemConnected").type(), QDBusMessage::ReplyMessage);
    ASSERT_EQ(b->Ctl("ModemConnected").type(), QDBusMessage::ReplyMessage);
    StartGame();
    if (HasFatalFailure())
        return;
    PlayChance(2);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(a->TableByInterface(), b->TableByInterface());
    EXPECT_EQ(a->Prop("CommErrorCount").toInt() + b->Prop("CommErrorCount").toInt(), 0);
    ExpectVerified(2 + 4 * 5 + 2);
}

// Chance off in Bob's program: the game is played as before, the numbers the lines carry are the
// results, and neither record can be verified.
TEST_F(SharedChanceE2ETest, WithChanceOffInOneProgramTheGameIsAsBefore) {
    StartWith({}, {QStringLiteral("TABRILLO_EXTENSIONS=-chance")});
    ConnectOverTcp();
    StartGame();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Told(*a, QStringLiteral("The opponent's program does not share chance: each side "
                                      "chooses its own shuffles."))
                  .size(),
              1);
    EXPECT_TRUE(Told(*b, QStringLiteral("share")).isEmpty());
    const QString ann = QString::number(a->App("LocalPID").toInt());
    a->Execute("rolldie " + ann + " 6 4");
    a->Execute("flipcoin " + ann + " 1");
    ASSERT_TRUE(Program::Until([&] { return Told(*b, QStringLiteral("flips a coin")).size() == 1; }));
    EXPECT_EQ(Told(*b, QStringLiteral("rolls a 6-sided die")),
              QStringList{QStringLiteral("@ Ann rolls a 6-sided die: 4.")});
    EXPECT_EQ(Told(*b, QStringLiteral("flips a coin")),
              QStringList{QStringLiteral("@ Ann flips a coin: tails.")});
    EXPECT_EQ(a->Dump(), b->Dump());
    for (const QTemporaryDir* data : {&dataA, &dataB}) {
        const ToolRun verified = Tool({QStringLiteral("--verify"), RecordOf(*data)});
        EXPECT_EQ(verified.status, 1);
        EXPECT_TRUE(verified.err.contains(QStringLiteral("chance was not shared in this game")))
            << verified.err.toStdString();
    }
}

}  // namespace
}  // namespace tabrillo::automation::test
