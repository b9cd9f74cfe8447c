#include "core/table/FieldLayout.h"

#include <algorithm>

namespace tabrillo {

FieldLayout::Slot* FieldLayout::Find(Int16 cid) {
    if (cid <= 0 || static_cast<std::size_t>(cid) >= slots_.size())
        return nullptr;
    Slot& slot = slots_[static_cast<std::size_t>(cid)];
    return slot.z == 0 ? nullptr : &slot;
}

void FieldLayout::Create(Int16 cid, int x, int y, int width, int height) {
    if (cid <= 0)
        return;
    if (static_cast<std::size_t>(cid) >= slots_.size()) {
        slots_.resize(static_cast<std::size_t>(cid) + 1);
    }
    Slot& slot = slots_[static_cast<std::size_t>(cid)];
    if (slot.z == 0)
        ++count_;
    slot.picture = {cid, x, y, width, height};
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
        slot->z = 0;
        --count_;
    }
}

void FieldLayout::Clear() {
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
    std::sort(shown.begin(), shown.end(), [](const Slot* a, const Slot* b) { return a->z < b->z; });
    std::vector<Picture> out;
    out.reserve(shown.size());
    for (const Slot* slot : shown) out.push_back(slot->picture);
    return out;
}

void LayoutKeepingDisplay::AppendLog(const std::string& line) {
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

}  // namespace tabrillo
