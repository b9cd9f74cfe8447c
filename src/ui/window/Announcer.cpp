#include "ui/window/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tabrillo {

namespace {

// Many log lines in one turn are told as one announcement of at most this many characters.
constexpr qsizetype kAnnounceMaxChars = 600;

QAccessibleInterface* AnnouncerFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("tabrillo::Announcer") && object != nullptr &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(1, 1);
}

void Announcer::Announce(const QString& text) {
    if (!QAccessible::isActive()) {
        return;
    }
    // Only the newest characters are ever spoken: a long text is not copied whole.
    const QString said = text.right(kAnnounceMaxChars + 2).trimmed();
    if (said.isEmpty()) {
        return;
    }
    if (!pending_.isEmpty()) {
        pending_ += QLatin1Char(' ');
    }
    pending_ += said;
    if (pending_.size() > kAnnounceMaxChars) {
        pending_ = pending_.right(kAnnounceMaxChars);  // the newest lines matter most
    }
    if (!queued_) {
        queued_ = true;
        QMetaObject::invokeMethod(
            this, [this] { Say(); }, Qt::QueuedConnection);
    }
}

void Announcer::Say() {
    queued_ = false;
    setAccessibleName(pending_);  // sends the name change
    pending_.clear();
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace tabrillo
