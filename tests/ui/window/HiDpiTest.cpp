// The table on a screen of two device pixels per pixel (QT_SCALE_FACTOR=2, set before the
// application starts): card faces are drawn at the device's resolution, not stretched, and the
// first window fits the screen. The deck editor's charts and card faces are checked here too, the
// one program that runs at this scale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <optional>

#include "core/table/InMemoryCardDatabase.h"
#include "core/table/Table.h"
#include "core/table/Tokenizer.h"
#include "support/TestCardPainter.h"
#include "ui/arena/ArenaField.h"
#include "ui/arena/CardPainter.h"
#include "ui/dialogs/deck/CardFacesView.h"
#include "ui/dialogs/deck/ChartView.h"
#include "ui/window/ArenaDisplay.h"
#include "ui/window/frmArena.h"

namespace tabrillo {
namespace {

class NoSender : public ICommandSender {
  public:
    explicit NoSender(Table& table) : table_(table) {}
    void SendCommand(const std::string& line) override { table_.ExecuteCommand(line); }

  private:
    Table& table_;
};

const CardPainter& Painter() {
    return testing::TestCardPainter();
}

// 2 x 2 blocks of a device-pixel picture, over the blocks that hold ink: where it differs from
// the same card painted without its name and rules text.
struct Blocks {
    int ink = 0;
    int uniform = 0;
};

Blocks CountBlocks(const QImage& face, const QImage& blank, const QRect& deviceArea) {
    Blocks b;
    for (int y = deviceArea.top(); y + 1 <= deviceArea.bottom(); y += 2) {
        for (int x = deviceArea.left(); x + 1 <= deviceArea.right(); x += 2) {
            bool ink = false;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    ink = ink || face.pixel(x + dx, y + dy) != blank.pixel(x + dx, y + dy);
            if (!ink) {
                continue;
            }
            ++b.ink;
            const QRgb p = face.pixel(x, y);
            b.uniform += p == face.pixel(x + 1, y) && p == face.pixel(x, y + 1) &&
                         p == face.pixel(x + 1, y + 1);
        }
    }
    return b;
}

class HiDpiTest : public ::testing::Test {
  protected:
    InMemoryCardDatabase db{{CardInfoRecord{
        "Cinderback Ram", 4, "Summon Ram", "1M", "2", "1",
        "Swift (It can attack the turn it comes onto the field.)\r\n", ""}}};
    NullDisplay noDisplay;
    Table table{db, noDisplay};
    NoSender sender{table};
};

TEST_F(HiDpiTest, CardNameAndRulesTextAreDrawnAtTheDevicesResolution) {
    frmArena arena(table, sender, Painter(), QString());
    ArenaDisplay display(arena);
    display.SetBeepEnabled(false);
    table.SetDisplay(display);
    table.InitTable();
    table.GameMode = kModeSolitaire;
    table.LocalPID = 1;
    table.RemotePID = 2;
    table.LoadDecks(QuoteText("Ann") + " " + QuoteText("Cinderback Ram"));
    table.TurnNumber = 1;
    arena.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&arena));
    ASSERT_DOUBLE_EQ(arena.devicePixelRatioF(), 2.0);
    table.ExecuteCommand("movecard 1 0 10 10");
    table.ExecuteCommand("asbigcard 1");
    QCoreApplication::processEvents();

    // What the window shows, in device pixels, cut to the card.
    const QImage window = arena.screen()->grabWindow(arena.winId()).toImage();
    const QPoint topLeft = arena.pbArena->viewport()->mapTo(&arena, QPoint(10, 10)) * 2;
    const QImage shown = window.copy(QRect(topLeft, QSize(160, 186)));
    // The same card without name and text, painted at the same density.
    Card blankCard = table.CardAt(1);
    blankCard.Name.clear();
    blankCard.Text.clear();
    QImage blank(160, 186, QImage::Format_ARGB32_Premultiplied);
    blank.setDevicePixelRatio(2.0);
    Painter().PaintBigCard(blankCard, blank);
    blank = blank.convertToFormat(shown.format());

    const QRect name(QPoint(2, 2) * 2, QPoint(77, 12) * 2);
    const QRect text(QPoint(2, 14) * 2, QPoint(77, 80) * 2);
    for (const QRect& area : {name, text}) {
        const Blocks b = CountBlocks(shown, blank, area);
        EXPECT_GT(b.ink, 40) << "the text is there";
        EXPECT_LE(b.uniform * 10, b.ink) << b.uniform << " of " << b.ink << " blocks are uniform";
    }

    // The measure tells a stretched face: the 1x face scaled up pixel by pixel is all uniform.
    QImage face1x(80, 93, QImage::Format_ARGB32_Premultiplied);
    Painter().PaintBigCard(table.CardAt(1), face1x);
    QImage blank1x(80, 93, QImage::Format_ARGB32_Premultiplied);
    Painter().PaintBigCard(blankCard, blank1x);
    const QImage stretched = face1x.scaled(160, 186).convertToFormat(shown.format());
    const Blocks s = CountBlocks(stretched, blank1x.scaled(160, 186).convertToFormat(shown.format()),
                                 text);
    EXPECT_GT(s.ink, 40);
    EXPECT_EQ(s.uniform, s.ink);
    table.SetDisplay(noDisplay);
}

