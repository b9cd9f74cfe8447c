// Any bytes as another program's card database: refused with a reason, or every card taken is
// one the database can store, names unique without regard to case, and the file is written.
#include <QBuffer>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "carddata/CardInfoFormat.h"
#include "carddata/qt/CardsXml.h"

namespace {

using namespace tabrillo;

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CardsXmlImport imported;
    Result r = ReadCardsXml(buffer, &imported);
    Check(imported.cards.size() + imported.refused.size() <=
          static_cast<std::size_t>(cardsxml::kMaxCards));
    if (!r) {
        Check(!r.message().empty());
        return 0;
    }
    std::set<std::string> folded;
    for (const CardInfoRecord& card : imported.cards) {
        Check(CheckCardRecord(card).ok());
        std::string f = card.Name;
        for (char& c : f) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        Check(folded.insert(f).second);
    }
    for (const CardRefusal& refusal : imported.refused) Check(!refusal.reason.empty());
    if (!imported.cards.empty()) {
        std::string file;
        Check(EncodeCardInfoFile(std::move(imported.cards), &file).ok());
    }
    return 0;
}
