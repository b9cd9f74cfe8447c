/*
 * Shows how a friend can reach this player, and the codes both sides exchange when the code route
 * is used. The panel holds little state of its own: server_ says which side it is shown for, and
 * copied_ is the text last put on the clipboard. Refresh works out the widgets' texts and
 * visibility from these and from reach_, and runs after each change of either. Clicks go out as
 * signals, to the clipboard or to reach_; a pasted reply is judged by whoever receives
 * replyPasted, who can answer through ShowReplyFault.
 */
#include "ui/dialogs/ReachPanel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "net/qt/IceLink.h"
#include "net/qt/NetReach.h"
#include "ui/dialogs/PortMappingSetting.h"
#include "ui/dialogs/TextFit.h"
#include "ui/dialogs/Twips.h"

namespace tabrillo {

namespace {
// The captions are functions, not constants, so each use asks for the translation anew instead of
// fixing it before a translator is installed.
QString kCopy() {
    return QCoreApplication::translate("tabrillo::ReachPanel", "Copy &Invitation");
}
QString kCopied() {
    return QCoreApplication::translate("tabrillo::ReachPanel", "Copied");
}
QString kCopyReply() {
    return QCoreApplication::translate("tabrillo::ReachPanel", "Copy Re&ply");
}
}  // namespace

// reach is kept by reference and must outlive the panel. All widgets are created once here, and
// Refresh only shows, hides and fills them, so it has to come last.
ReachPanel::ReachPanel(NetReach& reach, QWidget* parent) : QWidget(parent), reach_(reach) {
    setObjectName(QStringLiteral("ReachPanel"));
    chkPortMapping = new QCheckBox(
        QCoreApplication::translate("tabrillo::ReachPanel", "Ask the &router to open the port"),
        this);
    chkPortMapping->setObjectName(QStringLiteral("chkPortMapping"));
    lblPortMapping = WrappedLabel(this, QStringLiteral("lblPortMapping"));
    lblWhereToCall = new QLabel(
        QCoreApplication::translate("tabrillo::ReachPanel", "Your friend can call you at:"), this);
    lblWhereToCall->setObjectName(QStringLiteral("lblWhereToCall"));
    txtWhereToCall = ReadOnlyBox(this, QStringLiteral("txtWhereToCall"));
    txtWhereToCall->setLineWrapMode(QPlainTextEdit::NoWrap);
    lblInvitation = new QLabel(
        QCoreApplication::translate("tabrillo::ReachPanel", "Send your friend this in&vitation:"),
        this);
    lblInvitation->setObjectName(QStringLiteral("lblInvitation"));
    txtInvitation = ReadOnlyBox(this, QStringLiteral("txtInvitation"));
    // The buddy makes the label's mnemonic key move the focus to the box, since the box has no
    // caption of its own.
    lblInvitation->setBuddy(txtInvitation);
    btnCopyInvitation = new QPushButton(kCopy(), this);
    btnCopyInvitation->setObjectName(QStringLiteral("btnCopyInvitation"));
    // In a dialog a push button is auto-default unless told otherwise, and Enter could then press
    // it instead of the dialog's own default button.
    btnCopyInvitation->setAutoDefault(false);
    // Measured while the button carries its copy caption, so that changing to a shorter "Copied"
    // doesn't make it shrink.
    btnCopyInvitation->setMinimumSize(std::max(Tw(1335), btnCopyInvitation->sizeHint().width()),
                                      Tw(405));
    lblAdvice = WrappedLabel(this, QStringLiteral("lblAdvice"));
    lblCodeStatus = WrappedLabel(this, QStringLiteral("lblCodeStatus"));
    lblReply = new QLabel(QCoreApplication::translate("tabrillo::ReachPanel",
                                                      "Paste your friend's reply co&de here:"),
                          this);
    lblReply->setObjectName(QStringLiteral("lblReply"));
    txtReply = new QPlainTextEdit(this);
    txtReply->setObjectName(QStringLiteral("txtReply"));
    // Tab moves on to the next widget; a plain text edit would otherwise insert a tab character
    // into the reply.
    txtReply->setTabChangesFocus(true);
    txtReply->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetBoxLines(txtReply, QString(), 3, 3);
    lblReply->setBuddy(txtReply);
    btnUseReply =
        new QPushButton(QCoreApplication::translate("tabrillo::ReachPanel", "&Use Reply"), this);
    btnUseReply->setObjectName(QStringLiteral("btnUseReply"));
    btnUseReply->setAutoDefault(false);
    lblReplyFault = WrappedLabel(this, QStringLiteral("lblReplyFault"));
    lblReplyCode = new QLabel(
        QCoreApplication::translate("tabrillo::ReachPanel", "Send your friend this reply code:"),
        this);
    lblReplyCode->setObjectName(QStringLiteral("lblReplyCode"));
    txtReplyCode = ReadOnlyBox(this, QStringLiteral("txtReplyCode"));
    lblReplyCode->setBuddy(txtReplyCode);
    btnCopyReply = new QPushButton(kCopyReply(), this);
    btnCopyReply->setObjectName(QStringLiteral("btnCopyReply"));
    btnCopyReply->setAutoDefault(false);
    btnSettings =
        new QPushButton(QCoreApplication::translate("tabrillo::ReachPanel", "Se&ttings..."), this);
    btnSettings->setObjectName(QStringLiteral("btnSettings"));
    btnSettings->setAutoDefault(false);
    for (QPushButton* b : {btnUseReply, btnCopyReply, btnSettings})
        b->setMinimumSize(std::max(Tw(1335), b->sizeHint().width()), Tw(405));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Tw(120), 0, Tw(90), Tw(120));
    layout->setSpacing(Tw(60));
    layout->addWidget(chkPortMapping, 0, Qt::AlignLeft);
    layout->addWidget(lblPortMapping);
    layout->addWidget(lblWhereToCall);
    layout->addWidget(txtWhereToCall);
    layout->addWidget(lblInvitation);
    layout->addWidget(txtInvitation);
    auto* row = new QHBoxLayout;
    row->addWidget(lblAdvice, 1);
    row->addWidget(btnCopyInvitation, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addLayout(row);
    layout->addWidget(lblCodeStatus);
    layout->addWidget(lblReply);
    auto* replyRow = new QHBoxLayout;
    replyRow->addWidget(txtReply, 1);
    replyRow->addWidget(btnUseReply, 0, Qt::AlignRight | Qt::AlignTop);
    layout->addLayout(replyRow);
    layout->addWidget(lblReplyFault);
    layout->addWidget(lblReplyCode);
    layout->addWidget(txtReplyCode);
    layout->addWidget(btnCopyReply, 0, Qt::AlignRight);
    layout->addWidget(btnSettings, 0, Qt::AlignLeft);

    if (!reach_.CanMap()) {
        chkPortMapping->setEnabled(false);
        chkPortMapping->setToolTip(QCoreApplication::translate(
            "tabrillo::ReachPanel", "Turned off for this run (TABRILLO_PORT_MAPPING=0)."));
    }
    // Set before toggled is connected, so showing the stored choice neither saves it again nor
    // calls SetMappingWanted. Where mapping can't be used the box is unchecked whatever was
    // stored, and that must not overwrite the stored choice.
    chkPortMapping->setChecked(reach_.CanMap() && reach_.MappingWanted());
    // A user's change is both saved for later runs and applied to the current one.
    connect(chkPortMapping, &QCheckBox::toggled, this, [this](bool on) {
        if (!reach_.CanMap())
            return;
        SavePortMappingWanted(on);
        reach_.SetMappingWanted(on);
    });
    connect(btnCopyInvitation, &QPushButton::clicked, this, &ReachPanel::btnCopyInvitation_Click);
    connect(btnUseReply, &QPushButton::clicked, this, &ReachPanel::btnUseReply_Click);
    connect(btnCopyReply, &QPushButton::clicked, this, &ReachPanel::btnCopyReply_Click);
    connect(btnSettings, &QPushButton::clicked, this, &ReachPanel::settingsRequested);
    connect(&reach_, &NetReach::changed, this, &ReachPanel::Refresh);
    Refresh();
}

int ReachPanel::heightForWidth(int width) const {
    // Without a wrapped text shown, the layout has no height for a width, only its size hint.
    QLayout* l = layout();
    // Texts may have just been shown or hidden; activating redoes a layout that is out of date
    // before it is measured.
    l->activate();
    return l->hasHeightForWidth() ? l->totalHeightForWidth(width) : l->totalSizeHint().height();
}

// server is true for the side that waits for a call, false for the side that calls.
void ReachPanel::SetServerMode(bool server) {
    server_ = server;
    Refresh();
}

void ReachPanel::btnCopyInvitation_Click() {
    const QString invitation = reach_.Invitation();
    if (invitation.isEmpty())
        return;
    // The exact text is remembered, not just the fact of copying, so Refresh can tell when the
    // invitation has changed since and offer the copy again.
    QGuiApplication::clipboard()->setText(invitation);
    copied_ = invitation;
    Refresh();
}

void ReachPanel::btnUseReply_Click() {
    // The text goes out as typed, and the box keeps it, so a faulty reply can be corrected in
    // place.
    emit replyPasted(txtReply->toPlainText());
}

void ReachPanel::btnCopyReply_Click() {
    // Taken from the box, because Refresh puts an introducing line before the code there and the
    // friend should get both.
    const QString reply = txtReplyCode->toPlainText();
    if (reply.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(reply);
    copied_ = reply;
    Refresh();
}

void ReachPanel::ShowReplyFault(const QString& why) {
    SetShownText(lblReplyFault, why);
    // The fault text can appear, vanish or wrap to more lines, so the owner is told to fit the
    // height again.
    emit heightChanged();
}

void ReachPanel::Refresh() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkPortMapping, lblWhereToCall, txtWhereToCall})
        w->setVisible(server_);
    chkPortMapping->setEnabled(reach_.CanMap());
    const QString mapping = reach_.MappingLine(Language::User);
    // An empty text stands for nothing to tell, as on the calling side here.
    SetShownText(lblPortMapping, server_ ? mapping : QString());
    const QStringList where = reach_.WhereToCall(Language::User);
    SetBoxLines(txtWhereToCall, where.join(QLatin1Char('\n')), 2, 8);
    const QString invitation = reach_.Invitation();
    // The invitation and the advice need both the waiting side's view and a server that is
    // running. The copy button stays visible on the waiting side even without an invitation, but
    // disabled.
    const bool serving = server_ && reach_.Serving();
    lblInvitation->setVisible(serving && !invitation.isEmpty());
    txtInvitation->setVisible(serving && !invitation.isEmpty());
    SetBoxLines(txtInvitation, invitation, 1, 8);
    btnCopyInvitation->setVisible(server_);
    btnCopyInvitation->setEnabled(!invitation.isEmpty());
    // "Copied" until there is something new to copy.
    btnCopyInvitation->setText(!invitation.isEmpty() && invitation == copied_ ? kCopied()
                                                                              : kCopy());
    SetShownText(lblAdvice, serving ? reach_.Advice() : QString());

    // The code route: the waiting side pastes the reply; the caller sends it.
    const IceLink* ice = reach_.CodeRoute();
    btnSettings->setVisible(ice != nullptr);
    const bool active = ice != nullptr && ice->phase() != IceLink::Phase::Idle;
    // The code route may be running for the other side than the one shown. If ice waits for a call
    // while the panel shows the caller's side, true == false makes mine false, and neither code
    // nor status appears.
    const bool mine = active && ice->Waiting() == server_;
    const QStringList code = mine ? ice->CodeLines() : QStringList();
    // The caller's status line already tells what is happening.
    QString status = mine && server_ ? ice->StatusLine() : QString();
    // The expiry is given as local time in the user's short format. It follows the status line
    // after a space, or stands alone on the calling side, where status is still empty.
    if (!code.isEmpty())
        status +=
            (status.isEmpty() ? "" : " ") +
            QCoreApplication::translate("tabrillo::ReachPanel", "The code works until %1.")
                .arg(QLocale().toString(ice->Expires().toLocalTime().time(), QLocale::ShortFormat));
    SetShownText(lblCodeStatus, status);
    // The reply can be pasted only on the waiting side, and only while the route is in its
    // AwaitingReply phase.
    const bool awaiting = server_ && mine && ice->phase() == IceLink::Phase::AwaitingReply;
    for (QWidget* w : std::initializer_list<QWidget*>{lblReply, txtReply, btnUseReply})
        w->setVisible(awaiting);
    // A fault belongs to the reply being asked for, so it goes when the reply box does and can't
    // greet the next attempt.
    if (!awaiting)
        SetShownText(lblReplyFault, QString());
    // On the calling side a code is the reply to send back, so having one is enough to show the
    // reply widgets.
    const bool replying = !server_ && !code.isEmpty();
    const QString reply =
        replying ? QStringLiteral("My reply for Tabrillo:\n") + code.join('\n') : QString();
    for (QWidget* w : std::initializer_list<QWidget*>{lblReplyCode, txtReplyCode, btnCopyReply})
        w->setVisible(replying);
    SetBoxLines(txtReplyCode, reply, 1, 12);
    // copied_ serves both copy buttons, as each compares it with its own text: an invitation
    // copied earlier leaves this button at "Copy Reply".
    btnCopyReply->setText(!reply.isEmpty() && reply == copied_ ? kCopied() : kCopyReply());
    // Sent on every refresh, without checking whether the height really differs.
    emit heightChanged();
}

}  // namespace tabrillo
