/*
 * Turns a deck into a list of things to draw and two tables of chances. SetDeck stores the deck,
 * FillChoices rebuilds the combo box from it, and Recompute counts the deck and the chosen cards,
 * passes both numbers to ComputeOpeningOdds and writes the result into the cells. Each entry
 * carries a text key as its item data; Matching reads that key back to decide which cards count. A
 * new choice, by the player or through Choose, reaches Recompute by the combo box's signal, while
 * a new deck calls it directly.
 */
#include "ui/dialogs/deck/DrawOddsPanel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <set>

#include "deckbuild/DrawOdds.h"
#include "ui/common/ByteText.h"
#include "ui/dialogs/deck/DeckTexts.h"

namespace tabrillo {
namespace {

// The keys behind the choices: "lands" stands alone, the others are prefixes followed by a number
// or a card name. FillChoices builds them, Matching takes them apart and Choose receives them from
// outside, so a change of spelling has to reach all three.
const QString kLands = QStringLiteral("lands");
const QString kType = QStringLiteral("type:");
const QString kColour = QStringLiteral("colour:");
const QString kCard = QStringLiteral("card:");

// Gives every cell its item at once, because Recompute calls setText on item(r, k) without testing
// for null.
QTableWidget* OddsTable(QWidget* parent, const QString& name, const char* objectName) {
    auto* table = new QTableWidget(OpeningOdds::kRows, OpeningOdds::kMostCopies, parent);
    table->setObjectName(QString::fromLatin1(objectName));
    table->setAccessibleName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setHorizontalHeaderLabels({DrawOddsPanel::tr("At least 1"),
                                      DrawOddsPanel::tr("At least 2"),
                                      DrawOddsPanel::tr("At least 3")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Rows of one line each, all in view: the table is as tall as its rows.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // TableHeight multiplies this height by the row count, so rows have to keep to it; the fixed
    // resize mode sees to that.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < OpeningOdds::kRows; ++r) {
        for (int c = 0; c < OpeningOdds::kMostCopies; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, item);
        }
    }
    return table;
}

// Header, frame above and below, and all rows: a header of 25, a frame of 1 and five rows of 24
// give 25 + 2 + 120 = 147 pixels.
int TableHeight(const QTableWidget* table) {
    return table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth() +
           table->rowCount() * table->verticalHeader()->defaultSectionSize();
}

// Takes a chance from 0 to 1 and shows one decimal in the user's locale: 0.4 becomes "40.0 %"
// where the point is the decimal sign.
QString Percent(double chance) {
    return DrawOddsPanel::tr("%1 %").arg(QLocale().toString(100.0 * chance, 'f', 1));
}

}  // namespace

DrawOddsPanel::DrawOddsPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* forLabel = new QLabel(tr("Chance of drawin&g:"), this);
    cmbOddsFor = new QComboBox(this);
    cmbOddsFor->setObjectName(QStringLiteral("cmbOddsFor"));
    forLabel->setBuddy(cmbOddsFor);
    auto* row = new QHBoxLayout;
    row->addWidget(forLabel);
    row->addWidget(cmbOddsFor, 1);
    layout->addLayout(row);
    lblOddsCount = new QLabel(this);
    lblOddsCount->setObjectName(QStringLiteral("lblOddsCount"));
    // The text holds a card's name, which must not be taken for markup.
    lblOddsCount->setTextFormat(Qt::PlainText);
    lblOddsCount->setWordWrap(true);
    layout->addWidget(lblOddsCount);
    for (const bool draw : {false, true}) {
        const QString caption = draw ? tr("On the draw") : tr("On the play");
        auto* label = new QLabel(caption, this);
        QTableWidget* table = OddsTable(this, caption, draw ? "tblOnDraw" : "tblOnPlay");
        label->setBuddy(table);
        layout->addWidget(label);
        layout->addWidget(table);
        (draw ? tblOnDraw : tblOnPlay) = table;
    }
    layout->addStretch(1);
    connect(cmbOddsFor, &QComboBox::currentIndexChanged, this, [this] { Recompute(); });
    // Filling the list sends no signal, so the first Recompute has to be called by hand. With no
    // deck yet, "Lands" is the one choice.
    FillChoices();
    Recompute();
}

// The choices come first, since Recompute reads the entry that FillChoices leaves selected.
void DrawOddsPanel::SetDeck(const std::vector<DeckCard>& deck) {
    deck_ = deck;
    FillChoices();
    Recompute();
}

bool DrawOddsPanel::Choose(const QString& key) {
    const int i = cmbOddsFor->findData(key);
    if (i < 0)
        return false;
    // A changed index recomputes the tables through the signal; an unchanged one sends none, and
    // the tables already fit it.
    cmbOddsFor->setCurrentIndex(i);
    return true;
}

