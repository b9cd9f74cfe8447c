// Renders sample cards of every frame, big and small, tapped and untapped, into one PNG, to look
// at the border artwork and the card text together.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/table/Card.h"
#include "ui/arena/CardPainter.h"

using tabrillo::Card;

namespace {

// A null power or toughness skips the assignment, so the card keeps the value a new Card starts
// with, as the Forest sample does.
Card Sample(const char* name, int border, const char* text, const char* power,
            const char* toughness, bool tapped) {
    Card c;
    c.Name = name;
    c.Border = static_cast<tabrillo::Int16>(border);
    c.Text = text;
    if (power)
        c.Power = tabrillo::CardValueFromText(std::string(power));
    if (toughness)
        c.Toughness = tabrillo::CardValueFromText(std::string(toughness));
    c.Tapped = tapped;
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before fonts can be used, so it is created ahead of the
    // painter and the images.
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <picture-directory> <out.png> [zoom]\n", argv[0]);
        return 2;
    }
    QString error;
    auto painter = tabrillo::CardPainter::Load(QString::fromLocal8Bit(argv[1]), &error);
    if (!painter) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }
    const Card cards[] = {
        Sample("Iron Golem", 8, "Cannot block.\r\nTap: add one to the count of any pile.", "3", "3",
               false),
        Sample("Dawn Herald", 1, "Flying\r\nWhen it enters, gain 2 life.", "1", "2", false),
        Sample("Tidewatch Seer", 2, "Tap: look at the top card of your deck.", "1", "1", true),
        Sample("Grave Rat", 3, "Whenever it deals damage, the player discards a card.", "*", "*",
               false),
        Sample("Ember Spitter", 4, "Tap: deal 1 damage to any target.", "2", "1", false),
        Sample("Forest", 7, "Tap: add G to your essence pool.", nullptr, nullptr, true),
        Sample("Old Oak & Ivy Guardian of the Deep Wood", 5, "Reach", "10", "12", false),
    };
    const int n = static_cast<int>(std::size(cards));
    const int cell = 90;
    // With seven samples the sheet is 7 * 90 + 10 = 640 pixels wide and 270 high, before zoom.
    QImage sheet(n * cell + 10, 2 * 105 + 60, QImage::Format_RGB32);
    sheet.fill(QColor(236, 236, 236));
    QPainter out(&sheet);
    for (int i = 0; i < n; ++i) {
        QImage big(80, 93, QImage::Format_RGB32);
        // A new QImage holds undefined pixels. The loud fill makes areas that PaintCard leaves
        // untouched stand out on the sheet.
        big.fill(Qt::magenta);
        painter->PaintCard(cards[i], big);
        out.drawImage(10 + i * cell, 10, big);
        QImage small(40, 40, QImage::Format_RGB32);
        small.fill(Qt::magenta);
        painter->PaintCard(cards[i], small);
        out.drawImage(10 + i * cell, 115, small);
        // The samples are const, so a copy is flipped. Each column thus shows both the tapped and
        // the untapped small card.
        Card tapped = cards[i];
        tapped.Tapped = !tapped.Tapped;
        painter->PaintCard(tapped, small);
        out.drawImage(10 + i * cell + 42, 115, small);
        // The small image now holds the flipped card, so this is that one drawn again at twice its
        // size.
        out.drawImage(QRect(10 + i * cell, 160, 80, 80), small);
    }
    // The painter must let go of the sheet before the sheet is replaced by its scaled copy below.
    out.end();
    // Text that is not a number gives 0 from atoi, which is raised to 1, as negative values are.
    const int zoom = argc == 4 ? std::max(1, std::atoi(argv[3])) : 1;
    // Fast transformation repeats pixels without smoothing, so single pixels stay sharp when
    // enlarged.
    sheet = sheet.scaled(sheet.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return sheet.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
