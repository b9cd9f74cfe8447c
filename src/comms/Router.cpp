#include "comms/Router.h"

#include <algorithm>
#include <chrono>

#include "core/text/Text.h"
#include "comms/Checksums.h"
#include "comms/FairChance.h"
#include "comms/Resume.h"
#include "comms/Timer.h"
#include "comms/Vetting.h"
#include "comms/Words.h"
#include "core/table/Chance.h"
#include "core/table/TableActions.h"
#include "core/table/TableDump.h"
#include "core/table/Tokenizer.h"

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

constexpr std::string_view kExtWord = "ext";

}  // namespace

Router::Router(Table& table)
    : table_(table),
      resume_(std::make_unique<Resume>(*this)),
      check_(std::make_unique<TableCheck>(*this)),
      fair_(std::make_unique<FairChance>(*this)) {
    nonce_rng_.Seed(std::chrono::steady_clock::now().time_since_epoch().count());
}

Router::~Router() {
    for (ITimer* t : {tick_, ack_}) {
        if (t != nullptr) {
            t->Stop();
            t->SetOnTimer(nullptr);
        }
    }
}

// --- routing ---

void Router::SendCommand(const std::string& line, LineOrigin origin) {
    if (check_->Held()) {
        table_.LogLine(Tr(TABRILLO_TEXT("Comms", "Held back until you and the opponent choose how to go on.")));
        return;
    }
    if (CommandsHeld()) {
        table_.LogLine(Tr(TABRILLO_TEXT("Comms", "Held back until the game is resumed.")));
        return;
    }
    if (game_ended_on_link_ && table_.GameMode == kModeConnected) {
        table_.LogLine(Tr(Text{"Comms", kGameEndedText}));
        return;
    }
    // A line the peer cannot execute must not run here either, or the tables drift apart.
    if (!TableActionsAvailable() && IsTableActionLine(line)) {
        table_.LogLine(Tr(Text{"Comms", kActionsNotOffered}));
        return;
    }
    const bool connected = connect_type_ != kConnectNone && comm_form_ != nullptr;
    if (connected && !line.empty() && !CanCarry(line)) {
        comm_form_->txtSend(line);  // the link says why it cannot
        return;
    }
    // Drawn with the peer: a random line stands for its action, and what follows waits for it.
    if (fair_->Active() && fair_->OwnLine(line, origin))
        return;
    Dispatch(line, origin);
}

void Router::Dispatch(const std::string& line, LineOrigin origin) {
    if (sequencer_.Active()) {
        sequencer_.OwnLine(line, origin);
        return;
    }
    Execute(line, origin);
    if (connect_type_ != kConnectNone && comm_form_ != nullptr && !line.empty())
        Transmit(line, stream_.ReceivedCount());
    Agreed(line, origin);
}

bool Router::ChanceShared() const {
    return fair_->Active();
}

bool Router::DrawnFormsCarried() const {
    return local_.Has(Extension::Chance) &&
           (connect_type_ == kConnectNone || comm_form_ == nullptr ||
            ExtensionActive(Extension::Chance));
}

void Router::AfterLinesRun(std::function<void()> done) {
    if (fair_->Active()) {
        fair_->AfterLinesRun(std::move(done));
    } else {
        done();
    }
}

void Router::GameResumed() {
    if (fair_->Active())
        fair_->Resumed();
}

bool Router::CanCarry(const std::string& line) const {
    return comm_form_ != nullptr && !HoldsLineBreak(line) &&
           line.size() <= comm_form_->MaxLineLength();
}

void Router::Transmit(const std::string& line, std::uint64_t seen) {
    ToLink(line);
    stream_.Sent(line, seen);
}

void Router::ToLink(const std::string& line) {
    last_sent_ = ticks_;
    comm_form_->txtSend(line);
}

void Router::Agreed(const std::string& line, LineOrigin origin) {
    if (std::optional<std::string> evidence = fair_->TakeEvidence(line); evidence && onChanceAgreed)
        onChanceAgreed(*evidence);
    if (onLineAgreed)
        onLineAgreed(line, origin);
}

void Router::Execute(const std::string& line, LineOrigin origin) {
    last_run_ = ticks_;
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
    ToLink(line);
}

bool Router::CommandsHeld() const {
    return resume_->Held() || check_->Held();
}

