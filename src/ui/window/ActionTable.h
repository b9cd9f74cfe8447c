#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

#include "ui/window/MenuConditions.h"

class QAction;
class QMenu;
class QObject;

namespace tabrillo {

// A window's menu items made from rows: each item's name, caption, shortcuts, when it may be
// chosen and what choosing it does. The menus own the items; the table keeps each item's
// condition and must not outlive the menus it filled.
class ActionTable {
  public:
    struct Row {
        QAction** item;  // where the item is kept; nullptr for a separator
        const char* name;
        QString caption;
        QList<QKeySequence> shortcuts;
        When enabled;
        std::function<void()> handler;  // nothing happens when unset
        // The handler opens a window that waits for the user (a dialog, a prompt): it runs
        // after the event that chose the item, never inside it.
        bool opensWindow = false;
    };

    // holds tells whether a condition is met now.
    explicit ActionTable(std::function<bool(When)> holds) : holds_(std::move(holds)) {}
    ActionTable(const ActionTable&) = delete;
    ActionTable& operator=(const ActionTable&) = delete;

    // Adds the rows' items to menu, before `before` when given, else at its end.
    void Add(QMenu* menu, const std::vector<Row>& rows, QAction* before = nullptr);
    // Takes an item menu already holds into the table, as a row would have made it.
    void Keep(const QMenu* menu, QAction* item, When enabled, std::function<void()> handler);
    // Sets the enabled state of every item of menu from its condition.
    void Refresh(const QMenu* menu) const;

    // handler, run after the event that calls it is done (nothing when it is unset).
    static std::function<void()> Later(QObject* context, std::function<void()> handler);

  private:
    struct Entry {
        QAction* action;
        const QMenu* menu;
        When enabled;
    };
    std::function<bool(When)> holds_;
    std::vector<Entry> entries_;
};

}  // namespace tabrillo
