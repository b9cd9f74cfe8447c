/*
 * Runs one connection attempt at a time, from gathering candidates through the exchange of codes
 * to an open stream. Wait and Answer both go through Start, which makes a new agent whose events
 * are queued to this object's thread. The waiting side then holds in AwaitingReply until
 * TakeReply, while the calling side goes straight on to Trying. generation_ ties each event to the
 * agent that sent it, so raising the number silences the earlier one. Received bytes pass from the
 * agent through Service into link_, and outgoing ones go through Stream back to the agent.
 */
#include "net/qt/IceLink.h"

#include <QCoreApplication>
#include <QPointer>
#include <random>

#include "core/text/Text.h"
#include "net/NetLibraries.h"

namespace tabrillo {

// Gives link_ one lasting stream, while agent_ is replaced with every attempt. Write returns false
// unless the phase is Connected, so nothing goes out during gathering or the checks.
class IceLink::Stream : public IStreamSocket {
  public:
    explicit Stream(IceLink& owner) : owner_(owner) {}
    bool Write(std::string_view data) override {
        return owner_.agent_ != nullptr && owner_.phase_ == Phase::Connected &&
               owner_.agent_->Write(data);
    }
    void Close() override { owner_.Stop(); }

  private:
    IceLink& owner_;
};

namespace {

QString Minutes(qint64 seconds) {
    // Rounds up and never shows zero: 60 seconds give 119 / 60 = 1, 61 give 120 / 60 = 2, and 0
    // gives 59 / 60 = 0, which is lifted to 1.
    const qint64 minutes = std::max<qint64>(1, (seconds + 59) / 60);
    return minutes == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(minutes);
}

}  // namespace

// Members are built in the order the class declares them: stream_ must come before link_, which
// takes a reference to it.
IceLink::IceLink(Router& router, QObject* parent)
    : QObject(parent),
      now([] { return QDateTime::currentSecsSinceEpoch(); }),
      router_(router),
      stream_(std::make_unique<Stream>(*this)),
      link_(router, *stream_),
      slices_([this] { Service(); }, this) {
    // link_ shares the time slice of slices_, whose callback is Service, so parsing and reading
    // count against the same turn.
    link_.SetSlicing([this] { return slices_.GoesOn(); }, [this] { slices_.Later(); });
    expiry_.setSingleShot(true);
    connect(&expiry_, &QTimer::timeout, this, &IceLink::Expired);
    mappingWait_.setSingleShot(true);
    mappingWait_.setInterval(kMappingWaitMs);
    connect(&mappingWait_, &QTimer::timeout, this, [this] {
        if (phase_ == Phase::Gathering && gathered_)
            Complete();
    });
}

IceLink::~IceLink() {
    // First, while this object is whole: the worker removes the mapping and stops reporting.
    mapping_.reset();
    // Raised before the agent goes, so that whatever it still posts while ending fails the
    // generation check.
    ++generation_;
    agent_.reset();
}

void IceLink::SetPortMapper(std::unique_ptr<IPortMapper> mapper) {
    // The old worker goes before a new one is made. With a null mapper mapping_ stays empty, and
    // codes are then completed without waiting for a router.
    mapping_.reset();
    if (!mapper)
        return;
    // The worker reports from its own thread; the status is read back on this one.
    mapping_ = std::make_unique<MappingWorker>(std::move(mapper), [this] {
        QMetaObject::invokeMethod(this, &IceLink::TakeMapping, Qt::QueuedConnection);
    });
}

void IceLink::SetMappingWanted(bool wanted) {
    if (wanted == mappingWanted_)
        return;
    mappingWanted_ = wanted;
    if (!mapping_)
        return;
    // Before the agent is bound there is no port to ask for; OnBound then makes the request, as
    // mappingWanted_ is already set.
    if (wanted && phase_ != Phase::Idle && boundPort_ != 0) {
        mapping_->Want(boundPort_);
    } else if (!wanted) {
        mapping_->Release();
        // With the wish gone MappingAnswered returns true, so a code held back only for the router
        // is completed here.
        TakeMapping();
    }
}

void IceLink::Start(bool controlling, const IceConfig& config) {
    // The number goes up before the old agent is destroyed, so its last events already count as
    // stale.
    const int generation = ++generation_;
    agent_.reset();
    QPointer<IceLink> self(this);
    // Events come on the agent's thread and are taken on this one.
    auto post = [self, generation](std::function<void(IceLink&)> fn) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, generation, fn] {
                // Checked when the event runs, not when it is posted: an event queued under
                // generation 3 is dropped if Start has made it 4 in the meantime.
                if (self && self->generation_ == generation)
                    fn(*self);
            },
            Qt::QueuedConnection);
    };
    IIceAgent::Events events;
    events.bound = [post, generation](std::uint16_t port) {
        post([generation, port](IceLink& l) { l.OnBound(generation, port); });
    };
    events.gathered = [post, generation] {
        post([generation](IceLink& l) { l.OnGathered(generation); });
    };
    events.connected = [post, generation] {
        post([generation](IceLink& l) { l.OnConnected(generation); });
    };
    events.readable = [post] { post([](IceLink& l) { l.Service(); }); };
    // The agent's thread ends in English; the window thread says it in the user's words.
    events.ended = [post, generation](const std::string& why) {
        post([generation, why](IceLink& l) {
            l.OnEnded(generation, QString::fromStdString(Tr(Text{"IceAgent", why.c_str()})));
        });
    };
    // The state is set before the agent exists. Events it raises while being made are queued, so
    // they run only after agent_ has been assigned.
    waiting_ = controlling;
    phase_ = Phase::Gathering;
    gathered_ = false;
    boundPort_ = 0;
    status_ = QCoreApplication::translate("tabrillo::IceLink", "Finding the routes to this computer...");
    agent_ = LoadedIceAgent(controlling, config, events);
    emit changed();
}

