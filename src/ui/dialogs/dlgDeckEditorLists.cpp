// The deck editor's lists: the card search, the deck list with its groups and sideboard, the
// keys, menus and drops that edit the deck, and the panels that follow every change.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <limits>
#include <variant>

#include "deckbuild/CardSearchIndex.h"
#include "deckbuild/DeckStats.h"
#include "deckbuild/SearchQuery.h"
#include "ui/common/ByteText.h"
#include "ui/common/Settings.h"
#include "ui/common/WidgetHelpers.h"
#include "ui/dialogs/CardNameModel.h"
#include "ui/dialogs/deck/CardFacesView.h"
#include "ui/dialogs/deck/DeckMime.h"
#include "ui/dialogs/deck/DeckStatsPanel.h"
#include "ui/dialogs/deck/DeckTexts.h"
#include "ui/dialogs/deck/DrawOddsPanel.h"
#include "ui/dialogs/deck/SampleHandPanel.h"
#include "ui/dialogs/deck/VisualDeckPanel.h"
#include "ui/dialogs/dlgDeckEditor.h"

namespace tabrillo {

namespace {

// RefreshDeckList stores these on the items of listDeckCards, and SelectedDeckLine, SelectDeckLine
// and PartAtDrop read them back. Nothing is parsed from a line's visible text, so its wording can
// change freely. A title line carries just the part and header roles.
constexpr int kNameRole = Qt::UserRole;          // the entry's name as bytes
constexpr int kPartRole = Qt::UserRole + 1;      // 0 the deck, 1 the sideboard
constexpr int kPositionRole = Qt::UserRole + 2;  // its place in that part, from 1
constexpr int kHeaderRole = Qt::UserRole + 3;    // a group's title line, not a card

// Past this many characters the search error shows the text around the fault only.
constexpr int kShownAround = 24;

// The current row can be one that is not selected. Such a row counts as no selection, so an edit
// does not hit a line the user does not see marked.
int SelectedRow(const QListWidget* list) {
    const int row = list->currentRow();
    return row >= 0 && list->item(row)->isSelected() ? row : -1;
}

// Card lines do not set kHeaderRole: the missing data reads as an invalid QVariant, whose toBool()
// is false.
bool IsCardLine(const QListWidgetItem* item) {
    return item != nullptr && !item->data(kHeaderRole).toBool();
}

// Places count from 1, as Deck::GetAt is called with, which leaves 0 free to mean "not in this
// part". Names must match byte for byte, case included.
int PositionOf(const Deck& deck, const std::string& name) {
    const auto& entries = deck.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Name == name)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

// --- the card list and its search ---

int dlgDeckEditor::DBLineCount() const {
    return model_->Count();
}

QString dlgDeckEditor::DBLine(int line) const {
    return model_->Name(line);
}

// The row counts within the list as filtered now, so the same number can mean another card after
// the next ApplySearch.
int dlgDeckEditor::SelectedDBLine() const {
    const QModelIndexList rows = listDBCards->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void dlgDeckEditor::SelectDBLine(int line) {
    // An out-of-range line clears the selection; ApplySearch passes -1 for this when nothing
    // matches.
    if (line < 0 || line >= model_->Count()) {
        listDBCards->clearSelection();
        return;
    }
    const QModelIndex index = model_->index(line);
    listDBCards->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    if (!listDBCards->visualRect(index).isValid()) {
        // A line the sliced layout has not reached yet: the rest is laid out now.
        listDBCards->setLayoutMode(QListView::SinglePass);
        listDBCards->doItemsLayout();
        // Back to batches, so that a later refill of a long list does not lay out every line at
        // once.
        listDBCards->setLayoutMode(QListView::Batched);
    }
    listDBCards->scrollTo(index);
}

// A binary search, so the model's names must be in ascending order without regard to case. Without
// an exact match it ends on the first name after the text, or on the last line if there is none.
// With Ant, Bear, Cat and the text "Bat": mid 1 (Bear) is greater, so hi = 1; mid 0 (Ant) is less
// and equals lo, so lo = 1, and the result is Bear.
Int16 dlgDeckEditor::FindInList(const QString& text) const {
    const int count = model_->Count();
    if (count == 0)
        return -1;
    int lo = 0;
    int hi = count - 1;
    while (lo != hi) {
        const int mid = (lo + hi) / 2;
        const int c = QString::compare(model_->Name(mid), text, Qt::CaseInsensitive);
        if (c == 0)
            return static_cast<Int16>(mid);
        if (c > 0) {
            hi = (hi == mid) ? lo : mid;
        } else {
            // mid rounds down, so with two lines left it equals lo. Setting lo to mid again would
            // loop forever; stepping to hi ends the search.
            lo = (lo == mid) ? hi : mid;
        }
    }
    return static_cast<Int16>(lo);
}

// A faulty search returns before the model is touched, which is why the list stays as it was. A
// search that parses but finds nothing still returns true, with an empty list and a message. The
// selection is set last, because its line numbers refer to the newly filtered list.
bool dlgDeckEditor::ApplySearch(const QString& text) {
    const std::string bytes = ToBytes(text);
    auto parsed = SearchQuery::Parse(bytes);
    if (const auto* error = std::get_if<QueryError>(&parsed)) {
        // Byte places to the text's own: the text went to bytes as UTF-8.
        const auto place = [&](std::size_t at) {
            // Decodes the bytes before the fault and counts the resulting QString units. In "é x"
            // the x is at byte 3, since é takes two bytes, but at place 2 in the text.
            return static_cast<int>(
                QString::fromUtf8(bytes.data(), static_cast<qsizetype>(at)).size());
        };
        ShowSearchError(text, static_cast<std::size_t>(place(error->begin)),
                        static_cast<std::size_t>(place(error->end)), SearchErrorText(*error));
        return false;
    }
    const SearchQuery& query = std::get<SearchQuery>(parsed);
    if (query.MatchesAll()) {
        model_->ShowAll();
    } else {
        // Clearing the search goes through ShowAll and needs no index, so the wait for building
        // one comes with the first real filter.
        if (!index_) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            index_ = std::make_unique<CardSearchIndex>(db_);
            QApplication::restoreOverrideCursor();
        }
        model_->ShowOnly(*index_, query.Run(*index_));
    }
    // %n is replaced by the full count, which also picks the plural form; arg() then puts the
    // number of cards shown in place of %1.
    lblMatches->setText(model_->Filtered()
                            ? tr("%1 of %n cards", nullptr, model_->AllCount()).arg(model_->Count())
                            : QString());
    if (model_->Count() == 0) {
        // Equal begin and end mean there is no part to mark, so just the message is shown.
        ShowSearchError(text, 0, 0, tr("No card matches this search."));
        SelectDBLine(-1);
        return true;
    }
    ShowSearchError(text, 0, 0, QString());
    const std::optional<std::string> name = query.SingleName();
    // A search that holds nothing back uses its text as a name to jump to. One that comes down to
    // a single name selects that name among the matches, and any other selects the first match.
    SelectDBLine(query.MatchesAll() ? FindInList(text) : name ? FindInList(FromBytes(*name)) : 0);
    return true;
}

// begin and end count QString units, not bytes, so ApplySearch converts the parser's places first.
// The message also goes to the accessible texts of the box and the label, so a screen reader gets
// it too.
void dlgDeckEditor::ShowSearchError(const QString& text, std::size_t begin, std::size_t end,
                                    const QString& message) {
    const bool show = !message.isEmpty();
    lblSearchError->setVisible(show);
    txtDBSearch->setAccessibleDescription(message);
    lblSearchError->setAccessibleName(message);
    if (!show) {
        // The height is updated before LayOutLeft runs, here and at the end, so the layout works
        // with the new value.
        searchErrorHeight_ = 0;
        LayOutLeft();
        return;
    }
    // The label gets HTML, so a "<" or "&" in the message or the search must be escaped. Each
    // piece of the search is escaped after it is cut, since cutting escaped text could split an
    // entity such as "&lt;".
    QString shown = message.toHtmlEscaped();
    if (end > begin) {
        // The search with its faulty part marked as a selection is, then what is wrong.
        const int b = static_cast<int>(begin);
        const int e = static_cast<int>(end);
        // With a fault from 40 to 45 in a text of 100 characters, from is 16 and to is 69, and
        // both ends get an ellipsis. With a fault from 10 to 15 in a text of 30, from is 0 and to
        // is 30, and neither does.
        const int from = std::max(0, b - kShownAround);
        const int to = std::min(static_cast<int>(text.size()), e + kShownAround);
        // A long fault is cut to 48 characters here, so it cannot fill the label.
        const QString part = text.mid(b, std::min(e - b, 2 * kShownAround));
        const QPalette pal = palette();
        // The colours and the part go through one arg() call with three arguments, which replaces
        // them in a single pass. Chained calls would treat a "%2" typed in the search as a place
        // to fill.
        const QString marked =
            (from > 0 ? QStringLiteral("\u2026") : QString()) +
            text.mid(from, b - from).toHtmlEscaped() +
            QStringLiteral("<span style=\"background-color:%1; color:%2\"><b><u>%3</u></b></span>")
                .arg(pal.color(QPalette::Highlight).name(),
                     pal.color(QPalette::HighlightedText).name(), part.toHtmlEscaped()) +
            text.mid(e, to - e).toHtmlEscaped() +
            (to < text.size() ? QStringLiteral("\u2026") : QString());
        // pre-wrap keeps runs of spaces as typed; HTML would otherwise collapse them and the shown
        // search would differ from the one in the box.
        shown = QStringLiteral("<span style=\"white-space:pre-wrap\">") +
                marked + QStringLiteral("</span><br>") + shown;
        lblSearchError->setAccessibleDescription(tr("The fault is here: %1").arg(part));
    } else {
        lblSearchError->setAccessibleDescription(QString());
    }
    lblSearchError->setText(shown);
    // Measured after setText, since the height depends on how the new text wraps at the card
    // list's width.
    searchErrorHeight_ = lblSearchError->heightForWidth(listDBCards->width());
    LayOutLeft();
}

// Runs when the search box loses the focus, when a card is added from a filtered list and when a
// recent search is chosen, so half-typed searches are not stored at each keystroke. Searches that
// are faulty or hold nothing back are skipped.
void dlgDeckEditor::RememberSearch() {
    const QString text = txtDBSearch->text();
    const std::string bytes = ToBytes(text);
    const auto parsed = SearchQuery::Parse(bytes);
    if (!std::holds_alternative<SearchQuery>(parsed) || std::get<SearchQuery>(parsed).MatchesAll())
        return;
    recent_.Remember(bytes);
    // The whole list is written again each time, as a JSON array of strings in the order of
    // recent_; LoadRecentSearches reads that same form.
    QJsonArray list;
    for (const std::string& q : recent_.Queries()) list.append(FromBytes(q));
    Settings::Set(setting::kDeckEditorSearches, QJsonDocument(list).toJson(QJsonDocument::Compact));
}

// A missing or unreadable setting parses to a null document, whose array is empty, so the editor
// starts without recent searches. Array values that are not strings are skipped.
void dlgDeckEditor::LoadRecentSearches() {
    std::vector<std::string> stored;
    for (const QJsonValue& v :
         QJsonDocument::fromJson(Settings::Bytes(setting::kDeckEditorSearches)).array()) {
        if (v.isString())
            stored.push_back(ToBytes(v.toString()));
    }
    recent_.Assign(stored);
}

void dlgDeckEditor::FillRecentMenu() {
    if (menuRecentSearches == nullptr) {
        menuRecentSearches = new QMenu(this);
        menuRecentSearches->setObjectName(QStringLiteral("menuRecentSearches"));
        menuRecentSearches->setTitle(tr("Recent searches"));
    }
    // The menu object is kept and refilled on each call, because the searches may have changed
    // since it was last shown. clear() also deletes the old actions, and their connections go with
    // them.
    menuRecentSearches->clear();
    if (recent_.Queries().empty()) {
        menuRecentSearches->addAction(tr("No searches yet"))->setEnabled(false);
        return;
    }
    for (const std::string& q : recent_.Queries()) {
        const QString text = FromBytes(q);
        // "&" is a letter of the search here, not an access key.
        QAction* a = menuRecentSearches->addAction(
            QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // Captures the search itself, not the action's label, in which "&" is doubled.
        connect(a, &QAction::triggered, this, [this, text] {
            txtDBSearch->setText(text);
            txtDBSearch->setFocus();
            // RememberSearch reads the search box, so it has to come after setText.
            RememberSearch();
        });
    }
}

// --- the deck list ---

void dlgDeckEditor::SetSort(DeckSort sort) {
    sort_ = sort;
    // Each action holds its DeckSort value as a number in data(), and the same number goes into
    // the settings. Renumbering the enum would change what a stored setting means.
    for (QAction* a : sortGroup_->actions())
        a->setChecked(a->data().toInt() == static_cast<int>(sort));
    Settings::Set(setting::kDeckEditorSort, static_cast<int>(sort));
    // The deck's contents are unchanged, so the list is rebuilt but the panels are not told.
    RefreshDeckList();
}

// Like SetSort, but any grouping other than None also adds title lines to the list and, through
// UpdateButtons, turns off Up and Down.
void dlgDeckEditor::SetGrouping(DeckGrouping grouping) {
    grouping_ = grouping;
    for (QAction* a : groupGroup_->actions())
        a->setChecked(a->data().toInt() == static_cast<int>(grouping));
    Settings::Set(setting::kDeckEditorGroup, static_cast<int>(grouping));
    RefreshDeckList();
}

// Empty when nothing is selected or a title line is current, so callers need no check of their own
// for titles. The position is the one of the last refresh; read the line again after an edit.
std::optional<dlgDeckEditor::DeckLine> dlgDeckEditor::SelectedDeckLine() const {
    const int row = SelectedRow(listDeckCards);
    if (row < 0 || !IsCardLine(listDeckCards->item(row)))
        return std::nullopt;
    const QListWidgetItem* item = listDeckCards->item(row);
    return DeckLine{item->data(kPartRole).toInt(),
                    static_cast<Int16>(item->data(kPositionRole).toInt()),
                    item->data(kNameRole).toByteArray().toStdString()};
}

// If the part has no line of that name, the selection stays as it is.
void dlgDeckEditor::SelectDeckLine(int part, const std::string& name) {
    const QByteArray bytes = QByteArray::fromStdString(name);
    for (int row = 0; row < listDeckCards->count(); ++row) {
        const QListWidgetItem* item = listDeckCards->item(row);
        if (IsCardLine(item) && item->data(kPartRole).toInt() == part &&
            item->data(kNameRole).toByteArray() == bytes) {
            listDeckCards->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
}

// Rebuilds the list from both parts and finds the selected card again by part and name, not by
// row, since sorting, grouping or an edit may have moved it. It also refills cards_ and
// sideCards_, which UpdatePanels uses.
void dlgDeckEditor::RefreshDeckList() {
    // Has to be read before clear(), which drops the items holding the selection's data.
    const std::optional<DeckLine> old = SelectedDeckLine();
    const int oldIndex = old ? listDeckCards->currentRow() : -1;
    cards_ = facts_.Cards(deck.Entries());
    sideCards_ = facts_.Cards(sideboard.Entries());
    listDeckCards->clear();
    int newIndex = -1;
    QFont bold = listDeckCards->font();
    bold.setBold(true);
    const auto header = [&](const QString& text, int part) {
        auto* item = new QListWidgetItem(text);
        item->setData(kHeaderRole, true);
        item->setData(kPartRole, part);
        // Enabled but not selectable, so a click on a title does not select it.
        item->setFlags(Qt::ItemIsEnabled);
        item->setFont(bold);
        listDeckCards->addItem(item);
    };
    // position is the card's place in its part's own order, whatever row it lands on, because Up
    // and Down hand it to GetAt. This relies on facts_.Cards giving one card per entry, in the
    // order of the entries.
    const auto line = [&](const DeckCard& card, int part, int position, const QString& group) {
        const QString text = QString::number(card.qty) + QLatin1Char(' ') + FromBytes(card.name);
        auto* item = new QListWidgetItem(text);
        const QByteArray bytes = QByteArray::fromStdString(card.name);
        item->setData(kNameRole, bytes);
        item->setData(kPartRole, part);
        item->setData(kPositionRole, position);
        // A screen reader reads a line without its title, so the group is added to the spoken
        // text: "4 Bear" in a group "Creatures" is read as "4 Bear, Creatures".
        if (!group.isEmpty())
            item->setData(Qt::AccessibleTextRole, tr("%1, %2").arg(text, group));
        listDeckCards->addItem(item);
        if (old && old->part == part && old->name == card.name)
            newIndex = listDeckCards->count() - 1;
    };
    const bool hasSideboard = sideboard.Count() > 0;
    // Without groups and sideboard the list is the deck's lines alone, as it always was.
    const bool titled = grouping_ != DeckGrouping::None || hasSideboard;
    for (const DeckGroup& g : ArrangeDeck(cards_, sort_, grouping_)) {
        const QString name = DeckGroupName(g);
        if (titled)
            header(DeckGroupHeader(name, g.cards), 0);
        for (int i : g.entries)
            line(cards_[static_cast<std::size_t>(i)], 0, i + 1, titled ? name : QString());
    }
    if (hasSideboard) {
        long long sideCount = 0;
        // A quantity below zero counts as none: 3, -1 and 2 make 5.
        for (const DeckCard& c : sideCards_) sideCount += std::max(c.qty, 0);
        const QString name = tr("Sideboard");
        header(DeckGroupHeader(name, sideCount), 1);
        // The sideboard follows the chosen sort but is not grouped, so all its lines are taken
        // from the single group side[0].
        const std::vector<DeckGroup> side = ArrangeDeck(sideCards_, sort_, DeckGrouping::None);
        for (int i : side[0].entries) line(sideCards_[static_cast<std::size_t>(i)], 1, i + 1, name);
    }
    // The deck's label leaves the sideboard out; that count stands in the sideboard's own title.
    int total = 0;
    for (const DeckEntry& e : deck.Entries()) total += e.Qty;
    lblDeck->setText(CountText(total));

    // Else the line that took the old one's place, or the last line; never a group's title.
    int select = newIndex;
    // Say the rows are title, A, B, title, C, and B at row 2 goes away. Row 2 is now the second
    // title, so the loop steps on to C at row 3.
    if (select < 0 && oldIndex >= 0) {
        select = std::min(oldIndex, listDeckCards->count() - 1);
        while (select >= 0 && select < listDeckCards->count() &&
               !IsCardLine(listDeckCards->item(select)))
            ++select;
        if (select >= listDeckCards->count()) {
            // No card line follows, so look upwards from the end. If there is none at all, select
            // ends at -1 and the selection is cleared.
            select = listDeckCards->count() - 1;
            while (select >= 0 && !IsCardLine(listDeckCards->item(select))) --select;
        }
    }
    if (select >= 0) {
        listDeckCards->setCurrentRow(select, QItemSelectionModel::ClearAndSelect);
    } else {
        listDeckCards->setCurrentRow(-1);
    }
    UpdateButtons();
}

void dlgDeckEditor::UpdateButtons() {
    // Up and Down move lines in the deck's own order, which only that order shows.
    const bool ordered = sort_ == DeckSort::DeckOrder && grouping_ == DeckGrouping::None;
    // Command3_Click and Command4_Click check this enabled state too, so it also holds when they
    // are called without the button.
    Command3->setEnabled(ordered);
    Command4->setEnabled(ordered);
}

// The order matters: RefreshDeckList fills cards_ and sideCards_, and UpdatePanels passes them on.
// The other way round the panels would show the deck from before the edit.
void dlgDeckEditor::DeckChanged() {
    RefreshDeckList();
    UpdatePanels();
}

void dlgDeckEditor::UpdatePanels() {
    // The statistics panel is updated each time, while the other three are null until first shown
    // and are skipped until then.
    panelStats->SetStats(ComputeDeckStats(cards_));
    if (odds_ != nullptr)
        odds_->SetDeck(cards_);
    if (hands_ != nullptr)
        hands_->SetDeck(deck.Entries());
    if (visual_ != nullptr)
        visual_->SetDeck(cards_, sideCards_);
}

// --- editing ---

void dlgDeckEditor::AddSelectedCard() {
    const int line = SelectedDBLine();
    if (line < 0)
        return;
    // Adding a card from a filtered list shows that the search was useful, so it is remembered
    // even though the box may not have lost the focus since.
    if (model_->Filtered())
        RememberSearch();
    deck.AddCard(std::string(model_->NameBytes(line)));
    DeckChanged();
}

void dlgDeckEditor::AddSelectedCardToSideboard() {
    const int line = SelectedDBLine();
    if (line < 0)
        return;
    if (model_->Filtered())
        RememberSearch();
    AddCard(1, std::string(model_->NameBytes(line)));
}

// Part() takes any number other than 1 as the deck.
void dlgDeckEditor::AddCard(int part, const std::string& name) {
    Part(part).AddCard(name);
    DeckChanged();
}

void dlgDeckEditor::RemoveCard(int part, const std::string& name) {
    Deck& d = Part(part);
    const int position = PositionOf(d, name);
    if (position == 0)
        return;
    // GetAt makes the entry current, and both CardQty calls work on the current entry, so it has
    // to come first.
    d.GetAt(static_cast<Int16>(position));
    const Int16 qty = d.CardQty();
    // A quantity already at the 16-bit floor stays there rather than wrapping to the top.
    if (qty > std::numeric_limits<Int16>::min())
        d.CardQty(static_cast<Int16>(qty - 1));
    DeckChanged();
}

// Moves one copy: 4 in the deck and 1 in the sideboard become 3 and 2. fromPart must be 0 or 1, as
// 1 - fromPart names the other part.
void dlgDeckEditor::MoveCard(int fromPart, const std::string& name) {
    Deck& from = Part(fromPart);
    const int position = PositionOf(from, name);
    if (position == 0)
        return;
    from.GetAt(static_cast<Int16>(position));
    const Int16 qty = from.CardQty();
    // Unlike RemoveCard this stops at zero; going on would add a copy to the other part that the
    // first one does not have.
    if (qty <= 0)
        return;  // no copy to move
    from.CardQty(static_cast<Int16>(qty - 1));
    Part(1 - fromPart).AddCard(name);
    DeckChanged();
}

void dlgDeckEditor::Command1_Click() {
    if (const auto line = SelectedDeckLine())
        RemoveCard(line->part, line->name);
}

void dlgDeckEditor::Command3_Click() {
    const auto line = SelectedDeckLine();
    // A place in the deck's order means nothing to the user while the list is sorted or grouped,
    // so the move is refused then.
    if (!line || !Command3->isEnabled())
        return;
    Deck& d = Part(line->part);
    d.GetAt(line->position);
    d.MoveTo(static_cast<Int16>(line->position - 1));
    // The refresh selects the card again by name, so pressing Up repeatedly carries the same card
    // further.
    RefreshDeckList();
}

void dlgDeckEditor::Command4_Click() {
    const auto line = SelectedDeckLine();
    if (!line || !Command4->isEnabled())
        return;
    Deck& d = Part(line->part);
    d.GetAt(line->position);
    // The same move the other way; the ends of the deck are left to Deck::MoveTo.
    d.MoveTo(static_cast<Int16>(line->position + 1));
    RefreshDeckList();
}

void dlgDeckEditor::AddCopyOfSelected() {
    if (const auto line = SelectedDeckLine())
        AddCard(line->part, line->name);
}

void dlgDeckEditor::MoveSelectedToOtherPart() {
    if (const auto line = SelectedDeckLine())
        MoveCard(line->part, line->name);
}

// --- keys, menus and drops ---

bool dlgDeckEditor::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        // The list handlers' answer is returned as it is: true ends the key here, false lets the
        // list handle it, as with the arrow keys.
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == listDBCards)
            return DatabaseListKey(key);
        if (watched == listDeckCards)
            return DeckListKey(key);
        if (watched == txtDBSearch &&
            ((key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier) ||
             key->key() == Qt::Key_F4)) {
            actRecentSearches->trigger();
            return true;
        }
    } else if (type == QEvent::FocusOut) {
        // These two do their work and fall through to the base class, so the widget still gets its
        // own FocusOut.
        if (watched == txtDBSearch)
            RememberSearch();
        else if (watched == txtComments)
            TakeSideboardFromComments();
    } else if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
        // Qt sends drag and drop events to the viewport of a scrolling widget, while keys go to
        // the list itself, hence the two kinds of comparison.
        if (watched == listDeckCards->viewport())
            return DropOnDeckList(event);
        if (watched == listDBCards->viewport())
            return DropOnDatabaseList(event);
    } else if (type == QEvent::Resize && watched == client_) {
        LayOutLeft();
    }
    return QDialog::eventFilter(watched, event);
}

bool dlgDeckEditor::DatabaseListKey(QKeyEvent* key) {
    // The commands are tested before the printable characters below, because "+" is printable and
    // would otherwise start a search.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
        key->text() == QStringLiteral("+")) {
        AddSelectedCard();
        return true;
    }
    if (key->key() == Qt::Key_B && key->modifiers() == Qt::ControlModifier) {
        AddSelectedCardToSideboard();
        return true;
    }
    if (IsPopupKey(*key)) {
        // Without a current line the rectangle is null, and the menu opens at the list's top left
        // corner.
        const QRect at = listDBCards->visualRect(listDBCards->currentIndex());
        DatabaseListMenu(
            listDBCards->viewport()->mapToGlobal(at.isNull() ? QPoint() : at.center()));
        return true;
    }
    const QString text = key->text();
    // Arrow keys have no text and Ctrl combinations give control characters, so both fall through
    // to the list.
    if (!text.isEmpty() && text.at(0).isPrint()) {
        // Typing a name while the list has the focus starts a search with that letter.
        txtDBSearch->setFocus();
        txtDBSearch->clear();
        // The key was sent to the list, so its text is put in by hand; the keys after it reach the
        // box through the focus.
        txtDBSearch->insert(text);
        return true;
    }
    return false;
}

