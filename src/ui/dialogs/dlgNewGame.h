#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "comms/Handshake.h"
#include "comms/Router.h"
#include "ui/dialogs/FileDialogs.h"
#include "ui/dialogs/dlgImportReport.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tabrillo {

// Starts a game: alone, or head to head over the active link through the setup handshake,
// which runs on received replies and button presses only (no waiting loop). Hidden after a
// successful setup so the next game shows the same name, deck and mode. router (and its table)
// must outlive it.
class dlgNewGame : public QDialog {
    Q_OBJECT
  public:
    // A step that waits this long for the peer says what it waits for.
    static constexpr int kStallMs = 10'000;

    explicit dlgNewGame(Router& router, QWidget* parent = nullptr);
    ~dlgNewGame() override;

    // How long a step may wait before the status says what it waits for; tests shorten it.
    int stallMs = kStallMs;

    // --- seams; the defaults are the real dialogs ---
    FileDialogFn fileDialog = RunFileDialog;
    std::function<void(const QString& text)> showMessage;  // ShowMessage
    // The critical-stop question; true on Yes.
    std::function<bool(const QString& question)> askCritical;
    // The critical-stop notice after a cancel in the critical phase.
    std::function<void(const QString& text)> showCritical;
    // What an import of another program's deck could not take; unset: the real report dialog.
    ImportReportFn showImportReport;

    QLabel* Label2;
    QLineEdit* txtPlayerName;
    QLabel* lblDeckFilename;
    QLineEdit* txtDeckFilename;
    QGroupBox* Frame1;
    QRadioButton* optH2H;
    QRadioButton* optSolitaire;
    QLabel* lblStatus;
    QPushButton* btnOK;
    QPushButton* Command3;  // "Cancel"
    QPushButton* Command1;  // "&Load Deck..."

    bool SetupBusy() const { return handshake_->SetupBusy(); }
    bool CriticalPhase() const { return handshake_->CriticalPhase(); }
    bool CancelRequested = false;
    Handshake& handshake() { return *handshake_; }

    // Enables Head to head exactly while connected; otherwise selects Solitaire.
    void Activate();
    void Command1_Click();
    void btnOK_Click();
    void Command3_Click();

    // The work of OK with the values given: "" once the game started (solitaire) or the setup
    // runs (head to head), otherwise the message shown ("Open a deck first.", ...).
    QString StartSolitaire(const QString& playerName, const QString& deckFile);
    QString StartHeadToHead(const QString& playerName, const QString& deckFile);

    // The local player's deck text: quoted name, then one quoted name per card of the main
    // deck (of a deck file or another program's deck); nullopt when it cannot be read, and
    // *refusal says why.
    std::optional<std::string> LocalDeckText(const QString& playerName, const QString& deckFile,
                                             QString* refusal);

    // True once closed (Cancel while idle, the close box): the next opening starts afresh.
    bool Closed() const { return closed_; }

  signals:
    // The head-to-head setup ended; localPid 1 is the first player.
    void setupFinished(Int16 localPid);
    void setupCancelled(bool critical);

  protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void OnFinished(Int16 localPid);
    void OnCancelled(bool critical, Handshake::Cancelled why);
    void Message(const QString& text);

    void ShowStall();

    Router& router_;
    std::unique_ptr<Handshake> handshake_;
    bool closed_ = false;
    QTimer stall_;
};

}  // namespace tabrillo
