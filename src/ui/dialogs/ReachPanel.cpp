/*
 * Shows how a friend can reach this side and lets the user ask for port mapping. The constructor
 * places the widgets and connects them, and NetReach stays the source of the displayed state: its
 * changed signal runs Refresh, which reads the mapping line, addresses and invitation anew. The
 * checkbox goes the other way, saving the choice and passing it to NetReach.
 */
#include "ui/dialogs/ReachPanel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "net/qt/NetReach.h"
#include "ui/dialogs/PortMappingSetting.h"
#include "ui/dialogs/Twips.h"

namespace tabrillo {

namespace {
const QString kCopy = QStringLiteral("Copy &Invitation");
const QString kCopied = QStringLiteral("Copied");
}  // namespace

ReachPanel::ReachPanel(NetReach& reach, QWidget* parent) : QWidget(parent), reach_(reach) {
    setObjectName(QStringLiteral("ReachPanel"));
    chkPortMapping = new QCheckBox(QStringLiteral("Ask the &router to open the port"), this);
    chkPortMapping->setObjectName(QStringLiteral("chkPortMapping"));
    chkPortMapping->setGeometry(TwRect(120, 0, 4695, 285));
    lblPortMapping = new QLabel(this);
    lblPortMapping->setObjectName(QStringLiteral("lblPortMapping"));
    lblPortMapping->setGeometry(TwRect(120, 300, 4695, 480));
    lblPortMapping->setTextFormat(Qt::PlainText);
    lblPortMapping->setWordWrap(true);
    lblPortMapping->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblWhereToCall = new QLabel(QStringLiteral("Your friend calls:"), this);
    lblWhereToCall->setObjectName(QStringLiteral("lblWhereToCall"));
    lblWhereToCall->setGeometry(TwRect(120, 810, 4695, 255));
    txtWhereToCall = new QPlainTextEdit(this);
    txtWhereToCall->setObjectName(QStringLiteral("txtWhereToCall"));
    txtWhereToCall->setGeometry(TwRect(120, 1065, 4695, 1080));  // four lines
    txtWhereToCall->setReadOnly(true);
    txtWhereToCall->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtWhereToCall->setTabChangesFocus(true);
    btnCopyInvitation = new QPushButton(kCopy, this);
    btnCopyInvitation->setObjectName(QStringLiteral("btnCopyInvitation"));
    btnCopyInvitation->setAutoDefault(false);
    // Right-aligned under the list, as wide as its caption needs.
    const int buttonWidth = std::max(Tw(1335), btnCopyInvitation->sizeHint().width());
    // Grows to the left from a fixed right edge: Tw(4815) is 321, so at the minimum width Tw(1335)
    // = 89 the button starts at 232.
    btnCopyInvitation->setGeometry(Tw(4815) - buttonWidth, Tw(2235), buttonWidth, Tw(405));
    setFixedSize(Tw(4905), Tw(kHeightTwips));

    if (!reach_.CanMap()) {
        chkPortMapping->setEnabled(false);
        chkPortMapping->setToolTip(
            QStringLiteral("Turned off for this run (TABRILLO_PORT_MAPPING=0)."));
    }
    // Set before toggled is connected, so showing the state saves nothing. With mapping
    // unavailable the box is unchecked while the stored choice stays untouched.
    chkPortMapping->setChecked(reach_.CanMap() && reach_.MappingWanted());
    connect(chkPortMapping, &QCheckBox::toggled, this, [this](bool on) {
        if (!reach_.CanMap())
            return;
        SavePortMappingWanted(on);
        reach_.SetMappingWanted(on);
    });
    connect(btnCopyInvitation, &QPushButton::clicked, this, &ReachPanel::btnCopyInvitation_Click);
    connect(&reach_, &NetReach::changed, this, &ReachPanel::Refresh);
    Refresh();
}

// Changes only whether the box can be clicked; its tick and the stored choice survive a change of
// mode.
void ReachPanel::SetServerMode(bool server) {
    chkPortMapping->setEnabled(server && reach_.CanMap());
}

void ReachPanel::btnCopyInvitation_Click() {
    // The method is public, so an empty invitation is checked here as well as by disabling the
    // button; the clipboard then keeps its contents.
    const QString invitation = reach_.Invitation();
    if (invitation.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(invitation);
    copied_ = invitation;
    Refresh();
}

void ReachPanel::Refresh() {
    lblPortMapping->setText(reach_.MappingLine());
    const QString where = reach_.WhereToCall().join(QLatin1Char('\n'));
    // Setting the text again would drop the reader's selection and scroll position, so equal text
    // is left alone.
    if (txtWhereToCall->toPlainText() != where)
        txtWhereToCall->setPlainText(where);
    const QString invitation = reach_.Invitation();
    btnCopyInvitation->setEnabled(!invitation.isEmpty());
    // "Copied" until there is something new to copy.
    btnCopyInvitation->setText(!invitation.isEmpty() && invitation == copied_ ? kCopied : kCopy);
}

}  // namespace tabrillo
