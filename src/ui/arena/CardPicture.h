#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <optional>

#include "core/table/Card.h"
#include "core/table/Types.h"

namespace tabrillo {

// One card's picture on the playing field: an item the field draws, not a widget. Position and
// size are in table pixels, the coordinates of the command lines, whatever the zoom. The picture
// keeps the card as it was last painted, so its face can be drawn again at any zoom and pixel
// density and still shows exactly what was painted, also after being covered and uncovered.
class CardPicture {
  public:
    CardPicture(Int16 cid, QRect geometry) : cid_(cid), geometry_(geometry) {}

    Int16 Cid() const { return cid_; }
    QRect geometry() const { return geometry_; }
    QPoint pos() const { return geometry_.topLeft(); }
    QSize size() const { return geometry_.size(); }
    int x() const { return geometry_.x(); }
    int y() const { return geometry_.y(); }
    int width() const { return geometry_.width(); }
    int height() const { return geometry_.height(); }

    // The card as last painted; nullopt until the first paint, when the picture shows the
    // window colour.
    const std::optional<Card>& Face() const { return face_; }

  private:
    friend class ArenaField;
    Int16 cid_;
    QRect geometry_;
    std::optional<Card> face_;
    // The face drawn at cacheScale_ device pixels per table pixel; null when it must be drawn
    // again (after a paint, a resize, a zoom step or a change of pixel density).
    QImage cache_;
    double cacheScale_ = 0;
    quint64 z_ = 0;  // stacking: higher lies in front
};

// The outline that follows the pointer while a card is dragged; it never takes mouse input.
class DragOutline : public QWidget {
    Q_OBJECT
  public:
    explicit DragOutline(QWidget* parent);
    // icon: show the list's drag icon instead of a card-sized frame.
    void SetIcon(bool icon) { icon_ = icon; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool icon_ = false;
};

}  // namespace tabrillo
