// Moving through the record: steps, jumps done in slices, playing at a speed, and the controls
// that show where the replay is.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "ui/common/ByteText.h"
#include "ui/replay/frmReplay.h"

namespace tabrillo {

namespace {

// Lines executed per slice of a jump: a slice takes a few milliseconds, so the window answers
// between them.
constexpr std::size_t kSeekSlice = 20000;

// Playing speeds: a number of lines a second, or the game's own pace made faster.
struct Speed {
    const char* caption;
    int linesPerSecond;  // 0: as played
    // Divides the recorded pause, so it must be at least 1 wherever linesPerSecond is 0. The fixed
    // speeds leave it at 0 and return before the division.
    int faster;          // as played, this many times faster
};
// The entries stand in the combo box in this order, and NextDelay finds the speed again by the
// box's index.
constexpr Speed kSpeeds[] = {
    {"As played", 0, 1},
    {"2 \u00d7 as played", 0, 2},
    {"10 \u00d7 as played", 0, 10},
    {"1 line a second", 1, 0},
    {"5 lines a second", 5, 0},
    {"20 lines a second", 20, 0},
    {"100 lines a second", 100, 0},
};
// An index into kSpeeds, counted from 0: 4 is "5 lines a second". It must be changed when entries
// are put in before it.
constexpr int kDefaultSpeed = 4;
// As played, a longer pause (the players thinking, or away) is cut to this.
constexpr int kLongestWaitMs = 5000;

QString Lines(std::size_t n) {
    return n == 1 ? QStringLiteral("1 line") : QStringLiteral("%1 lines").arg(n);
}

}  // namespace

void frmReplay::FillSpeeds() {
    for (const Speed& s : kSpeeds) cmbSpeed->addItem(QString::fromUtf8(s.caption));
    cmbSpeed->setCurrentIndex(kDefaultSpeed);
}

std::size_t frmReplay::Position() const {
    return replay_->Position();
}

std::size_t frmReplay::LineCount() const {
    return replay_->EntryCount();
}

const Table& frmReplay::GameTable() const {
    return replay_->GameTable();
}

std::size_t frmReplay::Target() const {
    return seeking_ ? target_ : Position();
}

// A call during a jump only replaces the target, and the slices go on from where the table is.
// Lines past the end are cut to the last position, so callers need not check.
void frmReplay::GoTo(std::size_t line) {
    target_ = std::min(line, LineCount());
    RunSeek();
}

// Runs one slice towards target_ and, if more is left, has the timer call it again. Only the last
// slice clears seeking_ and reaches Settled.
void frmReplay::RunSeek() {
    std::string error;
    const RecordReplay::Progress p = replay_->SeekTo(target_, kSeekSlice, &error);
    seeking_ = p == RecordReplay::Progress::More;
    if (seeking_) {
        seekTimer_->start(0);
        UpdateControls();
        return;
    }
    // A new target can be reached at once while a slice for the old one is still waiting in the
    // timer; that slice must not run any more.
    seekTimer_->stop();
    readError_.clear();  // the file may read again, say after a full disk was cleared
    if (p == RecordReplay::Progress::Failed) {
        readError_ = QCoreApplication::translate("tabrillo::ReplayPlayback",
                                                 "The record cannot be read beyond line %1: %2.")
                         .arg(Position())
                         .arg(FromBytes(error));
        // Playing stops here, or each tick would try the same unreadable line again.
        Pause();
    }
    Settled();
}

void frmReplay::Settled() {
    lblNotice->setText(Notice());
    lblNotice->setVisible(!lblNotice->text().isEmpty());
    UpdateControls();
}

void frmReplay::StepForward() {
    GoTo(Target() + 1);
}

void frmReplay::StepBack() {
    // The position is unsigned: 0 - 1 would wrap to a huge number, which GoTo would cut to the end
    // of the record.
    if (Target() > 0) {
        GoTo(Target() - 1);
    }
}

void frmReplay::GoToStart() {
    GoTo(0);
}

void frmReplay::GoToEnd() {
    GoTo(LineCount());
}

void frmReplay::PreviousTurn() {
    const std::size_t at = Target();
    const int turn = replay_->TurnAt(at);
    const std::size_t start = reader_->TurnStart(turn);
    GoTo(start < at || turn == 1 ? start : reader_->TurnStart(turn - 1));
}

void frmReplay::NextTurn() {
    const int turn = replay_->TurnAt(Target());
    // In the last turn there is no next start to go to, so the jump goes to the end of the record.
    GoTo(turn < reader_->TurnCount() ? reader_->TurnStart(turn + 1) : LineCount());
}

void frmReplay::GoToTurn(int turn) {
    GoTo(reader_->TurnStart(turn));
}

bool frmReplay::IsPlaying() const {
    return playing_;
}

void frmReplay::Play() {
    if (LineCount() == 0) {
        return;
    }
    if (Target() >= LineCount()) {
        GoTo(0);  // from the start again
    }
    // The jump back to the start may still be running here; Tick waits until it has settled.
    playing_ = true;
    playTimer_->start(NextDelay());
    UpdateControls();
}

// Stops the playing only. A jump that is under way goes on to its target.
void frmReplay::Pause() {
    playing_ = false;
    playTimer_->stop();
    UpdateControls();
}

// The timer fires once and each tick starts it again after its step, so ticks cannot pile up when
// a step is slow.
void frmReplay::Tick() {
    if (!IsPlaying()) {
        return;
    }
    if (!IsSettled()) {
        playTimer_->start(20);  // the user jumped; play on from there once it is shown
        return;
    }
    if (Position() >= LineCount()) {
        Pause();
        return;
    }
    StepForward();
    // The step may have stopped the playing itself on a read error. At the last line playing ends
    // at once, without one more wait.
    if (!IsPlaying() || Position() >= LineCount()) {
        Pause();
        return;
    }
    playTimer_->start(NextDelay());
}

int frmReplay::NextDelay() {
    // The combo box reports -1 when nothing is chosen, so the index is clamped before it is used.
    const Speed& speed =
        kSpeeds[std::clamp(cmbSpeed->currentIndex(), 0, static_cast<int>(std::size(kSpeeds)) - 1)];
    if (speed.linesPerSecond > 0) {
        // 20 lines a second give a wait of 50 ms.
        return 1000 / speed.linesPerSecond;
    }
    const std::size_t at = Position();
    // Before the first line there is no earlier time to measure from, and at the end no next line
    // to wait for.
    if (at == 0 || at >= LineCount()) {
        return 0;
    }
    std::string error;
    const RecordEntry* before = replay_->Entry(at - 1, &error);
    const std::int64_t from = before != nullptr ? before->ms : 0;
    const RecordEntry* next = replay_->Entry(at, &error);
    if (next == nullptr) {
        return 0;  // the step itself says what is wrong
    }
    // Lines recorded at 12000 and 15000 ms are 1500 ms apart at 2 times the pace. The cut comes
    // after the division: a minute's pause at 10 times is 6000 ms and becomes 5000. Times that run
    // backwards give no wait.
    const std::int64_t wait = (next->ms - from) / speed.faster;
    return static_cast<int>(std::clamp<std::int64_t>(wait, 0, kLongestWaitMs));
}

QString frmReplay::Notice() const {
    QStringList parts;
    // A record that stops early gets only this text, not the one about the missing end. The reason
    // and the count go in with a single arg call, so a percent sign and digit inside the reason is
    // not taken for a place marker.
    if (const auto& stop = reader_->Stop()) {
        parts << QStringLiteral(
                     "The record stops at line %1 of the file: %2. The %3 before it "
                     "can be replayed.")
                     .arg(stop->fileLine)
                     .arg(FromBytes(stop->reason), Lines(LineCount()));
    } else if (!reader_->Ended()) {
        parts << QStringLiteral(
            "The record has no end: the program ended before the game did, or the game is "
            "still going on.");
    }
    if (!readError_.isEmpty()) {
        parts << readError_;
    }
    if (!replay_->StartProblem().empty())
        parts << FromBytes(replay_->StartProblem());
    return parts.join(QLatin1Char(' '));
}

// Shows the target rather than the position, so that during a jump the buttons already fit the
// place it leads to.
void frmReplay::UpdateControls() {
    const std::size_t at = Target();
    const std::size_t n = LineCount();
    // While the user holds the slider it is left alone, or the replay would pull it away from the
    // pointer.
    if (!sldPosition->isSliderDown()) {
        const QSignalBlocker quiet(sldPosition);
        sldPosition->setValue(static_cast<int>(at));
    }
    {
        // Without the blocker the new value would come back through GoToTurn and throw the replay
        // from the middle of a turn to its start.
        const QSignalBlocker quiet(spnTurn);
        spnTurn->setValue(replay_->TurnAt(at));
    }
    lblPosition->setText(
        seeking_
            ? QCoreApplication::translate("tabrillo::ReplayPlayback", "Going to line %1 of %2...")
                  .arg(at)
                  .arg(n)
            : QCoreApplication::translate("tabrillo::ReplayPlayback", "Line %1 of %2")
                  .arg(at)
                  .arg(n));
    for (QAction* a : {menuStepBack, menuGoToStart, menuPreviousTurn}) a->setEnabled(at > 0);
    for (QAction* a : {menuStepForward, menuGoToEnd, menuNextTurn}) a->setEnabled(at < n);
    menuPlay->setEnabled(n > 0);
    const std::pair<QPushButton*, QAction*> buttons[] = {{cmdStart, menuGoToStart},
                                                         {cmdBack, menuStepBack},
                                                         {cmdPlay, menuPlay},
                                                         {cmdForward, menuStepForward},
                                                         {cmdEnd, menuGoToEnd}};
    // The buttons copy their state from the actions, so the actions have to be set first.
    for (const auto& [button, action] : buttons) button->setEnabled(action->isEnabled());
    const bool playing = IsPlaying();
    const QString caption = playing
                                ? QCoreApplication::translate("tabrillo::ReplayPlayback", "Pause")
                                : QCoreApplication::translate("tabrillo::ReplayPlayback", "Play");
    menuPlay->setText(playing ? QCoreApplication::translate("tabrillo::ReplayPlayback", "&Pause")
                              : QCoreApplication::translate("tabrillo::ReplayPlayback", "&Play"));
    cmdPlay->setText(caption);
    cmdPlay->setAccessibleName(caption);
    cmdPlay->setToolTip(QStringLiteral("%1 (%2)").arg(
        caption, menuPlay->shortcut().toString(QKeySequence::NativeText)));
    cmdPlay->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    // Between slices the table shows a turn that is only passed through, so the title waits for
    // the end of the jump.
    if (!seeking_) {
        UpdateTitle();
    }
}

}  // namespace tabrillo
