#pragma once

#include <QAccessible>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <cstddef>
#include <vector>

namespace tabrillo {

// An item a widget draws itself (a card on the field, a card face, a chart's cell) as
// assistive tools see it: no object and no children of its own, in its owner's window, the
// owner its parent. Subclasses give its text, place, role and state.
template <class Owner>
class AccessibleLeaf : public QAccessibleInterface {
  public:
    explicit AccessibleLeaf(Owner* owner) : owner_(owner) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return owner_ ? QAccessible::queryAccessibleInterface(owner_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

  protected:
    QPointer<Owner> owner_;
};

// The keys of an item's actions: Return presses it, the Menu key or Shift+F10 opens its popup.
inline QStringList ItemKeyBindings(const QString& action) {
    if (action == QAccessibleActionInterface::pressAction())
        return {QStringLiteral("Return")};
    if (action == QAccessibleActionInterface::showMenuAction())
        return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
    return {};
}

// Where child stands among parent's children; -1 when it is none of them.
inline int IndexOfChild(const QAccessibleInterface* parent, const QAccessibleInterface* child) {
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i) == child)
            return i;
    }
    return -1;
}

// The interfaces of a widget's drawn items, registered once each, by slot, and let go together
// (when the items change, and with the widget).
class AccessibleLeaves {
  public:
    AccessibleLeaves() = default;
    AccessibleLeaves(const AccessibleLeaves&) = delete;
    AccessibleLeaves& operator=(const AccessibleLeaves&) = delete;
    ~AccessibleLeaves() { Forget(); }

    // The interface of slot k; make() gives it the first time it is asked for.
    template <class Make>
    QAccessibleInterface* At(std::size_t k, Make make) {
        if (ids_.size() <= k)
            ids_.resize(k + 1, 0);
        if (ids_[k] == 0)
            ids_[k] = QAccessible::registerAccessibleInterface(make());
        return QAccessible::accessibleInterface(ids_[k]);
    }
    void Forget() {
        for (unsigned id : ids_) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
        ids_.clear();
    }

  private:
    std::vector<unsigned> ids_;
};

}  // namespace tabrillo
