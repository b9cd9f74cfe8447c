#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <utility>

namespace tabrillo::testing {

// The access key a caption gives ("&Deck" gives d), or none ("&&" is a plain "&").
inline QChar AccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return text[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

// The access keys two things of a window share, as it shows now: its controls (buttons,
// labelled fields, frames, tabs) and its menu bar's menus; and, menu by menu, the items of each
// of its menus. Empty when every key is its own.
inline QStringList AccessKeyClashes(QWidget* window) {
    QStringList clashes;
    const auto check = [&](const QString& where, const QList<QString>& captions) {
        QMap<QChar, QString> seen;
        for (const QString& text : captions) {
            const QChar key = AccessKey(text);
            if (key.isNull())
                continue;
            if (seen.contains(key))
                clashes << QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                               .arg(where, seen[key], text, key);
            else
                seen[key] = text;
        }
    };
    // What lies in this window, not in another window it owns (a dialog, the replay).
    const auto own = [window](QWidget* w) {
        return w->window() == window && w->isVisibleTo(window);
    };
    // A menu is this window's when the widget it hangs from (past other menus) is.
    const auto ownMenu = [window](QWidget* w) {
        while (qobject_cast<QMenu*>(w) != nullptr) w = w->parentWidget();
        return w != nullptr && w->window() == window;
    };
    QList<QString> controls;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (own(b))
            controls << b->text();
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy() != nullptr && own(l))
            controls << l->text();
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (own(g))
            controls << g->title();
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        for (int i = 0; own(bar) && i < bar->count(); ++i) controls << bar->tabText(i);
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* a : own(bar) ? bar->actions() : QList<QAction*>()) controls << a->text();
    check(window->objectName(), controls);
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        if (!ownMenu(menu))
            continue;
        QList<QString> items;
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator())
                items << a->text();
        check(window->objectName() + "/" + menu->objectName(), items);
    }
    return clashes;
}

}  // namespace tabrillo::testing
