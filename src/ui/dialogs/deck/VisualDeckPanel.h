#pragma once

#include <QWidget>
#include <vector>

#include "deckbuild/DeckCards.h"

class QComboBox;

namespace tabrillo {

class CardFacesView;
class CardPainter;

// The deck as card faces, grouped by type or by cost, at a chosen zoom; the sideboard, when the
// deck has one, as a group of its own. What the faces ask for (add, remove, move, view) goes
// through the view's signals.
class VisualDeckPanel : public QWidget {
    Q_OBJECT
  public:
    VisualDeckPanel(ICardDatabase& db, const CardPainter& painter, QWidget* parent = nullptr);

    void SetDeck(const std::vector<DeckCard>& deck, const std::vector<DeckCard>& sideboard);

    QComboBox* cmbGroupBy;
    QComboBox* cmbZoom;
    CardFacesView* viewDeck;

  private:
    void Refill();

    std::vector<DeckCard> deck_;
    std::vector<DeckCard> sideboard_;
};

}  // namespace tabrillo