bool Router::TableActionsAvailable() const {
    return connect_type_ == kConnectNone || comm_form_ == nullptr ||
           ExtensionActive(Extension::Actions);
}

void Router::HandleIncoming(const std::string& line) {
    last_heard_ = ticks_;
    if (line.compare(0, 6, "oppmsg") != 0) {
        RunPeerLine(line);
        return;
    }
    std::string_view rest(line);
    TakeWord(rest);  // the word, whole, even when it runs on ("oppmsgs")
    StoreSetupReply(rest);
}

void Router::RunPeerLine(const std::string& line) {
    // A peer that can resume sends its offer first; any other line first means it cannot.
    if (!peer_offer_)
        resume_->PeerLineBeforeOffer();
    // Nothing from a connection that has not proved it belongs to the held game runs here (the
    // check above may just have closed it); a game line from it is no proof.
    if (!resume_->AcceptsPeerLines()) {
        resume_->UnprovenLine();
        return;
    }
    if (peer_game_gone_) {
        // A line of a game that has ended here must not change whatever this table holds now.
        if (!told_ended_ && ExtensionActive(Extension::Sync)) {
            told_ended_ = true;
            SendExtensionMessage("nogame", "");
        }
        return;
    }
    const bool drawn = IsDrawnRandomLine(line);
    if ((!local_.Has(Extension::Actions) && IsTableActionLine(line)) ||
        (!local_.Has(Extension::Chance) && drawn)) {
        // With the table actions or shared chance off this program answers them as a plain one
        // does; the line is no table change, so the record and undo never see it.
        table_.LogLine(Tr(kIllegalCommand));
        stream_.Received(line);
        return;
    }
    LineOrigin origin = LineOrigin::Peer;
    if (fair_->Active()) {
        const std::optional<LineOrigin> checked = fair_->CheckPeerLine(line);
        if (!checked) {
            // Refused (the log said why): it counts as received, so both sides count alike.
            stream_.Received(line);
            return;
        }
        origin = *checked;
    }
    if (sequencer_.Active()) {
        sequencer_.PeerLine(line, origin);
    } else {
        Execute(line, origin);
        stream_.Received(line);
        Agreed(line, origin);
    }
    if (fair_->Active())
        fair_->PeerLineRan();
}

void Router::StoreSetupReply(std::string_view rest) {
    std::string_view text = rest;
    const std::string_view slotToken = TakeWord(text);
    if (slotToken == kExtWord) {
        // Not a slot number: a plain peer ignores it, and so do we unless we speak extensions.
        if (!local_.Empty())
            HandleExtensionLine(text);
        return;
    }
    const std::optional<int> slot = ParseSlot(slotToken);
    if (!slot)
        return;
    // Only the single space after the slot number separates it from the text.
    const size_t afterSlot = static_cast<size_t>(slotToken.data() + slotToken.size() - rest.data());
    text = afterSlot < rest.size() ? rest.substr(afterSlot + 1) : std::string_view();
    auto& queue = opp_msg_[static_cast<size_t>(*slot)];
    auto clear = [&] {
        for (const std::string& r : queue) reply_bytes_ -= r.size();
        queue.clear();
    };
    if (text.empty()) {
        // "oppmsg 4": the slot becomes empty (this is how a peer withdraws its announcement).
        clear();
    } else if (*slot == 4) {
        // Slot 4 says whether the peer takes part; only its latest reply counts.
        clear();
        if (reply_bytes_ + text.size() > kMaxReplyBytes) {
            ++discarded_replies_;
            return;
        }
        queue.emplace_back(text);
        reply_bytes_ += text.size();
    } else if (!setup_running_ || queue.size() >= kMaxRepliesPerSlot ||
               reply_bytes_ + text.size() > kMaxReplyBytes) {
        ++discarded_replies_;
        return;
    } else {
        queue.emplace_back(text);
        reply_bytes_ += text.size();
    }
    oppMsgStored(*slot);
}

void Router::IncomingDrained() {
    sequencer_.IncomingDrained();
}

void Router::Disconnect() {
    if (connect_type_ != kConnectNone)
        ended_by_disconnect_ = true;
    if (connect_type_ != kConnectNone && comm_form_ != nullptr)
        comm_form_->cmdDisconnect();
    SetConnectType(kConnectNone);
}

// --- the connection ---

