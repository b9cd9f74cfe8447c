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

constexpr int kZooms[] = {50, 75, 100, 125, 150, 200, 300};

FaceItem ItemOf(const DeckCard& card, int part, const QString& group) {
    FaceItem item;
    item.name = card.name;
    item.copies = std::max(card.qty, 1);
    item.label = VisualDeckPanel::tr("%1 %2").arg(card.qty).arg(FromBytes(card.name));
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
    cmbZoom = new QComboBox(this);
    cmbZoom->setObjectName(QStringLiteral("cmbZoom"));
    for (int z : kZooms) cmbZoom->addItem(tr("%1 %").arg(z), z);
    zoomLabel->setBuddy(cmbZoom);
    row->addWidget(groupLabel);
    row->addWidget(cmbGroupBy);
    row->addSpacing(12);
    row->addWidget(zoomLabel);
    row->addWidget(cmbZoom);
    row->addStretch(1);
    layout->addLayout(row);
    viewDeck = new CardFacesView(db, painter, this);
    viewDeck->setObjectName(QStringLiteral("viewDeck"));
    viewDeck->setAccessibleName(tr("The deck as cards"));
    viewDeck->SetEditable(true);
    viewDeck->SetEmptyText(tr("Drag cards here from the card list to add them."));
    layout->addWidget(viewDeck, 1);

    const int zoom = Settings::Number(setting::kDeckEditorZoom, 100, kZooms[0], 300);
    const int at = cmbZoom->findData(zoom);
    cmbZoom->setCurrentIndex(at >= 0 ? at : cmbZoom->findData(100));
    cmbGroupBy->setCurrentIndex(Settings::Number(setting::kDeckEditorVisualGroup, 0, 0, 1));
    viewDeck->SetZoom(cmbZoom->currentData().toInt() / 100.0);
    connect(cmbZoom, &QComboBox::currentIndexChanged, this, [this] {
        const int z = cmbZoom->currentData().toInt();
        Settings::Set(setting::kDeckEditorZoom, z);
        viewDeck->SetZoom(z / 100.0);
    });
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
    for (const DeckGroup& g :
         ArrangeDeck(shown, by == DeckGrouping::Type ? DeckSort::Cost : DeckSort::Name, by)) {
        const QString name = DeckGroupName(g);
        FaceGroup group{DeckGroupHeader(name, g.cards), 0, {}};
        for (int i : g.entries)
            group.items.push_back(ItemOf(shown[static_cast<std::size_t>(i)], 0, name));
        groups.push_back(std::move(group));
    }
    if (groups.empty())
        groups.push_back({tr("Main Deck (0)"), 0, {}});
    std::vector<DeckCard> side;
    long long sideCards = 0;
    for (const DeckCard& c : sideboard_) {
        if (c.qty > 0) {
            side.push_back(c);
            sideCards += c.qty;
        }
    }
    if (!side.empty()) {
        const QString name = tr("Sideboard");
        FaceGroup group{DeckGroupHeader(name, sideCards), 1, {}};
        const std::vector<DeckGroup> order = ArrangeDeck(side, DeckSort::Name, DeckGrouping::None);
        for (int i : order[0].entries)
            group.items.push_back(ItemOf(side[static_cast<std::size_t>(i)], 1, name));
        groups.push_back(std::move(group));
    }
    viewDeck->SetGroups(std::move(groups));
}

}  // namespace tabrillo
