/*
 * Answers bus reads about one card of the live table, the one whose id is in Cid. Each read looks
 * the card up anew through CardOrFail, so no card pointer is kept between calls; an unknown id
 * raises the error there and the read returns an empty value. Release only emits a signal and
 * leaves the removal to its receiver.
 */
#include "automation/CardView.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include "automation/BusNames.h"
#include "core/table/Table.h"
#include "ui/common/ByteText.h"

namespace tabrillo::automation {

CardView::CardView(const Table& table, QString owner, QObject* parent)
    : QObject(parent), table_(table), owner_(std::move(owner)) {}

const Card* CardView::CardOrFail() {
    if (!table_.IsValidCid(Cid)) {
        // An error reply needs a bus message to answer, which a direct call does not have.
        if (calledFromDBus()) {
            sendErrorReply(kErrorNoSuchCard,
                           QStringLiteral("No card with id %1 (the table holds %2 cards)")
                               .arg(Cid)
                               .arg(table_.CardCount()));
        }
        return nullptr;
    }
    return &table_.CardAt(Cid);
}

// A hidden face gives an empty name with no error, unlike an unknown id.
QString CardView::Name() {
    const Card* card = CardOrFail();
    if (card == nullptr || table_.IsFaceHidden(*card))
        return {};
    return FromBytes(card->Name);
}

bool CardView::FaceDown() {
    const Card* card = CardOrFail();
    return card != nullptr && Table::IsFaceDownAnywhere(*card);
}

Int16 CardView::AttachedTo() {
    const Card* card = CardOrFail();
    return card != nullptr ? card->AttachedTo : Int16{0};
}

bool CardView::NoUntap() {
    const Card* card = CardOrFail();
    return card != nullptr && card->NoUntap;
}

QString CardView::Note() {
    const Card* card = CardOrFail();
    return card != nullptr ? FromBytes(card->Note) : QString();
}

CounterMap CardView::Counters() {
    const Card* card = CardOrFail();
    return card != nullptr ? ToCounterMap(card->Counters) : CounterMap();
}

bool CardView::Token(QString& power, QString& toughness, QString& text) {
    // Cleared first, so a false result leaves no old text in the caller's strings.
    power.clear();
    toughness.clear();
    text.clear();
    const Card* card = CardOrFail();
    if (card == nullptr || !card->IsToken)
        return false;
    power = FromBytes(CardValueToText(card->Power));
    toughness = FromBytes(CardValueToText(card->Toughness));
    std::string body = card->Text;
    // Drops one closing line break: "Flying\r\n" becomes "Flying". The size test keeps size() - 2
    // from wrapping round on shorter texts.
    if (body.size() >= 2 && body.compare(body.size() - 2, 2, "\r\n") == 0)
        body.resize(body.size() - 2);
    text = FromBytes(body);
    return true;
}

void CardView::Release() {
    // A direct call has no sender to compare, so it passes.
    if (calledFromDBus() && message().service() != owner_) {
        sendErrorReply(kErrorAccessDenied,
                       QStringLiteral("Only the client that created this view may release it"));
        return;
    }
    emit releaseRequested();
}

}  // namespace tabrillo::automation
