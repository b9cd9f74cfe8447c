/*
 * Serves list rows from one of three sources, and NameBytes is the one place that picks: the
 * search's hits if a search is set, else the in-memory index, else the copied names. Load settles
 * which of the last two applies and drops a running search; ShowOnly and ShowAll switch the first
 * on and off. Display text and drag data both go through NameBytes, so they agree on what a row
 * is.
 */
#include "ui/dialogs/CardNameModel.h"

#include <QMimeData>

#include "carddata/CardInfoDB.h"
#include "deckbuild/CardSearchIndex.h"
#include "ui/common/ByteText.h"
#include "ui/dialogs/deck/DeckMime.h"

namespace tabrillo {

void CardNameModel::Load(ICardDatabase& db) {
    beginResetModel();
    names_.clear();
    found_ = nullptr;
    rows_.clear();
    index_ = dynamic_cast<const CardInfoDB*>(&db);
    // Only a database that is not a CardInfoDB has its names copied; otherwise names_ stays empty
    // and index_ answers.
    if (index_ == nullptr) {
        db.GetFirstCardInfo();
        do {
            // An empty database still has a current record; a name is what a listed card needs.
            if (!db.CardInfoName().empty())
                names_.push_back(db.CardInfoName());
        } while (db.GetNextCardInfo());
    }
    endResetModel();
}

void CardNameModel::ShowOnly(const CardSearchIndex& index, std::vector<int> rows) {
    // rows_ holds positions in found_, so both change inside one reset and a view can't read one
    // without the other.
    beginResetModel();
    found_ = &index;
    rows_ = std::move(rows);
    endResetModel();
}

void CardNameModel::ShowAll() {
    // Without a search there is nothing to undo, and a needless reset would cost the views their
    // selection.
    if (found_ == nullptr)
        return;
    beginResetModel();
    found_ = nullptr;
    rows_.clear();
    endResetModel();
}

int CardNameModel::AllCount() const {
    return index_ != nullptr ? index_->Count() : static_cast<int>(names_.size());
}

int CardNameModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row of this flat list, and rows have no children.
    if (parent.isValid())
        return 0;
    return found_ != nullptr ? static_cast<int>(rows_.size()) : AllCount();
}

QVariant CardNameModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return Name(index.row());
    return QVariant();
}

Qt::ItemFlags CardNameModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) |
           (index.isValid() ? Qt::ItemIsDragEnabled : Qt::NoItemFlags);
}

QStringList CardNameModel::mimeTypes() const {
    return {kDatabaseCardMime};
}

QMimeData* CardNameModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty() || !indexes.first().isValid())
        return nullptr;
    // Only the first dragged index counts, and its stored bytes are sent, not the converted
    // display text.
    const std::string_view name = NameBytes(indexes.first().row());
    auto* mime = new QMimeData;
    mime->setData(kDatabaseCardMime, QByteArray(name.data(), static_cast<qsizetype>(name.size())));
    return mime;
}

std::string_view CardNameModel::NameBytes(int row) const {
    // With rows_ {7, 2}, row 1 shows the name at position 2 of the index.
    if (found_ != nullptr)
        return found_->Name(rows_[static_cast<size_t>(row)]);
    if (index_ != nullptr)
        return index_->IndexName(row);
    return names_[static_cast<size_t>(row)];
}

QString CardNameModel::Name(int row) const {
    return FromBytes(std::string(NameBytes(row)));
}

}  // namespace tabrillo
