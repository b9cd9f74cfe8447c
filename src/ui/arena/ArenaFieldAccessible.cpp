// The playing field for assistive tools: the field is a list, each card on it an item with the
// card's name, a description and its tapped state as "checked".
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWindow>

#include "core/table/Table.h"
#include "ui/arena/ArenaField.h"
#include "ui/common/AccessibleLeaf.h"
#include "ui/common/ByteText.h"

namespace tabrillo {

namespace {

// A list item that stands for one card and keeps only its id. The picture is looked up again on
// each call, so an item that a tool still holds after its card has left the field answers as
// invalid or empty instead of reading a destroyed picture. Coordinates, focus and actions all go
// through the owning field and its host.
class FieldCardAccessible : public AccessibleLeaf<ArenaField>, public QAccessibleActionInterface {
  public:
    FieldCardAccessible(ArenaField* field, Int16 cid) : AccessibleLeaf(field), cid_(cid) {}

    bool isValid() const override { return owner_ && owner_->Picture(cid_) != nullptr; }

    // The name comes from the face the picture keeps, so a picture without a face has an empty
    // name. The description is asked of the host, because it needs the table, which the field
    // doesn't hold.
    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        const CardPicture* pic = owner_->Picture(cid_);
        switch (t) {
            case QAccessible::Name:
                return pic->Face() ? FromBytes(pic->Face()->Name) : QString();
            case QAccessible::Description:
                return owner_->Host().CardDescription(cid_);
            default:
                return {};
        }
    }

    // Goes from table pixels to viewport pixels, then to the screen. Only the corner needs the
    // last mapping: it shifts the rectangle and leaves its size alone.
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect view = owner_->ViewRect(owner_->Picture(cid_)->geometry());
        return QRect(owner_->viewport()->mapToGlobal(view.topLeft()), view.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    // The current card stays selected when the field loses the keyboard, but is focused only while
    // the field has it. A card scrolled wholly out of the viewport is still listed, marked
    // offscreen.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const CardPicture* pic = owner_->Picture(cid_);
        s.focusable = true;
        s.selectable = true;
        s.checkable = true;
        s.checked = pic->Face() && pic->Face()->Tapped;
        const bool current = owner_->CurrentCid() == cid_;
        s.selected = current;
        s.focused = current && owner_->hasFocus();
        s.active = s.focused;
        s.offscreen = !owner_->viewport()->rect().intersects(owner_->ViewRect(pic->geometry()));
        return s;
    }

    // The cast matters: the action interface is a second base at another address than this, and a
    // void pointer can't be adjusted afterwards.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    // doAction checks names against this list, so leaving press and toggle out here also refuses
    // them there.
    QStringList actionNames() const override {
        if (owner_ && !owner_->Host().CardsTakeActions()) {
            return {showMenuAction(), setFocusAction()};
        }
        return {pressAction(), toggleAction(), showMenuAction(), setFocusAction()};
    }
    void doAction(const QString& name) override {
        if (!isValid() || !actionNames().contains(name)) {
            return;
        }
        FieldHost& host = owner_->Host();
        // What a card does may tell the user in a message box (tapping the opponent's card):
        // done after the assistive tool's call, in the order asked, so the call never waits.
        const Int16 cid = cid_;
        // The queued call belongs to the field, so Qt drops it if the field is destroyed first.
        // The actions capture the host and a copy of the id, not this item, which ForgetInterface
        // may delete before they run.
        const auto later = [this](auto act) {
            QMetaObject::invokeMethod(owner_, act, Qt::QueuedConnection);
        };
        if (name == pressAction()) {
            later([&host, cid] { host.CardToFront(cid); });
        } else if (name == toggleAction()) {
            later([&host, cid] { host.CardToggleTapped(cid); });
        } else if (name == showMenuAction()) {
            later([&host, cid] { host.CardPopup(cid); });
        } else if (name == setFocusAction()) {
            // Focus moves at once, without the queue, so the tool finds the new state when its
            // call returns. The second argument has the focus frame drawn.
            owner_->setFocus(Qt::OtherFocusReason);
            owner_->SetCurrentCid(cid_, true);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == toggleAction()) {
            return {QStringLiteral("Space")};
        }
        return ItemKeyBindings(name);
    }

