/*
 * Lets the user draw practice hands and shows them as card faces with a status line. The buttons
 * call NewHand, DrawCard and Mulligan, which change the SampleHand and then call Show; Show alone
 * derives the text, the enabled buttons and the faces from the current state. Two flags steer it:
 * drawn_ says a hand exists, stale_ that the deck has changed since. A new deck is only stored,
 * and is used at the next NewHand.
 */
#include "ui/dialogs/deck/SampleHandPanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/ByteText.h"
#include "ui/common/Settings.h"
#include "ui/dialogs/deck/CardFacesView.h"

namespace tabrillo {

// The hand is built on *random_, so random_ must stay declared before hand_: members are
// initialised in the order of their declaration.
SampleHandPanel::SampleHandPanel(ICardDatabase& db, const CardPainter& painter, QWidget* parent)
    : QWidget(parent),
      random_(std::make_unique<SystemRandomSource>()),
      hand_(std::make_unique<SampleHand>(*random_)) {
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    btnNewHand = new QPushButton(tr("&New Hand"), this);
    btnNewHand->setObjectName(QStringLiteral("btnNewHand"));
    btnNewHand->setToolTip(tr("Shuffle the whole deck and draw seven cards"));
    btnDrawCard = new QPushButton(tr("Draw Anoth&er"), this);
    btnDrawCard->setObjectName(QStringLiteral("btnDrawCard"));
    btnDrawCard->setToolTip(tr("Draw one more card from the library"));
    btnMulligan = new QPushButton(tr("Mu&lligan"), this);
    btnMulligan->setObjectName(QStringLiteral("btnMulligan"));
    btnMulligan->setToolTip(tr("Shuffle the hand back and draw one card fewer"));
    for (QPushButton* b : {btnNewHand, btnDrawCard, btnMulligan}) {
        b->setAutoDefault(false);  // Enter belongs to the editor's lists
        row->addWidget(b);
    }
    row->addStretch(1);
    viewHand = new CardFacesView(db, painter, this);
    auto* zoomLabel = new QLabel(tr("&Zoom:"), this);
    // The zoom box is built for the view, so the view has to exist by now.
    cmbHandZoom = NewZoomBox(viewHand, setting::kDeckEditorHandZoom, this);
    cmbHandZoom->setObjectName(QStringLiteral("cmbHandZoom"));
    zoomLabel->setBuddy(cmbHandZoom);
    row->addWidget(zoomLabel);
    row->addWidget(cmbHandZoom);
    layout->addLayout(row);
    lblHandStatus = new QLabel(this);
    lblHandStatus->setObjectName(QStringLiteral("lblHandStatus"));
    lblHandStatus->setTextFormat(Qt::PlainText);
    lblHandStatus->setWordWrap(true);
    layout->addWidget(lblHandStatus);
    viewHand->setObjectName(QStringLiteral("viewHand"));
    viewHand->SetStacks(false);  // one face per card drawn
    viewHand->setAccessibleName(tr("Sample hand"));
    layout->addWidget(viewHand, 1);
    connect(btnNewHand, &QPushButton::clicked, this, &SampleHandPanel::NewHand);
    connect(btnDrawCard, &QPushButton::clicked, this, &SampleHandPanel::DrawCard);
    connect(btnMulligan, &QPushButton::clicked, this, &SampleHandPanel::Mulligan);
    // Sets the opening text and disables the two buttons that need a hand.
    Show();
}

// The old hand goes before the source it was built on, and the new one is built on the new source,
// which must not be null. stale_ may keep its value: it is read only while drawn_ is set, and
// NewHand clears it.
void SampleHandPanel::UseRandomSource(std::unique_ptr<IRandomSource> random) {
    hand_.reset();
    random_ = std::move(random);
    hand_ = std::make_unique<SampleHand>(*random_);
    drawn_ = false;
    Show();
}

void SampleHandPanel::SetDeck(const std::vector<DeckEntry>& deck) {
    // Compared before deck_ is overwritten. Once set, the mark stays until the next new hand, even
    // if the deck is changed back.
    if (drawn_ && deck != deck_)
        stale_ = true;
    deck_ = deck;
    Show();
}

void SampleHandPanel::NewHand() {
    hand_->NewHand(deck_);
    drawn_ = true;
    stale_ = false;
    Show();
}

void SampleHandPanel::DrawCard() {
    // Public callers can get here without the button, so the check for a hand is repeated; without
    // one, only the display is refreshed.
    if (drawn_)
        hand_->DrawCard();
    Show();
}

void SampleHandPanel::Mulligan() {
    if (drawn_)
        hand_->Mulligan();
    Show();
}

void SampleHandPanel::Show() {
    long long cards = 0;
    // Negative counts add nothing. The total merely picks between the two hints shown before the
    // first hand.
    for (const DeckEntry& e : deck_) cards += std::max<int>(e.Qty, 0);
    QString status;
    if (!drawn_) {
        status = cards == 0 ? tr("Add cards to the deck, then press New Hand to draw seven.")
                            : tr("Press New Hand to draw seven cards from the deck.");
    } else {
        status = tr("In hand: %1. Left in the library: %2. Mulligans: %3.")
                     .arg(hand_->Hand().size())
                     .arg(hand_->LibrarySize())
                     .arg(hand_->Mulligans());
        if (stale_)
            status += QLatin1Char(' ') + tr("The deck has changed since this hand was drawn.");
    }
    lblHandStatus->setText(status);
    btnDrawCard->setEnabled(drawn_ && hand_->LibrarySize() > 0);
    // A hand without cards has nothing to shuffle back.
    btnMulligan->setEnabled(drawn_ && !hand_->Hand().empty());
    std::vector<FaceGroup> groups;
    if (drawn_) {
        FaceGroup hand{QString(), 0, {}};
        int n = 0;
        for (const std::string& name : hand_->Hand()) {
            ++n;
            // Each card is an item with one copy, numbered from 1 in hand order. With 7 dealt, the
            // eighth reads "Card 8, drawn after the hand".
            hand.items.push_back({name, 1, FromBytes(name),
                                  n <= hand_->Dealt() ? tr("Card %1 of the hand").arg(n)
                                                      : tr("Card %1, drawn after the hand").arg(n),
                                  0});
        }
        groups.push_back(std::move(hand));
    }
    // Before the first hand the view stays without a text, as the status line already says what to
    // press.
    viewHand->SetEmptyText(drawn_ ? tr("The deck is empty.") : QString());
    viewHand->SetGroups(std::move(groups));
}

}  // namespace tabrillo
