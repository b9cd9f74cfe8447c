#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "deckbuild/DeckCards.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace tabrillo {

// The chance to draw what the player chose (lands, a type, a colour or one card) in the opening
// hand and by turns 2 to 5, on the play and on the draw: at least one, two or three of them.
class DrawOddsPanel : public QWidget {
    Q_OBJECT
  public:
    explicit DrawOddsPanel(QWidget* parent = nullptr);

    // The main deck as it stands; the choice stays on what it was when the deck still has it.
    void SetDeck(const std::vector<DeckCard>& deck);
    // Chooses by the key an entry was given ("lands", "type:0", "colour:5", "card:" + name);
    // false when the deck offers no such choice.
    bool Choose(const QString& key);

    QComboBox* cmbOddsFor;
    QLabel* lblOddsCount;
    QTableWidget* tblOnPlay;
    QTableWidget* tblOnDraw;

  private:
    void FillChoices();
    void Recompute();
    long long Matching(const QString& key) const;

    std::vector<DeckCard> deck_;
};

}  // namespace tabrillo
