#pragma once

#include <QColor>
#include <QString>

#include "deckbuild/CardFacts.h"
#include "deckbuild/DeckArrangement.h"
#include "deckbuild/SearchQuery.h"

namespace tabrillo {

// The words the deck editor shows for what deck building counts: the type groups ("Creatures"),
// the colours ("Green"), a group of the deck list with its count ("Cost 2 (7)").
QString TypeGroupName(TypeGroup group);
QString ColourName(int border);
QString DeckGroupName(const DeckGroup& group);
QString DeckGroupHeader(const QString& name, long long cards);
// A chart's colour for a border code: the colour of the card's frame.
QColor ColourOfBorder(int border);

// What is wrong with a search, in words: one sentence, naming the part at fault where that
// helps.
QString SearchErrorText(const QueryError& error);

}  // namespace tabrillo