bool dlgDeckEditor::DeckListKey(QKeyEvent* key) {
    const int k = key->key();
    // Compared by the text typed, so "+" works from the keypad and from any keyboard layout.
    if (key->text() == QStringLiteral("+") || k == Qt::Key_Insert) {
        AddCopyOfSelected();
        return true;
    }
    if (key->text() == QStringLiteral("-") || k == Qt::Key_Delete) {
        Command1_Click();
        return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (const auto line = SelectedDeckLine(); line && showCardInfo)
            showCardInfo(line->name);
        // Taken even when no card is selected, so that Enter does not go on to the dialog, where
        // it could press a default button.
        return true;
    }
    if (k == Qt::Key_B && key->modifiers() == Qt::ControlModifier) {
        MoveSelectedToOtherPart();
        return true;
    }
    if (IsPopupKey(*key)) {
        const QRect at = listDeckCards->visualItemRect(listDeckCards->currentItem());
        DeckListMenu(listDeckCards->viewport()->mapToGlobal(at.isNull() ? QPoint() : at.center()));
        return true;
    }
    return false;
}

namespace {

// The part a drop onto the deck list goes to: the part of the line under it, else the deck.
int PartAtDrop(const QListWidget* list, const QPoint& at) {
    const QListWidgetItem* item = list->itemAt(at);
    // Title lines carry their part as well, so a drop on the sideboard's title goes to the
    // sideboard. With no sideboard lines to aim at, a drop goes to the deck.
    return item != nullptr ? item->data(kPartRole).toInt() : 0;
}

}  // namespace

