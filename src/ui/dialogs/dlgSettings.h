#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace tabrillo {

// Tools > Settings...: what the program does on its own and the language it speaks, kept between
// runs. OK keeps them; Cancel leaves them as they were. The language takes effect at the next
// start, since every window takes its texts as it is made.
class dlgSettings : public QDialog {
    Q_OBJECT
  public:
    // spoken: the language codes there are translations for, English first.
    explicit dlgSettings(const QStringList& spoken, QWidget* parent = nullptr);

    // Shows the settings as they are kept now and waits for OK or Cancel; true after OK.
    bool Ask();

    QCheckBox* chkPhaseUntap;
    QCheckBox* chkPhaseDraw;
    QLabel* lblLanguage;
    QComboBox* cmbLanguage;
    QLabel* lblNote;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

}  // namespace tabrillo
