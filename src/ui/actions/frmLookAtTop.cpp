/*
 * Lets a player sort the top cards of a deck into two lists and turns the result into one line of
 * text. Show fills the top list, and the cid stored in each item is what links a row back to its
 * card. From then on the two lists are the working state: the move buttons shift items, and
 * TopCids, BottomCids and ArrangeLine read the rows back in order. Selecting a card in either list
 * sets active_, which decides what the buttons and the picture refer to. Finish compares the deck
 * with the cards remembered in shown_ before it hands the line to send.
 */
#include "ui/actions/frmLookAtTop.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/table/Table.h"
#include "core/table/TableActions.h"
#include "ui/common/ByteText.h"
#include "ui/arena/CardPainter.h"

namespace tabrillo {

namespace {

// Auto-default is switched off because a focused auto-default button in a dialog takes over the
// Enter key. With it off, Enter stays with btnOK, the one button made the default.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QListWidget* NewList(QWidget* parent, const char* name, const QString& accessible) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(accessible);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumWidth(180);
    return list;
}

// Row order is the result: the first row gives the first cid. The ids come from the item data
// rather than the text, so two cards with the same name stay distinct.
std::vector<Int16> Cids(const QListWidget* list) {
    std::vector<Int16> cids;
    for (int i = 0; i < list->count(); ++i)
        cids.push_back(static_cast<Int16>(list->item(i)->data(Qt::UserRole).toInt()));
    return cids;
}

}  // namespace

