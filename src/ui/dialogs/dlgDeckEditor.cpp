/*
 * Builds and runs the deck editor, a modal dialog with a searchable list of database cards and the
 * deck on the left, and tabs for statistics, draw odds, sample hands and a visual deck on the
 * right. The constructor builds menu, controls and tabs in that order, because each stage uses
 * widgets of the one before, then loads the card names and starts an empty deck. Three tab pages
 * are made on first use and are handed the current cards at that moment. Sideboard cards live
 * apart from the comments while editing: opening a deck splits them out of its comments, and
 * saving or exporting joins them in again. File operations return a Result and report failures
 * through ShowError, and card details and help go through callbacks the caller sets.
 */
#include "ui/dialogs/dlgDeckEditor.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPolygonF>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "carddata/AtomicFile.h"
#include "carddata/DeckExport.h"
#include "carddata/qt/DeckFiles.h"
#include "core/table/Tokenizer.h"
#include "deckbuild/CardSearchIndex.h"
#include "ui/common/ByteText.h"
#include "ui/common/Settings.h"
#include "ui/dialogs/CardNameModel.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/dialogs/Twips.h"
#include "ui/dialogs/deck/CardFacesView.h"
#include "ui/dialogs/deck/DeckStatsPanel.h"
#include "ui/dialogs/deck/DrawOddsPanel.h"
#include "ui/dialogs/deck/SampleHandPanel.h"
#include "ui/dialogs/deck/VisualDeckPanel.h"

