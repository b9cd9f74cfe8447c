/*
 * Builds the dialogs and link objects around the table window on first use and connects them to
 * the router and to each other. Each getter creates its object when the pointer is empty and pulls
 * in what that object needs: ConnectNet() brings up the internet link, the reach and the code
 * route. Router events arrive through listeners, and RefreshLinkTexts() is the one place that
 * writes the link texts. Windows sit in QPointers, so one that has been deleted reads as null and
 * is built anew. SetPortMapper() has to come before Reach() and IceComm(), which move the mappers
 * out once.
 */
#include "ui/dialogs/TableDialogs.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "comms/qt/frmModemComm.h"
#include "comms/qt/frmNetComm.h"
#include "language/Languages.h"
#include "net/qt/IceLink.h"
#include "net/qt/NetReach.h"
#include "net/NetLibraries.h"
#include "ui/common/ByteText.h"
#include "ui/common/LogBox.h"
#include "ui/dialogs/LinkKeeper.h"
#include "ui/dialogs/LogFile.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/dialogs/PortMappingSetting.h"
#include "ui/dialogs/ReachPanel.h"
#include "ui/dialogs/RouteSettings.h"
#include "ui/dialogs/dlgCardInfo.h"
#include "ui/dialogs/dlgConnectModem.h"
#include "ui/dialogs/dlgConnectNet.h"
#include "ui/dialogs/dlgDeckEditor.h"
#include "ui/dialogs/dlgNewGame.h"
#include "ui/dialogs/dlgSettings.h"
#include "ui/dialogs/frmCommMgr.h"
#include "ui/window/frmArena.h"