void Router::SetConnection(Int16 connectType, ILink* link) {
    if (connect_type_ != kConnectNone)
        EndConnection();
    comm_form_ = link;
    if (connectType == kConnectNone) {
        SetConnectType(kConnectNone);
        return;
    }
    if (comm_form_ != nullptr)
        comm_form_->OnConnectionMade();
    ended_by_disconnect_ = false;
    const bool changed = connect_type_ != connectType;
    connect_type_ = connectType;
    if (changed)
        connectTypeChanged(connectType);
    StartConnection();
}

void Router::SetConnectType(Int16 connectType) {
    if (connect_type_ == connectType)
        return;
    const bool ending = connectType == kConnectNone;
    if (ending)
        EndConnection();
    connect_type_ = connectType;
    connectTypeChanged(connectType);
}

void Router::ConnectionRestarted() {
    if (connect_type_ == kConnectNone)
        return;
    EndConnection();
    StartConnection();
}

std::string Router::NewSession() {
    return Hex32(static_cast<std::uint32_t>(nonce_rng_.NextU64()));
}

std::string Router::OfferLine(const std::string& session) const {
    return "oppmsg ext offer " + session + " " + local_.Offered().Names();
}

void Router::SettleSecret() {
    const bool before = secret_.Agreed();
    secret_.Settle(table_.LocalPID);
    if (!before && secret_.Agreed())
        secretAgreed();
}

void Router::TellRefused() {
    resume_->TellRefused();
}

void Router::AdoptProvenConnection(ILink* link, const Vetting& vetting) {
    if (connect_type_ != kConnectNone)
        EndConnection();
    comm_form_ = link;
    if (comm_form_ != nullptr)
        comm_form_->OnConnectionMade();
    ended_by_disconnect_ = false;
    const bool changed = connect_type_ != kConnectInternet;
    connect_type_ = kConnectInternet;
    if (changed)
        connectTypeChanged(connect_type_);
    for (int slot = 1; slot <= 4; ++slot) ClearOppMsg(slot);
    own_session_ = vetting.OwnSession();
    peer_session_ = vetting.PeerSession();
    peer_offer_ = vetting.PeerOffer();
    UpdateActive();
    sequencer_.ConnectionStarted();
    told_ended_ = false;
    game_ended_on_link_ = false;
    peer_game_gone_ = false;
    last_heard_ = last_sent_ = ticks_;
    extensionsChanged();
    StartTicking();
    resume_->ProvenConnection();
}

void Router::StartConnection() {
    for (int slot = 1; slot <= 4; ++slot) ClearOppMsg(slot);
    peer_offer_.reset();
    UpdateActive();
    peer_session_.clear();
    own_session_ = NewSession();
    // The first line of every connection; a plain peer ignores it ("ext" is no slot).
    if (!local_.Offered().Empty())
        SendToPeer(OfferLine(own_session_));
    sequencer_.ConnectionStarted();
    told_ended_ = false;
    game_ended_on_link_ = false;
    peer_game_gone_ = false;
    last_heard_ = last_sent_ = ticks_;
    resume_->ConnectionStarted();
}

void Router::EndConnection() {
    const bool resumeWasActive = ExtensionActive(Extension::Resume);
    for (int slot = 1; slot <= 4; ++slot) ClearOppMsg(slot);
    LogDiscardedReplies();
    const bool hadOffer = peer_offer_.has_value();
    peer_offer_.reset();
    UpdateActive();
    if (hadOffer)
        extensionsChanged();
    if (tick_ != nullptr)
        tick_->Stop();
    // A comparison cannot go on over another connection; the resume compares again.
    check_->Reset();
    // A setup running on this connection ends first, so only a game that was under way is kept.
    connectionEnded();
    resume_->ConnectionEnded(resumeWasActive);
}

std::size_t Router::MaxLineLength() const {
    if (connect_type_ == kConnectNone || comm_form_ == nullptr)
        return 0;
    return comm_form_->MaxLineLength();
}

// --- extensions ---

void Router::SetLocalExtensions(ExtensionSet extensions) {
    if (local_ == extensions)
        return;
    local_ = extensions;
    UpdateActive();
    extensionsChanged();
}

