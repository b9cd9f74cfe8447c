/*
 * Shows one card's details in a modal dialog that is built once and filled anew for each card. The
 * ShowCardInfo overloads start from a name, a card on the table or a finished Card; each ends in
 * Fill followed by exec, which returns when the dialog is closed. For table cards,
 * CardForTableView first swaps a hidden face for its face-down view, so Fill needs no knowledge of
 * who may see what. Since the widgets are reused, Fill has to set or reset everything the previous
 * card left behind.
 */
#include "ui/dialogs/dlgCardInfo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "core/table/Tokenizer.h"
#include "ui/common/ByteText.h"
#include "ui/common/WidgetHelpers.h"
#include "ui/dialogs/Twips.h"

namespace tabrillo {

namespace {

// Makes a one-line field that can be read and copied from but not edited.
QLineEdit* ReadOnlyField(QWidget* parent, const char* name, const QString& accessibleName,
                         Qt::Alignment align = Qt::AlignLeft) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessibleName);
    field->setReadOnly(true);
    field->setAlignment(align | Qt::AlignVCenter);
    // Read-only fields on the button face, as printed data rather than input.
    field->setBackgroundRole(QPalette::Button);
    QPalette pal = field->palette();
    // A line edit paints its background with the Base colour, so that is the one to replace.
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    field->setPalette(pal);
    // Tab passes the field by, but a click still gives it focus for selecting text.
    field->setFocusPolicy(Qt::ClickFocus);
    return field;
}

// A field's visible label; its text, without the colon, is what assistive tools hear.
QLabel* FieldLabel(QWidget* parent, const QString& text, QWidget* field) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(field);
    return label;
}

}  // namespace

dlgCardInfo::dlgCardInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgCardInfo"));
    move(Tw(1140), Tw(1515));
    txtName = ReadOnlyField(this, "txtName",
                            QCoreApplication::translate("tabrillo::dlgCardInfo", "Name"));
    txtCastingCost = ReadOnlyField(
        this, "txtCastingCost",
        QCoreApplication::translate("tabrillo::dlgCardInfo", "Casting cost"), Qt::AlignRight);
    txtType = ReadOnlyField(this, "txtType",
                            QCoreApplication::translate("tabrillo::dlgCardInfo", "Type"));
    txtText = new QPlainTextEdit(this);
    txtText->setObjectName(QStringLiteral("txtText"));
    txtText->setAccessibleName(QCoreApplication::translate("tabrillo::dlgCardInfo", "Rules text"));
    txtText->setReadOnly(true);
    txtText->setMinimumSize(Tw(3615), Tw(2295));
    txtText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QPalette pal = txtText->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        txtText->setPalette(pal);
    }
    txtArtist = ReadOnlyField(this, "txtArtist",
                              QCoreApplication::translate("tabrillo::dlgCardInfo", "Artist"));
    txtPowTuf =
        ReadOnlyField(this, "txtPowTuf",
                      QCoreApplication::translate("tabrillo::dlgCardInfo", "Power and toughness"),
                      Qt::AlignRight);
    btnOK = new QPushButton(StandardButtonText(QDialogButtonBox::Ok), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Enter closes the dialog.
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    // Each field under its label; a field the card leaves empty is left out with its label.
    auto* form = new QFormLayout;
    // Fill finds this layout by its type alone, so a second QFormLayout in the dialog could be
    // picked up in its place. It also hides rows by their field, so each field must stay the one
    // its row was added with.
    form->addRow(
        FieldLabel(this, QCoreApplication::translate("tabrillo::dlgCardInfo", "Name:"), txtName),
        txtName);
    form->addRow(
        FieldLabel(this, QCoreApplication::translate("tabrillo::dlgCardInfo", "Casting cost:"),
                   txtCastingCost),
        txtCastingCost);
    form->addRow(
        FieldLabel(this, QCoreApplication::translate("tabrillo::dlgCardInfo", "Type:"), txtType),
        txtType);
    form->addRow(
        FieldLabel(this, QCoreApplication::translate("tabrillo::dlgCardInfo", "Power/toughness:"),
                   txtPowTuf),
        txtPowTuf);
    form->addRow(FieldLabel(this, QCoreApplication::translate("tabrillo::dlgCardInfo", "Artist:"),
                            txtArtist),
                 txtArtist);
    // The rules text stands outside the form, and its label and box stay visible even when the
    // card has no text.
    auto* rules = FieldLabel(
        this, QCoreApplication::translate("tabrillo::dlgCardInfo", "Rules text:"), txtText);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    // Passing the dialog makes this its top layout; the form added below becomes its child, which
    // is how findChild reaches it.
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(rules);
    column->addWidget(txtText, 1);
    column->addLayout(buttons);
}

