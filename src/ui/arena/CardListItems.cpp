// The card list's items: what each view shows and how a card is written and spoken in it.
#include "ui/arena/CardListItems.h"

#include <QListWidget>

#include "core/table/Table.h"
#include "ui/common/ByteText.h"

namespace tabrillo {

QString SpokenItemText(const Card& card, bool withCost) {
    // The name first; the cost after it, its symbols apart so each is read on its own.
    QString text = FromBytes(card.Name);
    if (withCost) {
        const QString cost = FromBytes(card.CastingCost.value_or(std::string()));
        if (cost.isEmpty()) {
            text += QStringLiteral(", no cost");
        } else {
            QStringList symbols;
            QString number;
            for (QChar c : cost) {
                if (c.isDigit()) {
                    number += c;
                    continue;
                }
                if (!number.isEmpty()) {
                    symbols << number;
                    number.clear();
                }
                symbols << QString(c);
            }
            if (!number.isEmpty()) {
                symbols << number;
            }
            text += QStringLiteral(", cost ") + symbols.join(QLatin1Char(' '));
        }
    }
    return text;
}

QStringList CardListViews() {
    return {QStringLiteral("Your hand"), QStringLiteral("Your graveyard"),
            QStringLiteral("Opponent's graveyard")};
}

Int16 CardListLocation(const Table& table, int view) {
    if (table.TurnNumber == -1) {
        return kLidNowhere;
    }
    Int16 lid = kLidNowhere;
    switch (view) {
        case 0:
            lid = GetLID(table.LocalPID, kKindHand);
            break;
        case 1:
            lid = GetLID(table.LocalPID, kKindGraveyard);
            break;
        case 2:
            lid = GetLID(table.RemotePID, kKindGraveyard);
            break;
        default:
            break;
    }
    // A game in progress always has both player ids; anything else shows nothing.
    return lid >= 1 && lid < kLocationCount ? lid : kLidNowhere;
}

void FillCardList(QListWidget& list, const Table& table, Int16 lid, bool withCost) {
    list.clear();
    for (Int16 cid : table.Location(lid)) {
        const Card& card = table.CardAt(cid);
        QString text = FromBytes(card.Name);
        if (withCost) {
            text = FromBytes(card.CastingCost.value_or(std::string())) + QLatin1Char('\t') + text;
        }
        auto* item = new QListWidgetItem(text);
        item->setData(Qt::UserRole, static_cast<int>(cid));
        item->setData(Qt::AccessibleTextRole, SpokenItemText(card, withCost));
        list.addItem(item);
    }
}

}  // namespace tabrillo
