#pragma once

#include <QString>
#include <QStringList>

#include "core/table/Card.h"
#include "core/table/Types.h"

class QListWidget;

namespace tabrillo {

class Table;

// What assistive tools read for a card list item: "Alpha, cost 3 R" in the hand, the name alone
// in the graveyards.
QString SpokenItemText(const Card& card, bool withCost);

// What the card list can show, in the order of its drop-down list: the hand and graveyard of
// the player at this table, the other player's graveyard.
QStringList CardListViews();
// The location (1..6) view shows on table; kLidNowhere while no game is in progress.
Int16 CardListLocation(const Table& table, int view);

// Fills list with the cards of location lid (1..6), in list order: "cost<TAB>name" with
// withCost, else the name alone. Each item carries its card id as Qt::UserRole.
void FillCardList(QListWidget& list, const Table& table, Int16 lid, bool withCost);

}  // namespace tabrillo
