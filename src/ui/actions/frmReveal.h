#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "core/table/Display.h"
#include "core/table/Types.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tabrillo {

class CardPainter;
struct Card;
class Table;

// The cards the opponent revealed, with their faces, on this player's table. Not modal, and it
// does not take the focus from the game when it appears. Each reveal replaces the last one.
// table and painter must outlive it.
class frmReveal : public QDialog {
    Q_OBJECT
  public:
    frmReveal(const Table& table, const CardPainter& painter, QWidget* parent = nullptr);

    void Show(Int16 pid, RevealKind kind, const std::vector<Int16>& cids);
    // The card info view for a revealed card (double-click or Enter on it).
    std::function<void(const Card& card)> viewCard;

    QLabel* lblWhat = nullptr;
    QListWidget* lbCards = nullptr;
    QPushButton* btnClose = nullptr;

  private:
    void Fill();

    const Table& table_;
    const CardPainter& painter_;
    std::vector<Int16> cids_;
};

// "Ann reveals the hand:", "Ann reveals a random card from the hand:", "Ann reveals:".
QString RevealCaption(const QString& player, RevealKind kind, size_t count);

}  // namespace tabrillo