bool dlgDeckEditor::DropOnDeckList(QEvent* event) {
    // The drag enter and drag move events derive from QDropEvent, so this one cast fits all three
    // types that eventFilter passes in.
    auto* drop = static_cast<QDropEvent*>(event);
    const QPoint at = drop->position().toPoint();
    const int part = PartAtDrop(listDeckCards, at);
    const auto card = DraggedDatabaseCard(drop->mimeData());
    const auto face = DraggedDeckCard(drop->mimeData());
    // A database card may go to either part, a deck card just to the part it is not in. DragEnter
    // takes a deck card even over its own part, because Qt sends no moves to a widget that refused
    // the enter; each move then decides by the line under the pointer.
    const bool welcome =
        card || (face && event->type() == QEvent::DragEnter) || (face && face->part != part);
    if (!welcome) {
        event->ignore();
        return true;
    }
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop) {
        // If card is empty then face is set, since welcome needs one of the two.
        if (card)
            AddCard(part, *card);
        else
            MoveCard(face->part, face->name);
    }
    return true;
}

bool dlgDeckEditor::DropOnDatabaseList(QEvent* event) {
    auto* drop = static_cast<QDropEvent*>(event);
    // Dragging a card from the deck back to the card list takes one copy out of its part. Anything
    // else, a card of this list included, is refused.
    const auto face = DraggedDeckCard(drop->mimeData());
    if (!face) {
        event->ignore();
        return true;
    }
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        RemoveCard(face->part, face->name);
    return true;
}

