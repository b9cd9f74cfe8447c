#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tabrillo {

class NetReach;

// The lower part of the internet dialog: whether to ask the router to open the port, how that
// went, where a friend can call while this side waits, and the invitation to copy. reach must
// outlive it.
class ReachPanel : public QWidget {
    Q_OBJECT
  public:
    // Its height in twips; it spans the dialog's width.
    static constexpr int kHeightTwips = 2760;

    ReachPanel(NetReach& reach, QWidget* parent);

    QCheckBox* chkPortMapping;
    QLabel* lblPortMapping;  // one line: asking, opened, or why the router did not
    QLabel* lblWhereToCall;
    QPlainTextEdit* txtWhereToCall;
    QPushButton* btnCopyInvitation;

    // The checkbox matters only for the side that waits.
    void SetServerMode(bool server);
    void btnCopyInvitation_Click();

  private:
    void Refresh();

    NetReach& reach_;
    QString copied_;  // the invitation last put on the clipboard
};

}  // namespace tabrillo
