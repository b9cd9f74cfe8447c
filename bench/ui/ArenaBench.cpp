// The table window with 200 and 2,000 cards on the field, and with 200 of which 30 are attached
// to others and 50 carry arrows: a move and a tap, each with its repaint, a zoom step, and a log
// line appended to a short and to a full log.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <cmath>
#include <map>
#include <vector>
#include <memory>
#include <optional>
#include <string>

#include "BenchWindow.h"
#include "ui/arena/ArenaField.h"

namespace tabrillo {
namespace {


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

struct Scene : BenchWindow {
    Scene()
        : BenchWindow({CardInfoRecord{"Cinderback Ram", 4, "Summon Ram", "1M", "2", "1",
                                      "Swift (It can attack the turn it comes onto the "
                                      "field.)\r\n",
                                      ""}}) {}
    PaintCounter counter;
    int fieldCards = 0;
    // The cards placed in the window's 700 x 520, which the measured steps work on, so that
    // every step shows on the screen and the field is as crowded there whatever its size.
    struct Placed {
        int cid, x, y;
    };
    std::vector<Placed> inView;

    // marks: 30 cards attached to 30 others, and 50 arrows between cards; the attached cards are
    // left out of the measured ones (moving one would detach it), so a move of a host takes its
    // card along and a move of an arrow's end redraws the arrow.
    bool Build(int cards, bool marks) {
        fieldCards = cards;
        if (!Open(cards + 1, "Cinderback Ram")) {
            return false;
        }
        arena->setWindowTitle(QStringLiteral("%1 cards").arg(cards));
        // 200 cards lie in the window's 700 x 520; more cards lie as densely on a larger table,
        // so a larger field is measured rather than a more crowded corner of it.
        const double spread = std::sqrt(cards / 200.0);
        const int width = static_cast<int>(700 * spread);
        const int height = static_cast<int>(520 * spread);
        for (int cid = 1; cid <= cards; ++cid) {
            const int x = (cid * 37) % width;
            const int y = (cid * 53) % height;
            router.SendCommand("movecard " + std::to_string(cid) + " 0 " + std::to_string(x) + " " +
                               std::to_string(y));
            if (x < 700 && y < 520) {
                inView.push_back({cid, x, y});
            }
            if (cid % 10 == 0) {
                router.SendCommand("asbigcard " + std::to_string(cid));
            }
        }
        if (marks) {
            std::vector<Placed> measured;
            for (size_t i = 0; i < inView.size(); ++i) {
                if (i < 60 && i % 2 == 1) {
                    router.SendCommand("attach " + std::to_string(inView[i].cid) + " " +
                                       std::to_string(inView[i - 1].cid));
                    continue;
                }
                measured.push_back(inView[i]);
            }
            inView = std::move(measured);
            for (int i = 0; i < 50; ++i) {
                const int from = inView[static_cast<size_t>(30 + i) % inView.size()].cid;
                const int to = inView[static_cast<size_t>(i * 7) % inView.size()].cid;
                router.SendCommand("arrow 1 " + std::to_string(from) +
                                   (i % 5 == 0 ? std::string(" player 1")
                                               : " card " + std::to_string(to)));
            }
            // The hosts lie where the attachments put them.
            for (Placed& p : inView) {
                p.x = table.CardAt(p.cid).LocationX;
                p.y = table.CardAt(p.cid).LocationY;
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

// One window per field size (and marks), built on first use and kept for the whole run.
Scene* TheScene(int cards, bool marks = false) {
    static std::map<std::pair<int, bool>, Scene*> scenes;
    auto it = scenes.find({cards, marks});
    if (it == scenes.end()) {
        auto* s = new Scene;
        it = scenes.emplace(std::make_pair(cards, marks), s->Build(cards, marks) ? s : nullptr).first;
    }
    return it->second;
}

// Arguments: window size (0: 900 x 620 as the program opens it, 1: 1280 x 900), field cards,
// and 1 for the field with attached cards and arrows (200 cards).
void FieldArgs(benchmark::internal::Benchmark* b) {
    for (int large : {0, 1}) {
        for (int cards : {200, 2000}) {
            b->Args({large, cards, 0});
        }
        b->Args({large, 200, 1});
    }
}

void BM_MoveCardOnFieldWithRepaint(benchmark::State& state) {
    Scene* s = TheScene(static_cast<int>(state.range(1)), state.range(2) != 0);
    if (s == nullptr) {
        state.SkipWithError("border pictures not found beside the benchmark");
        return;
    }
    s->SizeWindow(static_cast<int>(state.range(0)));
    const long paintsBefore = s->counter.paints;
    int i = 0;
    const auto n = static_cast<int>(s->inView.size());
    for (auto _ : state) {
        // Each card in turn, a little off its place and back on the next round.
        const Scene::Placed& c = s->inView[static_cast<size_t>(i % n)];
        const int off = (i / n) % 2 == 0 ? 1 : 0;
        s->router.SendCommand("movecard " + std::to_string(c.cid) + " 0 " +
                              std::to_string(c.x + 17 * off) + " " +
                              std::to_string(c.y + 11 * off));
        Scene::Flush();
        ++i;
    }
    state.counters["card_paints_per_op"] =
        benchmark::Counter(static_cast<double>(s->counter.paints - paintsBefore) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MoveCardOnFieldWithRepaint)->Apply(FieldArgs)->Unit(benchmark::kMicrosecond);

void BM_TapCardWithRepaint(benchmark::State& state) {
    Scene* s = TheScene(static_cast<int>(state.range(1)), state.range(2) != 0);
    if (s == nullptr) {
        state.SkipWithError("border pictures not found beside the benchmark");
        return;
    }
    s->SizeWindow(static_cast<int>(state.range(0)));
    const long paintsBefore = s->counter.paints;
    int i = 0;
    for (auto _ : state) {
        // Alternating tap and untap on the same card, so every step changes its face.
        const int cid = s->inView[static_cast<size_t>((i / 2) % static_cast<int>(s->inView.size()))].cid;
        s->router.SendCommand((i % 2 == 0 ? "tapcard " : "untapcard ") + std::to_string(cid));
        Scene::Flush();
        ++i;
    }
    state.counters["card_paints_per_op"] =
        benchmark::Counter(static_cast<double>(s->counter.paints - paintsBefore) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TapCardWithRepaint)->Apply(FieldArgs)->Unit(benchmark::kMicrosecond);

// One step of the zoom ladder with 200 cards on the field, with the repaint at the new zoom:
// 100 % to 110 % and back, alternating.
void BM_ZoomStepWithRepaint(benchmark::State& state) {
    Scene* s = TheScene(200);
    if (s == nullptr) {
        state.SkipWithError("border pictures not found beside the benchmark");
        return;
    }
    s->SizeWindow(1);
    bool in = false;
    for (auto _ : state) {
        if ((in = !in)) {
            s->arena->ZoomIn();
        } else {
            s->arena->ZoomOut();
        }
        Scene::Flush();
    }
    s->arena->ZoomActualSize();
    Scene::Flush();
}
BENCHMARK(BM_ZoomStepWithRepaint)->Unit(benchmark::kMillisecond);

// A "say" line appended to the log with its repaint, the log holding a few lines or as many
// as it keeps: the cost must not grow with its length.
void BM_LogLineWithRepaint(benchmark::State& state) {
    Scene* s = TheScene(200);
    if (s == nullptr) {
        state.SkipWithError("border pictures not found beside the benchmark");
        return;
    }
    s->SizeWindow(1);
    s->arena->txtLog->clear();
    for (int i = 0; i < state.range(0); ++i) {
        s->router.SendCommand("say 1 line " + std::to_string(i));
    }
    Scene::Flush();
    int i = 0;
    for (auto _ : state) {
        s->router.SendCommand("say 1 again " + std::to_string(i++));
        Scene::Flush();
    }
}
BENCHMARK(BM_LogLineWithRepaint)->Arg(10)->Arg(20000)->Unit(benchmark::kMicrosecond);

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
