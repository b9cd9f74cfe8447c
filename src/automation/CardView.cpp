#include "automation/CardView.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include "automation/BusNames.h"
#include "ui/ByteText.h"
#include "core/Table.h"

namespace tabrillo::automation {

CardView::CardView(const Table& table, QString owner, QObject* parent)
    : QObject(parent), table_(table), owner_(std::move(owner)) {}

QString CardView::Name() {
    if (!table_.IsValidCid(Cid)) {
        if (calledFromDBus()) {
            sendErrorReply(kErrorNoSuchCard,
                           QStringLiteral("No card with id %1 (the table holds %2 cards)")
                               .arg(Cid)
                               .arg(table_.CardCount()));
        }
        return {};
    }
    return FromBytes(table_.CardAt(Cid).Name);
}

void CardView::Release() {
    if (calledFromDBus() && message().service() != owner_) {
        sendErrorReply(kErrorAccessDenied,
                       QStringLiteral("Only the client that created this view may release it"));
        return;
    }
    emit releaseRequested();
}

}  // namespace tabrillo::automation
