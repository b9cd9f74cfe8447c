#pragma once

#include <QAbstractScrollArea>
#include <QPointF>
#include <QRect>
#include <memory>
#include <vector>

#include "core/table/Types.h"
#include "ui/arena/CardPicture.h"
#include "ui/arena/FieldGrid.h"
#include "ui/arena/FieldHost.h"
#include "ui/arena/FieldOverlay.h"

class QAccessibleInterface;

namespace tabrillo {

class CardPainter;
class Table;

// Lets assistive tools see the field's cards; called once by the first field.
void InstallFieldAccessibility();

// What an assistive tool reads for a field card as card shows it (card is the picture's face, so
// a face-down card is never named): face down, token, type, power/toughness, controller,
// position, size, tapped state, counters, the doesn't-untap mark, what it is attached to or
// carries, the arrows from and to it, and its note.
QString DescribeFieldCard(const Table& table, const Card& card, const CardPicture& picture);
// The tool tip of a field card whose picture shows card: its name, token, counters, tapped, the
// doesn't-untap mark and the note.
QString FieldCardToolTip(const Card& card);

// The playing field: one widget that draws every card picture back to front and finds the card
// under the pointer, so a field of thousands of cards costs no more per action than a few.
// Table pixels (the coordinates of the command lines) reach the screen through the zoom; faces
// are drawn at the screen's own pixel density. Pointer and key events on cards go to the host
// window, which decides what they do. host and painter must outlive the field.
class ArenaField : public QAbstractScrollArea {
    Q_OBJECT
  public:
    static constexpr double kMinZoom = 0.5;
    static constexpr double kMaxZoom = 4.0;

    // smallWidth: the width of a small card picture, which is drawn with the small face.
    ArenaField(FieldHost& host, const CardPainter& painter, int smallWidth, QWidget* parent);
    ~ArenaField() override;

    // --- pictures, keyed by card id ---
    CardPicture* Picture(Int16 cid) const;
    void Create(Int16 cid, int x, int y, int width, int height);
    void Move(Int16 cid, int x, int y);
    void Raise(Int16 cid);
    void Resize(Int16 cid, int width, int height);
    // Keeps card as the picture's face and draws it.
    void Paint(const Card& card);
    void Destroy(Int16 cid);
    void DestroyAll();
    int Count() const { return count_; }
    // Card ids from back to front.
    const std::vector<Int16>& Stacking() const;
    // The frontmost picture at a table point; nullptr where the field is bare.
    CardPicture* PictureAt(QPointF table) const;
    // The face as the screen shows it now: device pixels, with their pixel ratio set.
    const QImage& FaceImage(CardPicture& picture);

    // --- zoom and coordinates ---
    // The zoom ladder, each step a readable change from the last: the next step above
    // (direction > 0) or below the zoom.
    static double ZoomStep(double zoom, int direction);
    double Zoom() const { return zoom_; }
    // Clamped to 50..400 %; the table point at the view's top-left corner stays there.
    void SetZoom(double zoom);
    // Viewport coordinates (logical pixels) to table pixels and back.
    QPointF ToTable(QPointF viewportPos) const;
    QPointF FromTable(QPointF table) const;
    // The viewport rectangle a table rectangle covers.
    QRect ViewRect(QRect table) const;
    // A table position inside the visible field where a card of this size covers no other.
    QPoint FreePlace(QSize size) const;

    // --- what lies over the cards: arrows, the arrow being drawn, notes ---
    FieldOverlay& Overlay() { return overlay_; }
    // The arrows to draw; the cards at their ends tell assistive tools their new descriptions.
    void SetArrows(std::vector<FieldArrow> arrows);
    const FieldOverlay& Overlay() const { return overlay_; }
    // The keyboard modifiers held when the last button went down on the field.
    Qt::KeyboardModifiers PressModifiers() const { return pressModifiers_; }

    // Bytes of drawn faces kept; they stay within a budget however many cards lie there.
    qint64 CachedFaceBytes() const { return cacheBytes_; }

    // --- the card the keyboard works on ---
    Int16 CurrentCid() const { return current_; }
    // 0 clears; the view scrolls to show the card; shown is whether to draw the focus frame.
    void SetCurrentCid(Int16 cid, bool shown = true);
    // The nearest card from the current one in a direction (Qt::Key_Left ... Key_Down).
    Int16 Neighbour(int key) const;
    // Arrows without modifiers move the current card to the nearest one that way, Page Up and
    // Page Down through the stacking order (reaching cards hidden under others); true when the
    // key was one of these.
    bool MoveCurrentByKey(const QKeyEvent& event);

    // Accessibility: the field and one interface per card (ArenaFieldAccessible.cpp).
    QAccessibleInterface* CardInterface(Int16 cid);
    int AccessibleIndex(Int16 cid) const;
    FieldHost& Host() const { return host_; }

  signals:
    void zoomChanged(double zoom);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    double Scale() const;
    const QImage& Face(CardPicture& picture);
    void RenderFace(CardPicture& picture, double scale);
    void DropCache(CardPicture& picture);
    void DropCaches();
    void TrimCaches(const QRect& visibleTable);
    void GridInsert(const CardPicture& picture);
    void GridRemove(const CardPicture& picture);
    // The pictures reaching into a table rectangle, frontmost first.
    void PicturesIn(const QRect& table, std::vector<CardPicture*>& out);
    void UpdatePicture(const CardPicture& picture);
    void MarkDirty(const QRect& rect);
    QPointF DeviceTopLeft(const CardPicture& picture) const;
    QRect CoveredRect(const CardPicture& picture) const;
    void UpdateScrollRange();
    void EnsureVisible(const QRect& table);
    QPoint ScrollOffset() const;
    void NotifyAccessible(Int16 cid, int event);
    void ForgetInterface(Int16 cid);

    FieldHost& host_;
    const CardPainter& painter_;
    int smallWidth_;
    std::vector<std::unique_ptr<CardPicture>> pictures_;  // index cid
    int count_ = 0;
    quint64 nextZ_ = 0;  // a raised picture gets the next number; higher lies in front
    // The cards at each place, and the farthest edges the scroll range follows.
    FieldGrid grid_;
    std::vector<Int16> nearIds_;  // PicturesIn's scratch list
    mutable std::vector<Int16> stacking_;  // back to front, sorted again when needed
    mutable bool stackingDirty_ = false;
    double zoom_ = 1.0;
    double dpr_ = 1.0;  // the viewport's device pixel ratio when last asked
    QSize unzoomedView_;  // the table pixels the view showed when last not zoomed in
    qint64 cacheBytes_ = 0;
    Int16 grabCid_ = 0;  // the card the pointer pressed on, as a widget's implicit grab
    Int16 current_ = 0;
    bool focusShown_ = false;  // the keyboard moved the focus: draw its frame
    std::vector<unsigned> interfaces_;  // index cid: registered accessible interface id, or 0
    std::vector<QRect> dirty_;          // asked to be repainted since the last paint
    bool wholeDirty_ = false;
    Qt::KeyboardModifiers pressModifiers_;
    FieldOverlay overlay_{*this};
};

}  // namespace tabrillo
