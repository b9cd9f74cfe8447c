/*
 * Draws arrows, notes and the arrow still being drawn over the cards of the field. Calls that
 * change something store it and mark areas of the viewport; Paint later draws the notes, then the
 * arrows, then the pending arrow. Places are worked out from the pictures' current geometry by
 * NoteRect, EndsOf and PendingRect, so an area has to be marked before a change to wipe the old
 * drawing and after it to show the new one. FaceChanging and PictureGone keep attached_ and
 * noted_, the indexes of which card hangs on which and which carry a note.
 */
#include "ui/arena/FieldOverlay.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/table/Card.h"
#include "core/table/Table.h"
#include "ui/arena/ArenaField.h"
#include "ui/arena/CardPainter.h"
#include "ui/common/ByteText.h"

namespace tabrillo {

namespace {

// Sizes in table pixels, drawn through the zoom; texts never below a size that stays readable.
constexpr double kNoteFontPixels = 9;
constexpr int kNoteMinWidth = 96;
constexpr int kNoteLines = 2;
// The gap between the card's top and the tag's lower edge; the next value shifts the tag's centre
// sideways from the card's.
constexpr double kTagRise = 26;
constexpr double kTagSideways = 30;
constexpr double kArrowWidth = 3;
constexpr double kHeadLength = 11;

const QColor kNoteFill(255, 243, 176);
const QColor kNoteEdge(150, 120, 30);
const QColor kNoteText(40, 30, 0);
const QColor kHalo(255, 255, 255, 200);

QFont OverlayFont(double zoom) {
    QFont font = CardPainter::MakeCardFont();
    // Rounded up to whole pixels: zoom 1.5 gives 13.5, so 14, while zoom 0.5 gives 4.5 and is
    // raised to the minimum of 8.
    font.setPixelSize(static_cast<int>(std::ceil(std::max(kNoteFontPixels * zoom, CardPainter::kMinScreenFontPixels))));
    return font;
}

// The note in at most kNoteLines lines of width pixels, the last one cut with "...".
QStringList WrapNote(const QString& text, const QFontMetrics& fm, int width) {
    QStringList lines;
    QString line;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString candidate = line.isEmpty() ? words[i] : line + QLatin1Char(' ') + words[i];
        // A first word wider than the line is accepted anyway, so no empty line is produced; the
        // elision at the end shortens it.
        if (fm.horizontalAdvance(candidate) <= width || line.isEmpty()) {
            line = candidate;
            continue;
        }
        // With two lines allowed, the first overflow already leaves only the last line, so all
        // remaining words are joined there and the loop ends.
        lines << line;
        line = words[i];
        if (lines.size() == kNoteLines - 1) {
            // The rest goes on the last line, cut to fit.
            line = words.mid(i).join(QLatin1Char(' '));
            break;
        }
    }
    if (!line.isEmpty())
        lines << line;
    for (QString& l : lines) l = fm.elidedText(l, Qt::ElideRight, width);
    return lines;
}

// Where the way from r's centre towards a point leaves r, so an arrow starts and ends at the
// cards' edges and leaves their faces readable; the centre when the point lies inside r.
QPointF EdgePoint(const QRectF& r, QPointF towards) {
    const QPointF c = r.center();
    const QPointF d = towards - c;
    if (r.contains(towards) || (d.x() == 0 && d.y() == 0))
        return c;
    // t is the fraction of the way at which the nearer side is crossed. For a 100 x 100 rectangle
    // centred on (50, 50) and a target at (250, 100), d is (200, 50), the sides give 0.25 and 1,
    // and the result is (100, 62.5). A zero component is skipped to avoid dividing by it; the
    // check above ensures that one remains.
    double t = 1e9;
    if (d.x() != 0)
        t = std::min(t, (d.x() > 0 ? r.right() - c.x() : r.left() - c.x()) / d.x());
    if (d.y() != 0)
        t = std::min(t, (d.y() > 0 ? r.bottom() - c.y() : r.top() - c.y()) / d.y());
    return c + d * t;
}

}  // namespace

