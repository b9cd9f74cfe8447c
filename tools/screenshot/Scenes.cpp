#include "Scenes.h"

#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cstdio>

#include "app/ProgramStart.h"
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

void StageTableActions(Program& program, const Places& big, const Places& small) {
    Table& table = *program.table;
    Router& router = *program.router;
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
    router.SendCommand("asbigcard " + Num(table.CardCount()));
    router.SendCommand(
        CardCounterLine(CounterOp::Add, static_cast<Int16>(table.CardCount()), "+1/+1", 1));
    router.SendCommand(CreateTokenLine(1, 338, 130, {"Goblin", "1", "1", "Haste"}));
    const auto hand = table.Location(GetLID(1, kKindHand));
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
    look.lbTop->setCurrentRow(1);
    QTest::mouseClick(look.btnToBottom, Qt::LeftButton);
    look.lbTop->setCurrentRow(0);
    QTest::qWait(50);
    return Save(look.grab().toImage(), QString::fromLocal8Bit(out));
}

int RevealScene(Program& program, const std::string& annDeck, const std::string& bobDeck,
                const char* out) {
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
    // Bob's lines, as they arrive from his program.
    for (const char* line : {"shuffledeck 1 11", "shuffledeck 2 22"}) router.HandleIncoming(line);
    for (int i = 0; i < 7; ++i) {
        router.SendCommand("drawcard 1");
        router.HandleIncoming("drawcard 2");
    }
    const auto annHand = table.Location(GetLID(1, kKindHand));
    router.SendCommand("movecard " + Num(annHand[0]) + " 0 16 16");
    router.SendCommand("movecard " + Num(annHand[1]) + " 0 62 16");
    const auto bobHand = table.Location(GetLID(2, kKindHand));
    router.HandleIncoming("movecard " + Num(bobHand[0]) + " 0 16 120");
    router.HandleIncoming("playfacedown " + Num(bobHand[1]) + " 62 120");
    router.HandleIncoming("addcounter " + Num(bobHand[1]) + " \"+1/+1\" 1");
    router.HandleIncoming("revealhand 2");

    frmArena& arena = *program.arena;
    arena.resize(720, 440);
    QTest::qWait(50);
    const QString path = QString::fromLocal8Bit(out);
    QString tablePath = path;
    if (tablePath.endsWith(QStringLiteral(".png")))
        tablePath.chop(4);
    tablePath += QStringLiteral("-table.png");
    if (Save(arena.grab().toImage(), tablePath) != 0)
        return 1;
    return Save(arena.RevealWindow().grab().toImage(), path);
}

}  // namespace tabrillo::screenshot