namespace tabrillo {

namespace {

// Caption and pattern alternate, separated by bars: two filters make four fields. FiltersFromPairs
// turns the string into what the file dialog takes, so a new filter must add both halves.
const char* const kDeckFilters = "Deck files(*.dec)|*.dec|All files(*.*)|*.*";
const char* const kTextListFilters = "Text deck lists(*.txt)|*.txt|All files(*.*)|*.*";
const char* const kCodFilters = "Cockatrice decks(*.cod)|*.cod|All files(*.*)|*.*";

// The design's client area; the lists grow downwards with a taller window.
constexpr int kClientWidth = 8205;
// Width and height are in design units and go through Tw() before use. LayOutLeft measures a
// taller window against this height, so changing it also shifts the controls placed from the
// bottom.
constexpr int kClientHeight = 4800;
// Room for the panels beside the deck in a first window.
constexpr int kToolsWidth = 400;
// Unlike the design sizes, the tool sizes are added without Tw(). With 0 here, the std::max in
// BuildTools comes out as the design height.
constexpr int kToolsHeight = 0;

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

// A small arrow pointing down, drawn for both plain and dense screens.
QIcon MakeDropDownIcon(const QPalette& palette) {
    QIcon icon;
    // One drawing serves both densities: the pixmaps are 16x16 and 32x32 pixels, but with the
    // device pixel ratio set before the painter starts, the coordinates below stay in a 16x16
    // square. The triangle runs from (4,6) to (12,6) with its tip at (8,11).
    for (const qreal dpr : {1.0, 2.0}) {
        QPixmap pixmap(QSize(16, 16) * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette.color(QPalette::Text));
        p.drawPolygon(QPolygonF({QPointF(4, 6), QPointF(12, 6), QPointF(8, 11)}));
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Drawn on the first call and shared from then on, so the arrow has the text colour of the palette
// passed at that first call.
const QIcon& DropDownIcon(const QPalette& palette) {
    static const QIcon icon = MakeDropDownIcon(palette);
    return icon;
}

// A menu of choices of which one holds, each with its value as data.
template <class T>
QActionGroup* ChoiceMenu(QMenu* menu, const std::vector<std::pair<QString, T>>& choices,
                         const char* namePrefix, T chosen) {
    // An action group is exclusive by default, which is what keeps a single choice ticked. Each
    // action carries its value as an int, which the triggered handler casts back to the enum, and
    // is named by prefix and position, so the first sort choice is menuSortBy0. Reordering the
    // choices changes those names but not the values.
    auto* group = new QActionGroup(menu);
    int n = 0;
    for (const auto& [caption, value] : choices) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(namePrefix) + QString::number(n++));
        a->setCheckable(true);
        a->setChecked(value == chosen);
        a->setData(static_cast<int>(value));
        group->addAction(a);
    }
    return group;
}

}  // namespace

// The saved sort and grouping are read before BuildMenu, which ticks the matching choices.
// BuildControls puts the menu bar into the layout, and BuildTools then adds the tabs to that
// layout and chains them after Command6. Load comes last because it ends by starting a new deck,
// which clears the comments box. The database and painter are held by reference and must outlive
// the dialog.
dlgDeckEditor::dlgDeckEditor(ICardDatabase& db, const CardPainter& painter, QWidget* parent)
    : QDialog(parent), db_(db), painter_(painter), model_(new CardNameModel(this)), facts_(db) {
    setObjectName(QStringLiteral("dlgDeckEditor"));
    sort_ = static_cast<DeckSort>(Settings::Number(setting::kDeckEditorSort, 0, 0, 4));
    grouping_ = static_cast<DeckGrouping>(Settings::Number(setting::kDeckEditorGroup, 0, 0, 3));
    BuildMenu();
    BuildControls();
    BuildTools();
    LoadRecentSearches();
    Load();
}

dlgDeckEditor::~dlgDeckEditor() = default;

void dlgDeckEditor::BuildMenu() {
    menuBar = new QMenuBar(this);
    menuFile = menuBar->addMenu(QCoreApplication::translate("tabrillo::dlgDeckEditor", "&File"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuNewDeck =
        menuFile->addAction(QCoreApplication::translate("tabrillo::dlgDeckEditor", "&New Deck"));
    menuNewDeck->setObjectName(QStringLiteral("menuNewDeck"));
    menuFileOpen = menuFile->addAction(
        QCoreApplication::translate("tabrillo::dlgDeckEditor", "&Open Deck..."));
    menuFileOpen->setObjectName(QStringLiteral("menuFileOpen"));
    menuFileSave =
        menuFile->addAction(QCoreApplication::translate("tabrillo::dlgDeckEditor", "&Save Deck"));
    menuFileSave->setObjectName(QStringLiteral("menuFileSave"));
    menuFileSaveAs = menuFile->addAction(
        QCoreApplication::translate("tabrillo::dlgDeckEditor", "Save Deck &As..."));
    menuFileSaveAs->setObjectName(QStringLiteral("menuFileSaveAs"));
    menuExport =
        menuFile->addMenu(QCoreApplication::translate("tabrillo::dlgDeckEditor", "&Export"));
    menuExport->setObjectName(QStringLiteral("menuExport"));
    menuExportText = menuExport->addAction(
        QCoreApplication::translate("tabrillo::dlgDeckEditor", "&Text Deck List..."));
    menuExportText->setObjectName(QStringLiteral("menuExportText"));
    menuExportCod = menuExport->addAction(
        QCoreApplication::translate("tabrillo::dlgDeckEditor", "&Cockatrice Deck (.cod)..."));
    menuExportCod->setObjectName(QStringLiteral("menuExportCod"));
    menuFile->addSeparator();
    menuExit = menuFile->addAction(QCoreApplication::translate("tabrillo::dlgDeckEditor", "E&xit"));
    menuExit->setObjectName(QStringLiteral("menuExit"));
    connect(menuNewDeck, &QAction::triggered, this, &dlgDeckEditor::menuNewDeck_Click);
    connect(menuFileOpen, &QAction::triggered, this, &dlgDeckEditor::menuFileOpen_Click);
    connect(menuFileSave, &QAction::triggered, this, &dlgDeckEditor::menuFileSave_Click);
    connect(menuFileSaveAs, &QAction::triggered, this, &dlgDeckEditor::menuFileSaveAs_Click);
    connect(menuExportText, &QAction::triggered, this, &dlgDeckEditor::menuExportText_Click);
    connect(menuExportCod, &QAction::triggered, this, &dlgDeckEditor::menuExportCod_Click);
    // Exit goes straight to reject(), past keyPressEvent, so swallowing Esc there does not block
    // it. reject() hides the dialog, which also stores its geometry in hideEvent.
    connect(menuExit, &QAction::triggered, this, &QDialog::reject);

    menuView = menuBar->addMenu(tr("&View"));
    menuView->setObjectName(QStringLiteral("menuView"));
    menuSortBy = menuView->addMenu(tr("&Sort the Deck By"));
    menuSortBy->setObjectName(QStringLiteral("menuSortBy"));
    sortGroup_ = ChoiceMenu<DeckSort>(menuSortBy,
                                      {{tr("&Deck Order"), DeckSort::DeckOrder},
                                       {tr("&Name"), DeckSort::Name},
                                       {tr("&Cost"), DeckSort::Cost},
                                       {tr("&Type"), DeckSort::Type},
                                       {tr("Co&lour"), DeckSort::Colour}},
                                      "menuSortBy", sort_);
    menuGroupBy = menuView->addMenu(tr("&Group the Deck By"));
    menuGroupBy->setObjectName(QStringLiteral("menuGroupBy"));
    groupGroup_ = ChoiceMenu<DeckGrouping>(menuGroupBy,
                                           {{tr("N&o Groups"), DeckGrouping::None},
                                            {tr("&Cost"), DeckGrouping::Cost},
                                            {tr("&Type"), DeckGrouping::Type},
                                            {tr("Co&lour"), DeckGrouping::Colour}},
                                           "menuGroupBy", grouping_);
    // triggered comes from the user choosing an entry, not from the setChecked calls made while
    // the menu was built, so restoring the saved choices does not run SetSort or SetGrouping.
    connect(sortGroup_, &QActionGroup::triggered, this,
            [this](QAction* a) { SetSort(static_cast<DeckSort>(a->data().toInt())); });
    connect(groupGroup_, &QActionGroup::triggered, this,
            [this](QAction* a) { SetGrouping(static_cast<DeckGrouping>(a->data().toInt())); });
}

// Creates the left part and wires it up. Controls inside client_ sit at fixed positions, not in a
// layout. Those that depend on the window height or on the search error get their final place from
// LayOutLeft, called at the end.
void dlgDeckEditor::BuildControls() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    client_ = new QWidget(this);
    // The width is fixed and the height only has a minimum, so a wider window gives its extra
    // width to the tabs while a taller one lets the lists grow.
    client_->setFixedWidth(Tw(kClientWidth));
    client_->setMinimumHeight(Tw(kClientHeight));
    layout->addWidget(client_);
    move(Tw(270), Tw(690));
    QWidget* client = client_;

    Frame1 = new QGroupBox(QCoreApplication::translate("tabrillo::dlgDeckEditor", "Card Database"),
                           client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = Caption(QCoreApplication::translate("tabrillo::dlgDeckEditor", "&Search for:"), Frame1,
                     TwRect(120, 240, 855, 255));
    txtDBSearch = new QLineEdit(Frame1);
    txtDBSearch->setObjectName(QStringLiteral("txtDBSearch"));
    txtDBSearch->setAccessibleName(
        QCoreApplication::translate("tabrillo::dlgDeckEditor", "Search for"));
    txtDBSearch->setGeometry(TwRect(960, 240, 2655, 285));
    txtDBSearch->setMaxLength(1000);
    txtDBSearch->setToolTip(
        tr("Card names, or t:land, o:draw, c:green, cmc<=3, pow>=2, tou=1, "
           "-word, or, parentheses. F1 tells more."));
    Label1->setBuddy(txtDBSearch);
    FitLabel(Label1, txtDBSearch);
    actRecentSearches =
        txtDBSearch->addAction(DropDownIcon(palette()), QLineEdit::TrailingPosition);
    actRecentSearches->setObjectName(QStringLiteral("actRecentSearches"));
    // The button shows its arrow alone; its name is for the tooltip and assistive tools.
    actRecentSearches->setToolTip(tr("Recent searches (Alt+Down)"));
    // The line edit makes this button itself when the action is added and returns only the action,
    // so the button is found by its default action.
    for (QToolButton* b : txtDBSearch->findChildren<QToolButton*>()) {
        if (b->defaultAction() == actRecentSearches)
            b->setAccessibleName(tr("Recent searches"));
    }
    lblSearchError = new QLabel(Frame1);
    lblSearchError->setObjectName(QStringLiteral("lblSearchError"));
    lblSearchError->setTextFormat(Qt::RichText);
    lblSearchError->setWordWrap(true);
    // While it is hidden, LayOutLeft reserves no room for it and the card list keeps its design
    // position.
    lblSearchError->hide();
    listDBCards = new QListView(Frame1);
    listDBCards->setObjectName(QStringLiteral("listDBCards"));
    listDBCards->setAccessibleName(
        QCoreApplication::translate("tabrillo::dlgDeckEditor", "Cards in the database"));
    // One line per name and no per-row measuring: the list opens at once for any card count.
    listDBCards->setUniformItemSizes(true);
    // The first page of names is laid out and painted at once; the rest of a large database
    // follows in slices, a turn of the event loop each, so the editor opens as soon as ever.
    listDBCards->setLayoutMode(QListView::Batched);
    listDBCards->setBatchSize(256);
    listDBCards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listDBCards->setSelectionMode(QAbstractItemView::SingleSelection);
    listDBCards->setModel(model_);
    listDBCards->setDragEnabled(true);
    // DragOnly switches accepting drops off, so the viewport has to be opened for drops after this
    // call.
    listDBCards->setDragDropMode(QAbstractItemView::DragOnly);
    listDBCards->viewport()->setAcceptDrops(true);  // a face dragged back leaves the deck
    listDBCards->setContextMenuPolicy(Qt::CustomContextMenu);
    Label2 = Caption(QCoreApplication::translate("tabrillo::dlgDeckEditor", "&Cards:"), Frame1,
                     TwRect(120, 600, 1215, 255));
    Label2->setBuddy(listDBCards);
    lblMatches = new QLabel(Frame1);
    lblMatches->setObjectName(QStringLiteral("lblMatches"));
    lblMatches->setTextFormat(Qt::PlainText);
    lblMatches->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Frame2 = new QGroupBox(QCoreApplication::translate("tabrillo::dlgDeckEditor", "Deck"), client);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    listDeckCards = new QListWidget(Frame2);
    listDeckCards->setObjectName(QStringLiteral("listDeckCards"));
    listDeckCards->setAccessibleName(
        QCoreApplication::translate("tabrillo::dlgDeckEditor", "Cards in the deck"));
    listDeckCards->viewport()->setAcceptDrops(true);
    listDeckCards->setContextMenuPolicy(Qt::CustomContextMenu);
    lblDeck = Caption(QCoreApplication::translate("tabrillo::dlgDeckEditor", "&Deck:"), Frame2,
                      TwRect(120, 840, 1335, 255));
    // The count replaces the caption at run time: room for it over the whole list.
    lblDeck->resize(Tw(3135), lblDeck->height());
    lblDeck->setObjectName(QStringLiteral("lblDeck"));
    lblDeck->setBuddy(listDeckCards);
    Label4 = Caption(QCoreApplication::translate("tabrillo::dlgDeckEditor", "C&omments:"), Frame2, TwRect(120, 240, 855, 255));
    txtComments = new QPlainTextEdit(Frame2);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    txtComments->setAccessibleName(
        QCoreApplication::translate("tabrillo::dlgDeckEditor", "Comments"));
    txtComments->setGeometry(TwRect(1080, 240, 2175, 495));
    // Tab moves on to the next control instead of putting a tab character into the comments.
    txtComments->setTabChangesFocus(true);
    Label4->setBuddy(txtComments);
    FitLabel(Label4, txtComments);
    Command3 = Button(QCoreApplication::translate("tabrillo::dlgDeckEditor", "&Up"), "Command3",
                      Frame2, TwRect(120, 3960, 735, 375));
    // Alt+D belongs to the deck list's label.
    Command4 = Button(QCoreApplication::translate("tabrillo::dlgDeckEditor", "Do&wn"), "Command4",
                      Frame2, TwRect(960, 3960, 735, 375));
    Command1 = Button(QCoreApplication::translate("tabrillo::dlgDeckEditor", "&Remove"), "Command1",
                      Frame2, TwRect(1800, 3960, 855, 375));
    Command5 = Button(QStringLiteral("+"), "Command5", client, TwRect(3960, 2160, 375, 375));
    Command6 = Button(QStringLiteral(">>"), "Command6", client, TwRect(3960, 2640, 375, 375));
    // Heard as what they do, not as their signs.
    for (QPushButton* add : {Command5, Command6}) {
        add->setAccessibleName(tr("Add to the deck"));
        add->setToolTip(tr("Add one copy of the chosen card to the deck (+ or Enter)"));
    }
    Command1->setToolTip(tr("Take one copy away (- or Delete)"));

    // Each call places the second widget right after the first, so the pairs form one chain and
    // must stay in this order. BuildTools continues it from Command6 to the tabs.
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
    connect(txtDBSearch, &QLineEdit::textChanged, this, &dlgDeckEditor::ApplySearch);
    // No button here is an auto default, so Enter in the search box does just this: it remembers
    // the search, adds the selected card and moves the focus to the card list.
    connect(txtDBSearch, &QLineEdit::returnPressed, this, [this] {
        RememberSearch();
        AddSelectedCard();
        listDBCards->setFocus();
    });
    // The menu is filled anew at each opening, so it shows the searches as they are now, and it
    // drops down from the lower left corner of the search box.
    connect(actRecentSearches, &QAction::triggered, this, [this] {
        FillRecentMenu();
        menuRecentSearches->popup(txtDBSearch->mapToGlobal(txtDBSearch->rect().bottomLeft()));
    });
    connect(listDBCards, &QListView::doubleClicked, this, [this] {
        // A negative line means that no name is selected. showCardInfo is optional and is tested
        // before the call, here and for the deck list.
        const int line = SelectedDBLine();
        if (line >= 0 && showCardInfo)
            showCardInfo(std::string(model_->NameBytes(line)));
    });
    connect(listDeckCards, &QListWidget::itemDoubleClicked, this, [this] {
        if (const auto line = SelectedDeckLine(); line && showCardInfo)
            showCardInfo(line->name);
    });
    // For a scrolling list the position comes in viewport coordinates, so the viewport and not the
    // list itself must map it to the screen.
    connect(listDBCards, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        DatabaseListMenu(listDBCards->viewport()->mapToGlobal(at));
    });
    connect(listDeckCards, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { DeckListMenu(listDeckCards->viewport()->mapToGlobal(at)); });
    // Keys arrive at a list itself, but mouse and drag events arrive at its viewport, so both are
    // watched. The casts give the braced list one common element type.
    for (QObject* watched :
         {static_cast<QObject*>(listDBCards), static_cast<QObject*>(listDeckCards),
          static_cast<QObject*>(txtDBSearch), static_cast<QObject*>(txtComments),
          static_cast<QObject*>(listDBCards->viewport()),
          static_cast<QObject*>(listDeckCards->viewport()), static_cast<QObject*>(client_)}) {
        watched->installEventFilter(this);
    }
    // The frames, the two lists and the match count have no geometry until this call.
    LayOutLeft();
}

// Adds the tabs to the right of the client area and sets the window size. The layout made in
// BuildControls must exist already.
void dlgDeckEditor::BuildTools() {
    tabTools = new QTabWidget(this);
    tabTools->setObjectName(QStringLiteral("tabTools"));
    // No frame around the pages: the panel reads as part of the window, and opens faster.
    tabTools->setDocumentMode(true);
    // Statistics is the page in front when the editor opens, so it is the one built at once.
    panelStats = new DeckStatsPanel(tabTools);
    panelStats->setObjectName(QStringLiteral("panelStats"));
    tabTools->addTab(panelStats, tr("S&tatistics"));
    // The other pages are made when first shown: opening the editor stays as quick as ever.
    for (const QString& caption : {tr("Dr&aw Odds"), tr("Sample &Hand"), tr("V&isual Deck")}) {
        // Each placeholder has an empty layout without margins, into which Odds, Hands or Visual
        // later puts its panel. Those methods find their page by number, 1 to 3, so the order of
        // the captions above must match the numbers used there and in the handler below.
        auto* page = new QWidget(tabTools);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        tabTools->addTab(page, caption);
    }
    // Connected after the pages are added, because adding the first tab already emits
    // currentChanged. Page 0 needs no case, as its panel exists from the start.
    connect(tabTools, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1)
            Odds();
        else if (page == 2)
            Hands();
        else if (page == 3)
            Visual();
    });
    // The cast relies on BuildControls having made a QHBoxLayout. The stretch of 1 lets the tabs
    // take the extra width beside the fixed client area.
    static_cast<QHBoxLayout*>(layout())->addWidget(tabTools, 1);
    setTabOrder(Command6, tabTools);
    // This size stands when no geometry is stored or the stored one cannot be restored.
    resize(Tw(kClientWidth) + kToolsWidth,
           std::max(Tw(kClientHeight), kToolsHeight) + menuBar->sizeHint().height());
    // As large as the player made it last time, and still on this screen.
    const QByteArray geometry = Settings::Bytes(setting::kDeckEditorGeometry);
    if (!geometry.isEmpty() && restoreGeometry(geometry)) {
        // Caps each dimension on its own: a stored size of 1600x1200 on a screen with 1366x728
        // available becomes 1366x728, while a size that already fits stays as it is.
        if (const QScreen* s = screen())
            resize(size().boundedTo(s->availableGeometry().size()));
    }
}

