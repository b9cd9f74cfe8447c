#pragma once

#include <deque>
#include <string>

#include "core/record/RecordReplay.h"

namespace tabrillo {

class frmReplay;

// The replay's table on the replay window: field pictures painted as the recording player saw
// them (a face-down card of the other player is not named), the status lines, the card list and
// the log. Nothing beeps. window must outlive it.
class ReplayDisplay : public IReplayView {
  public:
    explicit ReplayDisplay(frmReplay& window) : window_(window) {}

    void AppendLog(const std::string& line) override;
    void Beep() override {}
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
    void ShowArrows(const std::vector<Arrow>& arrows) override;
    void ShowPhase(bool shown, Int16 phase) override;
    void AddLog(const std::deque<std::string>& lines, bool replace) override;
    void DropLastLogLines(std::size_t count) override;

  private:
    // The text lines one log line became in the box, for each of the newest log lines.
    void Count(int textLines);

    frmReplay& window_;
    std::deque<int> textLines_;
};

}  // namespace tabrillo
