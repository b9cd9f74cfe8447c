#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

#include "core/table/Card.h"

namespace tabrillo {

// Paints card faces from the twelve border pictures (frames bord0..5, interiors bordint0..5,
// index 0 colourless, then white, blue, black, red, green). Loaded once; painting never touches
// the disk.
class CardPainter {
  public:
    // Loads the pictures from dir; on failure returns nullopt and sets *error to a message that
    // names the file and the fault.
    static std::optional<CardPainter> Load(const QString& dir, QString* error);

    // Paints card into picture: small when the picture is 40 wide, big otherwise. A picture with
    // a device pixel ratio is painted at its device resolution; its width counts in its own
    // pixels (the ratio's size). marksTop is the first row the card's marks take (CardMarks);
    // the name, the "Tapped" label and the rules text stay clear of them, and of each other.
    // Without marks it is the picture's height.
    // parts: what is drawn (all but the marks, which CardMarks draws); a part left out keeps its
    // room, so each part can be seen on its own.
    void PaintCard(const Card& card, QImage& picture, int marksTop = kNoMarks,
                   unsigned parts = kFaceParts) const;
    void PaintBigCard(const Card& card, QImage& picture, int marksTop = kNoMarks,
                      unsigned parts = kFaceParts) const;
    void PaintSmallCard(const Card& card, QImage& picture, int marksTop = kNoMarks,
                        unsigned parts = kFaceParts) const;
    // The back of a face-down card, small or big as PaintCard decides, with its "Tapped" label;
    // nothing of the card's face shows.
    void PaintCardBack(const Card& card, QImage& picture, int marksTop = kNoMarks,
                       unsigned parts = kFaceParts) const;

    static constexpr int kNoMarks = 1000;
    // The rows between two parts of a face, so that none covers another at any zoom.
    static constexpr int kRowGap = 2;
    // The least size a mark's text drawn through the zoom may have on the screen, to stay readable.
    static constexpr double kMinScreenFontPixels = 8;
    // The parts of a face.
    enum Part : unsigned {
        kFrame = 1,  // the frame and interior pictures, or the back
        kName = 2,
        kRules = 4,
        kPowerToughness = 8,
        kTappedLabel = 16,
        kMarks = 32,  // counter badges and the token mark (CardMarks)
        kFaceParts = 31,
        kAllParts = 63,
    };
    // The rows and columns the "Tapped" label takes with its shadow, on a card picture of this
    // size whose marks begin at marksTop.
    static QRect TappedLabelRect(QSize size, int marksTop = kNoMarks);
    // Where power and toughness are written on a big card: inside the frame's plate.
    static QRect PowerToughnessRect();

    // text shortened with "..." to fit width pixels in the card font.
    QString FitText(const QString& text, int width) const;
    const QFont& CardFont() const { return font_; }

    // The card font: a small sans-serif at a fixed pixel size, legible on a 40 x 40 card.
    static QFont MakeCardFont();

  private:
    CardPainter();
    std::array<QImage, 6> bord_;
    std::array<QImage, 6> bordint_;
    QFont font_;
};

// "Plains" 1, "Island" 2, "Swamp" 3, "Mountain" 4, "Forest" 5, otherwise 0 (exact match).
int BasicLandIndex(const std::string& name);
// The frame index 0..5 a card is painted with.
int BorderIndex(const Card& card);

}  // namespace tabrillo
