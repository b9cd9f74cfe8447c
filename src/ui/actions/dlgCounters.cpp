/*
 * A modal dialog that is loaded anew by each Ask and gives back the change of counters chosen. Ask
 * stores the targets and common names, then FillNames builds the name list for the current target
 * and Update brings the count shown, the number's minimum and the OK button into line. User
 * changes to the operation, name or target run the same two helpers through signals. Both helpers
 * read Current(), so targets_ must hold at least one entry before they run.
 */
#include "ui/actions/dlgCounters.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/common/ByteText.h"
#include "ui/common/NamedComboBox.h"
#include "ui/common/WidgetHelpers.h"

namespace tabrillo {

namespace {

// The number's upper end; the lower end is set by Update.
constexpr int kMaxCount = 32767;

}  // namespace

const std::vector<std::string>& dlgCounters::CardCounterNames() {
    static const std::vector<std::string> kNames = {"+1/+1", "-1/-1", "charge", "loyalty",
                                                    "time"};
    return kNames;
}

const std::vector<std::string>& dlgCounters::PlayerCounterNames() {
    static const std::vector<std::string> kNames = {"poison", "energy", "experience"};
    return kNames;
}

dlgCounters::dlgCounters(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgCounters"));
    setWindowTitle(QCoreApplication::translate("tabrillo::dlgCounters", "Counters"));
    auto* layout = new QVBoxLayout(this);
    lblTarget = new QLabel(this);
    lblTarget->setObjectName(QStringLiteral("lblTarget"));
    // Captions carry names, which must not be read as markup.
    lblTarget->setTextFormat(Qt::PlainText);
    layout->addWidget(lblTarget);
    cmbTarget = new QComboBox(this);
    cmbTarget->setObjectName(QStringLiteral("cmbTarget"));
    NameForAssistiveTools(*cmbTarget,
                          QCoreApplication::translate("tabrillo::dlgCounters", "Player"));
    layout->addWidget(cmbTarget);

    auto* ops = new QHBoxLayout;
    optAdd = new QRadioButton(QCoreApplication::translate("tabrillo::dlgCounters", "&Add"), this);
    optAdd->setObjectName(QStringLiteral("optAdd"));
    optRemove =
        new QRadioButton(QCoreApplication::translate("tabrillo::dlgCounters", "&Remove"), this);
    optRemove->setObjectName(QStringLiteral("optRemove"));
    optSet =
        new QRadioButton(QCoreApplication::translate("tabrillo::dlgCounters", "&Set to"), this);
    optSet->setObjectName(QStringLiteral("optSet"));
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {optAdd, optRemove, optSet}) {
        group->addButton(b);
        ops->addWidget(b);
    }
    layout->addLayout(ops);

    auto* form = new QFormLayout;
    cmbName = new QComboBox(this);
    cmbName->setObjectName(QStringLiteral("cmbName"));
    cmbName->setEditable(true);
    // Typed names do not join the list on Enter; FillNames alone decides what it holds.
    cmbName->setInsertPolicy(QComboBox::NoInsert);
    cmbName->lineEdit()->setMaxLength(static_cast<int>(CounterSet::kMaxNameLength));
    NameForAssistiveTools(*cmbName,
                          QCoreApplication::translate("tabrillo::dlgCounters", "Counter"));
    auto* nameLabel =
        new QLabel(QCoreApplication::translate("tabrillo::dlgCounters", "&Counter:"), this);
    nameLabel->setBuddy(cmbName);
    form->addRow(nameLabel, cmbName);
    lblNow = new QLabel(this);
    lblNow->setObjectName(QStringLiteral("lblNow"));
    lblNow->setTextFormat(Qt::PlainText);
    form->addRow(QString(), lblNow);
    spnCount = new QSpinBox(this);
    spnCount->setObjectName(QStringLiteral("spnCount"));
    spnCount->setRange(1, kMaxCount);
    auto* countLabel =
        new QLabel(QCoreApplication::translate("tabrillo::dlgCounters", "&Number:"), this);
    countLabel->setBuddy(spnCount);
    form->addRow(countLabel, spnCount);
    layout->addLayout(form);

    const OkCancelRow buttons = NewOkCancelRow(this, StandardButtonText(QDialogButtonBox::Ok));
    btnOK = buttons.ok;
    btnCancel = buttons.cancel;
    layout->addLayout(buttons.row);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // Changing the operation toggles two buttons, so this runs twice. Update works from the
    // widgets' present state, so the repeat does no harm.
    connect(group, &QButtonGroup::buttonToggled, this, [this] { Update(); });
    connect(cmbName, &QComboBox::currentTextChanged, this, [this] { Update(); });
    // Another target holds other counters, so the names come first. FillNames blocks the name
    // box's signals, which is why Update is called here as well.
    connect(cmbTarget, &QComboBox::currentIndexChanged, this, [this] {
        FillNames();
        Update();
    });
}

