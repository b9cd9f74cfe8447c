// Counter badges, the token mark and the card back: where they go, that they are drawn there at
// the picture's own density, and that a back shows nothing of the face.
#include <gtest/gtest.h>
#include <QImage>
#include <optional>

#include "core/table/Card.h"
#include "support/TestCardPainter.h"
#include "ui/arena/CardMarks.h"
#include "ui/arena/CardPainter.h"
#include "ui/arena/FieldFace.h"

namespace tabrillo {
namespace {

// Draw tells the two sizes apart by a width of 40, so a third size would need a look there first.
const QSize kSmall(40, 40);
const QSize kBig(80, 93);

const CardPainter& Painter() {
    return testing::TestCardPainter();
}

// Sets the first `names` entries of the table to the same count, so Counters(2) holds "+1/+1" and
// "-1/-1". The table has 16 entries and there is no bounds check: `names` must stay within 0 to
// 16.
CounterSet Counters(int names, Int16 count = 3) {
    static const char* kNames[] = {"+1/+1", "-1/-1", "charge", "time",  "loyalty", "shield",
                                   "fade",  "age",   "level",  "quest", "spore",   "wish",
                                   "ice",   "blood", "doom",   "gem"};
    CounterSet set;
    for (int i = 0; i < names; ++i) set.Set(kNames[i], count);
    return set;
}

// Gives name, border, type, text, power and toughness values, so a back that let one of them
// through would have something to show.
Card Alpha() {
    Card c;
    c.Cid = 7;
    c.Name = "Alpha Wolf";
    c.Border = 4;
    c.CardType = "Summon Wolf";
    c.Text = "Bites twice.\r\n";
    c.Power = CardValueFromText(std::string("2"));
    c.Toughness = CardValueFromText(std::string("3"));
    return c;
}

// The card's picture as the field draws it: face (or back), then its marks.
QImage Draw(const Card& card, QSize size, double scale) {
    return DrawFieldFace(Painter(), &card, size, size.width() == 40, scale, scale, Qt::white);
}

// Maps a rectangle from card units to device pixels, rounding outwards so that partly covered
// pixels count. At scale 1.25, x = 3 with width 10 spans 3.75 to 16.25, which becomes pixels 3 to
// 16. The default margin then widens that to 2 to 17, leaving room for soft edges.
QRect Device(const QRect& r, double scale, int margin = 1) {
    return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale)
        .toAlignedRect()
        .adjusted(-margin, -margin, margin, margin);
}

// Runs the layout alone, without drawing, over 2 sizes, 5 scales, token or not, and 1 to 16
// counter names. The rules hold for each combination, so a change to the layout must keep all of
// them at once.
TEST(CardMarksTest, BadgesStayInsideThePictureApartAndReadableAtEveryScale) {
    for (QSize size : {kSmall, kBig}) {
        for (double scale : {0.5, 1.0, 1.25, 2.0, 4.0}) {
            for (bool token : {false, true}) {
                for (int names = 1; names <= 16; ++names) {
                    SCOPED_TRACE(::testing::Message() << size.width() << " wide at " << scale
                                                      << (token ? ", token, " : ", ") << names);
                    const CounterSet set = Counters(names, 12);
                    const auto badges = CounterBadgeLayout(set, token, size, scale);
                    ASSERT_FALSE(badges.empty());
                    ASSERT_LE(badges.size(), static_cast<size_t>(names));
                    const QRect mark = TokenMarkRect(size, scale);
                    for (size_t i = 0; i < badges.size(); ++i) {
                        const QRect& r = badges[i].rect;
                        // Badge rectangles are in card units, not device pixels. That is why the
                        // height below is multiplied by the scale: at 0.5 a badge must be at least
                        // 16 units high, at 2.0 only 4.
                        EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(r)) << i;
                        // Never smaller on the screen than a readable line of text.
                        EXPECT_GE(r.height() * scale, 8.0) << i;
                        // The mark's corner is reserved on tokens only; without a token a badge
                        // may use that space.
                        if (token) {
                            EXPECT_FALSE(r.intersects(mark)) << i;
                        }
                        // Starting at i + 1 compares each pair once and never a badge with itself.
                        for (size_t j = i + 1; j < badges.size(); ++j)
                            EXPECT_FALSE(r.intersects(badges[j].rect)) << i << " and " << j;
                    }
                    // All shown, or the last says there are more (but the first count always
                    // shows, and may be all there is room for).
                    const QString last = badges.back().text;
                    // This case has to come first. With 16 names and room for one badge, the badge
                    // count is below the name count too, yet a count is expected there and not
                    // "...".
                    if (badges.size() == 1) {
                        EXPECT_TRUE(last.startsWith(QStringLiteral("12"))) << last.toStdString();
                    } else if (badges.size() < static_cast<size_t>(names)) {
                        EXPECT_TRUE(last.startsWith(QStringLiteral("..."))) << last.toStdString();
                    } else {
                        EXPECT_TRUE(last.startsWith(QStringLiteral("12"))) << last.toStdString();
                    }
                }
            }
        }
    }
    // A small card shows counts, a big one counts and names, as far as they fit.
    const auto small = CounterBadgeLayout(Counters(2, 3), false, kSmall, 1.0);
    ASSERT_EQ(small.size(), 2u);
    EXPECT_EQ(small[0].text, QStringLiteral("3"));
    const auto big = CounterBadgeLayout(Counters(3, 3), false, kBig, 1.0);
    ASSERT_EQ(big.size(), 3u);
    EXPECT_EQ(big[0].text, QStringLiteral("3 +1/+1"));
    EXPECT_EQ(big[2].text, QStringLiteral("3 charge"));
    // Badges keep the order of the table in Counters here: index 0 is "+1/+1" and index 2 is
    // "charge".
    EXPECT_EQ(big[0].fill, CounterColour("+1/+1"));
    EXPECT_NE(CounterColour("+1/+1"), CounterColour("-1/-1"));
}

