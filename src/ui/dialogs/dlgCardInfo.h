#pragma once

#include <QDialog>
#include <string>

#include "core/table/Card.h"
#include "core/table/CardDatabase.h"
#include "core/table/Table.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tabrillo {

// Shows the printed data of one card. Created on first use, then hidden and shown again; every
// showing refills every field.
class dlgCardInfo : public QDialog {
    Q_OBJECT
  public:
    explicit dlgCardInfo(QWidget* parent = nullptr);

    // The one instance, created on first call.
    static dlgCardInfo& Instance();

    // Fills every field and the caption from card; its counters, its doesn't-untap mark and its
    // note, if any, follow the rules text.
    void Fill(const Card& card);

    QLineEdit* txtName;
    QLineEdit* txtCastingCost;
    QLineEdit* txtType;
    QPlainTextEdit* txtText;
    QLineEdit* txtArtist;
    QLineEdit* txtPowTuf;
    QPushButton* btnOK;

  protected:
    void showEvent(QShowEvent* event) override;
};

// The card as the view shows it: filled from the database by name, owner -1, nowhere. It is not
// registered in any table, so viewing a card never makes the two peers' registries differ.
Card CardForView(ICardDatabase& db, const std::string& name);

// A card of the table as the view shows it: the table's own card, so a token shows its own data
// and a card its counters. A face-down card this table must not show is only "Face-down card"
// with its counters. cid must be valid.
Card CardForTableView(const Table& table, Int16 cid);

// "2/3" for power 2 and toughness 3, "*/1", "2/" when the toughness is null, "" without power.
std::string PowerToughnessText(const Card& card);

// Fills dlgCardInfo for the card of that name and shows it modally; returns when it is closed.
void ShowCardInfo(ICardDatabase& db, const std::string& name);
// The same for card cid of the table (CardForTableView); the view for cards on the field.
void ShowCardInfo(const Table& table, Int16 cid);
// The same for a card as the caller may show it (the table window's View Card and Peek).
void ShowCardInfo(const Card& card);

}  // namespace tabrillo
