#include "ui/arena/FieldFace.h"

#include <algorithm>
#include <cmath>

#include "ui/arena/CardMarks.h"

namespace tabrillo {

QSize FaceDeviceSize(QSize size, double scale) {
    return {std::max(1, static_cast<int>(std::ceil(size.width() * scale - 1e-6))),
            std::max(1, static_cast<int>(std::ceil(size.height() * scale - 1e-6)))};
}

QImage DrawFieldFace(const CardPainter& painter, const Card* face, QSize size, bool small,
                     double scale, double dpr, const QColor& background, unsigned parts) {
    // A painter takes a picture's pixel ratio below 1 for 1: the card would come out at full
    // size, its right and bottom parts cut off. Such faces are drawn at 1 and scaled down.
    const double drawn = std::max(scale, 1.0);
    QImage image(FaceDeviceSize(size, drawn), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    if (face != nullptr) {
        // The painters draw in the picture's own pixels; the ratio makes them device pixels.
        image.setDevicePixelRatio(drawn);
        // Every card on the field is drawn here: the face of its size, and whatever marks a
        // card carries on top of it, laid out for the screen's own scale.
        const int marksTop = MarksTop(*face, size, scale);
        if (face->FaceDown) {
            painter.PaintCardBack(*face, image, marksTop, parts);
        } else if (small) {
            painter.PaintSmallCard(*face, image, marksTop, parts);
        } else {
            painter.PaintBigCard(*face, image, marksTop, parts);
        }
        if (parts & CardPainter::kMarks) {
            PaintCardMarks(*face, image, scale);
        }
    }
    if (drawn != scale) {
        image.setDevicePixelRatio(1);
        image = image.scaled(FaceDeviceSize(size, scale), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(dpr);
    return image;
}

}  // namespace tabrillo
