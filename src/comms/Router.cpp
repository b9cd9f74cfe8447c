#include "comms/Router.h"

#include <string_view>

#include "core/Tokenizer.h"

namespace tabrillo {

namespace {

// The slot of a setup reply: a token of digits naming 1..4, else nullopt (the reply is ignored:
// slots exist only for 1..4 and a garbled line must not disturb the program).
std::optional<int> ParseSlot(std::string_view token) {
    if (token.empty() || token.size() > 4 || !IsAllDigits(token))
        return std::nullopt;
    int slot = 0;
    for (char c : token) slot = slot * 10 + (c - '0');
    if (slot < 1 || slot > 4)
        return std::nullopt;
    return slot;
}

}  // namespace

Router::Router(Table& table) : table_(table) {}

void Router::SendCommand(const std::string& line) {
    SendCommand(line, LineOrigin::Local);
}

void Router::SendCommand(const std::string& line, LineOrigin origin) {
    Execute(line, origin);
    SendToPeer(line);
}

void Router::Execute(const std::string& line, LineOrigin origin) {
    if (onLineExecuting)
        onLineExecuting(line, origin);
    // The executor gets its own copy, so the peer sees the line exactly as given.
    table_.ExecuteCommand(std::string(line));
    if (onLineExecuted)
        onLineExecuted(line, origin);
}

void Router::SendToPeer(const std::string& line) {
    if (connect_type_ == kConnectNone || comm_form_ == nullptr)
        return;
    comm_form_->txtSend(line);
}

void Router::HandleIncoming(const std::string& line) {
    if (line.compare(0, 6, "oppmsg") != 0) {
        Execute(line, LineOrigin::Peer);
        return;
    }
    std::string rest = line;
    GetToken(rest);  // the word, whole, even when it runs on ("oppmsgs")
    std::string_view view(rest);
    const size_t start = view.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return;
    view.remove_prefix(start);
    const size_t space = view.find(' ');
    const std::optional<int> slot = ParseSlot(view.substr(0, space));
    if (!slot)
        return;
    const std::string_view text =
        space == std::string_view::npos ? std::string_view() : view.substr(space + 1);
    auto& queue = opp_msg_[static_cast<size_t>(*slot)];
    if (text.empty()) {
        // "oppmsg 4": the slot becomes empty (this is how a peer withdraws its announcement).
        queue.clear();
    } else {
        queue.emplace_back(text);
    }
    if (onOppMsg)
        onOppMsg(*slot);
}

void Router::Disconnect() {
    if (connect_type_ != kConnectNone && comm_form_ != nullptr)
        comm_form_->cmdDisconnect();
    SetConnectType(kConnectNone);
}

void Router::SetConnection(Int16 connectType, ILink* link) {
    comm_form_ = link;
    SetConnectType(connectType);
}

void Router::SetConnectType(Int16 connectType) {
    if (connect_type_ == connectType)
        return;
    connect_type_ = connectType;
    if (onConnectTypeChanged)
        onConnectTypeChanged(connectType);
}

const std::string& Router::OppMsg(int slot) const {
    static const std::string kEmpty;
    if (slot < 1 || slot > 4)
        return kEmpty;
    const auto& queue = opp_msg_[static_cast<size_t>(slot)];
    return queue.empty() ? kEmpty : queue.front();
}

bool Router::HasOppMsg(int slot) const {
    return slot >= 1 && slot <= 4 && !opp_msg_[static_cast<size_t>(slot)].empty();
}

std::optional<std::string> Router::TakeOppMsg(int slot) {
    if (!HasOppMsg(slot))
        return std::nullopt;
    auto& queue = opp_msg_[static_cast<size_t>(slot)];
    std::string front = std::move(queue.front());
    queue.pop_front();
    return front;
}

void Router::ClearOppMsg(int slot) {
    if (slot >= 1 && slot <= 4)
        opp_msg_[static_cast<size_t>(slot)].clear();
}

}  // namespace tabrillo
