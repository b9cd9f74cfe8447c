#include "core/table/Status.h"

#include "core/table/Table.h"
#include "core/table/TableActions.h"

namespace tabrillo {

std::string TurnStateText(const Table& table) {
    if (table.TurnNumber == -1) return "No game in progress";
    return "Turn " + std::to_string(table.TurnNumber) +
           (table.IsMyTurn() ? " (Your turn)" : " (Opponent's turn)");
}

std::string TitleText(const Table& table) { return "Tabrillo - " + TurnStateText(table); }

std::string PlayerStatusText(const Table& table, int index) {
    const Player& p = table.Players[static_cast<size_t>(index)];
    if (p.Name.empty()) return {};
    const size_t hand = table.Location(GetLID(static_cast<Int16>(index), kKindHand)).size();
    std::string text =
        p.Name + ":" + std::to_string(p.Life) + " life, " + std::to_string(hand) + " cards";
    for (const CounterSet::Entry& e : p.Counters.Entries()) {
        text += ", " + std::to_string(e.count) + " " + e.name;
    }
    return text;
}

void Table::UpdateTitle() { display_->SetTitle(TitleText(*this)); }

void Table::UpdatePlayerStatus() {
    display_->SetPlayerStatus(1, PlayerStatusText(*this, 1));
    display_->SetPlayerStatus(2, PlayerStatusText(*this, 2));
}

void Table::RefreshStatus() {
    UpdateTitle();
    UpdatePlayerStatus();
}

void Table::ShowArrows() { display_->ShowArrows(Arrows); }

void Table::ShowPhase() { display_->ShowPhase(PhasesShown, Phase); }

void Table::ShowMarks() {
    ShowArrows();
    ShowPhase();
}

void Table::ClearArena() {
    display_->DestroyAllPictures();
    display_->RefreshCardList();
    UpdateTitle();
    UpdatePlayerStatus();
}

void Table::StartGame(ICommandSender& sender) {
    TurnNumber = 1;
    const std::string pid = std::to_string(LocalPID);
    const std::int64_t plainSeed = GameMode == kModeSolitaire ? 0 : RandomBelow(1000);
    sender.SendCommand(ShuffleLine(*this, sender, LocalPID, plainSeed));
    for (int i = 0; i < 7; ++i) sender.SendCommand("drawcard " + pid);
    // Drawn with the peer, the hand comes a round trip later: play begins once it is there.
    sender.AfterLinesRun([this] {
        RefreshStatus();
        if (onGameStarted) onGameStarted();
    });
}

}  // namespace tabrillo
