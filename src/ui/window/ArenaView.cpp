// The zoom and the remembered window layout.
#include "ui/window/ArenaView.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <cmath>

#include "ui/arena/ArenaField.h"
#include "ui/common/Settings.h"
#include "ui/common/WidgetHelpers.h"

namespace tabrillo {

namespace {

// The first window, as large as the design wants and as the screen has room for.
constexpr QSize kFirstWindow(900, 620);
// Room left around the window for its frame and the desktop's panels.
constexpr QSize kScreenMargin(40, 60);

}  // namespace

// Qt emits splitterMoved when the user drags the handle, not for setSizes or restoreState, so
// FitFirstWindow and Restore do not write the panel state back through this connection.
ArenaView::ArenaView(QMainWindow& window, QSplitter& split, ArenaField& field)
    : window_(window), split_(split), field_(field) {
    QObject::connect(&split_, &QSplitter::splitterMoved, &split_,
                     [this] { Settings::Set(setting::kArenaPanelState, split_.saveState()); });
}

double ArenaView::Zoom() const {
    return field_.Zoom();
}

int ArenaView::ZoomPercent() const {
    // Rounded, not cut: 1.15 * 100 comes out just under 115 in floating point, and a bare cast
    // would give 114.
    return static_cast<int>(std::lround(Zoom() * 100));
}

void ArenaView::ZoomIn() {
    SetZoomStep(ArenaField::ZoomStep(Zoom(), 1));
}

void ArenaView::ZoomOut() {
    SetZoomStep(ArenaField::ZoomStep(Zoom(), -1));
}

void ArenaView::ZoomActualSize() {
    SetZoomStep(1.0);
}

void ArenaView::SetZoomStep(double zoom) {
    // The field takes the zoom first. ZoomPercent below reads it back from the field, so the saved
    // and announced figures are the ones the field really holds.
    field_.SetZoom(zoom);
    if (zoomChanged) {
        zoomChanged();
    }
    Settings::Set(setting::kArenaZoom, ZoomPercent());
    if (announce) {
        announce(
            QCoreApplication::translate("tabrillo::ArenaView", "Zoom %1 %").arg(ZoomPercent()));
    }
}

void ArenaView::FitFirstWindow(int leastPanel) {
    QSize size = kFirstWindow;
    if (const QScreen* s = window_.screen()) {
        // With 800 x 600 available the room is 760 x 540 and the window shrinks to that; with 1920
        // x 1040 it stays 900 x 620. The room itself never goes below 320 x 240.
        const QSize room = (s->availableGeometry().size() - kScreenMargin).expandedTo({320, 240});
        size = size.boundedTo(room);
    }
    window_.resize(size);
    // Uses the width after the resize, which a minimum size of the window can make larger than the
    // one asked for.
    const int panel = FirstPanelWidth(window_.width(), leastPanel);
    split_.setSizes({window_.width() - panel, panel});
}

void ArenaView::Restore() {
    const QByteArray geometry = Settings::Bytes(setting::kArenaGeometry);
    if (!geometry.isEmpty() && window_.restoreGeometry(geometry)) {
        // A window saved on a larger screen still fits this one.
        if (const QScreen* s = window_.screen()) {
            window_.resize(window_.size().boundedTo(s->availableGeometry().size()));
        }
    }
    const QByteArray split = Settings::Bytes(setting::kArenaPanelState);
    if (!split.isEmpty()) {
        split_.restoreState(split);
    }
    const int zoom = Settings::Number(setting::kArenaZoom, 100, 50, 400);
    // The setting is in percent and the field takes a factor: 125 becomes 1.25. Going round
    // SetZoomStep keeps a restore from being announced or written back.
    field_.SetZoom(zoom / 100.0);
    if (zoomChanged) {
        zoomChanged();
    }
}

void ArenaView::Save() const {
    Settings::Set({{setting::kArenaGeometry, window_.saveGeometry()},
                   {setting::kArenaPanelState, split_.saveState()},
                   {setting::kArenaZoom, ZoomPercent()}});
}

}  // namespace tabrillo
