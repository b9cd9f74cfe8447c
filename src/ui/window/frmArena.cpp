/*
 * Builds the main window and joins its parts: the field with the phase bar above it on one side of
 * a splitter, the panel with card list, status lines and log on the other. What the user does goes
 * from the widgets through the input, the menus and the command objects to the shared context,
 * which is given the sender. Updates come the other way, through methods such as AppendLog,
 * SetPlayerStatus and PaintCard. The parts refer to one another, so construction order matters:
 * hooks, context, input, controls, commands, menus, announcer, then Load. Layout is done by hand,
 * driven by resize events.
 */
#include "ui/window/frmArena.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTime>

#include <QToolButton>
#include <QVBoxLayout>

#include "ui/arena/ArenaField.h"
#include "ui/arena/CardListDelegate.h"
#include "ui/arena/PhaseBar.h"
#include "ui/arena/CardPicture.h"
#include "ui/common/HelpWindow.h"
#include "ui/common/LogBox.h"
#include "ui/common/PromptDialogs.h"
#include "ui/common/WidgetHelpers.h"
#include "ui/window/Announcer.h"
#include "ui/window/ArenaContext.h"
#include "ui/window/ArenaMenus.h"
#include "ui/window/ArenaView.h"
#include "ui/window/CardCommands.h"
#include "ui/window/FieldInput.h"
#include "ui/window/GameCommands.h"
#include "ui/window/StatusLines.h"
#include "ui/window/TableActionCommands.h"

namespace tabrillo {

namespace {

constexpr int kToolbarWidthTwips = 2310;
// The panel's controls keep the design's margins: 120 twips left, 135 right.
constexpr int kPanelLeftTwips = 120;
// 2310 - 120 - 2055 = 135, where 2055 is the width BuildPanel gives the controls. Derived rather
// than written out, so it follows a change of the panel's width.
constexpr int kPanelRightTwips = kToolbarWidthTwips - kPanelLeftTwips - 2055;
// The log reaches to this far above the bottom of the side panel.
constexpr int kLogBottomGapTwips = 100;
// The log keeps at least this many lines; older ones are dropped so a long game never exhausts
// memory.
constexpr int kLogMaxLines = 20000;

// Two overlapping cards, drawn rather than shipped as a file.
QIcon WindowIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 30, 20), 1.5));
    p.setBrush(QColor(60, 120, 70));
    p.drawRoundedRect(QRectF(3.5, 2.5, 17, 23), 2, 2);
    // Drawn second, so this card covers the first where they overlap. It has the same size and
    // lies 8 to the right and 4 down.
    p.setBrush(QColor(150, 50, 40));
    p.drawRoundedRect(QRectF(11.5, 6.5, 17, 23), 2, 2);
    p.setBrush(QColor(240, 225, 190));
    p.drawRect(QRectF(14.5, 10.5, 11, 9));
    return QIcon(pm);
}

}  // namespace

