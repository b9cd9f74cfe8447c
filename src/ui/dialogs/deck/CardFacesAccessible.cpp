// Card faces for assistive tools: the view is a list, each face an item with its label and
// description, the current face selected and, while the view has the focus, focused.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include "ui/common/AccessibleLeaf.h"
#include "ui/dialogs/deck/CardFacesView.h"

namespace tabrillo {

namespace {

// Keeps only the view and a face index and reads label, place and state from the view at each
// call, so scrolling, zooming or a new current face needs no update here.
class FaceAccessible : public AccessibleLeaf<CardFacesView>, public QAccessibleActionInterface {
  public:
    FaceAccessible(CardFacesView* view, int item) : AccessibleLeaf(view), item_(item) {}

    // Item() does not check its index, so the other methods test this before they touch the face.
    bool isValid() const override { return owner_ && item_ < owner_->Count(); }
    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return owner_->Item(item_).label;
        if (t == QAccessible::Description)
            return owner_->Item(item_).description;
        return {};
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = owner_->ItemRect(item_);
        // ItemRect already takes off the scroll value, so it is the viewport, not the view with
        // its frame, that maps to the screen.
        return QRect(owner_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        const bool current = owner_->CurrentItem() == item_;
        s.selected = current;
        // The current face stays selected when the view loses the focus, but stops being focused.
        s.focused = current && owner_->hasFocus();
        s.active = s.focused;
        // A face that is partly scrolled out still counts as on screen.
        s.offscreen = !owner_->viewport()->rect().intersects(owner_->ItemRect(item_));
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The action interface is a second base class, so the cast has to adjust the pointer
        // before it turns into void*.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override {
        return {pressAction(), showMenuAction(), setFocusAction()};
    }
    void doAction(const QString& name) override {
        if (!isValid())
            return;
        if (name == pressAction()) {
            // The same signal as Enter and a double click.
            emit owner_->activated(item_);
        } else if (name == showMenuAction()) {
            owner_->SetCurrentItem(item_);
            // rect() is read after SetCurrentItem, which may have scrolled the face into view, so
            // the menu opens where the face is now.
            emit owner_->contextMenuRequested(item_, rect().center());
        } else if (name == setFocusAction()) {
            // Focus comes first: SetCurrentItem reports the focused face only while the view has
            // the focus.
            owner_->setFocus(Qt::OtherFocusReason);
            owner_->SetCurrentItem(item_);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return ItemKeyBindings(name);
    }

  private:
    int item_;
};

class FacesAccessible : public QAccessibleWidget {
  public:
    explicit FacesAccessible(CardFacesView* view) : QAccessibleWidget(view, QAccessible::List) {}
    CardFacesView* view() const { return static_cast<CardFacesView*>(widget()); }

    int childCount() const override { return view()->Count(); }
    QAccessibleInterface* child(int index) const override { return view()->ItemInterface(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return IndexOfChild(this, child);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Between faces ItemAt gives -1, which ItemInterface turns into null: no child there.
        return view()->ItemInterface(
            view()->ItemAt(view()->viewport()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface* focusChild() const override {
        return view()->hasFocus() ? view()->ItemInterface(view()->CurrentItem()) : nullptr;
    }
};

QAccessibleInterface* FacesFactory(const QString& key, QObject* object) {
    // Qt passes the class name with its namespace. The match is what makes the static_cast below
    // valid, and null leaves other objects to other factories.
    if (key == QLatin1String("tabrillo::CardFacesView") && object != nullptr &&
        object->isWidgetType()) {
        return new FacesAccessible(static_cast<CardFacesView*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallCardFacesAccessibility() {
    // A local static runs its initializer once, however many views are built.
    static const bool installed = [] {
        QAccessible::installFactory(FacesFactory);
        return true;
    }();
    (void)installed;
}

QAccessibleInterface* CardFacesView::ItemInterface(int i) {
    if (i < 0 || i >= Count())
        return nullptr;
    // The lambda builds the interface for slot i. SetGroups and the destructor call Forget on this
    // store, since an index has meaning only for the groups it was made for.
    return interfaces_.At(static_cast<std::size_t>(i), [&] { return new FaceAccessible(this, i); });
}

}  // namespace tabrillo
