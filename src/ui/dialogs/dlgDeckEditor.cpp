#include "ui/dialogs/dlgDeckEditor.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

#include "carddata/AtomicFile.h"
#include "carddata/DeckExport.h"
#include "carddata/qt/DeckFiles.h"
#include "core/table/Tokenizer.h"
#include "ui/common/ByteText.h"
#include "ui/common/Settings.h"
#include "ui/dialogs/CardNameModel.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/dialogs/Twips.h"

namespace tabrillo {

namespace {

const char* const kDeckFilters = "Deck files(*.dec)|*.dec|All files(*.*)|*.*";
const char* const kTextListFilters = "Text deck lists(*.txt)|*.txt|All files(*.*)|*.*";
const char* const kCodFilters = "Cockatrice decks(*.cod)|*.cod|All files(*.*)|*.*";
constexpr int kNameRole = Qt::UserRole;  // the entry's name as bytes

QLabel* Caption(const QString& text, QWidget* parent, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent, QRect geometry) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // Enter belongs to the lists and the search box here, never to a button.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

dlgDeckEditor::dlgDeckEditor(ICardDatabase& db, QWidget* parent)
    : QDialog(parent), db_(db), model_(new CardNameModel(this)) {
    setObjectName(QStringLiteral("dlgDeckEditor"));
    BuildMenu();
    BuildControls();
    Load();
}

dlgDeckEditor::~dlgDeckEditor() = default;

void dlgDeckEditor::BuildMenu() {
    menuBar = new QMenuBar(this);
    menuFile = menuBar->addMenu(QStringLiteral("&File"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuNewDeck = menuFile->addAction(QStringLiteral("&New Deck"));
    menuNewDeck->setObjectName(QStringLiteral("menuNewDeck"));
    menuFileOpen = menuFile->addAction(QStringLiteral("&Open Deck..."));
    menuFileOpen->setObjectName(QStringLiteral("menuFileOpen"));
    menuFileSave = menuFile->addAction(QStringLiteral("&Save Deck"));
    menuFileSave->setObjectName(QStringLiteral("menuFileSave"));
    menuFileSaveAs = menuFile->addAction(QStringLiteral("Save Deck &As..."));
    menuFileSaveAs->setObjectName(QStringLiteral("menuFileSaveAs"));
    menuExport = menuFile->addMenu(QStringLiteral("&Export"));
    menuExport->setObjectName(QStringLiteral("menuExport"));
    menuExportText = menuExport->addAction(QStringLiteral("&Text Deck List..."));
    menuExportText->setObjectName(QStringLiteral("menuExportText"));
    menuExportCod = menuExport->addAction(QStringLiteral("&Cockatrice Deck (.cod)..."));
    menuExportCod->setObjectName(QStringLiteral("menuExportCod"));
    menuFile->addSeparator();
    menuExit = menuFile->addAction(QStringLiteral("E&xit"));
    menuExit->setObjectName(QStringLiteral("menuExit"));
    connect(menuNewDeck, &QAction::triggered, this, &dlgDeckEditor::menuNewDeck_Click);
    connect(menuFileOpen, &QAction::triggered, this, &dlgDeckEditor::menuFileOpen_Click);
    connect(menuFileSave, &QAction::triggered, this, &dlgDeckEditor::menuFileSave_Click);
    connect(menuFileSaveAs, &QAction::triggered, this, &dlgDeckEditor::menuFileSaveAs_Click);
    connect(menuExportText, &QAction::triggered, this, &dlgDeckEditor::menuExportText_Click);
    connect(menuExportCod, &QAction::triggered, this, &dlgDeckEditor::menuExportCod_Click);
    connect(menuExit, &QAction::triggered, this, &QDialog::reject);
}

void dlgDeckEditor::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    auto* client = new QWidget(this);
    client->setFixedSize(Tw(8205), Tw(4800));
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    move(Tw(270), Tw(690));

    Frame1 = new QGroupBox(QStringLiteral("Card Database"), client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(TwRect(120, 120, 3735, 4095));
    Label1 = Caption(QStringLiteral("&Search for:"), Frame1, TwRect(120, 240, 855, 255));
    txtDBSearch = new QLineEdit(Frame1);
    txtDBSearch->setObjectName(QStringLiteral("txtDBSearch"));
    txtDBSearch->setAccessibleName(QStringLiteral("Search for"));
    txtDBSearch->setGeometry(TwRect(960, 240, 2655, 285));
    Label1->setBuddy(txtDBSearch);
    FitLabel(Label1, txtDBSearch);
    listDBCards = new QListView(Frame1);
    listDBCards->setObjectName(QStringLiteral("listDBCards"));
    listDBCards->setAccessibleName(QStringLiteral("Cards in the database"));
    listDBCards->setGeometry(TwRect(120, 840, 3495, 3180));
    // One line per name and no per-row measuring: the list opens at once for any card count.
    listDBCards->setUniformItemSizes(true);
    listDBCards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listDBCards->setSelectionMode(QAbstractItemView::SingleSelection);
    listDBCards->setModel(model_);
    Label2 = Caption(QStringLiteral("&Cards:"), Frame1, TwRect(120, 600, 1215, 255));
    Label2->setBuddy(listDBCards);

    Frame2 = new QGroupBox(QStringLiteral("Deck"), client);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(TwRect(4440, 120, 3495, 4455));
    listDeckCards = new QListWidget(Frame2);
    listDeckCards->setObjectName(QStringLiteral("listDeckCards"));
    listDeckCards->setAccessibleName(QStringLiteral("Cards in the deck"));
    listDeckCards->setGeometry(TwRect(120, 1080, 3135, 2790));
    lblDeck = Caption(QStringLiteral("&Deck:"), Frame2, TwRect(120, 840, 1335, 255));
    // The count replaces the caption at run time: room for it over the whole list.
    lblDeck->resize(Tw(3135), lblDeck->height());
    lblDeck->setObjectName(QStringLiteral("lblDeck"));
    lblDeck->setBuddy(listDeckCards);
    Label4 = Caption(QStringLiteral("C&omments:"), Frame2, TwRect(120, 240, 855, 255));
    txtComments = new QPlainTextEdit(Frame2);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    txtComments->setAccessibleName(QStringLiteral("Comments"));
    txtComments->setGeometry(TwRect(1080, 240, 2175, 495));
    txtComments->setTabChangesFocus(true);
    Label4->setBuddy(txtComments);
    FitLabel(Label4, txtComments);
    Command3 = Button(QStringLiteral("&Up"), "Command3", Frame2, TwRect(120, 3960, 735, 375));
    Command4 = Button(QStringLiteral("&Down"), "Command4", Frame2, TwRect(960, 3960, 735, 375));
    Command1 = Button(QStringLiteral("&Remove"), "Command1", Frame2, TwRect(1800, 3960, 855, 375));
    Command5 = Button(QStringLiteral("+"), "Command5", client, TwRect(3960, 2160, 375, 375));
    Command6 = Button(QStringLiteral(">>"), "Command6", client, TwRect(3960, 2640, 375, 375));

    setTabOrder(txtDBSearch, listDBCards);
    setTabOrder(listDBCards, listDeckCards);
    setTabOrder(listDeckCards, txtComments);
    setTabOrder(txtComments, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command1);
    setTabOrder(Command1, Command5);
    setTabOrder(Command5, Command6);

    connect(Command5, &QPushButton::clicked, this, &dlgDeckEditor::AddSelectedCard);
    connect(Command6, &QPushButton::clicked, this, &dlgDeckEditor::AddSelectedCard);
    connect(Command1, &QPushButton::clicked, this, &dlgDeckEditor::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &dlgDeckEditor::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &dlgDeckEditor::Command4_Click);
    connect(txtDBSearch, &QLineEdit::textChanged, this,
            [this](const QString& text) { SelectDBLine(FindInList(text)); });
    connect(txtDBSearch, &QLineEdit::returnPressed, this, [this] {
        AddSelectedCard();
        listDBCards->setFocus();
    });
    connect(listDBCards, &QListView::doubleClicked, this, [this] {
        const int line = SelectedDBLine();
        if (line >= 0 && showCardInfo)
            showCardInfo(std::string(model_->NameBytes(line)));
    });
    listDBCards->installEventFilter(this);
}

void dlgDeckEditor::Load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    model_->Load(db_);
    QApplication::restoreOverrideCursor();
    menuNewDeck_Click();
}

bool dlgDeckEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == listDBCards && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->text() == QStringLiteral("+")) {
            AddSelectedCard();
            return true;
        }
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).isPrint()) {
            // Typing a name while the list has the focus starts a search with that letter.
            txtDBSearch->setFocus();
            txtDBSearch->clear();
            txtDBSearch->insert(text);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void dlgDeckEditor::keyPressEvent(QKeyEvent* event) {
    // Only Exit and the close box leave the editor; Esc would drop an unsaved deck unasked.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- the card list ---

int dlgDeckEditor::DBLineCount() const {
    return model_->Count();
}

QString dlgDeckEditor::DBLine(int line) const {
    return model_->Name(line);
}

int dlgDeckEditor::SelectedDBLine() const {
    const QModelIndexList rows = listDBCards->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void dlgDeckEditor::SelectDBLine(int line) {
    if (line < 0 || line >= model_->Count()) {
        listDBCards->clearSelection();
        return;
    }
    const QModelIndex index = model_->index(line);
    listDBCards->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    listDBCards->scrollTo(index);
}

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
            lo = (lo == mid) ? hi : mid;
        }
    }
    return static_cast<Int16>(lo);
}

