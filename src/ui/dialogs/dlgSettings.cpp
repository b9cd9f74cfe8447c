#include "ui/dialogs/dlgSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/window/PhaseCommands.h"

namespace tabrillo {

dlgSettings::dlgSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgSettings"));
    setWindowTitle(QStringLiteral("Settings"));
    auto* column = new QVBoxLayout(this);
    auto* phases = new QGroupBox(QStringLiteral("Turn phases"), this);
    auto* box = new QVBoxLayout(phases);
    chkPhaseUntap = new QCheckBox(
        QStringLiteral("&Untap your permanents on entering the untap phase of your turn"), phases);
    chkPhaseUntap->setObjectName(QStringLiteral("chkPhaseUntap"));
    chkPhaseDraw =
        new QCheckBox(QStringLiteral("&Draw a card on entering the draw phase of your turn"), phases);
    chkPhaseDraw->setObjectName(QStringLiteral("chkPhaseDraw"));
    box->addWidget(chkPhaseUntap);
    box->addWidget(chkPhaseDraw);
    column->addWidget(phases);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = buttons->button(QDialogButtonBox::Cancel);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool dlgSettings::Ask() {
    chkPhaseUntap->setChecked(PhaseCommands::UntapOnEntering());
    chkPhaseDraw->setChecked(PhaseCommands::DrawOnEntering());
    if (exec() != QDialog::Accepted)
        return false;
    PhaseCommands::SetUntapOnEntering(chkPhaseUntap->isChecked());
    PhaseCommands::SetDrawOnEntering(chkPhaseDraw->isChecked());
    return true;
}

}  // namespace tabrillo
