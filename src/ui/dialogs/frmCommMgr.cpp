/*
 * Shows the state of the link and lets the user connect or disconnect. The router holds the truth:
 * the labels are copies, refreshed by UpdateConnectType and UpdateErrorCount, and the menu asks
 * the router again each time it opens. Connecting is left to the connectInternet and connectModem
 * functions, while disconnecting goes straight to the router after a question. The window cannot
 * be closed while a link is up.
 */
#include "ui/dialogs/frmCommMgr.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "ui/common/CaptionFit.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/dialogs/Twips.h"

namespace tabrillo {

frmCommMgr::frmCommMgr(Router& router, QWidget* parent)
    : QMainWindow(parent, Qt::Window), router_(router) {
    setObjectName(QStringLiteral("frmCommMgr"));
    setWindowTitle(QCoreApplication::translate("tabrillo::frmCommMgr", "Connection Manager"));
    auto* client = new QWidget(this);
    // The design's two lines, then who is connected and what a lost link waits for.
    client->setFixedSize(Tw(5400), Tw(1575));
    setCentralWidget(client);
    lblConnectType = new QLabel(client);
    lblConnectType->setObjectName(QStringLiteral("lblConnectType"));
    lblConnectType->setGeometry(TwRect(120, 120, 2415, 255));
    lblErrorCount = new QLabel(client);
    lblErrorCount->setObjectName(QStringLiteral("lblErrorCount"));
    lblErrorCount->setGeometry(TwRect(120, 360, 2415, 255));
    lblPeer = new QLabel(client);
    lblPeer->setObjectName(QStringLiteral("lblPeer"));
    // Plain text here and for the link status, so that characters that look like markup are shown
    // as they are.
    lblPeer->setTextFormat(Qt::PlainText);
    lblPeer->setGeometry(TwRect(120, 600, 5160, 255));
    lblLinkStatus = new QLabel(client);
    lblLinkStatus->setObjectName(QStringLiteral("lblLinkStatus"));
    lblLinkStatus->setTextFormat(Qt::PlainText);
    lblLinkStatus->setWordWrap(true);
    lblLinkStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLinkStatus->setGeometry(TwRect(120, 840, 5160, 615));
    cmdSignalCommError = new QPushButton(client);
    cmdSignalCommError->setObjectName(QStringLiteral("cmdSignalCommError"));
    cmdSignalCommError->setGeometry(TwRect(2760, 120, 375, 375));
    // Hidden from the user, but click() called from code still works on a hidden button and so
    // refreshes the error count.
    cmdSignalCommError->hide();
    connect(cmdSignalCommError, &QPushButton::clicked, this, &frmCommMgr::UpdateErrorCount);

    menuConnect =
        menuBar()->addMenu(QCoreApplication::translate("tabrillo::frmCommMgr", "&Connect"));
    menuConnect->setObjectName(QStringLiteral("menuConnect"));
    menuConnectInternet = menuConnect->addAction(
        QCoreApplication::translate("tabrillo::frmCommMgr", "Connect via &Internet..."));
    menuConnectInternet->setObjectName(QStringLiteral("menuConnectInternet"));
    menuConnectModem = menuConnect->addAction(
        QCoreApplication::translate("tabrillo::frmCommMgr", "Connect via &Modem..."));
    menuConnectModem->setObjectName(QStringLiteral("menuConnectModem"));
    menuDisconnect =
        menuConnect->addAction(QCoreApplication::translate("tabrillo::frmCommMgr", "&Disconnect"));
    menuDisconnect->setObjectName(QStringLiteral("menuDisconnect"));
    menuConnect->addSeparator();
    menuExit = menuConnect->addAction(QCoreApplication::translate("tabrillo::frmCommMgr", "E&xit"));
    menuExit->setObjectName(QStringLiteral("menuExit"));
    connect(menuConnect, &QMenu::aboutToShow, this, &frmCommMgr::menuConnect_AboutToShow);
    connect(menuConnectInternet, &QAction::triggered, this, &frmCommMgr::menuConnectInternet_Click);
    connect(menuConnectModem, &QAction::triggered, this, &frmCommMgr::menuConnectModem_Click);
    connect(menuDisconnect, &QAction::triggered, this, &frmCommMgr::menuDisconnect_Click);
    // Goes through closeEvent like the close box, so Exit is refused as well while connected.
    connect(menuExit, &QAction::triggered, this, &QWidget::close);

    // Room for the longest of the connection's states.
    for (Int16 type : {kConnectInternet, kConnectModem, kConnectNone}) {
        lblConnectType->setText(ConnectTypeText(type));
        GrowForCaptions(this);
    }
    // Has to follow the loop, which leaves the text of the last state tried in the label, whatever
    // the link really is.
    UpdateConnectType();
    UpdateErrorCount();
}

frmCommMgr::~frmCommMgr() = default;

// A value outside the three known states still gives a visible text, so the label is never left
// blank.
QString frmCommMgr::ConnectTypeText(Int16 connectType) {
    switch (connectType) {
        case kConnectInternet:
            return QCoreApplication::translate("tabrillo::frmCommMgr", "Connected via internet");
        case kConnectModem:
            return QCoreApplication::translate("tabrillo::frmCommMgr", "Connected via modem");
        case kConnectNone:
            return QCoreApplication::translate("tabrillo::frmCommMgr", "Currently not connected");
        default:
            return QStringLiteral("Internal error 42342");
    }
}

// Copies the counter as it is at this moment; the label does not follow later errors until this is
// called again.
void frmCommMgr::UpdateErrorCount() {
    lblErrorCount->setText(QCoreApplication::translate("tabrillo::frmCommMgr", "Error count: %1")
                               .arg(router_.CommErrorCount));
}

void frmCommMgr::UpdateConnectType() {
    lblConnectType->setText(ConnectTypeText(router_.ConnectType()));
}

void frmCommMgr::SetLinkTexts(const QString& peer, const QString& status) {
    lblPeer->setText(peer);
    lblLinkStatus->setText(status);
}

// Connecting is offered only without a link and disconnecting only with one. Working this out as
// the menu opens means that nothing has to update the actions when the link changes.
void frmCommMgr::menuConnect_AboutToShow() {
    const bool connected = router_.ConnectType() != kConnectNone;
    menuConnectInternet->setEnabled(!connected);
    menuConnectModem->setEnabled(!connected);
    menuDisconnect->setEnabled(connected);
}

// With no function set, only the label is refreshed. The state is read right after the function
// returns, so a link that comes up later needs another UpdateConnectType to be shown; the same
// goes for the modem.
void frmCommMgr::menuConnectInternet_Click() {
    if (connectInternet)
        connectInternet();
    UpdateConnectType();
}

void frmCommMgr::menuConnectModem_Click() {
    if (connectModem)
        connectModem();
    UpdateConnectType();
}

void frmCommMgr::menuDisconnect_Click() {
    // Anything but Yes leaves the link and the label alone.
    if (!AskYesNo(this, QMessageBox::Question,
                  QCoreApplication::translate("tabrillo::frmCommMgr",
                                              "Are you sure you wish to disconnect?"))) {
        return;
    }
    router_.Disconnect();
    UpdateConnectType();
}

// Closing is refused first and explained afterwards. The answer to the box is not used: whichever
// button is pressed, the link stays up and the window stays open until the user disconnects.
void frmCommMgr::closeEvent(QCloseEvent* event) {
    if (router_.ConnectType() == kConnectNone) {
        event->accept();
        return;
    }
    event->ignore();
    AskBox(this, QMessageBox::NoIcon,
           QCoreApplication::translate(
               "tabrillo::frmCommMgr",
               "You are currently connected.\r\nDisconnect first before proceeding."),
           QMessageBox::Ok | QMessageBox::Cancel);
}

}  // namespace tabrillo
