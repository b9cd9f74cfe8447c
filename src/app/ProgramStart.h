#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "app/ProgramFiles.h"
#include "carddata/CardInfoDB.h"
#include "comms/Extensions.h"
#include "comms/GameHistory.h"
#include "comms/Router.h"
#include "core/table/Display.h"
#include "core/table/InMemoryCardDatabase.h"
#include "core/record/RecordFiles.h"
#include "core/table/Table.h"
#include "comms/qt/QtAckTimer.h"
#include "ui/window/ArenaDisplay.h"
#include "ui/arena/CardPainter.h"
#include "ui/dialogs/TableDialogs.h"
#include "ui/window/frmArena.h"
#include "ui/replay/ReplayWindows.h"

namespace tabrillo {

// Everything that lives for the whole run. Members are destroyed in reverse order, so the
// window goes before the table it shows and the router it sends through.
struct Program {
    InMemoryCardDatabase noCards;  // the table's database until the real one is open
    NullDisplay noDisplay;         // the table's display until the window exists
    std::unique_ptr<Table> table;
    std::unique_ptr<CardInfoDB> CardDB;
    std::optional<CardPainter> painter;
    std::unique_ptr<QtAckTimer> resumeTimer;  // before the router, which uses it to the end
    std::unique_ptr<QtAckTimer> tickTimer;    // the keep-alive and the table checks
    std::unique_ptr<QtAckTimer> ackTimer;     // the leader's confirmations of a burst
    std::unique_ptr<Router> router;
    std::unique_ptr<frmArena> arena;
    std::unique_ptr<ArenaDisplay> display;
    // The windows around the table, reached from the arena's menus.
    std::unique_ptr<TableDialogs> dialogs;
    // Game records opened for replay, each in a window of its own over the table window.
    std::unique_ptr<ReplayWindows> replays;
    // Game records in the user's data folder, and undo; gone first, ending the record.
    std::unique_ptr<PosixRecordFolder> games;
    std::unique_ptr<GameHistory> history;
    // Every record of the card database, checked once the window is up; gone first.
    std::jthread recordCheck;
};

// The help file's name beside the program.
inline constexpr const char* kHelpFileName = "tabr.html";

// False when TABRILLO_PORT_MAPPING is 0, off, no or false: the router is never asked to open a
// port, whatever the internet dialog's checkbox says.
bool PortMappingAllowed();

// Starts the program from files and shows the arena window, speaking the given extensions to
// its peers. A card database or border picture that cannot be used is reported through fail
// (the message names the file and the fault) and gives nullptr; nothing is shown then. The
// database's records are checked once the window is shown: a damaged one is told in the log,
// and its card shows as unknown.
std::unique_ptr<Program> ProgramStart(const ProgramFiles& files,
                                      const std::function<void(const QString&)>& fail,
                                      ExtensionSet extensions = ExtensionSet::All());
// The same with every file in dir.
std::unique_ptr<Program> ProgramStart(const QString& dir,
                                      const std::function<void(const QString&)>& fail,
                                      ExtensionSet extensions = ExtensionSet::All());

// Opens a game record (one named on the command line) in a replay window over the table
// window; false with the reason, naming the file, in *error when it cannot.
bool OpenGameRecord(Program& program, const QString& path, QString* error);

}  // namespace tabrillo
