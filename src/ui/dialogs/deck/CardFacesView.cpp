/*
 * Lays out groups of card faces in wrapping rows, paints them and turns keys, mouse and drops into
 * signals. New groups, zoom, stacking and size all pass through Relayout, which flattens the
 * groups into flat_ with rectangles in content coordinates. Painting, hit testing and the
 * accessible items shift those rectangles by the scroll value. A face index is a position in
 * flat_, so it holds only until the next SetGroups. Edits and drops change nothing here: they
 * leave as signals, and the contents change only through SetGroups.
 */
#include "ui/dialogs/deck/CardFacesView.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "ui/common/Settings.h"
#include "ui/common/WidgetHelpers.h"
#include "ui/dialogs/deck/DeckMime.h"

namespace tabrillo {
namespace {

constexpr int kMargin = 6;
constexpr int kGap = 8;
constexpr int kMostStacked = 4;  // copies drawn one behind the other; the badge tells the rest

// The layout and the painting both size faces with this, so their rectangles agree to the pixel.
int Round(double v) {
    return static_cast<int>(std::lround(v));
}

}  // namespace

void InstallCardFacesAccessibility();

CardFacesView::CardFacesView(ICardDatabase& db, const CardPainter& painter, QWidget* parent)
    : QAbstractScrollArea(parent), faces_(db, painter) {
    InstallCardFacesAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Rows wrap to the viewport's width, so scrolling is vertical only.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAcceptDrops(false);
    setAcceptDrops(false);
    setMouseTracking(false);
}

CardFacesView::~CardFacesView() {
    // Done while the view is still whole, before its members and base class are destroyed.
    interfaces_.Forget();
}

void CardFacesView::SetEditable(bool editable) {
    editable_ = editable;
    setAcceptDrops(editable);
    // Drag events arrive at the viewport and the scroll area passes them to the handlers below, so
    // both widgets switch together.
    viewport()->setAcceptDrops(editable);
}

void CardFacesView::SetEmptyText(const QString& text) {
    emptyText_ = text;
    viewport()->update();
}

void CardFacesView::SetZoom(double zoom) {
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    Relayout();
}

void CardFacesView::SetGroups(std::vector<FaceGroup> groups) {
    // Copied, because Item() reads groups_, which is replaced below. A part of -1 means there was
    // no current face and skips the search.
    std::string name;
    int part = -1;
    if (current_ >= 0) {
        name = Item(current_).name;
        part = Item(current_).part;
    }
    const int oldCurrent = current_;
    // The interfaces hold indexes into the old groups, so they go before the groups do.
    interfaces_.Forget();
    groups_ = std::move(groups);
    // Rebuilds flat_, on which Count() and Item() below depend.
    Relayout();
    current_ = -1;
    for (int i = 0; i < Count() && part >= 0; ++i) {
        if (Item(i).name == name && Item(i).part == part) {
            current_ = i;
            break;
        }
    }
    // When the current face is gone its position is kept: with face 5 of 0 to 5 removed, min(5, 4)
    // makes face 4 current. With no faces left it stays -1.
    if (current_ < 0 && oldCurrent >= 0 && Count() > 0)
        current_ = std::min(oldCurrent, Count() - 1);
    if (QAccessible::isActive()) {
        // Sent before NotifyFocus, so that the focus event names a child of the new list.
        QAccessibleEvent e(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&e);
    }
    NotifyFocus();
    viewport()->update();
}

const FaceItem& CardFacesView::Item(int i) const {
    // The index must lie in 0 to Count() - 1; it is not checked here. The reference lasts until
    // the next SetGroups.
    const Placed& p = flat_[static_cast<std::size_t>(i)];
    return groups_[static_cast<std::size_t>(p.group)].items[static_cast<std::size_t>(p.index)];
}

int CardFacesView::StackStep() const {
    // The allowed zooms of 0.5 to 3 give steps of 3 to 18 pixels.
    return std::max(2, Round(6 * zoom_));
}

// A face, the copies stacked under it, and a line for the count under them.
QSize CardFacesView::Cell() const {
    // Room for the deepest stack is kept in each cell, whatever its copies, so all rows are
    // equally high. At zoom 1 that is 6 * 3 = 18 pixels and a line of text.
    const int stack = stacks_ ? StackStep() * (kMostStacked - 1) + fontMetrics().height() : 0;
    return QSize(Round(FaceCache::kFace.width() * zoom_) + kGap,
                 Round(FaceCache::kFace.height() * zoom_) + stack + kGap);
}

void CardFacesView::SetStacks(bool stacks) {
    stacks_ = stacks;
    Relayout();
}

void CardFacesView::Relayout() {
    // Rebuilds all positions from groups_. headers_ and bands_ get one entry per group, in the
    // same order, because other methods index them by group.
    flat_.clear();
    headers_.clear();
    bands_.clear();
    const QFontMetrics fm = fontMetrics();
    const int headerHeight = fm.height() + 8;
    const int width = std::max(1, viewport()->width() - 2 * kMargin);
    const QSize cell = Cell();
    // A view narrower than one cell still gets one column, which also keeps the divisions by
    // perRow valid.
    const int perRow = std::max(1, width / cell.width());
    const int faceHeight = Round(FaceCache::kFace.height() * zoom_);
    int y = kMargin;
    for (int g = 0; g < static_cast<int>(groups_.size()); ++g) {
        const FaceGroup& group = groups_[static_cast<std::size_t>(g)];
        const int top = y;
        if (!group.title.isEmpty()) {
            headers_.emplace_back(kMargin, y, width, headerHeight);
            y += headerHeight;
        } else {
            // A null rectangle holds the place of the missing title; paintEvent skips it.
            headers_.emplace_back();
        }
        const int n = static_cast<int>(group.items.size());
        for (int i = 0; i < n; ++i) {
            const FaceItem& item = group.items[static_cast<std::size_t>(i)];
            // Copies behind the front one: 1 copy gives 0, 3 give 2, and 4 or more give 3.
            const int stacked = std::clamp(item.copies, 1, kMostStacked) - 1;
            // With 4 faces per row, face 6 of a group goes to column 2 of row 1, counting from 0.
            const QRect rect(kMargin + (i % perRow) * cell.width(),
                             y + (i / perRow) * cell.height(), cell.width() - kGap,
                             faceHeight + stacked * StackStep());
            flat_.push_back({g, i, rect});
        }
        // Rounds up: 9 faces at 4 per row take (9 + 3) / 4 = 3 rows.
        const int rows = n == 0 ? 0 : (n + perRow - 1) / perRow;
        // An empty group keeps a row of room to drop cards onto.
        y += rows > 0 ? rows * cell.height() : 2 * headerHeight;
        // The band starts at the title, so a drop on the title counts for its group.
        bands_.emplace_back(0, top, viewport()->width(), y - top);
    }
    contentHeight_ = y + kMargin;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, cell.height() / 4));
    // Showing or hiding the bar can resize the viewport and re-enter Relayout through resizeEvent,
    // so the lists are complete before the range is set.
    verticalScrollBar()->setRange(0, std::max(0, contentHeight_ - viewport()->height()));
    viewport()->update();
}

