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

// The Connection Manager: how the program is connected, the link error count, and the Connect
// menu. Closing it is refused while connected. router must outlive it.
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
    QPushButton* cmdSignalCommError;  // hidden; pressed from code after each counted link error
    QMenu* menuConnect;
    QAction* menuConnectInternet;
    QAction* menuConnectModem;
    QAction* menuDisconnect;
    QAction* menuExit;

    void UpdateErrorCount();
    void UpdateConnectType();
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