void dlgDeckEditor::DatabaseListMenu(const QPoint& globalPos) {
    const int line = SelectedDBLine();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("popupDatabase"));
    QAction* add =
        menu.addAction(tr("Add to the &Deck\tEnter"), this, &dlgDeckEditor::AddSelectedCard);
    QAction* side = menu.addAction(tr("Add to the &Sideboard\tCtrl+B"), this,
                                   &dlgDeckEditor::AddSelectedCardToSideboard);
    QAction* view = menu.addAction(tr("&View Card..."), this, [this, line] {
        if (line >= 0 && showCardInfo)
            showCardInfo(std::string(model_->NameBytes(line)));
    });
    // The menu opens without a selection too, with these entries greyed out.
    for (QAction* a : {add, side, view}) a->setEnabled(line >= 0);
    // exec() returns once the menu is closed, so the menu can live on the stack.
    menu.exec(globalPos);
}

void dlgDeckEditor::DeckListMenu(const QPoint& globalPos) {
    const auto line = SelectedDeckLine();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("popupDeckLine"));
    QAction* add = menu.addAction(tr("&Add One Copy\t+"), this, &dlgDeckEditor::AddCopyOfSelected);
    QAction* remove =
        menu.addAction(tr("&Remove One Copy\tDel"), this, &dlgDeckEditor::Command1_Click);
    // The label names the part the copy would go to, so it depends on the selected line's part.
    QAction* move =
        menu.addAction(line && line->part == 1 ? tr("&Move One to the Deck\tCtrl+B")
                                               : tr("&Move One to the Sideboard\tCtrl+B"),
                       this, &dlgDeckEditor::MoveSelectedToOtherPart);
    QAction* view = menu.addAction(tr("&View Card...\tEnter"), this, [this, line] {
        if (line && showCardInfo)
            showCardInfo(line->name);
    });
    for (QAction* a : {add, remove, move, view}) a->setEnabled(line.has_value());
    menu.addSeparator();
    // addMenu does not take ownership, so these shared submenus outlive the local menu.
    menu.addMenu(menuSortBy);
    menu.addMenu(menuGroupBy);
    menu.exec(globalPos);
}

