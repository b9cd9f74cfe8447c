#pragma once

#include <QDialog>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/table/Counters.h"
#include "core/table/TableActions.h"
#include "core/table/Types.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tabrillo {

// Asks for one change of counters: add, remove or set, a counter name (the common ones offered,
// any other typed) and a number. For a card there is one target; for the players one per player,
// chosen from a list. Created once, then shown again.
class dlgCounters : public QDialog {
    Q_OBJECT
  public:
    struct Target {
        QString caption;  // "Counters on Forest", "Ann"
        CounterSet held;
        Int16 id = 0;  // the card id or the player id
    };
    struct Choice {
        CounterOp op = CounterOp::Add;
        std::string name;
        int count = 1;
        Int16 id = 0;
    };

    explicit dlgCounters(QWidget* parent = nullptr);

    // Shows the dialog modally for targets (at least one; more than one shows the chooser, with
    // first chosen), set to op, offering common names after the names held. nullopt on Cancel.
    std::optional<Choice> Ask(const std::vector<Target>& targets, size_t first, CounterOp op,
                              const std::vector<std::string>& common);
    // The names a card and a player are offered.
    static const std::vector<std::string>& CardCounterNames();
    static const std::vector<std::string>& PlayerCounterNames();

    QLabel* lblTarget = nullptr;
    QComboBox* cmbTarget = nullptr;
    QRadioButton* optAdd = nullptr;
    QRadioButton* optRemove = nullptr;
    QRadioButton* optSet = nullptr;
    QComboBox* cmbName = nullptr;
    QLabel* lblNow = nullptr;
    QSpinBox* spnCount = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

  private:
    CounterOp Op() const;
    const Target& Current() const;
    void FillNames();
    void Update();

    std::vector<Target> targets_;
    std::vector<std::string> common_;
    // The name last chosen, offered first next time, apart for cards and for players (by the
    // common names each is offered): a card's "charge" is no player's counter.
    std::map<std::vector<std::string>, QString> lastNames_;
};

}  // namespace tabrillo
