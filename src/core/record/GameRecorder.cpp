/*
 * Records a game lazily: BeginGame stores the setup and file stem, and the first Line creates the
 * file, builds the RecordWriter on it and starts the clock. Chance parks commitments in chance_,
 * which the next Line moves into its entry. The first failure sets failed_, and lines are then
 * dropped until BeginGame or EndGame clears it.
 */
#include "core/record/GameRecorder.h"

#include <utility>

namespace tabrillo {

std::string RecordProblemText(const std::string& error) {
    return "The game record cannot be written (" + error + "); the game goes on unrecorded.";
}

GameRecorder::GameRecorder(IRecordFolder& folder) : folder_(folder) {
    nowMs = [] {
        return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::steady_clock::now().time_since_epoch())
                                             .count());
    };
}

GameRecorder::~GameRecorder() {
    EndGame();
}

void GameRecorder::BeginGame(RecordSetup setup, const std::string& opponent,
                             std::chrono::system_clock::time_point when) {
    EndGame();
    if (setup.started.empty())
        setup.started = IsoLocalTime(when);
    game_ = Game{std::move(setup), RecordFileStem(when, opponent), 0};
    failed_ = false;
}

void GameRecorder::Line(const std::string& line, LineOrigin origin) {
    if (!game_ || failed_) {
        chance_.clear();
        return;
    }
    std::string error;
    if (!writer_) {
        file_ = folder_.CreateNew(game_->stem, kRecordExtension, &path_, &error);
        if (!file_)
            return Fail(error);
        writer_ = std::make_unique<RecordWriter>(*file_, game_->setup);
        // Taken once the file exists, so the time spent creating it does not count and the first
        // entry is stamped close to 0 ms.
        game_->startMs = nowMs();
    }
    RecordEntry entry{origin, nowMs() - game_->startMs, line, std::move(chance_)};
    // A moved-from string has no specified value; without this the commitments could reach a
    // second line.
    chance_.clear();
    if (!writer_->Add(entry, &error))
        Fail(error);
}

void GameRecorder::Chance(const std::string& evidence) {
    if (game_ && !failed_)
        chance_ = evidence;
}

void GameRecorder::EndGame() {
    if (writer_ && !failed_) {
        std::string error;
        if (!writer_->Finish(&error))
            Fail(error);
    }
    // The writer was built on *file_, so it goes first.
    writer_.reset();
    file_.reset();
    game_.reset();
    path_.clear();
    chance_.clear();
    failed_ = false;
}

void GameRecorder::Fail(const std::string& error) {
    failed_ = true;
    if (onProblem)
        onProblem(RecordProblemText(error));
}

}  // namespace tabrillo
