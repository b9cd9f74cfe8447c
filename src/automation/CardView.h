#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>

#include "core/Types.h"

namespace tabrillo {
class Table;
}

namespace tabrillo::automation {

// Names one card of the table by its card id. Holds nothing but the id; reads the live table.
// table must outlive the view.
class CardView : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_PROPERTY(qint16 Cid MEMBER Cid)
  public:
    CardView(const Table& table, QString owner, QObject* parent = nullptr);

    qint16 Cid = 0;

    // The card's name; for a Cid outside the registry a D-Bus call gets
    // org.tabrillo.Error.NoSuchCard and a direct call gets "".
    QString Name();
    // Owner only: asks the registry to drop this view.
    void Release();

    const QString& Owner() const { return owner_; }

  signals:
    void releaseRequested();

  private:
    const Table& table_;
    QString owner_;  // unique bus name of the client that created the view
};

}  // namespace tabrillo::automation