QColor PlayerColour(Int16 pid) {
    // Orange and blue: apart for every kind of colour vision, and dark enough on a light field.
    return pid == 1 ? QColor(214, 96, 18) : pid == 2 ? QColor(32, 96, 200) : QColor(90, 90, 90);
}

// Player names are read from the table here, so the overlay needs no Table when it draws.
std::vector<FieldArrow> FieldArrows(const Table& table, const std::vector<Arrow>& arrows) {
    std::vector<FieldArrow> out;
    out.reserve(arrows.size());
    for (const Arrow& a : arrows) {
        QString name;
        // Only an arrow without a target card gets a name, and the player id is checked before it
        // indexes Players; otherwise the name stays empty.
        if (a.toCid == 0 && Table::IsValidPid(a.toPid))
            name = FromBytes(table.Players[static_cast<size_t>(a.toPid)].Name);
        out.push_back({a.pid, a.from, a.toCid, name, a.toPid});
    }
    return out;
}

void FieldOverlay::SetArrows(std::vector<FieldArrow> arrows) {
    // An unchanged list returns before the sprites are dropped, so repeated calls cost no
    // redrawing.
    if (arrows == arrows_)
        return;
    // Only the arrows that came or went are repainted.
    for (const FieldArrow& a : arrows_) {
        if (std::find(arrows.begin(), arrows.end(), a) == arrows.end())
            field_.viewport()->update(ArrowRegion(a));
    }
    for (const FieldArrow& a : arrows) {
        if (std::find(arrows_.begin(), arrows_.end(), a) == arrows_.end()) {
            arrows_ = arrows;  // the geometry is the same for the old and the new list
            field_.viewport()->update(ArrowRegion(a));
        }
    }
    arrows_ = std::move(arrows);
    // Sprites belong to arrows by index, so a new list makes them all invalid; the byte count has
    // to go back to zero with them.
    sprites_.clear();
    spriteBytes_ = 0;
}

void FieldOverlay::SetPending(Int16 from, QPointF to, Int16 toCid, QColor colour) {
    // The old rectangle is marked while pending_ still holds the old ends, the new one once they
    // are replaced.
    if (pending_)
        field_.viewport()->update(PendingRect());
    pending_ = Pending{from, to, toCid, colour};
    field_.viewport()->update(PendingRect());
}

void FieldOverlay::ClearPending() {
    if (!pending_)
        return;
    // Must come before the reset, as PendingRect reads pending_ without checking it.
    field_.viewport()->update(PendingRect());
    pending_.reset();
}

// Marks everything that hangs on this card at its present geometry. One call covers one place, so
// moving a card takes a call on either side of the move.
void FieldOverlay::Touch(const CardPicture& picture) {
    const Int16 cid = picture.Cid();
    UpdateArrowsAt(cid);
    UpdateNoteOf(cid);
    if (picture.Face() && picture.Face()->AttachedTo != 0)
        UpdateNoteOf(picture.Face()->AttachedTo);
    if (pending_ && (pending_->from == cid || pending_->toCid == cid))
        field_.viewport()->update(PendingRect());
}

void FieldOverlay::FaceChanged(const CardPicture& picture) {
    UpdateNoteOf(picture.Cid());
    if (picture.Face() && picture.Face()->AttachedTo != 0)
        UpdateNoteOf(picture.Face()->AttachedTo);
}

// Expects picture to still hold its old face, since the old host is read from it, and face to be
// the one about to replace it. FaceChanged marks the notes again once the new face is in place.
void FieldOverlay::FaceChanging(const CardPicture& picture, const Card& face) {
    const Int16 cid = picture.Cid();
    const Int16 oldHost = picture.Face() ? picture.Face()->AttachedTo : Int16{0};
    // Marked before the indexes change, because UpdateNoteOf passes over cards that are not in
    // noted_ and finds the stack through attached_.
    UpdateNoteOf(cid);
    if (oldHost != face.AttachedTo) {
        UpdateNoteOf(oldHost);  // its stack grows or shrinks
        if (oldHost != 0) {
            auto& list = attached_[oldHost];
            list.erase(std::remove(list.begin(), list.end(), cid), list.end());
            // Empty lists are removed, so a host has an entry only while some card hangs on it.
            if (list.empty())
                attached_.erase(oldHost);
        }
        if (face.AttachedTo != 0)
            attached_[face.AttachedTo].push_back(cid);
    }
    if (face.Note.empty()) {
        // noted_ lists the cards whose face has a note, which lets painting and marking skip all
        // the others.
        noted_.erase(cid);
    } else {
        noted_.insert(cid);
    }
}