QRect CardFacesView::ToViewport(const QRect& content) const {
    return content.translated(0, -verticalScrollBar()->value());
}

QRect CardFacesView::ItemRect(int i) const {
    // The null rectangle lets callers pass -1 for no face and test the result.
    if (i < 0 || i >= Count())
        return {};
    return ToViewport(flat_[static_cast<std::size_t>(i)].rect);
}

int CardFacesView::ItemAt(const QPoint& viewportPos) const {
    for (int i = 0; i < Count(); ++i) {
        // The rectangle includes the copies stacked behind the face, but not the count below them.
        if (ItemRect(i).contains(viewportPos))
            return i;
    }
    return -1;
}

int CardFacesView::PartAt(const QPoint& viewportPos) const {
    const int y = viewportPos.y() + verticalScrollBar()->value();
    // The last band that starts at or above the point wins, so room below the last group belongs
    // to that group. Above the first band, or without groups, the part is 0.
    int part = 0;
    for (std::size_t g = 0; g < bands_.size(); ++g) {
        if (y >= bands_[g].top())
            part = groups_[g].part;
    }
    return part;
}

void CardFacesView::SetCurrentItem(int i) {
    // -1 is allowed and leaves no current face; other indexes out of range change nothing.
    if (i < -1 || i >= Count())
        return;
    current_ = i;
    if (i >= 0) {
        const QRect r = flat_[static_cast<std::size_t>(i)].rect;
        QScrollBar* bar = verticalScrollBar();
        // Scrolls no further than needed. In a viewport 400 high at scroll 0, a face whose bottom
        // is 594 moves the bar to 594 + 6 - 400 = 200.
        if (r.top() - kMargin < bar->value())
            bar->setValue(r.top() - kMargin);
        else if (r.bottom() + kMargin > bar->value() + viewport()->height())
            bar->setValue(r.bottom() + kMargin - viewport()->height());
    }
    NotifyFocus();
    viewport()->update();
}