// Draws the same card without and with counters and compares pixel by pixel, so whatever differs
// was painted by the badges.
TEST(CardMarksTest, BadgesAreDrawnWhereTheyAreLaidOutAndOnlyThere) {
    for (QSize size : {kSmall, kBig}) {
        for (double scale : {1.0, 2.0}) {
            SCOPED_TRACE(::testing::Message() << size.width() << " wide at " << scale);
            Card card = Alpha();
            const QImage plain = Draw(card, size, scale);
            card.Counters = Counters(2, 5);
            const QImage marked = Draw(card, size, scale);
            // The layout is asked with the same counters, token flag, size and scale as the
            // drawing; other arguments would give rectangles that do not match the picture.
            const auto badges = CounterBadgeLayout(card.Counters, false, size, scale);
            ASSERT_EQ(badges.size(), 2u);
            QRegion allowed;
            for (const CounterBadge& b : badges) allowed += Device(b.rect, scale);
            int changed = 0;
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x) {
                    if (plain.pixel(x, y) == marked.pixel(x, y))
                        continue;
                    ++changed;
                    EXPECT_TRUE(allowed.contains(QPoint(x, y))) << x << ", " << y;
                }
            }
            EXPECT_GT(changed, 0);
            // Each badge: its own fill, and white text on it.
            for (const CounterBadge& b : badges) {
                // Margin 0 here, unlike in the region above: the shares below are measured against
                // the badge itself, not against a border of card around it.
                const QRect r = Device(b.rect, scale, 0);
                int fill = 0, text = 0;
                for (int y = r.top(); y <= r.bottom(); ++y) {
                    for (int x = r.left(); x <= r.right(); ++x) {
                        const QColor c = marked.pixelColor(x, y);
                        // The fill must match exactly, so pixels blended at the edges of letters
                        // do not count. White is taken loosely, above 240 per channel.
                        fill += c == b.fill;
                        text += c.red() > 240 && c.green() > 240 && c.blue() > 240;
                    }
                }
                EXPECT_GT(fill, r.width() * r.height() / 5) << b.text.toStdString();
                // The threshold grows with the area: more than 3 pixels at scale 1, more than 12
                // at scale 2.
                EXPECT_GT(text, 3 * scale * scale) << b.text.toStdString();
            }
        }
    }
}

