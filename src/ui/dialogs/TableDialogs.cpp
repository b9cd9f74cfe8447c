#include "ui/dialogs/TableDialogs.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "comms/qt/frmModemComm.h"
#include "comms/qt/frmNetComm.h"
#include "net/qt/NetReach.h"
#include "ui/dialogs/PortMappingSetting.h"
#include "ui/dialogs/dlgCardInfo.h"
#include "ui/dialogs/dlgConnectModem.h"
#include "ui/dialogs/dlgConnectNet.h"
#include "ui/dialogs/dlgDeckEditor.h"
#include "ui/dialogs/dlgNewGame.h"
#include "ui/dialogs/LogFile.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/dialogs/frmCommMgr.h"
#include "ui/frmArena.h"

namespace tabrillo {

TableDialogs::TableDialogs(Router& router, ICardDatabase& db, QWidget* mainWindow)
    : router_(router), db_(db), main_(mainWindow) {
    // A link that drops by itself (the peer hung up) must not leave "Connected via ..." shown.
    previousConnectHandler_ = router_.onConnectTypeChanged;
    router_.onConnectTypeChanged = [this](Int16 type) {
        if (previousConnectHandler_)
            previousConnectHandler_(type);
        if (commMgr_)
            commMgr_->UpdateConnectType();
    };
}

TableDialogs::~TableDialogs() {
    // Windows first: they refer to the links.
    delete connectModem_.data();
    delete connectNet_.data();
    delete newGame_.data();
    delete commMgr_.data();
    router_.onConnectTypeChanged = previousConnectHandler_;
}

frmNetComm& TableDialogs::NetComm() {
    if (!net_)
        net_ = std::make_unique<frmNetComm>(router_);
    return *net_;
}

NetReach& TableDialogs::Reach() {
    if (!reach_) {
        reach_ = std::make_unique<NetReach>(NetComm(), std::move(mapper_));
        reach_->SetMappingWanted(LoadPortMappingWanted());
    }
    return *reach_;
}

void TableDialogs::SetPortMapper(std::unique_ptr<IPortMapper> mapper) {
    mapper_ = std::move(mapper);
}

frmModemComm& TableDialogs::ModemComm() {
    if (!modem_) {
        modem_ = std::make_unique<frmModemComm>(router_);
        // Every counted link error shows at once, the Connection Manager created hidden if need be.
        connect(modem_.get(), &frmModemComm::commErrorSignalled, this,
                [this] { CommMgr().cmdSignalCommError->click(); });
    }
    return *modem_;
}

frmCommMgr& TableDialogs::CommMgr() {
    if (!commMgr_) {
        commMgr_ = new frmCommMgr(router_, main_);
        commMgr_->setAttribute(Qt::WA_DeleteOnClose);
        commMgr_->connectInternet = [this] { ShowConnectNet(); };
        commMgr_->connectModem = [this] { ShowConnectModem(); };
    }
    return *commMgr_;
}

bool TableDialogs::HasCommMgr() const {
    return !commMgr_.isNull();
}

void TableDialogs::ShowConnectionManager() {
    frmCommMgr& mgr = CommMgr();
    if (mgr.isVisible()) {
        mgr.raise();
        mgr.activateWindow();
    } else {
        mgr.show();
    }
}

dlgConnectNet& TableDialogs::ConnectNet() {
    if (!connectNet_) {
        QWidget* parent = commMgr_ ? static_cast<QWidget*>(commMgr_.data()) : main_.data();
        connectNet_ = new dlgConnectNet(router_, NetComm(), parent);
        connectNet_->AttachReach(Reach());
    }
    return *connectNet_;
}

void TableDialogs::ShowConnectNet() {
    dlgConnectNet& dlg = ConnectNet();
    dlg.exec();
    // Closed by its close box it starts afresh next time; hidden it keeps mode, address, port.
    if (connectNet_ && connectNet_->ClosedByBox())
        connectNet_->deleteLater();
}

dlgConnectModem* TableDialogs::ConnectModem() const {
    return connectModem_.data();
}

dlgConnectModem& TableDialogs::CreateConnectModem() {
    if (!connectModem_) {
        QWidget* parent = commMgr_ ? static_cast<QWidget*>(commMgr_.data()) : main_.data();
        connectModem_ = new dlgConnectModem(router_, ModemComm(), parent);
    }
    return *connectModem_;
}

void TableDialogs::ShowConnectModem() {
    dlgConnectModem& dlg = CreateConnectModem();
    dlg.exec();
    // The modem dialog is unloaded whenever it closes.
    if (connectModem_)
        connectModem_->deleteLater();
}

dlgNewGame& TableDialogs::NewGame() {
    if (!newGame_)
        newGame_ = new dlgNewGame(router_, main_);
    return *newGame_;
}

void TableDialogs::ShowNewGame() {
    dlgNewGame& dlg = NewGame();
    dlg.exec();
    if (newGame_ && newGame_->Closed()) {
        // Destroyed now, so its handshake gives the reply hook back before a new one takes it.
        delete newGame_.data();
    }
}

void TableDialogs::ShowDeckEditor(const QString& deckFile) {
    tabrillo::ShowDeckEditor(
        db_, main_, [this](const std::string& name) { ShowCardInfo(name); }, deckFile);
}

void TableDialogs::ShowCardInfo(const std::string& name) {
    tabrillo::ShowCardInfo(db_, name);
}

void TableDialogs::WireInto(frmArena& arena) {
    arena.onNewGame = [this] { ShowNewGame(); };
    arena.onSaveLog = [&arena] {
        SaveLogAs(&arena, arena.txtLog->toPlainText(), RunFileDialog,
                  [&arena](const QString& text) { Notify(&arena, QMessageBox::Warning, text); });
    };
    arena.onConnectionManager = [this] { ShowConnectionManager(); };
    arena.onDeckEditor = [this] { ShowDeckEditor(); };
    arena.ShowCardInfo = [this](const std::string& name) { ShowCardInfo(name); };
}

}  // namespace tabrillo