// Needs the field to still have the picture: the areas to repaint are computed from it, and
// without it the arrows and the card's own note would go unmarked. The indexes are cleaned either
// way.
void FieldOverlay::PictureGone(Int16 cid) {
    UpdateArrowsAt(cid);
    UpdateNoteOf(cid);
    if (const CardPicture* pic = field_.Picture(cid); pic != nullptr && pic->Face() &&
                                                      pic->Face()->AttachedTo != 0)
        UpdateNoteOf(pic->Face()->AttachedTo);
    // Follows the marking above, which ignores a card once it has left noted_.
    noted_.erase(cid);
    attached_.erase(cid);
    // Searches every host's list instead of relying on the card's face, and marks the notes of
    // each host that loses the card, since its stack may now end higher up.
    for (auto it = attached_.begin(); it != attached_.end();) {
        auto& list = it->second;
        const auto gone = std::remove(list.begin(), list.end(), cid);
        if (gone != list.end()) {
            list.erase(gone, list.end());
            UpdateNoteOf(it->first);
        }
        // Erasing returns the next iterator, so the loop can drop emptied lists as it goes.
        it = list.empty() ? attached_.erase(it) : std::next(it);
    }
    // A pending arrow cannot outlive either of its cards.
    if (pending_ && (pending_->from == cid || pending_->toCid == cid))
        ClearPending();
}

void FieldOverlay::Clear() {
    arrows_.clear();
    sprites_.clear();
    spriteBytes_ = 0;
    pending_.reset();
    attached_.clear();
    noted_.clear();
    field_.viewport()->update();
}

const QFont& FieldOverlay::Font() const {
    // Font and metrics are rebuilt together, and only when the zoom differs from the one they were
    // made for.
    if (!font_ || fontZoom_ != field_.Zoom()) {
        fontZoom_ = field_.Zoom();
        font_ = OverlayFont(fontZoom_);
        metrics_.emplace(*font_);
    }
    return *font_;
}

const QFontMetrics& FieldOverlay::Metrics() const {
    // Called for its side effect: it fills or refreshes metrics_ before that is dereferenced.
    Font();
    return *metrics_;
}

void FieldOverlay::UpdateArrowsAt(Int16 cid) const {
    for (const FieldArrow& a : arrows_) {
        if (a.from == cid || a.toCid == cid)
            field_.viewport()->update(ArrowRegion(a));
    }
}

// Goes up one step only: a host that is itself attached to another card still counts as the host
// here. A card without a face is its own host.
Int16 FieldOverlay::HostOf(const CardPicture& picture) {
    return picture.Face() && picture.Face()->AttachedTo != 0 ? picture.Face()->AttachedTo
                                                             : picture.Cid();
}

std::vector<Int16> FieldOverlay::AttachedTo(Int16 host) const {
    const auto stack = attached_.find(host);
    if (stack == attached_.end())
        return {};
    // In card id order, as the table lays them out: every table, and the replay, alike.
    std::vector<Int16> cids = stack->second;
    // attached_ keeps cards in the order they were attached, so the copy is sorted and the index
    // stays as it is.
    std::sort(cids.begin(), cids.end());
    return cids;
}

void FieldOverlay::UpdateNoteOf(Int16 cid) const {
    if (noted_.empty())
        return;
    const CardPicture* pic = field_.Picture(cid);
    if (pic == nullptr)
        return;
    // The notes of a host and of its cards lie one under the other: one moves them all.
    const auto update = [this](Int16 member) {
        if (noted_.count(member) == 0)
            return;
        if (const CardPicture* p = field_.Picture(member))
            field_.viewport()->update(NoteRect(*p));
    };
    // Starts from the host whichever card was passed in, so a change to any member marks the notes
    // of the whole stack.
    const Int16 host = HostOf(*pic);
    update(host);
    if (attached_.count(host) != 0) {
        for (Int16 member : attached_.at(host))
            update(member);
    }
}

