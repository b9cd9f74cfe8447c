#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/table/Display.h"
#include "core/table/Sender.h"
#include "core/table/Table.h"
#include "core/table/TableActions.h"
#include "core/table/Types.h"
#include "ui/arena/CardListItems.h"
#include "ui/common/LogBox.h"
#include "ui/window/ArenaMenus.h"
#include "ui/window/ArenaView.h"
#include "ui/window/CardCommands.h"
#include "ui/window/FieldInput.h"
#include "ui/window/GameCommands.h"
#include "ui/window/PhaseCommands.h"
#include "ui/window/TableActionCommands.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSplitter;

namespace tabrillo {

class Announcer;
class ArenaContext;
class ArenaField;
class PhaseBar;
class CardPainter;
class CardPicture;
class StatusLines;
class frmLookAtTop;
class frmReveal;

// The table window: the playing field with its card pictures, the side panel with the card list,
// the status lines and the log, and the menus. It lays the controls out and wires together the
// parts that do the work: the menus (ArenaMenus), the field's input (FieldInput), the view's
// zoom and layout (ArenaView), the status lines (StatusLines) and the commands they send. It
// never changes the table itself: every action becomes a command line handed to the sender.
// table, sender and painter must outlive it.
class frmArena : public QMainWindow {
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
    // Tools > Settings...
    std::function<void()> onSettings;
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
    // Above the field while the table shows the turn phases.
    PhaseBar* pbPhases = nullptr;
    QWidget* pbToolbar = nullptr;
    QComboBox* cmbCardListView = nullptr;
    QListWidget* lbCardList = nullptr;
    std::array<QLabel*, 3> lblPlayerStatus{};  // 1 and 2
    QLabel* lblLog = nullptr;
    LogBox* txtLog = nullptr;
    QPushButton* cmdUpdateCardList = nullptr;

    // --- menus, made by ArenaMenus ---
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
    QAction* menuExileTop = nullptr;
    QAction* menuExileTopFaceDown = nullptr;
    QAction* menuRemoveArrows = nullptr;
    QMenu* menuGamePhases = nullptr;
    QAction* menuShowPhases = nullptr;  // checkable
    QAction* menuNextPhase = nullptr;
    QAction* menuPreviousPhase = nullptr;
    QMenu* menuTools = nullptr;
    QAction* menuToolsCnxMgr = nullptr;
    QAction* menuToolsDeckEditor = nullptr;
    QAction* menuToolsSettings = nullptr;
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
    QAction* menuArenaCardExile = nullptr;
    QAction* menuArenaCardExileFaceDown = nullptr;
    QAction* menuArenaCardPointAt = nullptr;
    QMenu* popupArenaCardPointAtPlayer = nullptr;
    QAction* menuArenaCardPointAtPlayer = nullptr;  // the submenu's item
    QAction* menuArenaCardRemoveArrows = nullptr;
    QAction* menuArenaCardAttach = nullptr;
    QAction* menuArenaCardDetach = nullptr;
    QAction* menuArenaCardNoUntap = nullptr;  // checkable
    QAction* menuArenaCardNote = nullptr;
    QMenu* popupCLVHand = nullptr;
    QAction* menuCLVHandBury = nullptr;
    QAction* menuCLVHandToDeckTop = nullptr;
    QAction* menuCLVHandViewCard = nullptr;
    QAction* menuCLVHandPlayFaceDown = nullptr;
    QAction* menuCLVHandReveal = nullptr;
    QAction* menuCLVHandToDeckBottom = nullptr;
    QAction* menuCLVHandExile = nullptr;
    QAction* menuCLVHandExileFaceDown = nullptr;
    QMenu* popupCLVSelfGrave = nullptr;
    QAction* menuCLVSelfGraveToHand = nullptr;
    QAction* menuCLVSelfGraveToDeckTop = nullptr;
    QAction* menuCLVSelfGraveViewCard = nullptr;
    QAction* menuCLVSelfGraveToDeckBottom = nullptr;
    QAction* menuCLVSelfGraveExile = nullptr;
    QAction* menuCLVSelfGraveExileFaceDown = nullptr;
    // The popup of the player's own exile and face-down exile.
    QMenu* popupCLVSelfExile = nullptr;
    QAction* menuCLVSelfExileToHand = nullptr;
    QAction* menuCLVSelfExileToDeckTop = nullptr;
    QAction* menuCLVSelfExileBury = nullptr;
    QAction* menuCLVSelfExileViewCard = nullptr;
    QAction* menuCLVSelfExileToDeckBottom = nullptr;
    QAction* menuCLVSelfExileFaceUp = nullptr;
    QAction* menuCLVSelfExileFaceDown = nullptr;
    // The status lines' popup: the player's counters.
    QMenu* popupPlayerStatus = nullptr;
    QAction* menuPlayerStatusCounters = nullptr;

    // --- the parts the window is made of ---
    ArenaMenus& Menus() const { return *menus_; }
    FieldInput& Input() const { return *input_; }
    ArenaView& View() const { return *view_; }
    StatusLines& Status() const { return *status_; }
    TableActionCommands& TableActions() const { return *actions_; }
    PhaseCommands& Phases() const { return *phases_; }

