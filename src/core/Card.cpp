/*
 * Fills a Card from a card database and turns the database's text into typed values. Card::Init
 * runs one lookup and copies the record's fields, passing power and toughness through
 * CardValueFromText and the type line through ClassifyCardType. UnknownCardRecord builds a
 * placeholder record that keeps the name asked for.
 */
#include "core/Card.h"

#include <algorithm>
#include <cctype>

#include "core/Tokenizer.h"

namespace tabrillo {

CardInfoRecord UnknownCardRecord(const std::string& name) {
    CardInfoRecord r;
    r.Name = name;
    r.Border = 0;
    r.CardType = "Unknown";
    r.Text = "Unknown card.";
    return r;
}

// The order of the tests decides mixed types. "Enchant Land" is an Enchant because the prefix
// tests run first, and "Artifact Land" is a Land because land is looked for before artifact. The
// first five tests are case-sensitive, the last two are not.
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

namespace {

// A whole text that is a plain decimal number: optional sign, digits, optional fraction.
bool ReadsAsNumber(const std::string& s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    // At least one digit is needed, so "", "-" and "." stay text, while "5." and ".5" are numbers.
    // "1+*" fails because characters are left over.
    return digits > 0 && i == s.size();
}

}  // namespace

CardValue CardValueFromText(const NullableText& text) {
    if (!text) return std::monostate{};
    if (ReadsAsNumber(*text)) {
        std::string_view v(*text);
        if (!v.empty() && v.front() == '+') v.remove_prefix(1);
        return ReadNumberPrefix(v);
    }
    return *text;
}

// Null and empty text both come out as "", so the difference between them is lost here.
std::string CardValueToText(const CardValue& value) {
    if (const double* d = std::get_if<double>(&value)) return FormatNumber(*d);
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    return {};
}

bool IsNull(const CardValue& value) { return std::holds_alternative<std::monostate>(value); }

void Card::Init(ICardDatabase& db, const std::string& cardName, Int16 ownpid) {
    OwnerPID = ControllerPID = ownpid;
    // This lookup selects the record that the CardInfo getters below read, so it must come first.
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

}  // namespace tabrillo
