#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/table/Display.h"
#include "core/table/Types.h"

namespace tabrillo {

// The card pictures on the playing field as a display keeps them: each one's place, size and
// stacking. The table holds none of this beyond a card's place, and "tofront", "asbigcard" and
// the order of the moves change it, so a table rebuilt without its display keeps one of these
// to show the field as the display would have.
class FieldLayout {
  public:
    struct Picture {
        Int16 cid = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Picture&) const = default;
    };

    // A picture made again for a card that has one replaces it, in front.
    void Create(Int16 cid, int x, int y, int width, int height);
    void Move(Int16 cid, int x, int y);
    void Raise(Int16 cid);
    void Resize(Int16 cid, int width, int height);
    void Destroy(Int16 cid);
    void Clear();

    std::size_t Count() const { return count_; }
    // Every picture, the one at the back first.
    std::vector<Picture> BackToFront() const;
    std::size_t ApproxBytes() const { return sizeof(*this) + slots_.size() * sizeof(Slot); }

  private:
    struct Slot {
        Picture picture;
        std::uint64_t z = 0;  // 0: no picture; higher lies in front
    };
    Slot* Find(Int16 cid);

    std::vector<Slot> slots_;  // index cid
    std::uint64_t nextZ_ = 0;
    std::size_t count_ = 0;
};

class Table;

// Shows on display what changed on the field from shown to wanted: pictures gone, made, moved,
// resized and restacked, and each remaining picture repainted from table when repaint(cid) says
// so (a new one always is). display must show exactly shown when called.
void ShowLayoutChange(const FieldLayout& shown, const FieldLayout& wanted, const Table& table,
                      const std::function<bool(Int16 cid)>& repaint, IDisplay& display);

// A display that keeps the field's layout and passes every call on to another display, or to
// none while it is unset. target must outlive its use here. Every call of IDisplay is passed on,
// so a new member there needs its override here too.
class LayoutKeepingDisplay : public IDisplay {
  public:
    FieldLayout& Layout() { return layout_; }
    const FieldLayout& Layout() const { return layout_; }
    void SetTarget(IDisplay* target) { target_ = target; }
    IDisplay* Target() const { return target_; }
    // AppendLog calls passed on so far.
    std::size_t LogLinesPassed() const { return logLines_; }
    // While set, every log line's text is appended to *into as well, passed on or not.
    void CaptureLog(std::string* into) { capture_ = into; }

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
    void ShowTopCards(Int16 pid, const std::vector<Int16>& cids) override;
    void ShowRevealedCards(Int16 pid, RevealKind kind, const std::vector<Int16>& cids) override;
    void ShowArrows(const std::vector<Arrow>& arrows) override;
    void ShowPhase(bool shown, Int16 phase) override;
    // A batch ends at the display it began at, though the target changed in between.
    void BeginBatch() override;
    void EndBatch() override;

  private:
    FieldLayout layout_;
    IDisplay* target_ = nullptr;
    std::size_t logLines_ = 0;
    std::string* capture_ = nullptr;
    std::vector<IDisplay*> batches_;
};

}  // namespace tabrillo
