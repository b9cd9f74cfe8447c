/*
 * Checks what CardPainter puts on a card picture by painting cards into images and reading the
 * pixels back. The fixture writes flat-coloured frame and interior pictures to a temporary
 * directory, loads a painter from them and paints cards at 80 x 93 or 40 x 40. Many tests paint a
 * bare card and one with a single feature added, then reduce the difference to a bounding box or a
 * number of text lines. Expected text widths come from the painter's own font, so they follow
 * whatever font is in use. Outside the fixture, other tests cover land names, loading damaged
 * pictures and the contrast of the real artwork.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "core/table/Card.h"
#include "language/Languages.h"
#include "support/RuntimeDir.h"
#include "ui/arena/CardPainter.h"

namespace tabrillo {
namespace {

// The label tests look for these two colours exactly. None of the flat frame or interior colours
// below equals either of them, so a match comes from the label.
const QColor kShadow(64, 64, 64);
const QColor kYellow(255, 255, 64);
const QColor kBeyondInterior(255, 0, 255);  // outside the interior's 76 x 67 that is used

// Flat pictures, one colour per index, so a pixel tells which picture painted it.
QColor FrameColour(int i) {
    // Red runs from 20 at index 0 to 170 at index 5. Index 8 would reach 260, beyond what a colour
    // channel holds.
    return QColor(20 + 30 * i, 90, 140);
}
QColor InteriorColour(int i) {
    // Blue is 40 here and 140 in the frames, so an interior can't be mistaken for a frame at any
    // index.
    return QColor(170, 20 + 30 * i, 40);
}

// ASSERT_TRUE needs a function returning void and leaves only this one when it fails; the caller
// carries on with an incomplete set of pictures.
void WriteFlatPictures(const QString& dir) {
    for (int i = 0; i < 6; ++i) {
        QImage frame(80, 93, QImage::Format_RGB32);
        frame.fill(FrameColour(i));
        ASSERT_TRUE(frame.save(dir + QStringLiteral("/bord%1.bmp").arg(i), "BMP"));
        // Larger than needed: only its top-left 76 x 67 may show.
        QImage interior(90, 80, QImage::Format_RGB32);
        // Painted first and then covered at the top left, so this colour remains only in columns
        // 76 to 89 and rows 67 to 79. Seeing it on a card means too much of the picture was
        // copied.
        interior.fill(kBeyondInterior);
        for (int y = 0; y < 67; ++y)
            for (int x = 0; x < 76; ++x) interior.setPixelColor(x, y, InteriorColour(i));
        ASSERT_TRUE(interior.save(dir + QStringLiteral("/bordint%1.bmp").arg(i), "BMP"));
    }
}

// Power and toughness default to no value, which is not the same as an empty string: a card
// without them shows no such text.
Card MakeCard(const std::string& name, int border, const std::string& text = "",
              NullableText power = std::nullopt, NullableText toughness = std::nullopt,
              bool tapped = false) {
    Card c;
    c.Name = name;
    c.Border = static_cast<Int16>(border);
    c.Text = text;
    c.Power = CardValueFromText(power);
    c.Toughness = CardValueFromText(toughness);
    c.Tapped = tapped;
    return c;
}

// Bounding box with inclusive edges. It starts inside out, so the first add sets all four sides:
// add(5, 7) gives left = right = 5 and top = bottom = 7. An untouched box has right = -1 and reads
// as empty. Coordinates must stay below 1000 for the starting values to work.
struct Box {
    int left = 1000, top = 1000, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    void add(int x, int y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
};

// Bounding box of the pixels where two paintings differ.
Box DiffBox(const QImage& a, const QImage& b) {
    // Reads both images over the size of `a`, so the two must be equally large. Identical images
    // give an empty box.
    Box box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box.add(x, y);
    return box;
}

// Rows with ink separated by blank rows: the number of text lines drawn.
int LineBands(const QImage& a, const QImage& b) {
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < a.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < a.width() && !ink; ++x) ink = a.pixel(x, y) != b.pixel(x, y);
        // Counts only the step from a blank row to one with ink. Rows blank, ink, ink, blank, ink
        // give 2. Lines that touch without a blank row between them count as one.
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    return bands;
}

int CountColour(const QImage& img, const QColor& c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == c;
    return n;
}

// Each test gets its own directory and a painter loaded from it, so the tests share no state.
class CardPainterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The pictures must be on disk before Load. If writing one fails, the helper's assertion
        // does not stop SetUp.
        WriteFlatPictures(dir_.path());
        QString error;
        painter_ = CardPainter::Load(dir_.path(), &error);
        ASSERT_TRUE(painter_) << error.toStdString();
    }

    // The image is filled with a near-black colour before painting, so every picture starts from
    // the same known pixels and two of them can be compared.
    QImage Paint(const Card& card, int width, int height) const {
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(QColor(1, 2, 3));
        painter_->PaintCard(card, img);
        return img;
    }
    QImage Big(const Card& card) const { return Paint(card, 80, 93); }
    QImage Small(const Card& card) const { return Paint(card, 40, 40); }
    // Width in pixels as the painter's font gives it. Ink can start later or end sooner than this
    // width, which is why the tests built on it allow a few pixels.
    int Advance(const QString& s) const {
        return QFontMetrics(painter_->CardFont()).horizontalAdvance(s);
    }

    // Declared before the painter, so it is destroyed after it and the directory outlives the
    // painter.
    QTemporaryDir dir_;
    std::optional<CardPainter> painter_;
};

// An exact basic land name decides the index whatever the border: "Island" gives 2 with border 7
// and also with border 4. Otherwise borders 1 to 5 stand for themselves and the rest, such as 0,
// 6, 9 and -1, give 0. "forest" and "Forest " with a trailing space are not land names.
TEST_F(CardPainterTest, FrameAndInteriorFollowTheBorderIndex) {
    struct Case {
        const char* name;
        int border;
        int expected;
    } const cases[] = {
        {"Forest", 7, 5},     {"forest", 7, 0},  {"Forest ", 7, 0},   {"Plains", 7, 1},
        {"Island", 7, 2},     {"Swamp", 7, 3},   {"Mountain", 7, 4},  {"Island", 4, 2},
        {"Angel", 1, 1},      {"Merfolk", 2, 2}, {"Zombie", 3, 3},    {"Goblin", 4, 4},
        {"Elf", 5, 5},        {"Gold", 6, 0},    {"Desert", 7, 0},    {"Golem", 8, 0},
        {"Plain card", 0, 0}, {"Odd", 9, 0},     {"Negative", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " border " + std::to_string(c.border));
        const Card card = MakeCard(c.name, c.border);
        EXPECT_EQ(BorderIndex(card), c.expected);

        const QImage big = Big(card);
        EXPECT_EQ(big.pixelColor(1, 50), FrameColour(c.expected));
        EXPECT_EQ(big.pixelColor(40, 60), InteriorColour(c.expected));
        // The interior fills (2, 14)-(77, 80) and no more.
        EXPECT_EQ(big.pixelColor(2, 14), InteriorColour(c.expected));
        // The far corner of the interior: 2 + 76 - 1 = 77 and 14 + 67 - 1 = 80. The two checks
        // after it step one pixel outside and must find the frame.
        EXPECT_EQ(big.pixelColor(77, 80), InteriorColour(c.expected));
        EXPECT_EQ(big.pixelColor(78, 50), FrameColour(c.expected));
        EXPECT_EQ(big.pixelColor(40, 81), FrameColour(c.expected));
        EXPECT_EQ(CountColour(big, kBeyondInterior), 0);

        // A small card shows the frame's corner only.
        const QImage small = Small(card);
        // On a big card the interior would already cover (20, 30); here the frame must show
        // through to the last pixel.
        EXPECT_EQ(small.pixelColor(20, 30), FrameColour(c.expected));
        EXPECT_EQ(small.pixelColor(39, 39), FrameColour(c.expected));
    }
}

// The match is exact in case and length, and 0 means no basic land, the empty name included.
TEST(BasicLandIndex, OnlyTheExactFiveNames) {
    EXPECT_EQ(BasicLandIndex("Plains"), 1);
    EXPECT_EQ(BasicLandIndex("Island"), 2);
    EXPECT_EQ(BasicLandIndex("Swamp"), 3);
    EXPECT_EQ(BasicLandIndex("Mountain"), 4);
    EXPECT_EQ(BasicLandIndex("Forest"), 5);
    for (const char* other : {"FOREST", "Forests", "", "Snow Forest", "plains"}) {
        EXPECT_EQ(BasicLandIndex(other), 0) << other;
    }
}

// The label lies where it covers nothing else the card shows: on a big card below the name
// bar and above the rules text, on a small one at the bottom edge, below the name.
TEST_F(CardPainterTest, TappedLabelBoxesAtBothSizes) {
    // Box heights follow the font. With a height of 12 the small card's boxes are 14 high: the
    // shadow starts at row 25, the label at row 26, and the label ends at row 39, the last one of
    // the card.
    const int fh = QFontMetrics(painter_->CardFont()).height();
    // Left, top and right are inclusive pixel positions, and the bottoms are worked out from `h`.
    // The label is the shadow moved by 2 pixels on a big card and by 1 on a small one.
    struct Case {
        const char* size;
        int width, height;
        int h;  // the height of each box
        int shadowLeft, shadowTop, shadowRight;
        int labelLeft, labelTop, labelRight;
        int textLeft, textTop;
    } const cases[] = {
        {"big", 80, 93, fh + 4, 5, 15, 71, 7, 17, 73, 9, 19},
        {"small", 40, 40, fh + 2, 1, 39 - (fh + 2), 35, 2, 40 - (fh + 2), 36, 3, 41 - (fh + 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const int h = c.h;
        QImage img =
            Paint(MakeCard("", 2, "", std::nullopt, std::nullopt, true), c.width, c.height);

        // Shadow: visible to the left of and above the label box; both corners inclusive.
        const int shadowBottom = c.shadowTop + h - 1;
        EXPECT_EQ(img.pixelColor(c.shadowLeft, c.shadowTop), kShadow);
        EXPECT_EQ(img.pixelColor(c.shadowRight, c.shadowTop), kShadow);
        EXPECT_EQ(img.pixelColor(c.shadowLeft, shadowBottom), kShadow);
        EXPECT_NE(img.pixelColor(c.shadowLeft - 1, c.shadowTop), kShadow);
        EXPECT_NE(img.pixelColor(c.shadowRight + 1, c.shadowTop), kShadow);
        EXPECT_NE(img.pixelColor(c.shadowLeft, shadowBottom + 1), kShadow);

        const int labelBottom = c.labelTop + h - 1;
        for (auto [x, y] : {std::pair{c.labelLeft, c.labelTop},
                            {c.labelRight, c.labelTop},
                            {c.labelLeft, labelBottom},
                            {c.labelRight, labelBottom}}) {
            EXPECT_EQ(img.pixelColor(x, y), kYellow) << x << "," << y;
        }
        EXPECT_NE(img.pixelColor(c.labelRight + 1, c.labelTop), kYellow);
        EXPECT_NE(img.pixelColor(c.labelLeft, labelBottom + 1), kYellow);
        // The label is painted over the shadow, so the strip just left of it still shows the
        // shadow.
        EXPECT_EQ(img.pixelColor(c.labelLeft - 1, c.labelTop), kShadow);

        // "Tapped" in black from 2 pixels inside the label box.
        Box ink;
        // The scan stays inside the label because the shadow's red of 64 is below 128 too and
        // would count as ink.
        for (int y = c.labelTop; y <= labelBottom; ++y)
            for (int x = c.labelLeft; x <= c.labelRight; ++x)
                if (img.pixelColor(x, y).red() < 128)
                    ink.add(x, y);
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.left, c.textLeft);
        EXPECT_GE(ink.top, c.textTop);
        EXPECT_LE(ink.left, c.textLeft + 1);
        // The whole word stays inside the label box, clear of its right and bottom edges.
        EXPECT_LT(ink.right, c.labelRight);
        EXPECT_LT(ink.bottom, labelBottom);
        // The ink must be at least the word's advance less 2 pixels wide: an advance of 38 needs
        // 36 columns. A word cut short at the right would fail here even though it stays inside
        // the box.
        EXPECT_GE(ink.right - ink.left + 2, Advance(QStringLiteral("Tapped")) - 1);
        // No black beyond the box: nothing of the word spills onto the card.
        Box outside;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == QColor(0, 0, 0) &&
                    (x < c.labelLeft || x > c.labelRight || y < c.labelTop || y > labelBottom))
                    outside.add(x, y);
        EXPECT_TRUE(outside.empty()) << outside.left << "," << outside.top;

        // Untapping repaints over the old face: no trace of the label is left.
        painter_->PaintCard(MakeCard("", 2), img);
        EXPECT_EQ(CountColour(img, kYellow), 0);
        EXPECT_EQ(CountColour(img, kShadow), 0);
    }
}

// The "Tapped" label holds its word whole in every language and at every pixel ratio: nothing
// the word writes lies outside the label's box or on its right and bottom edges. A dense
// screen hints the letters wider, which is where a long word ("Engagée") spilled over.
TEST_F(CardPainterTest, TappedLabelHoldsItsWordInEveryLanguageAndScale) {
    for (const char* code : {"en", "de", "es", "fr"}) {
        // Lives for one round of the loop, and Install comes before either picture is painted, so
        // the label uses the words of that language.
        LanguageSetup language;
        QString why;
        ASSERT_TRUE(language.Install(code, RuntimeDir() + "/translations", false, &why))
            << why.toStdString();
        for (const int scale : {1, 2}) {
            for (const auto& [width, height, offset] : {std::tuple{40, 40, 1}, {80, 93, 2}}) {
                SCOPED_TRACE(std::string(code) + " scale " + std::to_string(scale) + " width " +
                             std::to_string(width));
                // The image has `scale` times as many pixels each way, while the pixel ratio keeps
                // its size in card units at 40 x 40 or 80 x 93. The ratio must be set before
                // painting.
                auto paint = [&](bool tapped) {
                    QImage img(width * scale, height * scale, QImage::Format_RGB32);
                    img.setDevicePixelRatio(scale);
                    img.fill(QColor(1, 2, 3));
                    painter_->PaintCard(MakeCard("", 5, "", std::nullopt, std::nullopt, tapped),
                                        img);
                    return img;
                };
                const QImage tapped = paint(true);
                const QImage plain = paint(false);
                // Takes the size in card units, so the result still has to be multiplied by the
                // scale. The area spans shadow and label together; taking the offset off both its
                // start and its size leaves the label's right and bottom edges where the area
                // ends.
                const QRect area = CardPainter::TappedLabelRect(QSize(width, height));
                // The light box, in device pixels.
                const QRect label((area.left() + offset) * scale, (area.top() + offset) * scale,
                                  (area.width() - offset) * scale,
                                  (area.height() - offset) * scale);
                Box ink, outside;
                for (int y = 0; y < tapped.height(); ++y) {
                    for (int x = 0; x < tapped.width(); ++x) {
                        const QColor c = tapped.pixelColor(x, y);
                        // Ink is whatever tapping changed that is neither shadow nor label colour,
                        // so the soft, blended edges of the letters count as well as the black.
                        if (tapped.pixel(x, y) == plain.pixel(x, y) || c == kShadow ||
                            c == kYellow)
                            continue;
                        ink.add(x, y);
                        // Leaves out the last column and row of the label, so a letter that merely
                        // touches the right or bottom edge already counts as outside.
                        if (!label.adjusted(0, 0, -1, -1).contains(x, y))
                            outside.add(x, y);
                    }
                }
                ASSERT_FALSE(ink.empty());
                EXPECT_TRUE(outside.empty())
                    << "ink at " << outside.left << "," << outside.top << " to " << outside.right
                    << "; label " << label.left() << ".." << label.right();
            }
        }
    }
}

TEST_F(CardPainterTest, BigCardNameIsWhiteInTheNameRow) {
    const QImage bare = Big(MakeCard("", 2));
    const QImage named = Big(MakeCard("Grove Keeper", 2));
    const Box box = DiffBox(named, bare);
    ASSERT_FALSE(box.empty());
    EXPECT_GE(box.left, 2);
    EXPECT_GE(box.top, 2);
    EXPECT_LT(box.bottom, 14);  // above the interior
    // The strokes are white: each changed pixel moves every channel towards white, and the
    // strongest come close to it (a small font never covers a whole pixel everywhere).
    int whitest = 0;
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            const QColor was = bare.pixelColor(x, y), now = named.pixelColor(x, y);
            if (now == was)
                continue;
            EXPECT_TRUE(now.red() >= was.red() && now.green() >= was.green() &&
                        now.blue() >= was.blue())
                << x << "," << y;
            // Takes the weakest channel of a pixel, so only something near white scores high:
            // (255, 255, 120) counts as 120.
            whitest = std::max(whitest, std::min({now.red(), now.green(), now.blue()}));
        }
    }
    EXPECT_GE(whitest, 220);
}

// The text is set against the right, so its start moves with its width while its end stays put. A
// missing power hides the toughness as well.
TEST_F(CardPainterTest, PowerToughnessEndsAtX76) {
    struct Case {
        const char* power;
        const char* toughness;
        const char* shown;  // nullptr: no power/toughness text
    } const cases[] = {
        {"2", "3", "2/3"},     {"*", "*", "*/*"},       {"10", "12", "10/12"},
        {"1+*", "0", "1+*/0"}, {nullptr, "3", nullptr},
    };
    const QImage bare = Big(MakeCard("", 4));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown ? c.shown : "null power");
        // Turns nullptr into no value, so that a string is never built from a null pointer.
        auto text = [](const char* s) { return s ? NullableText(s) : std::nullopt; };
        const QImage img = Big(MakeCard("", 4, "", text(c.power), text(c.toughness)));
        const Box box = DiffBox(img, bare);
        if (!c.shown) {
            EXPECT_TRUE(box.empty());
            continue;
        }
        ASSERT_FALSE(box.empty());
        // A text 20 pixels wide starts at 56, and ink is accepted from 55 to 58, since a glyph
        // need not begin exactly at its origin.
        const int start = 76 - Advance(QString::fromUtf8(c.shown));
        // The interior ends at row 80, so row 81 is the first one on the frame below it.
        EXPECT_GE(box.top, 81);
        EXPECT_LE(box.right, 76);
        EXPECT_GE(box.right, 73);
        EXPECT_GE(box.left, start - 1);
        EXPECT_LE(box.left, start + 2);
        // White on the frame.
        int brightest = 0;
        for (int y = box.top; y <= box.bottom; ++y)
            for (int x = box.left; x <= box.right; ++x)
                brightest = std::max(brightest, qGray(img.pixel(x, y)));
        EXPECT_GT(brightest, 200);
    }
}

