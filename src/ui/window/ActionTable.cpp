#include "ui/window/ActionTable.h"

#include <QAction>
#include <QMenu>

namespace tabrillo {

void ActionTable::Add(QMenu* menu, const std::vector<Row>& rows, QAction* before) {
    for (const Row& row : rows) {
        if (row.item == nullptr) {
            QAction* separator = menu->insertSeparator(before);
            separator->setObjectName(QString::fromLatin1(row.name));
            continue;
        }
        auto* a = new QAction(row.caption, menu);
        a->setObjectName(QString::fromLatin1(row.name));
        if (!row.shortcuts.isEmpty()) {
            a->setShortcuts(row.shortcuts);
        }
        menu->insertAction(before, a);
        *row.item = a;
        Keep(menu, a, row.enabled, row.opensWindow ? Later(a, row.handler) : row.handler);
    }
}

std::function<void()> ActionTable::Later(QObject* context, std::function<void()> handler) {
    if (!handler) {
        return handler;
    }
    // Once the event that chose the item is done: a key, a click or an assistive tool's call
    // never waits for the window, nor for its nested event loop.
    return [context, handler = std::move(handler)] {
        QMetaObject::invokeMethod(context, handler, Qt::QueuedConnection);
    };
}

void ActionTable::Keep(const QMenu* menu, QAction* item, When enabled,
                       std::function<void()> handler) {
    if (handler) {
        QObject::connect(item, &QAction::triggered, item, std::move(handler));
    }
    entries_.push_back({item, menu, enabled});
}

void ActionTable::Refresh(const QMenu* menu) const {
    for (const Entry& e : entries_) {
        if (e.menu == menu) {
            e.action->setEnabled(holds_(e.enabled));
        }
    }
}

}  // namespace tabrillo
