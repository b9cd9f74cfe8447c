#include "comms/GameHistory.h"

#include <cstdio>

#include "comms/FairChance.h"

namespace tabrillo {

GameHistory::GameHistory(Table& table, Router& router, IRecordFolder& folder)
    : table_(table),
      router_(router),
      recorder_(folder),
      planner_(table),
      previous_set_up_(table.onDecksLoaded),
      previous_started_(table.onGameStarted),
      previous_executing_(router.onLineExecuting),
      previous_executed_(router.onLineExecuted),
      previous_agreed_(router.onLineAgreed) {
    now = [] { return std::chrono::system_clock::now(); };
    // Shown only here: the record is this program's own business, not the peer's.
    recorder_.onProblem = [this](const std::string& message) { table_.LogLine(message); };
    table_.onDecksLoaded = [this](const std::string& p1, const std::string& p2) {
        if (previous_set_up_)
            previous_set_up_(p1, p2);
        GameSetUp(p1, p2);
    };
    // The opening shuffle and hand are the program's doing, not the player's to take back.
    table_.onGameStarted = [this] {
        if (previous_started_)
            previous_started_();
        planner_.Reset();
    };
    router_.onLineExecuting = [this](const std::string& line, LineOrigin origin) {
        if (previous_executing_)
            previous_executing_(line, origin);
        planner_.BeforeLine(line, origin);
    };
    router_.onLineExecuted = [this](const std::string& line, LineOrigin origin) {
        if (previous_executed_)
            previous_executed_(line, origin);
        planner_.AfterLine(line, origin);
    };
    // The record keeps the order both tables agree on, which both records share.
    router_.onLineAgreed = [this](const std::string& line, LineOrigin origin) {
        if (previous_agreed_)
            previous_agreed_(line, origin);
        recorder_.Line(line, origin);
    };
    // A drawn line's commitments go just before it.
    router_.onChanceAgreed = [this](const std::string& evidence) { recorder_.Chance(evidence); };
    // Both sides took one table: the game goes on in a record that starts from it.
    router_.onTableTaken = [this](const std::string& dump) { TableTaken(dump); };
    router_.saveLineState = [this] { return planner_.SaveMemory(); };
    router_.restoreLineState = [this](const std::shared_ptr<const void>& memory) {
        planner_.RestoreMemory(memory);
    };
}

GameHistory::~GameHistory() {
    table_.onDecksLoaded = previous_set_up_;
    table_.onGameStarted = previous_started_;
    router_.onLineExecuting = previous_executing_;
    router_.onLineExecuted = previous_executed_;
    router_.onLineAgreed = previous_agreed_;
    router_.saveLineState = nullptr;
    router_.restoreLineState = nullptr;
    router_.onTableTaken = nullptr;
    router_.onChanceAgreed = nullptr;
    // The window may be gone by now.
    recorder_.onProblem = [](const std::string& message) {
        std::fprintf(stderr, "tabrillo: %s\n", message.c_str());
    };
    recorder_.EndGame();
}

void GameHistory::GameSetUp(const std::string& player1Text, const std::string& player2Text) {
    planner_.Reset();
    const bool solitaire = table_.GameMode == kModeSolitaire;
    if (!Table::IsValidPid(table_.LocalPID) || (!solitaire && table_.GameMode != kModeConnected)) {
        setup_.reset();
        recorder_.EndGame();
        return;
    }
    RecordSetup setup;
    setup.mode = table_.GameMode;
    setup.localPid = table_.LocalPID;
    setup.firstPid = 1;  // player 1 moves on odd turns
    setup.deck1 = player1Text;
    setup.deck2 = player2Text;
    if (!solitaire && router_.ChanceOffered()) {
        setup.chance = kChanceShared;
    } else if (solitaire && router_.DrawnFormsCarried()) {
        setup.chance = kChanceOwn;
    }
    setup_ = setup;
    recorder_.BeginGame(std::move(setup), Opponent(), now());
}

std::string GameHistory::Opponent() const {
    if (table_.GameMode == kModeSolitaire)
        return "solitaire";
    return table_.Players[static_cast<size_t>(table_.RemotePID == 1 ? 1 : 2)].Name;
}

void GameHistory::TableTaken(const std::string& dump) {
    if (!setup_)
        return;
    RecordSetup setup = *setup_;
    setup.started.clear();
    setup.table = dump;
    recorder_.BeginGame(std::move(setup), Opponent(), now());
}

std::string GameHistory::Undo() {
    // Its plan would be run after the draw, on a table the draw has changed.
    if (router_.Chance().Waiting())
        return kUndoWaitsText;
    return planner_.Undo(router_);
}

}  // namespace tabrillo
