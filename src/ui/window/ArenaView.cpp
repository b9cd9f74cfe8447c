// The View menu, the remembered window layout and the announcements to assistive tools.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/arena/ArenaField.h"
#include "ui/common/Settings.h"
#include "ui/common/WidgetHelpers.h"
#include "ui/window/frmArena.h"

namespace tabrillo {

namespace {

// The first window, as large as the design wants and as the screen has room for.
constexpr QSize kFirstWindow(900, 620);
// Room left around the window for its frame and the desktop's panels.
constexpr QSize kScreenMargin(40, 60);

// Many log lines in one turn are told as one announcement of at most this many characters.
constexpr qsizetype kAnnounceMaxChars = 600;

}  // namespace

// The object assistive tools hear announcements from: a notification whose name is the text.
// Qt has no announcement call; a notification that changes its name and shows itself is what
// screen readers speak.
class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("announcer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        resize(1, 1);
    }

    void Queue(const QString& text) {
        if (!pending_.isEmpty()) {
            pending_ += QLatin1Char(' ');
        }
        pending_ += text;
        if (pending_.size() > kAnnounceMaxChars) {
            pending_ = pending_.right(kAnnounceMaxChars);  // the newest lines matter most
        }
        if (!queued_) {
            queued_ = true;
            QMetaObject::invokeMethod(this, [this] { Say(); }, Qt::QueuedConnection);
        }
    }

  private:
    void Say() {
        queued_ = false;
        setAccessibleName(pending_);  // sends the name change
        pending_.clear();
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    QString pending_;
    bool queued_ = false;
};

namespace {

QAccessibleInterface* AnnouncerFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("tabrillo::Announcer") && object != nullptr &&
        object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

void frmArena::BuildViewMenu() {
    menuView = new QMenu(QStringLiteral("&View"), this);
    menuView->setObjectName(QStringLiteral("menuView"));
    menuBar()->insertMenu(menuTools->menuAction(), menuView);
    AddZoomItems(menuView, &menuViewZoomIn, &menuViewZoomOut, &menuViewActualSize);
    connect(menuViewZoomIn, &QAction::triggered, this, [this] { ZoomIn(); });
    connect(menuViewZoomOut, &QAction::triggered, this, [this] { ZoomOut(); });
    connect(menuViewActualSize, &QAction::triggered, this, [this] { ZoomActualSize(); });

    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    (void)factoryInstalled;
    announcer_ = new Announcer(centralWidget());
    announcer_->lower();
}

double frmArena::Zoom() const {
    return pbArena->Zoom();
}

void frmArena::ZoomIn() {
    SetZoomStep(ArenaField::ZoomStep(Zoom(), 1));
}

void frmArena::ZoomOut() {
    SetZoomStep(ArenaField::ZoomStep(Zoom(), -1));
}

void frmArena::ZoomActualSize() {
    SetZoomStep(1.0);
}

void frmArena::SetZoomStep(double zoom) {
    pbArena->SetZoom(zoom);
    menuViewZoomIn->setEnabled(Zoom() < ArenaField::kMaxZoom - 1e-6);
    menuViewZoomOut->setEnabled(Zoom() > ArenaField::kMinZoom + 1e-6);
    Settings::Set(setting::kArenaZoom, ZoomPercent());
    Announce(QStringLiteral("Zoom %1 %").arg(ZoomPercent()));
}

void frmArena::FitToScreen() {
    QSize size = kFirstWindow;
    if (const QScreen* s = screen()) {
        const QSize room = (s->availableGeometry().size() - kScreenMargin).expandedTo({320, 240});
        size = size.boundedTo(room);
    }
    resize(size);
}

int frmArena::ZoomPercent() const {
    return static_cast<int>(std::lround(Zoom() * 100));
}

void frmArena::RestoreLayout() {
    const QByteArray geometry = Settings::Bytes(setting::kArenaGeometry);
    if (!geometry.isEmpty() && restoreGeometry(geometry)) {
        // A window saved on a larger screen still fits this one.
        if (const QScreen* s = screen()) {
            resize(size().boundedTo(s->availableGeometry().size()));
        }
    }
    const QByteArray split = Settings::Bytes(setting::kArenaPanelState);
    if (!split.isEmpty()) {
        split_->restoreState(split);
    }
    const int zoom = Settings::Number(setting::kArenaZoom, 100, 50, 400);
    pbArena->SetZoom(zoom / 100.0);
    menuViewZoomIn->setEnabled(Zoom() < ArenaField::kMaxZoom - 1e-6);
    menuViewZoomOut->setEnabled(Zoom() > ArenaField::kMinZoom + 1e-6);
}

void frmArena::SaveLayout() {
    Settings::Set(setting::kArenaGeometry, saveGeometry());
    Settings::Set(setting::kArenaPanelState, split_->saveState());
    Settings::Set(setting::kArenaZoom, ZoomPercent());
}

void frmArena::UpdateListAccessibleName() {
    lbCardList->setAccessibleName(cmbCardListView->currentText());
}

void frmArena::Announce(const QString& text) {
    if (text.isEmpty() || !QAccessible::isActive()) {
        return;
    }
    announcer_->Queue(text);
}

}  // namespace tabrillo

#include "ArenaView.moc"
