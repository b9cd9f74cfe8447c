#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "core/table/Types.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tabrillo {

class CardPainter;
class Table;

// The top cards of the local player's deck, shown only to that player after "lookattop": the
// player orders them and puts each back on top or at the bottom; OK sends one "arrangetop"
// line, Cancel leaves the deck as it is. Not modal. table and painter must outlive it.
class frmLookAtTop : public QDialog {
    Q_OBJECT
  public:
    frmLookAtTop(const Table& table, const CardPainter& painter, QWidget* parent = nullptr);

    // Shows pid's top cards, top first, all on top; replaces what was shown before.
    void Show(Int16 pid, const std::vector<Int16>& cids);
    // The line for the order shown now.
    std::string ArrangeLine() const;
    // The cards as listed: on top (first is the top card) and at the bottom (last is lowest).
    std::vector<Int16> TopCids() const;
    std::vector<Int16> BottomCids() const;

    // Where OK's line goes, and the message shown when the deck's top changed meanwhile.
    std::function<void(const std::string& line)> send;
    std::function<void(const QString& text)> showMessage;

    QLabel* lblTop = nullptr;
    QListWidget* lbTop = nullptr;
    QLabel* lblBottom = nullptr;
    QListWidget* lbBottom = nullptr;
    QPushButton* btnUp = nullptr;
    QPushButton* btnDown = nullptr;
    QPushButton* btnToBottom = nullptr;
    QPushButton* btnToTop = nullptr;
    QLabel* picFace = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

  private:
    QListWidget* FocusedList() const;
    void MoveWithin(int delta);
    void MoveAcross(QListWidget* from, QListWidget* to);
    void ShowFace();
    void UpdateButtons();
    void Finish();
    QListWidgetItem* NewItem(Int16 cid) const;

    const Table& table_;
    const CardPainter& painter_;
    Int16 pid_ = 0;
    std::vector<Int16> shown_;  // the cards looked at, top first
    QListWidget* active_ = nullptr;  // the list the buttons work on
};

}  // namespace tabrillo
