// Makes the README pictures: a solitaire game in progress in the real table window, drawn
// offscreen. Usage: tabrillo-screenshot [--SCENE] <out.png> [ZOOM_PERCENT]; run with
// QT_SCALE_FACTOR=2 for the picture of a screen with two device pixels per pixel. Without a
// scene the picture is the table; the scenes are
//   --replay   that game's own record in the replay window, a few lines before its end;
//   --actions  the table with counters, tokens, face-down cards and a player's counters;
//   --look     the window of the deck's top cards on that table;
//   --reveal   the opponent's revealed hand in a head-to-head game (and its table, beside it);
//   --marks    a head-to-head table with the turn phases, arrows, attached cards, a card that
//              doesn't untap and notes;
//   --marks-replay  that game's record in the replay window, at its end.
// tabrillo-screenshot --same A.png B.png compares two pictures pixel by pixel: status 0 when
// they are the same, 1 when they differ or one cannot be read.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <QScrollBar>

#include "Scenes.h"
#include "app/ProgramLanguage.h"
#include "app/ProgramStart.h"
#include "core/table/Random.h"
#include "core/table/Tokenizer.h"
#include "ui/arena/ArenaField.h"
#include "ui/replay/frmReplay.h"

namespace {

std::string Num(int n) {
    return std::to_string(n);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: tabrillo-screenshot [--replay|--actions|--look|--reveal|--marks|"
                 "--marks-replay] <out.png> "
                 "[ZOOM_PERCENT]\n"
                 "       tabrillo-screenshot --same <a.png> <b.png>\n");
    return 2;
}

std::optional<std::string> ReadDeck(const char* name) {
    const QString file = QCoreApplication::applicationDirPath() + "/" + name;
    auto deck = tabrillo::ReadDeckFileText(file.toStdString());
    if (!deck) {
        std::fprintf(stderr, "cannot read %s\n", file.toLocal8Bit().constData());
    }
    return deck;
}

// The pictures' pixels compared one by one, so two encodings of one picture count as the same.
int Same(const char* first, const char* second) {
    const QImage a = QImage(QString::fromLocal8Bit(first)).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(QString::fromLocal8Bit(second)).convertToFormat(QImage::Format_ARGB32);
    if (a.isNull() || b.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", a.isNull() ? first : second);
        return 1;
    }
    if (a.size() != b.size()) {
        std::printf("%s: %dx%d, %s: %dx%d\n", first, a.width(), a.height(), second, b.width(),
                    b.height());
        return 1;
    }
    long differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            differ += ra[x] != rb[x] ? 1 : 0;
        }
    }
    if (differ != 0) {
        std::printf("%s and %s: %ld of %d pixels differ\n", first, second, differ,
                    a.width() * a.height());
    }
    return differ == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--same") {
        return Same(argv[2], argv[3]);
    }
    std::string scene = "table";
    if (argc >= 2 && std::string(argv[1]).starts_with("--")) {
        scene = argv[1] + 2;
        ++argv;
        --argc;
    }
    if (scene != "table" && scene != "replay" && scene != "actions" && scene != "look" &&
        scene != "reveal" && scene != "marks" && scene != "marks-replay") {
        return Usage();
    }
    if (argc != 2 && argc != 3) {
        return Usage();
    }
    const int zoom = argc == 3 ? std::atoi(argv[2]) : 100;
    if (zoom < 50 || zoom > 400) {
        std::fprintf(stderr, "the zoom is a percentage from 50 to 400\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // In the system's language (LANGUAGE=de ...), as the program would speak.
    tabrillo::LanguageSetup language;
    tabrillo::StartLanguage(language, QString(), QString());
    // A game staged for a picture is no game to keep a record of.
    QTemporaryDir records;
    qputenv("XDG_DATA_HOME", QFile::encodeName(records.path()));
    QString failure;
    auto program = tabrillo::ProgramStart(QCoreApplication::applicationDirPath(),
                                          [&](const QString& m) { failure = m; });
    if (!program) {
        std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
        return 1;
    }
    const auto deck = ReadDeck("Emberfall.dec");
    if (!deck) {
        return 1;
    }
    tabrillo::Table& table = *program->table;
    tabrillo::Router& router = *program->router;
    tabrillo::frmArena& arena = *program->arena;
    if (scene == "reveal") {
        const auto other = ReadDeck("Fenlight.dec");
        return other ? tabrillo::screenshot::RevealScene(*program, *deck, *other, argv[1]) : 1;
    }
    if (scene == "marks" || scene == "marks-replay") {
        const auto other = ReadDeck("Fenlight.dec");
        return other ? tabrillo::screenshot::MarksScene(*program, *deck, *other, argv[1], zoom,
                                                         scene == "marks-replay")
                     : 1;
    }
    table.SetUpSolitaire(tabrillo::QuoteText("Ann") + " " + *deck);
    // The opening with a fixed seed in place of the program's own chance: the same picture on
    // every run.
    tabrillo::Random fixed;
    fixed.Seed(2024);
    table.TurnNumber = 1;
    router.SendCommand("shuffledeck 1 " + Num(fixed.Below(1000)));
    for (int i = 0; i < 7; ++i) {
        router.SendCommand("drawcard 1");
    }
    table.RefreshStatus();

    // A few turns: draw, put cards down, some big, some tapped, a life change.
    for (int turn = 0; turn < 5; ++turn) {
        router.SendCommand("nextturn");
        router.SendCommand("drawcard 1");
        router.SendCommand("drawcard 1");
    }
    const auto hand = table.Location(tabrillo::GetLID(1, tabrillo::kKindHand));
    const tabrillo::screenshot::Places big = {{16, 16}, {106, 16}, {196, 16}, {286, 16}};
    const tabrillo::screenshot::Places small = {{16, 130},  {62, 130},  {108, 130}, {154, 130},
                                                {200, 130}, {246, 130}, {292, 130}};
    size_t next = 0;
    for (size_t i = 0; i < big.size() && next < hand.size(); ++i, ++next) {
        const int cid = hand[next];
        router.SendCommand("movecard " + Num(cid) + " 0 " + Num(big[i].first) + " " +
                           Num(big[i].second));
        router.SendCommand("asbigcard " + Num(cid));
        if (i == 1) {
            router.SendCommand("tapcard " + Num(cid));
        }
    }
    for (size_t i = 0; i < small.size() && next < hand.size(); ++i, ++next) {
        const int cid = hand[next];
        router.SendCommand("movecard " + Num(cid) + " 0 " + Num(small[i].first) + " " +
                           Num(small[i].second));
        if (i % 3 == 0) {
            router.SendCommand("tapcard " + Num(cid));
        }
    }
    router.SendCommand("setlife 1 17");
    router.SendCommand("say 1 Your move.");

    if (scene == "replay") {
        program->history.reset();  // the game ends, and its record with it
        const QDir games(records.filePath(QStringLiteral("tabrillo/games")));
        const QStringList found = games.entryList({QStringLiteral("*.tabrec")}, QDir::Files);
        QString error;
        if (found.isEmpty() || !program->replays->Open(games.filePath(found[0]), &error)) {
            std::fprintf(stderr, "cannot open the game's record: %s\n", qPrintable(error));
            return 1;
        }
        tabrillo::frmReplay& w = *program->replays->Windows().back();
        w.resize(860, 540);
        w.GoTo(w.LineCount() - 5);  // the last cards down, the life change yet to come
        QTest::qWait(50);
        return w.grab().toImage().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
    }
    if (scene == "actions" || scene == "look") {
        tabrillo::screenshot::StageTableActions(*program, big, small);
    }
    if (scene == "look") {
        return tabrillo::screenshot::LookScene(*program, argv[1]);
    }

    arena.resize(720, 440);
    while (arena.Zoom() * 100 < zoom - 0.5) {
        arena.ZoomIn();
    }
    while (arena.Zoom() * 100 > zoom + 0.5) {
        arena.ZoomOut();
    }
    arena.pbArena->horizontalScrollBar()->setValue(0);  // the field from its top-left corner
    arena.pbArena->verticalScrollBar()->setValue(0);
    QTest::qWait(50);
    const QImage shot = arena.grab().toImage();
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