// Empty when the card has no face or no note. Paint relies on this: an empty rectangle meets no
// dirty area, so DrawNote can use the face unchecked.
QRect FieldOverlay::NoteRect(const CardPicture& picture) const {
    if (!picture.Face() || picture.Face()->Note.empty())
        return {};
    // Under the host's whole stack, so the cards attached to it still show; the host's note
    // first, then those of its cards in their order.
    const Int16 cid = picture.Cid();
    const Int16 host = HostOf(picture);
    // If the host has no picture, the note goes under the card's own picture instead.
    const CardPicture* hostPicture = host == cid ? &picture : field_.Picture(host);
    if (hostPicture == nullptr)
        hostPicture = &picture;
    const QRect view = field_.ViewRect(hostPicture->geometry());
    int bottom = view.bottom();
    int notesBefore = 0;
    if (cid != host && noted_.count(host) != 0)
        ++notesBefore;
    // Stays true until the loop reaches cid itself, so only noted cards with lower ids are
    // counted. The loop still runs to the end, as bottom needs every member.
    bool before = cid != host;
    for (Int16 member : AttachedTo(host)) {
        if (const CardPicture* other = field_.Picture(member))
            bottom = std::max(bottom, field_.ViewRect(other->geometry()).bottom());
        before = before && member != cid;
        if (before && noted_.count(member) != 0)
            ++notesBefore;
    }
    const QFontMetrics& fm = Metrics();
    // Twelve average characters keep the note usable at small zooms, where the font stops
    // shrinking at its minimum but the scaled width does not.
    const int width = std::max({view.width(), static_cast<int>(std::lround(kNoteMinWidth * field_.Zoom())),
                                fm.averageCharWidth() * 12});
    const int height = kNoteLines * fm.height() + 4;
    // With a line height of 11 a note is 2 * 11 + 4 = 26 high, so each further note lies 28 lower;
    // the third, with notesBefore 2, starts 56 below the first.
    return QRect(view.center().x() - width / 2, bottom + 2 + notesBefore * (height + 2), width,
                 height);
}

// Gives an arrow's ends in viewport pixels, plus the tag's rectangle for an arrow to a player.
// Nothing is returned when a card at either end has no picture, and the arrow is then neither
// marked nor drawn.
std::optional<FieldOverlay::Ends> FieldOverlay::EndsOf(const FieldArrow& arrow) const {
    const CardPicture* from = field_.Picture(arrow.from);
    if (from == nullptr)
        return std::nullopt;
    const QRectF fromRect(field_.ViewRect(from->geometry()));
    Ends ends{fromRect.center(), {}, {}};
    if (arrow.toCid != 0) {
        const CardPicture* to = field_.Picture(arrow.toCid);
        if (to == nullptr)
            return std::nullopt;
        const QRectF toRect(field_.ViewRect(to->geometry()));
        // Overlapping cards leave no gap for an edge-to-edge arrow, so it runs from centre to
        // centre.
        if (!toRect.intersects(fromRect)) {
            ends.from = EdgePoint(fromRect, toRect.center());
            ends.to = EdgePoint(toRect, fromRect.center());
        } else {
            ends.to = toRect.center();
        }
        return ends;
    }
    // A player's tag above the card, to the left for player 1 and to the right for player 2.
    const double zoom = field_.Zoom();
    const QFontMetrics& fm = Metrics();
    // The tag follows the font's size, with 5 pixels spare at each side and 2 above and below,
    // while its distance from the card scales with the zoom.
    const QSizeF size(fm.horizontalAdvance(arrow.toName) + 10, fm.height() + 4);
    const double side = arrow.toPid == 1 ? -1 : 1;
    const QPointF centre(fromRect.center().x() + side * kTagSideways * zoom,
                         fromRect.top() - kTagRise * zoom - size.height() / 2);
    ends.tag = QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
    // The arrow points at the middle of the tag's lower edge, and its start is then taken where
    // that line leaves the card.
    ends.to = QPointF(centre.x(), ends.tag.bottom());
    ends.from = EdgePoint(fromRect, ends.to);
    return ends;
}

