#pragma once

#include <QString>
#include <functional>

class QMainWindow;
class QSplitter;

namespace tabrillo {

class ArenaField;

// The table window's view: the field's zoom, one step at a time up or down the ladder (50 % to
// 400 %), and the window's layout (its size and place, the side panel's width, the zoom), kept
// in the program's settings as they change and when saved. window, split and field must outlive
// it.
class ArenaView {
  public:
    ArenaView(QMainWindow& window, QSplitter& split, ArenaField& field);
    ArenaView(const ArenaView&) = delete;
    ArenaView& operator=(const ArenaView&) = delete;

    void ZoomIn();
    void ZoomOut();
    void ZoomActualSize();
    double Zoom() const;
    int ZoomPercent() const;

    // A first window as large as the design wants and the screen has room for, its side panel
    // a quarter of it and never narrower than leastPanel.
    void FitFirstWindow(int leastPanel);
    // The layout as last saved; what cannot be used is left as it is.
    void Restore();
    void Save() const;

    // After the view changed the zoom: the window's zoom items follow it.
    std::function<void()> zoomChanged;
    // What a step of the zoom is told to assistive tools ("Zoom 125 %").
    std::function<void(const QString& text)> announce;

  private:
    void SetZoomStep(double zoom);

    QMainWindow& window_;
    QSplitter& split_;
    ArenaField& field_;
};

}  // namespace tabrillo
