#pragma once

#include <string>

#include "core/table/LineOrigin.h"

namespace tabrillo {

// Where the core hands the command lines it makes itself (StartGame): executed locally, then
// sent to the peer. The routing layer implements it.
class ICommandSender {
public:
    virtual ~ICommandSender() = default;
    virtual void SendCommand(const std::string& line) = 0;
    // The same, telling where the line comes from.
    virtual void SendCommand(const std::string& line, LineOrigin /*origin*/) { SendCommand(line); }
    // True while lines would be refused (a head-to-head game waits for its lost link); the
    // table window disables its actions then.
    virtual bool CommandsHeld() const { return false; }
    // True when a table-action line may be made now: the peer, if there is one, executes them
    // too. Otherwise such a line is refused, since the two tables would drift apart.
    virtual bool TableActionsAvailable() const { return true; }
};

}  // namespace tabrillo
