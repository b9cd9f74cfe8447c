#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "comms/Router.h"
#include "core/record/GameRecorder.h"
#include "core/record/RecordFiles.h"
#include "core/table/Table.h"
#include "core/undo/UndoPlanner.h"

namespace tabrillo {

// A program's memory of its games: each game set up on the table is recorded into the folder
// line by line, and the local player's actions of the turn can be taken back. It takes the
// table's setup and start hooks and the router's line hooks (a handler set before it is still
// called) and gives them back when destroyed. table, router and folder must outlive it.
class GameHistory {
  public:
    GameHistory(Table& table, Router& router, IRecordFolder& folder);
    ~GameHistory();
    GameHistory(const GameHistory&) = delete;
    GameHistory& operator=(const GameHistory&) = delete;

    // Game > Undo: "" when the last action was taken back, else what to tell the player.
    std::string Undo();
    static constexpr const char* kUndoWaitsText =
        "Nothing was taken back: a draw with the opponent's program is still on its way.";

    GameRecorder& recorder() { return recorder_; }
    UndoPlanner& planner() { return planner_; }

    // The wall clock for the records' names; tests fix it.
    std::function<std::chrono::system_clock::time_point()> now;

  private:
    void GameSetUp(const std::string& player1Text, const std::string& player2Text);
    void TableTaken(const std::string& dump);
    std::string Opponent() const;

    Table& table_;
    Router& router_;
    GameRecorder recorder_;
    UndoPlanner planner_;
    std::optional<RecordSetup> setup_;  // the game being recorded began so
    std::function<void(const std::string&, const std::string&)> previous_set_up_;
    std::function<void()> previous_started_;
    std::function<void(const std::string&, LineOrigin)> previous_executing_;
    std::function<void(const std::string&, LineOrigin)> previous_executed_;
    std::function<void(const std::string&, LineOrigin)> previous_agreed_;
};

}  // namespace tabrillo