// At two device pixels per pixel the badge text is drawn at that density, not stretched: the
// 2 x 2 blocks where two counts differ are mostly not of one colour.
TEST(CardMarksTest, AtScaleTwoTheBadgeTextIsDrawnAtTheDevicesResolution) {
    // The cards are alike except for the count, and 28 and 13 differ in both digits, so the blocks
    // that differ between the pictures are where the digits are.
    Card a = Alpha(), b = Alpha();
    a.Counters.Set("+1/+1", 28);
    b.Counters.Set("+1/+1", 13);
    for (QSize size : {kSmall, kBig}) {
        SCOPED_TRACE(size.width());
        // Walks both pictures in aligned 2 x 2 blocks. `ink` counts blocks where the pictures
        // differ, and `uniform` counts those of them that are one flat colour in the first
        // picture.
        const auto measure = [](const QImage& x, const QImage& y) {
            int ink = 0, uniform = 0;
            for (int py = 0; py + 1 < x.height(); py += 2) {
                for (int px = 0; px + 1 < x.width(); px += 2) {
                    bool differs = false;
                    for (int d = 0; d < 4; ++d)
                        differs = differs || x.pixel(px + d % 2, py + d / 2) !=
                                                 y.pixel(px + d % 2, py + d / 2);
                    if (!differs)
                        continue;
                    ++ink;
                    const QRgb p = x.pixel(px, py);
                    uniform += p == x.pixel(px + 1, py) && p == x.pixel(px, py + 1) &&
                               p == x.pixel(px + 1, py + 1);
                }
            }
            return std::pair(ink, uniform);
        };
        const auto [ink, uniform] = measure(Draw(a, size, 2.0), Draw(b, size, 2.0));
        EXPECT_GT(ink, 10);
        // At most a quarter may be uniform: with 40 differing blocks, 10 pass and 11 fail.
        EXPECT_LE(uniform * 4, ink) << uniform << " of " << ink << " blocks are uniform";
        // The measure tells a stretch: the 1x picture doubled is all uniform blocks.
        const QImage a1 = Draw(a, size, 1.0).scaled(size * 2);
        const QImage b1 = Draw(b, size, 1.0).scaled(size * 2);
        const auto [ink1, uniform1] = measure(a1, b1);
        EXPECT_GT(ink1, 10);
        // Scaling by two without smoothing turns each pixel into one block aligned with the loop
        // in `measure`, so every differing block has to be uniform. This proves that the limit
        // above would catch stretched text.
        EXPECT_EQ(uniform1, ink1);
    }
}

// Two cards with different faces must give identical pictures when face down. The comparison is of
// whole images, so one stray pixel of a name or border colour fails it.
TEST(CardMarksTest, ACardBackShowsNothingOfTheFace) {
    Card wolf = Alpha();
    Card other;
    other.Cid = 9;
    other.Name = "Forest";
    other.Border = 5;
    other.CardType = "Land";
    for (Card* c : {&wolf, &other}) c->FaceDown = true;
    for (QSize size : {kSmall, kBig}) {
        for (double scale : {1.0, 2.0}) {
            SCOPED_TRACE(::testing::Message() << size.width() << " wide at " << scale);
            const QImage back = Draw(wolf, size, scale);
            EXPECT_EQ(back, Draw(other, size, scale));
            Card face = wolf;
            face.FaceDown = false;
            // Without this the equality above would also pass if the face were never drawn at all.
            EXPECT_NE(back, Draw(face, size, scale));
            // Tapped shows on the back as on a face: the yellow label.
            wolf.Tapped = true;
            const QImage tapped = Draw(wolf, size, scale);
            // `wolf` is shared by all sizes and scales. Left tapped, it would carry the label into
            // the next round and no longer equal `other`.
            wolf.Tapped = false;
            int yellow = 0;
            for (int y = 0; y < tapped.height(); ++y)
                for (int x = 0; x < tapped.width(); ++x)
                    yellow += tapped.pixelColor(x, y) == QColor(255, 255, 64);
            // The label's area grows with the square of the scale, and so does the minimum: 100
            // pixels at scale 1, 400 at scale 2.
            EXPECT_GT(yellow, 100 * scale * scale);
        }
    }
}

// Compares a card with itself as a token, so the differences are the mark alone; they must lie
// within TokenMarkRect, give or take a device pixel.
TEST(CardMarksTest, TheTokenMarkIsDrawnOnTokensOnlyAndInItsPlace) {
    for (QSize size : {kSmall, kBig}) {
        for (double scale : {1.0, 2.0}) {
            SCOPED_TRACE(::testing::Message() << size.width() << " wide at " << scale);
            Card card = Alpha();
            const QImage plain = Draw(card, size, scale);
            card.IsToken = true;
            const QImage token = Draw(card, size, scale);
            const QRect mark = Device(TokenMarkRect(size, scale), scale);
            int changed = 0;
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x) {
                    if (plain.pixel(x, y) != token.pixel(x, y)) {
                        ++changed;
                        EXPECT_TRUE(mark.contains(x, y)) << x << ", " << y;
                    }
                }
            }
            // The loop passes when nothing differs, so this is what shows that a mark was drawn.
            EXPECT_GT(changed, 10);
        }
    }
}

}  // namespace
}  // namespace tabrillo
