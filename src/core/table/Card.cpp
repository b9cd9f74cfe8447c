/*
 * Fills cards from database records and converts their values between text and number. Init pulls
 * a record through the database's getters, turning power and toughness into CardValue and deriving
 * the class from the type line. FaceDownView builds the reduced copy that can be shown in place of
 * a face-down card.
 */
#include "core/table/Card.h"

#include <algorithm>
#include <cctype>

#include "core/table/Tokenizer.h"

namespace tabrillo {

CardInfoRecord UnknownCardRecord(const std::string& name) {
    CardInfoRecord r;
    r.Name = name;
    r.Border = 0;
    r.CardType = "Unknown";
    r.Text = "Unknown card.";
    return r;
}

// The order decides mixed types: "Enchant Land" is Enchant, and "Artifact Land" is Land because
// land is looked for first. The first five tests heed case, the last two do not.
CardClass ClassifyCardType(const std::string& cardType) {
    if (cardType.compare(0, 6, "Summon") == 0 && cardType.size() >= 6) return CardClass::Summon;
    if (cardType.compare(0, 7, "Enchant") == 0 && cardType.size() >= 7) return CardClass::Enchant;
    if (cardType == "Instant") return CardClass::Instant;
    if (cardType == "Interrupt") return CardClass::Interrupt;
    if (cardType == "Sorcery") return CardClass::Sorcery;
    std::string lower(cardType);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("land") != std::string::npos) return CardClass::Land;
    if (lower.find("artifact") != std::string::npos) return CardClass::Artifact;
    return CardClass::Other;
}

CardValue CardValueFromText(const NullableText& text) {
    if (!text) return std::monostate{};
    // A number only when the whole text is one: "2x" and "1+*" stay texts.
    const std::optional<DecimalPrefix> number = ReadDecimalPrefix(*text);
    if (number && number->length == text->size())
        return number->value;
    return *text;
}

// Null and an empty text both give "", so IsNull is needed to tell them apart.
std::string CardValueToText(const CardValue& value) {
    if (const double* d = std::get_if<double>(&value)) return FormatNumber(*d);
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    return {};
}

bool IsNull(const CardValue& value) { return std::holds_alternative<std::monostate>(value); }

void Card::Init(ICardDatabase& db, const std::string& cardName, Int16 ownpid) {
    OwnerPID = ControllerPID = ownpid;
    // Selects the record that the CardInfo getters below read, so no other lookup on db may come
    // between them.
    db.GetCardInfo(cardName);
    Name = db.CardInfoName();
    Border = db.CardInfoBorder();
    CardType = db.CardInfoCardType();
    CastingCost = db.CardInfoCastingCost();
    Power = CardValueFromText(db.CardInfoPower());
    Toughness = CardValueFromText(db.CardInfoToughness());
    Text = db.CardInfoText();
    FlavorText = db.CardInfoFlavorText();
    Class = ClassifyCardType(CardType);
    Tapped = false;
    Location = kLidNowhere;
}

size_t CharacterCount(std::string_view s) {
    size_t n = 0;
    // Continuation bytes have the form 10xxxxxx. "né" is 6E C3 A9, of which only A9 is one, so it
    // counts 2.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

Card FaceDownView(const Card& card) {
    // Starts from a blank card and copies only what may be seen, so a field added to Card stays
    // hidden until it is copied here. Class stays Other and IsToken false, whatever the card is.
    Card back;
    back.Cid = card.Cid;
    back.Name = kFaceDownCardName;
    back.OwnerPID = card.OwnerPID;
    back.ControllerPID = card.ControllerPID;
    back.Location = card.Location;
    back.LocationX = card.LocationX;
    back.LocationY = card.LocationY;
    back.FaceDown = true;
    back.Tapped = card.Tapped;
    back.Counters = card.Counters;
    back.AttachedTo = card.AttachedTo;
    back.NoUntap = card.NoUntap;
    back.Note = card.Note;  // the note is written for both players to read
    return back;
}

}  // namespace tabrillo
