#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>

#include "automation/CounterMap.h"
#include "core/table/Types.h"

namespace tabrillo {
class Table;
struct Card;
}  // namespace tabrillo

namespace tabrillo::automation {

// Names one card of the table by its card id. Holds nothing but the id; reads the live table.
// table must outlive the view.
class CardView : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_PROPERTY(qint16 Cid MEMBER Cid)
  public:
    CardView(const Table& table, QString owner, QObject* parent = nullptr);

    qint16 Cid = 0;

    // The card's name; "" for a face-down card the other player controls, or one in the other
    // player's face-down exile, whose face this table must not show. For a Cid outside the registry a D-Bus call gets
    // org.tabrillo.Error.NoSuchCard and a direct call gets "" (so do the reads below).
    QString Name();
    // Face down on the field or in a face-down exile.
    bool FaceDown();
    CounterMap Counters();
    Int16 AttachedTo();
    bool NoUntap();
    QString Note();
    // True for a token, with its power, toughness and text ("" where it has none); false and
    // three empty texts for a card from the database.
    bool Token(QString& power, QString& toughness, QString& text);
    // Owner only: asks the registry to drop this view.
    void Release();

    const QString& Owner() const { return owner_; }

  signals:
    void releaseRequested();

  private:
    // The card Cid names, or nullptr after the error reply.
    const Card* CardOrFail();

    const Table& table_;
    QString owner_;  // unique bus name of the client that created the view
};

}  // namespace tabrillo::automation
