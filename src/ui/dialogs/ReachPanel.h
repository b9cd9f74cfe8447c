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
    // The code route: the state of the connection being made and until when the code holds.
    QLabel* lblCodeStatus;
    // The side that waits pastes the caller's reply code here.
    QLabel* lblReply;
    QPlainTextEdit* txtReply;
    QPushButton* btnUseReply;
    QLabel* lblReplyFault;  // why a pasted reply was refused
    // The caller sends this reply code back.
    QLabel* lblReplyCode;
    QPlainTextEdit* txtReplyCode;
    QPushButton* btnCopyReply;
    QPushButton* btnSettings;  // the code route's servers

    // Everything here is for the side that waits: a caller sees none of it.
    void SetServerMode(bool server);
    void btnCopyInvitation_Click();
    void btnUseReply_Click();
    void btnCopyReply_Click();
    // Why the pasted reply was refused; "" clears it.
    void ShowReplyFault(const QString& why);
    // The height the panel needs at width.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

  signals:
    // A text changed: the dialog gives the panel the height it needs now.
    void heightChanged();
    // Use Reply: the text pasted as the reply.
    void replyPasted(const QString& text);
    void settingsRequested();

  private:
    void Refresh();

    NetReach& reach_;
    QString copied_;  // the invitation or reply last put on the clipboard
    bool server_ = true;
};

}  // namespace tabrillo