TEST_F(CardPainterTest, FitTextKeepsTheLongestFittingPrefix) {
    const QString texts[] = {
        QStringLiteral("Forest"),
        QStringLiteral("Llanowar Wanderer of the Endless Autumn"),
        QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW"),
        QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"),
    };
    for (const QString& t : texts) {
        SCOPED_TRACE(t.toStdString());
        const QString r = painter_->FitText(t, 76);
        // A text that fits comes back unchanged, without dots; the checks after this branch are
        // for shortened ones only.
        if (Advance(t) <= 76) {
            EXPECT_EQ(r, t);
            continue;
        }
        ASSERT_TRUE(r.endsWith(QStringLiteral("...")));
        const qsizetype kept = r.size() - 3;
        EXPECT_LT(kept, t.size());
        EXPECT_EQ(r.left(kept), t.left(kept));
        EXPECT_LE(Advance(r), 76);
        // Proves the prefix is the longest possible: with one more character and the dots it would
        // exceed 76.
        EXPECT_GT(Advance(t.left(kept + 1) + QStringLiteral("...")), 76);
    }
    // "Not greater than" the width fits.
    const QString name = QStringLiteral("Serra Angel");
    EXPECT_EQ(painter_->FitText(name, Advance(name)), name);
    EXPECT_NE(painter_->FitText(name, Advance(name) - 1), name);
    // Narrower than "..." itself: ends instead of looping.
    EXPECT_EQ(painter_->FitText(name, 1), QStringLiteral("..."));
    // Never splits a character made of two UTF-16 units.
    QString emoji = QStringLiteral("A");
    // The single "A" puts each following two-unit character at an odd position: 1 and 2, 3 and 4,
    // and so on. Shortening by single units could therefore stop in the middle of one.
    for (int i = 0; i < 30; ++i) emoji += QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString fitted = painter_->FitText(emoji, 40);
    ASSERT_TRUE(fitted.endsWith(QStringLiteral("...")));
    // With the dots removed, a high surrogate at the end would mean that the second half of its
    // pair was cut off.
    EXPECT_FALSE(fitted.chopped(3).back().isHighSurrogate());
}

