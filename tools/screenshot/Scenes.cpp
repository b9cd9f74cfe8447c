/*
 * Stages the README scenes by sending the table the same text commands that play uses, then grabs
 * the window concerned into a picture file. Ann's actions go through the router's SendCommand and
 * Bob's through HandleIncoming, as if his program had sent them. StageTableActions and LookScene
 * build on a game already in progress, while RevealScene and MarksScene set the table up anew for
 * two players. The card ids in the commands are looked up from the table just before use, so the
 * order of the lines matters. The scene functions that write a picture return 0 or 1, ready to be
 * an exit status.
 */
#include "Scenes.h"

#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cstdio>

#include <QDir>
#include <QTemporaryDir>

#include "app/ProgramStart.h"
#include "ui/replay/ReplayWindows.h"
#include "ui/replay/frmReplay.h"
#include "core/table/Tokenizer.h"
#include "ui/arena/ArenaField.h"
#include "ui/actions/frmLookAtTop.h"
#include "ui/actions/frmReveal.h"

namespace tabrillo::screenshot {

namespace {

std::string Num(int n) {
    return std::to_string(n);
}

// The card lying on the field with its top-left corner at a place; 0 when none does.
int CardAt(const Table& table, std::pair<int, int> place) {
    // Card ids start at 1, which leaves 0 free to mean that no card was found. The coordinates
    // must match exactly, and if two cards share a place the lower id wins.
    for (int cid = 1; cid <= table.CardCount(); ++cid) {
        const Card& c = table.CardAt(cid);
        if (c.Location == kLidField && c.LocationX == place.first && c.LocationY == place.second)
            return cid;
    }
    return 0;
}

int Save(const QImage& image, const QString& path) {
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

}  // namespace

// Reads entries 0 and 2 of both lists, so each needs at least three places.
void StageTableActions(Program& program, const Places& big, const Places& small) {
    Table& table = *program.table;
    Router& router = *program.router;
    // Finds the card by its place at the time of the call. A place left empty, as when the hand
    // was too small to fill it, is passed over without a message.
    const auto counter = [&](std::pair<int, int> place, const char* name, int n) {
        if (const int cid = CardAt(table, place))
            router.SendCommand(CardCounterLine(CounterOp::Add, static_cast<Int16>(cid), name, n));
    };
    counter(big[0], "+1/+1", 2);
    counter(big[2], "+1/+1", 1);
    counter(big[2], "charge", 3);
    counter(big[2], "time", 4);
    counter(small[0], "+1/+1", 3);
    counter(small[2], "-1/-1", 1);
    counter(small[2], "charge", 2);
    router.SendCommand(CreateTokenLine(1, 376, 16, {"Spirit", "1", "1", "Flying"}));
    // The token just created has the highest id, so CardCount() names it: with 60 cards before,
    // the token is 61. This line and the next must come before another card is created.
    router.SendCommand("asbigcard " + Num(table.CardCount()));
    router.SendCommand(
        CardCounterLine(CounterOp::Add, static_cast<Int16>(table.CardCount()), "+1/+1", 1));
    router.SendCommand(CreateTokenLine(1, 338, 130, {"Goblin", "1", "1", "Haste"}));
    const auto hand = table.Location(GetLID(1, kKindHand));
    // With fewer than two cards in hand the face-down pair is left out, and the rest of the scene
    // still works.
    if (hand.size() >= 2) {
        router.SendCommand("playfacedown " + Num(hand[0]) + " 16 190");
        router.SendCommand("playfacedown " + Num(hand[1]) + " 62 190");
        router.SendCommand("tapcard " + Num(hand[1]));
    }
    router.SendCommand(PlayerCounterLine(CounterOp::Add, 1, "poison", 2));
}

int LookScene(Program& program, const char* out) {
    program.router->SendCommand("lookattop 1 4");
    frmLookAtTop& look = program.arena->LookAtTopWindow();
    // Rows count from 0, so this is the second of the four cards. The real button is clicked,
    // which sends the card to the bottom the way a player would.
    look.lbTop->setCurrentRow(1);
    QTest::mouseClick(look.btnToBottom, Qt::LeftButton);
    look.lbTop->setCurrentRow(0);
    // Lets Qt handle pending events, so the window is laid out and painted in its new state before
    // it is grabbed.
    QTest::qWait(50);
    return Save(look.grab().toImage(), QString::fromLocal8Bit(out));
}

int RevealScene(Program& program, const std::string& annDeck, const std::string& bobDeck,
                const char* out) {
    Table& table = *program.table;
    Router& router = *program.router;
    // A fixed seed, with the fixed shuffle numbers below, is there to give the same hands and so
    // the same picture on each run.
    table.Rng().Seed(2024);
    table.InitTable();
    table.GameMode = kModeConnected;
    table.LocalPID = 1;
    table.RemotePID = 2;
    table.LoadDecks(QuoteText("Ann") + " " + annDeck, QuoteText("Bob") + " " + bobDeck);
    table.TurnNumber = 1;
    table.RefreshStatus();
    // Bob's lines, as they arrive from his program.
    for (const char* line : {"shuffledeck 1 11", "shuffledeck 2 22"}) router.HandleIncoming(line);
    for (int i = 0; i < 7; ++i) {
        router.SendCommand("drawcard 1");
        router.HandleIncoming("drawcard 2");
    }
    // Read once the draws are done. The ids are used after cards have begun to leave the hand, so
    // both hands are looked up before their first card is played.
    const auto annHand = table.Location(GetLID(1, kKindHand));
    router.SendCommand("movecard " + Num(annHand[0]) + " 0 16 16");
    router.SendCommand("movecard " + Num(annHand[1]) + " 0 62 16");
    const auto bobHand = table.Location(GetLID(2, kKindHand));
    router.HandleIncoming("movecard " + Num(bobHand[0]) + " 0 16 120");
    router.HandleIncoming("playfacedown " + Num(bobHand[1]) + " 62 120");
    router.HandleIncoming("addcounter " + Num(bobHand[1]) + " \"+1/+1\" 1");
    // Comes last, after two of Bob's seven cards have been played, so that five are left in his
    // hand to reveal.
    router.HandleIncoming("revealhand 2");

    frmArena& arena = *program.arena;
    arena.resize(720, 440);
    QTest::qWait(50);
    const QString path = QString::fromLocal8Bit(out);
    QString tablePath = path;
    // "shot.png" gives "shot-table.png", and a name without the ending, "shot", gives the same.
    // The comparison is case-sensitive.
    if (tablePath.endsWith(QStringLiteral(".png")))
        tablePath.chop(4);
    tablePath += QStringLiteral("-table.png");
    // The table is written first; if that fails, the reveal picture is not attempted.
    if (Save(arena.grab().toImage(), tablePath) != 0)
        return 1;
    return Save(arena.RevealWindow().grab().toImage(), path);
}

int MarksScene(Program& program, const std::string& annDeck, const std::string& bobDeck,
               const char* out, int zoom, bool replay) {
    Table& table = *program.table;
    Router& router = *program.router;
    table.Rng().Seed(2024);
    table.InitTable();
    table.GameMode = kModeConnected;
    table.LocalPID = 1;
    table.RemotePID = 2;
    table.LoadDecks(QuoteText("Ann") + " " + annDeck, QuoteText("Bob") + " " + bobDeck);
    table.TurnNumber = 1;
    table.RefreshStatus();
    for (const char* line : {"shuffledeck 1 11", "shuffledeck 2 22"}) router.HandleIncoming(line);
    for (int i = 0; i < 7; ++i) {
        router.SendCommand("drawcard 1");
        router.HandleIncoming("drawcard 2");
    }
    // The lines below use cards 0 to 6 of Ann's hand, all seven drawn above, so drawing fewer
    // would index past its end.
    const auto ann = table.Location(GetLID(1, kKindHand));
    const auto bob = table.Location(GetLID(2, kKindHand));
    const auto mine = [&](size_t i) { return Num(ann[i]); };
    const auto his = [&](size_t i) { return Num(bob[i]); };
    // Ann's side: a creature with two cards attached and a note, one that doesn't untap.
    for (const std::string& line :
         {"movecard " + mine(0) + " 0 30 150", "movecard " + mine(1) + " 0 200 40",
          "movecard " + mine(2) + " 0 120 150", "movecard " + mine(3) + " 0 290 150",
          "attach " + mine(2) + " " + mine(0), "attach " + mine(3) + " " + mine(0),
          "setnote " + mine(0) + " \"+2/+2 until end of turn\"", "tapcard " + mine(1),
          "nountap " + mine(1) + " 1", std::string("showphases 1 1"), std::string("setphase 1 5")})
        router.SendCommand(line);
    // Bob's, from his program: a card pointing at one of Ann's.
    for (const std::string& line :
         {"movecard " + his(0) + " 0 330 40", "movecard " + his(1) + " 0 400 150",
          "arrow 2 " + his(1) + " card " + mine(0), "setnote " + his(0) + " \"blocks\""})
        router.HandleIncoming(line);
    // Ann's arrow points at Bob's first card, so it has to follow the lines that put that card on
    // the field.
    router.SendCommand("arrow 1 " + mine(1) + " card " + his(0));
    router.SendCommand("arrow 1 " + mine(0) + " player 2");
    // Two cards in Ann's exile and one face down, her exile in the card list.
    for (const std::string& line :
         {"exile " + mine(4), "exile " + mine(5), "exilefacedown " + mine(6)})
        router.SendCommand(line);
    const QString path = QString::fromLocal8Bit(out);
    if (replay) {
        program.history.reset();  // the game ends, and its record with it
        // Relies on the caller having pointed XDG_DATA_HOME at a fresh folder before the program
        // started. The first record found is then this game's and not one of the user's own.
        const QDir games(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/tabrillo/games"));
        const QStringList found = games.entryList({QStringLiteral("*.tabrec")}, QDir::Files);
        QString error;
        if (found.isEmpty() || !program.replays->Open(games.filePath(found[0]), &error)) {
            std::fprintf(stderr, "cannot open the game's record: %s\n", qPrintable(error));
            return 1;
        }
        frmReplay& w = *program.replays->Windows().back();
        w.resize(860, 540);
        w.GoTo(w.LineCount());
        QTest::qWait(50);
        return Save(w.grab().toImage(), path);
    }
    frmArena& arena = *program.arena;
    // Chosen by position, so it depends on the order of the combo box's entries.
    arena.cmbCardListView->setCurrentIndex(3);
    // Above 100 percent the window grows to keep the scene in view. The half percent of slack in
    // the loop below keeps a zoom of 149.99 from taking one more step when 150 is wanted.
    arena.resize(zoom > 100 ? QSize(1180, 820) : QSize(720, 440));
    while (arena.Zoom() * 100 < zoom - 0.5) arena.ZoomIn();
    // Scrolled back to the top-left corner only after resizing and zooming, as both can change the
    // scroll range and position.
    arena.pbArena->horizontalScrollBar()->setValue(0);
    arena.pbArena->verticalScrollBar()->setValue(0);
    QTest::qWait(50);
    return Save(arena.grab().toImage(), path);
}

}  // namespace tabrillo::screenshot
