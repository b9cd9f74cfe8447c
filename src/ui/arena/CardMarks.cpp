#include "ui/arena/CardMarks.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/table/Table.h"
#include "ui/arena/CardPainter.h"
#include "ui/common/ByteText.h"

namespace tabrillo {

namespace {

constexpr int kSmallWidth = 40;
// The badge text's size in the card's pixels.
constexpr int kBadgeFontPixels = 9;
// The rules text area of a big card: badges stack upwards from its bottom, inside it.
constexpr int kBigAreaTop = 14;
constexpr int kBigAreaBottom = 80;
constexpr int kBigAreaRight = 77;
constexpr int kBigTokenTop = 81;
// The tallest badge row of a small card: room is left above it for a line of the name and, when
// the card is tapped, the "Tapped" label.
constexpr int kSmallRowHeight = 27;
constexpr int kSmallTappedRowHeight = 11;
// The big card's token mark stays left of the power/toughness plate.
constexpr int kBigTokenRight = 44;

const QColor kBadgeText(255, 255, 255);
const QColor kBadgeEdge(240, 240, 240);
const QColor kTokenFill(222, 184, 60);
const QColor kTokenEdge(70, 50, 0);
const QColor kTokenText(40, 28, 0);
const QColor kNoUntapFill(150, 28, 36);
const QColor kNoUntapSign(255, 255, 255);
const QColor kAttachedEdgeLight(230, 230, 230);
const QColor kAttachedEdgeDark(20, 20, 20);
const QString kMore = QStringLiteral("...");

// Bold, and large enough in card pixels to come out at least CardPainter::kMinScreenFontPixels on the screen,
// but never so large that a line of it is taller than maxHeight.
QFont MarkFont(double scale, int maxHeight = 1000) {
    QFont font = CardPainter::MakeCardFont();
    font.setWeight(QFont::Bold);
    const double wanted = CardPainter::kMinScreenFontPixels / std::max(scale, 0.01);
    font.setPixelSize(std::max(kBadgeFontPixels, static_cast<int>(std::ceil(wanted))));
    while (font.pixelSize() > 5 && QFontMetrics(font).height() + 1 > maxHeight) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

bool IsSmall(QSize size) {
    return size.width() == kSmallWidth;
}

QString Elided(const QFontMetrics& fm, const QString& text, int width) {
    return fm.elidedText(text, Qt::ElideRight, width);
}

}  // namespace

QColor CounterColour(const std::string& name) {
    if (name == "+1/+1")
        return {34, 120, 52};
    if (name == "-1/-1")
        return {166, 40, 40};
    static const std::array<QColor, 5> kOthers = {QColor(40, 80, 160), QColor(112, 52, 140),
                                                  QColor(20, 110, 120), QColor(128, 84, 30),
                                                  QColor(72, 72, 92)};
    // A fixed hash, so a name has the same colour on every table and in every run.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return kOthers[h % kOthers.size()];
}

namespace {

int SmallRowHeight(bool tapped) {
    return tapped ? kSmallTappedRowHeight : kSmallRowHeight;
}

// The small card's marks: counts along the bottom edge, from the right; the token mark keeps
// the left corner. The first count always shows; the others as far as they fit, and when some
// do not, a "..." badge says so if there is room for it.
std::vector<CounterBadge> SmallBadges(const std::vector<CounterSet::Entry>& entries, bool token,
                                      QSize size, double scale, bool tapped) {
    std::vector<CounterBadge> badges;
    const QFont font = MarkFont(scale, SmallRowHeight(tapped));
    const QFontMetrics fm(font);
    const int h = fm.height() + 1;
    const int left = token ? TokenMarkRect(size, scale, tapped).right() + 2 : 1;
    const int top = size.height() - h;
    const int wMore = std::max(h, fm.horizontalAdvance(kMore) + 4);
    int right = size.width() - 1;
    for (size_t i = 0; i < entries.size(); ++i) {
        const QString text = QString::number(entries[i].count);
        const int w = std::max(h, fm.horizontalAdvance(text) + 4);
        const bool last = i + 1 == entries.size();
        const bool fits = right - w + 1 >= left && (last || right - w - wMore >= left);
        if (i > 0 && !fits) {
            if (right - wMore + 1 >= left)
                badges.push_back({QRect(right - wMore + 1, top, wMore, h), kMore,
                                  QColor(60, 60, 60), font.pixelSize()});
            break;
        }
        const int width = std::min(w, size.width());
        badges.push_back({QRect(std::max(0, right - w + 1), top, width, h), text,
                          CounterColour(entries[i].name), font.pixelSize()});
        right -= w + 1;
    }
    return badges;
}

// The big card's marks: "count name" rows stacking up from the bottom of the rules text area,
// below the "Tapped" label.
std::vector<CounterBadge> BigBadges(const std::vector<CounterSet::Entry>& entries, QSize size,
                                    double scale, bool tapped) {
    std::vector<CounterBadge> badges;
    const int areaTop =
        tapped ? CardPainter::TappedLabelRect(size).bottom() + CardPainter::kRowGap + 1 : kBigAreaTop;
    const QFont font = MarkFont(scale, kBigAreaBottom - areaTop + 1);
    const QFontMetrics fm(font);
    const int h = fm.height() + 1;
    const int maxWidth = kBigAreaRight - 2;
    int bottom = kBigAreaBottom;
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool roomForMore = bottom - 2 * (h + 1) + 1 >= areaTop;
        const bool last = i + 1 == entries.size();
        QString text;
        QColor fill = CounterColour(entries[i].name);
        if (last || roomForMore) {
            text = Elided(
                fm,
                QString::number(entries[i].count) + QLatin1Char(' ') + FromBytes(entries[i].name),
                maxWidth - 4);
        } else {
            text = kMore + QStringLiteral(" %1 more").arg(entries.size() - i);
            fill = QColor(60, 60, 60);
        }
        const int w = std::min(maxWidth, fm.horizontalAdvance(text) + 4);
        badges.push_back(
            {QRect(kBigAreaRight - w + 1, bottom - h + 1, w, h), text, fill, font.pixelSize()});
        if (!last && !roomForMore)
            break;
        bottom -= h + 1;
    }
    return badges;
}

}  // namespace

std::vector<CounterBadge> CounterBadgeLayout(const CounterSet& counters, bool token, QSize size,
                                             double scale, bool tapped) {
    const auto& entries = counters.Entries();
    if (entries.empty())
        return {};
    return IsSmall(size) ? SmallBadges(entries, token, size, scale, tapped)
                         : BigBadges(entries, size, scale, tapped);
}

namespace {

// The big card's token mark names itself in a font that keeps it left of the plate.
QFont BigTokenFont(QSize size, double scale) {
    QFont font = MarkFont(scale, size.height() - kBigTokenTop);
    while (font.pixelSize() > 5 && QFontMetrics(font).horizontalAdvance(QCoreApplication::translate(
                                       "tabrillo::CardMarks", "Token")) +
                                           4 >
                                       kBigTokenRight - 2) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

}  // namespace

QRect TokenMarkRect(QSize size, double scale, bool tapped) {
    if (IsSmall(size)) {
        // A corner mark: the counts next to it matter more.
        const QFontMetrics fm(MarkFont(scale, SmallRowHeight(tapped)));
        const int d = std::min(fm.height(), size.height() / 4);
        return QRect(1, size.height() - d, d, d);
    }
    const QFontMetrics fm(BigTokenFont(size, scale));
    return QRect(
        3, kBigTokenTop,
        fm.horizontalAdvance(QCoreApplication::translate("tabrillo::CardMarks", "Token")) + 4,
        std::min(fm.height(), size.height() - kBigTokenTop));
}

int MarksTop(const Card& card, QSize size, double scale) {
    int top = size.height();
    for (const CounterBadge& b :
         CounterBadgeLayout(card.Counters, card.IsToken, size, scale, card.Tapped)) {
        top = std::min(top, b.rect.top());
    }
    // The big card's token mark lies in the bottom band, below the rules text.
    if (card.IsToken && IsSmall(size)) {
        top = std::min(top, TokenMarkRect(size, scale, card.Tapped).top());
    }
    return top;
}

QRect NoUntapMarkRect(QSize size, double scale, bool token) {
    const QFontMetrics fm(MarkFont(scale));
    if (IsSmall(size)) {
        const int d = std::min(fm.height(), size.height() / 4);
        return QRect(size.width() - 1 - d, 1, d, d);
    }
    const int d = std::min(fm.height(), size.height() - kBigTokenTop);
    const int left = token ? TokenMarkRect(size, scale).right() + 3 : 3;
    return QRect(left, kBigTokenTop, d, d);
}

namespace {

// A closed padlock on a dark red disc: the card stays as it is.
void PaintNoUntapMark(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kBadgeEdge, 1));
    p.setBrush(kNoUntapFill);
    p.drawEllipse(r);
    const double w = r.width();
    const QRectF body(r.left() + w * 0.28, r.top() + w * 0.46, w * 0.44, w * 0.32);
    p.setPen(QPen(kNoUntapSign, std::max(1.0, w * 0.09)));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(r.left() + w * 0.34, r.top() + w * 0.2, w * 0.32, w * 0.4), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kNoUntapSign);
    p.drawRect(body);
}

}  // namespace