// --- the deck ---

QString dlgDeckEditor::CountText(int total) {
    return QStringLiteral("&Deck (") + QString::number(total) + QStringLiteral(" cards):");
}

QString dlgDeckEditor::TitleFor(const QString& path) {
    return (path.isEmpty() ? QStringLiteral("Noname") : QFileInfo(path).fileName()) +
           QStringLiteral(" - Deck Editor");
}

QString dlgDeckEditor::ImportTitleFor(const QString& path) {
    return QFileInfo(path).fileName() + QStringLiteral(" (imported) - Deck Editor");
}

void dlgDeckEditor::RefreshDeckList() {
    const int oldIndex = listDeckCards->currentRow();
    QByteArray oldName;
    if (oldIndex >= 0 && listDeckCards->item(oldIndex)->isSelected()) {
        oldName = listDeckCards->item(oldIndex)->data(kNameRole).toByteArray();
    }
    const int oldSelected = oldName.isNull() ? -1 : oldIndex;
    listDeckCards->clear();
    int total = 0;
    int newIndex = -1;
    for (bool more = deck.GetFirst(); more; more = deck.GetNext()) {
        total += deck.CardQty();
        const std::string& name = deck.CardName();
        auto* item = new QListWidgetItem(QString::number(deck.CardQty()) + QLatin1Char(' ') +
                                         FromBytes(name));
        const QByteArray bytes(name.data(), static_cast<qsizetype>(name.size()));
        item->setData(kNameRole, bytes);
        listDeckCards->addItem(item);
        if (!oldName.isNull() && bytes == oldName)
            newIndex = listDeckCards->count() - 1;
    }
    lblDeck->setText(CountText(total));
    int select = newIndex;
    if (select < 0) {
        select = oldSelected >= listDeckCards->count() ? listDeckCards->count() - 1 : oldSelected;
    }
    if (select >= 0) {
        listDeckCards->setCurrentRow(select, QItemSelectionModel::ClearAndSelect);
    } else {
        listDeckCards->setCurrentRow(-1);
    }
}

