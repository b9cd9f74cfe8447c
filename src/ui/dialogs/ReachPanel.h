#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tabrillo {

class NetReach;

// The lower part of the internet dialog for the side that waits: whether to ask the router to
// open the port, how that went, where a friend can call, the invitation itself and what to do
// when no address can be reached. Every text is shown whole: the panel is as tall as its texts
// need at its width. reach must outlive it.
class ReachPanel : public QWidget {
    Q_OBJECT
  public:
    ReachPanel(NetReach& reach, QWidget* parent);

    QCheckBox* chkPortMapping;
    QLabel* lblPortMapping;  // asking, opened, or why the router did not
    QLabel* lblWhereToCall;
    QPlainTextEdit* txtWhereToCall;
    QLabel* lblInvitation;
    QPlainTextEdit* txtInvitation;  // the invitation's own text, as Copy Invitation copies it
    QPushButton* btnCopyInvitation;
    QLabel* lblAdvice;  // what to do when no address can be reached

    // Everything here is for the side that waits: a caller sees none of it.
    void SetServerMode(bool server);
    void btnCopyInvitation_Click();
    // The height the panel needs at width.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

  signals:
    // A text changed: the dialog gives the panel the height it needs now.
    void heightChanged();

  private:
    void Refresh();

    NetReach& reach_;
    QString copied_;  // the invitation last put on the clipboard
    bool server_ = true;
};

}  // namespace tabrillo