void CardFacesView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    const qreal dpr = devicePixelRatioF();
    QFont bold = font();
    bold.setBold(true);
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        const QRect h = ToViewport(headers_[g]);
        if (headers_[g].isNull() || !h.intersects(viewport()->rect()))
            continue;
        p.setFont(bold);
        p.setPen(palette().color(QPalette::Text));
        p.drawText(h.adjusted(0, 0, 0, -3), Qt::AlignLeft | Qt::AlignVCenter, groups_[g].title);
        p.fillRect(QRect(h.left(), h.bottom() - 1, h.width(), 1), palette().color(QPalette::Mid));
    }
    p.setFont(font());
    if (Count() == 0 && !emptyText_.isEmpty()) {
        p.setPen(palette().color(QPalette::PlaceholderText));
        // Starts below the last title, so the message does not cover the titles of empty groups.
        const int top = bands_.empty() ? 0 : ToViewport(headers_.back()).bottom();
        p.drawText(
            QRect(kMargin, top, viewport()->width() - 2 * kMargin, viewport()->height() - top),
            Qt::AlignCenter | Qt::TextWordWrap, emptyText_);
    }
    // Must match the size used in Relayout, or faces would not fill their rectangles.
    const QSize face(Round(FaceCache::kFace.width() * zoom_),
                     Round(FaceCache::kFace.height() * zoom_));
    for (int i = 0; i < Count(); ++i) {
        const QRect r = ItemRect(i);
        // Skipped before the cache is asked, so only faces in sight are requested from it.
        if (!r.intersects(viewport()->rect()))
            continue;
        const FaceItem& item = Item(i);
        const QImage& image = faces_.Face(item.name, zoom_, dpr);
        const int stacked = std::clamp(item.copies, 1, kMostStacked) - 1;
        // Drawn from the back: with 3 copies at zoom 1 the offsets are 12, 6 and 0, so the front
        // copy comes last and stays whole.
        for (int k = stacked; k >= 0; --k) {
            p.drawImage(QRect(QPoint(r.left(), r.top() + k * StackStep()), face), image);
        }
        if (item.copies > 1) {
            // Under the stack, so no part of the face is covered.
            p.setPen(palette().color(QPalette::Text));
            p.drawText(QRect(r.left(), r.bottom() + 1, face.width(), fontMetrics().height()),
                       Qt::AlignHCenter | Qt::AlignTop, tr("\u00D7%1").arg(item.copies));
        }
        if (i == current_) {
            // The mark reaches 3 pixels out and the focus rectangle 5, which stays within the
            // margin of 6 and the gap of 8 to the next face.
            const QRect frame = r.adjusted(-3, -3, 3, 3);
            const QColor mark = palette().color(QPalette::Highlight);
            p.fillRect(QRect(frame.left(), frame.top(), frame.width(), 2), mark);
            p.fillRect(QRect(frame.left(), frame.bottom() - 1, frame.width(), 2), mark);
            p.fillRect(QRect(frame.left(), frame.top(), 2, frame.height()), mark);
            p.fillRect(QRect(frame.right() - 1, frame.top(), 2, frame.height()), mark);
            if (hasFocus()) {
                QStyleOptionFocusRect focus;
                focus.initFrom(this);
                focus.rect = frame.adjusted(-2, -2, 2, 2);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
            }
        }
    }
}

void CardFacesView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    Relayout();
}

void CardFacesView::scrollContentsBy(int, int) {
    // Painting takes the scroll value into account, so a scroll needs just a repaint.
    viewport()->update();
}

