#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QString>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/table/Types.h"

class QPainter;

namespace tabrillo {

class ArenaField;
class CardPicture;
struct Card;

// The colour a player's arrows and marks are drawn in, the same on every table.
QColor PlayerColour(Int16 pid);

// An arrow as the field draws it: from a card to a card, or to a player's name tag.
struct FieldArrow {
    Int16 pid = 0;
    Int16 from = 0;
    Int16 toCid = 0;  // 0: to the player named toName
    QString toName;
    Int16 toPid = 0;
    bool operator==(const FieldArrow&) const = default;
};

class Table;

// The table's arrows as a field draws them, the players named as on table.
std::vector<FieldArrow> FieldArrows(const Table& table, const std::vector<Arrow>& arrows);

// What the field draws over its cards: the arrows, the arrow being drawn by the user, and each
// card's note under its picture (under its stack of attached cards, for a host). Geometry comes
// from the field's pictures as they lie now, so all of it follows the cards; each call that may
// change what shows asks the field to repaint the parts it covered and covers now. field must
// outlive it.
class FieldOverlay {
  public:
    explicit FieldOverlay(ArenaField& field) : field_(field) {}

    void SetArrows(std::vector<FieldArrow> arrows);
    const std::vector<FieldArrow>& Arrows() const { return arrows_; }
    // The arrow the user is drawing from card from: to a table point, or to a card (toCid).
    void SetPending(Int16 from, QPointF to, Int16 toCid, QColor colour);
    void ClearPending();
    bool HasPending() const { return pending_.has_value(); }

    // A picture is about to change or has changed its place or size, or came: repaints what the
    // overlay draws around it, at the picture's place of the moment. Cheap when it carries
    // nothing. A new face alone needs none of it: the arrows over it are drawn again with it.
    void Touch(const CardPicture& picture);
    // Picture's new face, told before the field keeps it in place of the old one and after:
    // keeps track of the notes and the hosts, and repaints the notes that change.
    void FaceChanging(const CardPicture& picture, const Card& face);
    void FaceChanged(const CardPicture& picture);
    void PictureGone(Int16 cid);
    void Clear();

    // Draws everything that reaches into dirty (viewport pixels).
    void Paint(QPainter& p, const QRegion& dirty) const;

    // Viewport rectangles, for tests and for repainting.
    QRect NoteRect(const CardPicture& picture) const;
    QRect ArrowRect(const FieldArrow& arrow) const;
    // What an arrow covers, closer than its bounding rectangle: a long slanting arrow leaves
    // most of its rectangle bare, and a repaint of it all would cost as much as a full field.
    QRegion ArrowRegion(const FieldArrow& arrow) const;

  private:
    struct Ends {
        QPointF from;
        QPointF to;
        QRectF tag;  // the player's name tag; empty for a card
    };
    std::optional<Ends> EndsOf(const FieldArrow& arrow) const;
    QRect PendingRect() const;
    void DrawArrow(QPainter& p, QPointF from, QPointF to, QColor colour, bool dashed) const;
    void DrawTag(QPainter& p, const QRectF& tag, const QString& name, QColor colour) const;
    // Arrow i drawn (again, when it moved or the zoom changed) into its own picture, and where
    // that lies in the viewport; nullptr when it would take too much memory, and it is drawn
    // straight onto the field.
    const QImage* SpriteFor(std::size_t i, const Ends& ends, QPointF scroll, QPointF* topLeft) const;
    void DrawNote(QPainter& p, const CardPicture& picture) const;
    void UpdateArrowsAt(Int16 cid) const;
    // The notes of cid's group (its host and the host's cards), where they lie now.
    void UpdateNoteOf(Int16 cid) const;
    static Int16 HostOf(const CardPicture& picture);
    std::vector<Int16> AttachedTo(Int16 host) const;
    // The font of notes and tags at the field's zoom, made once per zoom: making a font and its
    // metrics costs more than drawing an arrow.
    const QFont& Font() const;
    const QFontMetrics& Metrics() const;

    struct Pending {
        Int16 from = 0;
        QPointF to;
        Int16 toCid = 0;
        QColor colour;
    };

    ArenaField& field_;
    std::vector<FieldArrow> arrows_;
    std::optional<Pending> pending_;
    // host -> the cards attached to it, as their faces say; the cards with a note.
    std::unordered_map<Int16, std::vector<Int16>> attached_;
    std::unordered_set<Int16> noted_;
    struct Sprite {
        QPointF from;  // in field pixels at the zoom (viewport plus scrolling)
        QPointF to;
        QRectF tag;
        double zoom = 0;
        double dpr = 0;
        QImage image;
        QPoint device;  // the image's top-left corner, device pixels
    };
    static constexpr qint64 kMaxSpriteBytes = 8 * 1024 * 1024;
    static constexpr qint64 kSpriteBudgetBytes = 48 * 1024 * 1024;
    mutable std::vector<Sprite> sprites_;  // one per arrow, made when first drawn
    mutable qint64 spriteBytes_ = 0;
    mutable double fontZoom_ = 0;
    mutable std::optional<QFont> font_;
    mutable std::optional<QFontMetrics> metrics_;
};

}  // namespace tabrillo