TEST_F(CardPainterTest, BigCardNameIsShortenedInsideTheNameArea) {
    const QImage bare = Big(MakeCard("", 3));
    const Box box = DiffBox(Big(MakeCard("Llanowar Wanderer of the Endless Autumn", 3)), bare);
    ASSERT_FALSE(box.empty());
    EXPECT_GE(box.left, 2);
    EXPECT_GE(box.top, 2);
    // The name area is 76 wide from x = 2, so its last column is 2 + 76 - 1 = 77; row 13 is the
    // last one above the interior.
    EXPECT_LE(box.right, 77);
    EXPECT_LE(box.bottom, 13);
}

TEST_F(CardPainterTest, RulesTextWrapsBreaksAtCrLfAndIsCutAtTheArea) {
    const QImage bare = Big(MakeCard("", 1));
    // Uses the same border as `bare`, so only the rules text can differ between the two.
    auto rules = [&](const std::string& text) { return Big(MakeCard("", 1, text)); };

    EXPECT_EQ(LineBands(rules("One Two"), bare), 1);
    EXPECT_EQ(LineBands(rules("One\r\nTwo"), bare), 2);
    // Whole pictures are compared: the carriage return must leave neither a glyph nor an extra
    // line.
    EXPECT_EQ(rules("One\r\nTwo"), rules("One\nTwo"));
    EXPECT_GE(
        LineBands(rules("Whenever a creature deals damage, its controller loses life."), bare), 3);

    // Too much text, and a word wider than the area: nothing outside (2, 14)-(77, 80).
    std::string flood(40, 'W');
    // The 40 letters in front form one word too wide for the area, which tests the cut at the
    // right; the 40 short words after it wrap onto more lines than fit, which tests the cut at the
    // bottom.
    for (int i = 0; i < 40; ++i) flood += " word";
    const QImage img = rules(flood);
    const Box box = DiffBox(img, bare);
    ASSERT_FALSE(box.empty());
    EXPECT_GE(box.left, 2);
    EXPECT_GE(box.top, 14);
    EXPECT_LE(box.right, 76);
    EXPECT_LE(box.bottom, 79);
    EXPECT_EQ(box.right, 76) << "the long word is cut at the area's right edge";
    EXPECT_GE(box.bottom, 75) << "the text runs to the area's bottom";

    // Black text.
    int darkest = 255;
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x)
            darkest = std::min(darkest, qGray(img.pixel(x, y)));
    // The darkest pixel is used because thin strokes blend with the interior and many of their
    // pixels are never fully black.
    EXPECT_LT(darkest, 30);
}