void dlgDeckEditor::AddSelectedCard() {
    const int line = SelectedDBLine();
    if (line < 0)
        return;
    deck.AddCard(std::string(model_->NameBytes(line)));
    RefreshDeckList();
}

namespace {

int SelectedRow(const QListWidget* list) {
    const int row = list->currentRow();
    return row >= 0 && list->item(row)->isSelected() ? row : -1;
}

}  // namespace

void dlgDeckEditor::Command1_Click() {
    const int i = SelectedRow(listDeckCards);
    if (i < 0)
        return;
    deck.GetAt(static_cast<Int16>(i + 1));
    const Int16 qty = deck.CardQty();
    // A quantity already at the 16-bit floor stays there rather than wrapping to the top.
    if (qty > std::numeric_limits<Int16>::min())
        deck.CardQty(static_cast<Int16>(qty - 1));
    RefreshDeckList();
}

void dlgDeckEditor::Command3_Click() {
    const int i = SelectedRow(listDeckCards);
    if (i < 0)
        return;
    deck.GetAt(static_cast<Int16>(i + 1));
    deck.MoveTo(static_cast<Int16>(i));
    RefreshDeckList();
}

void dlgDeckEditor::Command4_Click() {
    const int i = SelectedRow(listDeckCards);
    if (i < 0)
        return;
    deck.GetAt(static_cast<Int16>(i + 1));
    deck.MoveTo(static_cast<Int16>(i + 2));
    RefreshDeckList();
}

// --- files ---

void dlgDeckEditor::menuNewDeck_Click() {
    deck.InitNew();
    txtComments->clear();
    RefreshDeckList();
    setWindowTitle(TitleFor(QString()));
}

