/*
 * Draws and handles a scrollable, zoomable field of card pictures, each addressed by its cid.
 * pictures_ owns the pictures, grid_ finds them by place, and stacking_ with each z_ gives their
 * order; a change to a picture has to keep these in step and mark the old and new places for
 * repainting. Geometry is kept in table units, and ToTable and FromTable convert with the zoom and
 * the scroll bars. paintEvent draws cached faces, so a change of look or size drops the cache,
 * while a move does not. Mouse presses pick a card that receives events until the last button is
 * up, and the host decides what they mean.
 */
#include "ui/arena/ArenaField.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QToolTip>
#include <QHelpEvent>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "ui/arena/FieldFace.h"
#include "ui/common/LogBox.h"

namespace tabrillo {

namespace {

// Faces drawn at high zoom on a dense screen are large; past this budget the faces of cards
// outside the view are dropped and drawn again when they come into view.
constexpr qint64 kCacheBudgetBytes = 64 * 1024 * 1024;
// The keyboard focus frame lies this far outside the card.
constexpr int kFocusMargin = 2;
// Rectangles asked to be repainted in one turn before the whole view is.
constexpr size_t kMaxDirtyRects = 32;

}  // namespace

ArenaField::ArenaField(FieldHost& host, const CardPainter& painter, int smallWidth,
                       QWidget* parent)
    : QAbstractScrollArea(parent), host_(host), painter_(painter), smallWidth_(smallWidth) {
    setFrameShape(QFrame::NoFrame);
    // The bars are installed before their steps are set further down, because those calls act on
    // whichever bars are in place at the time.
    setHorizontalScrollBar(new BandedScrollBar(Qt::Horizontal, this));
    setVerticalScrollBar(new BandedScrollBar(Qt::Vertical, this));
    // Scroll bars only when a card lies beyond the view: the opponent's window may be larger
    // than this one, and a card put where this window does not reach must still be reachable.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setObjectName(QStringLiteral("pbArenaViewport"));
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setMouseTracking(false);
    // Tab reaches the field; a click on it takes the focus from the log, so a held T or U
    // types nothing there.
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    InstallFieldAccessibility();
}

ArenaField::~ArenaField() {
    // Goes by index over interfaces_ and not over the pictures, so entries are also released for
    // ids that have no picture at this moment.
    for (size_t cid = 0; cid < interfaces_.size(); ++cid) {
        ForgetInterface(static_cast<Int16>(cid));
    }
}

// --- pictures ---

CardPicture* ArenaField::Picture(Int16 cid) const {
    // Out-of-range ids, 0 and negative ones included, give null just like an empty slot. Callers
    // can therefore pass 0 for no card and test only the result.
    if (cid <= 0 || static_cast<size_t>(cid) >= pictures_.size()) {
        return nullptr;
    }
    return pictures_[static_cast<size_t>(cid)].get();
}

void ArenaField::Create(Int16 cid, int x, int y, int width, int height) {
    if (cid <= 0) {
        return;  // element 0 is the template that never shows a card
    }
    // Creating an id that exists replaces its picture, with a new place in front and no face until
    // Paint is called.
    if (Picture(cid) != nullptr) {
        Destroy(cid);
    }
    if (static_cast<size_t>(cid) >= pictures_.size()) {
        pictures_.resize(static_cast<size_t>(cid) + 1);
    }
    // The slot reference is taken after the resize, which may move the vector's elements. The
    // pictures themselves are held by pointer, so a CardPicture* stays good when the vector grows.
    auto& slot = pictures_[static_cast<size_t>(cid)];
    slot = std::make_unique<CardPicture>(cid, QRect(x, y, width, height));
    slot->z_ = ++nextZ_;
    ++count_;
    GridInsert(*slot);
    stacking_.push_back(cid);  // in front: the order stays sorted
    UpdatePicture(*slot);
    overlay_.Touch(*slot);
    UpdateScrollRange();
    NotifyAccessible(cid, QAccessible::ObjectCreated);
}

void ArenaField::Move(Int16 cid, int x, int y) {
    CardPicture* pic = Picture(cid);
    if (pic == nullptr || pic->pos() == QPoint(x, y)) {
        return;
    }
    // The old place is marked before the geometry changes and the new one after it. The grid entry
    // likewise has to be removed with the old rectangle, since the geometry tells the grid where
    // to look. The cached face is kept, because its position is not part of the image.
    UpdatePicture(*pic);
    overlay_.Touch(*pic);
    GridRemove(*pic);
    pic->geometry_.moveTo(x, y);
    GridInsert(*pic);
    UpdatePicture(*pic);
    overlay_.Touch(*pic);
    UpdateScrollRange();
    NotifyAccessible(cid, QAccessible::LocationChanged);
}

void ArenaField::Raise(Int16 cid) {
    CardPicture* pic = Picture(cid);
    if (pic == nullptr) {
        return;
    }
    if (pic->z_ == nextZ_) {
        return;  // already in front: nothing on the screen changes
    }
    // A new highest z_ puts the card in front without touching the others. The sort is left to the
    // next call of Stacking, so raising many cards in a row costs one sort.
    pic->z_ = ++nextZ_;
    stackingDirty_ = true;
    UpdatePicture(*pic);
    NotifyAccessible(cid, QAccessible::ObjectReorder);
}

void ArenaField::Resize(Int16 cid, int width, int height) {
    CardPicture* pic = Picture(cid);
    if (pic == nullptr || pic->size() == QSize(width, height)) {
        return;
    }
    UpdatePicture(*pic);
    overlay_.Touch(*pic);
    GridRemove(*pic);
    pic->geometry_.setSize(QSize(width, height));
    GridInsert(*pic);
    // The cached image has the old size, and Face compares only the scale, so it would go on being
    // used if it were not dropped here.
    DropCache(*pic);
    UpdatePicture(*pic);
    overlay_.Touch(*pic);
    UpdateScrollRange();
    NotifyAccessible(cid, QAccessible::LocationChanged);
}

// Stores a copy of the card as the picture's face; the drawing itself waits for the next paint
// event. Ids without a picture are ignored, so Create has to come first.
void ArenaField::Paint(const Card& card) {
    CardPicture* pic = Picture(card.Cid);
    if (pic == nullptr) {
        return;
    }
    // The old tapped state and name are read before the face is overwritten, to announce only what
    // changed. A first face counts as renamed, and as a state change only if the card is tapped.
    const bool wasTapped = pic->face_ && pic->face_->Tapped;
    const bool renamed = !pic->face_ || pic->face_->Name != card.Name;
    // The overlay is told before and after the assignment: at the first call the picture still
    // holds the old face, at the second the new one.
    overlay_.FaceChanging(*pic, card);
    pic->face_ = card;
    overlay_.FaceChanged(*pic);
    DropCache(*pic);
    UpdatePicture(*pic);
    if (renamed) {
        NotifyAccessible(card.Cid, QAccessible::NameChanged);
    }
    if (wasTapped != card.Tapped) {
        NotifyAccessible(card.Cid, QAccessible::StateChanged);
    }
    NotifyAccessible(card.Cid, QAccessible::DescriptionChanged);
}

void ArenaField::SetArrows(std::vector<FieldArrow> arrows) {
    std::vector<Int16> ends;
    const std::vector<FieldArrow>& shown = overlay_.Arrows();
    // The cards of both the old and the new arrows are gathered, since losing an arrow changes a
    // card's description as much as gaining one. This has to happen before overlay_.SetArrows,
    // because shown refers to the overlay's present list.
    for (const std::vector<FieldArrow>* list : {&shown, static_cast<const std::vector<FieldArrow>*>(&arrows)}) {
        for (const FieldArrow& a : *list) {
            ends.push_back(a.from);
            ends.push_back(a.toCid);
        }
    }
    overlay_.SetArrows(std::move(arrows));
    // Sorting brings equal ids together so that unique can drop the repeats. Old arrow 3 to 5 and
    // new arrow 5 to 8 give 3, 5, 5, 8, and card 5 is notified once.
    std::sort(ends.begin(), ends.end());
    ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    for (Int16 cid : ends) {
        if (Picture(cid) != nullptr) {
            NotifyAccessible(cid, QAccessible::DescriptionChanged);
        }
    }
}

void ArenaField::Destroy(Int16 cid) {
    CardPicture* pic = Picture(cid);
    if (pic == nullptr) {
        return;
    }
    // Announced first, while the picture and its accessibility interface still exist. The repaint,
    // overlay and grid calls follow for the same reason: they need the picture or its geometry,
    // which are gone after the reset.
    NotifyAccessible(cid, QAccessible::ObjectDestroyed);
    ForgetInterface(cid);
    UpdatePicture(*pic);
    overlay_.PictureGone(cid);
    DropCache(*pic);
    GridRemove(*pic);
    --count_;
    // Has to come before the slot is reset: Stacking may sort here, and the sort reads z_ through
    // pictures_ for each id in the list.
    stacking_.erase(std::find(Stacking().begin(), Stacking().end(), cid));
    pictures_[static_cast<size_t>(cid)].reset();
    // A card can vanish while a button is held on it or while it is current. Setting these to 0
    // keeps a later card with the same id from inheriting the grab or the focus frame.
    if (grabCid_ == cid) {
        grabCid_ = 0;
    }
    if (current_ == cid) {
        current_ = 0;
    }
    UpdateScrollRange();
}

void ArenaField::DestroyAll() {
    // Going from the front removes the last element of the sorted list each time, so the erase
    // shifts nothing. Each card still passes through Destroy and its notifications.
    while (!Stacking().empty()) {
        Destroy(Stacking().back());
    }
    pictures_.clear();
    grid_.Clear();
    cacheBytes_ = 0;
    overlay_.Clear();
}

// Returns the ids from back to front, sorting only if Raise has changed the order since the last
// call. Code that needs just the set of cards may loop over stacking_ directly; code that relies
// on the order has to come through here.
const std::vector<Int16>& ArenaField::Stacking() const {
    if (stackingDirty_) {
        std::sort(stacking_.begin(), stacking_.end(), [this](Int16 a, Int16 b) {
            return pictures_[static_cast<size_t>(a)]->z_ < pictures_[static_cast<size_t>(b)]->z_;
        });
        stackingDirty_ = false;
    }
    return stacking_;
}

void ArenaField::GridInsert(const CardPicture& picture) {
    grid_.Insert(picture.cid_, picture.geometry_);
}

void ArenaField::GridRemove(const CardPicture& picture) {
    grid_.Remove(picture.cid_, picture.geometry_);
}

// Fills out with the pictures that touch the rectangle, frontmost first. The grid only narrows the
// choice, so each candidate is tested against its real geometry.
void ArenaField::PicturesIn(const QRect& table, std::vector<CardPicture*>& out) {
    out.clear();
    nearIds_.clear();
    grid_.CardsNear(table, nearIds_);
    for (Int16 cid : nearIds_) {
        CardPicture* pic = pictures_[static_cast<size_t>(cid)].get();
        if (pic->geometry_.intersects(table)) {
            out.push_back(pic);
        }
    }
    // The grid may name a card more than once. Since each z_ is given out once, sorting by it puts
    // the repeats side by side, where unique can remove them.
    std::sort(out.begin(), out.end(),
              [](const CardPicture* a, const CardPicture* b) { return a->z_ > b->z_; });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

CardPicture* ArenaField::PictureAt(QPointF table) const {
    const std::vector<Int16>* near = grid_.CardsNear(table);
    if (near == nullptr) {
        return nullptr;
    }
    CardPicture* front = nullptr;
    for (Int16 cid : *near) {
        CardPicture* pic = pictures_[static_cast<size_t>(cid)].get();
        const QRect& g = pic->geometry_;
        // The right and bottom edges are excluded, which QRect::right() would not express for
        // fractional positions. A card at x 100 with width 60 is hit at 159.9 but not at 160.
        if (table.x() >= g.left() && table.x() < g.left() + g.width() && table.y() >= g.top() &&
            table.y() < g.top() + g.height() && (front == nullptr || pic->z_ > front->z_)) {
            front = pic;
        }
    }
    return front;
}

// --- drawing ---

double ArenaField::Scale() const {
    // Device pixels per table unit: a zoom of 1.5 on a screen with ratio 2 gives 3.
    return zoom_ * dpr_;
}

const QImage& ArenaField::FaceImage(CardPicture& picture) {
    // Callers outside a paint event come through here, so the pixel ratio is read afresh;
    // paintEvent does that itself and calls Face directly.
    dpr_ = viewport()->devicePixelRatioF();
    return Face(picture);
}

const QImage& ArenaField::Face(CardPicture& picture) {
    const double s = Scale();
    // The scale is stored with the image, so a move to a screen with another pixel ratio redraws
    // the face even though nothing dropped the cache.
    if (picture.cache_.isNull() || picture.cacheScale_ != s) {
        RenderFace(picture, s);
    }
    return picture.cache_;
}

void ArenaField::RenderFace(CardPicture& picture, double scale) {
    // Whole device pixels that cover the picture; at 100 % on a plain screen exactly its size.
    QImage image = DrawFieldFace(painter_, picture.face_ ? &*picture.face_ : nullptr,
                                 picture.size(), picture.size().width() == smallWidth_, scale,
                                 dpr_, palette().color(QPalette::Window));
    // The running total grows by the difference: replacing a 40,000-byte image with one of 90,000
    // adds 50,000. An empty cache counts as 0 bytes, which makes the first drawing fit the same
    // formula.
    cacheBytes_ += image.sizeInBytes() - picture.cache_.sizeInBytes();
    picture.cache_ = std::move(image);
    picture.cacheScale_ = scale;
}

void ArenaField::DropCache(CardPicture& picture) {
    // The size must be subtracted before the image is cleared, or the total would keep counting
    // it.
    cacheBytes_ -= picture.cache_.sizeInBytes();
    picture.cache_ = QImage();
}

void ArenaField::DropCaches() {
    for (auto& pic : pictures_) {
        if (pic) {
            pic->cache_ = QImage();
        }
    }
    cacheBytes_ = 0;
}

// Only faces outside the view are released, so the total may stay above the budget when the
// visible cards alone need more.
void ArenaField::TrimCaches(const QRect& visibleTable) {
    for (auto& pic : pictures_) {
        if (pic && !pic->cache_.isNull() && !pic->geometry_.intersects(visibleTable)) {
            DropCache(*pic);
        }
    }
}

void ArenaField::paintEvent(QPaintEvent* event) {
    // The list is emptied at the start, so a change made from here on asks for a new repaint and
    // is not taken for one already requested.
    dirty_.clear();
    wholeDirty_ = false;
    QPainter p(viewport());
    // Asking the widget for its pixel ratio goes through its screen: once per paint is enough.
    dpr_ = viewport()->devicePixelRatioF();
    std::vector<CardPicture*> candidates;
    std::vector<CardPicture*> shown;
    for (const QRect& dirty : event->region()) {
        // Front to back, until the cards found cover the dirty rectangle: faces are opaque, so
        // nothing under them shows. A crowded field costs no more to repaint than a sparse one.
        shown.clear();
        // open is the part of the dirty rectangle not yet covered. Each card found from the front
        // cuts its area out, and once nothing is left the cards further back are skipped.
        QRegion open(dirty);
        // A first, cheap test in table pixels; a pixel's margin covers the rounding.
        const QRect table =
            QRectF(ToTable(QPointF(dirty.topLeft())), ToTable(QPointF(dirty.bottomRight())))
                .toAlignedRect()
                .adjusted(-1, -1, 1, 1);
        PicturesIn(table, candidates);
        for (CardPicture* pic : candidates) {
            // The test uses the outward-rounded rectangle and the subtraction the inward-rounded
            // one. A card that only grazes a pixel is thus drawn, but does not hide what lies
            // behind that pixel.
            if (open.intersects(ViewRect(pic->geometry_))) {
                shown.push_back(pic);
                open -= CoveredRect(*pic);
                if (open.isEmpty()) {
                    break;
                }
            }
        }
        p.setClipRect(dirty);
        // The cards were collected front to back, so they are drawn in reverse and the front one
        // ends up on top.
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            CardPicture& pic = **it;
            const QImage& face = Face(pic);
            // The painter works in logical pixels, so the device position is divided by the ratio
            // again.
            p.drawImage(DeviceTopLeft(pic) / dpr_, face);
        }
    }
    // The overlay and the focus frame go on after the cards of all dirty rectangles, so a card
    // drawn for a later rectangle cannot cover them.
    p.setClipping(false);
    overlay_.Paint(p, event->region());
    if (focusShown_ && hasFocus()) {
        if (const CardPicture* pic = Picture(current_)) {
            const QRect r = ViewRect(pic->geometry_).adjusted(-kFocusMargin, -kFocusMargin,
                                                              kFocusMargin - 1, kFocusMargin - 1);
            p.setPen(QPen(palette().color(QPalette::Highlight), 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
    // Checked after drawing, because that is where the cache grows. The faces just shown lie in
    // the view and so survive the trim.
    if (cacheBytes_ > kCacheBudgetBytes) {
        const QRect visible = QRectF(ToTable(QPointF(0, 0)),
                                     ToTable(QPointF(viewport()->width(), viewport()->height())))
                                  .toAlignedRect();
        TrimCaches(visible);
    }
}

QPointF ArenaField::DeviceTopLeft(const CardPicture& picture) const {
    // On a whole device pixel, so the face is copied pixel for pixel.
    const QPoint scroll = ScrollOffset();
    return {std::round((picture.x() * zoom_ - scroll.x()) * dpr_),
            std::round((picture.y() * zoom_ - scroll.y()) * dpr_)};
}

QRect ArenaField::CoveredRect(const CardPicture& picture) const {
    // The whole logical pixels the face covers; at 100 % on a plain screen the picture itself.
    const QRectF device(DeviceTopLeft(picture), QSizeF(FaceDeviceSize(picture.size(), Scale())));
    const QRectF logical(device.topLeft() / dpr_, device.size() / dpr_);
    // Rounds inward: a pixel only partly covered still shows what is behind and must not be
    // counted. At ratio 1.5, a face from device pixel 100 to 190 spans 66.67 to 126.67 and covers
    // pixels 67 up to 126. The 1e-6 keeps a tiny division error from costing a whole pixel.
    const QPoint topLeft(qCeil(logical.left() - 1e-6), qCeil(logical.top() - 1e-6));
    const QPoint end(qFloor(logical.right() + 1e-6), qFloor(logical.bottom() + 1e-6));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

void ArenaField::UpdatePicture(const CardPicture& picture) {
    // One pixel allows for the rounding to device pixels. The current card gets 3, since its focus
    // frame reaches outside the card and would otherwise leave traces.
    const int m = picture.cid_ == current_ ? kFocusMargin + 1 : 1;
    MarkDirty(ViewRect(picture.geometry_).adjusted(-m, -m, m, m));
}

void ArenaField::MarkDirty(const QRect& rect) {
    // Many changes in one turn (a script's batch) repaint once: a rectangle already asked for
    // is not asked for again, and past kMaxDirtyRects the whole view is repainted. Asking the
    // window for each change cost more than the change.
    if (wholeDirty_ || std::find(dirty_.begin(), dirty_.end(), rect) != dirty_.end()) {
        return;
    }
    // The 33rd different rectangle switches to one update of the whole view. wholeDirty_ then
    // turns away further requests until paintEvent resets it.
    if (dirty_.size() >= kMaxDirtyRects) {
        wholeDirty_ = true;
        viewport()->update();
        return;
    }
    dirty_.push_back(rect);
    viewport()->update(rect);
}

// --- coordinates and zoom ---

double ArenaField::ZoomStep(double zoom, int direction) {
    static constexpr std::array<double, 14> kSteps = {0.5, 0.67, 0.75, 0.8,  0.9, 1.0, 1.1,
                                                      1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
    if (direction > 0) {
        const auto next = std::find_if(kSteps.begin(), kSteps.end(),
                                       [zoom](double s) { return s > zoom + 1e-6; });
        return next != kSteps.end() ? *next : kSteps.back();
    }
    const auto prev = std::find_if(kSteps.rbegin(), kSteps.rend(),
                                   [zoom](double s) { return s < zoom - 1e-6; });
    return prev != kSteps.rend() ? *prev : kSteps.front();
}

QPoint ArenaField::ScrollOffset() const {
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// Inverse of FromTable. At zoom 2 with the bar at 100, viewport x 50 is table x 75.
QPointF ArenaField::ToTable(QPointF viewportPos) const {
    return (viewportPos + QPointF(ScrollOffset())) / zoom_;
}

QPointF ArenaField::FromTable(QPointF table) const {
    return table * zoom_ - QPointF(ScrollOffset());
}

// Rounds outward to whole pixels, so the result contains the scaled card completely.
QRect ArenaField::ViewRect(QRect table) const {
    const QPointF topLeft = FromTable(QPointF(table.topLeft()));
    return QRectF(topLeft, QSizeF(table.size()) * zoom_).toAlignedRect();
}

void ArenaField::SetZoom(double zoom) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == zoom_) {
        return;
    }
    // The table point at the view's top-left corner stays there: the field grows from its
    // origin, where the game starts to lay its cards.
    const QPointF anchor = ToTable(QPointF(0, 0));
    zoom_ = zoom;
    DropCaches();
    // The range has to grow before the bars are set, because a scroll bar cuts a value to its
    // present maximum.
    UpdateScrollRange();
    const QPointF offset = anchor * zoom_;
    horizontalScrollBar()->setValue(qRound(offset.x()));
    verticalScrollBar()->setValue(qRound(offset.y()));
    viewport()->update();
    for (Int16 cid : stacking_) {
        NotifyAccessible(cid, QAccessible::LocationChanged);
    }
    emit zoomChanged(zoom_);
}

// Has to run after any change to the cards' geometry, the zoom or the viewport size. With an
// unzoomed view 800 wide and no card beyond it, the horizontal maximum is 0 at zoom 1 and 1600 -
// 800 = 800 at zoom 2.
void ArenaField::UpdateScrollRange() {
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // Zoomed in, the bars reach what 100 % showed and every card; up to 100 % they reach the
    // cards beyond the view. Cards partly beyond the left or top edge stay cut there.
    int right = unzoomedView_.width();
    int bottom = unzoomedView_.height();
    if (const std::optional<QPoint> far = grid_.FarCorner()) {
        right = std::max(right, far->x());
        bottom = std::max(bottom, far->y());
    }
    const QSize view = viewport()->size();
    const int maxX = std::max(0, static_cast<int>(std::ceil(right * zoom_)) - view.width());
    const int maxY = std::max(0, static_cast<int>(std::ceil(bottom * zoom_)) - view.height());
    // Left alone when nothing changed, since this runs for each card created, moved or removed.
    if (h->maximum() != maxX || h->pageStep() != view.width()) {
        h->setRange(0, maxX);
        h->setPageStep(view.width());
    }
    if (v->maximum() != maxY || v->pageStep() != view.height()) {
        v->setRange(0, maxY);
        v->setPageStep(view.height());
    }
}

void ArenaField::EnsureVisible(const QRect& table) {
    // Six pixels of margin leave room for the focus frame. view is relative to the viewport, so an
    // overhang is just the amount to scroll: a left edge at -30 moves the bar back by 30. If the
    // card is larger than the view, the left and top edges take precedence.
    const QRect view = ViewRect(table).adjusted(-kFocusMargin - 4, -kFocusMargin - 4,
                                                kFocusMargin + 4, kFocusMargin + 4);
    const QRect area = viewport()->rect();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    if (view.left() < area.left()) {
        h->setValue(h->value() + view.left());
    } else if (view.right() > area.right()) {
        h->setValue(h->value() + view.right() - area.right());
    }
    if (view.top() < area.top()) {
        v->setValue(v->value() + view.top());
    } else if (view.bottom() > area.bottom()) {
        v->setValue(v->value() + view.bottom() - area.bottom());
    }
}

QPoint ArenaField::FreePlace(QSize size) const {
    // Scan the visible field row by row on a grid a little larger than the card.
    const QPointF origin = ToTable(QPointF(0, 0));
    const QPointF far = ToTable(QPointF(viewport()->width(), viewport()->height()));
    const int step = 8;
    const int x0 = std::max(0, qCeil(origin.x()) + step);
    const int y0 = std::max(0, qCeil(origin.y()) + step);
    // The second condition lets the first row and column be tried even when the view is smaller
    // than the card, and the breaks below end the scan after that one try.
    for (int y = y0; y + size.height() <= far.y() || y == y0; y += step) {
        for (int x = x0; x + size.width() <= far.x() || x == x0; x += step) {
            // The tested area is 2 units larger on each side, so the new card does not touch its
            // neighbours. A card of 60 by 90 needs a gap of 64 by 94.
            const QRect spot(x - 2, y - 2, size.width() + 4, size.height() + 4);
            bool free = true;
            for (Int16 cid : stacking_) {
                if (pictures_[static_cast<size_t>(cid)]->geometry_.intersects(spot)) {
                    free = false;
                    break;
                }
            }
            if (free) {
                return {x, y};
            }
            if (x + size.width() > far.x()) {
                break;
            }
        }
        if (y + size.height() > far.y()) {
            break;
        }
    }
    return {x0, y0};  // a full field: the top-left corner, on top of the others
}

// --- the keyboard's card ---

void ArenaField::SetCurrentCid(Int16 cid, bool shown) {
    if (const CardPicture* old = Picture(current_)) {
        UpdatePicture(*old);
    }
    current_ = Picture(cid) != nullptr ? cid : Int16{0};
    focusShown_ = shown;
    if (const CardPicture* pic = Picture(current_)) {
        if (shown) {
            EnsureVisible(pic->geometry_);
        }
        UpdatePicture(*pic);
        if (hasFocus()) {
            NotifyAccessible(current_, QAccessible::Focus);
        }
    }
}

// Returns the nearest card in the direction of the key, or 0 if there is none. Without a current
// card it starts with the frontmost one. Distances run between card centres.
Int16 ArenaField::Neighbour(int key) const {
    const CardPicture* from = Picture(current_);
    if (from == nullptr) {
        return Stacking().empty() ? Int16{0} : Stacking().back();
    }
    const QPointF c = QRectF(from->geometry_).center();
    Int16 best = 0;
    double bestScore = std::numeric_limits<double>::max();
    for (Int16 cid : stacking_) {
        if (cid == current_) {
            continue;
        }
        const QPointF d = QRectF(pictures_[static_cast<size_t>(cid)]->geometry_).center() - c;
        double along = 0;
        double across = 0;
        switch (key) {
            case Qt::Key_Left:
                along = -d.x(), across = d.y();
                break;
            case Qt::Key_Right:
                along = d.x(), across = d.y();
                break;
            case Qt::Key_Up:
                along = -d.y(), across = d.x();
                break;
            default:
                along = d.y(), across = d.x();
                break;
        }
        // Cards lying in the direction; those straight ahead count nearer than those aside.
        if (along <= 0) {
            continue;
        }
        // A card 100 ahead and level scores 100; one 60 ahead but 30 aside scores 60 + 60 = 120,
        // so the first is chosen. On equal scores the card met first stays.
        const double score = along + 2.0 * std::abs(across);
        if (score < bestScore) {
            bestScore = score;
            best = cid;
        }
    }
    return best;
}

// Returns true when the key was used, even if no card lay that way; the current card then stays
// and gets its frame. Keys with Shift, Ctrl or the like are left to the caller, while the keypad
// flag is ignored so that arrows on the keypad work too.
bool ArenaField::MoveCurrentByKey(const QKeyEvent& event) {
    const int key = event.key();
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        const Int16 next = Neighbour(key);
        SetCurrentCid(next != 0 ? next : current_, true);
        return true;
    }
    if (key != Qt::Key_PageUp && key != Qt::Key_PageDown) {
        return false;
    }
    const auto& order = Stacking();
    if (order.empty()) {
        return true;
    }
    const auto at = std::find(order.begin(), order.end(), current_);
    const size_t i =
        at == order.end() ? order.size() - 1 : static_cast<size_t>(at - order.begin());
    const size_t n = order.size();
    // Page Down goes one card back in the stacking and Page Up one forward, wrapping at the ends.
    // With 5, 7, 9 from back to front and 7 current, Page Down gives 5 and Page Up gives 9. Adding
    // n before subtracting avoids going below zero in the unsigned index.
    SetCurrentCid(order[key == Qt::Key_PageDown ? (i + n - 1) % n : (i + 1) % n], true);
    return true;
}

// --- events ---

void ArenaField::mousePressEvent(QMouseEvent* event) {
    const QPointF table = ToTable(event->position());
    pressModifiers_ = event->modifiers();
    // True only while no other button is held. A second button pressed during a drag goes to the
    // card already grabbed, even if the pointer is now over another.
    if (event->buttons() == event->button()) {
        // The first button down picks the card that gets this press and all that follows
        // until the last button is up, as a widget under the pointer would.
        CardPicture* pic = PictureAt(table);
        grabCid_ = pic != nullptr ? pic->Cid() : Int16{0};
        if (pic != nullptr) {
            SetCurrentCid(pic->Cid(), false);
        }
    }
    if (CardPicture* pic = Picture(grabCid_)) {
        // The host gets the position relative to the card's top-left corner in table units, so it
        // does not depend on zoom or scrolling.
        host_.CardMouseDown(*pic, event->button(), table - QPointF(pic->pos()));
    }
}

void ArenaField::mouseMoveEvent(QMouseEvent* event) {
    if (CardPicture* pic = Picture(grabCid_)) {
        const QPointF table = ToTable(event->position());
        host_.CardMouseMove(*pic, event->buttons(), table - QPointF(pic->pos()),
                             event->globalPosition().toPoint());
    }
}

void ArenaField::mouseReleaseEvent(QMouseEvent* event) {
    // The id is copied and the grab ended before the host is called, so the host already finds the
    // field without a grab if it destroys or moves cards in response. While another button is
    // still down the grab stays.
    const Int16 cid = grabCid_;
    if (event->buttons() == Qt::NoButton) {
        grabCid_ = 0;
    }
    if (CardPicture* pic = Picture(cid)) {
        const QPointF table = ToTable(event->position());
        host_.CardMouseUp(*pic, event->button(), table - QPointF(pic->pos()),
                           event->globalPosition().toPoint());
    }
}

void ArenaField::keyPressEvent(QKeyEvent* event) {
    if (!host_.FieldKeyPress(event)) {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void ArenaField::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    const bool byKeyboard =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // Only Tab and Backtab bring up the focus frame, choosing the frontmost card if none is
    // current. Focus gained in another way, such as by a click, leaves the frame setting as it is
    // and just announces the current card.
    if (byKeyboard) {
        if (Picture(current_) == nullptr && !Stacking().empty()) {
            current_ = Stacking().back();
        }
        SetCurrentCid(current_, true);
    } else if (Picture(current_) != nullptr) {
        NotifyAccessible(current_, QAccessible::Focus);
    }
}

void ArenaField::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // paintEvent draws the frame only while the field has the focus, so the card's area is
    // repainted to remove it.
    if (const CardPicture* pic = Picture(current_)) {
        UpdatePicture(*pic);
    }
}

void ArenaField::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Remembers how much table the view showed at 100 % or below, for UpdateScrollRange: 800
    // pixels at zoom 0.5 stand for 1600 units. Zoomed in, the last value is kept, so enlarging
    // does not shrink the reachable area.
    if (zoom_ <= 1.0 + 1e-9) {
        unzoomedView_ = QSizeF(viewport()->size() / zoom_).toSize();
    }
    UpdateScrollRange();
}

void ArenaField::scrollContentsBy(int, int) {
    // The whole view is redrawn and no pixels are shifted. No offset needs updating, since the
    // conversions read the scroll bars directly.
    viewport()->update();
}

bool ArenaField::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // The card under the pointer tells what its small picture has no room for.
        const auto* help = static_cast<QHelpEvent*>(event);
        const CardPicture* pic = PictureAt(ToTable(QPointF(help->pos())));
        const QString text =
            pic != nullptr && pic->Face() ? FieldCardToolTip(*pic->Face()) : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            // A text that is not empty implies a card was found, so pic is set here. The rectangle
            // makes the tip go away once the pointer leaves that card.
            QToolTip::showText(help->globalPos(), text, viewport(), ViewRect(pic->geometry()));
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void ArenaField::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        DropCaches();  // pictures not painted yet show the window colour
    }
}

}  // namespace tabrillo
