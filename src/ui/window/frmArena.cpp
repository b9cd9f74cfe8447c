#include "ui/window/frmArena.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTime>

#include "core/table/Tokenizer.h"
#include "ui/arena/ArenaField.h"
#include "ui/common/ByteText.h"
#include "ui/arena/CardListDelegate.h"
#include "ui/arena/CardPainter.h"
#include "ui/arena/CardPicture.h"
#include "ui/common/HelpWindow.h"
#include "ui/common/LogBox.h"
#include "ui/common/PromptDialogs.h"
#include "ui/common/Settings.h"
#include "ui/common/WidgetHelpers.h"

namespace tabrillo {

namespace {

constexpr int kToolbarWidthTwips = 2310;
// The panel's controls keep the design's margins: 120 twips left, 135 right.
constexpr int kPanelLeftTwips = 120;
constexpr int kPanelRightTwips = kToolbarWidthTwips - kPanelLeftTwips - 2055;
// The log reaches to this far above the bottom of the side panel.
constexpr int kLogBottomGapTwips = 100;
// The log keeps at least this many lines; older ones are dropped so a long game never exhausts
// memory.
constexpr int kLogMaxLines = 20000;

void AddSeparator(QMenu* menu, const char* name) {
    QAction* s = menu->addSeparator();
    s->setObjectName(QString::fromLatin1(name));
}

// A status line longer than its label ends in "..." where it is cut, so a count is never shown
// without what it counts; the tool tip and assistive tools have the whole line.
class StatusLabel : public QLabel {
  public:
    StatusLabel(QWidget* parent, const char* name, const QString& text) : QLabel(text, parent) {
        setObjectName(QString::fromLatin1(name));
        setTextFormat(Qt::PlainText);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect area = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        style()->drawItemText(&p, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                              palette(), isEnabled(), shown, foregroundRole());
    }
};

std::string Num(int n) {
    return std::to_string(n);
}

// Two overlapping cards, drawn rather than shipped as a file.
QIcon WindowIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 30, 20), 1.5));
    p.setBrush(QColor(60, 120, 70));
    p.drawRoundedRect(QRectF(3.5, 2.5, 17, 23), 2, 2);
    p.setBrush(QColor(150, 50, 40));
    p.drawRoundedRect(QRectF(11.5, 6.5, 17, 23), 2, 2);
    p.setBrush(QColor(240, 225, 190));
    p.drawRect(QRectF(14.5, 10.5, 11, 9));
    return QIcon(pm);
}

}  // namespace

frmArena::frmArena(Table& table, ICommandSender& sender, const CardPainter& painter,
                   QString helpFile, QWidget* parent)
    : QMainWindow(parent),
      table_(table),
      sender_(sender),
      painter_(painter),
      helpFile_(std::move(helpFile)) {
    setObjectName(QStringLiteral("frmArena"));
    setWindowTitle(QStringLiteral("Tabrillo"));
    setWindowIcon(WindowIcon());
    showMessage = [this](const QString& text) { tabrillo::ShowMessage(text, this); };
    inputPrompt = [this](const QString& prompt, const QString& def) {
        return tabrillo::InputPrompt(prompt, def, this);
    };
    showHelpTopic = [](const QString& file, int topic) { ShowHelpTopic(file, topic); };
    secondsSinceMidnight = [] { return QTime::currentTime().msecsSinceStartOfDay() / 1000; };

    BuildControls();
    BuildMenus();
    BuildViewMenu();
    BuildPopups();
    BuildActionMenus();
    Load();
    qApp->installEventFilter(this);
}

frmArena::~frmArena() {
    qApp->removeEventFilter(this);
}

