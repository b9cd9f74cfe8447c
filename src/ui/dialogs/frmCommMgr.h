#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>

#include "comms/Router.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace tabrillo {

// The Connection Manager: how the program is connected and to whom, the link error count, what a
// lost link waits for, and the Connect menu. Closing it is refused while connected. router must
// outlive it.
class frmCommMgr : public QMainWindow {
    Q_OBJECT
  public:
    explicit frmCommMgr(Router& router, QWidget* parent = nullptr);
    ~frmCommMgr() override;

    // The connect dialogs, shown modally; set by whoever creates the window.
    std::function<void()> connectInternet;
    std::function<void()> connectModem;

    QLabel* lblConnectType;
    QLabel* lblErrorCount;
    QLabel* lblPeer;        // who is connected, or what port is listened on
    QLabel* lblLinkStatus;  // a lost link, a resume, a call again
    QPushButton* cmdSignalCommError;  // hidden; pressed from code after each counted link error
    QMenu* menuConnect;
    QAction* menuConnectInternet;
    QAction* menuConnectModem;
    QAction* menuDisconnect;
    QAction* menuExit;

    void UpdateErrorCount();
    void UpdateConnectType();
    // The peer (or the waiting port) and the link's state, as the program's windows tell them.
    void SetLinkTexts(const QString& peer, const QString& status);
    static QString ConnectTypeText(Int16 connectType);

    void menuConnect_AboutToShow();
    void menuConnectInternet_Click();
    void menuConnectModem_Click();
    void menuDisconnect_Click();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    Router& router_;
};

}  // namespace tabrillo
