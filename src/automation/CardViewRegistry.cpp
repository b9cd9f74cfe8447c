/*
 * Creates card views for bus clients and removes them on release, when their owner leaves the bus,
 * or with the registry itself. views_ holds the live ones by path, and each way out unregisters
 * the path before the view is deleted, so the bus does not lead to a dead object.
 */
#include "automation/CardViewRegistry.h"

#include <QDBusConnectionInterface>

#include "automation/BusNames.h"
#include "automation/CardView.h"
#include "cardview1adaptor.h"

namespace tabrillo::automation {

CardViewRegistry::CardViewRegistry(const Table& table, QDBusConnection bus, QObject* parent)
    : QObject(parent),
      table_(table),
      bus_(bus),
      watcher_(QString(), bus, QDBusServiceWatcher::WatchForUnregistration) {
    connect(&watcher_, &QDBusServiceWatcher::serviceUnregistered, this,
            &CardViewRegistry::OwnerGone);
}

CardViewRegistry::~CardViewRegistry() {
    // Views are deleted at once here, so the registry must not be destroyed from within a call to
    // one of them.
    for (auto& [path, view] : views_) {
        bus_.unregisterObject(path);
        delete view;
    }
}

QString CardViewRegistry::Create(const QString& owner) {
    // The number goes up even if registration fails, so no path is used twice:
    // /org/tabrillo/CardView/1, then 2.
    const QString path = QLatin1String(kCardViewPathPrefix) + QString::number(next_++);
    auto* view = new CardView(table_, owner);
    new CardView1Adaptor(view);
    if (!bus_.registerObject(path, view, QDBusConnection::ExportAdaptors)) {
        delete view;
        return {};
    }
    connect(view, &CardView::releaseRequested, this, [this, path] { Drop(path); });
    // Must precede the owner check below, since OwnerGone finds the views to remove in this map.
    views_.emplace(path, view);
    // One watch covers all views of an owner and stays after a Drop. An empty owner gets none, so
    // its view lasts until dropped.
    if (!owner.isEmpty() && !watcher_.watchedServices().contains(owner)) {
        watcher_.addWatchedService(owner);
        // The owner may have left between sending the call and our watch starting.
        const auto registered = bus_.interface()->isServiceRegistered(owner);
        if (registered.isValid() && !registered.value())
            OwnerGone(owner);
    }
    // OwnerGone may just have removed the new view, in which case there is no path to hand out.
    return views_.count(path) ? path : QString();
}

void CardViewRegistry::Drop(const QString& path) {
    const auto it = views_.find(path);
    if (it == views_.end())
        return;
    bus_.unregisterObject(path);
    // Release() may be on the stack of this very view.
    it->second->deleteLater();
    views_.erase(it);
}

CardView* CardViewRegistry::ViewAt(const QString& path) const {
    const auto it = views_.find(path);
    return it == views_.end() ? nullptr : it->second;
}

void CardViewRegistry::OwnerGone(const QString& owner) {
    for (auto it = views_.begin(); it != views_.end();) {
        if (it->second->Owner() == owner) {
            bus_.unregisterObject(it->first);
            it->second->deleteLater();
            // erase returns the next entry, so the loop goes on safely and removes every view of
            // this owner.
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
    watcher_.removeWatchedService(owner);
}

}  // namespace tabrillo::automation