// Both references are kept, not copied, and are read again on later selections and on OK. The
// lists stay empty until Show is called.
frmLookAtTop::frmLookAtTop(const Table& table, const CardPainter& painter, QWidget* parent)
    : QDialog(parent), table_(table), painter_(painter) {
    setObjectName(QStringLiteral("frmLookAtTop"));
    setWindowTitle(QCoreApplication::translate("tabrillo::frmLookAtTop", "Top of Your Deck"));
    setModal(false);

    auto* grid = new QGridLayout(this);
    lblTop =
        new QLabel(QCoreApplication::translate("tabrillo::frmLookAtTop",
                                               "On t&op of the deck (the first is the top card):"),
                   this);
    lbTop = NewList(this, "lbTop",
                    QCoreApplication::translate("tabrillo::frmLookAtTop", "On top of the deck"));
    lblTop->setBuddy(lbTop);
    lblBottom = new QLabel(
        QCoreApplication::translate("tabrillo::frmLookAtTop",
                                    "At the botto&m of the deck (the last is the bottom card):"),
        this);
    lbBottom =
        NewList(this, "lbBottom",
                QCoreApplication::translate("tabrillo::frmLookAtTop", "At the bottom of the deck"));
    lblBottom->setBuddy(lbBottom);
    for (QLabel* l : {lblTop, lblBottom}) l->setWordWrap(true);

    btnUp =
        NewButton(this, "btnUp", QCoreApplication::translate("tabrillo::frmLookAtTop", "Move &Up"));
    btnDown = NewButton(this, "btnDown",
                        QCoreApplication::translate("tabrillo::frmLookAtTop", "Move &Down"));
    btnToBottom =
        NewButton(this, "btnToBottom",
                  QCoreApplication::translate("tabrillo::frmLookAtTop", "To the &Bottom"));
    btnToTop = NewButton(this, "btnToTop",
                         QCoreApplication::translate("tabrillo::frmLookAtTop", "To the &Top"));
    auto* moves = new QVBoxLayout;
    for (QPushButton* b : {btnUp, btnDown, btnToBottom, btnToTop}) moves->addWidget(b);
    moves->addStretch(1);

    picFace = new QLabel(this);
    picFace->setObjectName(QStringLiteral("picFace"));
    picFace->setFixedSize(80, 93);

    btnOK = NewButton(this, "btnOK", QCoreApplication::translate("tabrillo::frmLookAtTop", "OK"));
    btnOK->setDefault(true);
    btnCancel = NewButton(this, "btnCancel",
                          QCoreApplication::translate("tabrillo::frmLookAtTop", "Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    grid->addWidget(lblTop, 0, 0);
    grid->addWidget(lbTop, 1, 0);
    grid->addWidget(lblBottom, 2, 0);
    grid->addWidget(lbBottom, 3, 0);
    // The button column and the picture each span grid rows 1 to 3, beside both lists and the
    // label between them.
    grid->addLayout(moves, 1, 1, 3, 1);
    grid->addWidget(picFace, 1, 2, 3, 1, Qt::AlignTop);
    grid->addLayout(buttons, 4, 0, 1, 3);

    // One card is chosen at a time, in either list; the buttons work on it.
    for (QListWidget* list : {lbTop, lbBottom}) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            // A list that has just lost its selection leaves active_ alone; only a list that
            // gained one becomes the active list.
            if (!list->selectedItems().isEmpty()) {
                active_ = list;
                QListWidget* other = list == lbTop ? lbBottom : lbTop;
                // Clearing the other list would emit the same signal and run this handler a second
                // time. The blocker limits each choice to one refresh.
                QSignalBlocker block(other);
                other->clearSelection();
            }
            ShowFace();
            UpdateButtons();
        });
    }
    connect(btnUp, &QPushButton::clicked, this, [this] { MoveWithin(-1); });
    connect(btnDown, &QPushButton::clicked, this, [this] { MoveWithin(+1); });
    connect(btnToBottom, &QPushButton::clicked, this, [this] { MoveAcross(lbTop, lbBottom); });
    connect(btnToTop, &QPushButton::clicked, this, [this] { MoveAcross(lbBottom, lbTop); });
    connect(btnOK, &QPushButton::clicked, this, [this] { Finish(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The item has no parent here. The caller must add it to a list, which then owns it.
QListWidgetItem* frmLookAtTop::NewItem(Int16 cid) const {
    auto* item = new QListWidgetItem(FromBytes(table_.CardAt(cid).Name));
    item->setData(Qt::UserRole, static_cast<int>(cid));
    return item;
}

// shown_ keeps the ids as they were passed in, because Finish later compares them with the deck.
// Both lists are emptied first, so an arrangement left from an earlier look does not carry over.
void frmLookAtTop::Show(Int16 pid, const std::vector<Int16>& cids) {
    pid_ = pid;
    shown_ = cids;
    lbTop->clear();
    lbBottom->clear();
    for (Int16 cid : cids) {
        if (table_.IsValidCid(cid))
            lbTop->addItem(NewItem(cid));
    }
    // active_ is set before the first row is selected, so the picture and buttons refer to the top
    // list even if the last look ended in the bottom one. The two explicit refreshes also cover an
    // empty list, where there is no card to select.
    active_ = lbTop;
    lbTop->setCurrentRow(0);
    ShowFace();
    UpdateButtons();
    show();
    raise();
    activateWindow();
    lbTop->setFocus();
}

std::vector<Int16> frmLookAtTop::TopCids() const {
    return Cids(lbTop);
}

std::vector<Int16> frmLookAtTop::BottomCids() const {
    return Cids(lbBottom);
}

std::string frmLookAtTop::ArrangeLine() const {
    return ArrangeTopLine(pid_, TopCids(), BottomCids());
}

// This is the list that last gained a selection, not necessarily the one with the keyboard focus:
// clicking a move button does not change it. Before any selection it falls back to lbTop.
QListWidget* frmLookAtTop::FocusedList() const {
    return active_ != nullptr ? active_ : lbTop;
}

namespace {

// Reads the selection and not the current row, because clearSelection leaves a list's current row
// in place. A list whose selection was cleared thus gives -1.
int SelectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.front());
}

}  // namespace

void frmLookAtTop::MoveWithin(int delta) {
    QListWidget* list = FocusedList();
    const int row = SelectedRow(list);
    const int to = row + delta;
    // The row is tested on its own because -1 with a delta of +1 gives 0, which would pass as a
    // target. At the ends nothing happens: row 0 with -1 gives -1, and row 2 of 3 with +1 gives 3.
    if (row < 0 || to < 0 || to >= list->count())
        return;
    // takeItem hands the item to this code and insertItem gives it back to the list, so nothing
    // may return between the two. Selecting the new row keeps the moved card chosen and lets the
    // selection handler refresh the buttons.
    QListWidgetItem* item = list->takeItem(row);
    list->insertItem(to, item);
    list->setCurrentRow(to);
    list->setFocus();
}

void frmLookAtTop::MoveAcross(QListWidget* from, QListWidget* to) {
    const int row = SelectedRow(from);
    if (row < 0)
        return;
    // To the bottom it goes last (lowest), back to the top it goes first (the top card).
    QListWidgetItem* item = from->takeItem(row);
    // With two cards already at the bottom, the new one goes in at row 2, after both. Selecting it
    // there makes the target list active through the selection handler, which also clears the
    // source list's selection.
    const int at = to == lbBottom ? to->count() : 0;
    to->insertItem(at, item);
    to->setCurrentRow(at);
    to->setFocus();
}

// The conditions mirror the limits in MoveWithin and MoveAcross. In a list of three with row 2
// selected, Up is enabled and Down is not, since 2 + 1 is not below 3.
void frmLookAtTop::UpdateButtons() {
    QListWidget* list = FocusedList();
    const int row = SelectedRow(list);
    btnUp->setEnabled(row > 0);
    btnDown->setEnabled(row >= 0 && row + 1 < list->count());
    btnToBottom->setEnabled(list == lbTop && row >= 0);
    btnToTop->setEnabled(list == lbBottom && row >= 0);
}

// With no selection the id is 0 and takes the same validity test as a real one; a failed test
// empties the picture.
void frmLookAtTop::ShowFace() {
    const int row = SelectedRow(FocusedList());
    const int cid = row >= 0 ? FocusedList()->item(row)->data(Qt::UserRole).toInt() : 0;
    if (!table_.IsValidCid(cid)) {
        picFace->clear();
        return;
    }
    const qreal dpr = devicePixelRatioF();
    // The image is sized in device pixels and then tagged with the ratio, so it still fills the 80
    // by 93 label but stays sharp. At a ratio of 1.5 it is 120 by 140 pixels.
    QImage face(QSize(qRound(80 * dpr), qRound(93 * dpr)), QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(dpr);
    face.fill(palette().color(QPalette::Window));
    painter_.PaintBigCard(table_.CardAt(cid), face);
    picFace->setPixmap(QPixmap::fromImage(face));
}

void frmLookAtTop::Finish() {
    // The deck may have changed since the look (a draw, a shuffle): then the line would be
    // refused on both tables, so none is sent.
    const auto& deck = table_.Location(GetLID(pid_, kKindDeck));
    // The top card is the last element of the deck, so the top cards are read from the back. The
    // min keeps the range inside a deck that now holds fewer cards than were looked at.
    std::vector<Int16> top(deck.rbegin(),
                           deck.rbegin() + static_cast<std::ptrdiff_t>(
                                               std::min(deck.size(), shown_.size())));
    std::vector<Int16> looked = shown_;
    // Sorting copies makes the test ask whether the same cards are on top, whatever their order:
    // 7, 3 matches 3, 7. A deck that has become shorter gives fewer ids and so does not match.
    std::sort(top.begin(), top.end());
    std::sort(looked.begin(), looked.end());
    hide();
    if (!Table::IsValidPid(pid_) || top != looked) {
        if (showMessage)
            showMessage(QCoreApplication::translate(
                "tabrillo::frmLookAtTop",
                "The top of your deck has changed since you looked at it."));
        return;
    }
    if (send)
        send(ArrangeLine());
    accept();
}

}  // namespace tabrillo
