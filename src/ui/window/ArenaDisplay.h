#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "core/table/Display.h"

namespace tabrillo {

class frmArena;

// The core's display on the table window: log, beep, title, status lines, card list and the
// card pictures. arena must outlive it.
class ArenaDisplay : public IDisplay {
  public:
    explicit ArenaDisplay(frmArena& arena) : arena_(arena) {}

    void AppendLog(const std::string& line) override;
    // Beeps asked for within one event-loop turn sound once.
    void Beep() override;
    void SetTitle(const std::string& title) override;
    void SetPlayerStatus(int index, const std::string& text) override;
    void RefreshCardList() override;
    void CreatePicture(Int16 cid, int x, int y, int width, int height) override;
    void MovePicture(Int16 cid, int x, int y) override;
    void RaisePicture(Int16 cid) override;
    void ResizePicture(Int16 cid, int width, int height) override;
    void PaintPicture(const Card& card) override;
    void DestroyPicture(Int16 cid) override;
    void DestroyAllPictures() override;
    // The look-at-top and reveal windows; they open without blocking.
    void ShowTopCards(Int16 pid, const std::vector<Int16>& cids) override;
    void ShowRevealedCards(Int16 pid, RevealKind kind, const std::vector<Int16>& cids) override;
    void ShowArrows(const std::vector<Arrow>& arrows) override;
    void ShowPhase(bool shown, Int16 phase) override;
    // Inside a batch log lines are gathered, beeps and card list refreshes counted, and each
    // shown once at the end: a burst of lines must not redraw the log for every one.
    void BeginBatch() override { ++batch_depth_; }
    void EndBatch() override;

    // Off for benchmarks and tools, where a beep per command is noise.
    void SetBeepEnabled(bool on) { beep_ = on; }
    int BeepCount() const { return beeps_; }

  private:
    void Ring();

    frmArena& arena_;
    QObject turn_;  // the end of the event-loop turn is told here
    bool beep_ = true;
    bool rungThisTurn_ = false;
    int beeps_ = 0;
    int batch_depth_ = 0;
    QString batched_log_;
    bool batched_beep_ = false;
    bool batched_refresh_ = false;
    std::optional<std::string> batched_title_;
    std::array<std::optional<std::string>, 3> batched_status_;  // 1 and 2
};

}  // namespace tabrillo
