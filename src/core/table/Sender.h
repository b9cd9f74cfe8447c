#pragma once

#include <functional>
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
    // Random results are drawn together with the peer: a random line handed over stands for
    // its action, and the number it carries is not used.
    virtual bool ChanceShared() const { return false; }
    // A random line in the drawn form (both contributions in the line) reaches no program that
    // could not read it, and this program speaks it.
    virtual bool DrawnFormsCarried() const { return false; }
    // Calls done once every line handed over so far has run here (at once, unless lines wait
    // for a draw with the peer).
    virtual void AfterLinesRun(std::function<void()> done) { done(); }
};

}  // namespace tabrillo