void frmArena::BuildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    client->installEventFilter(this);

    // The field and the side panel share the client area; the panel's width is the user's.
    split_ = new QSplitter(Qt::Horizontal, client);
    split_->setObjectName(QStringLiteral("split"));
    split_->setChildrenCollapsible(false);

    pbArena = new ArenaField(*this, painter_, table_.SmallCardSize.width, split_);
    pbArena->setObjectName(QStringLiteral("pbArena"));
    pbArena->setAccessibleName(QStringLiteral("Playing field"));
    pbArena->setMinimumWidth(Twips(1500));

    // Pressed from code only. Kept outside the window so that assistive tools, which list a
    // window's hidden controls too, never offer it.
    updateButton_ = std::make_unique<QPushButton>(QStringLiteral("cmdUpdateCardList"));
    cmdUpdateCardList = updateButton_.get();
    cmdUpdateCardList->setObjectName(QStringLiteral("cmdUpdateCardList"));
    cmdUpdateCardList->setGeometry(Twips(2280), Twips(840), Twips(1695), Twips(495));
    cmdUpdateCardList->hide();
    connect(cmdUpdateCardList, &QPushButton::clicked, this, [this] { UpdateCardList(); });

    pbToolbar = new QWidget(split_);
    pbToolbar->setObjectName(QStringLiteral("pbToolbar"));
    pbToolbar->setAutoFillBackground(true);
    pbToolbar->setMinimumWidth(Twips(1800));
    split_->addWidget(pbArena);
    split_->addWidget(pbToolbar);
    split_->setStretchFactor(0, 1);
    split_->setStretchFactor(1, 0);
    connect(split_, &QSplitter::splitterMoved, this,
            [this] { Settings::Set(setting::kArenaPanelState, split_->saveState()); });

    cmbCardListView = new QComboBox(pbToolbar);
    cmbCardListView->setObjectName(QStringLiteral("cmbCardListView"));
    cmbCardListView->setAccessibleName(QStringLiteral("Card list shows"));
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
    lbCardList->setItemDelegate(new CardListDelegate(LineHeight(), lbCardList));
    lbCardList->viewport()->installEventFilter(this);
    connect(lbCardList, &QListWidget::itemDoubleClicked, this, [this] {
        const Int16 cid = SelectedListCid();
        if (cid != 0) {
            ViewCard(cid);
        }
    });

    lblPlayerStatus[1] =
        new StatusLabel(pbToolbar, "lblPlayerStatus1", QStringLiteral("lblPlayerStatus(1)"));
    lblPlayerStatus[1]->setGeometry(Twips(120), Twips(3120), Twips(2055), Twips(255));
    lblPlayerStatus[2] =
        new StatusLabel(pbToolbar, "lblPlayerStatus2", QStringLiteral("lblPlayerStatus(2)"));
    lblPlayerStatus[2]->setGeometry(Twips(120), Twips(3360), Twips(2055), Twips(255));
    lblLog = NewPlainLabel(pbToolbar, "lblLog", QStringLiteral("Log:"));
    lblLog->setGeometry(Twips(120), Twips(3720), Twips(855), Twips(255));

    log_ = new LogBox(kLogMaxLines, pbToolbar);
    txtLog = log_;
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setAccessibleName(QStringLiteral("Log"));
    txtLog->setGeometry(Twips(120), Twips(3960), Twips(2055), Twips(2295));
    txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the log for the next control instead of typing a tab into it.
    txtLog->setTabChangesFocus(true);
    lblLog->setBuddy(txtLog);

    setTabOrder(pbArena, cmbCardListView);
    setTabOrder(cmbCardListView, lbCardList);
    setTabOrder(lbCardList, txtLog);

    outline_ = new DragOutline(client);

    // Design client area 6735 x 4590 twips is too small for big cards; start roomier, as far as
    // the screen allows.
    FitToScreen();
    const int panel = FirstPanelWidth(width(), Twips(kToolbarWidthTwips));
    split_->setSizes({width() - panel, panel});
}

