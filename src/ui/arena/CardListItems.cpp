// The card list's items: what each view shows and how a card is written and spoken in it.
#include "ui/arena/CardListItems.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QStandardItemModel>
#include <vector>

#include "core/table/Table.h"
#include "ui/common/ByteText.h"

namespace tabrillo {

// Digits are gathered into one number and each other character stands alone, so "10GG" is spoken
// as "10 G G".
QString SpokenItemText(const Card& card, bool withCost) {
    // The name first; the cost after it, its symbols apart so each is read on its own.
    QString text = FromBytes(card.Name);
    if (withCost) {
        // A missing cost and an empty one are both spoken as "no cost".
        const QString cost = FromBytes(card.CastingCost.value_or(std::string()));
        if (cost.isEmpty()) {
            text += QCoreApplication::translate("tabrillo::CardListItems", ", no cost");
        } else {
            QStringList symbols;
            QString number;
            for (QChar c : cost) {
                if (c.isDigit()) {
                    number += c;
                    continue;
                }
                if (!number.isEmpty()) {
                    symbols << number;
                    number.clear();
                }
                symbols << QString(c);
            }
            // A cost that ends in a digit, such as "3", still has its number pending after the
            // loop.
            if (!number.isEmpty()) {
                symbols << number;
            }
            text += QCoreApplication::translate("tabrillo::CardListItems", ", cost ") +
                    symbols.join(QLatin1Char(' '));
        }
    }
    return text;
}

// A position in this list is the view number that CardListLocation switches on, so the order here
// and the cases there must change together.
QStringList CardListViews() {
    return {QCoreApplication::translate("tabrillo::CardListItems", "Your hand"),
            QCoreApplication::translate("tabrillo::CardListItems", "Your graveyard"),
            QCoreApplication::translate("tabrillo::CardListItems", "Opponent's graveyard"),
            QCoreApplication::translate("tabrillo::CardListItems", "Your exile"),
            QCoreApplication::translate("tabrillo::CardListItems", "Your face-down exile"),
            QCoreApplication::translate("tabrillo::CardListItems", "Opponent's exile"),
            QCoreApplication::translate("tabrillo::CardListItems", "Opponent's face-down exile")};
}

// A view number out of range gives an empty string.
QString CardListViewText(const Table& table, int view) {
    const QStringList views = CardListViews();
    if (view < 0 || view >= views.size()) {
        return {};
    }
    const Int16 lid = CardListLocation(table, view);
    if (!IsExileLid(lid)) {
        return views[view];
    }
    return QStringLiteral("%1 (%2)").arg(views[view]).arg(table.Location(lid).size());
}

// Entry i of the chooser is taken to be view i. Unchanged texts are not set again, which spares
// the chooser needless change signals.
void RefreshCardListViews(QComboBox& views, const Table& table) {
    for (int i = 0; i < views.count(); ++i) {
        const QString text = CardListViewText(table, i);
        if (views.itemText(i) != text) {
            views.setItemText(i, text);
        }
    }
}

void EnableExileViews(QComboBox& views, const Table& table, bool actions) {
    auto* model = qobject_cast<QStandardItemModel*>(views.model());
    // The entries are enabled through their items, so a chooser with another kind of model is left
    // as it is.
    if (model == nullptr) {
        return;
    }
    for (int i = 0; i < views.count(); ++i) {
        const Int16 lid = CardListLocation(table, i);
        QStandardItem* item = model->item(i);
        if (item != nullptr && IsExileLid(lid)) {
            // With actions off, an exile of two cards stays enabled and an empty one is disabled.
            const bool enabled = actions || !table.Location(lid).empty();
            if (item->isEnabled() != enabled) {
                item->setEnabled(enabled);
            }
        }
    }
}

Int16 CardListLocation(const Table& table, int view) {
    // Both player ids are checked before GetLID builds a location from them.
    if (table.TurnNumber == -1 || !Table::IsValidPid(table.LocalPID) ||
        !Table::IsValidPid(table.RemotePID)) {
        return kLidNowhere;
    }
    Int16 lid = kLidNowhere;
    switch (view) {
        case 0:
            lid = GetLID(table.LocalPID, kKindHand);
            break;
        case 1:
            lid = GetLID(table.LocalPID, kKindGraveyard);
            break;
        case 2:
            lid = GetLID(table.RemotePID, kKindGraveyard);
            break;
        case 3:
        case 4:
            lid = GetLID(table.LocalPID, view == 3 ? kKindExile : kKindFaceDownExile);
            break;
        case 5:
        case 6:
            lid = GetLID(table.RemotePID, view == 5 ? kKindExile : kKindFaceDownExile);
            break;
        default:
            break;
    }
    // Unknown views arrive here still as kLidNowhere, and any location that is not a list location
    // is turned into it too.
    return IsListLid(lid) ? lid : kLidNowhere;
}

// Compares the rows on show with the wanted cards from both ends, then removes and rebuilds only
// the stretch between. For ids 5 7 9 on show and 5 9 wanted, head is 1 and tail is 1, so row 1 is
// removed and nothing is inserted.
void FillCardList(QListWidget& list, CardListRows& shown, const Table& table, Int16 lid,
                  bool withCost) {
    const std::vector<Int16>& cids = table.Location(lid);
    // The comparison below relies on shown matching the list row for row, so a differing row count
    // starts over from an empty list. A change of withCost alters the text of every row.
    if (static_cast<size_t>(list.count()) != shown.cids.size() || shown.withCost != withCost) {
        ClearCardList(list, shown);  // filled by someone else, or the other kind of rows
    }
    shown.withCost = withCost;
    // Most refills change a card or two, or nothing: the rows before and after the change stay,
    // only those between are made again. A refill clears the selection all the same, so a
    // popup opened before it acts on nothing.
    // A card whose face this table hides shows as a face-down card's back does.
    const Card hiddenFace = FaceDownView(Card{});
    const auto shownCard = [&](size_t i) -> const Card& {
        const Card& card = table.CardAt(cids[i]);
        return table.IsFaceHidden(card) ? hiddenFace : card;
    };
    // The id alone is not enough: a card that gets turned face down keeps its id but must show
    // another name. Costs count only when the rows display them.
    const auto same = [&](size_t row, size_t i) {
        const Card& card = shownCard(i);
        return shown.cids[row] == cids[i] && shown.names[row] == card.Name &&
               (!withCost || shown.costs[row] == card.CastingCost);
    };
    const size_t rows = shown.cids.size();
    const size_t wanted = cids.size();
    size_t head = 0;
    while (head < rows && head < wanted && same(head, head)) ++head;
    size_t tail = 0;
    // The bounds stop the tail from reaching into rows the head already claimed. Going from two
    // equal rows to one, head is 1 and tail must stay 0, so that one row is removed.
    while (tail < rows - head && tail < wanted - head && same(rows - 1 - tail, wanted - 1 - tail))
        ++tail;
    // Runs from the last row to the first, so removals do not shift the rows still to go. takeItem
    // hands the item over to the caller, hence the delete.
    for (size_t row = rows - tail; row-- > head;) delete list.takeItem(static_cast<int>(row));
    const auto gone = static_cast<std::ptrdiff_t>(rows - tail - head);
    // The three vectors are parallel to the rows, so the same range leaves each of them.
    shown.cids.erase(shown.cids.begin() + head, shown.cids.begin() + head + gone);
    shown.names.erase(shown.names.begin() + head, shown.names.begin() + head + gone);
    shown.costs.erase(shown.costs.begin() + head, shown.costs.begin() + head + gone);
    // Going upwards, each new row lands at its final position i and pushes the kept tail down
    // behind it.
    for (size_t i = head; i < wanted - tail; ++i) {
        const Card& card = shownCard(i);
        QString text = FromBytes(card.Name);
        if (withCost) {
            // A card without a cost still gets the tab, so its name lines up with the others.
            text = FromBytes(card.CastingCost.value_or(std::string())) + QLatin1Char('\t') + text;
        }
        auto* item = new QListWidgetItem(text);
        item->setData(Qt::UserRole, static_cast<int>(cids[i]));
        item->setData(Qt::AccessibleTextRole, SpokenItemText(card, withCost));
        list.insertItem(static_cast<int>(i), item);
        const auto at = static_cast<std::ptrdiff_t>(i);
        shown.cids.insert(shown.cids.begin() + at, cids[i]);
        shown.names.insert(shown.names.begin() + at, card.Name);
        // The cost is kept even when it is not displayed, so that the vectors stay equally long.
        shown.costs.insert(shown.costs.begin() + at, card.CastingCost);
    }
    list.clearSelection();
}

// List and record are emptied together, since FillCardList compares against the record. withCost
// keeps its value; FillCardList sets it anew on each call.
void ClearCardList(QListWidget& list, CardListRows& shown) {
    list.clear();
    shown.Clear();
}

}  // namespace tabrillo
