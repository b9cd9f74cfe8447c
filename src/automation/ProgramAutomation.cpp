/*
 * Builds the dialog backend and the bus service that calls it, and keeps both in one object that
 * takes them down in reverse order.
 */
#include "automation/ProgramAutomation.h"

#include "automation/AutomationService.h"
#include "automation/DialogControl.h"
#include "ui/dialogs/TableDialogs.h"
#include "ui/dialogs/dlgConnectModem.h"
#include "ui/dialogs/dlgConnectNet.h"
#include "ui/dialogs/dlgNewGame.h"
#include "ui/dialogs/frmCommMgr.h"
#include "ui/window/frmArena.h"

namespace tabrillo::automation {

ProgramAutomation::ProgramAutomation() = default;

// The service goes first, so no call reaches the control or the dialogs after they are gone.
ProgramAutomation::~ProgramAutomation() {
    service.reset();
    control.reset();
}

std::unique_ptr<ProgramAutomation> PublishProgram(Table& table, Router& router,
                                                  TableDialogs& dialogs, frmArena& arena,
                                                  QString* error) {
    auto automation = std::make_unique<ProgramAutomation>();
    automation->control = std::make_unique<DialogControl>(dialogs, arena, router);
    // The service gets a plain pointer, so control must exist first and stay alive longer. If
    // publishing fails, service is null but the object is still returned.
    automation->service = Publish(table, router, automation->control.get(), error);
    return automation;
}

}  // namespace tabrillo::automation