frmArena::frmArena(Table& table, ICommandSender& sender, const CardPainter& painter,
                   QString helpFile, QWidget* parent)
    : QMainWindow(parent), table_(table), painter_(painter), helpFile_(std::move(helpFile)) {
    setObjectName(QStringLiteral("frmArena"));
    setWindowTitle(QStringLiteral("Tabrillo"));
    setWindowIcon(WindowIcon());
    // Default hooks, set before anything that could call them. They are plain members, so any of
    // them can be replaced later; the context's prompts below look them up at each call.
    showMessage = [this](const QString& text) { tabrillo::ShowMessage(text, this); };
    inputPrompt = [this](const QString& prompt, const QString& def) {
        return tabrillo::InputPrompt(prompt, def, this);
    };
    showHelpTopic = [](const QString& file, int topic) { ShowHelpTopic(file, topic); };
    // Whole seconds, the fraction dropped: 90,900 ms after midnight gives 90. It has to be set
    // before BuildParts, which hands it to GameCommands.
    secondsSinceMidnight = [] { return QTime::currentTime().msecsSinceStartOfDay() / 1000; };
    // The hooks as they are when used: tests put scripted ones in after construction.
    context_ = std::make_unique<ArenaContext>(
        table, sender,
        ArenaContext::Prompts{[this](const QString& text) {
                                  if (showMessage) {
                                      showMessage(text);
                                  }
                              },
                              [this](const QString& prompt, const QString& def) {
                                  // Without a hook the answer is an empty string, which callers
                                  // already treat as Cancel.
                                  return inputPrompt ? inputPrompt(prompt, def) : QString();
                              }});
    // Made before the controls because ArenaField's constructor takes it as its host. The menus,
    // the announcer and the labels do not exist yet, so the hooks capture this and look the
    // members up when they run.
    input_ = std::make_unique<FieldInput>(
        *context_,
        FieldInput::Hooks{[this](QPoint at) { menus_->OpenCardPopup(at); },
                          [this](Int16 lid, QPoint at) { menus_->OpenListPopup(lid, at); },
                          [this](Int16 cid) { ViewCard(cid); }, [this] { return CardListLID(); },
                          [this] { return LineHeight(); },
                          [this](const QString& text) {
                              if (announcer_ != nullptr) {
                                  announcer_->Announce(text);
                              }
                          },
                          [this](QPoint at) -> Int16 {
                              // Finds the player whose status line lies under a point of the
                              // screen. The point is turned into each label's own coordinates
                              // first, since rect() starts at 0,0. A hidden label does not count,
                              // and 0 means neither line was hit.
                              for (Int16 pid = 1; pid <= 2; ++pid) {
                                  const QLabel* label = lblPlayerStatus[static_cast<size_t>(pid)];
                                  if (label != nullptr && label->isVisible() &&
                                      label->rect().contains(label->mapFromGlobal(at))) {
                                      return pid;
                                  }
                              }
                              return 0;
                          }});
    // The controls come first: BuildParts dereferences pbArena, pbPhases and view_, which are made
    // here.
    BuildControls();
    BuildParts();
    announcer_ = new Announcer(centralWidget());
    // At the bottom of the client's stack, so the splitter, which fills the client area, lies over
    // it.
    announcer_->lower();
    view_->announce = [this](const QString& text) { announcer_->Announce(text); };
    // This copies the function, so the line above has to run first. A copy taken earlier would be
    // empty, and StatusLines, which tests announce before calling it, would then stay silent.
    status_->announce = view_->announce;
    status_->popupRequested = [this](int index, QPoint at) { menus_->OpenPlayerPopup(index, at); };
    // Last, because filling the card list also prepares the Game menu through menus_.
    Load();
}

// Members are destroyed before the base class deletes its child widgets. Left to that order,
// input_ would be gone while the field still referred to it, hence the explicit delete while the
// members are alive.
frmArena::~frmArena() {
    // The field calls its host, the input, to the end: it goes first.
    delete centralWidget();
}

void frmArena::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    // No layout manages the client area. The filter sees its resizes and eventFilter passes them
    // to LayoutClient, which fits the splitter to it.
    client->installEventFilter(this);

    // The field and the side panel share the client area; the panel's width is the user's.
    split_ = new QSplitter(Qt::Horizontal, client);
    split_->setObjectName(QStringLiteral("split"));
    // Neither side can be dragged shut; the splitter stops at the minimum widths set below, 1500
    // twips for the field and 1800 for the panel.
    split_->setChildrenCollapsible(false);

    // The phase bar shows above the field only while the table shows the turn phases.
    auto* fieldColumn = new QWidget(split_);
    fieldColumn->setObjectName(QStringLiteral("fieldColumn"));
    auto* column = new QVBoxLayout(fieldColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    pbPhases = new PhaseBar(fieldColumn);
    pbPhases->hide();
    column->addWidget(pbPhases);
    pbArena = new ArenaField(*input_, painter_, table_.SmallCardSize.width, fieldColumn);
    pbArena->setObjectName(QStringLiteral("pbArena"));
    pbArena->setAccessibleName(QCoreApplication::translate("tabrillo::frmArena", "Playing field"));
    pbArena->setMinimumWidth(Twips(1500));
    // With stretch 1 the field takes the height the phase bar leaves, and the whole column while
    // the bar is hidden.
    column->addWidget(pbArena, 1);

    // Pressed from code only. Kept outside the window so that assistive tools, which list a
    // window's hidden controls too, never offer it.
    updateButton_ = std::make_unique<QPushButton>(QStringLiteral("cmdUpdateCardList"));
    // A plain pointer to the same button. It has no parent, so updateButton_ is its owner. A
    // click() from code emits clicked, which runs UpdateCardList.
    cmdUpdateCardList = updateButton_.get();
    cmdUpdateCardList->setObjectName(QStringLiteral("cmdUpdateCardList"));
    cmdUpdateCardList->setGeometry(Twips(2280), Twips(840), Twips(1695), Twips(495));
    cmdUpdateCardList->hide();
    connect(cmdUpdateCardList, &QPushButton::clicked, this, [this] { UpdateCardList(); });

    pbToolbar = new QWidget(split_);
    pbToolbar->setObjectName(QStringLiteral("pbToolbar"));
    pbToolbar->setAutoFillBackground(true);
    pbToolbar->setMinimumWidth(Twips(1800));
    pbToolbar->installEventFilter(this);
    // The order of these calls gives the field index 0 and the panel index 1, which the stretch
    // factors below refer to. Extra width then goes to the field when the window grows, and the
    // panel keeps its own.
    split_->addWidget(fieldColumn);
    split_->addWidget(pbToolbar);
    split_->setStretchFactor(0, 1);
    split_->setStretchFactor(1, 0);
    view_ = std::make_unique<ArenaView>(*this, *split_, *pbArena);

    BuildPanel();
    // After BuildPanel, which creates the list that the input is attached to.
    input_->Attach(*pbArena, *lbCardList, *client);

    // Design client area 6735 x 4590 twips is too small for big cards; start roomier, as far as
    // the screen allows.
    view_->FitFirstWindow(Twips(kToolbarWidthTwips));
}