// The face in the row above (dy < 0) or below whose middle lies nearest.
int CardFacesView::Nearest(int from, int dy) const {
    const QRect at = flat_[static_cast<std::size_t>(from)].rect;
    int best = -1;
    int bestScore = 0;
    for (int i = 0; i < Count(); ++i) {
        const QRect r = flat_[static_cast<std::size_t>(i)].rect;
        // Faces of one row share the same top, so the strict comparison leaves out the starting
        // row.
        const bool beyond = dy < 0 ? r.top() < at.top() : r.top() > at.top();
        if (!beyond)
            continue;
        // Distance between rows counts four times. With rows 220 pixels apart, a face one row away
        // and 100 to the side scores 980, while one straight below in the second row scores 1760.
        const int score =
            std::abs(r.top() - at.top()) * 4 + std::abs(r.center().x() - at.center().x());
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    // In the first or last row there is nothing beyond, and the current face stays.
    return best < 0 ? from : best;
}

void CardFacesView::keyPressEvent(QKeyEvent* event) {
    if (IsPopupKey(*event)) {
        const QRect r = ItemRect(current_);
        // Without a current face the signal carries -1 and a point near the viewport's corner.
        emit contextMenuRequested(current_,
                                  viewport()->mapToGlobal(r.isNull() ? QPoint(8, 8) : r.center()));
        return;
    }
    const int n = Count();
    const int key = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (n > 0) {
        const int at = current_ < 0 ? 0 : current_;
        // -2 stands for a key that does not move between faces.
        int next = -2;
        switch (key) {
            case Qt::Key_Left:
                // With no current face, Left and Right go to face 0 rather than stepping past it.
                next = std::max(0, at - (current_ < 0 ? 0 : 1));
                break;
            case Qt::Key_Right:
                next = std::min(n - 1, at + (current_ < 0 ? 0 : 1));
                break;
            case Qt::Key_Up:
                next = current_ < 0 ? 0 : Nearest(at, -1);
                break;
            case Qt::Key_Down:
                next = current_ < 0 ? 0 : Nearest(at, 1);
                break;
            case Qt::Key_Home:
                next = 0;
                break;
            case Qt::Key_End:
                next = n - 1;
                break;
            default:
                break;
        }
        // Returns even when the face stays the same, so the arrows do not also scroll the area.
        if (next >= -1) {
            SetCurrentItem(next);
            return;
        }
    }
    if (current_ >= 0) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit activated(current_);
            return;
        }
        if (editable_) {
            // Compares the typed text, so the sign works from the number pad and on any keyboard
            // layout.
            if (event->text() == QStringLiteral("+") || key == Qt::Key_Insert) {
                emit addRequested(current_);
                return;
            }
            if (event->text() == QStringLiteral("-") || key == Qt::Key_Delete) {
                emit removeRequested(current_);
                return;
            }
            if (ctrl && key == Qt::Key_B) {
                emit moveRequested(current_);
                return;
            }
        }
    }
    // Keys not used here go on, such as Page Down, which scrolls.
    QAbstractScrollArea::keyPressEvent(event);
}

void CardFacesView::mousePressEvent(QMouseEvent* event) {
    // Kept for mouseMoveEvent, which decides from them whether and with which face a drag starts.
    pressAt_ = event->position().toPoint();
    pressItem_ = ItemAt(pressAt_);
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        // Taking the focus may make face 0 current through focusInEvent, so the pressed face is
        // set after it.
        setFocus(Qt::MouseFocusReason);
        if (pressItem_ >= 0)
            SetCurrentItem(pressItem_);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void CardFacesView::mouseMoveEvent(QMouseEvent* event) {
    // A drag needs an editable view, a press that began on a face, the left button still down and
    // enough distance that a shaky click does not count.
    if (!editable_ || pressItem_ < 0 || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressAt_).manhattanLength() <
            QApplication::startDragDistance()) {
        return;
    }
    const FaceItem item = Item(pressItem_);
    // Cleared before the drag runs, so one press starts at most one drag.
    pressItem_ = -1;
    auto* drag = new QDrag(this);
    drag->setMimeData(DeckCardMime(item.name, item.part));
    const QImage& face = faces_.Face(item.name, zoom_, devicePixelRatioF());
    drag->setPixmap(QPixmap::fromImage(face));
    // Blocks until the drag ends. The result is not used: the face stays until new groups are set,
    // and a drop on this view is reported by dropEvent.
    drag->exec(Qt::MoveAction);
}

void CardFacesView::mouseDoubleClickEvent(QMouseEvent* event) {
    const int i = ItemAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && i >= 0)
        emit activated(i);
}