void IceLink::Wait(const IceConfig& config) {
    invitation_.reset();
    // Start emits changed while code_ still holds the previous code, but CodeLines returns nothing
    // in Gathering, so the old one is not shown.
    Start(true, config);
    code_ = IceCode{};
    code_.role = IceCode::Role::Invitation;
    std::random_device device;
    // These random bytes mark this wait: Answer copies them into the reply, and TakeReply compares
    // them with code_.wait.
    for (auto& b : code_.wait) b = static_cast<std::uint8_t>(device());
    code_.expires = static_cast<std::uint32_t>(now() + kCodeMinutes * 60);
    expiry_.start(kCodeMinutes * 60 * 1000);
    // Kept for Expired, which passes config_ itself back in; the assignment then changes nothing.
    config_ = config;
}

// Both refusals come before Start, so a wrong or expired code leaves an attempt under way
// untouched.
QString IceLink::Answer(const IceConfig& config, const IceCode& invitation) {
    if (invitation.role != IceCode::Role::Invitation)
        return QCoreApplication::translate("tabrillo::IceLink", "This is a reply code: the player who waits for the call pastes it. Paste your "
            "friend's invitation here.");
    const qint64 left = static_cast<qint64>(invitation.expires) - now();
    if (left <= 0)
        return QCoreApplication::translate("tabrillo::IceLink", "The invitation's code expired %1 ago. Ask your friend for a new "
                   "invitation.")
            .arg(Minutes(-left));
    invitation_ = invitation;
    Start(false, config);
    code_ = IceCode{};
    code_.role = IceCode::Role::Reply;
    code_.wait = invitation.wait;
    code_.expires = invitation.expires;
    // The time left comes from the friend's clock, so it is capped: an invitation with 3600
    // seconds to go still gives 900, a timer of 900000 ms. The cap also keeps the product within
    // an int.
    expiry_.start(static_cast<int>(std::min<qint64>(left, kCodeMinutes * 60)) * 1000);
    // The caller already holds the other side's code, so the agent gets it now; the phase stays
    // Gathering until Complete.
    agent_->SetRemote(invitation);
    return QString();
}

QString IceLink::TakeReply(const IceCode& reply) {
    if (reply.role != IceCode::Role::Reply)
        return QCoreApplication::translate("tabrillo::IceLink", "This is an invitation code, not a reply: paste the reply code your friend sent "
            "back.");
    if (!waiting_ || phase_ == Phase::Idle)
        return QCoreApplication::translate("tabrillo::IceLink", "No wait is under way for this reply.");
    // The bytes differ once a newer Wait, by the player or by Expired, has replaced the code that
    // the friend answered.
    if (reply.wait != code_.wait)
        return QCoreApplication::translate("tabrillo::IceLink", "This reply answers the code of an earlier wait, not this one. Send your friend the "
            "invitation shown now and paste the reply to it.");
    if (phase_ == Phase::Trying || phase_ == Phase::Connected)
        return QCoreApplication::translate("tabrillo::IceLink", "A reply was pasted already; the connection is being made.");
    if (phase_ == Phase::Gathering)
        return QCoreApplication::translate("tabrillo::IceLink", "Wait until your own code is shown, then paste the reply again.");
    // Only AwaitingReply gets this far; each other phase was turned away above. expiry_ keeps
    // running until the connection is made.
    agent_->SetRemote(reply);
    phase_ = Phase::Trying;
    const int pairs = agent_->Pairs();
    status_ = QCoreApplication::translate("tabrillo::IceLink", "Trying %n routes...", nullptr, pairs);
    emit changed();
    return QString();
}