// "&" is literal in the rules text and a mnemonic marker in a small card's name.
TEST_F(CardPainterTest, AmpersandLiteralInRulesTextMnemonicInSmallName) {
    const QImage bigBare = Big(MakeCard("", 0));
    const Box rules = DiffBox(Big(MakeCard("", 0, "&&&&")), bigBare);
    ASSERT_FALSE(rules.empty());
    const int four = Advance(QStringLiteral("&&&&"));
    // The text starts at x = 2, so all four signs end near 2 + `four`. If pairs were merged into
    // one sign, the ink would be about half as wide and fail here.
    EXPECT_GE(rules.right, 2 + four - 3);
    EXPECT_LE(rules.right, 2 + four);

    const QImage smallBare = Small(MakeCard("", 0));
    const Box name = DiffBox(Small(MakeCard("&&&&", 0)), smallBare);
    ASSERT_FALSE(name.empty());
    // As a mnemonic marker "&&" stands for one literal "&", so four of them in a name draw only
    // two.
    EXPECT_LE(name.right, Advance(QStringLiteral("&&")));
    EXPECT_GE(name.right, Advance(QStringLiteral("&&")) - 3);

    // "&x" underlines the x: ink below the line that plain "x" leaves blank.
    const Box plain = DiffBox(Small(MakeCard("x", 0)), smallBare);
    const Box marked = DiffBox(Small(MakeCard("&x", 0)), smallBare);
    EXPECT_GT(marked.bottom, plain.bottom);
}

