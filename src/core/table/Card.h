#pragma once

#include <string>
#include <string_view>

#include "core/table/CardDatabase.h"
#include "core/table/Counters.h"
#include "core/table/Types.h"

namespace tabrillo {

// Card classes derived from the type line; nothing reads them back, they are kept distinct.
enum class CardClass : Int16 {
    Summon = 1,
    Enchant = 2,
    Instant = 3,
    Interrupt = 4,
    Sorcery = 5,
    Land = 6,
    Artifact = 7,
    Other = 8,
};

CardClass ClassifyCardType(const std::string& cardType);

// A database text reads as a number when it is a whole, optionally signed decimal number with an
// optional fraction (e.g. "2", "-1", "1.5"); "*", "1+*", "" and null do not.
CardValue CardValueFromText(const NullableText& text);
// The text form: a number in plain decimal, a text unchanged, null as "".
std::string CardValueToText(const CardValue& value);
bool IsNull(const CardValue& value);

struct Card {
    Int16 Cid = 0;
    std::string Name;
    Int16 Border = 0;
    std::string CardType;
    NullableText CastingCost;
    CardValue Power;
    CardValue Toughness;
    std::string Text;
    std::string FlavorText;
    CardClass Class = CardClass::Other;
    bool Tapped = false;
    Int16 OwnerPID = 0;
    Int16 ControllerPID = 0;
    Int16 Location = kLidNowhere;
    // The picture's top-left corner on the playing field; 0 while the card lies elsewhere.
    Int16 LocationX = 0;
    Int16 LocationY = 0;
    // Only a card on the playing field is face down, carries counters, is attached, is marked or
    // has a note; leaving the field turns it face up and takes all of that off.
    bool FaceDown = false;
    CounterSet Counters;
    // The field card this one is attached to (drawn behind it, moving with it); 0 for none.
    Int16 AttachedTo = 0;
    // "Untap Your Permanents" and the untap phase pass over it.
    bool NoUntap = false;
    // One line of at most kMaxNoteCharacters characters, shown under the card.
    std::string Note;
    // A token exists only on the table: made from a line, not from the database, and removed
    // from the game (Location -1 for good) when it leaves the playing field.
    bool IsToken = false;

    // Fills the card from the database record of cardName; the caller assigns Cid and registers
    // the card (Table::CreateCard does both).
    void Init(ICardDatabase& db, const std::string& cardName, Int16 ownpid);

    bool operator==(const Card&) const = default;
};

// A note's bounds: characters as UTF-8 counts them, and bytes.
inline constexpr size_t kMaxNoteCharacters = 200;
inline constexpr size_t kMaxNoteBytes = 4 * kMaxNoteCharacters;
// The characters of s: every byte that does not continue a UTF-8 sequence counts once.
size_t CharacterCount(std::string_view s);

// The name windows give a face-down card in place of its own.
inline constexpr const char* kFaceDownCardName = "Face-down card";

// A face-down card as a table shows it: its id, places, owner, controller, tapped state,
// counters, attachment, mark and note, and no name, border, type, cost, text, power or
// toughness.
Card FaceDownView(const Card& card);

// What a token is made of. power and toughness are texts as a line gives them ("" for none).
struct TokenSpec {
    std::string name;
    std::string power;
    std::string toughness;
    std::string text;  // one line without its CR LF; "" for none
};

// The type line every token carries.
inline constexpr const char* kTokenCardType = "Token";

// A token card as a line makes it, for owner ownpid; the caller gives it its Cid.
Card MakeToken(const TokenSpec& spec, Int16 ownpid);

}  // namespace tabrillo
