#pragma once

#include <QString>
#include <memory>

namespace tabrillo {
class Router;
class Table;
class TableDialogs;
class frmArena;
}  // namespace tabrillo

namespace tabrillo::automation {

class AutomationService;
class DialogControl;

// A running program's automation: its table on the session bus, with control over its dialogs.
struct ProgramAutomation {
    ProgramAutomation();
    ~ProgramAutomation();
    std::unique_ptr<DialogControl> control;
    std::unique_ptr<AutomationService> service;  // nullptr when publishing failed
};

// Publishes the program on the session bus with control over dialogs. On failure (no bus, the
// names taken) service is nullptr and *error says why; the program runs on without automation.
// Everything passed in must outlive the result.
std::unique_ptr<ProgramAutomation> PublishProgram(Table& table, Router& router,
                                                  TableDialogs& dialogs, frmArena& arena,
                                                  QString* error);

}  // namespace tabrillo::automation