// Returns the draw odds panel and builds it on the first call; the null pointer marks it as not
// yet made. Hands and Visual follow the same pattern for their pages.
DrawOddsPanel& dlgDeckEditor::Odds() {
    if (odds_ == nullptr) {
        QWidget* page = tabTools->widget(1);
        // Its two tables are taller than the design's window: a short window scrolls them.
        auto* scroll = new QScrollArea(page);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        // The scroll area would otherwise be a stop of its own for Tab, between the page tabs and
        // the panel's controls.
        scroll->setFocusPolicy(Qt::NoFocus);
        odds_ = new DrawOddsPanel(scroll);
        odds_->setObjectName(QStringLiteral("panelOdds"));
        scroll->setWidget(odds_);
        page->layout()->addWidget(scroll);
        scroll->show();  // at once, not on the next turn of the event loop
        ChainAfterTabs({odds_->cmbOddsFor, odds_->tblOnPlay, odds_->tblOnDraw});
        // Changes made before the panel existed never reached it, so it must be given the current
        // cards here.
        odds_->SetDeck(cards_);
    }
    return *odds_;
}

SampleHandPanel& dlgDeckEditor::Hands() {
    if (hands_ == nullptr) {
        QWidget* page = tabTools->widget(2);
        hands_ = new SampleHandPanel(db_, painter_, page);
        hands_->setObjectName(QStringLiteral("panelHands"));
        page->layout()->addWidget(hands_);
        hands_->show();  // at once, not on the next turn of the event loop
        ChainAfterTabs(
            {hands_->btnNewHand, hands_->btnDrawCard, hands_->btnMulligan, hands_->viewHand});
        // This panel takes the deck's own entries, while the odds and visual panels take the
        // prepared cards_.
        hands_->SetDeck(deck.Entries());
        ConnectFaces(hands_->viewHand, false);
    }
    return *hands_;
}

