#include "ui/dialogs/ReachPanel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "net/qt/NetReach.h"
#include "ui/dialogs/PortMappingSetting.h"
#include "ui/dialogs/TextFit.h"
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
    lblPortMapping = WrappedLabel(this, QStringLiteral("lblPortMapping"));
    lblWhereToCall = new QLabel(QStringLiteral("Your friend can call you at:"), this);
    lblWhereToCall->setObjectName(QStringLiteral("lblWhereToCall"));
    txtWhereToCall = ReadOnlyBox(this, QStringLiteral("txtWhereToCall"));
    txtWhereToCall->setLineWrapMode(QPlainTextEdit::NoWrap);
    lblInvitation = new QLabel(QStringLiteral("Send your friend this in&vitation:"), this);
    lblInvitation->setObjectName(QStringLiteral("lblInvitation"));
    txtInvitation = ReadOnlyBox(this, QStringLiteral("txtInvitation"));
    lblInvitation->setBuddy(txtInvitation);
    btnCopyInvitation = new QPushButton(kCopy, this);
    btnCopyInvitation->setObjectName(QStringLiteral("btnCopyInvitation"));
    btnCopyInvitation->setAutoDefault(false);
    btnCopyInvitation->setMinimumSize(std::max(Tw(1335), btnCopyInvitation->sizeHint().width()),
                                      Tw(405));
    lblAdvice = WrappedLabel(this, QStringLiteral("lblAdvice"));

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

    if (!reach_.CanMap()) {
        chkPortMapping->setEnabled(false);
        chkPortMapping->setToolTip(
            QStringLiteral("Turned off for this run (TABRILLO_PORT_MAPPING=0)."));
    }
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

int ReachPanel::heightForWidth(int width) const {
    // Without a wrapped text shown, the layout has no height for a width, only its size hint.
    QLayout* l = layout();
    l->activate();
    return l->hasHeightForWidth() ? l->totalHeightForWidth(width) : l->totalSizeHint().height();
}

void ReachPanel::SetServerMode(bool server) {
    server_ = server;
    Refresh();
}

void ReachPanel::btnCopyInvitation_Click() {
    const QString invitation = reach_.Invitation();
    if (invitation.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(invitation);
    copied_ = invitation;
    Refresh();
}

void ReachPanel::Refresh() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{chkPortMapping, lblWhereToCall, txtWhereToCall})
        w->setVisible(server_);
    chkPortMapping->setEnabled(reach_.CanMap());
    const QString mapping = reach_.MappingLine();
    SetShownText(lblPortMapping, server_ ? mapping : QString());
    const QStringList where = reach_.WhereToCall();
    SetBoxLines(txtWhereToCall, where.join(QLatin1Char('\n')), 2, 8);
    const QString invitation = reach_.Invitation();
    const bool serving = server_ && reach_.Serving();
    lblInvitation->setVisible(serving && !invitation.isEmpty());
    txtInvitation->setVisible(serving && !invitation.isEmpty());
    SetBoxLines(txtInvitation, invitation, 1, 8);
    btnCopyInvitation->setVisible(server_);
    btnCopyInvitation->setEnabled(!invitation.isEmpty());
    // "Copied" until there is something new to copy.
    btnCopyInvitation->setText(!invitation.isEmpty() && invitation == copied_ ? kCopied : kCopy);
    SetShownText(lblAdvice, serving ? reach_.Advice() : QString());
    emit heightChanged();
}

}  // namespace tabrillo