void dlgDeckEditor::menuFileOpen_Click() {
    const QString path = fileDialog(
        this, {QStringLiteral("Open Deck"), QStringLiteral("dec"),
               FiltersFromPairs(QString::fromLatin1(kDeckFilters)), false, Settings::DeckFolder()});
    if (path.isEmpty())
        return;
    OpenDeck(path);
}

Result dlgDeckEditor::OpenDeck(const QString& path) {
    DeckFileRead read;
    Result result = ReadAnyDeckFile(PathBytes(path), db_, &read);
    if (!result) {
        ShowError(QStringLiteral("The deck could not be opened.\n") + FromBytes(result.message()));
        return result;
    }
    LoadDeck(read, PathBytes(path), &deck);
    RefreshDeckList();
    txtComments->setPlainText(FromBytes(ReplaceAll(deck.Comments, "\r\n", "\n")));
    setWindowTitle(read.format == DeckFormat::Native ? TitleFor(path) : ImportTitleFor(path));
    Settings::RememberDeckFolder(path);
    ShowImportReport(this, path, read, showImportReport);
    return result;
}

void dlgDeckEditor::menuFileSave_Click() {
    Save(deck.Filename.empty());
}

void dlgDeckEditor::menuFileSaveAs_Click() {
    Save(true);
}

void dlgDeckEditor::Save(bool askName) {
    QString path = QFile::decodeName(QByteArray::fromStdString(deck.Filename));
    if (askName) {
        path = fileDialog(
            this, {QStringLiteral("Save Deck As"), QStringLiteral("dec"),
                   FiltersFromPairs(QString::fromLatin1(kDeckFilters)), true, Settings::DeckFolder()});
        if (path.isEmpty())
            return;
    }
    SaveDeckAs(path);
}

void dlgDeckEditor::TakeComments() {
    deck.Comments =
        ToBytes(txtComments->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

Result dlgDeckEditor::SaveDeckAs(const QString& path) {
    const std::string oldFilename = deck.Filename;
    const QString oldTitle = windowTitle();
    deck.Filename = PathBytes(path);
    setWindowTitle(TitleFor(path));
    TakeComments();
    Result result = deck.SaveFile();
    if (!result) {
        // The deck stays as it is; the title keeps naming the file the deck was last saved in.
        deck.Filename = oldFilename;
        setWindowTitle(oldTitle);
        ShowError(QStringLiteral("The deck could not be saved.\n") + FromBytes(result.message()));
    } else {
        Settings::RememberDeckFolder(path);
    }
    return result;
}

void dlgDeckEditor::menuExportText_Click() {
    Export(DeckFormat::TextList);
}

void dlgDeckEditor::menuExportCod_Click() {
    Export(DeckFormat::Cod);
}

void dlgDeckEditor::Export(DeckFormat format) {
    const bool cod = format == DeckFormat::Cod;
    const QString path = fileDialog(
        this, {cod ? QStringLiteral("Export Deck as .cod") : QStringLiteral("Export Deck as Text"),
               cod ? QStringLiteral("cod") : QStringLiteral("txt"),
               FiltersFromPairs(QString::fromLatin1(cod ? kCodFilters : kTextListFilters)), true,
               Settings::DeckFolder()});
    if (path.isEmpty())
        return;
    ExportDeck(path, format);
}

Result dlgDeckEditor::ExportDeck(const QString& path, DeckFormat format) {
    TakeComments();
    std::string error;
    const std::optional<std::string> content =
        format == DeckFormat::Cod
            ? FormatCodDeck(deck, ToBytes(QFileInfo(path).completeBaseName()), &error)
            : FormatTextDeckList(deck, &error);
    Result result = content ? ReplaceFileContents(PathBytes(path), *content)
                            : Result::Error(PathBytes(path) + ": cannot export: " + error);
    if (!result) {
        ShowError(QStringLiteral("The deck could not be exported.\n") +
                  FromBytes(result.message()));
    }
    return result;
}

void dlgDeckEditor::ShowError(const QString& text) {
    if (showError) {
        showError(text);
    } else {
        Notify(this, QMessageBox::Warning, text);
    }
}

void ShowDeckEditor(ICardDatabase& db, QWidget* parent,
                    const std::function<void(const std::string&)>& showCardInfo,
                    const QString& deckFile) {
    dlgDeckEditor editor(db, parent);
    editor.showCardInfo = showCardInfo;
    // Opened once the editor is on the screen, so a refusal shows over it.
    if (!deckFile.isEmpty())
        QTimer::singleShot(0, &editor, [&editor, deckFile] { editor.OpenDeck(deckFile); });
    editor.exec();
}

}  // namespace tabrillo
