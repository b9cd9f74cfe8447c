#pragma once

#include <QImage>
#include <QSize>
#include <map>
#include <string>
#include <utility>

#include "core/table/CardDatabase.h"

namespace tabrillo {

class CardPainter;

// Big card faces by name, painted by the card painter at the device's resolution for a zoom,
// and kept until the zoom or the pixel density changes or the cache grows past its bound.
// db and painter must outlive the cache.
class FaceCache {
  public:
    static constexpr QSize kFace{80, 93};  // a big card in its own pixels

    FaceCache(ICardDatabase& db, const CardPainter& painter) : db_(db), painter_(painter) {}

    // The face of name drawn for zoom on a screen of dpr device pixels per pixel; its device
    // pixel ratio is dpr, so it draws at kFace * zoom.
    const QImage& Face(const std::string& name, double zoom, double dpr);

  private:
    static constexpr qsizetype kMaxBytes = 48 << 20;
    ICardDatabase& db_;
    const CardPainter& painter_;
    double scale_ = 0;  // zoom * dpr of every face held
    std::map<std::string, QImage> faces_;
    qsizetype bytes_ = 0;
};

}  // namespace tabrillo
