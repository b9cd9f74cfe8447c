#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/table/Display.h"
#include "core/table/Sender.h"
#include "core/table/Table.h"
#include "core/table/TableActions.h"
#include "core/table/Types.h"
#include "ui/arena/CardListItems.h"
#include "ui/arena/FieldHost.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

namespace tabrillo {

class Announcer;
class ArenaField;
class CardPainter;
class CardPicture;
class DragOutline;
class LogBox;
class dlgCounters;
class dlgCreateToken;
class frmLookAtTop;
class frmReveal;

// The table window: the playing field with its card pictures, the side panel with the card list,
// the status lines and the log, and the menus. It never changes the table itself: every action
// becomes a command line handed to the sender. table, sender and painter must outlive it.
class frmArena : public QMainWindow, public FieldHost {
    Q_OBJECT
  public:
    frmArena(Table& table, ICommandSender& sender, const CardPainter& painter, QString helpFile,
             QWidget* parent = nullptr);
    ~frmArena() override;

    // --- seams for the windows of other areas; an unset hook does nothing ---
    // File > New Game... (the New Game dialog).
    std::function<void()> onNewGame;
    // File > Save Log As..., File > Open Game Record... and Game > Undo.
    std::function<void()> onSaveLog;
    std::function<void()> onOpenGameRecord;
    std::function<void()> onUndo;
    std::function<void()> onConnectionManager;
    std::function<void()> onDeckEditor;
    // The card info view for a card as this table may show it: a face-down card without its
    // face, unless the player peeks at an own one.
    std::function<void(const Card& card)> ShowCardInfo;
    // The modal prompts; default to the program's own dialogs. Tests put scripted ones here.
    std::function<void(const QString& text)> showMessage;
    std::function<QString(const QString& prompt, const QString& def)> inputPrompt;
    // Opens the help file at a topic; defaults to the program's help window.
    std::function<void(const QString& helpFile, int topic)> showHelpTopic;
    // Seconds since local midnight, 0..86399 (the Shuffle Deck seed).
    std::function<int()> secondsSinceMidnight;

    // Restores the zoom, the window's size and place and the side panel's width from the
    // program's settings; they are saved there as they change and when the window closes.
    void RestoreLayout();

    // --- controls ---
    ArenaField* pbArena = nullptr;
    QWidget* pbToolbar = nullptr;
    QComboBox* cmbCardListView = nullptr;
    QListWidget* lbCardList = nullptr;
    std::array<QLabel*, 3> lblPlayerStatus{};  // 1 and 2
    QLabel* lblLog = nullptr;
    QPlainTextEdit* txtLog = nullptr;
    QPushButton* cmdUpdateCardList = nullptr;

    QMenu* menuFile = nullptr;
    QAction* menuNewGame = nullptr;
    QAction* menuSaveLog = nullptr;
    QAction* menuOpenGameRecord = nullptr;
    QAction* menuQuit = nullptr;
    QMenu* menuGame = nullptr;
    QAction* menuDrawCard = nullptr;
    QAction* menuNextTurn = nullptr;
    QAction* menuUntapPerms = nullptr;
    QAction* menuSetLife = nullptr;
    QAction* menuPlayRandomCard = nullptr;
    QAction* menuShuffleDeck = nullptr;
    QAction* menuSendMsg = nullptr;
    QAction* menuSendInterrupt = nullptr;
    QAction* menuUndo = nullptr;
    // The table actions; with a peer that did not offer them they are disabled.
    QAction* menuCreateToken = nullptr;
    QAction* menuPlayerCounters = nullptr;
    QAction* menuLookAtTop = nullptr;
    QAction* menuRevealHand = nullptr;
    QAction* menuRevealRandom = nullptr;
    QAction* menuMulligan = nullptr;
    QAction* menuRollDie = nullptr;
    QAction* menuFlipCoin = nullptr;
    QMenu* menuTools = nullptr;
    QAction* menuToolsCnxMgr = nullptr;
    QAction* menuToolsDeckEditor = nullptr;
    QMenu* menuView = nullptr;
    QAction* menuViewZoomIn = nullptr;
    QAction* menuViewZoomOut = nullptr;
    QAction* menuViewActualSize = nullptr;
    QMenu* menuHelp = nullptr;
    QAction* menuHelpContents = nullptr;
    QAction* menuHelpStartGame = nullptr;
    QAction* menuHelpPlayGame = nullptr;
    QAction* menuHelpAbout = nullptr;

