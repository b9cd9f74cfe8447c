#pragma once

#include <QImage>
#include <QWidget>

#include "core/Types.h"

namespace tabrillo {

class frmArena;

// One card's picture on the playing field. The face is painted into a cached image only when the
// card arrives, changes state or changes size; paintEvent just copies that image, so the picture
// keeps its face when it is covered and uncovered. Mouse events go to the arena window.
class CardPicture : public QWidget {
    Q_OBJECT
  public:
    CardPicture(Int16 cid, frmArena& arena, QWidget* parent);

    Int16 Cid() const { return cid_; }
    // The cached face; its size follows the widget's size (SetPictureSize).
    QImage& Image() { return image_; }
    const QImage& Image() const { return image_; }
    void SetPictureSize(int width, int height);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Int16 cid_;
    frmArena& arena_;
    QImage image_;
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
