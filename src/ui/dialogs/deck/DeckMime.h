#pragma once

#include <QByteArray>
#include <QMimeData>
#include <QString>
#include <optional>
#include <string>

namespace tabrillo {

// What a drag in the deck editor carries: a card of the database list, or one copy of a deck
// entry with the part it is in (0 the deck, 1 the sideboard).
inline const QString kDatabaseCardMime = QStringLiteral("application/x-tabrillo-card");
inline const QString kDeckCardMime = QStringLiteral("application/x-tabrillo-deck-card");

struct DraggedCard {
    std::string name;
    int part = 0;  // kDeckCardMime only
};

inline QMimeData* DeckCardMime(const std::string& name, int part) {
    auto* mime = new QMimeData;
    QByteArray bytes;
    bytes.append(static_cast<char>('0' + part));
    bytes.append(name.data(), static_cast<qsizetype>(name.size()));
    mime->setData(kDeckCardMime, bytes);
    return mime;
}

// The deck entry a drag carries, if it carries one.
inline std::optional<DraggedCard> DraggedDeckCard(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasFormat(kDeckCardMime))
        return std::nullopt;
    const QByteArray bytes = mime->data(kDeckCardMime);
    if (bytes.size() < 2 || (bytes[0] != '0' && bytes[0] != '1'))
        return std::nullopt;
    return DraggedCard{bytes.sliced(1).toStdString(), bytes[0] - '0'};
}

inline std::optional<std::string> DraggedDatabaseCard(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasFormat(kDatabaseCardMime))
        return std::nullopt;
    const QByteArray bytes = mime->data(kDatabaseCardMime);
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes.toStdString();
}

}  // namespace tabrillo
