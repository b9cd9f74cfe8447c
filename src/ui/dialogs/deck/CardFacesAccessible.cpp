// Card faces for assistive tools: the view is a list, each face an item with its label and
// description, the current face selected and, while the view has the focus, focused.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include "ui/dialogs/deck/CardFacesView.h"

namespace tabrillo {

namespace {

class FaceAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    FaceAccessible(CardFacesView* view, int item) : view_(view), item_(item) {}

    bool isValid() const override { return view_ && item_ < view_->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return view_->Item(item_).label;
        if (t == QAccessible::Description)
            return view_->Item(item_).description;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = view_->ItemRect(item_);
        return QRect(view_->viewport()->mapToGlobal(r.topLeft()), r.size());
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
        const bool current = view_->CurrentItem() == item_;
        s.selected = current;
        s.focused = current && view_->hasFocus();
        s.active = s.focused;
        s.offscreen = !view_->viewport()->rect().intersects(view_->ItemRect(item_));
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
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
            emit view_->activated(item_);
        } else if (name == showMenuAction()) {
            view_->SetCurrentItem(item_);
            emit view_->contextMenuRequested(item_, rect().center());
        } else if (name == setFocusAction()) {
            view_->setFocus(Qt::OtherFocusReason);
            view_->SetCurrentItem(item_);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == pressAction())
            return {QStringLiteral("Return")};
        if (name == showMenuAction())
            return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
        return {};
    }

  private:
    QPointer<CardFacesView> view_;
    int item_;
};

class FacesAccessible : public QAccessibleWidget {
  public:
    explicit FacesAccessible(CardFacesView* view) : QAccessibleWidget(view, QAccessible::List) {}
    CardFacesView* view() const { return static_cast<CardFacesView*>(widget()); }

    int childCount() const override { return view()->Count(); }
    QAccessibleInterface* child(int index) const override { return view()->ItemInterface(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (view()->ItemInterface(i) == child)
                return i;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return view()->ItemInterface(
            view()->ItemAt(view()->viewport()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface* focusChild() const override {
        return view()->hasFocus() ? view()->ItemInterface(view()->CurrentItem()) : nullptr;
    }
};

QAccessibleInterface* FacesFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("tabrillo::CardFacesView") && object != nullptr &&
        object->isWidgetType()) {
        return new FacesAccessible(static_cast<CardFacesView*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallCardFacesAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(FacesFactory);
        return true;
    }();
    (void)installed;
}

QAccessibleInterface* CardFacesView::ItemInterface(int i) {
    if (i < 0 || i >= Count())
        return nullptr;
    if (interfaces_.size() < static_cast<std::size_t>(Count()))
        interfaces_.resize(static_cast<std::size_t>(Count()), 0);
    unsigned& id = interfaces_[static_cast<std::size_t>(i)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new FaceAccessible(this, i));
    return QAccessible::accessibleInterface(id);
}

void CardFacesView::ForgetInterfaces() {
    for (unsigned id : interfaces_) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
    interfaces_.clear();
}

}  // namespace tabrillo
