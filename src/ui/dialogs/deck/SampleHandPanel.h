#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "deckbuild/SampleHand.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tabrillo {

class CardFacesView;
class CardPainter;
class ICardDatabase;

// Sample hands from the deck as it stands: seven cards drawn at random, another card, a
// mulligan, shown as card faces.
class SampleHandPanel : public QWidget {
    Q_OBJECT
  public:
    SampleHandPanel(ICardDatabase& db, const CardPainter& painter, QWidget* parent = nullptr);

    // The deck to draw from next; a hand drawn from an older deck stays, marked as such.
    void SetDeck(const std::vector<DeckEntry>& deck);
    // Draws from random from now on (the system's random source until then).
    void UseRandomSource(std::unique_ptr<IRandomSource> random);

    void NewHand();
    void DrawCard();
    void Mulligan();
    const SampleHand& Hand() const { return *hand_; }

    QPushButton* btnNewHand;
    QPushButton* btnDrawCard;
    QPushButton* btnMulligan;
    QComboBox* cmbHandZoom;
    QLabel* lblHandStatus;
    CardFacesView* viewHand;

  private:
    void Show();

    std::unique_ptr<IRandomSource> random_;
    std::unique_ptr<SampleHand> hand_;
    std::vector<DeckEntry> deck_;
    bool drawn_ = false;
    bool stale_ = false;
};

}  // namespace tabrillo