// A single box around the arrow, its tag and the room its head needs. Paint uses it as a quick
// test; ArrowRegion gives the tighter shape for marking.
QRect FieldOverlay::ArrowRect(const FieldArrow& arrow) const {
    const std::optional<Ends> ends = EndsOf(arrow);
    if (!ends)
        return {};
    QRectF r = QRectF(ends->from, ends->to).normalized();
    if (!ends->tag.isEmpty())
        r = r.united(ends->tag);
    // DrawArrow never scales the head below zoom 1, so the margin must not shrink below that
    // either.
    const double m = kHeadLength * std::max(1.0, field_.Zoom()) + 4;
    return r.adjusted(-m, -m, m, m).toAlignedRect();
}

QRegion FieldOverlay::ArrowRegion(const FieldArrow& arrow) const {
    const std::optional<Ends> ends = EndsOf(arrow);
    if (!ends)
        return {};
    const double m = kHeadLength * std::max(1.0, field_.Zoom()) + 4;
    QRegion region;
    if (!ends->tag.isEmpty())
        region += ends->tag.toAlignedRect().adjusted(-2, -2, 2, 2);
    // Pieces of the line about as long as the margin is wide, each in a rectangle of its own.
    const QPointF d = ends->to - ends->from;
    // One box around a long diagonal would be mostly empty. At zoom 1 the margin is 15, so a 300
    // by 300 diagonal, about 424 long, is split into 424 / 30 = 14 small boxes.
    const int pieces = std::max(1, static_cast<int>(std::hypot(d.x(), d.y()) / (2 * m)));
    QPointF a = ends->from;
    for (int i = 1; i <= pieces; ++i) {
        const QPointF b = ends->from + d * (static_cast<double>(i) / pieces);
        region += QRectF(a, b).normalized().adjusted(-m, -m, m, m).toAlignedRect();
        a = b;
    }
    return region;
}

// Requires pending_ to be set. It spans from centre to centre, which contains the shorter line
// that Paint draws between the cards' edges.
QRect FieldOverlay::PendingRect() const {
    const CardPicture* from = field_.Picture(pending_->from);
    if (from == nullptr)
        return {};
    QPointF to = field_.FromTable(pending_->to);
    if (const CardPicture* target = field_.Picture(pending_->toCid))
        to = QRectF(field_.ViewRect(target->geometry())).center();
    const QPointF start = QRectF(field_.ViewRect(from->geometry())).center();
    const double m = kHeadLength * std::max(1.0, field_.Zoom()) + 8;
    return QRectF(start, to).normalized().adjusted(-m, -m, m, m).toAlignedRect();
}

void FieldOverlay::DrawArrow(QPainter& p, QPointF from, QPointF to, QColor colour,
                             bool dashed) const {
    // Thickness follows the zoom only between 1 and 2, so the shaft is 3 to 6 pixels wide and the
    // head 11 to 22 long.
    const double zoom = std::clamp(field_.Zoom(), 1.0, 2.0);
    const double width = kArrowWidth * zoom;
    const double head = kHeadLength * zoom;
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // So short a line has no usable direction, and a length of zero would be divided by below.
    if (length < 1)
        return;
    const QPointF unit = d / length;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = to - unit * head;
    // grow pushes the tip forward and the base corners outward by 1.5 times its value, leaving the
    // base line where it is so that it still meets the shaft.
    const auto triangle = [&](double grow) {
        const double h = head / 2 + grow * 1.5;
        QPolygonF shape;
        shape << to + unit * grow * 1.5 << base + normal * h << base - normal * h;
        return shape;
    };
    if (dashed) {
        // The arrow being drawn: dashed.
        p.setPen(QPen(colour, width, Qt::DashLine, Qt::RoundCap));
        // The line stops at the head's base, so its thick end does not blunt the tip.
        p.drawLine(from, base);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(triangle(0));
        return;
    }
    // Shaft and head filled, a few corners each. A light halo first, so the arrow stands out on
    // any card face.
    const auto quad = [&](double grow) {
        const double w = width / 2 + grow;
        const QPointF a = from - unit * grow;
        QPolygonF shape;
        shape << a + normal * w << base + normal * w << base - normal * w << a - normal * w;
        return shape;
    };
    p.setPen(Qt::NoPen);
    p.setBrush(kHalo);
    // At zoom 1 the halo widens the shaft's half width from 1.5 to 2.75 and the head's from 5.5 to
    // 7.375. Both halo shapes come before both coloured ones, or the head's halo would lie over
    // the shaft.
    p.drawPolygon(quad(1.25));
    p.drawPolygon(triangle(1.25));
    p.setBrush(colour);
    p.drawPolygon(quad(0));
    p.drawPolygon(triangle(0));
}