// Equal small pictures alone would also pass if these fields were never painted, so the same two
// cards must differ when big.
TEST_F(CardPainterTest, SmallCardShowsNeitherRulesTextNorPowerToughness) {
    const Card plain = MakeCard("Grizzly Bears", 5);
    const Card full = MakeCard("Grizzly Bears", 5, "Forestwalk", "2", "2");
    EXPECT_EQ(Small(full), Small(plain));
    EXPECT_NE(Big(full), Big(plain));
}

// Each case spoils one file in an otherwise complete set, so the refusal can only come from that
// file. The "small" sizes fall short by a single pixel: 75 against the 76 columns needed, 92
// against 93 rows.
TEST(CardPainterLoad, RefusesMissingUnreadableOrSmallPictures) {
    struct Case {
        const char* file;
        const char* fault;
        int width, height;  // for "small"
    } const cases[] = {
        {"bordint3.bmp", "missing", 0, 0}, {"bord2.bmp", "garbage", 0, 0},
        {"bordint0.bmp", "small", 75, 67}, {"bord5.bmp", "small", 80, 92},
        {"bord0.bmp", "empty", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.fault);
        QTemporaryDir dir;
        WriteFlatPictures(dir.path());
        const QString path = dir.path() + "/" + c.file;
        const std::string fault = c.fault;
        if (fault == "missing") {
            ASSERT_TRUE(QFile::remove(path));
        } else if (fault == "small") {
            QImage img(c.width, c.height, QImage::Format_RGB32);
            img.fill(Qt::gray);
            ASSERT_TRUE(img.save(path, "BMP"));
        } else {
            // Opening with Truncate already empties the file, which is all that the "empty" case
            // needs. The "garbage" text begins with the BMP signature, so checking the first two
            // bytes is not enough to refuse it.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (fault == "garbage")
                f.write("BM this is not a picture");
        }
        QString error;
        EXPECT_FALSE(CardPainter::Load(dir.path(), &error).has_value());
        // The message must contain the path of the damaged file, not just report a failure.
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
    }
}

