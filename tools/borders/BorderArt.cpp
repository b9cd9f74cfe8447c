// Draws the twelve card border pictures: frames bord0..5.bmp (80 x 93) and interiors
// bordint0..5.bmp (76 x 67), index 0 colourless, then white, blue, black, red, green.
//
// The frame's whole top-left 40 x 40 shows on a small card under a white name, so the frame is
// dark everywhere that text lands; the light interior only appears on big cards, under black
// rules text.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kFrameWidth = 80;
constexpr int kFrameHeight = 93;
constexpr int kInteriorWidth = 76;
constexpr int kInteriorHeight = 67;

struct Palette {
    QColor deep;       // darkest tone of the frame
    QColor body;       // main tone of the frame
    QColor rim;        // light bevel lines
    QColor paper;      // interior
    QColor paperEdge;  // interior edge shading
    QColor gem;        // colour mark at the bottom left
};

// White text needs a contrast of at least about 4.5 : 1 against deep and body.
const Palette kPalettes[6] = {
    // colourless: pewter
    {QColor(58, 62, 70), QColor(98, 104, 114), QColor(200, 206, 214), QColor(222, 224, 228),
     QColor(176, 180, 188), QColor(190, 196, 204)},
    // white: ivory rim over a warm taupe
    {QColor(82, 74, 58), QColor(122, 112, 90), QColor(248, 242, 222), QColor(250, 246, 232),
     QColor(214, 204, 176), QColor(255, 252, 236)},
    // blue
    {QColor(14, 34, 82), QColor(32, 70, 140), QColor(150, 190, 240), QColor(214, 228, 246),
     QColor(158, 186, 226), QColor(70, 140, 230)},
    // black
    {QColor(14, 12, 18), QColor(46, 40, 54), QColor(150, 140, 164), QColor(212, 208, 216),
     QColor(164, 158, 172), QColor(30, 26, 36)},
    // red
    {QColor(86, 14, 10), QColor(150, 36, 24), QColor(246, 160, 120), QColor(246, 222, 206),
     QColor(222, 170, 146), QColor(230, 64, 36)},
    // green
    {QColor(14, 56, 24), QColor(32, 102, 46), QColor(150, 214, 140), QColor(220, 236, 208),
     QColor(168, 200, 150), QColor(60, 170, 70)},
};

QColor WithAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

