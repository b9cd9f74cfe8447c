#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "core/table/Card.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tabrillo {

// Asks for a token: a name, optional power and toughness, an optional line of text, or one of
// the tokens made lately. The recent tokens are remembered between runs. Created once, then
// shown again.
class dlgCreateToken : public QDialog {
    Q_OBJECT
  public:
    static constexpr size_t kMaxRecent = 12;

    explicit dlgCreateToken(QWidget* parent = nullptr);

    // Shows the dialog modally; the token entered, within the limits a line may carry, or
    // nullopt on Cancel. The token becomes the newest recent one.
    std::optional<TokenSpec> Ask();
    // The token the fields describe now, or nullopt when they do not describe one (no name,
    // a text too long for a line).
    std::optional<TokenSpec> Entered() const;
    const std::vector<TokenSpec>& Recent() const { return recent_; }

    QLineEdit* txtName = nullptr;
    QLineEdit* txtPower = nullptr;
    QLineEdit* txtToughness = nullptr;
    QLineEdit* txtText = nullptr;
    QListWidget* lbRecent = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

  private:
    void LoadRecent();
    void SaveRecent() const;
    void FillRecentList();
    void Remember(const TokenSpec& spec);
    void TakeRecent(int row);

    std::vector<TokenSpec> recent_;
};

// "Goblin 1/1: Haste", "Treasure": how a recent token is listed.
QString TokenListText(const TokenSpec& spec);

}  // namespace tabrillo
