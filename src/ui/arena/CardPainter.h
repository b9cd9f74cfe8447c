#pragma once

#include <QFont>
#include <QImage>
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
    // pixels (the ratio's size).
    void PaintCard(const Card& card, QImage& picture) const;
    void PaintBigCard(const Card& card, QImage& picture) const;
    void PaintSmallCard(const Card& card, QImage& picture) const;
    // The back of a face-down card, small or big as PaintCard decides, with its "Tapped" label;
    // nothing of the card's face shows.
    void PaintCardBack(const Card& card, QImage& picture) const;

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