QImage DrawFrame(const Palette& pal, int index) {
    QImage img(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Body: a vertical sheen, lighter at the top.
    QLinearGradient sheen(0, 0, 0, kFrameHeight);
    sheen.setColorAt(0.0, pal.body);
    sheen.setColorAt(0.55, pal.deep);
    sheen.setColorAt(1.0, pal.body.darker(120));
    p.fillRect(img.rect(), sheen);

    // A fine diagonal weave, faint enough to leave text readable.
    p.setPen(QPen(WithAlpha(pal.rim, 22), 1));
    for (int d = -kFrameHeight; d < kFrameWidth; d += 4) {
        p.drawLine(d, 0, d + kFrameHeight, kFrameHeight);
    }
    p.setPen(QPen(WithAlpha(Qt::black, 26), 1));
    for (int d = 0; d < kFrameWidth + kFrameHeight; d += 4) {
        p.drawLine(d, 0, d - kFrameHeight, kFrameHeight);
    }

    // Name bar: darker band so the white name stands out.
    p.fillRect(QRect(2, 1, 76, 12), WithAlpha(pal.deep.darker(130), 170));

    // Lower band behind power/toughness.
    p.fillRect(QRect(2, 82, 76, 10), WithAlpha(pal.deep.darker(130), 170));

    // Power/toughness plate at the bottom right.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(46.5, 81.5, 32, 10.5), 3, 3);
    p.fillPath(plate, WithAlpha(pal.deep.darker(160), 220));
    p.setPen(QPen(WithAlpha(pal.rim, 150), 1));
    p.drawPath(plate);

    // Colour mark at the bottom left: a small gem, or a hexagonal nut for colourless.
    const QPointF centre(8.5, 87);
    if (index == 0) {
        QPainterPath nut;
        for (int k = 0; k < 6; ++k) {
            const double a = 3.14159265358979 / 3 * k;
            const QPointF pt = centre + QPointF(4.2 * std::cos(a), 4.2 * std::sin(a));
            if (k == 0)
                nut.moveTo(pt);
            else
                nut.lineTo(pt);
        }
        nut.closeSubpath();
        p.fillPath(nut, pal.gem);
        p.setPen(QPen(pal.deep, 1));
        p.drawPath(nut);
        p.setBrush(pal.deep);
        p.drawEllipse(centre, 1.4, 1.4);
    } else {
        QRadialGradient glow(centre + QPointF(-1.2, -1.2), 5);
        glow.setColorAt(0.0, pal.gem.lighter(170));
        glow.setColorAt(0.6, pal.gem);
        glow.setColorAt(1.0, pal.gem.darker(160));
        p.setBrush(glow);
        p.setPen(QPen(pal.rim, 1));
        p.drawEllipse(centre, 4.0, 4.0);
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    // Rim around the interior window (covered on big cards from (2, 14) to (77, 80)).
    p.setPen(QPen(WithAlpha(pal.rim, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(1, 13, 77, 68));

    // Outer edge: a dark line with a light bevel inside it.
    p.setPen(QPen(QColor(16, 16, 18), 1));
    p.drawRect(QRect(0, 0, kFrameWidth - 1, kFrameHeight - 1));
    p.setPen(QPen(WithAlpha(pal.rim, 110), 1));
    p.drawLine(1, 1, kFrameWidth - 2, 1);
    p.drawLine(1, 1, 1, kFrameHeight - 2);
    p.setPen(QPen(WithAlpha(Qt::black, 110), 1));
    p.drawLine(kFrameWidth - 2, 2, kFrameWidth - 2, kFrameHeight - 2);
    p.drawLine(2, kFrameHeight - 2, kFrameWidth - 2, kFrameHeight - 2);
    return img;
}

QImage DrawInterior(const Palette& pal) {
    QImage img(kInteriorWidth, kInteriorHeight, QImage::Format_RGB32);
    QPainter p(&img);

    QLinearGradient wash(0, 0, kInteriorWidth, kInteriorHeight);
    wash.setColorAt(0.0, pal.paper.lighter(104));
    wash.setColorAt(1.0, pal.paper.darker(104));
    p.fillRect(img.rect(), wash);

    // Faint grain so the paper does not look flat; deterministic so builds are identical.
    unsigned seed = 12345u;
    for (int y = 0; y < kInteriorHeight; ++y) {
        for (int x = 0; x < kInteriorWidth; ++x) {
            seed = seed * 1103515245u + 12345u;
            if (((seed >> 16) & 15u) == 0u) {
                QColor c = img.pixelColor(x, y).darker(106);
                img.setPixelColor(x, y, c);
            }
        }
    }

    // Soft inner shading at the edges.
    p.setPen(QPen(WithAlpha(pal.paperEdge, 200), 1));
    p.drawRect(QRect(0, 0, kInteriorWidth - 1, kInteriorHeight - 1));
    p.setPen(QPen(WithAlpha(pal.paperEdge, 90), 1));
    p.drawRect(QRect(1, 1, kInteriorWidth - 3, kInteriorHeight - 3));
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-directory>\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 0; i < 6; ++i) {
        const QString frame = QDir(dir).filePath(QStringLiteral("bord%1.bmp").arg(i));
        const QString interior = QDir(dir).filePath(QStringLiteral("bordint%1.bmp").arg(i));
        if (!DrawFrame(kPalettes[i], i).save(frame, "BMP") ||
            !DrawInterior(kPalettes[i]).save(interior, "BMP")) {
            std::fprintf(stderr, "cannot write the border pictures into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
