#pragma once

#include <QAbstractListModel>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/CardDatabase.h"

namespace tabrillo {

class CardInfoDB;

// Every card name of the database, in database order, as a list model. Over a database file it
// reads the in-memory name index directly, so a list of tens of thousands of names opens without
// reading a record; any other database is walked once with its iteration.
class CardNameModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit CardNameModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // db must outlive the model (or the next Load).
    void Load(ICardDatabase& db);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int Count() const { return rowCount(); }
    // row in 0..Count()-1.
    std::string_view NameBytes(int row) const;
    QString Name(int row) const;

  private:
    const CardInfoDB* index_ = nullptr;
    std::vector<std::string> names_;
};

}  // namespace tabrillo
