#pragma once

#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <string>

namespace tabrillo {

// The core and the wire deal in bytes; a window shows them as UTF-8 when they are valid UTF-8
// and as Latin-1 otherwise, so no byte sequence from the peer is lost or garbled into U+FFFD.
inline QString FromBytes(const std::string& bytes) {
    // Nearly every text is ASCII, which reads the same either way and needs no decoder.
    const auto plain = std::find_if(bytes.begin(), bytes.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (plain == bytes.end()) {
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (utf8.hasError()) {
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    return text;
}

// What the user types goes out as UTF-8.
inline std::string ToBytes(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

}  // namespace tabrillo
