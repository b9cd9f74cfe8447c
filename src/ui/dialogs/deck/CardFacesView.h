#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "ui/common/AccessibleLeaf.h"
#include "ui/dialogs/deck/FaceCache.h"

class QAccessibleInterface;
class QComboBox;
class QMimeData;

namespace tabrillo {

// One card shown as its face: a deck entry with its copies stacked, or a card of a sample hand.
struct FaceItem {
    std::string name;
    int copies = 1;
    QString label;        // what it is called for assistive tools ("4 Forest")
    QString description;  // and what they may add (the group, the type line)
    int part = 0;         // the list it belongs to: 0 the deck, 1 the sideboard
};

struct FaceGroup {
    QString title;  // "Creatures (12)"
    int part = 0;   // where a card dropped onto the group goes
    std::vector<FaceItem> items;
};

// Card faces in groups, each group under its title, the faces in rows that wrap with the width,
// at a zoom. The keys move between faces and act on the current one; faces can be dragged out
// and cards dropped in. For assistive tools it is a list with one item per face. db and painter
// must outlive the view.
class CardFacesView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    static constexpr double kMinZoom = 0.5;
    static constexpr double kMaxZoom = 3.0;

    CardFacesView(ICardDatabase& db, const CardPainter& painter, QWidget* parent = nullptr);
    ~CardFacesView() override;

    // The current face stays current when a face of the same name and part is still shown.
    void SetGroups(std::vector<FaceGroup> groups);
    const std::vector<FaceGroup>& Groups() const { return groups_; }
    void SetZoom(double zoom);
    double Zoom() const { return zoom_; }
    // Drops from the database list add cards; faces can be dragged to another group or out.
    void SetEditable(bool editable);
    // Whether rows keep room for a stack of copies and their count (a deck), or not (a hand).
    void SetStacks(bool stacks);
    // Shown where there are no faces ("Press New Hand to draw seven cards.").
    void SetEmptyText(const QString& text);

    // Faces are counted through all groups in order.
    int Count() const { return static_cast<int>(flat_.size()); }
    const FaceItem& Item(int i) const;
    int CurrentItem() const { return current_; }
    void SetCurrentItem(int i);
    // Where face i is drawn, in viewport coordinates; -1 where there is no face.
    QRect ItemRect(int i) const;
    int ItemAt(const QPoint& viewportPos) const;
    // The part a drop at that viewport point goes to.
    int PartAt(const QPoint& viewportPos) const;

    QAccessibleInterface* ItemInterface(int i);

  signals:
    void activated(int item);        // Enter, a double click
    void addRequested(int item);     // "+", Insert
    void removeRequested(int item);  // "-", Delete
    void moveRequested(int item);    // Ctrl+B: to the other part
    void contextMenuRequested(int item, const QPoint& globalPos);
    void cardDropped(const QByteArray& name, int part);  // from the database list
    void faceMoved(const QByteArray& name, int fromPart, int toPart);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;

  private:
    struct Placed {
        int group;
        int index;
        QRect rect;  // in content coordinates, with room for the stack
    };
    void Relayout();
    QSize Cell() const;
    int StackStep() const;
    QRect ToViewport(const QRect& content) const;
    int Nearest(int from, int dy) const;
    void NotifyFocus();
    bool AcceptDrag(const QMimeData* mime, const QPoint& at) const;

    FaceCache faces_;
    std::vector<FaceGroup> groups_;
    std::vector<Placed> flat_;
    std::vector<QRect> headers_;   // content coordinates, one per group
    std::vector<QRect> bands_;     // all of a group, for drops
    AccessibleLeaves interfaces_;  // of the drawn items, by slot
    int contentHeight_ = 0;
    int current_ = -1;
    double zoom_ = 1.0;
    bool editable_ = false;
    bool stacks_ = true;
    QString emptyText_;
    QPoint pressAt_;
    int pressItem_ = -1;
};

// A choice of the zoom of view's faces, 50 % to 300 %, kept under settingKey between runs.
QComboBox* NewZoomBox(CardFacesView* view, const char* settingKey, QWidget* parent);

}  // namespace tabrillo