// Places the controls at the design's positions. These are starting values: Load resizes the list
// and moves what lies below it, and LayoutToolbar later sets the widths and the log's height.
void frmArena::BuildPanel() {
    cmbCardListView = new QComboBox(pbToolbar);
    cmbCardListView->setObjectName(QStringLiteral("cmbCardListView"));
    cmbCardListView->setAccessibleName(
        QCoreApplication::translate("tabrillo::frmArena", "Card list shows"));
    cmbCardListView->setEditable(false);
    cmbCardListView->addItems(CardListViews());
    cmbCardListView->setGeometry(Twips(120), Twips(120), Twips(2055), Twips(315));

    lbCardList = new QListWidget(pbToolbar);
    lbCardList->setObjectName(QStringLiteral("lbCardList"));
    lbCardList->setGeometry(Twips(120), Twips(480), Twips(2055), Twips(2400));
    lbCardList->setSelectionMode(QAbstractItemView::SingleSelection);
    lbCardList->setSortingEnabled(false);
    lbCardList->setUniformItemSizes(true);
    lbCardList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbCardList->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The delegate gets the same line height that Load uses to size the list, so that whole rows
    // fit.
    lbCardList->setItemDelegate(new CardListDelegate(LineHeight(), lbCardList));
    connect(lbCardList, &QListWidget::itemDoubleClicked, this, [this] {
        // Uses the selection rather than the item in the signal; 0 means no card is selected.
        const Int16 cid = input_->SelectedListCid();
        if (cid != 0) {
            ViewCard(cid);
        }
    });

    // StatusLines creates the labels as children of the panel, and lblPlayerStatus holds pointers
    // to those same labels. Both are indexed by player number, 1 or 2, so slot 0 gets no label.
    status_ = std::make_unique<StatusLines>(table_, *pbToolbar);
    lblPlayerStatus[1] = status_->Label(1);
    lblPlayerStatus[1]->setGeometry(Twips(120), Twips(3120), Twips(2055), Twips(255));
    lblPlayerStatus[2] = status_->Label(2);
    lblPlayerStatus[2]->setGeometry(Twips(120), Twips(3360), Twips(2055), Twips(255));
    lblLog = NewPlainLabel(pbToolbar, "lblLog",
                           QCoreApplication::translate("tabrillo::frmArena", "Log:"));
    lblLog->setGeometry(Twips(120), Twips(3720), Twips(855), Twips(255));

    txtLog = new LogBox(kLogMaxLines, pbToolbar);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setAccessibleName(QCoreApplication::translate("tabrillo::frmArena", "Log"));
    txtLog->setGeometry(Twips(120), Twips(3960), Twips(2055), Twips(2295));
    txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblLog->setBuddy(txtLog);

    // Each call puts its second widget right after its first, so the calls have to run in chain
    // order. The phase buttons come last, after the log, although their bar stands above the
    // field.
    setTabOrder(pbArena, cmbCardListView);
    setTabOrder(cmbCardListView, lbCardList);
    setTabOrder(lbCardList, txtLog);
    QWidget* last = txtLog;
    for (int phase = 1; phase <= kPhaseCount; ++phase) {
        setTabOrder(last, pbPhases->Button(phase));
        last = pbPhases->Button(phase);
    }
}