VisualDeckPanel& dlgDeckEditor::Visual() {
    if (visual_ == nullptr) {
        QWidget* page = tabTools->widget(3);
        visual_ = new VisualDeckPanel(db_, painter_, page);
        visual_->setObjectName(QStringLiteral("panelVisual"));
        page->layout()->addWidget(visual_);
        visual_->show();  // at once, not on the next turn of the event loop
        ChainAfterTabs({visual_->cmbGroupBy, visual_->cmbZoom, visual_->viewDeck});
        // The visual panel also receives the sideboard cards, which the other two panels made on
        // demand are not given.
        visual_->SetDeck(cards_, sideCards_);
        ConnectFaces(visual_->viewDeck, true);
    }
    return *visual_;
}

// A page made later would come last for Tab; it follows the page tabs, as the others do.
void dlgDeckEditor::ChainAfterTabs(std::initializer_list<QWidget*> stops) {
    // From the tab bar itself: the tab widget as a whole ends with its pages' controls.
    QWidget* before = tabTools->tabBar();
    // Links every stop to the one before it: for A, B and C the order becomes tab bar, A, B, C. A
    // page made later is inserted right after the tab bar, ahead of pages made earlier; controls
    // on hidden pages are passed over by Tab.
    for (QWidget* w : stops) {
        setTabOrder(before, w);
        before = w;
    }
}

