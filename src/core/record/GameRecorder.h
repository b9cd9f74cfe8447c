#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/record/GameRecord.h"
#include "core/table/LineOrigin.h"
#include "core/record/RecordFiles.h"
#include "core/record/RecordWriter.h"

namespace tabrillo {

// Records every game into a file of its own: a game begins when it is set up, its file is made
// with the first executed line (a setup cancelled before any line leaves no file), every line
// is appended as it runs, and the game ends with the next game or with EndGame. When the folder
// or the file refuses, onProblem hears of it once for that game and the game goes on unrecorded.
// folder must outlive the recorder.
class GameRecorder {
  public:
    explicit GameRecorder(IRecordFolder& folder);
    ~GameRecorder();
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // Ends the game being recorded, if any, and begins a new one. opponent names the file.
    void BeginGame(RecordSetup setup, const std::string& opponent,
                   std::chrono::system_clock::time_point when);
    // A line the table has just executed; nothing while no game is being recorded.
    void Line(const std::string& line, LineOrigin origin);
    // The commitments of the next Line, which both programs drew ("STREAM K C1 C2").
    void Chance(const std::string& evidence);
    // Writes the end line and flushes the file to the disk.
    void EndGame();

    // The file of the current game; "" until its first line.
    const std::string& path() const { return path_; }
    bool recording() const { return game_.has_value() && !failed_; }

    // Told once per game, in words for the player.
    std::function<void(const std::string& message)> onProblem;
    // Monotonic milliseconds for the entries' time stamps.
    std::function<std::int64_t()> nowMs;

  private:
    struct Game {
        RecordSetup setup;
        std::string stem;
        std::int64_t startMs = 0;
    };
    void Fail(const std::string& error);

    IRecordFolder& folder_;
    std::optional<Game> game_;
    std::unique_ptr<IAppendFile> file_;
    std::unique_ptr<RecordWriter> writer_;
    std::string path_;
    std::string chance_;  // for the next line
    bool failed_ = false;
};

// The message onProblem is given for an error text of the file layer.
std::string RecordProblemText(const std::string& error);

}  // namespace tabrillo