void dlgDeckEditor::FaceMenu(int item, const QPoint& globalPos) {
    // The faces panel is null until it is first shown, and the item number may be out of range;
    // either way no menu opens.
    CardFacesView* faces = visual_ != nullptr ? visual_->viewDeck : nullptr;
    if (faces == nullptr || item < 0 || item >= faces->Count())
        return;
    // The face is copied and the actions capture that copy. They work on the face clicked, not on
    // the deck list's selection, and do not depend on item numbers, which an edit can shift.
    const FaceItem face = faces->Item(item);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("popupFace"));
    menu.addAction(tr("&Add One Copy\t+"), this, [this, face] { AddCard(face.part, face.name); });
    menu.addAction(tr("&Remove One Copy\tDel"), this,
                   [this, face] { RemoveCard(face.part, face.name); });
    menu.addAction(face.part == 1 ? tr("&Move One to the Deck\tCtrl+B")
                                  : tr("&Move One to the Sideboard\tCtrl+B"),
                   this, [this, face] { MoveCard(face.part, face.name); });
    menu.addAction(tr("&View Card...\tEnter"), this, [this, face] {
        if (showCardInfo)
            showCardInfo(face.name);
    });
    menu.exec(globalPos);
}

void dlgDeckEditor::ConnectFaces(CardFacesView* faces, bool editable) {
    connect(faces, &CardFacesView::activated, this, [this, faces](int i) {
        if (i >= 0 && i < faces->Count() && showCardInfo)
            showCardInfo(faces->Item(i).name);
    });
    // A view that is not editable can show a card's details but gets no connection that changes
    // the deck.
    if (!editable)
        return;
    // The item is looked up when the signal arrives, so its number is read against what the view
    // holds at that moment.
    connect(faces, &CardFacesView::addRequested, this,
            [this, faces](int i) { AddCard(faces->Item(i).part, faces->Item(i).name); });
    connect(faces, &CardFacesView::removeRequested, this,
            [this, faces](int i) { RemoveCard(faces->Item(i).part, faces->Item(i).name); });
    connect(faces, &CardFacesView::moveRequested, this,
            [this, faces](int i) { MoveCard(faces->Item(i).part, faces->Item(i).name); });
    connect(faces, &CardFacesView::contextMenuRequested, this, &dlgDeckEditor::FaceMenu);
    connect(faces, &CardFacesView::cardDropped, this,
            [this](const QByteArray& name, int part) { AddCard(part, name.toStdString()); });
    // The target part is not needed: MoveCard goes to the part that is not the source.
    connect(faces, &CardFacesView::faceMoved, this,
            [this](const QByteArray& name, int from, int) { MoveCard(from, name.toStdString()); });
}

}  // namespace tabrillo
