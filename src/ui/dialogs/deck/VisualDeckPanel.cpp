/*
 * Shows main deck and sideboard as groups of card faces. SetDeck stores copies of both lists and
 * Refill builds all groups anew from them, as it also does when the grouping is changed, so the
 * panel needs no new deck for that. ArrangeDeck decides groups and order and answers with indexes,
 * which Refill turns into face items. The view stays without groups until the first SetDeck.
 */
#include "ui/dialogs/deck/VisualDeckPanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "deckbuild/DeckArrangement.h"
#include "ui/common/ByteText.h"
#include "ui/common/Settings.h"
#include "ui/dialogs/deck/CardFacesView.h"
#include "ui/dialogs/deck/DeckTexts.h"

namespace tabrillo {
namespace {

// Part 0 is the main deck, 1 the sideboard. The label shows the true count while copies is held to
// at least 1; Refill passes only entries above zero, so the two agree.
FaceItem ItemOf(const DeckCard& card, int part, const QString& group) {
    FaceItem item;
    item.name = card.name;
    item.copies = std::max(card.qty, 1);
    item.label = VisualDeckPanel::tr("%1 %2").arg(QString::number(card.qty), FromBytes(card.name));
    item.description = group;
    item.part = part;
    return item;
}

}  // namespace

VisualDeckPanel::VisualDeckPanel(ICardDatabase& db, const CardPainter& painter, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* groupLabel = new QLabel(tr("Group &by:"), this);
    cmbGroupBy = new QComboBox(this);
    cmbGroupBy->setObjectName(QStringLiteral("cmbGroupBy"));
    cmbGroupBy->addItem(tr("Type"), static_cast<int>(DeckGrouping::Type));
    cmbGroupBy->addItem(tr("Cost"), static_cast<int>(DeckGrouping::Cost));
    groupLabel->setBuddy(cmbGroupBy);
    auto* zoomLabel = new QLabel(tr("&Zoom:"), this);
    // Created ahead of its place in the layout, because NewZoomBox needs it.
    viewDeck = new CardFacesView(db, painter, this);
    cmbZoom = NewZoomBox(viewDeck, setting::kDeckEditorZoom, this);
    cmbZoom->setObjectName(QStringLiteral("cmbZoom"));
    zoomLabel->setBuddy(cmbZoom);
    row->addWidget(groupLabel);
    row->addWidget(cmbGroupBy);
    row->addSpacing(12);
    row->addWidget(zoomLabel);
    row->addWidget(cmbZoom);
    row->addStretch(1);
    layout->addLayout(row);
    viewDeck->setObjectName(QStringLiteral("viewDeck"));
    viewDeck->setAccessibleName(tr("The deck as cards"));
    viewDeck->SetEditable(true);
    viewDeck->SetEmptyText(tr("Drag cards here from the card list to add them."));
    layout->addWidget(viewDeck, 1);

    // Restored before the signal is connected, so that loading neither saves the setting again nor
    // refills the view. The index itself is what gets saved: changing the order of the two entries
    // would change the meaning of stored settings.
    cmbGroupBy->setCurrentIndex(Settings::Number(setting::kDeckEditorVisualGroup, 0, 0, 1));
    connect(cmbGroupBy, &QComboBox::currentIndexChanged, this, [this](int i) {
        Settings::Set(setting::kDeckEditorVisualGroup, i);
        Refill();
    });
}

void VisualDeckPanel::SetDeck(const std::vector<DeckCard>& deck,
                              const std::vector<DeckCard>& sideboard) {
    deck_ = deck;
    sideboard_ = sideboard;
    Refill();
}

void VisualDeckPanel::Refill() {
    const auto by = static_cast<DeckGrouping>(cmbGroupBy->currentData().toInt());
    std::vector<FaceGroup> groups;
    // Faces for the entries that hold cards; a count of none or fewer has no face to show.
    std::vector<DeckCard> shown;
    for (const DeckCard& c : deck_) {
        if (c.qty > 0)
            shown.push_back(c);
    }
    // Groups by type are sorted by cost inside, groups by cost by name, since sorting by the
    // grouping's own measure would tell little.
    for (const DeckGroup& g :
         ArrangeDeck(shown, by == DeckGrouping::Type ? DeckSort::Cost : DeckSort::Name, by)) {
        const QString name = DeckGroupName(g);
        FaceGroup group{DeckGroupHeader(name, g.cards), 0, {}};
        // The indexes count within shown, not deck_. With counts 4, 0 and 2, index 1 is the deck's
        // third entry.
        for (int i : g.entries)
            group.items.push_back(ItemOf(shown[static_cast<std::size_t>(i)], 0, name));
        groups.push_back(std::move(group));
    }
    // An empty main deck still gets its heading, so a sideboard never stands alone.
    if (groups.empty())
        groups.push_back({tr("Main Deck (0)"), 0, {}});
    std::vector<DeckCard> side;
    long long sideCards = 0;
    for (const DeckCard& c : sideboard_) {
        if (c.qty > 0) {
            side.push_back(c);
            // The heading counts cards, not entries: 3 copies of one and 2 of another show as 5.
            sideCards += c.qty;
        }
    }
    // An empty sideboard gets no group at all. The test also keeps order[0] from being read for an
    // empty list.
    if (!side.empty()) {
        const QString name = tr("Sideboard");
        FaceGroup group{DeckGroupHeader(name, sideCards), 1, {}};
        // Without grouping, the first group is the only one read, in order of name.
        const std::vector<DeckGroup> order = ArrangeDeck(side, DeckSort::Name, DeckGrouping::None);
        for (int i : order[0].entries)
            group.items.push_back(ItemOf(side[static_cast<std::size_t>(i)], 1, name));
        groups.push_back(std::move(group));
    }
    viewDeck->SetGroups(std::move(groups));
}

}  // namespace tabrillo
