// The replay window: its parts, its menus, and looking at cards.
#include "ui/replay/frmReplay.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "core/table/Status.h"
#include "ui/arena/ArenaField.h"
#include "ui/arena/PhaseBar.h"
#include "ui/common/ByteText.h"
#include "ui/arena/CardListDelegate.h"
#include "ui/arena/CardListItems.h"
#include "ui/arena/CardPicture.h"
#include "ui/common/LogBox.h"
#include "ui/common/WidgetHelpers.h"
#include "ui/dialogs/LogFile.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/dialogs/dlgCardInfo.h"
#include "ui/replay/ReplayDisplay.h"

namespace tabrillo {

namespace {

// The first window, as large as the table window's and as the screen has room for.
constexpr QSize kFirstWindow(900, 620);
// Taken off the free screen area, since resize does not count the window's frame.
constexpr QSize kScreenMargin(40, 60);
constexpr int kPanelWidth = 154;
// The log keeps more lines than a jump rebuilds, so taking lines off its end never runs dry.
constexpr int kLogBoxLines = static_cast<int>(2 * LogTail::kLines);

// The caption is the short text on the button, such as "Back"; spoken is the fuller one, "Step
// back", which assistive tools read and ConnectControls puts into the tooltip.
QPushButton* NewButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                       const QString& caption, const QString& spoken) {
    auto* b = new QPushButton(parent->style()->standardIcon(icon), caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(spoken);
    return b;
}

// Enter on the number pad arrives with the keypad modifier, so that one is masked out. With Ctrl,
// Shift or Alt held, the key is not a view key.
bool IsViewKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::NoModifier && (event.key() == Qt::Key_V || event.key() == Qt::Key_Return ||
                                      event.key() == Qt::Key_Enter);
}

}  // namespace

// Does everything that can fail before a window exists, so a frmReplay is built only on a record
// that has been opened. error must not be null and is written only on failure. The new window is
// not shown yet; it belongs to parent and deletes itself when closed.
frmReplay* frmReplay::Open(const QString& path, ICardDatabase& db, const CardPainter& painter,
                           QWidget* parent, QString* error) {
    std::string why;
    std::unique_ptr<IReadFile> file = OpenReadFile(PathBytes(path), &why);
    if (!file) {
        *error = FromBytes(why);
        return nullptr;
    }
    // The reader is built on *file, so both are handed to the window together. Moving the
    // unique_ptr leaves the file object where it is, and the reader stays valid.
    auto reader = std::make_unique<RecordReader>(*file);
    if (!reader->Open(&why)) {
        *error = path + QStringLiteral(": ") + FromBytes(why);
        return nullptr;
    }
    return new frmReplay(path, std::move(file), std::move(reader), db, painter, parent);
}