void Router::UpdateActive() {
    ExtensionSet active;
    for (const ExtensionInfo& info : kExtensions) {
        if (!local_.Has(info.id))
            continue;
        if (!info.offered || (peer_offer_ && peer_offer_->Has(info.id)))
            active.Add(info.id);
    }
    // Shared chance puts its lines in the agreed order: without that order it is not in use.
    if (!active.Has(Extension::Sync))
        active.Remove(Extension::Chance);
    active_ = active;
}

void Router::SendExtensionMessage(std::string_view verb, std::string_view args) {
    std::string line = "oppmsg ext ";
    line += verb;
    if (!args.empty()) {
        line += ' ';
        line += args;
    }
    SendToPeer(line);
}

void Router::HandleExtensionLine(std::string_view rest) {
    const std::string_view verb = TakeWord(rest);
    if (verb == "offer") {
        HandleOffer(rest);
        return;
    }
    // Every other message belongs to an extension both sides offered.
    if (!peer_offer_) {
        resume_->ExtensionLineBeforeOffer();
        return;
    }
    if (ExtensionActive(Extension::Sync)) {
        if (verb == "seen") {
            sequencer_.OnSeen(rest);
            return;
        }
        if (verb == "ping")
            return;  // heard: that is all it is for
        if (verb == "secret") {
            // Only while a setup runs: a held game's secret cannot be set by whoever calls.
            if (setup_running_) {
                secret_.PeerContribution(TakeWord(rest));
                if (stream_.Active())
                    SettleSecret();
            }
            return;
        }
        if (verb == "nogame") {
            if (!told_ended_) {
                told_ended_ = true;
                table_.LogLine(Tr(TABRILLO_TEXT("Comms", "The opponent's program no longer holds this game; your lines are not run there.")));
            }
            return;
        }
        if (check_->OnMessage(verb, rest))
            return;
        if (ExtensionActive(Extension::Chance) && fair_->OnMessage(verb, rest))
            return;
    }
    resume_->OnMessage(verb, rest);
}

void Router::HandleOffer(std::string_view args) {
    if (peer_offer_)
        return;  // one offer per connection
    // The session: a restarted modem link's first frame from a repeat, and a proof's binding.
    peer_session_ = std::string(TakeWord(args).substr(0, 16));
    ExtensionSet offered;
    // Names this program does not know are extensions of a later version: passed over.
    for (int i = 0; i < 64 && !args.empty(); ++i) {
        if (const auto e = ExtensionNamed(TakeWord(args)); e && IsOffered(*e))
            offered.Add(*e);
    }
    peer_offer_ = offered;
    UpdateActive();
    extensionsChanged();
    StartTicking();
    resume_->PeerOffered(ExtensionActive(Extension::Resume));
}

// --- setup replies ---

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
    reply_bytes_ -= front.size();
    return front;
}

void Router::ClearOppMsg(int slot) {
    if (slot < 1 || slot > 4)
        return;
    auto& queue = opp_msg_[static_cast<size_t>(slot)];
    for (const std::string& r : queue) reply_bytes_ -= r.size();
    queue.clear();
}

void Router::SetSetupRunning(bool running) {
    if (running && !setup_running_) {
        LogDiscardedReplies();
        secret_.Reset();
    }
    setup_running_ = running;
}

void Router::LogDiscardedReplies() {
    if (discarded_replies_ == 0)
        return;
    const std::uint64_t n = discarded_replies_;
    discarded_replies_ = 0;
    table_.LogLine(TrN(TABRILLO_TEXT_N("Comms",
                                       "Discarded %n setup replies that no new game was waiting "
                                       "for.",
                                       "Discarded %n setup reply that no new game was waiting for."),
                       static_cast<int>(std::min<std::uint64_t>(n, INT32_MAX))));
}

// --- the game's lines ---

void Router::BeginGame() {
    if (&table_.Display() != &keeper_) {
        keeper_.SetTarget(&table_.Display());
        keeper_.Layout().Clear();
        table_.SetDisplay(keeper_);
    }
    sequencer_.Reset();
    check_->Reset();
    game_ended_on_link_ = false;
    peer_game_gone_ = false;
    stream_.Begin(Fnv1a64(CanonicalDump(table_, false)));
    fair_->Reset();
    if (setup_running_ && local_.Has(Extension::Chance)) {
        table_.LogLine(
            Tr(Text{"Comms", fair_->Active() ? FairChance::kSharedText : FairChance::kNotSharedText}));
        // Both sides' first commitments go before their "setupok", so both have them when the
        // opening shuffles are drawn.
        if (fair_->Active())
            fair_->GameBegun();
    }
    // Each side's share of the game's secret goes before its "setupok", so both have both by
    // the time the game starts.
    if (ExtensionActive(Extension::Sync) && setup_running_) {
        SendExtensionMessage("secret", secret_.OwnContribution());
        SettleSecret();
    }
    resume_->GameBegun();
}

