#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QCloseEvent;
class QShowEvent;

namespace tabrillo {

// Asks for one line of text under a prompt. Created on first use and then only hidden and shown
// again, so its controls keep their last content.
class dlgInputBox : public QDialog {
    Q_OBJECT
  public:
    explicit dlgInputBox(QWidget* parent = nullptr);

    // The one instance, created on first call.
    static dlgInputBox& Instance();

    QLabel* lblText;
    QLineEdit* txtInput;
    QPushButton* Command1;  // "OK" (the platform's text), default button
    QPushButton* Command2;  // "Cancel"

    // Set when the program is ending: a close request then closes normally.
    void AllowClose(bool allow) { allowClose_ = allow; }
    // Lays the controls out at their design places, lower when the prompt needs more lines.
    void FitToText();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void Cancel();
    bool allowClose_ = false;
};

// Shows a notice with an OK button. Created on first use, then hidden and shown again.
class dlgMsgBox : public QDialog {
    Q_OBJECT
  public:
    explicit dlgMsgBox(QWidget* parent = nullptr);

    static dlgMsgBox& Instance();

    QPushButton* Command1;  // "OK" (the platform's text), default button
    QLabel* lblText;

    // Lays the controls out at their design places, taller when the notice needs more lines.
    void FitToText();
};

// Shows dlgInputBox modally over parent (the table window; none: the screen's centre); returns
// the answer, "" when the user cancels.
QString InputPrompt(const QString& prompt, const QString& defaultText, QWidget* parent = nullptr);
// Shows dlgMsgBox modally over parent; returns once the user has dismissed it.
void ShowMessage(const QString& text, QWidget* parent = nullptr);

}  // namespace tabrillo