// Places everything on the left from the design positions and the current height. Positions are
// computed afresh instead of being added to the present ones, so repeated calls do not make the
// controls drift.
void dlgDeckEditor::LayOutLeft() {
    // Taller than the design, the two lists take the extra room; a search error pushes the
    // card list down by its own height while it shows.
    const int more = std::max(0, client_->height() - Tw(kClientHeight));
    // isVisible() is false while a parent is still hidden, so the call from the constructor gives
    // no shift. An error 30 pixels high moves the caption and the card list down by 34.
    const int shift = lblSearchError->isVisible() ? searchErrorHeight_ + 4 : 0;
    Frame1->setGeometry(TwRect(120, 120, 3735, 4095).adjusted(0, 0, 0, more));
    lblSearchError->setGeometry(Tw(120), txtDBSearch->geometry().bottom() + 3, Tw(3495),
                                searchErrorHeight_);
    Label2->move(Tw(120), Tw(600) + shift);
    // The match count fills the space from the end of the caption to the right edge of the card
    // list, which lies at 120 + 3495 = 3615 design units.
    const int matchesLeft = Label2->geometry().right() + 6;
    lblMatches->setGeometry(matchesLeft, Label2->y(), Tw(120) + Tw(3495) - matchesLeft,
                            Label2->height());
    const QRect list = TwRect(120, 840, 3495, 3180);
    // The top moves down by the shift and the height loses the same amount, so the lower edge
    // depends on the extra height alone. With 100 pixels more and a shift of 34, the list starts
    // 34 lower and is 66 taller, ending 100 lower like its frame. The minimum of Tw(600) keeps a
    // very tall error from squeezing the list to nothing.
    listDBCards->setGeometry(list.x(), list.y() + shift, list.width(),
                             std::max(Tw(600), list.height() + more - shift));
    Frame2->setGeometry(TwRect(4440, 120, 3495, 4455).adjusted(0, 0, 0, more));
    listDeckCards->setGeometry(TwRect(120, 1080, 3135, 2790).adjusted(0, 0, 0, more));
    // The row under the deck list moves by the full extra height, as the list's lower edge does.
    // Only y changes; x stays as set in BuildControls.
    Command3->move(Command3->x(), Tw(3960) + more);
    Command4->move(Command4->x(), Tw(3960) + more);
    Command1->move(Command1->x(), Tw(3960) + more);
    // Half the extra height keeps the two add buttons near the middle between the lists.
    Command5->move(Command5->x(), Tw(2160) + more / 2);
    Command6->move(Command6->x(), Tw(2640) + more / 2);
}

