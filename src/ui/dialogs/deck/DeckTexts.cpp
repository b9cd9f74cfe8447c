#include "ui/dialogs/deck/DeckTexts.h"

#include <QCoreApplication>

#include "ui/common/ByteText.h"

namespace tabrillo {

QString DeckEditorTr(const char* text) {
    return QCoreApplication::translate("DeckEditor", text);
}
namespace {

// "t:" -> "t:land": an example of the field the part begins.
QString Example(const std::string& part) {
    if (part.empty())
        return {};
    const char field = static_cast<char>(part[0] | 0x20);
    const char* word = field == 'o' ? "draw" : field == 'c' ? "green" : "land";
    const QString typed = FromBytes(part);
    return typed.endsWith(QLatin1Char(':')) ? typed + QLatin1String(word) : typed;
}

}  // namespace

QString TypeGroupName(TypeGroup group) {
    switch (group) {
        case TypeGroup::Creature:
            return DeckEditorTr("Creatures");
        case TypeGroup::Instant:
            return DeckEditorTr("Instants");
        case TypeGroup::Interrupt:
            return DeckEditorTr("Interrupts");
        case TypeGroup::Sorcery:
            return DeckEditorTr("Sorceries");
        case TypeGroup::Enchantment:
            return DeckEditorTr("Enchantments");
        case TypeGroup::Artifact:
            return DeckEditorTr("Artifacts");
        case TypeGroup::Land:
            return DeckEditorTr("Lands");
        case TypeGroup::Other:
            return DeckEditorTr("Other cards");
        case TypeGroup::Unknown:
            break;
    }
    return DeckEditorTr("Unknown cards");
}

QString ColourName(int border) {
    switch (border) {
        case 1:
            return DeckEditorTr("White");
        case 2:
            return DeckEditorTr("Blue");
        case 3:
            return DeckEditorTr("Black");
        case 4:
            return DeckEditorTr("Red");
        case 5:
            return DeckEditorTr("Green");
        case 6:
            return DeckEditorTr("Gold");
        case 7:
            return DeckEditorTr("Land");
        case 8:
            return DeckEditorTr("Artifact");
        default:
            return DeckEditorTr("No colour");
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
            return QColor(128, 128, 128);
    }
}

QString DeckGroupName(const DeckGroup& group) {
    switch (group.by) {
        case DeckGrouping::Cost:
            if (group.key == DeckGroup::kLands)
                return DeckEditorTr("Lands");
            if (group.key == DeckGroup::kUnknown)
                return DeckEditorTr("Unknown cards");
            return DeckEditorTr("Cost %1").arg(group.key);
        case DeckGrouping::Type:
            return TypeGroupName(static_cast<TypeGroup>(group.key));
        case DeckGrouping::Colour:
            return ColourName(group.key);
        case DeckGrouping::None:
            break;
    }
    return DeckEditorTr("Main Deck");
}

QString DeckGroupHeader(const QString& name, long long cards) {
    return DeckEditorTr("%1 (%2)").arg(name, QString::number(cards));
}

QString SearchErrorText(const QueryError& error) {
    const QString part = FromBytes(error.part);
    using Kind = QueryError::Kind;
    switch (error.kind) {
        case Kind::UnclosedQuote:
            return DeckEditorTr("This quote is never closed.");
        case Kind::EmptyPhrase:
            return DeckEditorTr("The quotes hold nothing to search for.");
        case Kind::EmptyValue:
            return DeckEditorTr("%1 needs something to look for right after it, such as %2.")
                .arg(part, Example(error.part));
        case Kind::UnknownField:
            return DeckEditorTr("There is no field %1. Use t:, o: or c:, or cmc, pow or tou with a "
                      "comparison such as cmc<=3.")
                .arg(part);
        case Kind::MissingNumber:
            return DeckEditorTr("%1 needs a number after it, such as %2.")
                .arg(part, QString(part).remove(QLatin1Char(' ')) + QLatin1Char('3'));
        case Kind::BadNumber:
            return DeckEditorTr("%1 is not a number.").arg(part);
        case Kind::UnknownColour:
            return DeckEditorTr("%1 is no colour. Use white, blue, black, red, green, gold, land or "
                      "artifact.")
                .arg(part);
        case Kind::LonelyOr:
            return DeckEditorTr("\"or\" needs a search term on each side.");
        case Kind::LonelyAnd:
            return DeckEditorTr("\"and\" needs a search term on each side.");
        case Kind::LonelyNot:
            return DeckEditorTr("\"-\" needs a search term right after it, such as -t:land.");
        case Kind::UnclosedParen:
            return DeckEditorTr("This \"(\" is never closed.");
        case Kind::UnopenedParen:
            return DeckEditorTr("This \")\" has no \"(\" before it.");
        case Kind::EmptyParens:
            return DeckEditorTr("The parentheses hold no search term.");
        case Kind::TooLong:
            return DeckEditorTr("The search is too long.");
        case Kind::TooDeep:
            return DeckEditorTr("Parentheses and \"-\" may lie at most %1 deep inside each other.")
                .arg(SearchQuery::kMaxDepth);
    }
    return {};
}

}  // namespace tabrillo
