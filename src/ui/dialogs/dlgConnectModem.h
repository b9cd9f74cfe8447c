#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <functional>

#include "comms/Router.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;

namespace tabrillo {

class frmModemComm;

// A terminal on the modem's serial port: typed keys go to the modem, what it answers shows in
// txtTerminal. "&Connected" makes the port the modem link. Closing without it closes the port.
// router and modem must outlive it.
class dlgConnectModem : public QDialog {
    Q_OBJECT
  public:
    dlgConnectModem(Router& router, frmModemComm& modem, QWidget* parent = nullptr);

    // The prompts; tests answer them here. Defaults: the program's input box and message boxes.
    std::function<QString(const QString& prompt, const QString& def)> inputPrompt;
    std::function<void(const QString& text)> showMessage;
    std::function<bool(const QString& question)> askYesNo;

    QMenuBar* menuBar;
    QMenu* menuConnect;
    QAction* menuConnectSetup;
    QAction* menuConnected;
    QAction* menuExit;  // "C&ancel connection"
    QLabel* Label1;
    QPlainTextEdit* txtTerminal;

    static const QString kPortQuestion;
    static const QString kCannotOpen;

    void menuConnect_AboutToShow();
    // Asks for the port until the answer is empty or names 1..4, then opens it.
    void menuConnectSetup_Click();
    // Selects and opens port n (1..4); "" when open, else the message the dialog shows.
    QString OpenPort(int n);
    void menuConnected_Click();
    void menuExit_Click();
    bool PortOpen() const;
    bool HasCarrier() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AppendTerminal(const QByteArray& chars);
    void Message(const QString& text);

    Router& router_;
    frmModemComm& modem_;
    bool inSetup_ = false;
};

}  // namespace tabrillo