namespace tabrillo {

TableDialogs::TableDialogs(Router& router, ICardDatabase& db, const CardPainter& painter,
                           QWidget* mainWindow)
    : router_(router), db_(db), painter_(painter), main_(mainWindow) {
    // The keeper gets a function and not the dialog itself, so the dialog need not exist until the
    // keeper asks for it.
    keeper_ =
        std::make_unique<LinkKeeper>(router_, [this]() -> dlgConnectNet& { return ConnectNet(); });
    connect(keeper_.get(), &LinkKeeper::statusChanged, this, &TableDialogs::RefreshLinkTexts);
    // A link that drops by itself (the peer hung up) must not leave "Connected via ..." shown.
    typeListener_ = router_.connectTypeChanged.Add([this](Int16) {
        if (commMgr_)
            commMgr_->UpdateConnectType();
        RefreshLinkTexts();
        // Without a peer every table action is available again.
        if (arena_)
            arena_->RefreshActionStates();
    });
    // Runs at every change of the link's status; ShowTablesDiffer() itself decides whether a box
    // has to appear, change or go.
    statusListener_ = router_.linkStatusChanged.Add([this] {
        RefreshLinkTexts();
        // Not from inside the link's handler that got here.
        QTimer::singleShot(0, this, &TableDialogs::ShowTablesDiffer);
        // Table actions are disabled while the game is held, and enabled again after.
        if (arena_)
            arena_->RefreshActionStates();
    });
    // The peer's offer decides whether the table-action words may go to it.
    extensionsListener_ = router_.extensionsChanged.Add([this] {
        if (arena_)
            arena_->RefreshActionStates();
    });
    // The relay's password is looked up at once, so that it is there when a wait or a call
    // starts.
    Routes();
    // The text is copied before the timer is set, because why is a reference that may no longer be
    // valid when the timer fires.
    failListener_ = router_.resumeFailed.Add([this](const std::string& why) {
        // Not from inside the link's handler that got here.
        const QString text = FromBytes(why);
        QTimer::singleShot(0, this, [this, text] { OfferNewGame(text); });
    });
}

// The order matters. The listeners capture this, so they leave the router first. The keeper goes
// next, since its function could create the internet dialog again. The windows follow, and the
// link members are destroyed last, reach_ before the net_ it was built on. Deleting a null pointer
// does nothing, so windows that were never made need no check.
TableDialogs::~TableDialogs() {
    router_.connectTypeChanged.Remove(typeListener_);
    router_.linkStatusChanged.Remove(statusListener_);
    router_.extensionsChanged.Remove(extensionsListener_);
    router_.resumeFailed.Remove(failListener_);
    keeper_.reset();
    // Windows first: they refer to the links.
    delete connectModem_.data();
    delete connectNet_.data();
    delete newGame_.data();
    delete commMgr_.data();
}

frmNetComm& TableDialogs::NetComm() {
    if (!net_) {
        net_ = std::make_unique<frmNetComm>(router_);
        connect(net_.get(), &frmNetComm::connected, this, &TableDialogs::RefreshLinkTexts);
    }
    return *net_;
}

// The mappers are moved in here, so a later SetPortMapper() no longer reaches this object. The
// stored wish for a mapping is also read just once, at creation.
NetReach& TableDialogs::Reach() {
    if (!reach_) {
        reach_ = std::make_unique<NetReach>(NetComm(), std::move(mapper_), std::move(pinholes_));
        reach_->SetMappingWanted(LoadPortMappingWanted());
    }
    return *reach_;
}

IceLink& TableDialogs::IceComm() {
    if (!ice_) {
        ice_ = std::make_unique<IceLink>(router_);
        ice_->SetPortMapper(std::move(udpMapper_));
    }
    return *ice_;
}

RouteSettings& TableDialogs::Routes() {
    if (!routes_) {
        routes_ = std::make_unique<RouteSettings>(LoadedSecretStore());
        // Cancel gives an empty string, which AskIfNeeded() takes as declined. connectNet_ may
        // still be null here, and the box then has no parent.
        routes_->askPassword = [this]() -> QString {
            bool ok = false;
            const QString text = QInputDialog::getText(
                connectNet_.data(),
                QCoreApplication::translate("tabrillo::TableDialogs", "Relay Password"),
                QCoreApplication::translate(
                    "tabrillo::TableDialogs",
                    "The password for the relay in the settings (it is not kept):"),
                QLineEdit::Password, QString(), &ok);
            return ok ? text : QString();
        };
        connect(routes_.get(), &RouteSettings::storeFailed, this, [this](const QString& why) {
            Notify(connectNet_.data(), QMessageBox::Warning,
                   QStringLiteral("The desktop's keyring could not keep the relay's password (%1). "
                                  "Tabrillo will ask for it each time it is needed.")
                       .arg(why));
        });
        routes_->LookUpPassword();
    }
    return *routes_;
}

void TableDialogs::SetPortMapper(std::unique_ptr<IPortMapper> mapper,
                                 std::unique_ptr<IPortMapper> pinholes,
                                 std::unique_ptr<IPortMapper> udp) {
    mapper_ = std::move(mapper);
    pinholes_ = std::move(pinholes);
    udpMapper_ = std::move(udp);
}

frmModemComm& TableDialogs::ModemComm() {
    if (!modem_) {
        modem_ = std::make_unique<frmModemComm>(router_);
        // Every counted link error shows at once, the Connection Manager created hidden if need be.
        connect(modem_.get(), &frmModemComm::commErrorSignalled, this, [this] {
            CommMgr().cmdSignalCommError->click();
            RefreshLinkTexts();
        });
    }
    return *modem_;
}

// Closing the window deletes it and empties commMgr_, so the next call builds a fresh one. Callers
// should fetch it again and not keep the reference across a close.
frmCommMgr& TableDialogs::CommMgr() {
    if (!commMgr_) {
        commMgr_ = new frmCommMgr(router_, main_);
        commMgr_->setAttribute(Qt::WA_DeleteOnClose);
        commMgr_->connectInternet = [this] { ShowConnectNet(); };
        commMgr_->connectModem = [this] { ShowConnectModem(); };
        // A new window gets the current texts at once; otherwise it would have none until the next
        // link event.
        commMgr_->SetLinkTexts(PeerText(), LinkStatusText());
    }
    return *commMgr_;
}

bool TableDialogs::HasCommMgr() const {
    return !commMgr_.isNull();
}

void TableDialogs::ShowConnectionManager() {
    frmCommMgr& mgr = CommMgr();
    if (mgr.isVisible()) {
        // raise() only changes the stacking order; activateWindow() also asks for the keyboard
        // focus.
        mgr.raise();
        mgr.activateWindow();
    } else {
        mgr.show();
    }
}

dlgConnectNet& TableDialogs::ConnectNet() {
    if (!connectNet_) {
        // A child of the table window, which lives for the whole run: mode, address and port
        // outlast the Connection Manager, which is destroyed whenever it closes.
        connectNet_ = new dlgConnectNet(router_, NetComm(), main_);
        // The servers are asked for through a function, so the answer follows the settings as they
        // are at each call.
        Reach().SetCodeRoute(&IceComm(), [this] { return Routes().HaveServers(); });
        connectNet_->AttachReach(Reach());
        // The question comes before Config(), so that a password typed now is already in the
        // configuration returned.
        connectNet_->AttachCodeRoute(IceComm(), [this] {
            Routes().AskIfNeeded();
            return Routes().Config();
        });
        // Saving the settings sends no signal of its own, so changed() is called by hand once the
        // dialog ends, after Cancel as well as OK.
        connect(connectNet_->reachPanel, &ReachPanel::settingsRequested, this, [this] {
            dlgRouteSettings settings(Routes(), connectNet_.data());
            settings.exec();
            Reach().changed();
        });
        connect(connectNet_.data(), &dlgConnectNet::statusChanged, this,
                &TableDialogs::RefreshLinkTexts);
    }
    return *connectNet_;
}

// exec() runs its own event loop, in which the dialog can be deleted. What follows therefore goes
// through connectNet_, which would then be null, and not through dlg.
void TableDialogs::ShowConnectNet() {
    dlgConnectNet& dlg = ConnectNet();
    dlg.exec();
    // Closed by its close box it starts afresh next time; hidden it keeps mode, address, port.
    if (connectNet_ && connectNet_->ClosedByBox())
        connectNet_->deleteLater();
    RefreshLinkTexts();
}

dlgConnectModem* TableDialogs::ConnectModem() const {
    return connectModem_.data();
}

// As a child of the Connection Manager the modem dialog is destroyed when that window closes,
// which also empties connectModem_. Without a manager it hangs on the table window.
dlgConnectModem& TableDialogs::CreateConnectModem() {
    if (!connectModem_) {
        QWidget* parent = commMgr_ ? static_cast<QWidget*>(commMgr_.data()) : main_.data();
        connectModem_ = new dlgConnectModem(router_, ModemComm(), parent);
    }
    return *connectModem_;
}

// The pointer is tested after exec() because closing the parent may already have destroyed the
// dialog. The delete is deferred, so ConnectModem() returns the dialog until the event loop gets
// to it.
void TableDialogs::ShowConnectModem() {
    dlgConnectModem& dlg = CreateConnectModem();
    dlg.exec();
    // The modem dialog is unloaded whenever it closes.
    if (connectModem_)
        connectModem_->deleteLater();
    RefreshLinkTexts();
}

dlgNewGame& TableDialogs::NewGame() {
    if (!newGame_)
        newGame_ = new dlgNewGame(router_, main_);
    return *newGame_;
}

// A dialog that ends without Closed() is kept, and the next call shows the same one again.
void TableDialogs::ShowNewGame() {
    dlgNewGame& dlg = NewGame();
    dlg.exec();
    if (newGame_ && newGame_->Closed()) {
        // Destroyed now, so its handshake lets go of the router before a new one starts.
        delete newGame_.data();
    }
}

// The tabrillo:: prefix is needed: inside the class the plain name finds this member and not the
// free function.
void TableDialogs::ShowDeckEditor(const QString& deckFile) {
    tabrillo::ShowDeckEditor(
        db_, painter_, main_, [this](const std::string& name) { ShowCardInfo(name); },
        [this](int topic) {
            if (arena_)
                arena_->OpenHelp(topic);
        },
        deckFile);
}

// The list of languages is read only when the dialog is made; later calls reuse both.
void TableDialogs::ShowSettings() {
    if (!settings_)
        settings_ = new dlgSettings(SpokenLanguages(ProgramTranslationsFolder()), main_);
    settings_->Ask();
}

void TableDialogs::ShowCardInfo(const std::string& name) {
    tabrillo::ShowCardInfo(db_, name);
}

// Reads net_ and modem_ directly, since NetComm() or ModemComm() would create a link just to
// describe it. Listening counts only while no connection type is set: with the link listening on
// 5555 the text is "Listening on port 5555".
QString TableDialogs::PeerText() const {
    if (router_.ConnectType() == kConnectInternet && net_ && net_->IsConnected()) {
        return tr("Opponent at %1 port %2").arg(net_->PeerAddress()).arg(net_->PeerPort());
    }
    if (router_.ConnectType() == kConnectModem && modem_) {
        return tr("Modem on %1").arg(QtSerialPort::DeviceForPort(modem_->ModemComm().PortNumber()));
    }
    if (router_.ConnectType() == kConnectNone && net_ && net_->IsListening())
        return tr("Listening on port %1").arg(net_->ListeningPort());
    return QString();
}

// keeper_ is null until the constructor has made it and again once the destructor has reset it;
// the router's own status is used then.
QString TableDialogs::LinkStatusText() const {
    return keeper_ ? keeper_->Status() : StatusInLanguage(router_.LinkStatus());
}

// Each target may be absent: the manager while it is closed, the labels until WireInto() has run.
// With no errors counted the error label is emptied and does not show a zero.
void TableDialogs::RefreshLinkTexts() {
    const QString status = LinkStatusText();
    if (commMgr_)
        commMgr_->SetLinkTexts(PeerText(), status);
    if (statusLink_)
        statusLink_->setText(status);
    if (statusErrors_) {
        statusErrors_->setText(router_.CommErrorCount > 0
                                   ? tr("Comm errors: %1").arg(router_.CommErrorCount)
                                   : QString());
    }
}

void TableDialogs::OfferNewGame(const QString& why) {
    auto* box = new QMessageBox(
        QMessageBox::Question, QStringLiteral("Tabrillo"),
        why + QCoreApplication::translate("tabrillo::TableDialogs", "\n\nStart a new game?"),
        QMessageBox::Yes | QMessageBox::No, main_);
    box->setObjectName(QStringLiteral("resumeFailedBox"));
    // Plain text, so that characters in why which look like markup are shown as they are.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The new game waits for a zero timer, so the box finishes its own signal before a modal
    // dialog starts another event loop.
    connect(box, &QMessageBox::finished, this, [this](int result) {
        if (result == QMessageBox::Yes)
            QTimer::singleShot(0, this, [this] { ShowNewGame(); });
    });
    // Not modal: the table stays readable and the program keeps answering while it is open.
    box->open();
}

// Keeps at most one box, matched to the check's state. The same state with its box still there
// changes nothing; another state removes the box and, for Differ or Offered, opens the one that
// fits. Once a box is gone, the same state can bring it up again at the next status change.
void TableDialogs::ShowTablesDiffer() {
    using State = TableCheck::State;
    const State state = router_.Check().state();
    if (tablesBox_ && tablesBoxState_ == static_cast<int>(state))
        return;
    // The handlers are cut off first, so that taking the box away is not read as an answer: in the
    // offered box anything but Yes refuses the table.
    if (tablesBox_) {
        // Not close(): a box without an escape button refuses it.
        tablesBox_->disconnect(this);
        tablesBox_->hide();
        tablesBox_->deleteLater();
    }
    tablesBoxState_ = static_cast<int>(state);
    if (state != State::Differ && state != State::Offered)
        return;
    // The player number is checked before it is used as an index; without a valid one a general
    // word stands in for the name.
    const Table& table = router_.table();
    const QString opponent =
        Table::IsValidPid(table.RemotePID)
            ? FromBytes(table.Players[static_cast<std::size_t>(table.RemotePID)].Name)
            : tr("The opponent");
    auto* box = new QMessageBox(main_);
    box->setWindowTitle(QStringLiteral("Tabrillo"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (state == State::Differ) {
        box->setObjectName(QStringLiteral("tablesDifferBox"));
        box->setIcon(QMessageBox::Warning);
        box->setText(FromBytes(router_.Check().Status()) + QStringLiteral("\n\n") +
                     tr("You can go on with one table for both: send yours, and %1 can take it. "
                        "Or give this game up and start a new one.")
                         .arg(opponent));
        QPushButton* send = box->addButton(tr("&Send My Table"), QMessageBox::AcceptRole);
        QPushButton* giveUp = box->addButton(tr("&Give Up the Game"), QMessageBox::DestructiveRole);
        // The buttons belong to the box and so are alive whenever it signals; comparing pointers
        // tells them apart. Giving up goes to the router first, and the new game dialog follows
        // from the event loop.
        connect(box, &QMessageBox::buttonClicked, this, [this, send, giveUp](QAbstractButton* b) {
            if (b == send) {
                router_.OfferOwnTable();
            } else if (b == giveUp) {
                router_.GiveUpDifferingGame();
                QTimer::singleShot(0, this, [this] { ShowNewGame(); });
            }
        });
    } else {
        box->setObjectName(QStringLiteral("tableOfferedBox"));
        box->setIcon(QMessageBox::Question);
        // One arg() call fills both %1 places with the opponent's name.
        box->setText(tr("%1 offers to go on with the table as it is on %1's side.\n\nTake it for "
                        "both of you?")
                         .arg(opponent));
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Escape and the close box end as No, so leaving the box without a choice refuses the
        // offer.
        connect(box, &QMessageBox::finished, this, [this](int result) {
            if (result == QMessageBox::Yes) {
                router_.TakeOfferedTable();
            } else {
                router_.RefuseOfferedTable();
            }
        });
    }
    // Stored before the box opens, so that a status change from then on finds it and does not make
    // a second one.
    tablesBox_ = box;
    // Not modal: the table stays readable and the program keeps answering while it is open.
    box->open();
}

// The hooks capture this, so they may be called only while this object lives. The log hook needs
// just the arena, which holds it. The labels are the arena's children, and their QPointers turn
// null when it goes.
void TableDialogs::WireInto(frmArena& arena) {
    arena_ = &arena;
    arena.onNewGame = [this] { ShowNewGame(); };
    arena.onSaveLog = [&arena] {
        SaveLogAs(&arena, arena.txtLog->toPlainText(), RunFileDialog,
                  [&arena](const QString& text) { Notify(&arena, QMessageBox::Warning, text); });
    };
    arena.onConnectionManager = [this] { ShowConnectionManager(); };
    arena.onDeckEditor = [this] { ShowDeckEditor(); };
    arena.onSettings = [this] { ShowSettings(); };
    // The arena already has the card itself, so this skips the lookup by name that the member
    // function makes in the database.
    arena.ShowCardInfo = [](const Card& card) { tabrillo::ShowCardInfo(card); };
    statusLink_ = new QLabel(&arena);
    statusLink_->setObjectName(QStringLiteral("lblLinkStatus"));
    statusLink_->setTextFormat(Qt::PlainText);
    statusErrors_ = new QLabel(&arena);
    statusErrors_->setObjectName(QStringLiteral("lblCommErrors"));
    statusErrors_->setTextFormat(Qt::PlainText);
    // The stretch of 1 gives the status text the free width. The error count is a permanent
    // widget, which temporary status bar messages do not cover.
    arena.statusBar()->addWidget(statusLink_, 1);
    arena.statusBar()->addPermanentWidget(statusErrors_);
    // Fills the new labels now; the link may already have a state, and its next event may be far
    // off.
    RefreshLinkTexts();
}

}  // namespace tabrillo
