/*
 * Turns the deck editor's enums, border numbers and search errors into translated texts and
 * colours. The functions keep no state and look each text up when called, so callers get the
 * language in use at that moment. DeckGroupName() hands type and colour groups on to
 * TypeGroupName() and ColourName(), which the statistics panel uses as well, so both places use
 * the same words.
 */
#include "ui/dialogs/deck/DeckTexts.h"

#include <QCoreApplication>

#include "ui/common/ByteText.h"

namespace tabrillo {
namespace {

// "t:" -> "t:land": an example of the field the part begins.
QString Example(const std::string& part) {
    if (part.empty())
        return {};
    // Setting this bit makes an ASCII capital small, so C: and c: get the same example.
    const char field = static_cast<char>(part[0] | 0x20);
    const char* word = field == 'o' ? "draw" : field == 'c' ? "green" : "land";
    const QString typed = FromBytes(part);
    // A word is added only after a colon: c: becomes c:green and o: becomes o:draw, while a part
    // with another ending comes back as typed.
    return typed.endsWith(QLatin1Char(':')) ? typed + QLatin1String(word) : typed;
}

}  // namespace

// Callers cast plain ints to TypeGroup, so a number outside the enum can arrive here; it passes
// the switch and gets the same text as Unknown.
QString TypeGroupName(TypeGroup group) {
    switch (group) {
        case TypeGroup::Creature:
            return QCoreApplication::translate("DeckEditor", "Creatures");
        case TypeGroup::Instant:
            return QCoreApplication::translate("DeckEditor", "Instants");
        case TypeGroup::Interrupt:
            return QCoreApplication::translate("DeckEditor", "Interrupts");
        case TypeGroup::Sorcery:
            return QCoreApplication::translate("DeckEditor", "Sorceries");
        case TypeGroup::Enchantment:
            return QCoreApplication::translate("DeckEditor", "Enchantments");
        case TypeGroup::Artifact:
            return QCoreApplication::translate("DeckEditor", "Artifacts");
        case TypeGroup::Land:
            return QCoreApplication::translate("DeckEditor", "Lands");
        case TypeGroup::Other:
            return QCoreApplication::translate("DeckEditor", "Other cards");
        case TypeGroup::Unknown:
            break;
    }
    return QCoreApplication::translate("DeckEditor", "Unknown cards");
}

// The border numbers here must stay in step with those in ColourOfBorder(), as the statistics
// panel takes a bar's label from one and its fill from the other.
QString ColourName(int border) {
    switch (border) {
        case 1:
            return QCoreApplication::translate("DeckEditor", "White");
        case 2:
            return QCoreApplication::translate("DeckEditor", "Blue");
        case 3:
            return QCoreApplication::translate("DeckEditor", "Black");
        case 4:
            return QCoreApplication::translate("DeckEditor", "Red");
        case 5:
            return QCoreApplication::translate("DeckEditor", "Green");
        case 6:
            return QCoreApplication::translate("DeckEditor", "Gold");
        case 7:
            return QCoreApplication::translate("DeckEditor", "Land");
        case 8:
            return QCoreApplication::translate("DeckEditor", "Artifact");
        default:
            return QCoreApplication::translate("DeckEditor", "No colour");
    }
}

QColor ColourOfBorder(int border) {
    switch (border) {
        case 1:
            return QColor(236, 226, 196);
        case 2:
            return QColor(48, 104, 200);
        case 3:
            return QColor(56, 52, 60);
        case 4:
            return QColor(204, 56, 40);
        case 5:
            return QColor(40, 148, 64);
        case 6:
            return QColor(222, 180, 48);
        case 7:
            return QColor(150, 112, 72);
        case 8:
            return QColor(160, 164, 176);
        default:
            // This grey also serves the unknown cards in the statistics, which ask for border 0.
            return QColor(128, 128, 128);
    }
}

// What group.key means depends on group.by: a cost, a type group or a border number.
QString DeckGroupName(const DeckGroup& group) {
    switch (group.by) {
        case DeckGrouping::Cost:
            // The two special keys are tested before the number is used, or lands and unknown
            // cards would be headed with their key as a cost.
            if (group.key == DeckGroup::kLands)
                return QCoreApplication::translate("DeckEditor", "Lands");
            if (group.key == DeckGroup::kUnknown)
                return QCoreApplication::translate("DeckEditor", "Unknown cards");
            return QCoreApplication::translate("DeckEditor", "Cost %1").arg(group.key);
        case DeckGrouping::Type:
            return TypeGroupName(static_cast<TypeGroup>(group.key));
        case DeckGrouping::Colour:
            return ColourName(group.key);
        case DeckGrouping::None:
            break;
    }
    // An ungrouped deck has one heading, whatever its key.
    return QCoreApplication::translate("DeckEditor", "Main Deck");
}

QString DeckGroupHeader(const QString& name, long long cards) {
    // Name and number go in together, so a % sign followed by a digit in the name is left alone.
    // The number is made a string first because this form of arg() takes only strings: Lands and
    // 24 give "Lands (24)".
    return QCoreApplication::translate("DeckEditor", "%1 (%2)").arg(name, QString::number(cards));
}

// Explains a failed search in a sentence for the user. error.part is the piece of the search the
// error is about; the kinds whose text has no room for it, such as an unclosed quote, leave it
// unused.
QString SearchErrorText(const QueryError& error) {
    const QString part = FromBytes(error.part);
    using Kind = QueryError::Kind;
    switch (error.kind) {
        case Kind::UnclosedQuote:
            return QCoreApplication::translate("DeckEditor", "This quote is never closed.");
        case Kind::EmptyPhrase:
            return QCoreApplication::translate("DeckEditor",
                                               "The quotes hold nothing to search for.");
        case Kind::EmptyValue:
            // The part is what the user typed and may itself contain %2, so both texts are filled
            // in by one arg() call.
            return QCoreApplication::translate(
                       "DeckEditor", "%1 needs something to look for right after it, such as %2.")
                .arg(part, Example(error.part));
        case Kind::UnknownField:
            return QCoreApplication::translate(
                       "DeckEditor",
                       "There is no field %1. Use t:, o: or c:, or cmc, pow or tou with a "
                       "comparison such as cmc<=3.")
                .arg(part);
        case Kind::MissingNumber:
            // The example is the user's own part with its blanks taken out and a 3 added: "cmc >="
            // gives "cmc>=3". It works on a copy, as remove() would change the part that is quoted
            // first.
            return QCoreApplication::translate("DeckEditor",
                                               "%1 needs a number after it, such as %2.")
                .arg(part, QString(part).remove(QLatin1Char(' ')) + QLatin1Char('3'));
        case Kind::BadNumber:
            return QCoreApplication::translate("DeckEditor", "%1 is not a number.").arg(part);
        case Kind::UnknownColour:
            // The words listed are the eight colours ColourName() knows by number; a new one there
            // should be named here too.
            return QCoreApplication::translate(
                       "DeckEditor",
                       "%1 is no colour. Use white, blue, black, red, green, gold, land or "
                       "artifact.")
                .arg(part);
        case Kind::LonelyOr:
            return QCoreApplication::translate("DeckEditor",
                                               "\"or\" needs a search term on each side.");
        case Kind::LonelyAnd:
            return QCoreApplication::translate("DeckEditor",
                                               "\"and\" needs a search term on each side.");
        case Kind::LonelyNot:
            return QCoreApplication::translate(
                "DeckEditor", "\"-\" needs a search term right after it, such as -t:land.");
        case Kind::UnclosedParen:
            return QCoreApplication::translate("DeckEditor", "This \"(\" is never closed.");
        case Kind::UnopenedParen:
            return QCoreApplication::translate("DeckEditor", "This \")\" has no \"(\" before it.");
        case Kind::EmptyParens:
            return QCoreApplication::translate("DeckEditor",
                                               "The parentheses hold no search term.");
        case Kind::TooLong:
            return QCoreApplication::translate("DeckEditor", "The search is too long.");
        case Kind::TooDeep:
            // The limit is read from SearchQuery, so the message follows when that constant
            // changes.
            return QCoreApplication::translate(
                       "DeckEditor",
                       "Parentheses and \"-\" may lie at most %1 deep inside each other.")
                .arg(SearchQuery::kMaxDepth);
    }
    // Reached only by a kind without a case above, which gives an empty text.
    return {};
}

}  // namespace tabrillo
