#include "ui/common/NamedComboBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace tabrillo {

namespace {

constexpr const char* kNamed = "tabrilloAccessibleName";

// A combo box as assistive tools see it: its own name, the text it shows as its value, and its
// parts (the text box of an editable one, the list) as children.
class NamedComboAccessible : public QAccessibleWidget {
  public:
    explicit NamedComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        const auto* box = static_cast<const QComboBox*>(widget());
        if (t == QAccessible::Name) {
            return box->property(kNamed).toString();
        }
        if (t == QAccessible::Value) {
            return box->currentText();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* NamedComboFactory(const QString&, QObject* object) {
    auto* box = qobject_cast<QComboBox*>(object);
    if (box != nullptr && box->property(kNamed).isValid()) {
        return new NamedComboAccessible(box);
    }
    return nullptr;
}

}  // namespace

void NameForAssistiveTools(QComboBox& box, const QString& name) {
    static const bool installed = [] {
        QAccessible::installFactory(NamedComboFactory);
        return true;
    }();
    (void)installed;
    box.setProperty(kNamed, name);
    box.setAccessibleName(name);
    if (QLineEdit* edit = box.lineEdit()) {
        edit->setAccessibleName(name);
    }
}

}  // namespace tabrillo