void FieldOverlay::DrawTag(QPainter& p, const QRectF& tag, const QString& name,
                           QColor colour) const {
    p.setFont(Font());
    // Half of this edge, 0.75 pixels, falls outside tag; the margin of 2 around the tag in
    // ArrowRegion and SpriteFor takes it in.
    p.setPen(QPen(colour, 1.5));
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(tag, 4, 4);
    p.setPen(colour.darker(130));
    p.drawText(tag, Qt::AlignCenter, name);
}

// Returns arrow i as a ready picture and sets *topLeft to its place in the viewport, or returns
// nullptr, leaving *topLeft alone, when the picture would cost too much memory. ends is in
// viewport pixels; adding scroll gives a position that stays the same while the field scrolls, so
// scrolling reuses the picture.
const QImage* FieldOverlay::SpriteFor(std::size_t i, const Ends& ends, QPointF scroll,
                                      QPointF* topLeft) const {
    if (sprites_.size() != arrows_.size())
        sprites_.assign(arrows_.size(), Sprite{});
    Sprite& sprite = sprites_[i];
    const double dpr = field_.viewport()->devicePixelRatioF();
    // Where the arrow lies on the whole field, scrolled or not, at this zoom.
    const QPointF from = ends.from + scroll;
    const QPointF to = ends.to + scroll;
    const QRectF tag = ends.tag.isEmpty() ? QRectF() : ends.tag.translated(scroll);
    if (sprite.image.isNull() || sprite.from != from || sprite.to != to || sprite.tag != tag ||
        sprite.zoom != field_.Zoom() || sprite.dpr != dpr) {
        // The old picture's bytes are given back before it is replaced; a null image counts as
        // zero.
        spriteBytes_ -= sprite.image.sizeInBytes();
        sprite = Sprite{from, to, tag, field_.Zoom(), dpr, {}, {}};
        const double m = kHeadLength * std::max(1.0, field_.Zoom()) + 4;
        QRectF bounds = QRectF(from, to).normalized().adjusted(-m, -m, m, m);
        if (!tag.isEmpty())
            bounds = bounds.united(tag.adjusted(-2, -2, 2, 2));
        // Rounded outward to whole device pixels, so the copy onto the screen needs no resampling
        // at the sprite's own edges.
        const QRect device = QRectF(bounds.topLeft() * dpr, bounds.size() * dpr).toAlignedRect();
        const qint64 bytes = static_cast<qint64>(device.width()) * device.height() * 4;
        // Four bytes per pixel: 400 x 300 needs 480000. On refusal the image stays null, so the
        // next paint tries again and may find room in the budget.
        if (bytes > kMaxSpriteBytes || spriteBytes_ + bytes > kSpriteBudgetBytes)
            return nullptr;  // drawn straight onto the field instead
        QImage image(device.size(), QImage::Format_ARGB32_Premultiplied);
        // Cleared by hand: QImage::fill hands a large image to the thread pool and waits.
        std::memset(image.bits(), 0, static_cast<std::size_t>(image.sizeInBytes()));
        QPainter sp(&image);
        sp.setRenderHint(QPainter::Antialiasing);
        sp.setRenderHint(QPainter::TextAntialiasing);
        // Coordinates are scaled first and shifted second, so this offset is in device pixels.
        sp.translate(-QPointF(device.topLeft()));
        sp.scale(dpr, dpr);
        const FieldArrow& a = arrows_[i];
        if (!tag.isEmpty())
            DrawTag(sp, tag, a.toName, PlayerColour(a.pid));
        DrawArrow(sp, from, to, PlayerColour(a.pid), false);
        // The painter must let go of the image before it is moved into the sprite.
        sp.end();
        sprite.image = std::move(image);
        sprite.device = device.topLeft();
        spriteBytes_ += sprite.image.sizeInBytes();
    }
    *topLeft = QPointF(sprite.device) / dpr - scroll;
    return &sprite.image;
}