  private:
    Int16 cid_;
};

// The list itself. Its children are the cards in stacking order, so index 0 is the rearmost card,
// and raising a card changes the indexes of others. A tool should hold on to an item, not to its
// index.
class FieldAccessible : public QAccessibleWidget {
  public:
    explicit FieldAccessible(ArenaField* field) : QAccessibleWidget(field, QAccessible::List) {}

    ArenaField* field() const { return static_cast<ArenaField*>(widget()); }

    int childCount() const override { return field()->Count(); }
    // The item is made on first request, so a field with many cards registers only those that were
    // asked for.
    QAccessibleInterface* child(int index) const override {
        const auto& order = field()->Stacking();
        if (index < 0 || static_cast<size_t>(index) >= order.size()) {
            return nullptr;
        }
        return field()->CardInterface(order[static_cast<size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return IndexOfChild(this, child);
    }
    // Takes screen coordinates back through the viewport and the zoom to a table point. Where
    // cards overlap, the frontmost one answers; the bare field gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = field()->viewport()->mapFromGlobal(QPoint(x, y));
        if (const CardPicture* pic = field()->PictureAt(field()->ToTable(QPointF(at)))) {
            return field()->CardInterface(pic->Cid());
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (field()->hasFocus() && field()->Picture(field()->CurrentCid()) != nullptr) {
            return field()->CardInterface(field()->CurrentCid());
        }
        return nullptr;
    }
};

// Qt asks with the class name from the meta-object, namespace included, so this string must follow
// any renaming of the class or its namespace; otherwise the field falls back to a generic
// interface. Null lets Qt try other factories.
QAccessibleInterface* FieldFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("tabrillo::ArenaField") && object != nullptr &&
        object->isWidgetType()) {
        return new FieldAccessible(static_cast<ArenaField*>(object));
    }
    return nullptr;
}

}  // namespace

namespace {

// "2 +1/+1, 1 charge".
QString CounterText(const CounterSet& counters) {
    QStringList parts;
    for (const CounterSet::Entry& e : counters.Entries()) {
        // The count goes in before the name, so a percent sign and digit inside a counter's name
        // is not taken for a place to fill.
        parts << QStringLiteral("%1 %2").arg(e.count).arg(FromBytes(e.name));
    }
    return parts.join(QStringLiteral(", "));
}

// Another card as this table may name it.
QString ShownName(const Table& table, Int16 cid) {
    // An id that is not valid gives an empty text.
    if (!table.IsValidCid(cid)) {
        return {};
    }
    const Card& card = table.CardAt(cid);
    // Either reason is enough to withhold the name, so a card's description can't give away a
    // hidden card it is linked to by attachment or arrow.
    return table.IsFaceHidden(card) || card.FaceDown
               ? QCoreApplication::translate("tabrillo::ArenaFieldAccessible", "a face-down card")
               : FromBytes(card.Name);
}

// Indexes Players without a check, so pid must be a valid player. A player 2 without a name reads
// as "player 2".
QString PlayerText(const Table& table, Int16 pid) {
    const std::string& name = table.Players[static_cast<size_t>(pid)].Name;
    return name.empty()
               ? QCoreApplication::translate("tabrillo::ArenaFieldAccessible", "player %1").arg(pid)
               : FromBytes(name);
}

}  // namespace

