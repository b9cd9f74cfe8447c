// Opening the deck editor over a large card database file: the window with its full card list,
// shown and painted once. Beside it, for scale, a list widget filled item by item with the same
// names, the way a list box is usually filled. Then, over 30,000 varied cards, a search of three
// terms typed into the search box up to the list painted, and one change to a 60-card deck up to
// the list, the statistics and the odds painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "carddata/CardInfoDB.h"
#include "carddata/CardInfoFormat.h"
#include "deckbuild/VariedCards.h"
#include "ui/arena/CardPainter.h"
#include "ui/common/ByteText.h"
#include "ui/dialogs/deck/DrawOddsPanel.h"
#include "ui/dialogs/dlgDeckEditor.h"

namespace {

using namespace tabrillo;

constexpr int kCards = 30000;

// Names built from syllables, in no particular order, with texts like real cards.
std::vector<CardInfoRecord> GeneratedCards(int count) {
    static const char* const kParts[] = {"Ash", "Bri", "Cor", "Dun", "El",  "Fen", "Gor", "Hal",
                                         "Ir",  "Jas", "Kel", "Lor", "Mor", "Nim", "Or",  "Pel"};
    std::vector<CardInfoRecord> cards;
    cards.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::string name;
        for (int v = i * 7919 + 13, k = 0; k < 3; ++k, v /= 16) name += kParts[v % 16];
        name += " " + std::to_string(i);
        cards.push_back({name, static_cast<Int16>(1 + i % 8), "Summon Creature", "2G", "2", "2",
                         "A line of rules text.\r\nAnother line.\r\n", "Flavour.\r\n"});
    }
    return cards;
}

struct Database {
    QTemporaryDir dir;
    CardInfoDB db;
    explicit Database(const std::vector<CardInfoRecord>& cards) {
        const std::string path = dir.filePath("cardinfo.dat").toStdString();
        const Result written = WriteCardInfoFile(path, cards);
        std::string error;
        if (!written.ok() || !db.DBFilename(path, &error)) {
            std::fprintf(stderr, "cannot build the database: %s%s\n", written.message().c_str(),
                         error.c_str());
            std::abort();
        }
    }
};

Database& SharedDatabase() {
    static Database database(GeneratedCards(kCards));
    return database;
}

Database& VariedDatabase() {
    static Database database(bench::VariedCards(kCards));
    return database;
}

// The border pictures lie beside the benchmark, as beside the program.
const CardPainter& Painter() {
    static const std::optional<CardPainter> painter = [] {
        QString error;
        auto p = CardPainter::Load(QCoreApplication::applicationDirPath(), &error);
        if (!p) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::abort();
        }
        return p;
    }();
    return *painter;
}

void BM_OpenDeckEditor(benchmark::State& state) {
    CardInfoDB& db = SharedDatabase().db;
    for (auto _ : state) {
        dlgDeckEditor editor(db, Painter());
        editor.show();
        QCoreApplication::processEvents();  // laid out and painted
        if (editor.DBLineCount() != kCards)
            state.SkipWithError("card list incomplete");
        benchmark::DoNotOptimize(editor.DBLine(kCards - 1));
    }
    state.counters["cards"] = kCards;
}
BENCHMARK(BM_OpenDeckEditor)->Unit(benchmark::kMillisecond)->UseRealTime();

// Notes the first paint of a widget; the paint is done once the event loop has handed it on.
class FirstPaint : public QObject {
  public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* event) override {
        seen = seen || event->type() == QEvent::Paint;
        return false;
    }
};