// Add is also the answer while no button is checked.
CounterOp dlgCounters::Op() const {
    if (optRemove->isChecked())
        return CounterOp::Remove;
    return optSet->isChecked() ? CounterOp::Set : CounterOp::Add;
}

// An index out of range, such as the -1 of an empty box, falls back to the first target.
const dlgCounters::Target& dlgCounters::Current() const {
    const int i = cmbTarget->currentIndex();
    return targets_[i >= 0 && static_cast<size_t>(i) < targets_.size() ? static_cast<size_t>(i)
                                                                         : 0];
}

void dlgCounters::FillNames() {
    const QString typed = cmbName->currentText();
    // Without this, clearing and refilling would run Update on half-built contents. Callers run
    // Update themselves afterwards.
    QSignalBlocker block(cmbName);
    cmbName->clear();
    QStringList names;
    // Held names lead, and common ones follow unless already listed: a card holding "time" is
    // offered "time", "+1/+1", "-1/-1", "charge", "loyalty".
    for (const CounterSet::Entry& e : Current().held.Entries()) names << FromBytes(e.name);
    for (const std::string& n : common_) {
        if (!names.contains(FromBytes(n)))
            names << FromBytes(n);
    }
    cmbName->addItems(names);
    // What was typed or chosen stays; else a name held, else the one used last.
    QString pick = typed;
    if (pick.isEmpty())
        pick = !Current().held.Empty() ? names.front() : lastNames_[common_];
    // Still empty when nothing is held and no name was chosen before for these common names; a
    // card then starts with "+1/+1".
    if (pick.isEmpty() && !names.isEmpty())
        pick = names.front();
    // Filling the emptied box put its first item into the edit field; this puts the picked name
    // there, listed or not.
    cmbName->setCurrentText(pick);
}

void dlgCounters::Update() {
    // Trimmed the same way as in Ask, so the name checked here is the name returned.
    const std::string name = ToBytes(cmbName->currentText().trimmed());
    const int now = Current().held.Get(name);
    lblNow->setText(QCoreApplication::translate("tabrillo::dlgCounters", "Now: %1").arg(now));
    const CounterOp op = Op();
    // Setting to 0 makes sense, adding or removing 0 does not. Going from Set to Add lifts a 0 in
    // the box to 1.
    spnCount->setMinimum(op == CounterOp::Set ? 0 : 1);
    // Remove also needs some of that counter: with 2 "charge" held, typing "time" turns OK off.
    btnOK->setEnabled(IsValidCounterName(name) && (op != CounterOp::Remove || now > 0));
}

std::optional<dlgCounters::Choice> dlgCounters::Ask(const std::vector<Target>& targets,
                                                    size_t first, CounterOp op,
                                                    const std::vector<std::string>& common) {
    if (targets.empty())
        return std::nullopt;
    targets_ = targets;
    common_ = common;
    {
        // Keeps the refill from running FillNames for targets that are only partly listed.
        QSignalBlocker block(cmbTarget);
        cmbTarget->clear();
        for (const Target& t : targets_) cmbTarget->addItem(t.caption);
        // A first past the end picks the last target: with 2 targets, 5 becomes index 1.
        cmbTarget->setCurrentIndex(static_cast<int>(std::min(first, targets_.size() - 1)));
    }
    const bool chooser = targets_.size() > 1;
    cmbTarget->setVisible(chooser);
    lblTarget->setText(
        chooser ? QCoreApplication::translate("tabrillo::dlgCounters", "Counters of the player:")
                : targets_[0].caption);
    (op == CounterOp::Add ? optAdd : op == CounterOp::Remove ? optRemove : optSet)
        ->setChecked(true);
    // Text left from the last showing would count as typed in FillNames and hide this target's own
    // names.
    cmbName->setCurrentText(QString());
    FillNames();
    // Set starts from the count now held, so OK without an edit keeps it. The minimum is already 0
    // when Set is checked, so a count of 0 is not raised to 1.
    spnCount->setValue(op == CounterOp::Set
                           ? Current().held.Get(ToBytes(cmbName->currentText().trimmed()))
                           : 1);
    // Needed even after the calls above: FillNames is silent, and a button that was already
    // checked does not toggle.
    Update();
    cmbName->setFocus();
    cmbName->lineEdit()->selectAll();
    // The button's state is tested too, so a name that Update turned down is not returned however
    // the dialog was accepted.
    if (exec() != QDialog::Accepted || !btnOK->isEnabled())
        return std::nullopt;
    const QString chosen = cmbName->currentText().trimmed();
    // Kept under the common list, so the next Ask with the same list finds it.
    lastNames_[common_] = chosen;
    return Choice{Op(), ToBytes(chosen), spnCount->value(), Current().id};
}

}  // namespace tabrillo