void CardFacesView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard)
        return;  // the key press has opened it already
    const int i = ItemAt(viewport()->mapFrom(this, event->pos()));
    if (i >= 0)
        SetCurrentItem(i);
    // Off the faces the item is -1 and the current face is left as it is.
    emit contextMenuRequested(i, event->globalPos());
}

bool CardFacesView::AcceptDrag(const QMimeData* mime, const QPoint& at) const {
    if (!editable_)
        return false;
    if (DraggedDatabaseCard(mime))
        return true;
    const std::optional<DraggedCard> face = DraggedDeckCard(mime);
    // A deck face may go only to another part: one from part 0 is taken over a group of part 1 and
    // refused over its own.
    return face && face->part != PartAt(at);
}

void CardFacesView::dragEnterEvent(QDragEnterEvent* event) {
    // The position is not tested yet. Refusing here would stop the move events, and a face enters
    // over its own part when dragged from this view.
    if (editable_ && (DraggedDatabaseCard(event->mimeData()) || DraggedDeckCard(event->mimeData())))
        event->acceptProposedAction();
}

void CardFacesView::dragMoveEvent(QDragMoveEvent* event) {
    if (AcceptDrag(event->mimeData(), event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CardFacesView::dropEvent(QDropEvent* event) {
    const QPoint at = event->position().toPoint();
    // Tested again at the final position, with the same rule as during the move.
    if (!AcceptDrag(event->mimeData(), at))
        return;
    const int part = PartAt(at);
    // Database cards are tried first, in the same order as in AcceptDrag.
    if (const auto name = DraggedDatabaseCard(event->mimeData())) {
        emit cardDropped(QByteArray::fromStdString(*name), part);
    } else if (const auto face = DraggedDeckCard(event->mimeData())) {
        emit faceMoved(QByteArray::fromStdString(face->name), face->part, part);
    }
    event->acceptProposedAction();
}

void CardFacesView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Set directly rather than through SetCurrentItem, so gaining the focus does not scroll the
    // view.
    if (current_ < 0 && Count() > 0)
        current_ = 0;
    NotifyFocus();
    viewport()->update();
}

void CardFacesView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // Removes the focus rectangle; the mark of the current face stays.
    viewport()->update();
}

bool CardFacesView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int i = ItemAt(help->pos());
        if (i >= 0) {
            // Escaped inside <qt>: a name that looks like markup shows as it is.
            const QString text = Item(i).label + QLatin1Char('\n') + Item(i).description;
            // The face's rectangle is passed along so that the tip goes away when the mouse leaves
            // that face.
            QToolTip::showText(
                help->globalPos(),
                QStringLiteral("<qt>") +
                    text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                    QStringLiteral("</qt>"),
                viewport(), ItemRect(i));
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CardFacesView::NotifyFocus() {
    // Focus is reported only when assistive tools are active, the view has the focus and there is
    // a current face.
    if (!QAccessible::isActive() || !hasFocus() || current_ < 0)
        return;
    QAccessibleEvent e(this, QAccessible::Focus);
    // The child number is the face index, the same numbering FacesAccessible::child uses.
    e.setChild(current_);
    QAccessible::updateAccessibility(&e);
}

QComboBox* NewZoomBox(CardFacesView* view, const char* settingKey, QWidget* parent) {
    // In percent and ascending: the first and last entries serve as limits for the stored setting.
    static constexpr int kZooms[] = {50, 75, 100, 125, 150, 200, 300};
    auto* box = new QComboBox(parent);
    for (int z : kZooms) box->addItem(CardFacesView::tr("%1 %").arg(z), z);
    const int zoom = Settings::Number(settingKey, 100, kZooms[0], kZooms[std::size(kZooms) - 1]);
    const int at = box->findData(zoom);
    // A stored value that is not in the list, such as 110, falls back to 100.
    box->setCurrentIndex(at >= 0 ? at : box->findData(100));
    // Applied before the connection below, so building the box does not write the setting.
    view->SetZoom(box->currentData().toInt() / 100.0);
    // The view is the context object, so the connection ends with it and the lambda cannot run on
    // a destroyed view.
    QObject::connect(box, &QComboBox::currentIndexChanged, view, [box, view, settingKey] {
        const int z = box->currentData().toInt();
        Settings::Set(settingKey, z);
        view->SetZoom(z / 100.0);
    });
    return box;
}

}  // namespace tabrillo
