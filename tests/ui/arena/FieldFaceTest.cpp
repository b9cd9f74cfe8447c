// A field card's face at every zoom and screen density: the whole card, scaled, and none of its
// parts (name, "Tapped", badges, rules text, power and toughness) lying on another.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <optional>

#include "core/table/Card.h"
#include "support/TestCardPainter.h"
#include "ui/arena/CardPainter.h"
#include "ui/arena/FieldFace.h"

namespace tabrillo {
namespace {

constexpr double kZooms[] = {0.5, 0.75, 1.0, 2.0, 4.0};
// The tests draw at zoom times ratio, so the scale runs from 0.5 * 1.0 = 0.5 to 4.0 * 2.0 = 8.0.
// Four of the fifteen products (0.5, 0.625, 0.75 and 0.9375) are below 1 and take the scaled-down
// branches further on.
constexpr double kRatios[] = {1.0, 1.25, 2.0};
// Draw() tells a small card from a big one by comparing with this size, and the right-edge and
// plate checks run only for kBigCard, so a variant has to use one of these two sizes.
const QSize kSmallCard(40, 40);
const QSize kBigCard(80, 93);

struct Variant {
    const char* name;
    QSize size;
    // Changes a fresh Base() card in place; what it leaves alone keeps Base()'s value, such as the
    // "1+*" power and toughness.
    std::function<void(Card&)> make;
};

Card Base() {
    Card c;
    c.Cid = 5;
    c.Name = "Sapling Swarm of the Endless Grove";
    c.Border = 5;
    c.CardType = "Summon Swarm";
    c.Text =
        "Sapling Swarm's power and toughness are each 1 plus the number of Forests you "
        "control.\r\nWhenever a Forest enters, put a +1/+1 counter on it.";
    c.Power = CardValueFromText(std::string("1+*"));
    c.Toughness = CardValueFromText(std::string("1+*"));
    return c;
}

const std::vector<Variant>& Variants() {
    static const std::vector<Variant> variants = {
        {"big, tapped, three counters", kBigCard,
         [](Card& c) {
             c.Tapped = true;
             c.Counters.Set("+1/+1", 2);
             c.Counters.Set("charge", 3);
             c.Counters.Set("time", 4);
         }},
        {"big token with a counter", kBigCard,
         [](Card& c) {
             c.IsToken = true;
             c.Counters.Set("+1/+1", 1);
             c.Power = CardValueFromText(std::string("10"));
             c.Toughness = CardValueFromText(std::string("12"));
         }},
        {"big, tapped", kBigCard, [](Card& c) { c.Tapped = true; }},
        {"small, tapped token with counters", kSmallCard,
         [](Card& c) {
             c.Tapped = true;
             c.IsToken = true;
             c.Counters.Set("+1/+1", 3);
             c.Counters.Set("charge", 12);
         }},
        {"small, tapped", kSmallCard, [](Card& c) { c.Tapped = true; }},
        {"small with counters", kSmallCard, [](Card& c) { c.Counters.Set("+1/+1", 3); }},
        {"face down, tapped, with a counter", kSmallCard,
         [](Card& c) {
             // Face down lifts the demand for a visible name, yet the "Tapped" label is still
             // expected and the overlap check still runs.
             c.FaceDown = true;
             c.Tapped = true;
             c.Counters.Set("charge", 2);
         }},
    };
    return variants;
}

// parts is a bit mask of CardPainter flags, so the same card can be drawn with its frame alone or
// with the frame and one part more.
QImage Draw(const Card& card, QSize size, double scale, unsigned parts) {
    return DrawFieldFace(testing::TestCardPainter(), &card, size, size == kSmallCard, scale, 1.0,
                         Qt::white, parts);
}

// The pixels where a and b differ clearly (faint smoothing at the edges does not count).
std::vector<bool> Differ(const QImage& a, const QImage& b) {
    // RGB32 stores each pixel as one 32-bit QRgb, which is what lets the scan lines be read
    // through a QRgb pointer below.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    std::vector<bool> out;
    out.reserve(static_cast<size_t>(x.width() * x.height()));
    // The bounds come from a alone, so b must be at least as wide and as high. The flags come out
    // row by row: pixel (col, row) is at row * width + col.
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            // The largest of the three channel differences decides: (200, 200, 200) against (200,
            // 170, 230) gives 30 and counts as equal, while a single channel off by 33 counts as
            // different.
            const int d = std::max({std::abs(qRed(p[col]) - qRed(q[col])),
                                    std::abs(qGreen(p[col]) - qGreen(q[col])),
                                    std::abs(qBlue(p[col]) - qBlue(q[col]))});
            out.push_back(d > 32);
        }
    }
    return out;
}

struct PartInk {
    const char* name;
    unsigned part;
    std::vector<bool> ink;
};