// Collects phrases in a fixed order and joins them with commas; what doesn't apply adds nothing. A
// small tapped token of type Creature without power, at 120, 80 and controlled by an unnamed
// player 1, reads "token, Creature, controlled by player 1, at 120, 80, tapped". The card's own
// name is left out, since text() gives it separately.
QString DescribeFieldCard(const Table& table, const Card& card, const CardPicture& picture) {
    QStringList parts;
    if (card.FaceDown) {
        parts << QCoreApplication::translate("tabrillo::ArenaFieldAccessible", "face down");
    }
    if (card.IsToken) {
        parts << QStringLiteral("token");
    }
    if (!card.CardType.empty()) {
        parts << FromBytes(card.CardType);
    }
    // Power alone decides whether the pair is read.
    if (!IsNull(card.Power)) {
        parts << FromBytes(CardValueToText(card.Power) + "/" + CardValueToText(card.Toughness));
    }
    const Int16 pid = card.ControllerPID;
    // The check must come before Players is indexed; a card without a valid controller just lacks
    // the phrase.
    if (Table::IsValidPid(pid)) {
        const std::string& name = table.Players[static_cast<size_t>(pid)].Name;
        parts << QCoreApplication::translate("tabrillo::ArenaFieldAccessible", "controlled by %1")
                     .arg(name.empty() ? QCoreApplication::translate(
                                             "tabrillo::ArenaFieldAccessible", "player %1")
                                             .arg(pid)
                                       : FromBytes(name));
    }
    parts << QCoreApplication::translate("tabrillo::ArenaFieldAccessible", "at %1, %2")
                 .arg(picture.x())
                 .arg(picture.y());
    // Size is judged by width alone: any width other than the small one counts as big.
    if (picture.width() != table.SmallCardSize.width) {
        parts << QStringLiteral("big");
    }
    if (card.Tapped) {
        parts << QStringLiteral("tapped");
    }
    if (!card.Counters.Empty()) {
        parts << QCoreApplication::translate("tabrillo::ArenaFieldAccessible", "counters: ") +
                     CounterText(card.Counters);
    }
    if (card.NoUntap) {
        parts << QCoreApplication::translate("tabrillo::ArenaFieldAccessible", "doesn't untap");
    }
    if (card.AttachedTo != 0) {
        parts << QCoreApplication::translate("tabrillo::ArenaFieldAccessible", "attached to %1")
                     .arg(ShownName(table, card.AttachedTo));
    }
    // Carried cards are joined with "and", not commas, so they stay one phrase: "carries A and B".
    QStringList carried;
    for (Int16 other : table.AttachmentsOf(card.Cid)) {
        carried << ShownName(table, other);
    }
    if (!carried.isEmpty()) {
        parts << QCoreApplication::translate("tabrillo::ArenaFieldAccessible", "carries %1")
                     .arg(carried.join(
                         QCoreApplication::translate("tabrillo::ArenaFieldAccessible", " and ")));
    }
    // An arrow adds at most one phrase. The outgoing end is tested first, so an arrow from a card
    // to itself is read once, as outgoing.
    for (const Arrow& a : table.Arrows) {
        if (a.from == card.Cid) {
            // A toCid of 0 means the arrow points at a player, given by toPid. Both texts are
            // filled in by one arg call, so a "%2" inside a player's name stays as it is.
            parts << QCoreApplication::translate("tabrillo::ArenaFieldAccessible",
                                                 "%1 points it at %2")
                         .arg(PlayerText(table, a.pid), a.toCid != 0 ? ShownName(table, a.toCid)
                                                                     : PlayerText(table, a.toPid));
        } else if (a.toCid == card.Cid) {
            parts << QCoreApplication::translate("tabrillo::ArenaFieldAccessible",
                                                 "%1 points %2 at it")
                         .arg(PlayerText(table, a.pid), ShownName(table, a.from));
        }
    }
    if (!card.Note.empty()) {
        parts << QCoreApplication::translate("tabrillo::ArenaFieldAccessible", "note: ") +
                     FromBytes(card.Note);
    }
    return parts.join(QStringLiteral(", "));
}

