#include "ui/arena/CardPainter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>
#include <cmath>

#include "ui/common/ByteText.h"

namespace tabrillo {

namespace {

constexpr int kBigWidth = 80;
constexpr int kBigHeight = 93;
constexpr int kInteriorWidth = 76;
constexpr int kInteriorHeight = 67;
constexpr int kCardFontPixels = 9;

const QColor kNameColour(255, 255, 255);
const QColor kRulesColour(0, 0, 0);
const QColor kLabelColour(255, 255, 64);
const QColor kShadowColour(64, 64, 64);
QString kTappedText() {
    return QCoreApplication::translate("tabrillo::CardPainter", "Tapped");
}
// The back every face-down card shows.
const QColor kBackEdge(28, 22, 40);
const QColor kBackFill(64, 44, 104);
const QColor kBackLattice(88, 66, 132);
const QColor kBackGold(214, 176, 72);

// Border pictures drawn onto a denser picture than their own are scaled: by whole factors pixel
// for pixel, which keeps their lines sharp, otherwise smoothly, so no line comes out thicker than
// its neighbours.
void ScaleBordersSmoothlyIfNeeded(QPainter& p, const QImage& picture) {
    const qreal r = picture.devicePixelRatio();
    p.setRenderHint(QPainter::SmoothPixmapTransform, r != std::floor(r));
}

// Writes text with its top-left corner at (x, y), like a text cursor placed there.
void WriteAt(QPainter& p, const QFontMetrics& fm, int x, int y, const QString& text) {
    p.drawText(QPoint(x, y + fm.ascent()), text);
}

// The frame's power/toughness plate, inside its edge: the text fits between these columns.
constexpr int kPlateLeft = 48;
constexpr int kPlateRight = 76;

bool IsSmallPicture(QSize size) {
    return size.width() == 40;
}

// The "Tapped" label: a dark shadow box with the light label box over it, offset down and right,
// and the word inside the label. A big card has the label below its name bar, above the rules
// text; a small one right above its marks (or its bottom edge), below its name.
void PaintTappedLabel(QPainter& p, const QFontMetrics& fm, QSize size, int marksTop) {
    const QRect area = CardPainter::TappedLabelRect(size, marksTop);
    const int offset = IsSmallPicture(size) ? 1 : 2;
    const QRect shadow(area.topLeft(), area.size() - QSize(offset, offset));
    p.fillRect(shadow, kShadowColour);
    p.fillRect(shadow.translated(offset, offset), kLabelColour);
    p.setPen(kRulesColour);
    const QString text = kTappedText();
    const int x = shadow.left() + 2 * offset;
    // A longer word ("Engagée") narrows, then shrinks, to end a pixel inside the label box; it
    // is measured at the picture's resolution, where hinting widens the letters.
    const qreal room = area.right() - x;
    QFont font = p.font();
    bool narrowed = false;
    while (QFontMetricsF(font, p.device()).horizontalAdvance(text) > room &&
           font.pixelSize() > 6) {
        if (!narrowed) {
            font.setStretch(QFont::Condensed);
            narrowed = true;
        } else {
            font.setPixelSize(font.pixelSize() - 1);
        }
    }
    p.save();
    p.setFont(font);
    WriteAt(p, fm, x, shadow.top() + 2 * offset, text);
    p.restore();
}

// The part of area whole lines of text fill, as p lays lines out: a line that does not fit
// whole is cut off, never shown in part.
QRectF WholeLines(QPainter& p, const QRect& area) {
    const QRectF room(0, 0, 1000, 1000);
    const qreal one =
        p.boundingRect(room, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("X")).height();
    const qreal two =
        p.boundingRect(room, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("X\nX")).height();
    const qreal advance = std::max<qreal>(1, two - one);
    const int lines =
        area.height() + 1e-6 < one
            ? 0
            : 1 + static_cast<int>(std::floor((area.height() - one + 1e-6) / advance));
    const qreal height = lines == 0 ? 0 : one + (lines - 1) * advance;
    return QRectF(area.left(), area.top(), area.width(), height);
}

// The last row the name (small card) or the rules text (big card) may take.
int TextBottom(const Card& card, QSize size, int marksTop) {
    const int end = std::min(marksTop, size.height());
    if (IsSmallPicture(size) && card.Tapped) {
        return CardPainter::TappedLabelRect(size, marksTop).top() - CardPainter::kRowGap - 1;
    }
    return std::min(IsSmallPicture(size) ? 38 : 79, end - CardPainter::kRowGap - 1);
}

// Rules text breaks lines at CR LF; a stray CR or LF breaks too rather than showing a box.
QString RulesText(const std::string& bytes) {
    QString text = FromBytes(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

QString LoadImage(const QString& path, int minWidth, int minHeight, QImage& out) {
    if (!QFile::exists(path)) {
        return QCoreApplication::translate("tabrillo::CardPainter",
                                           "The card border picture %1 was not found.")
            .arg(path);
    }
    // Read as BMP by Qt's own reader first: guessing the format loads every image format
    // plugin, which costs the first window a few milliseconds. A picture in another format
    // still reads.
    QImageReader bmp(path, "bmp");
    bmp.setAutoDetectImageFormat(false);
    QImage image = bmp.read();
    QImageReader reader(path);
    if (image.isNull())
        image = reader.read();
    if (image.isNull()) {
        return QCoreApplication::translate("tabrillo::CardPainter",
                                           "The card border picture %1 cannot be read: %2.")
            .arg(path, reader.errorString());
    }
    if (image.width() < minWidth || image.height() < minHeight) {
        return QCoreApplication::translate(
                   "tabrillo::CardPainter",
                   "The card border picture %1 is %2 x %3 pixels; it must be at least %4 x %5.")
            .arg(path)
            .arg(image.width())
            .arg(image.height())
            .arg(minWidth)
            .arg(minHeight);
    }
    // One pixel format for all pictures keeps painting a plain copy.
    out = image.convertToFormat(QImage::Format_RGB32);
    return {};
}

}  // namespace

int BasicLandIndex(const std::string& name) {
    if (name == "Plains")
        return 1;
    if (name == "Island")
        return 2;
    if (name == "Swamp")
        return 3;
    if (name == "Mountain")
        return 4;
    if (name == "Forest")
        return 5;
    return 0;
}

int BorderIndex(const Card& card) {
    int b = BasicLandIndex(card.Name);
    if (b == 0) {
        b = card.Border;
    }
    // Gold, land, artifact and anything unexpected share the colourless frame.
    return (b < 0 || b > 5) ? 0 : b;
}

QFont CardPainter::MakeCardFont() {
    // A condensed face keeps "Tapped" inside its label box and more of a name on a small card:
    // DejaVu Sans Condensed (fonts-dejavu-extra), else DejaVu Sans, else any sans-serif.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif, QFont::PreferMatch);
    font.setPixelSize(kCardFontPixels);
    font.setWeight(QFont::Normal);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

CardPainter::CardPainter() : font_(MakeCardFont()) {}

std::optional<CardPainter> CardPainter::Load(const QString& dir, QString* error) {
    CardPainter painter;
    for (int i = 0; i <= 5; ++i) {
        const QString bord = dir + QStringLiteral("/bord%1.bmp").arg(i);
        const QString bordint = dir + QStringLiteral("/bordint%1.bmp").arg(i);
        QString fault = LoadImage(bord, kBigWidth, kBigHeight, painter.bord_[i]);
        if (fault.isEmpty()) {
            fault = LoadImage(bordint, kInteriorWidth, kInteriorHeight, painter.bordint_[i]);
        }
        if (!fault.isEmpty()) {
            if (error) {
                *error = fault;
            }
            return std::nullopt;
        }
    }
    return painter;
}

void CardPainter::PaintCard(const Card& card, QImage& picture, int marksTop, unsigned parts) const {
    // In the picture's own pixels: a picture for a dense screen holds more device pixels.
    if (qRound(picture.deviceIndependentSize().width()) == 40) {
        PaintSmallCard(card, picture, marksTop, parts);
    } else {
        PaintBigCard(card, picture, marksTop, parts);
    }
}

QRect CardPainter::TappedLabelRect(QSize size, int marksTop) {
    const QFontMetrics fm(MakeCardFont());
    if (!IsSmallPicture(size)) {
        // Right below the name bar: shadow from (5, 15), label 2 pixels right and down.
        return QRect(5, 15, 69, fm.height() + 4 + 2);
    }
    const int h = fm.height() + 2 + 1;
    const int bottom = marksTop >= size.height() ? size.height() - 1 : marksTop - CardPainter::kRowGap - 1;
    return QRect(1, bottom - h + 1, 36, h);
}

QRect CardPainter::PowerToughnessRect() {
    return QRect(QPoint(kPlateLeft, 81), QPoint(kPlateRight, 91));
}

void CardPainter::PaintBigCard(const Card& card, QImage& picture, int marksTop,
                               unsigned parts) const {
    const int b = BorderIndex(card);
    const QSize size(80, 93);
    QPainter p(&picture);
    p.setFont(font_);
    const QFontMetrics fm(font_, &picture);
    ScaleBordersSmoothlyIfNeeded(p, picture);

    if (parts & kFrame) {
        p.drawImage(QPoint(0, 0), bord_[b]);
        p.drawImage(QPoint(2, 14), bordint_[b], QRect(0, 0, kInteriorWidth, kInteriorHeight));
    }

    if (parts & kName) {
        p.setPen(kNameColour);
        WriteAt(p, fm, 2, 2, FitText(FromBytes(card.Name), 76));
    }

    if (!card.Text.empty() && (parts & kRules)) {
        // Text area (2, 14)-(77, 80), right and bottom exclusive; below the "Tapped" label and
        // above the marks; cut at its edges.
        const int top = card.Tapped ? TappedLabelRect(size).bottom() + CardPainter::kRowGap + 1 : 14;
        const QRect textArea(QPoint(2, top), QPoint(76, TextBottom(card, size, marksTop)));
        p.save();
        p.setClipRect(WholeLines(p, textArea));
        p.setPen(kRulesColour);
        p.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, RulesText(card.Text));
        p.restore();
    }

    if (!IsNull(card.Power) && (parts & kPowerToughness)) {
        const QString s =
            FromBytes(CardValueToText(card.Power) + "/" + CardValueToText(card.Toughness));
        // A long text ("1+*/1+*") narrows, then shrinks, to stay on the plate.
        QFont font = font_;
        const int room = kPlateRight - kPlateLeft + 1;
        bool narrowed = false;
        while (QFontMetrics(font, &picture).horizontalAdvance(s) > room && font.pixelSize() > 5) {
            if (!narrowed) {
                font.setStretch(QFont::Condensed);
                narrowed = true;
            } else {
                font.setPixelSize(font.pixelSize() - 1);
            }
        }
        p.setFont(font);
        const QFontMetrics pt(font, &picture);
        p.setPen(kNameColour);
        WriteAt(p, pt, kPlateRight - pt.horizontalAdvance(s), 81 + (fm.height() - pt.height()) / 2,
                s);
        p.setFont(font_);
    }

    if (card.Tapped && (parts & kTappedLabel)) {
        PaintTappedLabel(p, QFontMetrics(font_), size, marksTop);
    }
}

void CardPainter::PaintSmallCard(const Card& card, QImage& picture, int marksTop,
                                 unsigned parts) const {
    const int b = BorderIndex(card);
    const QSize size(40, 40);
    QPainter p(&picture);
    p.setFont(font_);
    const QFontMetrics fm(font_, &picture);
    ScaleBordersSmoothlyIfNeeded(p, picture);

    if (parts & kFrame) {
        p.drawImage(QPoint(0, 0), bord_[b]);
    }

    // Name rectangle (0, 0)-(39, 39), right and bottom exclusive, above the "Tapped" label and
    // the marks; "&" marks a mnemonic here.
    const QRect nameArea(QPoint(0, 0), QPoint(38, TextBottom(card, size, marksTop)));
    if (parts & kName) {
        p.save();
        p.setClipRect(WholeLines(p, nameArea));
        p.setPen(kNameColour);
        p.drawText(QRect(0, 0, 39, 39),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
                   FromBytes(card.Name));
        p.restore();
    }

    if (card.Tapped && (parts & kTappedLabel)) {
        PaintTappedLabel(p, QFontMetrics(font_), size, marksTop);
    }
}

void CardPainter::PaintCardBack(const Card& card, QImage& picture, int marksTop,
                                unsigned parts) const {
    const QSizeF size = picture.deviceIndependentSize();
    const bool small = qRound(size.width()) == 40;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    if (parts & kFrame) {
        const QRectF outer(0, 0, size.width(), size.height());
        p.fillRect(outer, kBackEdge);
        const QRectF inner = outer.adjusted(2, 2, -2, -2);
        p.fillRect(inner, kBackFill);
        // A lattice of diagonals, drawn at the device's resolution like everything else.
        p.save();
        p.setClipRect(inner);
        p.setPen(QPen(kBackLattice, 1));
        const double step = small ? 6 : 8;
        for (double d = -size.height(); d < size.width(); d += step) {
            p.drawLine(QPointF(d, 0), QPointF(d + size.height(), size.height()));
            p.drawLine(QPointF(d + size.height(), 0), QPointF(d, size.height()));
        }
        p.restore();
        p.setPen(QPen(kBackGold, small ? 1.5 : 2));
        p.setBrush(kBackFill);
        const QPointF c = outer.center();
        p.drawEllipse(c, inner.width() * 0.32, inner.height() * 0.26);
        p.setPen(QPen(kBackGold, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(inner.adjusted(1.5, 1.5, -1.5, -1.5));
    }
    if (card.Tapped && (parts & kTappedLabel)) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(font_);
        PaintTappedLabel(p, QFontMetrics(font_), size.toSize(), marksTop);
    }
}

QString CardPainter::FitText(const QString& text, int width) const {
    const QFontMetrics fm(font_);
    if (fm.horizontalAdvance(text) <= width) {
        return text;
    }
    // The result is the longest prefix, shorter than text, that fits followed by "...". Removing
    // characters one at a time from the end finds it; as the width of prefix + "..." grows with
    // the prefix, a binary search finds the same prefix with a handful of measurements.
    const QString ellipsis = QStringLiteral("...");
    auto fits = [&](qsizetype keep) {
        return fm.horizontalAdvance(text.left(keep) + ellipsis) <= width;
    };
    qsizetype lo = 0;                // fits, or "..." alone, which is returned even when wider
    qsizetype hi = text.size() - 1;  // longest candidate
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo + 1) / 2;
        if (fits(mid)) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    // Never keep half of a character made of two UTF-16 units.
    if (lo > 0 && text.at(lo - 1).isHighSurrogate()) {
        --lo;
    }
    return text.left(lo) + ellipsis;
}

}  // namespace tabrillo
