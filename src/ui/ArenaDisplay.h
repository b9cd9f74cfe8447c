#pragma once

#include "core/Display.h"

namespace tabrillo {

class frmArena;

// The core's display on the table window: log, beep, title, status lines, card list and the
// card pictures. arena must outlive it.
class ArenaDisplay : public IDisplay {
  public:
    explicit ArenaDisplay(frmArena& arena) : arena_(arena) {}

    void AppendLog(const std::string& line) override;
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

    // Off for benchmarks and tools, where a beep per command is noise.
    void SetBeepEnabled(bool on) { beep_ = on; }
    int BeepCount() const { return beeps_; }

  private:
    frmArena& arena_;
    bool beep_ = true;
    int beeps_ = 0;
};

}  // namespace tabrillo
