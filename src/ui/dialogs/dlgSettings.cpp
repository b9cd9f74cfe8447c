/*
 * Lets the user change the phase options and the language, and stores them only on OK. The
 * constructor builds the controls without reading any setting; Ask loads the stored values, runs
 * the dialog and writes the choices back, so it is the call that makes the controls mean
 * something.
 */
#include "ui/dialogs/dlgSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "language/Languages.h"
#include "ui/common/Settings.h"
#include "ui/window/PhaseCommands.h"

namespace tabrillo {

dlgSettings::dlgSettings(const QStringList& spoken, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgSettings"));
    setWindowTitle(tr("Settings"));
    auto* column = new QVBoxLayout(this);
    auto* phases = new QGroupBox(tr("Turn phases"), this);
    auto* box = new QVBoxLayout(phases);
    chkPhaseUntap =
        new QCheckBox(tr("&Untap your permanents on entering the untap phase of your turn"), phases);
    chkPhaseUntap->setObjectName(QStringLiteral("chkPhaseUntap"));
    chkPhaseDraw = new QCheckBox(tr("&Draw a card on entering the draw phase of your turn"), phases);
    chkPhaseDraw->setObjectName(QStringLiteral("chkPhaseDraw"));
    box->addWidget(chkPhaseUntap);
    box->addWidget(chkPhaseDraw);
    column->addWidget(phases);

    // Made without a parent; addLayout hands it to the column, which then owns it.
    auto* form = new QFormLayout;
    column->addLayout(form);
    cmbLanguage = new QComboBox(this);
    cmbLanguage->setObjectName(QStringLiteral("cmbLanguage"));
    //: The first choice of languages: the one the system asks for.
    cmbLanguage->addItem(tr("The system's language"), QString());
    // The code goes along as the item's data, so what is stored does not depend on the name shown
    // or on the item's place in the list.
    for (const QString& code : spoken) cmbLanguage->addItem(NativeLanguageName(code), code);
    lblLanguage = new QLabel(tr("&Language:"), this);
    lblLanguage->setObjectName(QStringLiteral("lblLanguage"));
    lblLanguage->setBuddy(cmbLanguage);
    form->addRow(lblLanguage, cmbLanguage);
    lblNote = new QLabel(tr("Tabrillo speaks the language chosen from its next start."), this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    column->addWidget(lblNote);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The button box creates and owns both buttons; they are fetched only to be named and reached
    // from outside.
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = buttons->button(QDialogButtonBox::Cancel);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool dlgSettings::Ask() {
    // Loaded on every call, so changes dropped by an earlier Cancel do not show up again.
    chkPhaseUntap->setChecked(PhaseCommands::UntapOnEntering());
    chkPhaseDraw->setChecked(PhaseCommands::DrawOnEntering());
    const int chosen = cmbLanguage->findData(Settings::Text(setting::kLanguage));
    // findData gives -1 for a stored code that is not in the list, for instance one without a
    // translation in spoken. The first entry, the system's language, is then selected, and OK
    // would store that choice.
    cmbLanguage->setCurrentIndex(chosen < 0 ? 0 : chosen);
    // Cancel, Escape and the close box all end here, before anything is written.
    if (exec() != QDialog::Accepted)
        return false;
    PhaseCommands::SetUntapOnEntering(chkPhaseUntap->isChecked());
    PhaseCommands::SetDrawOnEntering(chkPhaseDraw->isChecked());
    // "" for the system's language.
    Settings::Set(setting::kLanguage, cmbLanguage->currentData().toString());
    return true;
}

}  // namespace tabrillo
