/*
 * A dialog that reads a token from four text fields and keeps a list of recent ones in the
 * settings. LineText cleans and limits every value, whether typed or read back from the settings,
 * and Entered joins the four into a spec or gives nullopt. The constructor loads recent_, and each
 * Ask shows it in the list, runs the dialog and remembers an accepted token. List rows and recent_
 * share the same order, newest first, since TakeRecent uses the row as an index.
 */
#include "ui/actions/dlgCreateToken.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/table/Counters.h"
#include "core/table/TableActions.h"
#include "ui/common/ByteText.h"
#include "ui/common/Settings.h"
#include "ui/common/WidgetHelpers.h"

namespace tabrillo {

namespace {

// The field's text as one line a command may carry: line breaks and other control characters
// become spaces, the ends are trimmed; nullopt when it is longer than maxBytes.
std::optional<std::string> LineText(const QString& text, size_t maxBytes) {
    QString s = text;
    // Replaced one for one before trimming: "Goblin", a line break and "Scout" become "Goblin
    // Scout", while a break at the end vanishes.
    for (QChar& c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    }
    // Measured after conversion, because maxBytes counts bytes while a field's maximum length
    // counts characters. Text too long is refused, not cut.
    const std::string bytes = ToBytes(s.trimmed());
    if (bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

QLineEdit* NewField(QWidget* parent, const char* name, const QString& accessible, size_t max) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessible);
    // A first limit while typing, in characters; LineText applies the same number to the bytes.
    field->setMaxLength(static_cast<int>(max));
    return field;
}

}  // namespace

// Leaves out the parts that are empty: "Goblin 1/1: Haste" in full, "Goblin" with the name alone.
QString TokenListText(const TokenSpec& spec) {
    QString text = FromBytes(spec.name);
    // One of the two is enough, so a power of 2 without toughness shows as "2/". Both go into one
    // arg call, so a "%2" typed as power is not taken for a placeholder.
    if (!spec.power.empty() || !spec.toughness.empty())
        text += QStringLiteral(" %1/%2").arg(FromBytes(spec.power), FromBytes(spec.toughness));
    if (!spec.text.empty())
        text += QStringLiteral(": ") + FromBytes(spec.text);
    return text;
}

dlgCreateToken::dlgCreateToken(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgCreateToken"));
    setWindowTitle(QCoreApplication::translate("tabrillo::dlgCreateToken", "Create Token"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtName =
        NewField(this, "txtName", QCoreApplication::translate("tabrillo::dlgCreateToken", "Name"),
                 kMaxTokenNameLength);
    txtPower =
        NewField(this, "txtPower", QCoreApplication::translate("tabrillo::dlgCreateToken", "Power"),
                 kMaxTokenValueLength);
    txtToughness = NewField(this, "txtToughness",
                            QCoreApplication::translate("tabrillo::dlgCreateToken", "Toughness"),
                            kMaxTokenValueLength);
    txtText =
        NewField(this, "txtText", QCoreApplication::translate("tabrillo::dlgCreateToken", "Text"),
                 kMaxTokenTextLength);
    // The buddy lets the letter marked with & in the caption move the focus to the field.
    const auto row = [&](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    row(QCoreApplication::translate("tabrillo::dlgCreateToken", "&Name:"), txtName);
    auto* pt = new QHBoxLayout;
    pt->addWidget(txtPower);
    pt->addWidget(new QLabel(QStringLiteral("/"), this));
    pt->addWidget(txtToughness);
    // One label serves both fields, and its shortcut leads to the power.
    auto* ptLabel = new QLabel(
        QCoreApplication::translate("tabrillo::dlgCreateToken", "&Power/Toughness:"), this);
    ptLabel->setBuddy(txtPower);
    form->addRow(ptLabel, pt);
    row(QCoreApplication::translate("tabrillo::dlgCreateToken", "&Text:"), txtText);
    layout->addLayout(form);

    auto* recentLabel = new QLabel(
        QCoreApplication::translate("tabrillo::dlgCreateToken", "&Recent tokens:"), this);
    lbRecent = new QListWidget(this);
    lbRecent->setObjectName(QStringLiteral("lbRecent"));
    lbRecent->setAccessibleName(
        QCoreApplication::translate("tabrillo::dlgCreateToken", "Recent tokens"));
    recentLabel->setBuddy(lbRecent);
    layout->addWidget(recentLabel);
    layout->addWidget(lbRecent);

    const OkCancelRow buttons =
        NewOkCancelRow(this, QCoreApplication::translate("tabrillo::dlgCreateToken", "Create"));
    btnOK = buttons.ok;
    btnCancel = buttons.cancel;
    layout->addLayout(buttons.row);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(txtName, &QLineEdit::textChanged, this,
            [this] { btnOK->setEnabled(Entered().has_value()); });
    // Follows the current row, so the arrow keys fill the fields just as a click does.
    connect(lbRecent, &QListWidget::currentRowChanged, this, [this](int r) { TakeRecent(r); });
    // Accepts what the fields hold, not the row itself, so edits made after choosing a row count.
    connect(lbRecent, &QListWidget::itemActivated, this, [this] {
        if (Entered())
            accept();
    });
    // Fills recent_ only; the list widget gets its rows in Ask.
    LoadRecent();
}

// The name alone must not be empty, and one made of spaces is empty once trimmed. Power, toughness
// and text may be blank but must keep within their limits.
std::optional<TokenSpec> dlgCreateToken::Entered() const {
    const auto name = LineText(txtName->text(), kMaxTokenNameLength);
    const auto power = LineText(txtPower->text(), kMaxTokenValueLength);
    const auto toughness = LineText(txtToughness->text(), kMaxTokenValueLength);
    const auto text = LineText(txtText->text(), kMaxTokenTextLength);
    if (!name || name->empty() || !power || !toughness || !text)
        return std::nullopt;
    return TokenSpec{*name, *power, *toughness, *text};
}

std::optional<TokenSpec> dlgCreateToken::Ask() {
    FillRecentList();
    // The fields keep their text from the last showing, so the button is set from them before the
    // dialog appears.
    btnOK->setEnabled(Entered().has_value());
    txtName->setFocus();
    // Typing replaces the old name at once.
    txtName->selectAll();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // Read again after closing, so that only a spec that passes all the checks is remembered and
    // returned.
    const std::optional<TokenSpec> spec = Entered();
    if (spec)
        Remember(*spec);
    return spec;
}

void dlgCreateToken::TakeRecent(int row) {
    // The row is -1 when the list has no current item; the fields then stay as they are.
    if (row < 0 || static_cast<size_t>(row) >= recent_.size())
        return;
    const TokenSpec& spec = recent_[static_cast<size_t>(row)];
    txtName->setText(FromBytes(spec.name));
    txtPower->setText(FromBytes(spec.power));
    txtToughness->setText(FromBytes(spec.toughness));
    txtText->setText(FromBytes(spec.text));
}

void dlgCreateToken::Remember(const TokenSpec& spec) {
    // All four fields must match exactly, so a Goblin 1/1 and a Goblin 2/2 are separate entries.
    const auto same = [&](const TokenSpec& t) {
        return t.name == spec.name && t.power == spec.power && t.toughness == spec.toughness &&
               t.text == spec.text;
    };
    // Erased first, so a token used again moves to the front instead of appearing twice: A, B, C
    // becomes C, A, B after C. The caller's spec must not refer into recent_, which changes here.
    std::erase_if(recent_, same);
    recent_.insert(recent_.begin(), spec);
    // Drops the entry unused for longest, which is at the end.
    if (recent_.size() > kMaxRecent)
        recent_.resize(kMaxRecent);
    SaveRecent();
}

void dlgCreateToken::FillRecentList() {
    // Keeps the refill from reaching TakeRecent, which would overwrite the text in the fields.
    QSignalBlocker block(lbRecent);
    lbRecent->clear();
    for (const TokenSpec& spec : recent_) lbRecent->addItem(TokenListText(spec));
}

void dlgCreateToken::LoadRecent() {
    // Read back with the limits a line has: an entry that breaks one is left out.
    const QJsonDocument doc = QJsonDocument::fromJson(Settings::Bytes(setting::kRecentTokens));
    // A setting that is absent or is not a JSON array gives an empty array here, and so no recent
    // tokens.
    for (const QJsonValue& v : doc.array()) {
        const QJsonArray fields = v.toArray();
        // An entry that is not an array counts as having no fields and is skipped. As the newest
        // come first, the cap keeps those.
        if (fields.size() != 4 || recent_.size() >= kMaxRecent)
            continue;
        // A value that is not a string reads as empty, which drops the entry if it is the name.
        const auto name = LineText(fields[0].toString(), kMaxTokenNameLength);
        const auto power = LineText(fields[1].toString(), kMaxTokenValueLength);
        const auto toughness = LineText(fields[2].toString(), kMaxTokenValueLength);
        const auto text = LineText(fields[3].toString(), kMaxTokenTextLength);
        // ["Goblin","1","1",""] is kept, ["","1","1",""] is not.
        if (name && !name->empty() && power && toughness && text)
            recent_.push_back({*name, *power, *toughness, *text});
    }
}

void dlgCreateToken::SaveRecent() const {
    QJsonArray list;
    for (const TokenSpec& spec : recent_) {
        // Fields are known by position alone, so this order must stay the one LoadRecent reads:
        // name, power, toughness, text.
        list.append(QJsonArray{FromBytes(spec.name), FromBytes(spec.power),
                               FromBytes(spec.toughness), FromBytes(spec.text)});
    }
    Settings::Set(setting::kRecentTokens, QJsonDocument(list).toJson(QJsonDocument::Compact));
}

}  // namespace tabrillo
