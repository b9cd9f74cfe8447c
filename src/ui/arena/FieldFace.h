#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include "core/table/Card.h"
#include "ui/arena/CardPainter.h"

namespace tabrillo {

// A field card's face as the screen shows it: a picture size table pixels large (small when
// small is set), drawn for scale device pixels per table pixel on whole device pixels, with the
// screen's device pixel ratio dpr. It shows the card's face, or its back when it lies face down,
// with its marks, or only background while face is null (not painted yet). Below one device
// pixel per table pixel the card is drawn at full size and scaled down smoothly: every zoom
// shows the whole card.
// parts (CardPainter::Part) says what is drawn; a part left out keeps its room.
QImage DrawFieldFace(const CardPainter& painter, const Card* face, QSize size, bool small,
                     double scale, double dpr, const QColor& background,
                     unsigned parts = CardPainter::kAllParts);

// The whole device pixels a picture of size table pixels covers at scale.
QSize FaceDeviceSize(QSize size, double scale);

}  // namespace tabrillo