// Fills the card names from the database and drops the search index, which belongs to the names
// held before. It ends with a new deck, so calling it again later would discard the one being
// edited.
void dlgDeckEditor::Load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    model_->Load(db_);
    index_.reset();
    QApplication::restoreOverrideCursor();
    menuNewDeck_Click();
}

// The geometry is taken before the base class handles the event, and BuildTools reads it back the
// next time the editor is built.
void dlgDeckEditor::hideEvent(QHideEvent* event) {
    // Exit and the close box both hide the window first.
    Settings::Set(setting::kDeckEditorGeometry, saveGeometry());
    QDialog::hideEvent(event);
}

// Handles Cancel and Help here and leaves other keys to QDialog. Help opens the search topic while
// the search box has the focus and the general topic otherwise; the key is accepted even when no
// help callback is set.
void dlgDeckEditor::keyPressEvent(QKeyEvent* event) {
    // Only Exit and the close box leave the editor; Esc would drop an unsaved deck unasked.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::HelpContents)) {
        if (showHelp)
            showHelp(txtDBSearch->hasFocus() ? kSearchHelpTopic : kHelpTopic);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- titles ---

QString dlgDeckEditor::CountText(int total) {
    // %n is replaced by the total and also selects the plural form of a translation: 60 gives
    // "&Deck (60 cards):". The ampersand has to survive translation, because it gives the deck
    // list its Alt shortcut through the label.
    return QCoreApplication::translate("tabrillo::dlgDeckEditor", "&Deck (%n cards):", nullptr,
                                       total);
}

QString dlgDeckEditor::TitleFor(const QString& path) {
    //: %1 the deck file's name.
    return QCoreApplication::translate("tabrillo::dlgDeckEditor", "%1 - Deck Editor")
        .arg(path.isEmpty() ? QCoreApplication::translate("tabrillo::dlgDeckEditor", "Noname")
                            : QFileInfo(path).fileName());
}

QString dlgDeckEditor::ImportTitleFor(const QString& path) {
    // Used for a deck read from a format other than the native one, so the title shows that the
    // named file was converted on opening.
    return QCoreApplication::translate("tabrillo::dlgDeckEditor", "%1 (imported) - Deck Editor")
        .arg(QFileInfo(path).fileName());
}

// --- files ---

void dlgDeckEditor::menuNewDeck_Click() {
    // Deck, sideboard and comments box are all emptied before DeckChanged, so whatever it
    // refreshes sees one consistent empty state.
    deck.InitNew();
    sideboard.InitNew();
    txtComments->clear();
    DeckChanged();
    setWindowTitle(TitleFor(QString()));
}

void dlgDeckEditor::menuFileOpen_Click() {
    const QString path = fileDialog(
        this,
        {QCoreApplication::translate("tabrillo::dlgDeckEditor", "Open Deck"), QStringLiteral("dec"),
         FiltersFromPairs(QString::fromLatin1(kDeckFilters)), false, Settings::DeckFolder()});
    if (path.isEmpty())
        return;
    OpenDeck(path);
}

// Reads the whole file into a separate object first, so a file that cannot be read leaves the
// deck, the sideboard and the title as they were. After that, the new deck replaces the old one,
// the views are refreshed and the folder is remembered. The import report comes last, when the
// editor already shows the new deck.
Result dlgDeckEditor::OpenDeck(const QString& path) {
    DeckFileRead read;
    Result result = ReadAnyDeckFile(PathBytes(path), db_, &read);
    if (!result) {
        ShowError(QCoreApplication::translate("tabrillo::dlgDeckEditor",
                                              "The deck could not be opened.\n%1")
                      .arg(FromBytes(result.message())));
        return result;
    }
    LoadDeck(read, PathBytes(path), &deck);
    // ShowComments adds to the sideboard and does not replace it, so the cards of the previous
    // deck must be gone first.
    sideboard.InitNew();
    ShowComments();
    DeckChanged();
    setWindowTitle(read.format == DeckFormat::Native ? TitleFor(path) : ImportTitleFor(path));
    Settings::RememberDeckFolder(path);
    ShowImportReport(this, path, read, showImportReport);
    return result;
}

// The deck's comments in the box, and its "SB:" lines as the sideboard.
void dlgDeckEditor::ShowComments() {
    // Only the box and the sideboard are filled here. deck.Comments keeps its sideboard lines
    // until TakeComments writes it anew.
    const SideboardSplit split = SplitSideboard(deck.Comments);
    for (const DeckEntry& e : split.sideboard) sideboard.AddCard(e.Name, e.Qty);
    std::string comments;
    // A line break goes between lines and not after the last one: two lines give one break, and no
    // lines give an empty box.
    for (std::size_t i = 0; i < split.comments.size(); ++i) {
        if (i > 0)
            comments += '\n';
        comments += split.comments[i];
    }
    txtComments->setPlainText(FromBytes(comments));
}

// Moves sideboard lines typed into the comments box over to the sideboard and writes the remaining
// text back. Since the lines leave the box, a second call does not add the same cards again.
void dlgDeckEditor::TakeSideboardFromComments() {
    const std::string text = ToBytes(txtComments->toPlainText());
    const SideboardSplit split = SplitSideboard(text);
    // Returning early leaves the box untouched; setPlainText would reset its cursor and undo
    // history for nothing.
    if (split.sideboard.empty())
        return;
    for (const DeckEntry& e : split.sideboard) sideboard.AddCard(e.Name, e.Qty);
    std::string rest;
    for (std::size_t i = 0; i < split.comments.size(); ++i) {
        if (i > 0)
            rest += '\n';
        rest += split.comments[i];
    }
    txtComments->setPlainText(FromBytes(rest));
    DeckChanged();
}

void dlgDeckEditor::menuFileSave_Click() {
    // A deck without a file name has nowhere to go yet, so Save then asks for one as Save As does.
    Save(deck.Filename.empty());
}

void dlgDeckEditor::menuFileSaveAs_Click() {
    Save(true);
}

void dlgDeckEditor::Save(bool askName) {
    // deck.Filename holds the name as bytes in the file system's encoding, so it is decoded before
    // it is used as a QString path.
    QString path = QFile::decodeName(QByteArray::fromStdString(deck.Filename));
    if (askName) {
        path = fileDialog(
            this, {QCoreApplication::translate("tabrillo::dlgDeckEditor", "Save Deck As"),
                   QStringLiteral("dec"), FiltersFromPairs(QString::fromLatin1(kDeckFilters)), true,
                   Settings::DeckFolder()});
        if (path.isEmpty())
            return;
    }
    SaveDeckAs(path);
}

// Brings the deck's comments up to date before it is written. Typed sideboard lines are moved out
// first, so that JoinSideboard adds those cards from the sideboard and they do not also stay in
// the text. The box separates lines with \n, and the deck gets \r\n: "a\nb" is stored as "a\r\nb".
void dlgDeckEditor::TakeComments() {
    TakeSideboardFromComments();
    deck.Comments = JoinSideboard(
        ToBytes(txtComments->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))),
        sideboard.Entries());
}

