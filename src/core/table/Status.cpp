#include "core/table/Status.h"

#include "core/table/Table.h"
#include "core/table/TableActions.h"

namespace tabrillo {

std::string TurnStateText(const Table& table) {
    if (table.TurnNumber == -1) return Tr(TABRILLO_TEXT("Status", "No game in progress"));
    const std::string turn = std::to_string(table.TurnNumber);
    return table.IsMyTurn() ? Tr(TABRILLO_TEXT("Status", "Turn %1 (Your turn)"), {turn})
                            : Tr(TABRILLO_TEXT("Status", "Turn %1 (Opponent's turn)"), {turn});
}

std::string TitleText(const Table& table) {
    //: The window's title: the program's name, then whose turn it is.
    return Tr(TABRILLO_TEXT("Status", "Tabrillo - %1"), {TurnStateText(table)});
}

std::string PlayerStatusText(const Table& table, int index) {
    const Player& p = table.Players[static_cast<size_t>(index)];
    if (p.Name.empty()) return {};
    const size_t hand = table.Location(GetLID(static_cast<Int16>(index), kKindHand)).size();
    //: A player's status line: %1 the name, %2 the life points, %n the cards in hand.
    std::string text = TrN(TABRILLO_TEXT_N("Status", "%1:%2 life, %n cards", "%1:%2 life, %n cards"),
                           static_cast<int>(hand), {p.Name, std::to_string(p.Life)});
    for (const CounterSet::Entry& e : p.Counters.Entries()) {
        //: The status line goes on with a player counter: %2 how many, %3 its name.
        text = Tr(TABRILLO_TEXT("Status", "%1, %2 %3"),
                  {text, std::to_string(e.count), CounterNameInLog(e.name)});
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