// Counter badges on the field, small and big, are drawn at the device's resolution too: where
// the two counts differ, few 2 x 2 blocks are of one colour.
TEST_F(HiDpiTest, CounterBadgesOnTheFieldAreDrawnAtTheDevicesResolution) {
    frmArena arena(table, sender, Painter(), QString());
    ArenaDisplay display(arena);
    display.SetBeepEnabled(false);
    table.SetDisplay(display);
    table.InitTable();
    table.GameMode = kModeSolitaire;
    table.LocalPID = 1;
    table.RemotePID = 2;
    table.LoadDecks(QuoteText("Ann") + " " + QuoteText("Cinderback Ram") + " " +
                    QuoteText("Cinderback Ram"));
    table.TurnNumber = 1;
    arena.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&arena));
    table.ExecuteCommand("movecard 1 0 10 10");
    table.ExecuteCommand("movecard 2 0 120 10");
    table.ExecuteCommand("asbigcard 2");
    const auto grab = [&](int count) {
        for (const char* cid : {"1", "2"})
            table.ExecuteCommand(std::string("setcounter ") + cid + " \"+1/+1\" " +
                                 std::to_string(count));
        QCoreApplication::processEvents();
        return arena.screen()->grabWindow(arena.winId()).toImage();
    };
    const QImage a = grab(28);
    const QImage b = grab(13);
    for (const QRect& card : {QRect(10, 10, 40, 40), QRect(120, 10, 80, 93)}) {
        const QPoint topLeft = arena.pbArena->viewport()->mapTo(&arena, card.topLeft()) * 2;
        const QRect device(topLeft, card.size() * 2);
        const Blocks blocks = CountBlocks(a, b, device);
        EXPECT_GT(blocks.ink, 10) << card.width();
        EXPECT_LE(blocks.uniform * 4, blocks.ink)
            << blocks.uniform << " of " << blocks.ink << " blocks are uniform";
    }
    table.SetDisplay(noDisplay);
}

TEST_F(HiDpiTest, TheFirstWindowFitsTheAvailableScreen) {
    frmArena arena(table, sender, Painter(), QString());
    const QRect room = arena.screen()->availableGeometry();
    EXPECT_LE(arena.width(), room.width());
    EXPECT_LE(arena.height(), room.height());
    EXPECT_LT(arena.width(), 900) << "the design's 900 x 620 is more than this screen has";
}

// The deck editor's pictures on the same screen: a chart's bar fills whole device pixels with
// its colour and edge, and a card face is the painter's own, pixel for pixel, at two device
// pixels per pixel.
TEST(DeckEditorHiDpiTest, ChartsAndFacesDrawAtTheDevicesResolution) {
    ChartView chart(ChartView::Shape::Rows, QStringLiteral("types"), QStringLiteral("Type"));
    const QColor green(40, 148, 64);
    chart.SetBars({{QStringLiteral("Creatures"), 12, green}, {QStringLiteral("Lands"), 5, green}});
    chart.resize(220, 80);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    const QImage drawn = chart.grab().toImage();
    ASSERT_EQ(drawn.devicePixelRatio(), 2.0);
    const QRect bar = chart.BarRect(0);
    const int y = (bar.top() + bar.height() / 2) * 2;
    const QRgb base = chart.palette().color(QPalette::Window).rgb();
    EXPECT_EQ(drawn.pixel(bar.left() * 2 - 1, y), base);
    EXPECT_EQ(drawn.pixel(bar.left() * 2, y), green.darker(160).rgb());
    EXPECT_EQ(drawn.pixel(bar.left() * 2 + 1, y), green.darker(160).rgb());
    EXPECT_EQ(drawn.pixel(bar.left() * 2 + 2, y), green.rgb());
    EXPECT_EQ(drawn.pixel((bar.right() + 1) * 2 - 1, y), green.darker(160).rgb());
    EXPECT_EQ(drawn.pixel((bar.right() + 1) * 2, y), base);

    InMemoryCardDatabase db(
        {{"Forest", 7, "Land", std::nullopt, std::nullopt, std::nullopt, "Tap: Add F.\r\n", ""}});
    CardFacesView faces(db, Painter());
    faces.SetGroups({{QString(), 0, {{"Forest", 1, QStringLiteral("Forest"), QString(), 0}}}});
    faces.resize(200, 160);
    faces.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&faces));
    const QImage shown = faces.viewport()->grab().toImage();
    const QRect at = faces.ItemRect(0);
    ASSERT_EQ(at.size(), QSize(80, 93));
    QImage face(160, 186, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    face.setDevicePixelRatio(2);
    Card forest;
    forest.Init(db, "Forest", -1);
    Painter().PaintBigCard(forest, face);
    int differ = 0;
    for (int dy = 0; dy < 186; ++dy) {
        for (int dx = 0; dx < 160; ++dx)
            differ += shown.pixel(at.left() * 2 + dx, at.top() * 2 + dy) != face.pixel(dx, dy);
    }
    EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace tabrillo

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
