#include "ui/dialogs/dlgCardInfo.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

#include "core/table/Tokenizer.h"
#include "ui/common/ByteText.h"
#include "ui/dialogs/Twips.h"

namespace tabrillo {

namespace {

QLineEdit* ReadOnlyField(QWidget* parent, QRect geometry, Qt::Alignment align = Qt::AlignLeft) {
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    field->setGeometry(geometry);
    field->setAlignment(align | Qt::AlignVCenter);
    // Read-only fields on the button face, as printed data rather than input.
    field->setBackgroundRole(QPalette::Button);
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    field->setPalette(pal);
    field->setFocusPolicy(Qt::ClickFocus);
    return field;
}

}  // namespace

dlgCardInfo::dlgCardInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgCardInfo"));
    setFixedSize(Tw(3870), Tw(4185));
    move(Tw(1140), Tw(1515));
    txtName = ReadOnlyField(this, TwRect(120, 120, 1935, 225));
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setAccessibleName(QStringLiteral("Name"));
    txtCastingCost = ReadOnlyField(this, TwRect(2760, 120, 975, 285), Qt::AlignRight);
    txtCastingCost->setObjectName(QStringLiteral("txtCastingCost"));
    txtCastingCost->setAccessibleName(QStringLiteral("Casting cost"));
    txtType = ReadOnlyField(this, TwRect(120, 570, 2055, 285));
    txtType->setObjectName(QStringLiteral("txtType"));
    txtType->setAccessibleName(QStringLiteral("Type"));
    txtText = new QPlainTextEdit(this);
    txtText->setObjectName(QStringLiteral("txtText"));
    txtText->setAccessibleName(QStringLiteral("Rules text"));
    txtText->setReadOnly(true);
    txtText->setGeometry(TwRect(120, 960, 3615, 2295));
    txtText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        QPalette pal = txtText->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        txtText->setPalette(pal);
    }
    txtArtist = ReadOnlyField(this, TwRect(120, 3360, 855, 285));
    txtArtist->setObjectName(QStringLiteral("txtArtist"));
    txtArtist->setAccessibleName(QStringLiteral("Artist"));
    txtPowTuf = ReadOnlyField(this, TwRect(2640, 3360, 1095, 285), Qt::AlignRight);
    txtPowTuf->setObjectName(QStringLiteral("txtPowTuf"));
    txtPowTuf->setAccessibleName(QStringLiteral("Power and toughness"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(TwRect(2640, 3720, 1095, 375));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

dlgCardInfo& dlgCardInfo::Instance() {
    static QPointer<dlgCardInfo> instance;
    if (!instance) {
        instance = new dlgCardInfo(QApplication::activeWindow());
    }
    return *instance;
}

void dlgCardInfo::Fill(const Card& card) {
    txtName->setText(FromBytes(card.Name));
    txtName->setCursorPosition(0);
    txtCastingCost->setText(card.CastingCost ? FromBytes(*card.CastingCost) : QString());
    txtType->setText(FromBytes(card.CardType));
    txtType->setCursorPosition(0);
    // Card texts end each line with CR LF; the box wants bare line feeds.
    std::string text = ReplaceAll(card.Text, "\r\n", "\n");
    if (!card.Counters.Empty()) {
        if (!text.empty() && text.back() != '\n')
            text += '\n';
        text += text.empty() ? "Counters: " : "\nCounters: ";
        bool first = true;
        for (const CounterSet::Entry& e : card.Counters.Entries()) {
            text += (first ? "" : ", ") + std::to_string(e.count) + " " + e.name;
            first = false;
        }
    }
    txtText->setPlainText(FromBytes(text));
    txtArtist->clear();
    txtPowTuf->setText(FromBytes(PowerToughnessText(card)));
    setWindowTitle(FromBytes(card.Name) + QStringLiteral(" - Viewing card"));
}

void dlgCardInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    btnOK->setFocus();
}

Card CardForView(ICardDatabase& db, const std::string& name) {
    Card card;
    card.Init(db, name, -1);
    return card;
}

Card CardForTableView(const Table& table, Int16 cid) {
    const Card& card = table.CardAt(cid);
    return table.IsFaceHidden(card) ? FaceDownView(card) : card;
}

std::string PowerToughnessText(const Card& card) {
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

void ShowCardInfo(const Table& table, Int16 cid) {
    ShowCardInfo(CardForTableView(table, cid));
}

void ShowCardInfo(const Card& card) {
    dlgCardInfo& dlg = dlgCardInfo::Instance();
    dlg.Fill(card);
    dlg.exec();
}

}  // namespace tabrillo
