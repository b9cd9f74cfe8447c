// The view's zoom and remembered layout, and the status lines, each on its own.
#include <QLabel>
#include <QMainWindow>
#include <QSplitter>
#include <QTemporaryDir>

#include "ArenaFixture.h"
#include "ui/common/Settings.h"
#include "ui/window/ArenaView.h"
#include "ui/window/StatusLines.h"

namespace tabrillo::testing {
namespace {

// A field that takes no input.
class IdleHost : public FieldHost {
  public:
    // The view test needs a host only because the field's constructor takes one, so each callback
    // does nothing and CardDescription gives an empty text.
    void CardMouseDown(CardPicture&, Qt::MouseButton, QPointF) override {}
    void CardMouseMove(CardPicture&, Qt::MouseButtons, QPointF, QPoint) override {}
    void CardMouseUp(CardPicture&, Qt::MouseButton, QPointF, QPoint) override {}
    bool FieldKeyPress(QKeyEvent*) override { return false; }
    QString CardDescription(Int16) const override { return {}; }
    void CardToFront(Int16) override {}
    void CardToggleTapped(Int16) override {}
    void CardPopup(Int16) override {}
};

// Runs the zoom view over a real field in a real window. Members are destroyed in reverse order,
// so the view goes before the window, splitter and field it was given by reference, and the host
// outlives the field.
class ArenaViewTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    IdleHost host;
    QMainWindow window;
    // The window owns the splitter, and the splitter owns the field, so neither raw pointer is
    // deleted here.
    QSplitter* split = new QSplitter(&window);
    ArenaField* field = new ArenaField(host, TestCardPainter(), 40, split);
    std::unique_ptr<ArenaView> view;
    int changes = 0;
    QStringList told;

    void SetUp() override {
        // Opened before the view exists, so the zoom is kept in this test's temporary file and one
        // test's value can't reach the next.
        Settings::Open(dir.filePath(QStringLiteral("tabrillo.conf")));
        split->addWidget(field);
        split->addWidget(new QWidget(split));
        window.setCentralWidget(split);
        view = std::make_unique<ArenaView>(window, *split, *field);
        view->zoomChanged = [this] { ++changes; };
        view->announce = [this](const QString& text) { told << text; };
    }
    void TearDown() override { Settings::Close(); }
};

// Two steps climb from 100 to 110 and 125 percent, and twenty steps down are more than the ladder
// has.
TEST_F(ArenaViewTest, EachStepIsToldAndKeptAndTheLadderEndsAtItsLimits) {
    view->ZoomIn();
    view->ZoomIn();
    EXPECT_DOUBLE_EQ(field->Zoom(), 1.25);
    // The setting holds whole percents: a zoom of 1.25 is kept as 125.
    EXPECT_EQ(Settings::Number(setting::kArenaZoom, 0, 0, 1000), 125);
    for (int i = 0; i < 20; ++i) view->ZoomOut();
    EXPECT_EQ(view->ZoomPercent(), 50);
    view->ZoomActualSize();
    // 2 steps in, 20 out and 1 back to actual size make 23, so a step that is already stopped at
    // 50 percent still reports a change.
    EXPECT_EQ(changes, 23);
    EXPECT_EQ(told.mid(0, 2), (QStringList{"Zoom 110 %", "Zoom 125 %"}));
    EXPECT_EQ(told.mid(told.size() - 2), (QStringList{"Zoom 50 %", "Zoom 100 %"}));
    EXPECT_EQ(Settings::Number(setting::kArenaZoom, 0, 0, 1000), 100);
}

TEST_F(ArenaViewTest, RestoreTakesWhatCanBeUsedSilently) {
    view->ZoomIn();
    view->Save();
    told.clear();
    changes = 0;
    // Zooms the field directly, past the view, so that only Restore can bring back the saved 1.1.
    // The count of one below also shows that this call reports nothing through the view.
    field->SetZoom(2.0);
    view->Restore();
    EXPECT_DOUBLE_EQ(view->Zoom(), 1.1);
    EXPECT_EQ(changes, 1) << "the zoom items follow a restore too";
    EXPECT_TRUE(told.isEmpty()) << "a restore is not a step to tell";
    // One value is no number and the other is far out of range; both end at 100 percent rather
    // than at the nearest limit.
    for (const QString& zoom : {QStringLiteral("lots"), QStringLiteral("9000")}) {
        Settings::Set(setting::kArenaZoom, zoom);
        view->Restore();
        EXPECT_DOUBLE_EQ(view->Zoom(), 1.0) << zoom.toStdString();
    }
}

// Status lines over a bare table and panel, with no arena window. The table is built from db and
// display, and the lines from table and panel, so the declarations must stay in this order.
class StatusLinesTest : public ::testing::Test {
  protected:
    InMemoryCardDatabase db{TestCards()};
    NullDisplay display;
    Table table{db, display};
    QWidget panel;
    StatusLines lines{table, panel};
    QStringList told;
    std::vector<std::pair<int, QPoint>> popups;

    void SetUp() override {
        lines.announce = [this](const QString& text) { told << text; };
        lines.popupRequested = [this](int index, QPoint at) { popups.emplace_back(index, at); };
        // The markup in the name would show as bold if a label or tool tip took it for rich text.
        // Only seat 1 gets a name; seat 2 stays empty for the test of a line that is not told.
        table.Players[1].Name = "<b>Ann</b>";
        table.Players[1].Life = 20;
    }
};

// Five texts are set and two are told: the first one for Ann, and the one where her life goes from
// 20 to 17. The card count going from 7 to 8 at the same life stays silent.
TEST_F(StatusLinesTest, TextIsPlainTheToolTipWholeAndOnlyALifeChangeIsTold) {
    QLabel* ann = lines.Label(1);
    lines.Set(1, QStringLiteral("<b>Ann</b>:20 life, 7 cards"));
    EXPECT_EQ(ann->textFormat(), Qt::PlainText);
    EXPECT_EQ(ann->text(), QStringLiteral("<b>Ann</b>:20 life, 7 cards"));
    // The tool tip is rich text, which lets Qt wrap a long line, so the name has to be escaped to
    // read the same as in the label.
    EXPECT_EQ(ann->toolTip(), QStringLiteral("<qt>&lt;b&gt;Ann&lt;/b&gt;:20 life, 7 cards</qt>"));
    lines.Set(1, QStringLiteral("<b>Ann</b>:20 life, 8 cards"));  // a draw: not told
    table.Players[1].Life = 17;
    lines.Set(1, QStringLiteral("<b>Ann</b>:17 life, 8 cards"));
    lines.Set(2, QStringLiteral(":20 life, 0 cards"));  // nobody sits there: not told
    lines.Set(3, QStringLiteral("nowhere"));
    EXPECT_EQ(told, (QStringList{"<b>Ann</b>:20 life, 7 cards", "<b>Ann</b>:17 life, 8 cards"}));
    // An empty text clears the tool tip altogether instead of leaving an empty pair of qt tags,
    // which would not compare equal to an empty string.
    lines.Set(1, QString());
    EXPECT_EQ(ann->toolTip(), QString());
}

TEST_F(StatusLinesTest, ARightClickAsksForThatPlayersPopupAtThePointer) {
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // Emits the label's signal directly instead of clicking. The position is in the label's own
    // coordinates, and the popup has to get it in screen coordinates, hence mapToGlobal in the
    // check below.
    emit lines.Label(2)->customContextMenuRequested(QPoint(3, 4));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], std::make_pair(2, lines.Label(2)->mapToGlobal(QPoint(3, 4))));
}

}  // namespace
}  // namespace tabrillo::testing
