#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "AutomationFixture.h"
#include "FakeControlBackend.h"

namespace tabrillo::automation::test {
namespace {

// Holds what one finished run left behind. The exit code of -1 stands for a run that did not exit
// normally, which keeps a crash apart from the codes 0, 1 and 2 that the tests expect.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs tabctl against this process's bus while the event loop serves its calls.
class TabctlTest : public AutomationTest {
  protected:
    // Starts tabctl, feeds it the input and spins a local event loop until it ends. A blocking
    // wait would hang both sides, because the calls tabctl makes are answered by this very thread.
    // An empty working folder leaves the child in the folder of the test process.
    ToolRun Tool(const QStringList& args, const QString& workingFolder = QString(),
                 const QByteArray& input = {}) {
        QProcess process;
        process.setWorkingDirectory(workingFolder);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Replaces any inherited session bus address, so the child meets the test's service and
        // not a program on the user's desktop.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), TestBusAddress());
        process.setProcessEnvironment(env);
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        // A child that cannot be started emits no finished signal, so the error must end the loop
        // as well.
        QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        process.start(QStringLiteral(TABCTL_PATH), args);
        process.write(input);
        // The channel closes once the pending input is written. Without that end of input, a run
        // of "exec -" would go on waiting for more lines.
        process.closeWriteChannel();
        loop.exec();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    // Puts the fixture's own bus name ahead of the command, so the run addresses this service
    // explicitly instead of relying on tabctl's choice of a default.
    QStringList Target(QStringList args) {
        return QStringList{QStringLiteral("--name"), service->OwnName()} + args;
    }
};

TEST_F(TabctlTest, TablePrintsPlayersTurnAndEveryLocation) {
    // Card ids run on through both decks: Ann's are 1 Forest and 2 Island, Bob's is 3 Swamp. The
    // moves then leave one card in each of the field, Ann's deck and Bob's hand.
    StartHeadToHead({"Forest", "Island"}, {"Swamp"});
    // Set by hand since no line here advances the turn; with no turn set the heading reads "Turn:
    // none", as a later test shows.
    table.TurnNumber = 2;
    table.MoveCard(2, kLidField, 10, 10);
    table.MoveCard(3, 5, -1, -1);
    const ToolRun run = Tool(Target({QStringLiteral("table")}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Comparing the whole text also pins the order of locations 0 to 6, the empty ones included,
    // and the wording "1 card" against "0 cards".
    EXPECT_EQ(run.out.toStdString(),
              "Game: game over a connection\n"
              "Turn: 2\n"
              "Player 1: Ann, life 20 (local)\n"
              "Player 2: Bob, life 20\n"
              "playing field (0): 1 card\n"
              "  2 Island\n"
              "player 1 graveyard (1): 0 cards\n"
              "player 1 hand (2): 0 cards\n"
              "player 1 deck (3): 1 card\n"
              "  1 Forest\n"
              "player 2 graveyard (4): 0 cards\n"
              "player 2 hand (5): 1 card\n"
              "  3 Swamp\n"
              "player 2 deck (6): 0 cards\n");
}

TEST_F(TabctlTest, TableAsJsonBeforeAnyGameAndInSolitaire) {
    ToolRun run = Tool(Target({QStringLiteral("table"), QStringLiteral("--json")}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    // A missing key would read as 0 through toInt, so -1 proves that the field is present and says
    // "no game yet".
    EXPECT_EQ(json.value("localPid").toInt(), -1);
    EXPECT_EQ(json.value("turn").toInt(), -1);
    EXPECT_EQ(json.value("players").toArray().at(0).toObject().value("life").toInt(), -1);

    StartSolitaire({"Forest", "Llanowar Elves"});
    run = Tool(Target({QStringLiteral("table"), QStringLiteral("--json")}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(json.value("program").toString(), service->OwnName());
    EXPECT_EQ(json.value("gameMode").toInt(), 2);
    const QJsonArray players = json.value("players").toArray();
    EXPECT_EQ(players.at(0).toObject().value("name").toString(), QStringLiteral("Ann"));
    // Solitaire leaves the second seat in the list with an empty name and life -1, so index 1
    // stays valid for a reader of the JSON.
    EXPECT_EQ(players.at(1).toObject().value("name").toString(), QString());
    EXPECT_EQ(players.at(1).toObject().value("life").toInt(), -1);
    // The array index equals the location number, so entry 3 is player 1's deck. Its cards run
    // from the bottom to the top, which puts card 2 last.
    const QJsonArray deck =
        json.value("locations").toArray().at(3).toObject().value("cards").toArray();
    ASSERT_EQ(deck.size(), 2);
    EXPECT_EQ(deck.at(1).toObject().value("cid").toInt(), 2);
    EXPECT_EQ(deck.at(1).toObject().value("name").toString(), QStringLiteral("Llanowar Elves"));
}

// The phase, the arrows, an exile once it holds a card, and each card's attachment, mark and
// note; the other player's face-down exile names no card.
TEST_F(TabctlTest, TableShowsTheExilesArrowsPhasesAndMarks) {
    StartHeadToHead({"Forest", "Island", "Swamp"}, {"Swamp", "Llanowar Elves"});
    for (const char* line :
         {"movecard 3 0 10 10", "movecard 2 0 60 10", "attach 2 3", "nountap 3 1",
          "setnote 3 \"two words\"", "arrow 1 3 player 2", "showphases 1 1", "setphase 1 5",
          "exile 1", "exilefacedown 5"})
        table.ExecuteCommand(line);
    const ToolRun run = Tool(Target({QStringLiteral("table")}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(),
              "Game: game over a connection\n"
              "Turn: none\n"
              "Player 1: Ann, life 20 (local)\n"
              "Player 2: Bob, life 20\n"
              "Phase: combat\n"
              "Arrow of player 1: card 3 to player 2\n"
              "playing field (0): 2 cards\n"
              "  2 Island (attached to 3)\n"
              "  3 Swamp (doesn't untap) note: two words\n"
              "player 1 graveyard (1): 0 cards\n"
              "player 1 hand (2): 0 cards\n"
              "player 1 deck (3): 0 cards\n"
              "player 2 graveyard (4): 0 cards\n"
              "player 2 hand (5): 0 cards\n"
              "player 2 deck (6): 1 card\n"
              "  4 Swamp\n"
              "player 1 exile (7): 1 card\n"
              "  1 Forest\n"
              "player 2 face-down exile (10): 1 card\n"
              "  5\n");
    EXPECT_FALSE(run.out.contains(QLatin1String("Llanowar")));
}

// Covers both ways a single command can go: exec changes the table and sends the line to the peer,
// while card only reads.
TEST_F(TabctlTest, ExecAndCard) {
    router.SetConnection(kConnectInternet, &link);
    StartSolitaire({"Forest", "Island"});
    ToolRun run =
        Tool(Target({QStringLiteral("exec"), QStringLiteral("drawcard"), QStringLiteral("1")}));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The deck's top is its last card, so drawing from Forest, Island takes card 2 into location
    // 2, Ann's hand.
    EXPECT_EQ(table.Location(2), std::vector<Int16>{2});
    // The separate arguments "drawcard" and "1" arrive as one line joined by a space.
    EXPECT_EQ(link.sent, std::vector<std::string>{"drawcard 1"});

    run = Tool(Target({QStringLiteral("card"), QStringLiteral("2")}));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QStringLiteral("2 Island\n"));
    // Two cards were dealt, so id 3 is the first one outside the game. The call is well formed,
    // hence exit code 1 and not 2.
    run = Tool(Target({QStringLiteral("card"), QStringLiteral("3")}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("tabctl: no card with id 3\n"));
}

TEST_F(TabctlTest, TableShowsCountersTokensAndFaceDownCardsWithoutNamingThem) {
    StartHeadToHead({"Forest", "Island"}, {"Swamp", "Llanowar Elves"});
    // Bob's cards are 3 and 4, so "drawcard 2" takes 4 from the top and it goes face down on Ann's
    // table; her own Island, card 2, follows. The token gets the next free id, 5, which the second
    // addcounter line relies on.
    for (const char* line :
         {"drawcard 2", "playfacedown 4 10 10", "drawcard 1", "playfacedown 2 20 10",
          "addcounter 4 charge 2", "createtoken 1 0 0 \"Goblin\" 1 1", "addcounter 5 \"+1/+1\" 1",
          "addplayercounter 2 poison 3", "addplayercounter 2 energy 1"}) {
        table.ExecuteCommand(line);
    }
    ToolRun run = Tool(Target({QStringLiteral("table")}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Card 2 is named because Ann controls it, card 4 is not. The field lists 2 before 4 although
    // 4 was played first, and energy comes before poison although it was added later, so neither
    // list follows the order of the commands.
    EXPECT_EQ(run.out.toStdString(),
              "Game: game over a connection\n"
              "Turn: none\n"
              "Player 1: Ann, life 20 (local)\n"
              "Player 2: Bob, life 20, 1 energy, 3 poison\n"
              "playing field (0): 3 cards\n"
              "  2 Island (face down)\n"
              "  4 (face down) [2 charge]\n"
              "  5 Goblin (token 1/1) [1 +1/+1]\n"
              "player 1 graveyard (1): 0 cards\n"
              "player 1 hand (2): 0 cards\n"
              "player 1 deck (3): 1 card\n"
              "  1 Forest\n"
              "player 2 graveyard (4): 0 cards\n"
              "player 2 hand (5): 0 cards\n"
              "player 2 deck (6): 1 card\n"
              "  3 Swamp\n");
    EXPECT_FALSE(run.out.contains(QLatin1String("Llanowar")));

    run = Tool(Target({QStringLiteral("table"), QStringLiteral("--json")}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Searching the raw text catches the hidden name in whichever JSON field it might turn up, not
    // just in the card's name.
    EXPECT_FALSE(run.out.contains(QLatin1String("Llanowar")));
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const QJsonArray field =
        json.value("locations").toArray().at(0).toObject().value("cards").toArray();
    // The three entries are cards 2, 4 and 5 in that order, so index 1 below is Bob's hidden card
    // and index 2 the token.
    ASSERT_EQ(field.size(), 3);
    EXPECT_EQ(field.at(1).toObject().value("name").toString(), QString());
    EXPECT_TRUE(field.at(1).toObject().value("faceDown").toBool());
    EXPECT_EQ(field.at(1).toObject().value("counters").toObject().value("charge").toInt(), 2);
    // Power is text, not a number, since a token may have a value such as "*".
    EXPECT_EQ(field.at(2).toObject().value("token").toObject().value("power").toString(),
              QStringLiteral("1"));
    EXPECT_EQ(json.value("players")
                  .toArray()
                  .at(1)
                  .toObject()
                  .value("counters")
                  .toObject()
                  .value("poison")
                  .toInt(),
              3);

    run = Tool(Target({QStringLiteral("card"), QStringLiteral("4")}));
    // The single-card form leaves out the counters: the table command prints the same card with
    // "[2 charge]".
    EXPECT_EQ(run.out, QStringLiteral("4 (face down)\n"));
    run = Tool(Target({QStringLiteral("card"), QStringLiteral("2")}));
    EXPECT_EQ(run.out, QStringLiteral("2 Island (face down)\n"));
}

TEST_F(TabctlTest, ExecRunsSeveralLinesAndStandardInputInOrder) {
    router.SetConnection(kConnectInternet, &link);
    StartSolitaire({"Forest", "Island", "Swamp"});
    // A text with line breaks is several lines, whatever ends them; empty lines are skipped.
    ToolRun run =
        Tool(Target({QStringLiteral("exec"), QStringLiteral("drawcard 1\r\n\nsetlife 1 7")}));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(link.sent, (std::vector<std::string>{"drawcard 1", "setlife 1 7"}));

    // Standard input: more lines than one batch holds, in order.
    link.sent.clear();
    QByteArray input;
    std::vector<std::string> expected;
    for (int i = 0; i < 2500; ++i) {
        const std::string line = "msg line " + std::to_string(i);
        input += QByteArray::fromStdString(line) + (i % 2 ? "\r\n" : "\n");
        expected.push_back(line);
    }
    input += "drawcard 1";  // the last line without its line end
    expected.push_back("drawcard 1");
    run = Tool(Target({QStringLiteral("exec"), QStringLiteral("-")}), QString(), input);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(link.sent, expected);
    EXPECT_EQ(table.Location(2).size(), 2u);
    EXPECT_EQ(table.Players[1].Life, 7);
}

TEST_F(TabctlTest, ExecRefusesAStandardInputLineBeyondItsBound) {
    router.SetConnection(kConnectInternet, &link);
    StartSolitaire({"Forest"});
    const QByteArray input = "msg first\nmsg " + QByteArray(1024 * 1024 + 10, 'x') + "\n";
    const ToolRun run =
        Tool(Target({QStringLiteral("exec"), QStringLiteral("-")}), QString(), input);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, QStringLiteral("tabctl: line 2 of standard input is longer than 1 MiB\n"));
    EXPECT_TRUE(link.sent.empty()) << "nothing runs from a batch that held a line too long";
}

TEST_F(TabctlTest, ListShowsEachProgramAndTheDefault) {
    // Goes without a target, since list asks about the bus as a whole. The service runs inside the
    // test, so the pid shown is the test's own, and as the only program it gets the star.
    const ToolRun run = Tool({QStringLiteral("list")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("%1 pid %2 *\n")
                           .arg(service->OwnName())
                           .arg(QCoreApplication::applicationPid()));
}

TEST_F(TabctlTest, ClearMessagesAndExitCodes) {
    struct Case {
        QStringList args;
        int exitCode;
        const char* errStart;
    };
    const std::vector<Case> cases = {
        {{}, 2, "tabctl: no command given"},
        {{"frobnicate"}, 2, "tabctl: unknown command 'frobnicate'\nTry 'tabctl --help'"},
        {{"card"}, 2, "tabctl: card needs one card id"},
        {{"card", "x"}, 2, "tabctl: card needs one card id"},
        {{"card", "40000"}, 2, "tabctl: card needs one card id"},
        {{"table", "--xml"}, 2, "tabctl: table takes only --json"},
        {{"exec"}, 2, "tabctl: exec needs a command line"},
        {{"--pid", "abc", "table"}, 2, "tabctl: not a process id: abc"},
        {{"--name", "org.tabrillo.Tabrillo.p1", "table"},
         1,
         "tabctl: no Tabrillo program answers as org.tabrillo.Tabrillo.p1"},
        {Target({"listen", "5555"}), 1, "tabctl: This program offers no dialog control"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Tool(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QLatin1String(c.errStart)))
            << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
    }
}

// cancel ends a wait; disconnect while only waiting says there is nothing to disconnect, with
// exit code 1, instead of doing nothing and succeeding.
TEST_F(TabctlTest, CancelAndDisconnectSayWhenThereIsNothingToEnd) {
    FakeBackend backend;
    service->SetControlBackend(&backend);
    ToolRun run = Tool(Target({"cancel"}));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    backend.answer = QStringLiteral("Not connected: there is nothing to disconnect.");
    run = Tool(Target({"disconnect"}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "tabctl: Not connected: there is nothing to disconnect.\n");
    EXPECT_EQ(backend.actions, QStringList({"CancelConnect", "Disconnect"}));
    EXPECT_EQ(Tool(Target({"cancel", "now"})).exitCode, 2);
}

// A deck named relative to the caller's folder reaches the program as that file's absolute path.
TEST_F(TabctlTest, DeckFilesGoByTheCallersFolder) {
    FakeBackend backend;
    // The fake records each action as one line of text instead of starting a game, so the path can
    // be read back exactly as the program received it.
    service->SetControlBackend(&backend);
    QTemporaryDir caller;
    QDir(caller.path()).mkdir("decks");
    // Opening for writing creates an empty file, which is enough: its existence matters here, not
    // its content.
    QFile(caller.filePath("decks/mine.dec")).open(QIODevice::WriteOnly);
    // Guards the test's meaning: if both folders were the same, a path resolved against the wrong
    // process's folder would still look right.
    ASSERT_NE(QDir::currentPath(), caller.path());
    for (const char* command : {"solitaire", "headtohead"}) {
        SCOPED_TRACE(command);
        // The same backend serves both rounds, so the action of the solitaire round must go before
        // the next comparison.
        backend.actions.clear();
        ToolRun run = Tool(Target({command, "Ann", "decks/mine.dec"}), caller.path());
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QString member =
            QString::fromLatin1(command) == "solitaire" ? "StartSolitaire" : "StartHeadToHead";
        EXPECT_EQ(backend.actions,
                  QStringList{member + " Ann " + caller.filePath("decks/mine.dec")});

        // The second file was never created. The error must name the absolute path too, which
        // shows that the caller's folder was applied before the refusal.
        run = Tool(Target({command, "Ann", "decks/other.dec"}), caller.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "tabctl: The deck file does not exist: " +
                               caller.filePath("decks/other.dec") + "\n");
    }
}

TEST_F(TabctlTest, NoProgramRunning) {
    // Takes the only program off the bus while the bus itself keeps running, so tabctl can connect
    // but finds nobody. Both commands go without a name, as a named one fails with a different
    // message.
    service.reset();
    for (const char* command : {"list", "table"}) {
        const ToolRun run = Tool({QLatin1String(command)});
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_EQ(run.err, QStringLiteral("tabctl: no Tabrillo program is running\n")) << command;
    }
}

}  // namespace
}  // namespace tabrillo::automation::test