void IceLink::OnBound(int generation, quint16 port) {
    if (generation != generation_ || !agent_)
        return;
    boundPort_ = port;
    if (!mapping_ || !mappingWanted_)
        return;
    mapping_->Want(port);
    // The wait for the router is limited only while the code is still to be completed.
    if (phase_ == Phase::Gathering)
        mappingWait_.start();
}

bool IceLink::MappingAnswered() const {
    // With nobody to ask or no port yet there is nothing to wait for, which counts as answered.
    if (!mapping_ || !mappingWanted_ || boundPort_ == 0)
        return true;
    const PortMapPlan::Status status = mapping_->Status();
    if (status.state == PortMapPlan::Status::State::Asking)
        return false;
    // An open mapping for another port belongs to an earlier agent: with boundPort_ 50001 and a
    // mapping still open for 50000, the answer is yet to come. States other than Asking and Open
    // count as answered, so a refusal does not hold the code back.
    return status.state != PortMapPlan::Status::State::Open ||
           status.open->internalPort == boundPort_;
}

// Gathering and the router's answer may finish in either order: this completes the code when the
// answer comes last, OnGathered when the candidates do.
void IceLink::TakeMapping() {
    if (phase_ == Phase::Gathering && gathered_ && MappingAnswered())
        Complete();
}

void IceLink::OnGathered(int generation) {
    if (generation != generation_ || !agent_)
        return;
    gathered_ = true;
    // The code is shown once, whole: it waits for the router's answer, for a while.
    if (phase_ != Phase::Gathering || MappingAnswered()) {
        Complete();
        return;
    }
    status_ = QCoreApplication::translate("tabrillo::IceLink", "Asking the router to open a port for the code route...");
    emit changed();
}

// Only the credentials and candidates come from the agent. The role, wait bytes and expiry that
// Wait or Answer put into code_ must stay as they are.
void IceLink::Complete() {
    mappingWait_.stop();
    const IceCode local = agent_->LocalCode();
    code_.ufrag = local.ufrag;
    code_.password = local.password;
    code_.candidates = local.candidates;
    if (mapping_ && mappingWanted_) {
        const PortMapPlan::Status status = mapping_->Status();
        // A mapping left from an earlier port would send the friend's checks to a socket that is
        // gone, so the ports must match.
        if (status.open && status.open->internalPort == boundPort_) {
            code_.candidates.push_back({IceCandidate::Kind::Mapped, status.open->externalAddress,
                                        status.open->externalPort});
            // The mapped candidate was appended at the end, so the list is ordered again.
            OrderCandidates(code_.candidates);
        }
    }
    if (phase_ == Phase::Gathering) {
        // The waiting side has no remote code yet and must pause for it; the caller's agent got
        // one in Answer and can try at once.
        if (waiting_) {
            phase_ = Phase::AwaitingReply;
            status_ = QCoreApplication::translate("tabrillo::IceLink", "Waiting for your friend's reply code...");
        } else {
            phase_ = Phase::Trying;
            const int pairs = agent_->Pairs();
            status_ = QCoreApplication::translate("tabrillo::IceLink", "Trying %n routes...", nullptr, pairs);
        }
    }
    emit changed();
}

void IceLink::OnConnected(int generation) {
    if (generation != generation_ || !agent_)
        return;
    expiry_.stop();
    // Set before link_ hears of the connection, because Stream::Write refuses any line sent in
    // another phase.
    phase_ = Phase::Connected;
    status_ = RouteLine();
    link_.OnConnected();
    emit changed();
    emit connected();
    emit linkStateChanged();
}

