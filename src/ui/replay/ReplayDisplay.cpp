/*
 * Passes what the replay wants shown on to the replay window, its field or its log box, turning
 * byte strings into QString on the way. The log needs more than passing on, because one log line
 * can fill several text lines in the box. AppendLog and AddLog therefore note how many each line
 * took, and DropLastLogLines uses these counts to cut the box back by whole log lines.
 */
#include "ui/replay/ReplayDisplay.h"

#include <QStringList>

#include "ui/arena/ArenaField.h"
#include "ui/common/ByteText.h"
#include "ui/common/LogBox.h"
#include "ui/replay/frmReplay.h"

namespace tabrillo {

// One count per log line, oldest first, so the back belongs to the line at the end of the box.
void ReplayDisplay::Count(int textLines) {
    textLines_.push_back(textLines);
    // Lines are only ever taken back within the newest LogTail::kLines.
    while (textLines_.size() > LogTail::kLines) textLines_.pop_front();
}

void ReplayDisplay::AppendLog(const std::string& line) {
    const QString text = ScreenLogLine(line);
    window_.txtLog->Append(text);
    // The newlines in the converted text are what is counted: a text with two of them is noted as
    // 2.
    Count(static_cast<int>(text.count(QLatin1Char('\n'))));
}

void ReplayDisplay::AddLog(const std::deque<std::string>& lines, bool replace) {
    QString text;
    if (replace) {
        // The old text leaves the box, so its counts must go too, or a later drop would remove too
        // many lines.
        textLines_.clear();
    }
    for (const std::string& line : lines) {
        const QString one = ScreenLogLine(line);
        Count(static_cast<int>(one.count(QLatin1Char('\n'))));
        text += one;
    }
    // An empty list still replaces the box's text, but adds nothing when it is only appended.
    if (replace) {
        window_.txtLog->Replace(text);
    } else if (!text.isEmpty()) {
        window_.txtLog->Append(text);
    }
}

// With counts 1, 3, 2 and count 2 it removes 2 + 3 = 5 text lines and keeps the first log line. It
// stops early when no counts are left.
void ReplayDisplay::DropLastLogLines(std::size_t count) {
    int textLines = 0;
    for (; count > 0 && !textLines_.empty(); --count) {
        textLines += textLines_.back();
        textLines_.pop_back();
    }
    window_.txtLog->RemoveLastLines(textLines);
}

// The text given is not used: the window makes its title from the file name and the turn state.
void ReplayDisplay::SetTitle(const std::string&) {
    window_.UpdateTitle();
}

void ReplayDisplay::SetPlayerStatus(int index, const std::string& text) {
    window_.SetPlayerStatus(index, FromBytes(text));
}

void ReplayDisplay::RefreshCardList() {
    window_.UpdateCardList();
}

void ReplayDisplay::CreatePicture(Int16 cid, int x, int y, int width, int height) {
    window_.pbArena->Create(cid, x, y, width, height);
}

void ReplayDisplay::MovePicture(Int16 cid, int x, int y) {
    window_.pbArena->Move(cid, x, y);
}

void ReplayDisplay::RaisePicture(Int16 cid) {
    window_.pbArena->Raise(cid);
}

void ReplayDisplay::ResizePicture(Int16 cid, int width, int height) {
    window_.pbArena->Resize(cid, width, height);
}

void ReplayDisplay::PaintPicture(const Card& card) {
    window_.PaintCard(card);
}

void ReplayDisplay::DestroyPicture(Int16 cid) {
    window_.pbArena->Destroy(cid);
}

void ReplayDisplay::DestroyAllPictures() {
    window_.pbArena->DestroyAll();
}

void ReplayDisplay::ShowArrows(const std::vector<Arrow>& arrows) {
    window_.ShowArrows(arrows);
}

void ReplayDisplay::ShowPhase(bool shown, Int16 phase) {
    window_.ShowPhase(shown, phase);
}

}  // namespace tabrillo
