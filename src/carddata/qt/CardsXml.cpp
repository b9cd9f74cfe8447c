/*
 * Walks a card database document from the root down and turns each card element into a record or
 * into a refusal with its line. ReadCardsXml checks the root element and the version, then
 * CardsReader descends through Root, Cards and Card, pulling tokens from one shared
 * GuardedXmlReader. Each level reads or skips a child whole before it asks for the next. A fault
 * in the XML just ends these loops early, so ReadCardsXml has to look at the reader's state once
 * they return.
 */
#include "carddata/qt/CardsXml.h"

#include <unordered_map>

#include "carddata/CardMapping.h"
#include "carddata/qt/GuardedXmlReader.h"

namespace tabrillo {
namespace {

// A field the database cannot hold is refused; one past the limit is enough to tell.
constexpr qsizetype kMaxFieldChars = 65536;

// Lowers A to Z only. The bytes of a UTF-8 sequence beyond ASCII fall outside that range and pass
// unchanged, so É and é still count as different.
std::string Folded(const std::string& s) {
    std::string out = s;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

class CardsReader {
  public:
    CardsReader(GuardedXmlReader& xml, CardsXmlImport* out) : xml_(xml), out_(out) {}

    // The children of the root element.
    Result Root() {
        while (Child()) {
            if (xml_.Name() == u"cards") {
                if (Result r = Cards(); !r)
                    return r;
            } else {
                xml_.SkipElement();
            }
        }
        // Child() is false at a fault as well as at the end, so Ok here does not mean the document
        // was read whole.
        return Result::Ok();
    }

  private:
    // The next child of the element just started.
    bool Child() { return xml_.NextChild(xml_.Depth()); }

    Result Cards() {
        while (Child()) {
            if (xml_.Name() != u"card") {
                xml_.SkipElement();
                continue;
            }
            // Refused cards count too, and the count runs on across several cards elements: card
            // 200000 is still read, card 200001 ends the import.
            if (++seen_ > cardsxml::kMaxCards) {
                return Result::Error("more than " + std::to_string(cardsxml::kMaxCards) + " cards");
            }
            Card();
        }
        return Result::Ok();
    }

    // Reads one field's text; a text too long for the database is noted in tooLong_.
    std::string Field() {
        bool tooLong = false;
        const QString text = xml_.ElementText(kMaxFieldChars, &tooLong);
        if (tooLong && tooLong_.empty())
            tooLong_ = xml_.Name().toString().toStdString();
        return text.toStdString();
    }

    // The card's own fields, and those of version 4's <prop>.
    void CardField(ForeignCard& card) {
        const QStringView name = xml_.Name();
        if (name == u"name") {
            card.name = Field();
        } else if (name == u"text") {
            card.text = Field();
        } else if (name == u"type") {
            card.type = Field();
        } else if (name == u"maintype") {
            mainType_ = Field();
        } else if (name == u"manacost") {
            card.cost = Field();
        } else if (name == u"color" || name == u"colors") {
            // Added up, so two color elements W and U give WU; the other texts keep the last one
            // read.
            card.colors += Field();
        } else if (name == u"pt") {
            card.pt = Field();
        } else if (name == u"token") {
            card.token = QString::fromStdString(Field()).trimmed() == u"1";
        } else if (name == u"prop") {
            while (Child()) CardField(card);
        } else {
            xml_.SkipElement();
        }
    }

    void Card() {
        // Taken before the children are read, as the reader's line moves on with them.
        const int line = xml_.Line();
        ForeignCard card;
        tooLong_.clear();
        mainType_.clear();
        while (Child()) CardField(card);
        // A card cut off by a fault is neither kept nor refused; ReadCardsXml reports the fault.
        if (xml_.Failed())
            return;
        // Some files give only the main type; it still tells what the card is.
        if (QString::fromStdString(card.type).trimmed().isEmpty())
            card.type = mainType_;
        const std::string name = QString::fromStdString(card.name).trimmed().toStdString();
        auto refuse = [&](std::string reason) {
            out_->refused.push_back({line, name, std::move(reason)});
        };
        // Checked before mapping, since the field holds a cut text by now.
        if (!tooLong_.empty()) {
            refuse("the " + tooLong_ + " is longer than the card database can hold");
            return;
        }
        CardInfoRecord rec;
        if (Result r = MapForeignCard(card, &rec); !r) {
            refuse(r.message());
            return;
        }
        const auto [it, fresh] = firstLine_.try_emplace(Folded(rec.Name), line);
        if (!fresh) {
            refuse("the name repeats the card on line " + std::to_string(it->second));
            return;
        }
        out_->cards.push_back(std::move(rec));
    }

    GuardedXmlReader& xml_;
    CardsXmlImport* out_;
    int seen_ = 0;
    std::string tooLong_;
    std::string mainType_;
    std::unordered_map<std::string, int> firstLine_;
};

}  // namespace

Result ReadCardsXml(QIODevice& device, CardsXmlImport* out) {
    GuardedXmlReader xml(device, {cardsxml::kMaxBytes, GuardedXmlReader::kMaxDepth});
    if (!xml.ToRoot()) {
        return Result::Error(xml.Failed() ? xml.Error() : "no XML element");
    }
    if (xml.Name() != u"cockatrice_carddatabase") {
        return Result::Error("line " + std::to_string(xml.Line()) + ": the root element is <" +
                             xml.Name().toString().toStdString() +
                             ">, not <cockatrice_carddatabase>");
    }
    const QString version = xml.Attribute("version").trimmed();
    if (version != u"3" && version != u"4") {
        return Result::Error("line " + std::to_string(xml.Line()) + ": card database version \"" +
                             version.toStdString() + "\" is not supported (3 and 4 are)");
    }
    // From here on *out is filled as the cards are read; a later failure leaves in it what was
    // read before.
    out->version = version.toInt();
    CardsReader reader(xml, out);
    Result result = reader.Root();
    if (result) {
        xml.Finish();
    }
    // Tested before result, since the loops report Ok at a fault.
    if (xml.Failed())
        return Result::Error(xml.Error());
    if (!result)
        return Result::Error("line " + std::to_string(xml.Line()) + ": " + result.message());
    return Result::Ok();
}

}  // namespace tabrillo