    QMenu* popupArenaCard = nullptr;
    QAction* menuArenaCardTap = nullptr;
    QAction* menuArenaCardSwitchController = nullptr;
    QAction* menuArenaCardBury = nullptr;
    QAction* menuArenaCardToHand = nullptr;
    QAction* menuArenaCardToDeckTop = nullptr;
    QAction* menuArenaCardViewCard = nullptr;
    QAction* menuArenaCardChangeCardSize = nullptr;
    QMenu* popupArenaCardCounters = nullptr;
    QAction* menuArenaCardCounters = nullptr;  // the submenu's item
    QAction* menuArenaCardAddCounter = nullptr;
    QAction* menuArenaCardRemoveCounter = nullptr;
    QAction* menuArenaCardSetCounter = nullptr;
    QAction* menuArenaCardTurnFaceUp = nullptr;
    QAction* menuArenaCardPeek = nullptr;
    QAction* menuArenaCardReveal = nullptr;
    QAction* menuArenaCardToDeckBottom = nullptr;
    QMenu* popupCLVHand = nullptr;
    QAction* menuCLVHandBury = nullptr;
    QAction* menuCLVHandToDeckTop = nullptr;
    QAction* menuCLVHandViewCard = nullptr;
    QAction* menuCLVHandPlayFaceDown = nullptr;
    QAction* menuCLVHandReveal = nullptr;
    QAction* menuCLVHandToDeckBottom = nullptr;
    QMenu* popupCLVSelfGrave = nullptr;
    QAction* menuCLVSelfGraveToHand = nullptr;
    QAction* menuCLVSelfGraveToDeckTop = nullptr;
    QAction* menuCLVSelfGraveViewCard = nullptr;
    QAction* menuCLVSelfGraveToDeckBottom = nullptr;
    // The status lines' popup: the player's counters.
    QMenu* popupPlayerStatus = nullptr;
    QAction* menuPlayerStatusCounters = nullptr;

    // --- window variables of the mouse work ---
    Int16 PopupCid = 0;
    bool DragActive = false;
    Int16 DragCid = 0;
    int DragGrabX = 0;
    int DragGrabY = 0;
    bool PressedOnCard = false;
    int PressX = 0;
    int PressY = 0;

    // --- card pictures, keyed by card id ---
    CardPicture* pbCards(Int16 cid) const;
    void CreateCardPicture(Int16 cid, int x, int y, int width, int height);
    void MoveCardPicture(Int16 cid, int x, int y);
    void RaiseCardPicture(Int16 cid);
    void ResizeCardPicture(Int16 cid, int width, int height);
    void DestroyCardPicture(Int16 cid);
    void DestroyAllCardPictures();
    void PaintCard(const Card& card);
    int CardPictureCount() const;

    // --- the display side used by the core ---
    void AppendLog(const QString& line);
    void SetPlayerStatus(int index, const QString& text);
    const Table& GameTable() const { return table_; }

    // --- view ---
    // One step up or down the zoom ladder (50 % .. 400 %), or back to 100 %.
    void ZoomIn();
    void ZoomOut();
    void ZoomActualSize();
    double Zoom() const;
    int ZoomPercent() const;

    // --- mouse work on the playing field ---
    bool IsController(Int16 cid, bool showMessage = true);
    void ArenaDrop(int x, int y);
    // pos is in the picture's own pixels (table pixels), globalPos on the screen.
    void CardMouseDown(CardPicture& picture, Qt::MouseButton button, QPointF pos) override;
    void CardMouseMove(CardPicture& picture, Qt::MouseButtons buttons, QPointF pos,
                       QPoint globalPos) override;
    void CardMouseUp(CardPicture& picture, Qt::MouseButton button, QPointF pos,
                     QPoint globalPos) override;
    // --- the keyboard on the field and in the card list; true when the key was used ---
    bool FieldKeyPress(QKeyEvent* event) override;
    bool ListKeyPress(QKeyEvent* event);
    // The card's actions for the keyboard and assistive tools: bring to front, tap or untap,
    // open its popup menu at the card.
    void CardToFront(Int16 cid) override;
    void CardToggleTapped(Int16 cid) override;
    void CardPopup(Int16 cid) override;
    // Plays the selected list card to a free place on the field, as a drop there would.
    void PlaySelectedListCard();
    // What an assistive tool reads for a field card: type, power/toughness, controller,
    // position and tapped state.
    QString CardDescription(Int16 cid) const override;
    // What the field card's tool tip says: its name (or that it lies face down), token,
    // counters, tapped.
    QString CardToolTip(Int16 cid) const;
    // Whether the letter key (Qt::Key_T, Qt::Key_U) is held down right now.
    bool IsKeyHeld(int key) const;

