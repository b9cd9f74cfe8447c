#pragma once

#include <string>

namespace tabrillo {

// Where the core hands the command lines it makes itself (StartGame): executed locally, then
// sent to the peer. The routing layer implements it.
class ICommandSender {
public:
    virtual ~ICommandSender() = default;
    virtual void SendCommand(const std::string& line) = 0;
};

}  // namespace tabrillo
