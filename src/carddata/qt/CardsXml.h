#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

#include "carddata/Result.h"
#include "core/table/CardDatabase.h"

class QIODevice;

namespace tabrillo {

namespace cardsxml {
inline constexpr qint64 kMaxBytes = qint64{512} << 20;
inline constexpr int kMaxCards = 200000;
}  // namespace cardsxml

struct CardRefusal {
    int line = 0;  // of the card's element
    std::string name;
    std::string reason;
};

struct CardsXmlImport {
    int version = 0;
    std::vector<CardInfoRecord> cards;  // one per name, in document order
    std::vector<CardRefusal> refused;
};

// Reads another program's card database (cards.xml, versions 3 and 4) from device in slices and
// maps every card (doc/card-import.md); a card that cannot be mapped, or whose name repeats an
// earlier card's without regard to case, is refused with the reason. Fails for a document that
// is not well formed, holds a document type declaration, is of another version, or passes the
// limits. device must be open for reading.
Result ReadCardsXml(QIODevice& device, CardsXmlImport* out);

}  // namespace tabrillo