dlgCardInfo& dlgCardInfo::Instance() {
    // The dialog belongs to the window active at its creation and is destroyed with it. The
    // QPointer then turns null, and the next call builds a new dialog instead of using a dangling
    // pointer.
    static QPointer<dlgCardInfo> instance;
    if (!instance) {
        instance = new dlgCardInfo(QApplication::activeWindow());
    }
    return *instance;
}

// Expects the card as the viewer may see it, and copies what it shows into the widgets; it keeps
// no reference to the card.
void dlgCardInfo::Fill(const Card& card) {
    txtName->setText(FromBytes(card.Name));
    // setText leaves the cursor at the end, which would show the tail of a long name instead of
    // its start.
    txtName->setCursorPosition(0);
    // A card without a casting cost leaves the field empty, and its row is hidden further down.
    txtCastingCost->setText(card.CastingCost ? FromBytes(*card.CastingCost) : QString());
    txtType->setText(FromBytes(card.CardType));
    txtType->setCursorPosition(0);
    // Card texts end each line with CR LF; the box wants bare line feeds.
    std::string text = ReplaceAll(card.Text, "\r\n", "\n");
    // What the table adds to the printed card, each in a paragraph of its own after the text.
    const auto paragraph = [&text](const std::string& p) {
        // Ends an unfinished last line first, so the line feed added next makes exactly one blank
        // line. "Flying" and "Flying" with a line feed both end up with one empty line before the
        // new paragraph; an empty text starts with the paragraph itself.
        if (!text.empty() && text.back() != '\n')
            text += '\n';
        text += (text.empty() ? "" : "\n") + p;
    };
    if (!card.Counters.Empty()) {
        std::string counters = "Counters: ";
        bool first = true;
        // Entries are joined by commas, as in "Counters: 2 charge, 1 age".
        for (const CounterSet::Entry& e : card.Counters.Entries()) {
            counters += (first ? "" : ", ") + std::to_string(e.count) + " " + e.name;
            first = false;
        }
        paragraph(counters);
    }
    if (card.NoUntap)
        paragraph("Doesn't untap");
    if (!card.Note.empty())
        paragraph("Note: " + card.Note);
    txtText->setPlainText(FromBytes(text));
    txtArtist->clear();
    txtPowTuf->setText(FromBytes(PowerToughnessText(card)));
    auto* form = findChild<QFormLayout*>();
    // Runs after the texts are set, since they decide what is shown. It switches rows on as well
    // as off, so a row hidden for one card returns for the next.
    for (QLineEdit* field : {txtCastingCost, txtPowTuf, txtArtist}) {
        form->setRowVisible(field, !field->text().isEmpty());
    }
    //: %1 the card's name.
    const QString title = QCoreApplication::translate("tabrillo::dlgCardInfo", "%1 - Viewing card")
                              .arg(FromBytes(card.Name));
    setWindowTitle(title);
    // Wide enough for the title bar to show the whole caption, with room for its buttons.
    setMinimumWidth(std::max(Tw(3870), fontMetrics().horizontalAdvance(title) + Tw(2400)));
    // Comes last, when the rows and the minimum width are settled, so the dialog doesn't keep the
    // size of the card before.
    adjustSize();
}

void dlgCardInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Repeated at each showing: a click into a text field the last time would otherwise leave the
    // focus there.
    btnOK->setFocus();
}

Card CardForView(ICardDatabase& db, const std::string& name) {
    Card card;
    card.Init(db, name, -1);
    return card;
}

// Returns a copy, so the table's own card stays as it is. Viewing table cards by any other path
// would skip the test for hidden faces.
Card CardForTableView(const Table& table, Int16 cid) {
    const Card& card = table.CardAt(cid);
    return table.IsFaceHidden(card) ? FaceDownView(card) : card;
}

std::string PowerToughnessText(const Card& card) {
    // Power alone decides: when it is null the result is empty and Fill hides the row. Otherwise
    // both values are joined, as in "2/3".
    if (IsNull(card.Power)) {
        return std::string();
    }
    return CardValueToText(card.Power) + "/" + CardValueToText(card.Toughness);
}

void ShowCardInfo(ICardDatabase& db, const std::string& name) {
    dlgCardInfo& dlg = dlgCardInfo::Instance();
    dlg.Fill(CardForView(db, name));
    dlg.exec();
}

// The dialog shows the card as it stood at this call; later changes on the table don't reach it.
void ShowCardInfo(const Table& table, Int16 cid) {
    ShowCardInfo(CardForTableView(table, cid));
}

// The card is read only by Fill, before exec starts its event loop, so it need not stay unchanged
// while the dialog is open.
void ShowCardInfo(const Card& card) {
    dlgCardInfo& dlg = dlgCardInfo::Instance();
    dlg.Fill(card);
    dlg.exec();
}

}  // namespace tabrillo