// replay_ is given *reader_ and *display_, and the reader works on *file_, so the class must
// declare these members in that order, whatever the order of this list. The display gets the
// window while it has no widgets yet, which works because it only keeps the reference.
frmReplay::frmReplay(QString path, std::unique_ptr<IReadFile> file,
                     std::unique_ptr<RecordReader> reader, ICardDatabase& db,
                     const CardPainter& painter, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      path_(std::move(path)),
      file_(std::move(file)),
      reader_(std::move(reader)),
      display_(std::make_unique<ReplayDisplay>(*this)),
      replay_(std::make_unique<RecordReplay>(*reader_, db, *display_)) {
    setObjectName(QStringLiteral("frmReplay"));
    // Closing frees the window with its record and timers, so a pointer to it must not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    showCardInfo = [](const Table& table, Int16 cid) { ShowCardInfo(table, cid); };
    fileDialog = RunFileDialog;
    showError = [this](const QString& text) { Notify(this, QMessageBox::Warning, text); };

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    auto* column = new QVBoxLayout(client);
    lblNotice = NewPlainLabel(client, "lblNotice");
    lblNotice->setWordWrap(true);
    lblNotice->setFrameShape(QFrame::StyledPanel);
    lblNotice->setMargin(4);
    column->addWidget(lblNotice);
    auto* split = new QSplitter(Qt::Horizontal, client);
    split->setObjectName(QStringLiteral("split"));
    split->setChildrenCollapsible(false);
    BuildField(split, painter);
    split->addWidget(BuildSidePanel(split));
    // Extra width goes to the field; the side panel keeps its own when the window grows.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    column->addWidget(split, 1);
    column->addWidget(BuildControls(client));
    BuildMenus();
    // Needs all the widgets and actions made above: it connects them and reads the shortcuts for
    // the tooltips.
    ConnectControls();
    SetTabOrder();

    // GoTo and Play use these timers, so nothing may move the replay before they exist.
    seekTimer_ = new QTimer(this);
    seekTimer_->setSingleShot(true);
    connect(seekTimer_, &QTimer::timeout, this, [this] { RunSeek(); });
    playTimer_ = new QTimer(this);
    // Each tick works out the wait for the next one, which can differ from line to line.
    playTimer_->setSingleShot(true);
    connect(playTimer_, &QTimer::timeout, this, [this] { Tick(); });
    // On the application, the filter sees a key before the child that has the focus does. It also
    // sees the events of other windows, which eventFilter sorts out.
    qApp->installEventFilter(this);

    QSize size = kFirstWindow;
    if (const QScreen* s = screen()) {
        // On a free area of 1024 x 600 the margin leaves 984 x 540, and the window becomes 900 x
        // 540. The lower limit of 320 x 240 keeps a tiny screen from giving a useless or negative
        // size.
        size =
            size.boundedTo((s->availableGeometry().size() - kScreenMargin).expandedTo({320, 240}));
    }
    resize(size);
    const int panel = FirstPanelWidth(size.width(), kPanelWidth);
    split->setSizes({size.width() - panel, panel});

    // From here on the replay may call the display, so every widget that ReplayDisplay reaches has
    // to be built by now.
    replay_->Start();
    lblNotice->setText(Notice());
    lblNotice->setVisible(!lblNotice->text().isEmpty());
    Settled();
}

frmReplay::~frmReplay() {
    // Taken off first, so that events sent while the children are destroyed do not reach a window
    // whose members are already gone.
    qApp->removeEventFilter(this);
}

void frmReplay::BuildField(QSplitter* split, const CardPainter& painter) {
    // The phase bar above the field while the recorded table showed it; it takes no clicks.
    auto* fieldColumn = new QWidget(split);
    fieldColumn->setObjectName(QStringLiteral("fieldColumn"));
    auto* column = new QVBoxLayout(fieldColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    pbPhases = new PhaseBar(fieldColumn);
    pbPhases->SetChoosable(false);
    // Hidden until ShowPhase is called with shown set.
    pbPhases->hide();
    column->addWidget(pbPhases);
    // Takes the card width from the replay's table, so replay_ must exist before the field is
    // built. The window passes itself as the host that gets the field's mouse and key calls.
    pbArena = new ArenaField(*this, painter, GameTable().SmallCardSize.width, fieldColumn);
    pbArena->setObjectName(QStringLiteral("pbArena"));
    pbArena->setAccessibleName(QCoreApplication::translate("tabrillo::frmReplay", "Playing field"));
    pbArena->setMinimumWidth(100);
    column->addWidget(pbArena, 1);
    split->addWidget(fieldColumn);
}

QWidget* frmReplay::BuildSidePanel(QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("pbToolbar"));
    panel->setMinimumWidth(120);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(8, 8, 8, 6);

    cmbCardListView = new QComboBox(panel);
    cmbCardListView->setObjectName(QStringLiteral("cmbCardListView"));
    cmbCardListView->setAccessibleName(
        QCoreApplication::translate("tabrillo::frmReplay", "Card list shows"));
    cmbCardListView->addItems(CardListViews());
    column->addWidget(cmbCardListView);

    // Height of one list row in the window's font, given to the delegate and used for the height
    // of the list.
    const int lineHeight = QFontMetrics(font()).height();
    lbCardList = new QListWidget(panel);
    lbCardList->setObjectName(QStringLiteral("lbCardList"));
    lbCardList->setSelectionMode(QAbstractItemView::SingleSelection);
    lbCardList->setUniformItemSizes(true);
    lbCardList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbCardList->setItemDelegate(new CardListDelegate(lineHeight, lbCardList));
    // Room for exactly eight rows and the frame above and below: with rows of 16 pixels and a
    // frame of 1 that is 8 * 16 + 2 = 130.
    lbCardList->setFixedHeight(8 * lineHeight + 2 * lbCardList->frameWidth());
    // The list is named after the view it shows, so ConnectControls sets the name again whenever
    // another view is chosen.
    lbCardList->setAccessibleName(cmbCardListView->currentText());
    lbCardList->installEventFilter(this);
    column->addWidget(lbCardList);

    // The array is indexed by the player's number, 1 or 2; slot 0 gets no label.
    for (int i = 1; i <= 2; ++i) {
        lblPlayerStatus[static_cast<size_t>(i)] =
            NewPlainLabel(panel, i == 1 ? "lblPlayerStatus1" : "lblPlayerStatus2");
        column->addWidget(lblPlayerStatus[static_cast<size_t>(i)]);
    }
    QLabel* lblLog =
        NewPlainLabel(panel, "lblLog", QCoreApplication::translate("tabrillo::frmReplay", "Log:"));
    column->addWidget(lblLog);
    txtLog = new LogBox(kLogBoxLines, panel);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setAccessibleName(QCoreApplication::translate("tabrillo::frmReplay", "Log"));
    txtLog->setReadOnly(true);
    txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblLog->setBuddy(txtLog);
    column->addWidget(txtLog, 1);
    return panel;
}

QWidget* frmReplay::BuildControls(QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("pbControls"));
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(0, 0, 0, 0);
    // Where the replay is, over the whole width: the slider and the line it stands at.
    auto* where = new QHBoxLayout;
    sldPosition = new QSlider(Qt::Horizontal, bar);
    sldPosition->setObjectName(QStringLiteral("sldPosition"));
    sldPosition->setAccessibleName(
        QCoreApplication::translate("tabrillo::frmReplay", "Line of the game"));
    // Positions count the lines already executed, so a record of 200 lines has 201 of them, from 0
    // (before the first line) to 200.
    sldPosition->setRange(0, static_cast<int>(LineCount()));
    sldPosition->setPageStep(10);
    where->addWidget(sldPosition, 1);
    lblPosition = NewPlainLabel(bar, "lblPosition");
    where->addWidget(lblPosition);
    rows->addLayout(where);

    auto* row = new QHBoxLayout;
    cmdStart = NewButton(bar, "cmdStart", QStyle::SP_MediaSkipBackward,
                         QCoreApplication::translate("tabrillo::frmReplay", "Start"),
                         QCoreApplication::translate("tabrillo::frmReplay", "Go to start"));
    cmdBack = NewButton(bar, "cmdBack", QStyle::SP_MediaSeekBackward,
                        QCoreApplication::translate("tabrillo::frmReplay", "Back"),
                        QCoreApplication::translate("tabrillo::frmReplay", "Step back"));
    cmdPlay = NewButton(bar, "cmdPlay", QStyle::SP_MediaPlay,
                        QCoreApplication::translate("tabrillo::frmReplay", "Play"),
                        QCoreApplication::translate("tabrillo::frmReplay", "Play"));
    cmdForward = NewButton(bar, "cmdForward", QStyle::SP_MediaSeekForward,
                           QCoreApplication::translate("tabrillo::frmReplay", "Forward"),
                           QCoreApplication::translate("tabrillo::frmReplay", "Step forward"));
    cmdEnd = NewButton(bar, "cmdEnd", QStyle::SP_MediaSkipForward,
                       QCoreApplication::translate("tabrillo::frmReplay", "End"),
                       QCoreApplication::translate("tabrillo::frmReplay", "Go to end"));
    for (QPushButton* b : {cmdStart, cmdBack, cmdPlay, cmdForward, cmdEnd}) row->addWidget(b);
    row->addStretch(1);

    // Access keys in the captions; the texts are ours, never from a record.
    auto* lblTurn = new QLabel(QCoreApplication::translate("tabrillo::frmReplay", "T&urn:"), bar);
    lblTurn->setObjectName(QStringLiteral("lblTurn"));
    spnTurn = new QSpinBox(bar);
    spnTurn->setObjectName(QStringLiteral("spnTurn"));
    spnTurn->setAccessibleName(QCoreApplication::translate("tabrillo::frmReplay", "Turn"));
    // A record without turns still gets the range 1 to 1, and the label beside it reads "of 1".
    spnTurn->setRange(1, std::max(1, reader_->TurnCount()));
    // Without this, typing 12 would report 1 first and send the replay to turn 1 on the way.
    spnTurn->setKeyboardTracking(false);
    lblTurn->setBuddy(spnTurn);
    lblTurnCount = NewPlainLabel(bar, "lblTurnCount",
                                 QCoreApplication::translate("tabrillo::frmReplay", "of %1")
                                     .arg(std::max(1, reader_->TurnCount())));
    auto* lblSpeed = new QLabel(QCoreApplication::translate("tabrillo::frmReplay", "S&peed:"), bar);
    lblSpeed->setObjectName(QStringLiteral("lblSpeed"));
    cmbSpeed = new QComboBox(bar);
    cmbSpeed->setObjectName(QStringLiteral("cmbSpeed"));
    cmbSpeed->setAccessibleName(QCoreApplication::translate("tabrillo::frmReplay", "Speed"));
    lblSpeed->setBuddy(cmbSpeed);
    // No signal of this box is connected: NextDelay reads it for each wait, so a speed chosen
    // while playing counts from the next wait on.
    FillSpeeds();
    // The casts give the list a single element type; the compiler cannot deduce one from different
    // widget classes.
    for (QWidget* w : {static_cast<QWidget*>(lblTurn), static_cast<QWidget*>(spnTurn),
                       static_cast<QWidget*>(lblTurnCount), static_cast<QWidget*>(lblSpeed),
                       static_cast<QWidget*>(cmbSpeed)}) {
        row->addWidget(w);
    }
    rows->addLayout(row);
    return bar;
}

