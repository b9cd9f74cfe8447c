#pragma once

#include <QString>

namespace tabrillo {
class CardPainter;
class ICardDatabase;

// The deck editor's pictures from the sample deck in dir: the editor with its statistics
// (deck-editor.png), a search error, the draw odds, a sample hand and the visual deck at two
// zooms; on a screen of two device pixels per pixel the statistics and the visual deck as
// deck-editor-scale2.png and deck-visual-scale2.png. False when one cannot be written.
bool DeckEditorPictures(ICardDatabase& db, const CardPainter& painter, const QString& dir,
                        const QString& out);
}  // namespace tabrillo