// From asking for the editor to its card list painted, waiting for that paint whatever the
// platform's round trips take (an X server's expose comes when it comes); closing the editor
// is not counted.
void BM_OpenDeckEditorUntilListPainted(benchmark::State& state) {
    CardInfoDB& db = SharedDatabase().db;
    for (auto _ : state) {
        auto editor = std::make_unique<dlgDeckEditor>(db, Painter());
        FirstPaint painted;
        editor->listDBCards->viewport()->installEventFilter(&painted);
        editor->show();
        while (!painted.seen) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();  // what the same turn painted besides
        state.PauseTiming();
        editor.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["cards"] = kCards;
}
BENCHMARK(BM_OpenDeckEditorUntilListPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

// File > Open Deck... on a 1,000-line text deck list from another program, up to the filled
// deck list: read, every name matched among the 30,000, the list and comments shown.
void BM_DeckEditorOpensTextList1000(benchmark::State& state) {
    CardInfoDB& db = SharedDatabase().db;
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        for (int i = 0; i < 1000; ++i) {
            const QString name = FromBytes(std::string(db.IndexName(i * 29 % kCards)));
            const QString count = QString::number(1 + i % 4);
            const QString line = i % 4 == 0   ? count + "x " + name.toLower() + " (SET) 12"
                                 : i % 4 == 1 ? name + " x" + count
                                 : i % 4 == 2 ? "SB: " + count + " " + name
                                              : count + " " + name;
            file.write((line + "\r\n").toUtf8());
        }
    }
    dlgDeckEditor editor(db, Painter());
    editor.showImportReport = [](const QString&, const DeckFileRead&) {};
    editor.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        if (!editor.OpenDeck(path))
            state.SkipWithError("the list did not open");
        QCoreApplication::processEvents();  // the deck list painted
    }
    state.counters["lines"] = 1000;
}
BENCHMARK(BM_DeckEditorOpensTextList1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The last key of a search of three terms, up to the card list painted; the searches take
// turns so that each key changes the list. The first search, which builds the index, is not
// counted (BM_SearchIndexFirstBuilt in deckbuild_bench measures it).
void BM_DeckEditorThreeTermSearch(benchmark::State& state) {
    CardInfoDB& db = VariedDatabase().db;
    dlgDeckEditor editor(db, Painter());
    editor.show();
    editor.txtDBSearch->setText(QStringLiteral("t:creature o:airborne cmc<=2"));
    QCoreApplication::processEvents();
    const QString searches[] = {QStringLiteral("t:creature o:airborne cmc<=3"),
                                QStringLiteral("c:red pow>=3 -t:artifact")};
    int n = 0;
    for (auto _ : state) {
        editor.txtDBSearch->setText(searches[n++ % 2]);
        QCoreApplication::processEvents();
        if (editor.DBLineCount() == 0)
            state.SkipWithError("nothing found");
    }
    state.counters["cards"] = kCards;
}
BENCHMARK(BM_DeckEditorThreeTermSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

// "+" on a card of the list with a 60-card deck open: the deck list, the statistics and the
// odds brought up to date and painted; then Remove, so the deck stays at its size.
void BM_DeckEditorOneChange(benchmark::State& state) {
    CardInfoDB& db = VariedDatabase().db;
    dlgDeckEditor editor(db, Painter());
    for (int i = 0; i < 22; ++i)
        editor.deck.AddCard(std::string(db.IndexName(i * 1361 % kCards)), i < 16 ? 3 : 2);
    editor.RefreshDeckList();
    editor.show();
    editor.Odds();  // the odds page made, as after the player has looked at it once
    editor.SelectDBLine(5);
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : state) {
        if (n++ % 2 == 0) {
            editor.AddSelectedCard();
        } else {
            editor.listDeckCards->setCurrentRow(editor.listDeckCards->count() - 1);
            editor.Command1_Click();
        }
        QCoreApplication::processEvents();
    }
    state.counters["cards"] = 60;
}
BENCHMARK(BM_DeckEditorOneChange)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FillListWidgetItemByItem(benchmark::State& state) {
    CardInfoDB& db = SharedDatabase().db;
    for (auto _ : state) {
        QListWidget list;
        for (int i = 0; i < db.Count(); ++i) {
            list.addItem(FromBytes(std::string(db.IndexName(i))));
        }
        list.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(list.count());
    }
    state.counters["cards"] = kCards;
}
BENCHMARK(BM_FillListWidgetItemByItem)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    SharedDatabase();
    VariedDatabase();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
