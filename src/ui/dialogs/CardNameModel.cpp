#include "ui/dialogs/CardNameModel.h"

#include "carddata/CardInfoDB.h"
#include "ui/common/ByteText.h"

namespace tabrillo {

void CardNameModel::Load(ICardDatabase& db) {
    beginResetModel();
    names_.clear();
    index_ = dynamic_cast<const CardInfoDB*>(&db);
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

int CardNameModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return index_ != nullptr ? index_->Count() : static_cast<int>(names_.size());
}

QVariant CardNameModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return Name(index.row());
    return QVariant();
}

std::string_view CardNameModel::NameBytes(int row) const {
    if (index_ != nullptr)
        return index_->IndexName(row);
    return names_[static_cast<size_t>(row)];
}

QString CardNameModel::Name(int row) const {
    return FromBytes(std::string(NameBytes(row)));
}

}  // namespace tabrillo