    // --- window variables of the mouse work, kept by the field's input ---
    Int16 PopupCid() const { return input_->Work().PopupCid; }
    bool DragActive() const { return input_->Work().DragActive; }
    Int16 DragCid() const { return input_->Work().DragCid; }
    int DragGrabX() const { return input_->Work().DragGrabX; }
    int DragGrabY() const { return input_->Work().DragGrabY; }
    bool PressedOnCard() const { return input_->Work().PressedOnCard; }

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
    // The title, the status lines and the card list change with the game: the menu bar's items
    // follow them at once, so their keys work whether or not a menu was ever opened.
    void AppendLog(const QString& line);
    void SetTitle(const QString& title);
    void SetPlayerStatus(int index, const QString& text);
    const Table& GameTable() const { return table_; }
    void ShowTopCards(Int16 pid, const std::vector<Int16>& cids) {
        actions_->ShowTopCards(pid, cids);
    }
    void ShowRevealedCards(Int16 pid, RevealKind kind, const std::vector<Int16>& cids) {
        actions_->ShowRevealedCards(pid, kind, cids);
    }
    void ShowArrows(const std::vector<Arrow>& arrows);
    void ShowPhase(bool shown, Int16 phase);

    // --- card list view ---
    Int16 CardListLID() const;
    void UpdateCardList();
    // Height of "M" in the window's font: one card list line.
    int LineHeight() const;

    // --- the handlers a test or the bus reaches by name, kept by the parts ---
    void ZoomIn() { view_->ZoomIn(); }
    void ZoomOut() { view_->ZoomOut(); }
    void ZoomActualSize() { view_->ZoomActualSize(); }
    double Zoom() const { return view_->Zoom(); }
    void CardMouseDown(CardPicture& picture, Qt::MouseButton button, QPointF pos) {
        input_->CardMouseDown(picture, button, pos);
    }
    void CardMouseUp(CardPicture& picture, Qt::MouseButton button, QPointF pos, QPoint at) {
        input_->CardMouseUp(picture, button, pos, at);
    }
    void CardPopup(Int16 cid) { input_->CardPopup(cid); }
    QString CardDescription(Int16 cid) const { return input_->CardDescription(cid); }
    QString CardToolTip(Int16 cid) const { return input_->CardToolTip(cid); }
    void SelectListItemAt(QListWidget* list, double x, double y) {
        input_->SelectListItemAt(list, x, y);
    }
    void menuDrawCard_Click() { game_->DrawCard(); }
    void menuNextTurn_Click() { game_->NextTurn(); }
    void menuPlayRandomCard_Click() { game_->PlayRandomCard(); }
    void menuSetLife_Click() { game_->SetLife(); }
    void menuSendInterrupt_Click() { game_->SendInterrupt(); }
    void menuGame_AboutToShow() { menus_->PrepareGameMenu(); }
    void menuCreateToken_Click() { actions_->CreateToken(); }
    // The counters of player pid (the local player when 0).
    void menuPlayerCounters_Click(Int16 pid = 0) { actions_->PlayerCounters(pid); }
    void menuLookAtTop_Click() { actions_->LookAtTop(); }
    void menuRevealHand_Click() { actions_->RevealHand(); }
    void menuRevealRandom_Click() { actions_->RevealRandom(); }
    void menuMulligan_Click() { actions_->Mulligan(); }
    void menuRollDie_Click() { actions_->RollDie(); }
    void menuFlipCoin_Click() { actions_->FlipCoin(); }
    void menuNextPhase_Click() { phases_->Step(1); }
    void CardCounters(Int16 cid, CounterOp op) { actions_->CardCounters(cid, op); }
    // View Card...: the card as this table shows it. Peek: an own face-down card's face.
    void ViewCard(Int16 cid) { cards_->ViewCard(cid); }
    void PeekCard(Int16 cid) { cards_->PeekCard(cid); }
    // Enables the actions as the game, the hold and the peer's offer allow; the program calls
    // it when any of them changes.
    void RefreshActionStates() { menus_->Refresh(); }
    frmLookAtTop& LookAtTopWindow() { return actions_->LookAtTopWindow(); }
    frmReveal& RevealWindow() { return actions_->RevealWindow(); }

    // Opens the help file at a topic.
    void OpenHelp(int topic);

    // Twips to pixels: 15 twips are one pixel.
    static int Twips(int twips) { return (twips + 7) / 15; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void BuildPanel();
    void BuildParts();
    void Load();
    void LayoutClient();
    void LayoutToolbar();
    void UpdateListAccessibleName();

    Table& table_;
    const CardPainter& painter_;
    QString helpFile_;
    std::unique_ptr<ArenaContext> context_;
    std::unique_ptr<FieldInput> input_;
    std::unique_ptr<ArenaView> view_;
    std::unique_ptr<StatusLines> status_;
    std::unique_ptr<GameCommands> game_;
    std::unique_ptr<PhaseCommands> phases_;
    std::unique_ptr<CardCommands> cards_;
    std::unique_ptr<TableActionCommands> actions_;
    std::unique_ptr<ArenaMenus> menus_;
    QSplitter* split_ = nullptr;  // field | side panel
    Announcer* announcer_ = nullptr;
    std::unique_ptr<QPushButton> updateButton_;  // cmdUpdateCardList, outside the window's tree
    CardListRows listRows_;                      // what lbCardList shows
};

}  // namespace tabrillo
