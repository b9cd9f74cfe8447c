#pragma once

#include <QString>

#include "core/Card.h"
#include "core/Types.h"

class QListWidget;

namespace tabrillo {

class Table;

// What assistive tools read for a card list item: "Alpha, cost 3 R" in the hand, the name alone
// in the graveyards.
QString SpokenItemText(const Card& card, bool withCost);

// Fills list with the cards of location lid (1..6), in list order: "cost<TAB>name" with
// withCost, else the name alone. Each item carries its card id as Qt::UserRole.
void FillCardList(QListWidget& list, const Table& table, Int16 lid, bool withCost);

}  // namespace tabrillo
