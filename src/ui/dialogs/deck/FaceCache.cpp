/*
 * Paints a card's face on first request and hands back the kept image afterwards. All held images
 * share one scale, and a new scale or too many bytes empties the whole cache.
 */
#include "ui/dialogs/deck/FaceCache.h"

#include <cmath>

#include "core/table/Card.h"
#include "ui/arena/CardPainter.h"

namespace tabrillo {

const QImage& FaceCache::Face(const std::string& name, double zoom, double dpr) {
    const double scale = zoom * dpr;
    // Clearing ends the life of references returned earlier, so callers shouldn't keep them across
    // calls. The bound is tested before painting, so the last face may exceed it.
    if (scale != scale_ || bytes_ > kMaxBytes) {
        faces_.clear();
        bytes_ = 0;
        scale_ = scale;
    }
    if (auto it = faces_.find(name); it != faces_.end())
        return it->second;
    Card card;
    card.Init(db_, name, -1);
    // Whole device pixels; the painter draws in the card's own pixels through the ratio.
    QImage face(static_cast<int>(std::lround(kFace.width() * scale)),
                static_cast<int>(std::lround(kFace.height() * scale)),
                QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    // Zoom 1.5 at dpr 2 gives scale 3 and 240 by 279 pixels: painted at ratio 3, then handed out
    // at ratio 2.
    face.setDevicePixelRatio(scale);
    painter_.PaintBigCard(card, face);
    face.setDevicePixelRatio(dpr);
    bytes_ += face.sizeInBytes();
    return faces_.emplace(name, std::move(face)).first->second;
}

}  // namespace tabrillo
