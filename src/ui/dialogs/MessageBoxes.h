#pragma once

#include <QMessageBox>
#include <QString>

namespace tabrillo {

// A standard message box titled "Tabrillo" whose text is always plain, since it may quote a
// file name or a reason from the system. Returns the button pressed.
QMessageBox::StandardButton AskBox(
    QWidget* parent, QMessageBox::Icon icon, const QString& text,
    QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

inline bool AskYesNo(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    return AskBox(parent, icon, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

inline void Notify(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    AskBox(parent, icon, text, QMessageBox::Ok);
}

}  // namespace tabrillo
