/*
 * Turns the table core's display calls into calls on the table window. Outside a batch each call
 * goes straight through. Inside one, log text, title, status lines, the card list refresh and the
 * beep are held in members until the outermost EndBatch hands them over, while calls on pictures,
 * arrows, phases and the two card windows are still passed on at once. The window may therefore
 * show a card's move before the log line that tells of it.
 */
#include "ui/window/ArenaDisplay.h"

#include <QApplication>
#include <QPushButton>

#include "core/table/Card.h"
#include "ui/common/ByteText.h"
#include "ui/common/LogBox.h"
#include "ui/window/frmArena.h"

namespace tabrillo {

void ArenaDisplay::AppendLog(const std::string& line) {
    if (batch_depth_ > 0) {
        batched_log_ += ScreenLogLine(line);
        return;
    }
    arena_.AppendLog(ScreenLogLine(line));
}

void ArenaDisplay::Beep() {
    // Counts requests, not sounds: a beep that is batched, merged or switched off still raises
    // BeepCount.
    ++beeps_;
    if (batch_depth_ > 0) {
        batched_beep_ = true;
        return;
    }
    Ring();
}

void ArenaDisplay::Ring() {
    // Lines run one after another in one turn (a script's batch) ring once: the bell cannot
    // ring faster, and asking the window system for each bell cost more than the line.
    if (!beep_ || rungThisTurn_) {
        return;
    }
    rungThisTurn_ = true;
    QApplication::beep();
    // The queued call runs once control is back in the event loop, which ends the turn. Its
    // receiver is a member, so a call still waiting is dropped when this display is destroyed.
    QMetaObject::invokeMethod(
        &turn_, [this] { rungThisTurn_ = false; }, Qt::QueuedConnection);
}

void ArenaDisplay::EndBatch() {
    // Batches nest: at depth 2 the first EndBatch only lowers the depth to 1, and the second one
    // shows everything. A call without an open batch is ignored, so the depth cannot go below
    // zero.
    if (batch_depth_ == 0 || --batch_depth_ > 0) {
        return;
    }
    if (!batched_log_.isEmpty()) {
        arena_.AppendLog(batched_log_);
        batched_log_.clear();
    }
    // Optional, not just empty, so that a title or status set to empty text in the batch is still
    // handed over. Only the last value of each is kept.
    if (batched_title_) {
        arena_.SetTitle(FromBytes(*batched_title_));
        batched_title_.reset();
    }
    for (int index = 1; index <= 2; ++index) {
        auto& text = batched_status_[static_cast<size_t>(index)];
        if (text) {
            arena_.SetPlayerStatus(index, FromBytes(*text));
            text.reset();
        }
    }
    if (batched_refresh_) {
        batched_refresh_ = false;
        arena_.cmdUpdateCardList->click();
    }
    if (batched_beep_) {
        batched_beep_ = false;
        Ring();
    }
}

void ArenaDisplay::SetTitle(const std::string& title) {
    if (batch_depth_ > 0) {
        batched_title_ = title;
        return;
    }
    arena_.SetTitle(FromBytes(title));
}

void ArenaDisplay::SetPlayerStatus(int index, const std::string& text) {
    if (batch_depth_ > 0) {
        // Guards the array, which is indexed by player number; another index is dropped inside a
        // batch.
        if (index == 1 || index == 2) {
            batched_status_[static_cast<size_t>(index)] = text;
        }
        return;
    }
    arena_.SetPlayerStatus(index, FromBytes(text));
}

void ArenaDisplay::RefreshCardList() {
    if (batch_depth_ > 0) {
        batched_refresh_ = true;
        return;
    }
    arena_.cmdUpdateCardList->click();
}

void ArenaDisplay::CreatePicture(Int16 cid, int x, int y, int width, int height) {
    arena_.CreateCardPicture(cid, x, y, width, height);
}

void ArenaDisplay::MovePicture(Int16 cid, int x, int y) {
    arena_.MoveCardPicture(cid, x, y);
}

void ArenaDisplay::RaisePicture(Int16 cid) {
    arena_.RaiseCardPicture(cid);
}

void ArenaDisplay::ResizePicture(Int16 cid, int width, int height) {
    arena_.ResizeCardPicture(cid, width, height);
}

void ArenaDisplay::PaintPicture(const Card& card) {
    arena_.PaintCard(card);
}

void ArenaDisplay::DestroyPicture(Int16 cid) {
    arena_.DestroyCardPicture(cid);
}

void ArenaDisplay::DestroyAllPictures() {
    arena_.DestroyAllCardPictures();
}

void ArenaDisplay::ShowTopCards(Int16 pid, const std::vector<Int16>& cids) {
    arena_.ShowTopCards(pid, cids);
}

void ArenaDisplay::ShowRevealedCards(Int16 pid, RevealKind kind, const std::vector<Int16>& cids) {
    arena_.ShowRevealedCards(pid, kind, cids);
}

void ArenaDisplay::ShowArrows(const std::vector<Arrow>& arrows) {
    arena_.ShowArrows(arrows);
}

void ArenaDisplay::ShowPhase(bool shown, Int16 phase) {
    arena_.ShowPhase(shown, phase);
}

}  // namespace tabrillo