// Each part takes references to parts made before it: phases_ needs game_, and menus_ needs all
// the others, so it is made last. A new part that the menus use must be created above them.
void frmArena::BuildParts() {
    game_ = std::make_unique<GameCommands>(*context_, secondsSinceMidnight);
    phases_ = std::make_unique<PhaseCommands>(*context_, *game_);
    connect(pbPhases, &PhaseBar::phaseChosen, this, [this](int phase) { phases_->Choose(phase); });
    cards_ = std::make_unique<CardCommands>(*context_, *pbArena, ShowCardInfo);
    // TableActionCommands keeps a reference to ShowCardInfo, not a copy, so a function assigned to
    // that hook after construction is found when a revealed card is viewed.
    actions_ =
        std::make_unique<TableActionCommands>(*context_, *pbArena, painter_, *this, ShowCardInfo);
    menus_ = std::make_unique<ArenaMenus>(
        *this, ArenaMenus::Parts{*context_, *game_, *cards_, *actions_, *phases_, *input_, *view_});
    // Set once menus_ exists, as the function dereferences it without a test.
    view_->zoomChanged = [this] { menus_->RefreshView(); };
}

void frmArena::Load() {
    cmbCardListView->setCurrentIndex(0);
    // Connected after the index is set, so setting it does not run the updates; the two calls
    // below do that once. From then on each change of view renames the list for assistive tools
    // and refills it.
    connect(cmbCardListView, &QComboBox::currentIndexChanged, this, [this] {
        UpdateListAccessibleName();
        UpdateCardList();
    });
    UpdateListAccessibleName();
    UpdateCardList();

    // Eight lines of the list; the frame is added so eight whole lines show.
    const int h = LineHeight();
    // With a line height of 16 and a frame of 1 this is 8 * 16 + 2 = 130. If the list was 160
    // high, d is -30, and the status lines, the log and its label move up by 30, which keeps the
    // gaps between them.
    const int newHeight = 8 * h + 2 * lbCardList->frameWidth();
    const int d = newHeight - lbCardList->height();
    lbCardList->resize(lbCardList->width(), newHeight);
    for (QWidget* w :
         {static_cast<QWidget*>(lblPlayerStatus[1]), static_cast<QWidget*>(lblPlayerStatus[2]),
          static_cast<QWidget*>(lblLog), static_cast<QWidget*>(txtLog)}) {
        w->move(w->x(), w->y() + d);
    }
}

int frmArena::LineHeight() const {
    return QFontMetrics(font()).height();
}

void frmArena::LayoutClient() {
    QWidget* client = centralWidget();
    split_->setGeometry(0, 0, client->width(), client->height());
    // Keeps the outline on top of its siblings.
    input_->Outline().raise();
}

void frmArena::LayoutToolbar() {
    // The controls fill the panel's width with the margins of the design; the log reaches down
    // to the bottom.
    const int left = Twips(kPanelLeftTwips);
    // At the design's width this gives 2310 - 120 - 135 = 2055 twips. The floor of 1 keeps the
    // width positive if the panel gets narrower than its margins. lblLog is left out of the loop
    // and keeps its own width.
    const int width = std::max(1, pbToolbar->width() - left - Twips(kPanelRightTwips));
    for (QWidget* w : {static_cast<QWidget*>(cmbCardListView), static_cast<QWidget*>(lbCardList),
                       static_cast<QWidget*>(lblPlayerStatus[1]),
                       static_cast<QWidget*>(lblPlayerStatus[2]), static_cast<QWidget*>(txtLog)}) {
        w->setGeometry(left, w->y(), width, w->height());
    }
    // What remains below the log's top edge, less the gap: a panel 400 high with the log at 264
    // and a gap of 7 leaves 129. A panel too short for that gets a log of height 1.
    int logHeight = pbToolbar->height() - txtLog->y() - Twips(kLogBottomGapTwips);
    if (logHeight <= 0) {
        logHeight = 1;
    }
    txtLog->resize(txtLog->width(), logHeight);
}

