#pragma once

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QString>
#include <cstdint>
#include <map>

namespace tabrillo {
class Table;
}

namespace tabrillo::automation {

class CardView;

// The card views clients created, each registered on the bus under its own path and owned by
// the client's unique name. A client's views go when it leaves the bus, so a crashed script
// leaks nothing. table must outlive the registry.
class CardViewRegistry : public QObject {
    Q_OBJECT
  public:
    CardViewRegistry(const Table& table, QDBusConnection bus, QObject* parent = nullptr);
    ~CardViewRegistry() override;

    // A new view owned by owner; its object path, or "" when it could not be registered.
    QString Create(const QString& owner);
    void Drop(const QString& path);
    int Count() const { return static_cast<int>(views_.size()); }
    CardView* ViewAt(const QString& path) const;

  private:
    void OwnerGone(const QString& owner);

    const Table& table_;
    QDBusConnection bus_;
    QDBusServiceWatcher watcher_;
    std::map<QString, CardView*> views_;  // by path; owned (deleted on drop)
    std::uint64_t next_ = 1;
};

}  // namespace tabrillo::automation