// Relative luminance, for contrast ratios of text against the artwork.
double Luminance(QRgb p) {
    auto lin = [](int c) {
        const double v = c / 255.0;
        // Converts an sRGB channel to linear light. Values up to 10 take the straight part (10 /
        // 255 is about 0.0392), and 11 and above the power curve. The weights below add up to 1,
        // so white gives 1.0 and black 0.0.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(p)) + 0.7152 * lin(qGreen(p)) + 0.0722 * lin(qBlue(p));
}

// Share of pixels in rect against which text of luminance textLum has at least minContrast.
double ShareReadable(const QImage& img, const QRect& rect, double textLum, double minContrast) {
    int ok = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // Adding 0.05 to both sides makes the contrast ratio run from 1 to 21, the latter
            // being 1.05 / 0.05 for white on black. Dividing the larger by the smaller lets the
            // same code serve light and dark text.
            const double a = Luminance(img.pixel(x, y)) + 0.05;
            const double b = textLum + 0.05;
            ok += std::max(a, b) / std::min(a, b) >= minContrast;
        }
    // `rect` must not be empty, as its area is the divisor, and it must lie inside the image.
    return double(ok) / (rect.width() * rect.height());
}

// The generated artwork: where white or black text lands, it stays readable.
TEST(BorderArtwork, GeneratedPicturesLoadAndKeepTextReadable) {
    const QString dir = RuntimeDir();
    QString error;
    ASSERT_TRUE(CardPainter::Load(dir, &error)) << error.toStdString();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const QImage frame(dir + QStringLiteral("/bord%1.bmp").arg(i));
        const QImage interior(dir + QStringLiteral("/bordint%1.bmp").arg(i));
        ASSERT_EQ(frame.size(), QSize(80, 93));
        // The interior may be larger than the part used, but the frame must match the card's size
        // exactly.
        ASSERT_GE(interior.width(), 76);
        ASSERT_GE(interior.height(), 67);
        // White name on a small card, white name and power/toughness on a big one.
        EXPECT_GE(ShareReadable(frame, QRect(0, 0, 40, 40), 1.0, 4.5), 0.9);
        // White text at 4.5 needs a background luminance of at most 1.05 / 4.5 - 0.05, about 0.18.
        // Black text at 7.0, checked on the interior below, needs at least 0.05 * 7 - 0.05 = 0.30.
        EXPECT_GE(ShareReadable(frame, QRect(2, 2, 76, 11), 1.0, 4.5), 0.9);
        // Covers columns 46 to 76 and rows 82 to 91, the part of the frame where power and
        // toughness end at x = 76.
        EXPECT_GE(ShareReadable(frame, QRect(46, 82, 31, 10), 1.0, 4.5), 0.9);
        // Black rules text on the interior.
        EXPECT_GE(ShareReadable(interior, QRect(0, 0, 76, 67), 0.0, 7.0), 0.95);
    }
}

}  // namespace
}  // namespace tabrillo