    // --- card list view ---
    Int16 CardListLID() const;
    void UpdateCardList();
    // y is the distance from the top of the list's item area.
    void SelectListItemAt(QListWidget* list, double x, double y);
    // Height of "M" in the window's font: one card list line.
    int LineHeight() const;

    // --- menu commands ---
    void menuNewGame_Click();
    void menuDrawCard_Click();
    void menuNextTurn_Click();
    void menuUntapPerms_Click();
    void menuSetLife_Click();
    void menuPlayRandomCard_Click();
    void menuShuffleDeck_Click();
    void menuSendMsg_Click();
    void menuSendInterrupt_Click();
    void menuGame_AboutToShow();

    // --- table actions ---
    void menuCreateToken_Click();
    // The counters of player pid (the local player when 0).
    void menuPlayerCounters_Click(Int16 pid = 0);
    void menuLookAtTop_Click();
    void menuRevealHand_Click();
    void menuRevealRandom_Click();
    void menuMulligan_Click();
    void menuRollDie_Click();
    void menuFlipCoin_Click();
    // The counter dialog for a field card the local player controls, set to op.
    void CardCounters(Int16 cid, CounterOp op);
    // View Card...: the card as this table shows it. Peek: an own face-down card's face.
    void ViewCard(Int16 cid);
    void PeekCard(Int16 cid);
    // Enables the actions as the game, the hold and the peer's offer allow; the program calls
    // it when any of them changes.
    void RefreshActionStates();
    // The windows of looking and revealing (what the core's display shows).
    void ShowTopCards(Int16 pid, const std::vector<Int16>& cids);
    void ShowRevealedCards(Int16 pid, RevealKind kind, const std::vector<Int16>& cids);
    // The table actions' windows, created on first use.
    dlgCounters& CounterDialog();
    dlgCreateToken& TokenDialog();
    frmLookAtTop& LookAtTopWindow();
    frmReveal& RevealWindow();

    // Twips to pixels: 15 twips are one pixel.
    static int Twips(int twips) { return (twips + 7) / 15; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void BuildMenus();
    void BuildViewMenu();
    void BuildPopups();
    void BuildActionMenus();
    // A game is on, not held, and the peer (if any) takes table actions.
    bool TableActionsOn() const;
    void PrepareCounterMenu();
    void CounterMenuAction(QAction* action);
    void PreparePlayerStatusPopup(int index, QPoint globalPos);
    void EnableListPopupItems();
    void Load();
    void LayoutClient();
    void LayoutToolbar();
    void FitToScreen();
    void SaveLayout();
    void SetZoomStep(double zoom);
    void UpdateListAccessibleName();
    // A short text an assistive tool speaks at once: a new log line or a life change.
    void Announce(const QString& text);
    void Send(const std::string& line);
    void Message(const QString& text);
    QString Prompt(const QString& prompt, const QString& def);
    void OpenHelp(int topic);

    // Drag feedback shared by cards from the field and from the list.
    void ShowDragOutline(QPoint globalPos);
    void EndDrag(QPoint globalPos);
    bool IsMenuShortcut(const QKeyEvent& event) const;
    void PreparePopup();
    void PopupArenaCardAction(QAction* action);
    bool ListMouseMove(QMouseEvent* event);
    bool ListMouseRelease(QMouseEvent* event);
    void ListPopupAction(QAction* action);
    Int16 SelectedListCid() const;

    Table& table_;
    ICommandSender& sender_;
    const CardPainter& painter_;
    QString helpFile_;
    QSplitter* split_ = nullptr;  // field | side panel
    LogBox* log_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::unique_ptr<QPushButton> updateButton_;  // cmdUpdateCardList, outside the window's tree
    std::array<std::optional<int>, 3> lastLife_;  // per player, for announcing a change
    DragOutline* outline_ = nullptr;
    bool listDragging_ = false;       // the list's drag icon is following the pointer
    bool cardDragging_ = false;       // a card picture's outline is following the pointer
    std::array<bool, 2> keysHeld_{};  // T, U
    QPointer<dlgCounters> counterDialog_;
    QPointer<dlgCreateToken> tokenDialog_;
    QPointer<frmLookAtTop> lookAtTop_;
    QPointer<frmReveal> reveal_;
    int lastDieSides_ = 6;
    int lastLookCount_ = 3;
    Int16 statusPopupPid_ = 0;
};

}  // namespace tabrillo