void IceLink::OnEnded(int generation, const QString& why) {
    if (generation != generation_)
        return;
    // Read before phase_ becomes Idle, since it decides between a lost connection and a failed
    // attempt.
    const bool wasConnected = phase_ == Phase::Connected;
    ++generation_;
    expiry_.stop();
    phase_ = Phase::Idle;
    status_ = why;
    ReleaseMappingLater();
    if (wasConnected) {
        // What arrived before the end still runs, then the link is down as a TCP one would be.
        Service();
        // Service may have used up its slice, so link_ gets a fresh one for handling the close.
        slices_.Begin();
        link_.OnPeerClosed();
        agent_.reset();
        emit changed();
        emit linkStateChanged();
        return;
    }
    // The agent goes before the signals, so a slot that starts a new attempt from them does not
    // lose its new agent here.
    agent_.reset();
    emit changed();
    emit failed(why);
}

// Each round first runs the lines link_ already holds and only then reads up to kReadChunk more,
// so input does not pile up ahead of the parsing.
void IceLink::Service() {
    slices_.Begin();
    while (true) {
        if (!link_.Pump())
            return;  // the rest runs from a later turn
        // A line run by Pump may have ended the link through Stop, which resets agent_.
        if (!agent_)
            return;
        if (slices_.Over()) {
            slices_.Later();
            return;
        }
        const std::string chunk = agent_->Read(kReadChunk);
        if (chunk.empty())
            return;
        link_.Feed(chunk);
    }
}

void IceLink::Expired() {
    if (phase_ == Phase::Connected || phase_ == Phase::Idle)
        return;
    if (waiting_) {
        // A new code for the wait that goes on; a reply to the old one is refused.
        Wait(config_);
        // Set after Wait, because Start writes a status of its own.
        status_ = QCoreApplication::translate("tabrillo::IceLink", "The last code expired; this is a new one.");
        emit changed();
        return;
    }
    // Stop clears status_, so the reason is written after it.
    Stop();
    status_ = QCoreApplication::translate("tabrillo::IceLink", "The code expired before the connection was made. Ask your friend for a new invitation.");
    emit changed();
    emit failed(status_);
}

void IceLink::Stop() {
    const bool wasConnected = phase_ == Phase::Connected;
    ++generation_;
    expiry_.stop();
    agent_.reset();
    phase_ = Phase::Idle;
    status_.clear();
    ReleaseMappingLater();
    if (wasConnected)
        emit linkStateChanged();
    emit changed();
}

void IceLink::ReleaseMappingLater() {
    // Cleared at once, though the release comes later: a mapping still open can no longer match
    // this attempt's port.
    boundPort_ = 0;
    mappingWait_.stop();
    if (!mapping_)
        return;
    // From a later turn: a wait that ends and begins again at once keeps the router's mapping.
    QTimer::singleShot(0, this, [this] {
        // Checked again in the later turn: after Stop and Wait in a row the phase is Gathering,
        // and the mapping stays.
        if (phase_ == Phase::Idle && mapping_)
            mapping_->Release();
    });
}

void IceLink::cmdDisconnect() {
    link_.cmdDisconnect();  // closes the stream through Stop
    emit linkStateChanged();
}

QStringList IceLink::CodeLines() const {
    // While gathering, code_ is incomplete; in Idle and Connected there is no exchange for it to
    // serve.
    if (phase_ == Phase::Idle || phase_ == Phase::Gathering || phase_ == Phase::Connected)
        return {};
    QStringList out;
    // The namespace is spelled out because the member of the same name hides the free function.
    for (const std::string& line : tabrillo::CodeLines(code_)) out << QString::fromStdString(line);
    return out;
}

QDateTime IceLink::Expires() const {
    return QDateTime::fromSecsSinceEpoch(code_.expires);
}

QString IceLink::StatusLine() const {
    return status_;
}

QString IceLink::RouteLine() const {
    if (!agent_)
        return QString();
    const IceRoute route = agent_->Route();
    const QString relay = QString::fromStdString(route.relayAddress);
    switch (route.kind) {
        case IceRoute::Kind::HomeNetwork:
            return QCoreApplication::translate("tabrillo::IceLink", "Connected directly in the home network.");
        case IceRoute::Kind::Punched:
            return QCoreApplication::translate("tabrillo::IceLink", "Connected directly through your routers.");
        case IceRoute::Kind::Relay:
            return route.ownRelay
                       ? QCoreApplication::translate("tabrillo::IceLink", "Connected through the relay at %1.").arg(relay)
                       : QCoreApplication::translate("tabrillo::IceLink", "Connected through your friend's relay at %1.").arg(relay);
        case IceRoute::Kind::None:
            break;
    }
    return QStringLiteral("Connected.");
}

}  // namespace tabrillo