void Router::PeerGameStarted() {
    stream_.PeerStarted();
}

void Router::EndGame() {
    fair_->Reset();
    secret_.Reset();
    sequencer_.Reset();
    check_->Reset();
    game_ended_on_link_ = false;
    stream_.End();
    resume_->GameEnded();
}

const std::string& Router::LinkStatus() const {
    if (check_->Held())
        return check_->Status();
    if (!resume_->Status().empty() || !fair_->Active())
        return resume_->Status();
    chance_status_ = fair_->Status();
    return chance_status_;
}

void Router::SetTickTimer(ITimer& timer) {
    tick_ = &timer;
    tick_->SetInterval(kTickMs);
    tick_->SetOnTimer([this] { Tick(); });
}

void Router::SetAckTimer(ITimer& timer) {
    ack_ = &timer;
    ack_->SetInterval(Sequencer::kAckDelayMs);
    ack_->SetOnTimer([this] {
        ack_->Stop();
        sequencer_.AckNow();
    });
}

void Router::StartTicking() {
    if (tick_ != nullptr && ExtensionActive(Extension::Sync) && !tick_->IsRunning())
        tick_->Start();
}

void Router::Tick() {
    ++ticks_;
    if (connect_type_ == kConnectNone || comm_form_ == nullptr ||
        !ExtensionActive(Extension::Sync)) {
        tick_->Stop();
        return;
    }
    constexpr std::uint64_t kPing = kPingAfterMs / kTickMs;
    constexpr std::uint64_t kSilent = kSilentAfterMs / kTickMs;
    if (ticks_ - last_heard_ >= kSilent) {
        comm_form_->Drop(Tr(TABRILLO_TEXT("Comms",
                                          "Nothing was heard from the opponent's program for %1 "
                                          "s; the connection is closed."),
                            {std::to_string(kSilentAfterMs / 1000)}));
        return;
    }
    if (ticks_ - last_sent_ >= kPing)
        SendExtensionMessage("ping", "");
    if (ticks_ - last_run_ >= 1)
        check_->Quiet();
    if (fair_->Active())
        fair_->Tick(kTickMs);
}

void Router::ShowWholeTable(const FieldLayout& shown) {
    FieldLayout wanted;
    std::vector<bool> placed(static_cast<std::size_t>(table_.CardCount()) + 1, false);
    // Cards still on the field keep their size and stacking; the others come small, on top.
    for (const FieldLayout::Picture& p : shown.BackToFront()) {
        if (!table_.IsValidCid(p.cid) || table_.CardAt(p.cid).Location != kLidField)
            continue;
        const Card& c = table_.CardAt(p.cid);
        wanted.Create(p.cid, c.LocationX, c.LocationY, p.width, p.height);
        placed[static_cast<std::size_t>(p.cid)] = true;
    }
    for (int cid = 1; cid <= table_.CardCount(); ++cid) {
        const Card& c = table_.CardAt(cid);
        if (c.Location == kLidField && !placed[static_cast<std::size_t>(cid)])
            wanted.Create(c.Cid, c.LocationX, c.LocationY, table_.SmallCardSize.width,
                          table_.SmallCardSize.height);
    }
    keeper_.Layout() = wanted;
    if (IDisplay* shownOn = keeper_.Target()) {
        ShowLayoutChange(shown, wanted, table_, [](Int16) { return true; }, *shownOn);
        table_.RaiseAttachedGroups();
        table_.RefreshStatus();
        table_.ShowMarks();
        shownOn->RefreshCardList();
    }
}

void Router::TableTaken(const std::string& dump) {
    sequencer_.Rebase();
    if (onTableTaken)
        onTableTaken(dump);
}

void Router::EndGameOnLink() {
    fair_->Reset();
    game_ended_on_link_ = true;
    peer_game_gone_ = true;
    stream_.End();
    sequencer_.Reset();
}

void Router::SetTimer(ITimer& timer) {
    resume_->SetTimer(timer);
}

}  // namespace tabrillo