// The actions are made here but connected in ConnectControls. Their shortcuts must be set here,
// because the buttons' tooltips quote them.
void frmReplay::BuildMenus() {
    QMenuBar* bar = menuBar();
    menuFile = bar->addMenu(QCoreApplication::translate("tabrillo::frmReplay", "&File"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuSaveLog = NewAction(menuFile, "menuSaveLog",
                            QCoreApplication::translate("tabrillo::frmReplay", "Save &Log As..."));
    menuFile->addSeparator();
    menuClose = NewAction(menuFile, "menuClose",
                          QCoreApplication::translate("tabrillo::frmReplay", "&Close"),
                          QKeySequence::Close);

    menuReplay = bar->addMenu(QCoreApplication::translate("tabrillo::frmReplay", "&Replay"));
    menuReplay->setObjectName(QStringLiteral("menuReplay"));
    menuPlay = NewAction(menuReplay, "menuPlay",
                         QCoreApplication::translate("tabrillo::frmReplay", "&Play"),
                         QKeySequence(Qt::CTRL | Qt::Key_P));
    menuReplay->addSeparator();
    // Holds the addresses of the members, since the actions themselves are only made in the loop
    // below. The order here is the order in the menu.
    const struct {
        QAction** action;
        const char* name;
        const char* caption;
        QKeyCombination key;
    } moves[] = {
        {&menuStepForward, "menuStepForward", "Step &Forward", Qt::CTRL | Qt::Key_Right},
        {&menuStepBack, "menuStepBack", "Step &Back", Qt::CTRL | Qt::Key_Left},
        {&menuNextTurn, "menuNextTurn", "&Next Turn", Qt::CTRL | Qt::Key_PageDown},
        {&menuPreviousTurn, "menuPreviousTurn", "P&revious Turn", Qt::CTRL | Qt::Key_PageUp},
        {&menuGoToStart, "menuGoToStart", "Go to &Start", Qt::CTRL | Qt::Key_Home},
        {&menuGoToEnd, "menuGoToEnd", "Go to &End", Qt::CTRL | Qt::Key_End},
        {&menuGoToTurn, "menuGoToTurn", "&Go to Turn...", Qt::CTRL | Qt::Key_G},
    };
    for (const auto& m : moves) {
        *m.action =
            NewAction(menuReplay, m.name, QString::fromLatin1(m.caption), QKeySequence(m.key));
    }

    menuView = bar->addMenu(QCoreApplication::translate("tabrillo::frmReplay", "&View"));
    menuView->setObjectName(QStringLiteral("menuView"));
    AddZoomItems(menuView, &menuViewZoomIn, &menuViewZoomOut, &menuViewActualSize);

    // One popup serves both the field and the card list. Whoever opens it must first put the card
    // into popupCid_.
    popupCard = new QMenu(this);
    popupCard->setObjectName(QStringLiteral("popupCard"));
    menuCardViewCard =
        NewAction(popupCard, "menuCardViewCard",
                  QCoreApplication::translate("tabrillo::frmReplay", "&View Card..."));
}

// Buttons trigger their menu actions instead of calling the methods, so menu, shortcut and button
// take the same path and are disabled together. Changes that UpdateControls makes to the slider
// and the turn box do not come through here, as it blocks their signals.
void frmReplay::ConnectControls() {
    connect(menuSaveLog, &QAction::triggered, this, [this] { SaveLog(); });
    connect(menuClose, &QAction::triggered, this, [this] { close(); });
    // One action for both: UpdateControls switches its caption between Play and Pause.
    connect(menuPlay, &QAction::triggered, this, [this] { IsPlaying() ? Pause() : Play(); });
    connect(cmdPlay, &QPushButton::clicked, menuPlay, &QAction::trigger);
    const std::pair<QAction*, void (frmReplay::*)()> moves[] = {
        {menuStepForward, &frmReplay::StepForward}, {menuStepBack, &frmReplay::StepBack},
        {menuNextTurn, &frmReplay::NextTurn},       {menuPreviousTurn, &frmReplay::PreviousTurn},
        {menuGoToStart, &frmReplay::GoToStart},     {menuGoToEnd, &frmReplay::GoToEnd},
    };
    for (const auto& [action, move] : moves) {
        // Copies the method pointer into the lambda: the table is local and gone once this method
        // returns, and before C++20 a structured binding cannot be captured directly.
        connect(action, &QAction::triggered, this, [this, m = move] { (this->*m)(); });
    }
    // cmdPlay is not in this list because its caption and tooltip change while playing;
    // UpdateControls writes them.
    const std::pair<QPushButton*, QAction*> buttons[] = {{cmdStart, menuGoToStart},
                                                         {cmdBack, menuStepBack},
                                                         {cmdForward, menuStepForward},
                                                         {cmdEnd, menuGoToEnd}};
    for (const auto& [button, action] : buttons) {
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(
            button->accessibleName(), action->shortcut().toString(QKeySequence::NativeText)));
    }
    // Opens no dialog: it puts the cursor into the turn box with the old number selected, so that
    // typing replaces it. The jump follows from the box's valueChanged.
    connect(menuGoToTurn, &QAction::triggered, this, [this] {
        spnTurn->setFocus(Qt::ShortcutFocusReason);
        spnTurn->selectAll();
    });
    // Comes while the slider is dragged as well, and each new value simply replaces the target of
    // the jump under way.
    connect(sldPosition, &QSlider::valueChanged, this,
            [this](int value) { GoTo(static_cast<std::size_t>(value)); });
    connect(spnTurn, &QSpinBox::valueChanged, this, [this](int turn) { GoToTurn(turn); });
    connect(menuViewZoomIn, &QAction::triggered, this,
            [this] { SetZoom(ArenaField::ZoomStep(pbArena->Zoom(), 1)); });
    connect(menuViewZoomOut, &QAction::triggered, this,
            [this] { SetZoom(ArenaField::ZoomStep(pbArena->Zoom(), -1)); });
    connect(menuViewActualSize, &QAction::triggered, this, [this] { SetZoom(1.0); });
    connect(cmbCardListView, &QComboBox::currentIndexChanged, this, [this] {
        lbCardList->setAccessibleName(cmbCardListView->currentText());
        UpdateCardList();
    });
    connect(lbCardList, &QListWidget::itemDoubleClicked, this,
            [this] { ViewCard(SelectedListCid()); });
    // The card was noted when the menu opened. Playing may have gone on since then, so ViewCard
    // checks that the card still exists.
    connect(menuCardViewCard, &QAction::triggered, this, [this] { ViewCard(popupCid_); });
}

void frmReplay::SetTabOrder() {
    QWidget* order[] = {pbArena, cmbCardListView, lbCardList, txtLog, sldPosition, cmdStart,
                        cmdBack, cmdPlay,         cmdForward, cmdEnd, spnTurn,     cmbSpeed};
    // Each call links one pair, so the loop stops one short of the end: 12 widgets make 11 links.
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void frmReplay::SetZoom(double zoom) {
    pbArena->SetZoom(zoom);
    // Reads the zoom back from the field instead of trusting the argument. The small tolerance
    // keeps a rounding error from leaving Zoom In enabled at the largest step, or Zoom Out at the
    // smallest.
    menuViewZoomIn->setEnabled(pbArena->Zoom() < ArenaField::kMaxZoom - 1e-6);
    menuViewZoomOut->setEnabled(pbArena->Zoom() > ArenaField::kMinZoom + 1e-6);
}

void frmReplay::SaveLog() {
    // Saves the text now in the box, so the log reaches as far as the replay stands and no further
    // back than the box keeps.
    SaveLogAs(this, txtLog->toPlainText(), fileDialog, showError);
}

// Receives the events of the whole application. Those of other windows and of objects that are no
// widgets are passed on at once; for this window it handles shortcuts in general and a few keys in
// the card list.
bool frmReplay::eventFilter(QObject* watched, QEvent* event) {
    auto* child = qobject_cast<QWidget*>(watched);
    if (child == nullptr || child->window() != this) {
        return QMainWindow::eventFilter(watched, event);
    }
    // Before Qt runs a shortcut it asks the focused widget whether it wants the key. Stopping that
    // question here means the widget cannot claim it, and the shortcut runs.
    if (event->type() == QEvent::ShortcutOverride &&
        IsWindowShortcut(*this, *static_cast<QKeyEvent*>(event))) {
        // The log and the turn box would take Ctrl+Left or Ctrl+End as their own.
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == lbCardList) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // A list reached with Tab can have a current row but no selected one. The row is selected
        // first, because SelectedListCid looks only at the selection.
        if (lbCardList->selectedItems().isEmpty() && lbCardList->currentItem() != nullptr &&
            (IsViewKey(key) || IsPopupKey(key))) {
            lbCardList->setCurrentItem(lbCardList->currentItem(),
                                       QItemSelectionModel::ClearAndSelect);
        }
        const Int16 cid = SelectedListCid();
        // The key counts as used even when no card is selected, so the list does not take V as the
        // start of a search for a row.
        if (IsViewKey(key)) {
            ViewCard(cid);
            return true;
        }
        if (IsPopupKey(key) && cid != 0) {
            popupCid_ = cid;
            // front() is allowed here: a cid other than 0 can only have come from a selected row.
            const QRect item = lbCardList->visualItemRect(lbCardList->selectedItems().front());
            popupCard->popup(lbCardList->viewport()->mapToGlobal(item.center()));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- the display side ---

void frmReplay::UpdateTitle() {
    // Both texts go in with one arg call, so a file name containing "%2" is not filled in by
    // mistake.
    setWindowTitle(QCoreApplication::translate("tabrillo::frmReplay", "%1 - Replay - %2")
                       .arg(QFileInfo(path_).fileName(), FromBytes(TurnStateText(GameTable()))));
}

// Turns the chosen entry of the view box into a location on the replay's table. The result can be
// kLidNowhere, which UpdateCardList treats as an empty list.
Int16 frmReplay::CardListLID() const {
    return CardListLocation(GameTable(), cmbCardListView->currentIndex());
}

void frmReplay::UpdateCardList() {
    // The view box is brought up to date before CardListLID reads its index.
    RefreshCardListViews(*cmbCardListView, GameTable());
    const Int16 lid = CardListLID();
    if (lid == kLidNowhere) {
        ClearCardList(*lbCardList, listRows_);
        return;
    }
    // The last argument is true just when the list shows the hand of the local player, the one
    // whose number the table holds as LocalPID.
    FillCardList(*lbCardList, listRows_, GameTable(), lid,
                 lid == GetLID(GameTable().LocalPID, kKindHand));
}

// Gives 0 when nothing is selected; otherwise the card id stored with the row under Qt::UserRole.
Int16 frmReplay::SelectedListCid() const {
    const QList<QListWidgetItem*> items = lbCardList->selectedItems();
    return items.isEmpty() ? Int16{0}
                           : static_cast<Int16>(items.front()->data(Qt::UserRole).toInt());
}

void frmReplay::SetPlayerStatus(int index, const QString& text) {
    // Other numbers are ignored: slot 0 has no label and anything above 2 is outside the array.
    if (index == 1 || index == 2) {
        lblPlayerStatus[static_cast<size_t>(index)]->setText(text);
    }
}

void frmReplay::ShowArrows(const std::vector<Arrow>& arrows) {
    // FieldArrows works from the table as it is at this moment, so the table must already be at
    // the state the arrows belong to.
    pbArena->SetArrows(FieldArrows(GameTable(), arrows));
}

void frmReplay::ShowPhase(bool shown, Int16 phase) {
    // The phase is set before the bar is shown, so it does not appear with an old one.
    pbPhases->SetPhase(phase);
    pbPhases->setVisible(shown);
}

// Only the Cid of card is used. What gets painted is looked up in the replay's table, which must
// therefore hold the new state before this call.
void frmReplay::PaintCard(const Card& card) {
    // As the recording player saw it: another player's face-down card stays unnamed.
    pbArena->Paint(CardForTableView(GameTable(), card.Cid));
}

// --- looking at cards ---

void frmReplay::ViewCard(Int16 cid) {
    // Between the slices of a jump the table is on its way; the card may not be there yet.
    if (!IsSettled() || !GameTable().IsValidCid(cid) || !showCardInfo) {
        // Callers depend on this quiet return: they pass on whatever id they have, even 0 from an
        // empty selection or one noted before the replay moved on.
        return;
    }
    showCardInfo(GameTable(), cid);
}

// A replay cannot be changed by hand, so pressing and moving do nothing; cards are neither dragged
// nor tapped.
void frmReplay::CardMouseDown(CardPicture&, Qt::MouseButton, QPointF) {}

void frmReplay::CardMouseMove(CardPicture&, Qt::MouseButtons, QPointF, QPoint) {}

void frmReplay::CardMouseUp(CardPicture& picture, Qt::MouseButton button, QPointF,
                            QPoint globalPos) {
    // The menu opens when the right button is released. The other buttons have no effect on a
    // card.
    if (button == Qt::RightButton) {
        popupCid_ = picture.Cid();
        popupCard->popup(globalPos);
    }
}

// Opens the menu from the keyboard, where there is no pointer to place it by. The middle of the
// picture is used instead, turned from field to view coordinates and then to the screen, so it
// also fits when zoomed or scrolled.
void frmReplay::CardPopup(Int16 cid) {
    const CardPicture* pic = pbArena->Picture(cid);
    if (pic == nullptr) {
        return;
    }
    popupCid_ = cid;
    const QRect view = pbArena->ViewRect(pic->geometry());
    popupCard->popup(pbArena->viewport()->mapToGlobal(view.center()));
}

// Keys that move the current card are tried first; the rest act on the card that is current. The
// result false means the key was not used here.
bool frmReplay::FieldKeyPress(QKeyEvent* event) {
    if (pbArena->MoveCurrentByKey(*event)) {
        return true;
    }
    const Int16 cid = pbArena->CurrentCid();
    // Without a current card on the field there is nothing to view or open a menu for.
    if (pbArena->Picture(cid) == nullptr) {
        return false;
    }
    if (IsViewKey(*event)) {
        ViewCard(cid);
        return true;
    }
    if (IsPopupKey(*event)) {
        CardPopup(cid);
        return true;
    }
    return false;
}

QString frmReplay::CardDescription(Int16 cid) const {
    const CardPicture* pic = pbArena->Picture(cid);
    // No picture, or one that has not been given a face yet, is described by an empty text.
    if (pic == nullptr || !pic->Face()) {
        return {};
    }
    // Describes the face held by the picture, which is what PaintCard put there, so a card hidden
    // from the recording player is not given away to assistive tools.
    return DescribeFieldCard(GameTable(), *pic->Face(), *pic);
}

}  // namespace tabrillo
