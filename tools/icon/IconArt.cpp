// Draws the program icon: two fanned cards in the game's blue and red frames on a round felt
// table. Writes the scalable SVG and renders the PNG sizes from it, each size from a drawing
// with as much detail as it can show:
//   tabrillo_iconart <hicolor-directory>
// gives <dir>/scalable/apps/org.tabrillo.Tabrillo.svg and <dir>/NxN/apps/org.tabrillo.Tabrillo.png.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>

namespace {

const char* const kIconName = "org.tabrillo.Tabrillo";
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// How much of the drawing a size can show.
enum class Detail {
    Tiny,   // 16-24 px: two cards, bold frames, the art windows plain
    Small,  // 32-48 px: the table appears, the art gets its emblem
    Full,   // 64 px and up: rims, name bars, rules text lines
};

Detail DetailFor(int size) {
    if (size <= 24)
        return Detail::Tiny;
    if (size <= 48)
        return Detail::Small;
    return Detail::Full;
}

// Frame colours of the card border art, so the icon looks like the cards on the table.
struct CardColours {
    const char* id;
    const char* deep;
    const char* body;
    const char* rim;
    const char* paper;
    const char* ink;
    const char* skyTop;
    const char* skyBottom;
};

const CardColours kBlue = {"blue",    "#0e2252", "#20468c", "#96bef0",
                           "#d6e4f6", "#9ebae2", "#1c3f7a", "#5d93d6"};
const CardColours kRed = {"red",     "#560e0a", "#962418", "#f6a078",
                          "#f6dece", "#dea792", "#f08a3c", "#ffd27a"};

QString Num(double v) {
    return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString Gradients(const CardColours& c) {
    return QStringLiteral(
               "  <linearGradient id=\"frame-%1\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
               "   <stop offset=\"0\" stop-color=\"%3\"/><stop offset=\"0.6\" "
               "stop-color=\"%2\"/><stop offset=\"1\" stop-color=\"%3\"/>\n"
               "  </linearGradient>\n"
               "  <linearGradient id=\"sky-%1\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
               "   <stop offset=\"0\" stop-color=\"%4\"/><stop offset=\"1\" stop-color=\"%5\"/>\n"
               "  </linearGradient>\n")
        .arg(QLatin1String(c.id), QLatin1String(c.deep), QLatin1String(c.body),
             QLatin1String(c.skyTop), QLatin1String(c.skyBottom));
}

// A sun over hills for the red card, a crescent over waves for the blue one; in the art window
// at (x, y) of w x h.
QString Emblem(const CardColours& c, double x, double y, double w, double h, Detail detail) {
    QString s;
    const bool sun = QLatin1String(c.id) == QLatin1String("red");
    const double cx = x + w / 2, cy = y + h * 0.45, r = h * 0.24;
    if (sun) {
        if (detail == Detail::Full) {
            for (int k = 0; k < 12; ++k) {
                const double a = k * M_PI / 6;
                s += QStringLiteral(
                         "   <path d=\"M%1 %2 L%3 %4 L%5 %6 Z\" fill=\"#fff4c2\" "
                         "opacity=\"0.85\"/>\n")
                         .arg(Num(cx + r * 1.25 * std::cos(a - 0.14)),
                              Num(cy + r * 1.25 * std::sin(a - 0.14)),
                              Num(cx + r * 1.75 * std::cos(a)), Num(cy + r * 1.75 * std::sin(a)),
                              Num(cx + r * 1.25 * std::cos(a + 0.14)),
                              Num(cy + r * 1.25 * std::sin(a + 0.14)));
            }
        }
        s += QStringLiteral("   <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#fff8dc\"/>\n")
                 .arg(Num(cx), Num(cy), Num(r));
        // Hills in the frame's own red.
        s +=
            QStringLiteral(
                "   <path d=\"M%1 %2 Q%3 %4 %5 %6 T%7 %8 L%7 %9 L%1 %9 Z\" "
                "fill=\"%10\"/>\n")
                .arg(Num(x), Num(y + h * 0.8), Num(x + w * 0.25), Num(y + h * 0.55),
                     Num(x + w * 0.5), Num(y + h * 0.75), Num(x + w), Num(y + h * 0.68), Num(y + h))
                .arg(QLatin1String(c.body));
    } else {
        // Crescent: a light disc with a sky-coloured disc over it.
        s += QStringLiteral(
                 "   <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#eef4ff\"/>\n"
                 "   <circle cx=\"%4\" cy=\"%5\" r=\"%3\" fill=\"%6\"/>\n")
                 .arg(Num(cx - r * 0.3), Num(cy), Num(r), Num(cx + r * 0.25), Num(cy - r * 0.2),
                      QLatin1String(c.skyTop));
        const double wy = y + h * 0.78;
        s += QStringLiteral(
                 "   <path d=\"M%1 %2 Q%3 %4 %5 %2 T%6 %2 L%6 %7 L%1 %7 Z\" "
                 "fill=\"%8\"/>\n")
                 .arg(Num(x), Num(wy), Num(x + w * 0.25), Num(wy - h * 0.16), Num(x + w * 0.5),
                      Num(x + w), Num(y + h), QLatin1String(c.deep));
    }
    return s;
}

// One card, its top-left corner at the origin, w x h, turned by angle degrees about its centre
// and put with its centre at (cx, cy).
QString Card(const CardColours& c, double cx, double cy, double w, double h, double angle,
             Detail detail) {
    const double radius = w * 0.09;
    const double margin = w * (detail == Detail::Tiny ? 0.13 : 0.1);
    QString s = QStringLiteral("  <g transform=\"translate(%1 %2) rotate(%3) translate(%4 %5)\">\n")
                    .arg(Num(cx), Num(cy), Num(angle), Num(-w / 2), Num(-h / 2));
    // A shadow on the table, offset down and right.
    s += QStringLiteral(
             "   <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
             "fill=\"#000\" opacity=\"0.3\"/>\n")
             .arg(Num(w * 0.03), Num(w * 0.05), Num(w), Num(h), Num(radius));
    const double edge = detail == Detail::Tiny ? w * 0.07 : w * 0.025;
    s += QStringLiteral(
             "   <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%3\" rx=\"%4\" "
             "fill=\"url(#frame-%5)\" stroke=\"%6\" stroke-width=\"%7\"/>\n")
             .arg(Num(edge / 2), Num(w - edge), Num(h - edge), Num(radius), QLatin1String(c.id),
                  QLatin1String(c.deep), Num(edge));
    double artTop = margin;
    if (detail == Detail::Full) {
        s += QStringLiteral(
                 "   <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%3\" rx=\"%4\" "
                 "fill=\"none\" stroke=\"%5\" stroke-width=\"%6\" opacity=\"0.75\"/>\n")
                 .arg(Num(w * 0.05), Num(w * 0.9), Num(h - w * 0.1), Num(radius * 0.7),
                      QLatin1String(c.rim), Num(w * 0.015));
        // Name bar with the pale stroke of a name in it.
        s += QStringLiteral(
                 "   <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
                 "fill=\"%6\" opacity=\"0.7\"/>\n"
                 "   <rect x=\"%7\" y=\"%8\" width=\"%9\" height=\"%10\" rx=\"%11\" "
                 "fill=\"#fff\" opacity=\"0.85\"/>\n")
                 .arg(Num(margin), Num(margin), Num(w - 2 * margin), Num(h * 0.09), Num(h * 0.02),
                      QLatin1String(c.deep), Num(margin + w * 0.05), Num(margin + h * 0.03),
                      Num(w * 0.42))
                 .arg(Num(h * 0.03), Num(h * 0.015));
        artTop = margin + h * 0.12;
    }
    const double artW = w - 2 * margin;
    const double artH = detail == Detail::Full ? h * 0.38 : h * 0.46;
    s += QStringLiteral(
             "   <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
             "fill=\"url(#sky-%5)\" stroke=\"%6\" stroke-width=\"%7\"/>\n")
             .arg(Num(margin), Num(artTop), Num(artW), Num(artH), QLatin1String(c.id),
                  QLatin1String(c.deep), Num(w * 0.02));
    s += Emblem(c, margin, artTop, artW, artH, detail);
    // The rules text box below the art; lines of text only where they can be told apart.
    const double boxTop = artTop + artH + h * 0.05;
    const double boxH = h - margin - boxTop;
    s += QStringLiteral(
             "   <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
             "fill=\"%6\"/>\n")
             .arg(Num(margin), Num(boxTop), Num(artW), Num(boxH), Num(h * 0.015),
                  QLatin1String(c.paper));
    if (detail == Detail::Full) {
        const double lineH = boxH * 0.12;
        const double widths[] = {0.8, 0.68, 0.74};
        for (int k = 0; k < 3; ++k) {
            s += QStringLiteral(
                     "   <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                     "rx=\"%5\" fill=\"%6\"/>\n")
                     .arg(Num(margin + artW * 0.08), Num(boxTop + boxH * (0.2 + 0.25 * k)),
                          Num(artW * widths[k]), Num(lineH), Num(lineH / 2), QLatin1String(c.ink));
        }
    }
    s += QStringLiteral("  </g>\n");
    return s;
}

// The whole icon on a 256 x 256 canvas.
QString IconSvg(Detail detail) {
    QString s = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        "viewBox=\"0 0 256 256\">\n"
        " <title>Tabrillo</title>\n"
        " <defs>\n"
        "  <radialGradient id=\"felt\" cx=\"0.45\" cy=\"0.4\" r=\"0.65\">\n"
        "   <stop offset=\"0\" stop-color=\"#3a9a58\"/><stop offset=\"1\" "
        "stop-color=\"#14552b\"/>\n"
        "  </radialGradient>\n"
        "  <linearGradient id=\"wood\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
        "   <stop offset=\"0\" stop-color=\"#b07a3e\"/><stop offset=\"1\" "
        "stop-color=\"#5c3414\"/>\n"
        "  </linearGradient>\n");
    s += Gradients(kBlue) + Gradients(kRed);
    s += QStringLiteral(" </defs>\n");
    if (detail == Detail::Tiny) {
        // No table at this size: the cards fill the canvas.
        s += Card(kBlue, 92, 128, 132, 184, -14, detail);
        s += Card(kRed, 164, 134, 132, 184, 11, detail);
    } else {
        s += QStringLiteral(
            " <circle cx=\"128\" cy=\"136\" r=\"112\" fill=\"url(#wood)\"/>\n"
            " <circle cx=\"128\" cy=\"136\" r=\"100\" fill=\"url(#felt)\"/>\n");
        if (detail == Detail::Full) {
            s += QStringLiteral(
                " <circle cx=\"128\" cy=\"136\" r=\"106\" fill=\"none\" stroke=\"#e0b070\" "
                "stroke-width=\"1.5\" opacity=\"0.5\"/>\n");
        }
        s += Card(kBlue, 100, 118, 104, 142, -15, detail);
        s += Card(kRed, 158, 128, 104, 142, 10, detail);
    }
    s += QStringLiteral("</svg>\n");
    return s;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <hicolor-directory>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QString name = QLatin1String(kIconName);
    const QByteArray full = IconSvg(Detail::Full).toUtf8();
    if (!WriteFile(dir.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name)), full)) {
        std::fprintf(stderr, "cannot write the icon into %s\n", argv[1]);
        return 1;
    }
    for (const int size : kSizes) {
        QSvgRenderer renderer(IconSvg(DetailFor(size)).toUtf8());
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString path = dir.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name));
        if (!renderer.isValid() || !QDir().mkpath(QFileInfo(path).path()) ||
            !image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot draw the %d px icon into %s\n", size, argv[1]);
            return 1;
        }
    }
    return 0;
}
