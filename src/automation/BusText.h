#pragma once

#include <QString>
#include <QStringDecoder>
#include <string>

namespace tabrillo::automation {

// The table holds bytes; the bus carries UTF-8. Bytes that are valid UTF-8 go as they are,
// anything else is read as Latin-1, so no name from a deck or the peer turns into U+FFFD.
inline QString FromBytes(const std::string& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (utf8.hasError()) {
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    return text;
}

inline std::string ToBytes(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

}  // namespace tabrillo::automation
