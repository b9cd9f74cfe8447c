#include "ui/arena/CardPainter.h"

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
const QString kTappedText = QStringLiteral("Tapped");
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

// Fills the two boxes of the "Tapped" label; left/top corners are the shadow box's, the label
// box sits 2 pixels right and down. Both boxes run from left to right inclusive.
void PaintTappedLabel(QPainter& p, const QFontMetrics& fm, int left, int top, int right) {
    const int h = fm.height() + 4;
    p.fillRect(QRect(QPoint(left, top), QPoint(right, top + h - 1)), kShadowColour);
    p.fillRect(QRect(QPoint(left + 2, top + 2), QPoint(right + 2, top + 2 + h - 1)), kLabelColour);
    p.setPen(kRulesColour);
    WriteAt(p, fm, left + 4, top + 4, kTappedText);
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
        return QStringLiteral("The card border picture %1 was not found.").arg(path);
    }
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull()) {
        return QStringLiteral("The card border picture %1 cannot be read: %2.")
            .arg(path, reader.errorString());
    }
    if (image.width() < minWidth || image.height() < minHeight) {
        return QStringLiteral(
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

void CardPainter::PaintCard(const Card& card, QImage& picture) const {
    // In the picture's own pixels: a picture for a dense screen holds more device pixels.
    if (qRound(picture.deviceIndependentSize().width()) == 40) {
        PaintSmallCard(card, picture);
    } else {
        PaintBigCard(card, picture);
    }
}

void CardPainter::PaintBigCard(const Card& card, QImage& picture) const {
    const int b = BorderIndex(card);
    QPainter p(&picture);
    p.setFont(font_);
    const QFontMetrics fm(font_, &picture);
    ScaleBordersSmoothlyIfNeeded(p, picture);

    p.drawImage(QPoint(0, 0), bord_[b]);
    p.drawImage(QPoint(2, 14), bordint_[b], QRect(0, 0, kInteriorWidth, kInteriorHeight));

    p.setPen(kNameColour);
    WriteAt(p, fm, 2, 2, FitText(FromBytes(card.Name), 76));

    if (!card.Text.empty()) {
        // Text area (2, 14)-(77, 80), right and bottom exclusive; cut at its edges.
        const QRect textArea(QPoint(2, 14), QPoint(76, 79));
        p.save();
        p.setClipRect(textArea);
        p.setPen(kRulesColour);
        p.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, RulesText(card.Text));
        p.restore();
    }

    if (!IsNull(card.Power)) {
        const QString s =
            FromBytes(CardValueToText(card.Power) + "/" + CardValueToText(card.Toughness));
        p.setPen(kNameColour);
        WriteAt(p, fm, 76 - fm.horizontalAdvance(s), 81, s);
    }

    if (card.Tapped) {
        PaintTappedLabel(p, fm, 5, 20, 71);
    }
}

void CardPainter::PaintSmallCard(const Card& card, QImage& picture) const {
    const int b = BorderIndex(card);
    QPainter p(&picture);
    p.setFont(font_);
    const QFontMetrics fm(font_, &picture);
    ScaleBordersSmoothlyIfNeeded(p, picture);

    p.drawImage(QPoint(0, 0), bord_[b]);

    // Name rectangle (0, 0)-(39, 39), right and bottom exclusive; "&" marks a mnemonic here.
    const QRect nameArea(0, 0, 39, 39);
    p.save();
    p.setClipRect(nameArea);
    p.setPen(kNameColour);
    p.drawText(nameArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
               FromBytes(card.Name));
    p.restore();

    if (card.Tapped) {
        PaintTappedLabel(p, fm, 1, 5, 35);
    }
}

void CardPainter::PaintCardBack(const Card& card, QImage& picture) const {
    const QSizeF size = picture.deviceIndependentSize();
    const bool small = qRound(size.width()) == 40;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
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
    if (card.Tapped) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(font_);
        const QFontMetrics fm(font_, &picture);
        if (small) {
            PaintTappedLabel(p, fm, 1, 5, 35);
        } else {
            PaintTappedLabel(p, fm, 5, 20, 71);
        }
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
