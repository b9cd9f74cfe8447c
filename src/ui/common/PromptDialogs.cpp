#include "ui/common/PromptDialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "ui/common/CaptionFit.h"
#include "ui/common/WidgetHelpers.h"

namespace tabrillo {

namespace {

const QString kCaption = QStringLiteral("Tabrillo");

// The layout is kept in twips at 96 dpi; Qt scales it on high-dpi screens.
constexpr int Px(int twips) {
    return twips / 15;
}

// Texts may come from the peer, so labels never interpret markup.
QLabel* MakeTextLabel(QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("Label1"), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Extra height a label needs beyond its design height; a long text grows the dialog instead of
// being cut off.
int LabelGrowth(const QLabel* label, int width, int designHeight) {
    return std::max(0, label->heightForWidth(width) - designHeight);
}

// The one instance of each dialog opens over whichever window asks this time, staying a window
// of its own. Should that window go, the dialog goes with it and the next call makes a new one.
void Adopt(QDialog& dlg, QWidget* parent) {
    if (dlg.parentWidget() != parent) {
        dlg.setParent(parent, dlg.windowFlags() | Qt::Dialog);
    }
}

}  // namespace

dlgInputBox::dlgInputBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kCaption);
    lblText = MakeTextLabel(this);
    txtInput = new QLineEdit(this);
    Command1 = new QPushButton(StandardButtonText(QDialogButtonBox::Ok), this);
    Command1->setDefault(true);
    Command2 = new QPushButton(StandardButtonText(QDialogButtonBox::Cancel), this);
    setTabOrder(txtInput, Command1);
    setTabOrder(Command1, Command2);
    FitToText();

    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &dlgInputBox::Cancel);
}

dlgInputBox& dlgInputBox::Instance() {
    static QPointer<dlgInputBox> instance;
    if (!instance) {
        instance = new dlgInputBox();
        // When the program ends the window closes like any other.
        if (auto* app = QCoreApplication::instance()) {
            QObject::connect(app, &QCoreApplication::aboutToQuit, instance.data(),
                             [d = instance.data()] { d->AllowClose(true); });
        }
    }
    return *instance;
}

void dlgInputBox::FitToText() {
    const int grow = LabelGrowth(lblText, Px(3495), Px(495));
    lblText->setGeometry(Px(120), Px(120), Px(3495), Px(495) + grow);
    txtInput->setGeometry(Px(120), Px(840) + grow, Px(3495),
                          std::max(Px(285), txtInput->sizeHint().height()));
    Command1->setGeometry(Px(1560), Px(1200) + grow, Px(975), Px(375));
    Command2->setGeometry(Px(2640), Px(1200) + grow, Px(975), Px(375));
    resize(Px(3735), Px(1695) + grow);
    GrowForCaptions(this);
}

void dlgInputBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Typing replaces the default answer.
    txtInput->setFocus(Qt::OtherFocusReason);
    txtInput->setSelection(0, static_cast<int>(txtInput->text().size()));
}

void dlgInputBox::Cancel() {
    txtInput->clear();
    QDialog::reject();
}

void dlgInputBox::reject() {
    Cancel();
}

void dlgInputBox::closeEvent(QCloseEvent* event) {
    if (allowClose_ || !isVisible()) {
        QDialog::closeEvent(event);
        return;
    }
    // The close box answers Cancel; the window itself stays for the next prompt.
    Cancel();
    event->ignore();
}

dlgMsgBox::dlgMsgBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Command1 = new QPushButton(StandardButtonText(QDialogButtonBox::Ok), this);
    Command1->setDefault(true);
    lblText = MakeTextLabel(this);
    FitToText();

    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

dlgMsgBox& dlgMsgBox::Instance() {
    static QPointer<dlgMsgBox> instance;
    if (!instance) {
        instance = new dlgMsgBox();
    }
    return *instance;
}

void dlgMsgBox::FitToText() {
    const int grow = LabelGrowth(lblText, Px(2775), Px(495));
    lblText->setGeometry(Px(120), Px(480), Px(2775), Px(495) + grow);
    Command1->setGeometry(Px(960), Px(1560) + grow, Px(1095), Px(375));
    setFixedSize(Px(3015), Px(2040) + grow);
    GrowForCaptions(this);
}

QString InputPrompt(const QString& prompt, const QString& defaultText, QWidget* parent) {
    dlgInputBox& dlg = dlgInputBox::Instance();
    Adopt(dlg, parent);
    dlg.lblText->setText(prompt);
    dlg.txtInput->setText(defaultText);
    dlg.FitToText();
    dlg.exec();
    return dlg.txtInput->text();
}

void ShowMessage(const QString& text, QWidget* parent) {
    dlgMsgBox& dlg = dlgMsgBox::Instance();
    Adopt(dlg, parent);
    dlg.lblText->setText(text);
    dlg.FitToText();
    dlg.exec();
}

}  // namespace tabrillo
