/*
 * Drives one deck editor through a fixed series of states and saves a picture of each. The steps
 * share that editor, so every picture also shows what earlier steps left set: sorting, grouping,
 * search text and chosen tab. The screen's pixel ratio selects between a short series of two
 * pictures and the full one. A failed save does not stop the series, but makes the final result
 * false.
 */
#include "DeckPictures.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <cstdio>
#include <memory>

#include "deckbuild/SampleHand.h"
#include "ui/dialogs/deck/CardFacesView.h"
#include "ui/dialogs/deck/DrawOddsPanel.h"
#include "ui/dialogs/deck/SampleHandPanel.h"
#include "ui/dialogs/deck/VisualDeckPanel.h"
#include "ui/dialogs/dlgDeckEditor.h"

namespace tabrillo {
namespace {

// The same hand in every picture: a fixed sequence instead of the system's random source.
class FixedRandom : public IRandomSource {
  public:
    // A SplitMix64 step: the state advances by a constant and a mixed copy is returned. Unsigned
    // arithmetic wraps, so the sequence is the same on every platform.
    std::uint64_t Next() override {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

  private:
    std::uint64_t state_ = 7;
};

bool Save(QWidget& widget, const QString& path) {
    // Lets pending layout and update events run first, so that the grab shows the state just set.
    QCoreApplication::processEvents();
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

}  // namespace

bool DeckEditorPictures(ICardDatabase& db, const CardPainter& painter, const QString& dir,
                        const QString& out) {
    dlgDeckEditor editor(db, painter);
    editor.resize(1060, 560);
    editor.show();
    if (!editor.OpenDeck(dir + "/Emberfall.dec").ok())
        return false;
    editor.SetSort(DeckSort::Cost);
    editor.SetGrouping(DeckGrouping::Type);
    editor.listDeckCards->setCurrentRow(2);
    // A ratio of 2 counts as dense, 1 and exactly 1.5 do not.
    const bool dense = editor.devicePixelRatioF() > 1.5;
    if (dense) {
        editor.txtDBSearch->setText(QStringLiteral("t:summon c:red"));
        editor.tabTools->setCurrentIndex(3);
        bool ok = Save(editor, out + "/deck-visual-scale2.png");
        editor.tabTools->setCurrentIndex(0);
        // Save stands before `&& ok` so that this picture is attempted even when the one before
        // failed.
        return Save(editor, out + "/deck-editor-scale2.png") && ok;
    }
    editor.txtDBSearch->setText(QStringLiteral("t:summon c:red cmc<=3"));
    bool ok = Save(editor, out + "/deck-editor.png");

    // Left unfinished on purpose, with an open parenthesis and no value after "cmc<", to bring up
    // the search error.
    editor.txtDBSearch->setText(QStringLiteral("t:summon (c:red or c:green cmc<"));
    ok = Save(editor, out + "/deck-search-error.png") && ok;
    editor.txtDBSearch->setText(QStringLiteral("o:airborne"));

    editor.tabTools->setCurrentIndex(1);
    editor.Odds().Choose(QStringLiteral("lands"));
    ok = Save(editor, out + "/deck-odds.png") && ok;

    editor.tabTools->setCurrentIndex(2);
    // Must come before NewHand, so that the hand is dealt from the fixed sequence.
    editor.Hands().UseRandomSource(std::make_unique<FixedRandom>());
    editor.Hands().NewHand();
    editor.Hands().DrawCard();
    ok = Save(editor, out + "/deck-sample-hand.png") && ok;

    editor.tabTools->setCurrentIndex(3);
    ok = Save(editor, out + "/deck-visual.png") && ok;
    editor.Visual().cmbGroupBy->setCurrentIndex(1);
    // The zoom is looked up by its stored value, 150, so its position in the list may change.
    editor.Visual().cmbZoom->setCurrentIndex(editor.Visual().cmbZoom->findData(150));
    ok = Save(editor, out + "/deck-visual-zoom150.png") && ok;
    editor.Visual().cmbZoom->setCurrentIndex(editor.Visual().cmbZoom->findData(100));
    editor.Visual().cmbGroupBy->setCurrentIndex(0);
    return ok;
}

}  // namespace tabrillo
