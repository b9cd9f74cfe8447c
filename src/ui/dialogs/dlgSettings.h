#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace tabrillo {

// Tools > Settings...: what the program does on its own, kept between runs. OK keeps the
// switches; Cancel leaves them as they were.
class dlgSettings : public QDialog {
    Q_OBJECT
  public:
    explicit dlgSettings(QWidget* parent = nullptr);

    // Shows the switches as they are kept now and waits for OK or Cancel; true after OK.
    bool Ask();

    QCheckBox* chkPhaseUntap;
    QCheckBox* chkPhaseDraw;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

}  // namespace tabrillo