// The device pixels wholly on the card, made coarse enough that drawing at another density
// changes nothing, and fine enough that a card drawn at the wrong size, or cut, does. Scaled
// down, a card fills its device pixels; drawn at its size or above, the last column and row
// may lie partly beside it.
QImage Coarse(const QImage& face, QSize size, double scale) {
    // A big card at 1.25 measures 100 by 116.25, so 100 by 116 pixels are kept. The 1e-6 keeps a
    // product that rounding left just under a whole number from losing a pixel to floor().
    const QSize whole = scale < 1
                            ? face.size()
                            : QSize(static_cast<int>(std::floor(size.width() * scale + 1e-6)),
                                    static_cast<int>(std::floor(size.height() * scale + 1e-6)));
    // The result depends on the card's size and not on the scale: 20 by 23 for a big card, 10 by
    // 10 for a small one. That lets Differ() compare faces drawn at different scales.
    return face.copy(QRect(QPoint(0, 0), whole))
        .convertToFormat(QImage::Format_RGB32)
        .scaled(size / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TEST(FieldFaceTest, EveryZoomAndDensityDrawsTheWholeCardScaled) {
    for (const Variant& v : Variants()) {
        Card card = Base();
        v.make(card);
        // The frame alone, at 100 %: the picture every zoom shows, scaled.
        const QImage at1 = Coarse(Draw(card, v.size, 1.0, CardPainter::kFrame), v.size, 1.0);
        for (double zoom : kZooms) {
            for (double ratio : kRatios) {
                const double scale = zoom * ratio;
                SCOPED_TRACE(::testing::Message()
                             << v.name << " at " << zoom * 100 << " %, ratio " << ratio);
                const QImage face = Draw(card, v.size, scale, CardPainter::kFrame);
                ASSERT_EQ(face.size(), FaceDeviceSize(v.size, scale));
                const std::vector<bool> off = Differ(Coarse(face, v.size, scale), at1);
                EXPECT_EQ(std::count(off.begin(), off.end(), true), 0)
                    << "of " << off.size() << " coarse pixels unlike the card at 100 %";
                // The frame's dark outer edge down the whole right side of the card (a device
                // column only partly on it shows the field beside it).
                if (!card.FaceDown && v.size == kBigCard) {
                    // At 1.25 this is column floor(100) - 1 = 99 of a big card.
                    const int right =
                        scale < 1 ? face.width() - 1
                                  : static_cast<int>(std::floor(v.size.width() * scale)) - 1;
                    int light = 0;
                    // The last row is left out, since it too may lie only partly on the card.
                    for (int y = 0; y < face.height() - 1; ++y)
                        light += qGray(face.pixel(right, y)) > 110;
                    EXPECT_EQ(light, 0) << "the right edge is cut off";
                }
            }
        }
    }
}

TEST(FieldFaceTest, NoPartOfAFaceLiesOnAnotherAtAnyZoomOrDensity) {
    for (const Variant& v : Variants()) {
        Card card = Base();
        v.make(card);
        for (double zoom : kZooms) {
            for (double ratio : kRatios) {
                const double scale = zoom * ratio;
                SCOPED_TRACE(::testing::Message()
                             << v.name << " at " << zoom * 100 << " %, ratio " << ratio);
                // The baseline for this scale: a part's ink is whatever changes when that part is
                // drawn over the same frame.
                const QImage frame = Draw(card, v.size, scale, CardPainter::kFrame);
                std::vector<PartInk> inks = {{"name", CardPainter::kName, {}},
                                             {"rules text", CardPainter::kRules, {}},
                                             {"power/toughness", CardPainter::kPowerToughness, {}},
                                             {"Tapped", CardPainter::kTappedLabel, {}},
                                             {"marks", CardPainter::kMarks, {}}};
                for (PartInk& i : inks) {
                    i.ink = Differ(Draw(card, v.size, scale, CardPainter::kFrame | i.part), frame);
                }
                // Both returns must deduce the same type, so the 0L has to match what std::count
                // gives. A misspelt name would silently read as 0 pixels.
                const auto shown = [&](const char* name) {
                    for (const PartInk& i : inks)
                        if (std::string(i.name) == name)
                            return std::count(i.ink.begin(), i.ink.end(), true);
                    return 0L;
                };
                if (!card.FaceDown) {
                    EXPECT_GT(shown("name"), 0);
                }
                // This holds both ways: a tapped card must show the label, and an untapped one
                // must leave no ink for it.
                EXPECT_EQ(shown("Tapped") > 0, card.Tapped);
                // Starting b after a visits each of the ten pairs of the five parts once. The ink
                // vectors share one index because all were compared with the same frame.
                for (size_t a = 0; a < inks.size(); ++a) {
                    for (size_t b = a + 1; b < inks.size(); ++b) {
                        int both = 0;
                        for (size_t k = 0; k < inks[a].ink.size(); ++k)
                            both += inks[a].ink[k] && inks[b].ink[k];
                        EXPECT_EQ(both, 0) << inks[a].name << " on " << inks[b].name;
                    }
                }
                // Power and toughness stay on the frame's plate (47..78, 81..92).
                if (v.size == kBigCard && !card.FaceDown) {
                    // The plate with a pixel to spare on each side, rounded outwards to whole
                    // device pixels. At 1.25 the rectangle 57.5..100 by 100..117.5 becomes columns
                    // 57..99 and rows 100..117.
                    const QRect plate =
                        QRectF(46 * scale, 80 * scale, 34 * scale, 14 * scale).toAlignedRect();
                    // Picked by position, so power/toughness must stay third in the inks list.
                    const std::vector<bool>& pt = inks[2].ink;
                    int outside = 0;
                    // Turns the flat index back into a pixel: with a frame 100 wide, k = 10560 is
                    // column 60, row 105.
                    for (int k = 0; k < static_cast<int>(pt.size()); ++k)
                        outside += pt[static_cast<size_t>(k)] &&
                                   !plate.contains(k % frame.width(), k / frame.width());
                    // Without any ink the check for pixels outside the plate would pass on
                    // nothing.
                    EXPECT_GT(shown("power/toughness"), 0);
                    EXPECT_EQ(outside, 0) << "power/toughness beyond its plate";
                }
            }
        }
    }
}

}  // namespace
}  // namespace tabrillo
