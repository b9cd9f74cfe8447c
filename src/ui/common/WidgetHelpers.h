#pragma once

#include <QCoreApplication>
#include <algorithm>

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace tabrillo {

// A menu item named for tests and assistive tools, with its shortcut key if any.
inline QAction* NewAction(QMenu* menu, const char* name, const QString& caption,
                          const QKeySequence& shortcut = {}) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
    }
    return a;
}

// A label that shows its text as plain text: names and card texts come from outside.
inline QLabel* NewPlainLabel(QWidget* parent, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The platform's own text of a standard button ("OK", "Cancel"), as its dialogs show it.
inline QString StandardButtonText(QDialogButtonBox::StandardButton button) {
    const QDialogButtonBox box(button);
    return box.button(button)->text();
}

// A dialog's OK and Cancel buttons, right-aligned in a row, OK the default. Cancel rejects; what
// OK does is the caller's to connect.
struct OkCancelRow {
    QHBoxLayout* row;
    QPushButton* ok;
    QPushButton* cancel;
};
inline OkCancelRow NewOkCancelRow(QDialog* dialog, const QString& okCaption) {
    OkCancelRow r{new QHBoxLayout, new QPushButton(okCaption, dialog),
                  new QPushButton(StandardButtonText(QDialogButtonBox::Cancel), dialog)};
    r.ok->setObjectName(QStringLiteral("btnOK"));
    r.ok->setDefault(true);
    r.cancel->setObjectName(QStringLiteral("btnCancel"));
    r.row->addStretch(1);
    r.row->addWidget(r.ok);
    r.row->addWidget(r.cancel);
    QObject::connect(r.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return r;
}

// View > Zoom In, Zoom Out and Actual Size, with the keys every window that shows the field
// uses for them.
inline void AddZoomItems(QMenu* menu, QAction** in, QAction** out, QAction** actual) {
    *in = NewAction(menu, "menuViewZoomIn",
                    QCoreApplication::translate("tabrillo::WidgetHelpers", "Zoom &In"));
    // Ctrl++ needs Shift on most keyboards; Ctrl+= is the same key without it.
    (*in)->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    *out = NewAction(menu, "menuViewZoomOut",
                     QCoreApplication::translate("tabrillo::WidgetHelpers", "Zoom &Out"),
                     QKeySequence(Qt::CTRL | Qt::Key_Minus));
    *actual = NewAction(menu, "menuViewActualSize",
                        QCoreApplication::translate("tabrillo::WidgetHelpers", "&Actual Size"),
                        QKeySequence(Qt::CTRL | Qt::Key_0));
}

// The side panel's width in a first window of this width: a quarter of it, so that card names
// and log lines fit on a large screen, and never less than the design's panel.
inline int FirstPanelWidth(int windowWidth, int least) {
    return std::clamp(windowWidth / 4, least, std::max(least, 400));
}

// The Menu key, or Shift+F10: open the popup menu of what has the focus.
inline bool IsPopupKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && mods == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && mods == Qt::ShiftModifier);
}

// Whether the key is the shortcut of one of window's menu items, which then come first: a text
// box would otherwise take Ctrl+C or Ctrl+Left as its own.
inline bool IsWindowShortcut(const QWidget& window, const QKeyEvent& event) {
    const QKeySequence typed(event.keyCombination());
    for (const QAction* a : window.findChildren<QAction*>()) {
        if (a->shortcuts().contains(typed)) {
            return true;
        }
    }
    return false;
}

}  // namespace tabrillo
