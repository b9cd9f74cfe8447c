#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "comms/Router.h"
#include "core/table/CardDatabase.h"
#include "net/PortMap.h"

class QLabel;

namespace tabrillo {

class CardPainter;
class LinkKeeper;
class dlgConnectModem;
class dlgConnectNet;
class dlgNewGame;
class dlgSettings;
class frmArena;
class frmCommMgr;
class frmModemComm;
class frmNetComm;
class NetReach;
class IceLink;
class RouteSettings;

// Owns the windows around the table and their lifetimes: created on first use, hidden or
// recreated as each one's rules say. The link objects and the internet dialog live from first
// use to the end of the run. router, db, painter and mainWindow must outlive it.
class TableDialogs : public QObject {
    Q_OBJECT
  public:
    TableDialogs(Router& router, ICardDatabase& db, const CardPainter& painter,
                 QWidget* mainWindow);
    ~TableDialogs() override;

    // Tools > Connection Manager...: brought to the front when visible, else shown.
    void ShowConnectionManager();
    // File > New Game..., modal.
    void ShowNewGame();
    // Tools > Deck Editor..., modal; on deckFile when one is given.
    void ShowDeckEditor(const QString& deckFile = {});
    // View Card..., modal.
    void ShowCardInfo(const std::string& name);
    // Tools > Settings..., modal.
    void ShowSettings();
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
    // pinholes: the router's IPv6 firewall, asked for a pinhole beside the IPv4 mapping;
    // udp: the router again, asked for the code route's UDP port.
    void SetPortMapper(std::unique_ptr<IPortMapper> mapper,
                       std::unique_ptr<IPortMapper> pinholes = nullptr,
                       std::unique_ptr<IPortMapper> udp = nullptr);
    // The code route's link and its servers, created with the internet dialog.
    IceLink& IceComm();
    RouteSettings& Routes();

    // Who is connected ("Opponent at 192.0.2.7 port 5555"), what is listened on, or "".
    QString PeerText() const;
    // The link's state and what is done about it ("" when there is nothing to tell).
    QString LinkStatusText() const;

    // Points the table window's hooks at these windows, and gives it a status bar with the
    // link's state and the count of link errors.
    void WireInto(frmArena& arena);

  private:
    void RefreshLinkTexts();
    void OfferNewGame(const QString& why);
    // When the tables differ: the ways on, in a box over the table window that follows the
    // check's state (TableCheck).
    void ShowTablesDiffer();

    Router& router_;
    ICardDatabase& db_;
    const CardPainter& painter_;
    QPointer<QWidget> main_;
    std::unique_ptr<frmNetComm> net_;
    std::unique_ptr<frmModemComm> modem_;
    std::unique_ptr<IPortMapper> mapper_;  // until Reach() takes it
    std::unique_ptr<IPortMapper> pinholes_;
    std::unique_ptr<IPortMapper> udpMapper_;  // until IceComm() takes it
    std::unique_ptr<NetReach> reach_;
    std::unique_ptr<IceLink> ice_;
    std::unique_ptr<RouteSettings> routes_;
    QPointer<frmCommMgr> commMgr_;
    QPointer<dlgConnectNet> connectNet_;
    QPointer<dlgConnectModem> connectModem_;
    QPointer<dlgNewGame> newGame_;
    QPointer<dlgSettings> settings_;
    std::unique_ptr<LinkKeeper> keeper_;
    QPointer<QLabel> statusLink_;
    QPointer<QLabel> statusErrors_;
    QPointer<frmArena> arena_;
    QPointer<QMessageBox> tablesBox_;
    int tablesBoxState_ = -1;  // the check's state the box was made for
    Notifier<Int16>::Id typeListener_ = 0;
    Notifier<>::Id statusListener_ = 0;
    Notifier<>::Id extensionsListener_ = 0;
    Notifier<const std::string&>::Id failListener_ = 0;
};

}  // namespace tabrillo
