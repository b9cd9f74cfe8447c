// The table window with 200 cards on the field: a move and a tap, each with its repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "comms/Router.h"
#include "core/InMemoryCardDatabase.h"
#include "core/Table.h"
#include "core/Tokenizer.h"
#include "ui/ArenaDisplay.h"
#include "ui/CardPainter.h"
#include "ui/ArenaField.h"
#include "ui/frmArena.h"

namespace tabrillo {
namespace {

constexpr int kFieldCards = 200;

// Counts the paint events the field gets, so each measured step shows it really repainted.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QObject* field = nullptr) : field_(field) {}
    void Watch(QObject* field) { field_ = field; }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == field_) {
            ++paints;
        }
        return false;
    }
    long paints = 0;

  private:
    QObject* field_;
};

struct Scene {
    InMemoryCardDatabase db{{CardInfoRecord{"Cinderback Ram", 4, "Summon Ram", "1M", "2", "1",
                                            "Swift (It can attack the turn it comes onto the "
                                            "field.)\r\n",
                                            ""}}};
    NullDisplay noDisplay;
    Table table{db, noDisplay};
    Router router{table};
    std::optional<CardPainter> painter;
    std::unique_ptr<frmArena> arena;
    std::unique_ptr<ArenaDisplay> display;
    PaintCounter counter;

    bool Build() {
        QString error;
        painter = CardPainter::Load(QCoreApplication::applicationDirPath(), &error);
        if (!painter) {
            return false;
        }
        arena = std::make_unique<frmArena>(table, router, *painter, QString());
        display = std::make_unique<ArenaDisplay>(*arena);
        display->SetBeepEnabled(false);
        table.SetDisplay(*display);
        table.InitTable();
        table.GameMode = kModeSolitaire;
        table.LocalPID = 1;
        table.RemotePID = 2;
        std::string deck = QuoteText("Ann");
        for (int i = 0; i < kFieldCards + 1; ++i) {
            deck += " " + QuoteText("Cinderback Ram");
        }
        table.LoadDecks(deck);
        table.TurnNumber = 1;
        arena->show();
        if (!QTest::qWaitForWindowExposed(arena.get())) {
            return false;
        }
        for (int cid = 1; cid <= kFieldCards; ++cid) {
            const int x = (cid * 37) % 700;
            const int y = (cid * 53) % 520;
            router.SendCommand("movecard " + std::to_string(cid) + " 0 " + std::to_string(x) + " " +
                               std::to_string(y));
            if (cid % 10 == 0) {
                router.SendCommand("asbigcard " + std::to_string(cid));
            }
        }
        Flush();
        counter.Watch(arena->pbArena->viewport());
        qApp->installEventFilter(&counter);
        return true;
    }

    // Delivers the pending update requests: the repaint and the flush to the window.
    static void Flush() { QCoreApplication::processEvents(); }

    // Argument 0: the window as the program opens it (900 x 620); 1: a large one, whose taller
    // log costs more to repaint.
    void SizeWindow(int large) {
        arena->resize(large != 0 ? QSize(1280, 900) : QSize(900, 620));
        Flush();
    }
};

Scene* TheScene() {
    static Scene* scene = [] {
        auto* s = new Scene;
        return s->Build() ? s : nullptr;
    }();
    return scene;
}

void BM_MoveCardOnFieldWithRepaint(benchmark::State& state) {
    Scene* s = TheScene();
    if (s == nullptr) {
        state.SkipWithError("border pictures not found beside the benchmark");
        return;
    }
    s->SizeWindow(static_cast<int>(state.range(0)));
    const long paintsBefore = s->counter.paints;
    int i = 0;
    for (auto _ : state) {
        const int cid = 1 + (i % kFieldCards);
        const int x = 50 + (i * 7) % 650;
        const int y = 30 + (i * 11) % 500;
        s->router.SendCommand("movecard " + std::to_string(cid) + " 0 " + std::to_string(x) + " " +
                              std::to_string(y));
        Scene::Flush();
        ++i;
    }
    state.counters["card_paints_per_op"] =
        benchmark::Counter(static_cast<double>(s->counter.paints - paintsBefore) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MoveCardOnFieldWithRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TapCardWithRepaint(benchmark::State& state) {
    Scene* s = TheScene();
    if (s == nullptr) {
        state.SkipWithError("border pictures not found beside the benchmark");
        return;
    }
    s->SizeWindow(static_cast<int>(state.range(0)));
    const long paintsBefore = s->counter.paints;
    int i = 0;
    for (auto _ : state) {
        // Alternating tap and untap on the same card, so every step changes its face.
        const int cid = 1 + ((i / 2) % kFieldCards);
        s->router.SendCommand((i % 2 == 0 ? "tapcard " : "untapcard ") + std::to_string(cid));
        Scene::Flush();
        ++i;
    }
    state.counters["card_paints_per_op"] =
        benchmark::Counter(static_cast<double>(s->counter.paints - paintsBefore) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TapCardWithRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tabrillo

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