// Lines are joined with newlines, escaped, and only then given their breaks; the other order would
// escape the break tags too. A name "A<B" becomes "A&lt;B", and newlines within a note also turn
// into breaks.
QString FieldCardToolTip(const Card& card) {
    QStringList lines{FromBytes(card.Name)};
    if (card.IsToken) {
        lines << QCoreApplication::translate("tabrillo::ArenaFieldAccessible", "Token");
    }
    if (!card.Counters.Empty()) {
        lines << QCoreApplication::translate("tabrillo::ArenaFieldAccessible", "Counters: ") +
                     CounterText(card.Counters);
    }
    if (card.Tapped) {
        lines << QCoreApplication::translate("tabrillo::ArenaFieldAccessible", "Tapped");
    }
    if (card.NoUntap) {
        lines << QCoreApplication::translate("tabrillo::ArenaFieldAccessible", "Doesn't untap");
    }
    if (!card.Note.empty()) {
        lines << QCoreApplication::translate("tabrillo::ArenaFieldAccessible", "Note: ") +
                     FromBytes(card.Note);
    }
    // Inside <qt>, escaped: a name that looks like markup is shown as it is.
    return QStringLiteral("<qt>") +
           lines.join(QLatin1Char('\n'))
               .toHtmlEscaped()
               .replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
           QStringLiteral("</qt>");
}

void InstallFieldAccessibility() {
    // The static is initialised once per process, so further calls don't install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(FieldFactory);
        return true;
    }();
    (void)installed;
}

// Returns the same item for a card as long as it stays registered. The picture is checked first,
// so the list grows only for cards on the field: with an empty list, card 7 makes it 8 entries
// long, the new ones 0.
QAccessibleInterface* ArenaField::CardInterface(Int16 cid) {
    if (Picture(cid) == nullptr) {
        return nullptr;
    }
    if (static_cast<size_t>(cid) >= interfaces_.size()) {
        interfaces_.resize(static_cast<size_t>(cid) + 1, 0);
    }
    unsigned& id = interfaces_[static_cast<size_t>(cid)];
    if (id == 0) {
        // Qt owns the item from here on; the field keeps just the id, and ForgetInterface has Qt
        // delete it.
        id = QAccessible::registerAccessibleInterface(new FieldCardAccessible(this, cid));
    }
    return QAccessible::accessibleInterface(id);
}

// Searches the stacking order from the back, so the result holds only until the order changes. A
// card not on the field gives -1.
int ArenaField::AccessibleIndex(Int16 cid) const {
    const auto& order = Stacking();
    const auto it = std::find(order.begin(), order.end(), cid);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

void ArenaField::ForgetInterface(Int16 cid) {
    if (static_cast<size_t>(cid) < interfaces_.size() && interfaces_[static_cast<size_t>(cid)]) {
        QAccessible::deleteAccessibleInterface(interfaces_[static_cast<size_t>(cid)]);
        // Back to 0, so that a card that later returns under this id gets a new item instead of a
        // lookup of the deleted one.
        interfaces_[static_cast<size_t>(cid)] = 0;
    }
}

// Without an active assistive tool it stops here, before any item is made or the stacking order
// searched.
void ArenaField::NotifyAccessible(Int16 cid, int type) {
    if (!QAccessible::isActive()) {
        return;
    }
    const auto event = static_cast<QAccessible::Event>(type);
    switch (event) {
        case QAccessible::ObjectCreated:
        case QAccessible::ObjectDestroyed:
        case QAccessible::ObjectReorder: {
            // Changes to the list are reported on the field, with the card given as a child index.
            // Qt reads an index of -1 as the field itself, so a destroyed card can be named only
            // while it is still in the stacking order. A reorder concerns the whole list and names
            // no child.
            QAccessibleEvent e(this, event);
            if (event != QAccessible::ObjectReorder) {
                e.setChild(AccessibleIndex(cid));
            }
            QAccessible::updateAccessibility(&e);
            break;
        }
        case QAccessible::StateChanged: {
            QAccessible::State changed;
            // Marks which state changed, not its new value, so it is true for untapping as well;
            // the tool reads the value from state().
            changed.checked = true;
            QAccessibleStateChangeEvent e(CardInterface(cid), changed);
            QAccessible::updateAccessibility(&e);
            break;
        }
        // Other events are raised on the card's own item, and dropped when the card has no
        // picture.
        default: {
            if (QAccessibleInterface* iface = CardInterface(cid)) {
                QAccessibleEvent e(iface, event);
                QAccessible::updateAccessibility(&e);
            }
            break;
        }
    }
}

}  // namespace tabrillo