void FieldOverlay::DrawNote(QPainter& p, const CardPicture& picture) const {
    const QRect r = NoteRect(picture);
    const QFontMetrics& fm = Metrics();
    p.setFont(Font());
    p.setPen(QPen(kNoteEdge, 1));
    p.setBrush(kNoteFill);
    // The half pixel inset centres the one pixel edge on whole pixels and keeps it inside the area
    // NoteRect reports.
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(kNoteText);
    // The text is 6 narrower than the note, 3 at each side, matching the rectangle the lines are
    // drawn in.
    const QStringList lines = WrapNote(FromBytes(picture.Face()->Note), fm, r.width() - 6);
    int y = r.top() + 2;
    for (const QString& line : lines) {
        p.drawText(QRect(r.left() + 3, y, r.width() - 6, fm.height()), Qt::AlignHCenter | Qt::AlignVCenter,
                   line);
        y += fm.height();
    }
}

void FieldOverlay::Paint(QPainter& p, const QRegion& dirty) const {
    if (arrows_.empty() && noted_.empty() && !pending_)
        return;
    p.save();
    p.setClipRegion(dirty);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The notes lie on the field, the arrows over everything.
    for (Int16 cid : noted_) {
        const CardPicture* pic = field_.Picture(cid);
        if (pic != nullptr && dirty.intersects(NoteRect(*pic)))
            DrawNote(p, *pic);
    }
    // Each arrow is drawn once into a picture of its own and copied from there: filling a wide
    // smooth line costs many times a copy, and a card moving past leaves the others as they are.
    const QPointF scroll = -field_.FromTable(QPointF(0, 0));
    const double dpr = field_.viewport()->devicePixelRatioF();
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        const FieldArrow& a = arrows_[i];
        const std::optional<Ends> ends = EndsOf(a);
        if (!ends || !dirty.intersects(ArrowRect(a)))
            continue;
        QPointF topLeft;
        if (const QImage* sprite = SpriteFor(i, *ends, scroll, &topLeft)) {
            // Piece by piece, only where it is dirty: the painter hands a large copy to its
            // thread pool and waits, which costs more than the copy.
            const QRectF whole(topLeft, QSizeF(sprite->size()) / dpr);
            for (const QRect& r : dirty) {
                // The target is in viewport pixels and the source in the sprite's own: at a ratio
                // of 2, a piece starting 10 pixels from the sprite's left is read from column 20.
                const QRectF piece = whole.intersected(QRectF(r));
                if (!piece.isEmpty())
                    p.drawImage(piece, *sprite,
                                QRectF((piece.topLeft() - topLeft) * dpr, piece.size() * dpr));
            }
            continue;
        }
        // Reached when SpriteFor gave no picture: the same tag and arrow are drawn directly, in
        // viewport coordinates.
        const QColor colour = PlayerColour(a.pid);
        if (!ends->tag.isEmpty())
            DrawTag(p, ends->tag, a.toName, colour);
        DrawArrow(p, ends->from, ends->to, colour, false);
    }
    if (pending_) {
        if (const CardPicture* from = field_.Picture(pending_->from)) {
            const QRectF fromRect(field_.ViewRect(from->geometry()));
            QPointF to = field_.FromTable(pending_->to);
            // Over a card the head stops at the card's edge, or at its centre when the two cards
            // overlap; otherwise it stays at the stored point.
            if (const CardPicture* target = field_.Picture(pending_->toCid)) {
                const QRectF toRect(field_.ViewRect(target->geometry()));
                to = toRect.intersects(fromRect) ? toRect.center() : EdgePoint(toRect, fromRect.center());
            }
            // The start depends on the final end point, so it is worked out last.
            DrawArrow(p, EdgePoint(fromRect, to), to, pending_->colour, true);
        }
    }
    p.restore();
}

}  // namespace tabrillo
