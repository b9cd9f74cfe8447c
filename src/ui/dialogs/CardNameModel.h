#pragma once

#include <QAbstractListModel>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/CardDatabase.h"

namespace tabrillo {

class CardInfoDB;
class CardSearchIndex;

// Every card name of the database, in database order, as a list model; or, after a search, the
// names the search found. Over a database file it reads the in-memory name index directly, so a
// list of tens of thousands of names opens without reading a record; any other database is
// walked once with its iteration. Each row can be dragged as the card of that name.
class CardNameModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit CardNameModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // db must outlive the model (or the next Load).
    void Load(ICardDatabase& db);
    // Only these cards of index (positions in it, in the order given); index must outlive the
    // model or the next ShowAll/ShowOnly.
    void ShowOnly(const CardSearchIndex& index, std::vector<int> rows);
    void ShowAll();
    bool Filtered() const { return found_ != nullptr; }
    // Every card of the database, whatever is shown.
    int AllCount() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

    int Count() const { return rowCount(); }
    // row in 0..Count()-1.
    std::string_view NameBytes(int row) const;
    QString Name(int row) const;

  private:
    const CardInfoDB* index_ = nullptr;
    std::vector<std::string> names_;
    const CardSearchIndex* found_ = nullptr;
    std::vector<int> rows_;
};

}  // namespace tabrillo
