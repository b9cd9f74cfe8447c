#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "core/LineOrigin.h"
#include "core/Sender.h"
#include "core/Table.h"
#include "core/Types.h"

namespace tabrillo {

// A link to the peer: the modem link and the internet link both offer these two members.
class ILink {
  public:
    virtual ~ILink() = default;
    // The send entry: a non-empty line goes to the peer; "" does nothing.
    virtual void txtSend(const std::string& line) = 0;
    // Hangs up / closes; sets the router's ConnectType to 0.
    virtual void cmdDisconnect() = 0;
};

inline constexpr Int16 kConnectNone = 0;
inline constexpr Int16 kConnectModem = 1;
inline constexpr Int16 kConnectInternet = 2;

// Routes command lines: local lines run on the table and go to the peer; lines from the peer run
// on the table and are never sent back; "oppmsg" setup replies go to the reply slots.
// The table must outlive the router.
class Router : public ICommandSender {
  public:
    explicit Router(Table& table);
    Router(const Router&) = delete;
    Router& operator=(const Router&) = delete;

    void SendCommand(const std::string& line) override;  // a line of the local player
    void SendCommand(const std::string& line, LineOrigin origin);
    void SendToPeer(const std::string& line);
    // A complete line from the peer, without CR LF.
    void HandleIncoming(const std::string& line);
    void Disconnect();

    Int16 ConnectType() const { return connect_type_; }
    ILink* CommForm() const { return comm_form_; }
    // Set by the connect dialogs once a link is up; link must outlive its use here.
    void SetConnection(Int16 connectType, ILink* link);
    // Called by a link's cmdDisconnect (and by Disconnect).
    void SetConnectType(Int16 connectType);

    // Setup reply slots 1..4. Replies that arrive before the previous one was taken wait their
    // turn, so none is lost. OppMsg(slot) is the reply now at the front ("" when none).
    const std::string& OppMsg(int slot) const;
    bool HasOppMsg(int slot) const;
    // Takes the front reply of slot off (the next waiting one, if any, moves up).
    std::optional<std::string> TakeOppMsg(int slot);
    void ClearOppMsg(int slot);

    // Counted link errors (modem link); only grows.
    int CommErrorCount = 0;

    // Notified after a setup reply was stored, so a waiting handshake can go on without polling.
    std::function<void(int slot)> onOppMsg;
    // Notified just before and just after the table executes a line (local or from the peer;
    // never a setup reply), with where the line came from: the game record and undo.
    std::function<void(const std::string& line, LineOrigin origin)> onLineExecuting;
    std::function<void(const std::string& line, LineOrigin origin)> onLineExecuted;
    // Notified when ConnectType changes.
    std::function<void(Int16 connectType)> onConnectTypeChanged;

    Table& table() { return table_; }

  private:
    void Execute(const std::string& line, LineOrigin origin);

    Table& table_;
    Int16 connect_type_ = kConnectNone;
    ILink* comm_form_ = nullptr;
    std::array<std::deque<std::string>, 5> opp_msg_{};  // 1..4
};

}  // namespace tabrillo
