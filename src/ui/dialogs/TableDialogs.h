#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "comms/Router.h"
#include "core/CardDatabase.h"
#include "net/PortMap.h"

namespace tabrillo {

class dlgConnectModem;
class dlgConnectNet;
class dlgNewGame;
class frmArena;
class frmCommMgr;
class frmModemComm;
class frmNetComm;
class NetReach;

// Owns the windows around the table and their lifetimes: created on first use, hidden or
// recreated as each one's rules say. The link objects live from first use to the end of the
// run. router, db and mainWindow must outlive it.
class TableDialogs : public QObject {
    Q_OBJECT
  public:
    TableDialogs(Router& router, ICardDatabase& db, QWidget* mainWindow);
    ~TableDialogs() override;

    // Tools > Connection Manager...: brought to the front when visible, else shown.
    void ShowConnectionManager();
    // File > New Game..., modal.
    void ShowNewGame();
    // Tools > Deck Editor..., modal; on deckFile when one is given.
    void ShowDeckEditor(const QString& deckFile = {});
    // View Card..., modal.
    void ShowCardInfo(const std::string& name);
    // The connect dialogs, modal; the Connection Manager's Connect menu opens them.
    void ShowConnectNet();
    void ShowConnectModem();

    // Created on first use (the Connection Manager hidden, for the error signal).
    frmCommMgr& CommMgr();
    frmNetComm& NetComm();
    frmModemComm& ModemComm();
    dlgConnectNet& ConnectNet();
    dlgNewGame& NewGame();
    // The open modem dialog, created when it is shown; nullptr while none is open.
    dlgConnectModem* ConnectModem() const;
    // Creates the modem dialog without showing it, for callers without the user.
    dlgConnectModem& CreateConnectModem();
    bool HasCommMgr() const;
    // Where a friend can call while this side waits, with the router's port mapping; created
    // with the internet link. Without a mapper (the default) the router is never asked.
    NetReach& Reach();
    // Before the first use of Reach() or the internet dialog.
    void SetPortMapper(std::unique_ptr<IPortMapper> mapper);

    // Points the table window's hooks at these windows.
    void WireInto(frmArena& arena);

  private:
    Router& router_;
    ICardDatabase& db_;
    QPointer<QWidget> main_;
    std::unique_ptr<frmNetComm> net_;
    std::unique_ptr<frmModemComm> modem_;
    std::unique_ptr<IPortMapper> mapper_;  // until Reach() takes it
    std::unique_ptr<NetReach> reach_;
    QPointer<frmCommMgr> commMgr_;
    QPointer<dlgConnectNet> connectNet_;
    QPointer<dlgConnectModem> connectModem_;
    QPointer<dlgNewGame> newGame_;
    std::function<void(Int16)> previousConnectHandler_;
};

}  // namespace tabrillo
