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

#include "core/Sender.h"
#include "core/Table.h"
#include "core/Types.h"
#include "ui/CardListItems.h"
#include "ui/FieldHost.h"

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
    // The card info view for a card name.
    std::function<void(const std::string& name)> ShowCardInfo;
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
    QMenu* popupCLVHand = nullptr;
    QAction* menuCLVHandBury = nullptr;
    QAction* menuCLVHandToDeckTop = nullptr;
    QAction* menuCLVHandViewCard = nullptr;
    QMenu* popupCLVSelfGrave = nullptr;
    QAction* menuCLVSelfGraveToHand = nullptr;
    QAction* menuCLVSelfGraveToDeckTop = nullptr;
    QAction* menuCLVSelfGraveViewCard = nullptr;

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
};

}  // namespace tabrillo
