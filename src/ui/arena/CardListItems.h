#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/table/Card.h"
#include "core/table/Types.h"

class QComboBox;
class QListWidget;

namespace tabrillo {

class Table;

// What assistive tools read for a card list item: "Alpha, cost 3 R" in the hand, the name alone
// in the graveyards.
QString SpokenItemText(const Card& card, bool withCost);

// What the card list can show, in the order of its drop-down list: the hand and graveyard of
// the player at this table, the other player's graveyard, then the exiles beside the
// graveyards: this player's exile and face-down exile, the other player's.
QStringList CardListViews();
// The view's entry with the number of cards it holds now: the exiles show their count
// ("Your exile (2)"); the others keep their plain text.
QString CardListViewText(const Table& table, int view);
// Sets the entries of a view chooser holding CardListViews() to their texts of the moment.
void RefreshCardListViews(QComboBox& views, const Table& table);
// Enables the chooser's exile entries while table actions can be made (an exile fills only
// then), and any exile that holds cards all the same.
void EnableExileViews(QComboBox& views, const Table& table, bool actions);
// The location (1..10) view shows on table; kLidNowhere while no game is in progress.
Int16 CardListLocation(const Table& table, int view);

// What a card list shows, kept beside it so that a refill compares plain values.
struct CardListRows {
    std::vector<Int16> cids;
    std::vector<std::string> names;
    std::vector<NullableText> costs;
    bool withCost = false;
    void Clear() {
        cids.clear();
        names.clear();
        costs.clear();
    }
};

// Fills list with the cards of location lid (1..10), in list order: "cost<TAB>name" with
// withCost, else the name alone; a card whose face this table hides is a "Face-down card".
// Each item carries its card id as Qt::UserRole. The selection is
// cleared; rows that already show the right card are kept as they are. shown is what list
// shows, kept by these two functions only.
void FillCardList(QListWidget& list, CardListRows& shown, const Table& table, Int16 lid,
                  bool withCost);
void ClearCardList(QListWidget& list, CardListRows& shown);

}  // namespace tabrillo
