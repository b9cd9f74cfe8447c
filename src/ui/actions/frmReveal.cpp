/*
 * Shows a set of revealed cards as a wrapped grid of face pictures under a one-line caption. Show
 * keeps the valid ids in cids_, sets the caption, has Fill build one item per id, and then sizes
 * the window to the number of cards. Each item carries its cid, so activating it reads the card
 * from the table again and passes a copy to viewCard. Face-down cards are drawn face up by
 * changing such copies, and the table itself is not touched.
 */
#include "ui/actions/frmReveal.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/table/Table.h"
#include "ui/common/ByteText.h"
#include "ui/arena/CardPainter.h"

namespace tabrillo {

namespace {

// The face size in logical pixels. It sets the icon size, the grid cell and, multiplied by the
// pixel ratio, the size of the drawn image.
constexpr QSize kFace(80, 93);
// Cards side by side before the window wraps them onto the next row.
constexpr int kCardsPerRow = 6;

}  // namespace

// The count matters only for a hand, where zero gives a sentence that is complete without cards. A
// chosen card leaves the switch and gets the general wording at the end.
QString RevealCaption(const QString& player, RevealKind kind, size_t count) {
    switch (kind) {
        case RevealKind::Hand:
            return count == 0
                       ? QCoreApplication::translate("tabrillo::frmReveal",
                                                     "%1 reveals an empty hand.")
                             .arg(player)
                       : QCoreApplication::translate("tabrillo::frmReveal", "%1 reveals the hand:")
                             .arg(player);
        case RevealKind::RandomCard:
            return QCoreApplication::translate("tabrillo::frmReveal",
                                               "%1 reveals a random card from the hand:")
                .arg(player);
        case RevealKind::ChosenCard:
            break;
    }
    return QStringLiteral("%1 reveals:").arg(player);
}

frmReveal::frmReveal(const Table& table, const CardPainter& painter, QWidget* parent)
    : QDialog(parent), table_(table), painter_(painter) {
    setObjectName(QStringLiteral("frmReveal"));
    setWindowTitle(QCoreApplication::translate("tabrillo::frmReveal", "Revealed Cards"));
    setModal(false);
    // It appears while the player may be busy on the table: the keys stay where they were.
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* layout = new QVBoxLayout(this);
    lblWhat = new QLabel(this);
    lblWhat->setObjectName(QStringLiteral("lblWhat"));
    // The caption contains a player's name, so it is shown as plain text: markup typed into a name
    // appears as characters and is not interpreted.
    lblWhat->setTextFormat(Qt::PlainText);
    lbCards = new QListWidget(this);
    lbCards->setObjectName(QStringLiteral("lbCards"));
    lbCards->setViewMode(QListView::IconMode);
    lbCards->setMovement(QListView::Static);
    lbCards->setResizeMode(QListView::Adjust);
    lbCards->setWrapping(true);
    lbCards->setIconSize(kFace);
    // Each cell is 96 by 127: the 80 by 93 face plus room for spacing and for the name, which icon
    // mode puts below the picture. Show reads this cell size back to work out the window's size.
    lbCards->setGridSize(QSize(kFace.width() + 16, kFace.height() + 34));
    lbCards->setWordWrap(true);
    lbCards->setSelectionMode(QAbstractItemView::SingleSelection);
    lblWhat->setBuddy(lbCards);
    layout->addWidget(lblWhat);
    layout->addWidget(lbCards);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnClose = new QPushButton(QCoreApplication::translate("tabrillo::frmReveal", "Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(lbCards, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int cid = item->data(Qt::UserRole).toInt();
        // The id is checked again because the table may have changed since the items were made.
        // The card is read at this moment too, so the view gets its present state and not the one
        // at the time of the reveal.
        if (viewCard && table_.IsValidCid(cid)) {
            Card card = table_.CardAt(cid);
            card.FaceDown = false;  // revealed: its face is what was shown
            viewCard(card);
        }
    });
}

void frmReveal::Show(Int16 pid, RevealKind kind, const std::vector<Int16>& cids) {
    // Ids the table does not know are dropped before anything is counted, so the caption, the
    // items and the window size all rest on the same number of cards.
    cids_.clear();
    for (Int16 cid : cids) {
        if (table_.IsValidCid(cid))
            cids_.push_back(cid);
    }
    const QString player = Table::IsValidPid(pid)
                               ? FromBytes(table_.Players[static_cast<size_t>(pid)].Name)
                               : QString();
    lblWhat->setText(RevealCaption(player, kind, cids_.size()));
    Fill();
    // Eight cards give 6 columns and (8 + 5) / 6 = 2 rows. Twenty would need 4 rows but get 3, and
    // the list scrolls for the rest. With no cards both values are raised to 1, so the list keeps
    // a visible size.
    const int perRow = std::clamp(static_cast<int>(cids_.size()), 1, kCardsPerRow);
    const int rows = std::clamp((static_cast<int>(cids_.size()) + kCardsPerRow - 1) / kCardsPerRow,
                                1, 3);
    const QSize grid = lbCards->gridSize();
    // The minimum is set anew for each reveal, so adjustSize can also shrink the window after a
    // larger one. The extra 24 pixels of width leave slack beside the cells; without it a narrower
    // list would wrap sooner than six.
    lbCards->setMinimumSize(perRow * grid.width() + 2 * lbCards->frameWidth() + 24,
                            rows * grid.height() + 2 * lbCards->frameWidth() + 4);
    adjustSize();
    show();
    raise();
}

void frmReveal::Fill() {
    lbCards->clear();
    const qreal dpr = devicePixelRatioF();
    for (Int16 cid : cids_) {
        // A copy, so turning the card face up and upright for the picture leaves the table's own
        // card as it is.
        Card card = table_.CardAt(cid);
        card.FaceDown = false;
        card.Tapped = false;  // a face to look at, not the card's state on the field
        QImage face(QSize(qRound(kFace.width() * dpr), qRound(kFace.height() * dpr)),
                    QImage::Format_ARGB32_Premultiplied);
        face.setDevicePixelRatio(dpr);
        face.fill(palette().color(QPalette::Window));
        painter_.PaintBigCard(card, face);
        // The face stays as it is when its item is chosen: no tint over the card.
        QIcon icon;
        const QPixmap pixmap = QPixmap::fromImage(face);
        icon.addPixmap(pixmap, QIcon::Normal);
        icon.addPixmap(pixmap, QIcon::Selected);
        auto* item = new QListWidgetItem(icon, FromBytes(card.Name));
        item->setData(Qt::UserRole, static_cast<int>(cid));
        // The qt tags make the tooltip rich text, so the name must be escaped: a < in it would
        // otherwise start a tag.
        item->setToolTip(QStringLiteral("<qt>") + FromBytes(card.Name).toHtmlEscaped() +
                         QStringLiteral("</qt>"));
        lbCards->addItem(item);
    }
    // NoUpdate makes the first card current without selecting it: the arrow keys have a starting
    // point and no card looks chosen.
    if (lbCards->count() > 0)
        lbCards->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

}  // namespace tabrillo