void PaintCardMarks(const Card& card, QImage& picture, double scale) {
    if (!card.IsToken && card.Counters.Empty() && !card.NoUntap && card.AttachedTo == 0)
        return;
    const QSize size = picture.deviceIndependentSize().toSize();
    QPainter p(&picture);
    if (card.AttachedTo != 0 && size.height() > Table::kAttachStep) {
        // Only the strip below the card in front shows, and the strips of dark cards would run
        // together: a light and a dark line mark where each begins.
        const double top = size.height() - Table::kAttachStep;
        p.fillRect(QRectF(0, top, size.width(), 1), kAttachedEdgeLight);
        p.fillRect(QRectF(0, top + 1, size.width(), 1), kAttachedEdgeDark);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (card.IsToken) {
        const QRectF r =
            QRectF(TokenMarkRect(size, scale, card.Tapped)).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(kTokenEdge, 1));
        p.setBrush(kTokenFill);
        if (IsSmall(size)) {
            p.drawEllipse(r);
            p.setBrush(kTokenEdge);
            p.drawEllipse(r.center(), r.width() / 6, r.height() / 6);
        } else {
            p.drawRoundedRect(r, 2, 2);
            p.setPen(kTokenText);
            p.setFont(BigTokenFont(size, scale));
            p.drawText(r, Qt::AlignCenter,
                       QCoreApplication::translate("tabrillo::CardMarks", "Token"));
        }
    }
    if (card.NoUntap)
        PaintNoUntapMark(p, QRectF(NoUntapMarkRect(size, scale, card.IsToken)).adjusted(0.5, 0.5, -0.5, -0.5));
    QFont font = MarkFont(scale);
    for (const CounterBadge& b :
         CounterBadgeLayout(card.Counters, card.IsToken, size, scale, card.Tapped)) {
        const QRectF r = QRectF(b.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(kBadgeEdge, 1));
        p.setBrush(b.fill);
        p.drawRoundedRect(r, 2.5, 2.5);
        p.setPen(kBadgeText);
        font.setPixelSize(b.fontPixels);
        p.setFont(font);
        p.drawText(r, Qt::AlignCenter, b.text);
    }
}

}  // namespace tabrillo
