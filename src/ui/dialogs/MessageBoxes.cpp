/*
 * Builds a message box on the stack, runs it modally and hands back the pressed button.
 */
#include "ui/dialogs/MessageBoxes.h"

namespace tabrillo {

QMessageBox::StandardButton AskBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, QStringLiteral("Tabrillo"), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // NoButton leaves the choice of default button to Qt.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    const int answer = box.exec();
    return static_cast<QMessageBox::StandardButton>(answer);
}

}  // namespace tabrillo