void frmArena::BuildMenus() {
    QMenuBar* bar = menuBar();
    menuFile = bar->addMenu(QStringLiteral("&File"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuNewGame = NewAction(menuFile, "menuNewGame", QStringLiteral("&New Game..."));
    menuSaveLog = NewAction(menuFile, "menuSaveLog", QStringLiteral("Save &Log As..."));
    menuOpenGameRecord = NewAction(menuFile, "menuOpenGameRecord",
                                   QStringLiteral("Open Game &Record..."),
                                   QKeySequence(Qt::CTRL | Qt::Key_O));
    AddSeparator(menuFile, "menuSeparator21");
    menuQuit = NewAction(menuFile, "menuQuit", QStringLiteral("E&xit"));

    menuGame = bar->addMenu(QStringLiteral("&Game"));
    menuGame->setObjectName(QStringLiteral("menuGame"));
    menuDrawCard = NewAction(menuGame, "menuDrawCard", QStringLiteral("&Draw Card"),
                             QKeySequence(Qt::CTRL | Qt::Key_D));
    menuNextTurn = NewAction(menuGame, "menuNextTurn", QStringLiteral("&Next Turn"),
                             QKeySequence(Qt::CTRL | Qt::Key_T));
    menuUntapPerms = NewAction(menuGame, "menuUntapPerms", QStringLiteral("&Untap Your Permanents"),
                               QKeySequence(Qt::CTRL | Qt::Key_U));
    menuSetLife = NewAction(menuGame, "menuSetLife", QStringLiteral("Set &Life..."),
                            QKeySequence(Qt::CTRL | Qt::Key_L));
    AddSeparator(menuGame, "menuSeparator1234");
    menuPlayRandomCard =
        NewAction(menuGame, "menuPlayRandomCard", QStringLiteral("Play &Random Card"));
    menuShuffleDeck = NewAction(menuGame, "menuShuffleDeck", QStringLiteral("Shuffle Dec&k"));
    AddSeparator(menuGame, "menuSeparator8645");
    menuSendMsg = NewAction(menuGame, "menuSendMsg", QStringLiteral("Send &Message..."),
                            QKeySequence(Qt::CTRL | Qt::Key_M));
    menuSendInterrupt = NewAction(menuGame, "menuSendInterrupt", QStringLiteral("&Interrupt"),
                                  QKeySequence(Qt::CTRL | Qt::Key_I));
    AddSeparator(menuGame, "menuSeparatorUndo");
    menuUndo = NewAction(menuGame, "menuUndo", QStringLiteral("Und&o"), QKeySequence::Undo);

    menuTools = bar->addMenu(QStringLiteral("&Tools"));
    menuTools->setObjectName(QStringLiteral("menuTools"));
    menuToolsCnxMgr =
        NewAction(menuTools, "menuToolsCnxMgr", QStringLiteral("&Connection Manager..."),
                  QKeySequence(Qt::CTRL | Qt::Key_C));
    menuToolsDeckEditor =
        NewAction(menuTools, "menuToolsDeckEditor", QStringLiteral("&Deck Editor..."));

    menuHelp = bar->addMenu(QStringLiteral("&Help"));
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    menuHelpContents = NewAction(menuHelp, "menuHelpContents", QStringLiteral("&Contents..."));
    menuHelpStartGame =
        NewAction(menuHelp, "menuHelpStartGame", QStringLiteral("&Starting a Game..."));
    menuHelpPlayGame =
        NewAction(menuHelp, "menuHelpPlayGame", QStringLiteral("&Playing the Game..."));
    AddSeparator(menuHelp, "menuSeparator8491");
    menuHelpAbout = NewAction(menuHelp, "menuHelpAbout", QStringLiteral("&About Tabrillo..."));

    connect(menuNewGame, &QAction::triggered, this, [this] { menuNewGame_Click(); });
    // The hook as it is when the item is chosen; unset, the item does nothing.
    const auto callHook = [](const std::function<void()>& hook) {
        return [&hook] {
            if (hook) {
                hook();
            }
        };
    };
    connect(menuSaveLog, &QAction::triggered, this, callHook(onSaveLog));
    connect(menuOpenGameRecord, &QAction::triggered, this, callHook(onOpenGameRecord));
    connect(menuUndo, &QAction::triggered, this, callHook(onUndo));
    connect(menuQuit, &QAction::triggered, this, [this] { close(); });
    connect(menuGame, &QMenu::aboutToShow, this, [this] { menuGame_AboutToShow(); });
    connect(menuDrawCard, &QAction::triggered, this, [this] { menuDrawCard_Click(); });
    connect(menuNextTurn, &QAction::triggered, this, [this] { menuNextTurn_Click(); });
    connect(menuUntapPerms, &QAction::triggered, this, [this] { menuUntapPerms_Click(); });
    connect(menuSetLife, &QAction::triggered, this, [this] { menuSetLife_Click(); });
    connect(menuPlayRandomCard, &QAction::triggered, this, [this] { menuPlayRandomCard_Click(); });
    connect(menuShuffleDeck, &QAction::triggered, this, [this] { menuShuffleDeck_Click(); });
    connect(menuSendMsg, &QAction::triggered, this, [this] { menuSendMsg_Click(); });
    connect(menuSendInterrupt, &QAction::triggered, this, [this] { menuSendInterrupt_Click(); });
    connect(menuToolsCnxMgr, &QAction::triggered, this, [this] {
        if (onConnectionManager) {
            onConnectionManager();
        }
    });
    connect(menuToolsDeckEditor, &QAction::triggered, this, [this] {
        if (onDeckEditor) {
            onDeckEditor();
        }
    });
    connect(menuHelpContents, &QAction::triggered, this, [this] { OpenHelp(1); });
    connect(menuHelpStartGame, &QAction::triggered, this, [this] { OpenHelp(200); });
    connect(menuHelpPlayGame, &QAction::triggered, this, [this] { OpenHelp(300); });
    connect(menuHelpAbout, &QAction::triggered, this,
            [this] { Message(QStringLiteral("Tabrillo version 0.08")); });
}

void frmArena::Load() {
    cmbCardListView->setCurrentIndex(0);
    connect(cmbCardListView, &QComboBox::currentIndexChanged, this, [this] {
        UpdateListAccessibleName();
        UpdateCardList();
    });
    UpdateListAccessibleName();
    UpdateCardList();

    // Eight lines of the list; the frame is added so eight whole lines show.
    const int h = LineHeight();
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
    outline_->raise();
}

void frmArena::LayoutToolbar() {
    // The controls fill the panel's width with the margins of the design; the log reaches down
    // to the bottom.
    const int left = Twips(kPanelLeftTwips);
    const int width = std::max(1, pbToolbar->width() - left - Twips(kPanelRightTwips));
    for (QWidget* w : {static_cast<QWidget*>(cmbCardListView), static_cast<QWidget*>(lbCardList),
                       static_cast<QWidget*>(lblPlayerStatus[1]),
                       static_cast<QWidget*>(lblPlayerStatus[2]), static_cast<QWidget*>(txtLog)}) {
        w->setGeometry(left, w->y(), width, w->height());
    }
    int logHeight = pbToolbar->height() - txtLog->y() - Twips(kLogBottomGapTwips);
    if (logHeight <= 0) {
        logHeight = 1;
    }
    txtLog->resize(txtLog->width(), logHeight);
}

bool frmArena::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(event);
            const bool down = event->type() == QEvent::KeyPress;
            if (ke->key() == Qt::Key_T) {
                keysHeld_[0] = down;
            } else if (ke->key() == Qt::Key_U) {
                keysHeld_[1] = down;
            }
            if (down && watched == lbCardList && ListKeyPress(ke)) {
                return true;
            }
            break;
        }
        case QEvent::ShortcutOverride: {
            // The log would take Ctrl+C as Copy; the menus' keys come first in this window, and
            // the log's context menu still copies.
            auto* child = qobject_cast<QWidget*>(watched);
            if (child != nullptr && child != this && child->window() == this &&
                IsMenuShortcut(*static_cast<QKeyEvent*>(event))) {
                return true;
            }
            break;
        }
        case QEvent::ApplicationDeactivate:
            // A key released while another program had the focus never reaches us.
            keysHeld_ = {};
            break;
        case QEvent::Resize:
            if (watched == centralWidget()) {
                LayoutClient();
            } else if (watched == pbToolbar) {
                LayoutToolbar();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (watched == lbCardList->viewport()) {
                auto* me = static_cast<QMouseEvent*>(event);
                if (event->type() == QEvent::MouseButtonPress) {
                    return false;  // the press selects the item as usual
                }
                if (event->type() == QEvent::MouseMove) {
                    return ListMouseMove(me);
                }
                return ListMouseRelease(me);
            }
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool frmArena::IsMenuShortcut(const QKeyEvent& event) const {
    return IsWindowShortcut(*this, event);
}

bool frmArena::IsKeyHeld(int key) const {
    if (key == Qt::Key_T) {
        return keysHeld_[0];
    }
    if (key == Qt::Key_U) {
        return keysHeld_[1];
    }
    return false;
}

void frmArena::closeEvent(QCloseEvent* event) {
    SaveLayout();
    event->accept();
    // Ends every event loop, also that of a modal dialog, so the whole program ends at once.
    dlgInputBox::Instance().AllowClose(true);
    QCoreApplication::exit(0);
}

void frmArena::Send(const std::string& line) {
    sender_.SendCommand(line);
}

void frmArena::Message(const QString& text) {
    if (showMessage) {
        showMessage(text);
    }
}

QString frmArena::Prompt(const QString& prompt, const QString& def) {
    return inputPrompt ? inputPrompt(prompt, def) : QString();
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
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    log_->Append(text);
    Announce(text.trimmed());
}

void frmArena::SetPlayerStatus(int index, const QString& text) {
    if (index != 1 && index != 2) {
        return;
    }
    QLabel* label = lblPlayerStatus[static_cast<size_t>(index)];
    label->setText(text);
    // A player's counters make the line longer than the label; the tool tip shows it whole.
    // Escaped inside <qt>, since a tool tip would take a name that looks like markup as such.
    label->setToolTip(text.isEmpty() ? QString()
                                     : QStringLiteral("<qt>") + text.toHtmlEscaped() +
                                           QStringLiteral("</qt>"));
    // A change of life is told to assistive tools; card counts change too often to be.
    const Player& player = table_.Players[static_cast<size_t>(index)];
    std::optional<int>& last = lastLife_[static_cast<size_t>(index)];
    const std::optional<int> life =
        player.Name.empty() ? std::nullopt : std::optional<int>(player.Life);
    if (life != last) {
        last = life;
        if (life && !text.isEmpty()) {
            Announce(text);
        }
    }
}

// --- menu commands ---

void frmArena::menuGame_AboutToShow() {
    // While a lost link holds the game, nothing may change the table the peer cannot see.
    const bool on = table_.GameMode != kModeNone && !sender_.CommandsHeld();
    for (QAction* a : {menuDrawCard, menuNextTurn, menuUntapPerms, menuSetLife, menuPlayRandomCard,
                       menuShuffleDeck, menuSendMsg, menuSendInterrupt, menuUndo}) {
        a->setEnabled(on);
    }
    // The table actions also need a peer that takes them, and what they act on.
    const bool actions = TableActionsOn();
    const Int16 pid = table_.LocalPID;
    const bool hand = actions && !table_.Location(GetLID(pid, kKindHand)).empty();
    const bool deck = actions && !table_.Location(GetLID(pid, kKindDeck)).empty();
    for (QAction* a : {menuCreateToken, menuPlayerCounters, menuRevealHand, menuRollDie,
                       menuFlipCoin}) {
        a->setEnabled(actions);
    }
    menuRevealRandom->setEnabled(hand);
    menuMulligan->setEnabled(hand);
    menuLookAtTop->setEnabled(deck);
}

void frmArena::menuNewGame_Click() {
    if (onNewGame) {
        onNewGame();
    }
}

// Before a game is set up there is no local player: the commands that name one do nothing.
void frmArena::menuDrawCard_Click() {
    if (!Table::IsValidPid(table_.LocalPID)) {
        return;
    }
    Send("drawcard " + Num(table_.LocalPID));
}

void frmArena::menuNextTurn_Click() {
    if (table_.IsMyTurn()) {
        Send("nextturn");
    } else {
        Message(QStringLiteral("You may advance to the next turn only when it's your turn."));
    }
}

void frmArena::menuUntapPerms_Click() {
    for (int cid = 1; cid <= table_.CardCount(); ++cid) {
        const Card& c = table_.CardAt(cid);
        if (c.ControllerPID == table_.LocalPID && c.Location == kLidField && c.Tapped) {
            Send("untapcard " + Num(cid));
        }
    }
}

void frmArena::menuSetLife_Click() {
    const Int16 pid = table_.LocalPID;
    if (!Table::IsValidPid(pid)) {
        return;
    }
    const QString text = Prompt(QStringLiteral("Enter new life points."),
                                QString::number(table_.Players[static_cast<size_t>(pid)].Life));
    if (text.isEmpty()) {
        return;
    }
    for (QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) {
            return;
        }
    }
    // A value beyond the 16-bit life total would make the line invalid on both tables: void.
    qsizetype first = 0;
    while (first < text.size() - 1 && text[first] == QLatin1Char('0')) {
        ++first;
    }
    const QString digits = text.mid(first);
    if (digits.size() > 5 || digits.toInt() > 32767) {
        return;
    }
    Send("setlife " + Num(pid) + " " + Num(digits.toInt()));
}

void frmArena::menuPlayRandomCard_Click() {
    const Int16 pid = table_.LocalPID;
    if (!Table::IsValidPid(pid)) {
        return;
    }
    const auto& hand = table_.Location(GetLID(pid, kKindHand));
    const int n = static_cast<int>(hand.size());
    if (n == 0) {
        return;
    }
    const Int16 cid = hand[static_cast<size_t>(table_.RandomBelow(n))];
    Send("msg " + table_.Players[static_cast<size_t>(pid)].Name + " plays a random card.");
    const int x = table_.RandomBelow(100);
    const int y = table_.RandomBelow(100);
    Send("movecard " + Num(cid) + " 0 " + Num(x) + " " + Num(y));
}

void frmArena::menuShuffleDeck_Click() {
    if (!Table::IsValidPid(table_.LocalPID)) {
        return;
    }
    const int seed = secondsSinceMidnight ? secondsSinceMidnight() : 0;
    Send("shuffledeck " + Num(table_.LocalPID) + " " + Num(seed));
}

void frmArena::menuSendMsg_Click() {
    if (!Table::IsValidPid(table_.LocalPID)) {
        return;
    }
    QString text = Prompt(QStringLiteral("Enter message to be sent to opponent."), QString());
    if (text.isEmpty()) {
        return;
    }
    // A line break would end the command line on the wire and start another one at the peer.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    Send("say " + Num(table_.LocalPID) + " " + ToBytes(text));
}

void frmArena::menuSendInterrupt_Click() {
    if (!Table::IsValidPid(table_.LocalPID)) {
        return;
    }
    Send("say " + Num(table_.LocalPID) + " INTERRUPT!");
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

void frmArena::DestroyCardPicture(Int16 cid) {
    if (pbCards(cid) == nullptr) {
        return;
    }
    if (cardDragging_ && DragCid == cid) {
        // The dragged card left the field (say, by a line from the peer): end the drag.
        cardDragging_ = false;
        outline_->hide();
    }
    pbArena->Destroy(cid);
}

void frmArena::DestroyAllCardPictures() {
    if (cardDragging_) {
        cardDragging_ = false;
        outline_->hide();
    }
    pbArena->DestroyAll();
}

void frmArena::PaintCard(const Card& card) {
    // A face-down card's face never reaches the field, on either table: what the field holds,
    // it draws, names to assistive tools and shows in tool tips.
    pbArena->Paint(card.FaceDown ? FaceDownView(card) : card);
}

}  // namespace tabrillo