// SaveFile takes no path and writes to deck.Filename, so the new name is set beforehand and put
// back with the old title if writing fails. Comments and sideboard taken from the box stay updated
// even then. The folder is remembered only after a successful save.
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
        ShowError(QCoreApplication::translate("tabrillo::dlgDeckEditor",
                                              "The deck could not be saved.\n%1")
                      .arg(FromBytes(result.message())));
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
    // Any format other than Cod is handled as a text list, here and in ExportDeck, so a further
    // format needs its own case in both.
    const bool cod = format == DeckFormat::Cod;
    const QString path = fileDialog(
        this, {cod ? QCoreApplication::translate("tabrillo::dlgDeckEditor", "Export Deck as .cod")
                   : QCoreApplication::translate("tabrillo::dlgDeckEditor", "Export Deck as Text"),
               cod ? QStringLiteral("cod") : QStringLiteral("txt"),
               FiltersFromPairs(QString::fromLatin1(cod ? kCodFilters : kTextListFilters)), true,
               Settings::DeckFolder()});
    if (path.isEmpty())
        return;
    ExportDeck(path, format);
}

// Writes a copy in another format. The deck's file name, the window title and the remembered
// folder stay unchanged, so a later Save still goes to the deck's own file.
Result dlgDeckEditor::ExportDeck(const QString& path, DeckFormat format) {
    // Edits still sitting in the comments box would otherwise be absent from the exported deck.
    TakeComments();
    std::string error;
    // An absent value means the deck could not be formatted, with the reason in error; the target
    // file is then not written. The Cockatrice format also gets a deck name taken from the file
    // name without its last suffix: my.elves.cod gives "my.elves".
    const std::optional<std::string> content =
        format == DeckFormat::Cod
            ? FormatCodDeck(deck, ToBytes(QFileInfo(path).completeBaseName()), &error)
            : FormatTextDeckList(deck, &error);
    Result result = content ? ReplaceFileContents(PathBytes(path), *content)
                            : Result::Error(PathBytes(path) + ": cannot export: " + error);
    if (!result) {
        ShowError(QCoreApplication::translate("tabrillo::dlgDeckEditor",
                                              "The deck could not be exported.\n%1")
                      .arg(FromBytes(result.message())));
    }
    return result;
}

// A showError callback, when set, takes the place of the message box, so the caller can receive
// the text without a modal window opening.
void dlgDeckEditor::ShowError(const QString& text) {
    if (showError) {
        showError(text);
    } else {
        Notify(this, QMessageBox::Warning, text);
    }
}

void ShowDeckEditor(ICardDatabase& db, const CardPainter& painter, QWidget* parent,
                    const std::function<void(const std::string&)>& showCardInfo,
                    const std::function<void(int topic)>& showHelp, const QString& deckFile) {
    // The editor lives on the stack and exec() blocks until it is closed, so db, painter and
    // whatever the callbacks refer to must stay valid until this function returns. Both callbacks
    // are set before exec(), ahead of the first event that could use them.
    dlgDeckEditor editor(db, painter, parent);
    editor.showCardInfo = showCardInfo;
    editor.showHelp = showHelp;
    // Opened once the editor is on the screen, so a refusal shows over it.
    if (!deckFile.isEmpty())
        QTimer::singleShot(0, &editor, [&editor, deckFile] { editor.OpenDeck(deckFile); });
    // The queued opening runs inside this event loop. The timer has the editor as its context
    // object and holds its own copy of the path.
    editor.exec();
}

}  // namespace tabrillo