void DrawOddsPanel::FillChoices() {
    // Read before clear(), which drops the item data along with the entries.
    const QString chosen = cmbOddsFor->currentData().toString();
    // Without the block, clearing and refilling would run Recompute on a half-built list. Callers
    // recompute once afterwards.
    const QSignalBlocker block(cmbOddsFor);
    cmbOddsFor->clear();
    cmbOddsFor->addItem(tr("Lands"), kLands);
    // Sets drop duplicates and sort by number, so types and colours keep the same order however
    // the deck is ordered.
    std::set<int> types;
    std::set<int> colours;
    for (const DeckCard& c : deck_) {
        if (c.qty <= 0)
            continue;
        // Lands already have the fixed entry at the top.
        if (c.facts.group != TypeGroup::Land)
            types.insert(static_cast<int>(c.facts.group));
        colours.insert(c.facts.border);
    }
    for (int t : types)
        cmbOddsFor->addItem(TypeGroupName(static_cast<TypeGroup>(t)), kType + QString::number(t));
    for (int b : colours) {
        cmbOddsFor->addItem(tr("%1 cards").arg(ColourName(b)), kColour + QString::number(b));
    }
    // Cards are listed in deck order, each name once. Two entries of one name, say 3 and 1 copies,
    // share a choice, and Matching adds them up to 4.
    std::set<std::string> names;
    for (const DeckCard& c : deck_) {
        if (c.qty > 0 && names.insert(c.name).second)
            cmbOddsFor->addItem(FromBytes(c.name), kCard + FromBytes(c.name));
    }
    // Found by key and not by position, as entries before it may have come or gone. A choice the
    // deck no longer has falls back to index 0, the lands.
    const int again = cmbOddsFor->findData(chosen);
    cmbOddsFor->setCurrentIndex(again >= 0 ? again : 0);
}

// Sums the copies of the entries the key fits, passing over counts of zero or less. A key of no
// known form matches nothing and gives 0.
long long DrawOddsPanel::Matching(const QString& key) const {
    long long n = 0;
    for (const DeckCard& c : deck_) {
        if (c.qty <= 0)
            continue;
        bool match = false;
        if (key == kLands) {
            match = c.facts.IsLand();
        } else if (key.startsWith(kType)) {
            // Only the prefix is cut off: "type:3" leaves "3", which is compared with the group's
            // number.
            match = static_cast<int>(c.facts.group) == key.mid(kType.size()).toInt();
        } else if (key.startsWith(kColour)) {
            match = c.facts.border == key.mid(kColour.size()).toInt();
        } else if (key.startsWith(kCard)) {
            // Both sides went through FromBytes, so they compare alike, and a colon inside a name
            // does no harm.
            match = FromBytes(c.name) == key.mid(kCard.size());
        }
        if (match)
            n += c.qty;
    }
    return n;
}

void DrawOddsPanel::Recompute() {
    long long deckSize = 0;
    // Negative counts add nothing here, just as Matching skips them, so the matching cards can't
    // outnumber the deck.
    for (const DeckCard& c : deck_) deckSize += std::max(c.qty, 0);
    const long long matching = Matching(cmbOddsFor->currentData().toString());
    const OpeningOdds odds = ComputeOpeningOdds(deckSize, matching);
    // The plural form takes an int, hence the cap at INT_MAX for the long long total.
    lblOddsCount->setText(deckSize == 0
                              ? tr("The deck is empty.")
                              : tr("%1: %2 of the deck's %n cards.", nullptr,
                                   static_cast<int>(std::min<long long>(deckSize, INT_MAX)))
                                    // In one pass: a name holding "%2" stays as it is.
                                    .arg(cmbOddsFor->currentText(), QString::number(matching)));
    for (const bool draw : {false, true}) {
        QTableWidget* table = draw ? tblOnDraw : tblOnPlay;
        const auto& rows = draw ? odds.onDraw : odds.onPlay;
        QStringList heads;
        for (int r = 0; r < OpeningOdds::kRows; ++r) {
            const OpeningOdds::Row& row = rows[static_cast<std::size_t>(r)];
            const int seen = static_cast<int>(row.seen);
            heads << (row.turn == 1 ? tr("Opening hand (%n cards)", nullptr, seen)
                                    : tr("By turn %1 (%n cards)", nullptr, seen).arg(row.turn));
            for (int k = 0; k < OpeningOdds::kMostCopies; ++k) {
                // Column k holds the chance of at least k + 1 cards, so k = 0 falls under "At
                // least 1". An empty deck blanks the cells instead of showing figures.
                table->item(r, k)->setText(
                    deckSize == 0 ? QString() : Percent(row.atLeast[static_cast<std::size_t>(k)]));
            }
        }
        table->setVerticalHeaderLabels(heads);
        // With both scroll bars off, a table shorter than its rows would cut the last ones off.
        table->setFixedHeight(TableHeight(table));
    }
}

}  // namespace tabrillo