// Only watches: the base class decides the result, so the widgets still get their events. When a
// resize arrives the widget already has its new size, so the layout methods can read width() and
// height() from it.
bool frmArena::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == centralWidget()) {
            LayoutClient();
        } else if (watched == pbToolbar) {
            LayoutToolbar();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmArena::closeEvent(QCloseEvent* event) {
    view_->Save();
    event->accept();
    // Ends every event loop, also that of a modal dialog, so the whole program ends at once.
    dlgInputBox::Instance().AllowClose(true);
    QCoreApplication::exit(0);
}

void frmArena::OpenHelp(int topic) {
    if (showHelpTopic) {
        showHelpTopic(helpFile_, topic);
    }
}

void frmArena::AppendLog(const QString& line) {
    QString text = line;
    // The core ends each line with CR LF; the text box wants a plain line break.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Has to follow the CR LF replacement. Done first, it would turn each CR LF into two line
    // breaks. "a\r\nb\rc" ends up as three lines.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    txtLog->Append(text);
    announcer_->Announce(text);
}

// The Game menu is prepared again after a new title, as it is after a status or card list update,
// so its entries follow the table.
void frmArena::SetTitle(const QString& title) {
    setWindowTitle(title);
    menus_->PrepareGameMenu();
}

void frmArena::SetPlayerStatus(int index, const QString& text) {
    status_->Set(index, text);
    menus_->PrepareGameMenu();
}

void frmArena::ShowArrows(const std::vector<Arrow>& arrows) {
    pbArena->SetArrows(FieldArrows(table_, arrows));
}

void frmArena::ShowPhase(bool shown, Int16 phase) {
    // The phase is set before the bar is shown, so the bar does not appear with an earlier phase
    // marked.
    pbPhases->SetPhase(phase);
    pbPhases->setVisible(shown);
    menus_->Refresh();
}

void frmArena::RestoreLayout() {
    view_->Restore();
}

void frmArena::UpdateListAccessibleName() {
    lbCardList->setAccessibleName(cmbCardListView->currentText());
}

Int16 frmArena::CardListLID() const {
    return CardListLocation(table_, cmbCardListView->currentIndex());
}

void frmArena::UpdateCardList() {
    RefreshCardListViews(*cmbCardListView, table_);
    // Read after the views are refreshed, because the location is worked out from the combo box's
    // current index. For kLidNowhere the list and listRows_ are emptied together.
    const Int16 lid = CardListLID();
    if (lid == kLidNowhere) {
        ClearCardList(*lbCardList, listRows_);
    } else {
        // The last argument is true just for the local player's own hand; the other player's hand
        // or a deck gives false.
        FillCardList(*lbCardList, listRows_, table_, lid, lid == GetLID(table_.LocalPID, kKindHand));
    }
    menus_->PrepareGameMenu();
}

// --- card pictures ---

CardPicture* frmArena::pbCards(Int16 cid) const {
    return pbArena->Picture(cid);
}

int frmArena::CardPictureCount() const {
    return pbArena->Count();
}

void frmArena::CreateCardPicture(Int16 cid, int x, int y, int width, int height) {
    pbArena->Create(cid, x, y, width, height);
}

void frmArena::MoveCardPicture(Int16 cid, int x, int y) {
    pbArena->Move(cid, x, y);
}

void frmArena::RaiseCardPicture(Int16 cid) {
    pbArena->Raise(cid);
}

void frmArena::ResizeCardPicture(Int16 cid, int width, int height) {
    pbArena->Resize(cid, width, height);
}

// The input is told before the picture is destroyed, so it can let go of the card while the
// picture still exists. A card without a picture is skipped, which makes a second call harmless.
void frmArena::DestroyCardPicture(Int16 cid) {
    if (pbCards(cid) == nullptr) {
        return;
    }
    input_->PictureLeaving(cid);
    pbArena->Destroy(cid);
}

void frmArena::DestroyAllCardPictures() {
    // The same order as for a single picture: the input first, then the field.
    input_->AllPicturesLeaving();
    pbArena->DestroyAll();
}

// Callers pass the table's card as it is and need not look at FaceDown themselves; the card in the
// table is not changed.
void frmArena::PaintCard(const Card& card) {
    // A face-down card's face never reaches the field, on either table: what the field holds,
    // it draws, names to assistive tools and shows in tool tips.
    pbArena->Paint(card.FaceDown ? FaceDownView(card) : card);
}

}  // namespace tabrillo
