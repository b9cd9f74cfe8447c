#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>

#include "core/record/RecordFiles.h"
#include "core/record/RecordReader.h"
#include "core/record/RecordReplay.h"
#include "core/table/CardDatabase.h"
#include "ui/arena/CardListItems.h"
#include "ui/arena/FieldHost.h"
#include "ui/common/LogBox.h"
#include "ui/dialogs/FileDialogs.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSlider;
class QSpinBox;
class QSplitter;
class QTimer;

namespace tabrillo {

class ArenaField;
class PhaseBar;
class CardPainter;

class ReplayDisplay;

// A game record played back in a window of its own: the table at any line of the game, shown
// as the table window shows it but read-only, with steps back and forward, jumps to a turn or
// any line, and playing at a chosen speed. It has its own table and never touches the game in
// progress. db and painter must outlive it; it deletes itself when closed.
class frmReplay : public QMainWindow, public FieldHost {
    Q_OBJECT
  public:
    // Opens the record at path in a new window (not shown yet); nullptr and *error, naming the
    // file, when it is no record this program can read.
    static frmReplay* Open(const QString& path, ICardDatabase& db, const CardPainter& painter,
                           QWidget* parent, QString* error);
    ~frmReplay() override;

    // View Card on a card of the replay's table; defaults to the card info view.
    std::function<void(const Table& table, Int16 cid)> showCardInfo;
    // The file dialog and the message box of Save Log As; tests put scripted ones here.
    FileDialogFn fileDialog;
    std::function<void(const QString& text)> showError;

    // --- navigation; a long jump goes on in slices while the window keeps answering ---
    void GoTo(std::size_t line);
    void StepForward();
    void StepBack();
    void GoToStart();
    void GoToEnd();
    // To the start of the turn before, or of this one when in its middle.
    void PreviousTurn();
    void NextTurn();
    void GoToTurn(int turn);
    void Play();
    void Pause();
    bool IsPlaying() const;
    // Done with every jump asked for.
    bool IsSettled() const { return !seeking_; }
    // The line the last jump asked for; the position once settled.
    std::size_t Target() const;
    // Lines executed on the shown table.
    std::size_t Position() const;
    std::size_t LineCount() const;
    const Table& GameTable() const;
    // What the window says about the record: where it stops, or why it cannot be read further.
    QString Notice() const;
    // Milliseconds to wait before the next line at the chosen speed.
    int NextDelay();

    // --- the parts the replay display reaches, and tests ---
    ArenaField* pbArena = nullptr;
    PhaseBar* pbPhases = nullptr;
    QComboBox* cmbCardListView = nullptr;
    QListWidget* lbCardList = nullptr;
    std::array<QLabel*, 3> lblPlayerStatus{};  // 1 and 2
    LogBox* txtLog = nullptr;
    QLabel* lblNotice = nullptr;
    QLabel* lblPosition = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdForward = nullptr;
    QPushButton* cmdEnd = nullptr;
    QSlider* sldPosition = nullptr;
    QSpinBox* spnTurn = nullptr;
    QLabel* lblTurnCount = nullptr;
    QComboBox* cmbSpeed = nullptr;

    QMenu* menuFile = nullptr;
    QAction* menuSaveLog = nullptr;
    QAction* menuClose = nullptr;
    QMenu* menuReplay = nullptr;
    QAction* menuPlay = nullptr;
    QAction* menuStepForward = nullptr;
    QAction* menuStepBack = nullptr;
    QAction* menuNextTurn = nullptr;
    QAction* menuPreviousTurn = nullptr;
    QAction* menuGoToStart = nullptr;
    QAction* menuGoToEnd = nullptr;
    QAction* menuGoToTurn = nullptr;
    QMenu* menuView = nullptr;
    QAction* menuViewZoomIn = nullptr;
    QAction* menuViewZoomOut = nullptr;
    QAction* menuViewActualSize = nullptr;
    QMenu* popupCard = nullptr;
    QAction* menuCardViewCard = nullptr;

    // --- the display side ---
    void UpdateTitle();
    void UpdateCardList();
    void SetPlayerStatus(int index, const QString& text);
    void PaintCard(const Card& card);
    void ShowArrows(const std::vector<Arrow>& arrows);
    void ShowPhase(bool shown, Int16 phase);

    // --- FieldHost: the user looks, nothing changes ---
    void CardMouseDown(CardPicture& picture, Qt::MouseButton button, QPointF pos) override;
    void CardMouseMove(CardPicture& picture, Qt::MouseButtons buttons, QPointF pos,
                       QPoint globalPos) override;
    void CardMouseUp(CardPicture& picture, Qt::MouseButton button, QPointF pos,
                     QPoint globalPos) override;
    bool FieldKeyPress(QKeyEvent* event) override;
    QString CardDescription(Int16 cid) const override;
    bool CardsTakeActions() const override { return false; }
    void CardToFront(Int16) override {}
    void CardToggleTapped(Int16) override {}
    void CardPopup(Int16 cid) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    frmReplay(QString path, std::unique_ptr<IReadFile> file, std::unique_ptr<RecordReader> reader,
              ICardDatabase& db, const CardPainter& painter, QWidget* parent);
    void BuildField(QSplitter* split, const CardPainter& painter);
    QWidget* BuildSidePanel(QWidget* parent);
    QWidget* BuildControls(QWidget* parent);
    void BuildMenus();
    void FillSpeeds();
    void ConnectControls();
    void SetTabOrder();
    void RunSeek();
    void Settled();
    void UpdateControls();
    void Tick();
    void SetZoom(double zoom);
    void SaveLog();
    Int16 CardListLID() const;
    Int16 SelectedListCid() const;
    void ViewCard(Int16 cid);

    QString path_;
    std::unique_ptr<IReadFile> file_;
    std::unique_ptr<RecordReader> reader_;
    std::unique_ptr<ReplayDisplay> display_;
    std::unique_ptr<RecordReplay> replay_;
    std::size_t target_ = 0;
    bool seeking_ = false;
    bool playing_ = false;
    QString readError_;
    Int16 popupCid_ = 0;
    CardListRows listRows_;  // what lbCardList shows
    QTimer* seekTimer_ = nullptr;
    QTimer* playTimer_ = nullptr;
};

}  // namespace tabrillo
