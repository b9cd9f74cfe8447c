/*
 * Turns a deck file into a DeckFileRead: the bytes are read once, LooksLikeXml picks the XML or
 * the text path, and imported names are then matched to the database. The result is built in a
 * local, so *out is untouched when a step fails.
 */
#include "carddata/qt/DeckFiles.h"

#include "carddata/qt/DeckXml.h"

namespace tabrillo {

Result ReadAnyDeckFile(const std::string& path, ICardDatabase& db, DeckFileRead* out) {
    DeckFileRead read;
    if (Result r = ReadFileBounded(path, deckimport::kMaxFileBytes, &read.content); !r)
        return r;
    if (LooksLikeXml(read.content)) {
        if (Result r = ReadDeckXml(read.content, &read.imported); !r) {
            return Result::Error(path + ": " + r.message());
        }
        read.format = read.imported.format;
    } else {
        read.format = DetectTextDeckFormat(read.content, path);
        if (read.format != DeckFormat::Native) {
            read.imported.format = read.format;
            if (Result r = ReadTextDeckList(read.content, &read.imported); !r) {
                return Result::Error(path + ": " + r.message());
            }
            read.format = read.imported.format;
        }
    }
    // Building the index moves db's current record; a native deck leaves db alone and keeps its
    // bytes.
    if (read.format != DeckFormat::Native) {
        MatchCardNames(read.imported, CardNameIndex(db));
        read.content.clear();
    }
    *out = std::move(read);
    return Result::Ok();
}

}  // namespace tabrillo
