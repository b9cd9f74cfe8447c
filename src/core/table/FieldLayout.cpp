/*
 * Models the card pictures on a field, turns the difference between two such models into display
 * calls, and forwards display calls while recording them in a model. A picture's slot is found by
 * card id, and its z value is both presence flag and stacking order. z comes from a counter that
 * only grows, so the picture created or raised last is in front. ShowLayoutChange compares two
 * models through BackToFront, while LayoutKeepingDisplay updates its own model before calling its
 * target, if it has one.
 */
#include "core/table/FieldLayout.h"

#include <algorithm>

#include "core/table/Card.h"
#include "core/table/Table.h"

namespace tabrillo {

// Null for a card without a picture is what makes Move, Raise, Resize and Destroy do nothing for
// it. The pointer leads into slots_, so it holds only until Create grows the vector or Clear
// empties it.
FieldLayout::Slot* FieldLayout::Find(Int16 cid) {
    if (cid <= 0 || static_cast<std::size_t>(cid) >= slots_.size())
        return nullptr;
    Slot& slot = slots_[static_cast<std::size_t>(cid)];
    return slot.z == 0 ? nullptr : &slot;
}

void FieldLayout::Create(Int16 cid, int x, int y, int width, int height) {
    // Must come before the casts: -1 would become the largest size_t, the + 1 in the resize would
    // wrap to 0, and every slot would be dropped.
    if (cid <= 0)
        return;
    if (static_cast<std::size_t>(cid) >= slots_.size()) {
        slots_.resize(static_cast<std::size_t>(cid) + 1);
    }
    Slot& slot = slots_[static_cast<std::size_t>(cid)];
    // Creating over an existing picture replaces it, so only an empty slot raises the count.
    if (slot.z == 0)
        ++count_;
    slot.picture = {cid, x, y, width, height};
    // Incrementing first makes the first z 1, as 0 marks an empty slot.
    slot.z = ++nextZ_;
}

void FieldLayout::Move(Int16 cid, int x, int y) {
    if (Slot* slot = Find(cid)) {
        slot->picture.x = x;
        slot->picture.y = y;
    }
}

void FieldLayout::Raise(Int16 cid) {
    if (Slot* slot = Find(cid))
        slot->z = ++nextZ_;
}

void FieldLayout::Resize(Int16 cid, int width, int height) {
    if (Slot* slot = Find(cid)) {
        slot->picture.width = width;
        slot->picture.height = height;
    }
}

void FieldLayout::Destroy(Int16 cid) {
    if (Slot* slot = Find(cid)) {
        // The old picture data stays in the slot, hidden by z alone. A second Destroy finds
        // nothing, so count_ can't drop twice.
        slot->z = 0;
        --count_;
    }
}

void FieldLayout::Clear() {
    // nextZ_ runs on, since only the order of z values matters, not their size.
    slots_.clear();
    count_ = 0;
}

std::vector<FieldLayout::Picture> FieldLayout::BackToFront() const {
    std::vector<const Slot*> shown;
    shown.reserve(count_);
    for (const Slot& slot : slots_) {
        if (slot.z != 0)
            shown.push_back(&slot);
    }
    // No two shown slots share a z, so the order is fully determined without a stable sort.
    std::sort(shown.begin(), shown.end(), [](const Slot* a, const Slot* b) { return a->z < b->z; });
    std::vector<Picture> out;
    out.reserve(shown.size());
    for (const Slot* slot : shown) out.push_back(slot->picture);
    return out;
}

void ShowLayoutChange(const FieldLayout& shown, const FieldLayout& wanted, const Table& table,
                      const std::function<bool(Int16 cid)>& repaint, IDisplay& display) {
    const std::vector<FieldLayout::Picture> before = shown.BackToFront();
    const std::vector<FieldLayout::Picture> after = wanted.BackToFront();
    // Points into before, indexed by cid; null means the card had no picture.
    std::vector<const FieldLayout::Picture*> byCid;
    auto index = [&](Int16 cid) -> const FieldLayout::Picture*& {
        if (static_cast<std::size_t>(cid) >= byCid.size())
            byCid.resize(static_cast<std::size_t>(cid) + 1, nullptr);
        return byCid[static_cast<std::size_t>(cid)];
    };
    for (const FieldLayout::Picture& p : before) index(p.cid) = &p;
    // Sized before index() can grow byCid for new cards, hence the bounds test below for a cid
    // higher than any in before.
    std::vector<bool> kept(byCid.size(), false);
    for (const FieldLayout::Picture& p : after) {
        if (static_cast<std::size_t>(p.cid) < kept.size() && byCid[static_cast<std::size_t>(p.cid)])
            kept[static_cast<std::size_t>(p.cid)] = true;
    }
    // The stacking the display has once the gone ones went and the new ones came on top.
    std::vector<Int16> stack;
    for (const FieldLayout::Picture& p : before) {
        if (!kept[static_cast<std::size_t>(p.cid)]) {
            display.DestroyPicture(p.cid);
        } else {
            stack.push_back(p.cid);
        }
    }
    for (const FieldLayout::Picture& p : after) {
        // For a new card with a high cid this grows byCid and yields null.
        const FieldLayout::Picture* old = index(p.cid);
        const Card& card = table.CardAt(p.cid);
        if (old == nullptr) {
            display.CreatePicture(p.cid, p.x, p.y, p.width, p.height);
            display.PaintPicture(card);
            stack.push_back(p.cid);
            continue;
        }
        if (old->x != p.x || old->y != p.y)
            display.MovePicture(p.cid, p.x, p.y);
        const bool resized = old->width != p.width || old->height != p.height;
        if (resized)
            display.ResizePicture(p.cid, p.width, p.height);
        // repaint is not asked about a new or resized picture, as those are painted anyway.
        if (resized || repaint(p.cid))
            display.PaintPicture(card);
    }
    // Pictures already in the right order at the back are left alone; the rest are raised in turn,
    // each landing on top of the one before. With stack 1, 2, 3 and wanted order 1, 3, 2, same is
    // 1, and raising 3 and then 2 gives 1, 3, 2.
    std::size_t same = 0;
    while (same < stack.size() && same < after.size() && stack[same] == after[same].cid) ++same;
    for (std::size_t i = same; i < after.size(); ++i) display.RaisePicture(after[i].cid);
}

void LayoutKeepingDisplay::BeginBatch() {
    // A null target is pushed too, so that each EndBatch pops the entry of its own BeginBatch,
    // innermost first.
    batches_.push_back(target_);
    if (target_ != nullptr)
        target_->BeginBatch();
}

void LayoutKeepingDisplay::EndBatch() {
    if (batches_.empty())
        return;
    IDisplay* began = batches_.back();
    batches_.pop_back();
    if (began != nullptr)
        began->EndBatch();
}

void LayoutKeepingDisplay::AppendLog(const std::string& line) {
    // Lines are joined with no separator.
    if (capture_ != nullptr)
        *capture_ += line;
    if (target_ == nullptr)
        return;
    ++logLines_;
    target_->AppendLog(line);
}

void LayoutKeepingDisplay::Beep() {
    if (target_ != nullptr)
        target_->Beep();
}

void LayoutKeepingDisplay::SetTitle(const std::string& title) {
    if (target_ != nullptr)
        target_->SetTitle(title);
}

void LayoutKeepingDisplay::SetPlayerStatus(int index, const std::string& text) {
    if (target_ != nullptr)
        target_->SetPlayerStatus(index, text);
}

void LayoutKeepingDisplay::RefreshCardList() {
    if (target_ != nullptr)
        target_->RefreshCardList();
}

void LayoutKeepingDisplay::CreatePicture(Int16 cid, int x, int y, int width, int height) {
    // Recorded even without a target, so Layout() stays current while nothing is displayed.
    layout_.Create(cid, x, y, width, height);
    if (target_ != nullptr)
        target_->CreatePicture(cid, x, y, width, height);
}

void LayoutKeepingDisplay::MovePicture(Int16 cid, int x, int y) {
    layout_.Move(cid, x, y);
    if (target_ != nullptr)
        target_->MovePicture(cid, x, y);
}

void LayoutKeepingDisplay::RaisePicture(Int16 cid) {
    layout_.Raise(cid);
    if (target_ != nullptr)
        target_->RaisePicture(cid);
}

void LayoutKeepingDisplay::ResizePicture(Int16 cid, int width, int height) {
    layout_.Resize(cid, width, height);
    if (target_ != nullptr)
        target_->ResizePicture(cid, width, height);
}

void LayoutKeepingDisplay::PaintPicture(const Card& card) {
    if (target_ != nullptr)
        target_->PaintPicture(card);
}

void LayoutKeepingDisplay::DestroyPicture(Int16 cid) {
    layout_.Destroy(cid);
    if (target_ != nullptr)
        target_->DestroyPicture(cid);
}

void LayoutKeepingDisplay::DestroyAllPictures() {
    layout_.Clear();
    if (target_ != nullptr)
        target_->DestroyAllPictures();
}

void LayoutKeepingDisplay::ShowTopCards(Int16 pid, const std::vector<Int16>& cids) {
    if (target_ != nullptr)
        target_->ShowTopCards(pid, cids);
}

void LayoutKeepingDisplay::ShowRevealedCards(Int16 pid, RevealKind kind,
                                             const std::vector<Int16>& cids) {
    if (target_ != nullptr)
        target_->ShowRevealedCards(pid, kind, cids);
}

void LayoutKeepingDisplay::ShowArrows(const std::vector<Arrow>& arrows) {
    if (target_ != nullptr)
        target_->ShowArrows(arrows);
}

void LayoutKeepingDisplay::ShowPhase(bool shown, Int16 phase) {
    if (target_ != nullptr)
        target_->ShowPhase(shown, phase);
}

}  // namespace tabrillo
