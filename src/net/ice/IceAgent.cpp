#include "net/ice/IceAgent.h"

#include <gio/gio.h>
#include <netinet/in.h>
#include <nice/agent.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>

#include "core/text/Text.h"

namespace tabrillo {

namespace {

constexpr guint kComponent = 1;
// A dead STUN server costs 200 + 400 + 800 ms, not libnice's default of 25 s.
constexpr guint kStunRetransmissions = 3;
// The checks, though, go on until the code expires: the other side may paste the reply minutes
// later, and a component that failed would give its relay allocation back. The tries grow
// sparse, but the other side's checks are answered at once.
constexpr guint kCheckRetransmissions = 12;
// While no check has gone through yet, this side's router forgets its mapping after 30 s of
// silence (Linux's default for UDP): a binding request to the STUN server keeps it.
constexpr guint kKeepMappingS = 15;
// What the stream is fed at once.
constexpr std::size_t kSendSlice = 16 * 1024;
// While the other side is not through yet, this side's router is kept open for it this often.
constexpr guint kKeepHolesMs = 2000;
// Ports tried after the game's own when it is taken.
constexpr guint kPortsToTry = 100;
// How long a closed agent lingers: the relay server takes its allocation back, and only then
// does libnice close the stream, which tells the other side at once.
constexpr guint kLingerMs = 1000;

std::array<std::uint8_t, 16> RandomBytes() {
    std::random_device device;
    std::array<std::uint8_t, 16> out{};
    for (auto& b : out) b = static_cast<std::uint8_t>(device());
    return out;
}

IceCandidate::Kind KindOf(NiceCandidateType type) {
    switch (type) {
        case NICE_CANDIDATE_TYPE_HOST:
            return IceCandidate::Kind::Host;
        case NICE_CANDIDATE_TYPE_RELAYED:
            return IceCandidate::Kind::Relay;
        default:
            return IceCandidate::Kind::Reflexive;
    }
}

std::string AddressText(const NiceAddress& a) {
    char text[NICE_ADDRESS_STRING_LEN] = {};
    nice_address_to_string(&a, text);
    return text;
}

bool IsLinkLocal(const NiceAddress& a) {
    if (nice_address_ip_version(&a) != 6)
        return false;
    sockaddr_in6 in6{};
    nice_address_copy_to_sockaddr(&a, reinterpret_cast<sockaddr*>(&in6));
    return in6.sin6_addr.s6_addr[0] == 0xFE && (in6.sin6_addr.s6_addr[1] & 0xC0) == 0x80;
}

// The type preference of RFC 8445 5.1.2.1 and a local preference by place in the code.
guint32 Priority(const IceCandidate& c, int index) {
    guint32 type = 126;
    if (c.kind == IceCandidate::Kind::Relay)
        type = 0;
    else if (c.kind != IceCandidate::Kind::Host)
        type = 100;
    return type << 24 | static_cast<guint32>(65535 - index) << 8 | (256 - kComponent);
}

// The UDP port of the first IPv4 host candidate, the one a router's mapping forwards to; 0 when
// there is none.
std::uint16_t HostPort(NiceAgent* agent, guint stream) {
    GSList* list = nice_agent_get_local_candidates(agent, stream, kComponent);
    std::uint16_t port = 0;
    for (GSList* i = list; i != nullptr && port == 0; i = i->next) {
        const auto* c = static_cast<NiceCandidate*>(i->data);
        if (c->type == NICE_CANDIDATE_TYPE_HOST && c->transport == NICE_CANDIDATE_TRANSPORT_UDP &&
            nice_address_ip_version(&c->addr) == 4)
            port = static_cast<std::uint16_t>(nice_address_get_port(&c->addr));
    }
    g_slist_free_full(list, reinterpret_cast<GDestroyNotify>(nice_candidate_free));
    return port;
}

}  // namespace

struct IceAgent::State {
    std::mutex mutex;
    std::condition_variable closed;
    bool controlling = false;
    IceConfig config;
    Events events;
    bool disarmed = false;  // the owner is gone: no more events

    GMainContext* context = nullptr;
    GMainLoop* loop = nullptr;
    GCancellable* cancel = nullptr;
    std::thread thread;
    // Touched on the agent's thread only.
    NiceAgent* agent = nullptr;
    guint stream = 0;
    std::vector<std::string> stunAddresses;
    std::size_t stunNext = 0;
    std::string relayAddress;
    int resolving = 0;
    guint keepTimer = 0;
    guint holeTimer = 0;
    std::uint16_t boundPort = 0;  // the last told
    bool finishing = false;

    // Shared, under mutex.
    IceCode local;
    bool gathered = false;
    std::optional<IceCode> remote;
    bool connected = false;
    bool ended = false;
    bool readPaused = false;
    bool flushQueued = false;
    std::string inbox;
    std::string outbox;
    IceRoute route;
    std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);

    // Runs fn on the agent's thread.
    void Invoke(std::function<void(State&)> fn);
    void Begin();
    void Resolved();
    void Gather();
    void EmitBound();
    void GatheringDone();
    void StateChanged(guint state);
    void KeepHoles();
    void SendRaw(const std::string& address, std::uint16_t port,
                 const std::array<std::uint8_t, 20>& message);
    void SelectedPair(NiceCandidate* local, NiceCandidate* remote);
    void Writable();
    void Received(const char* data, guint size);
    void Flush();
    void ResumeReading();
    void KeepMappings();
    void SetRemoteNow();
    void End(const std::string& why);
    void Finish();
    template <class F>
    void Emit(F&& call);
};

namespace {

// The state outlives every call: the owner joins the thread before it lets the state go.
struct Call {
    IceAgent::State* state;
    std::function<void(IceAgent::State&)> fn;
};

gboolean RunCall(gpointer data);

}  // namespace

template <class F>
void IceAgent::State::Emit(F&& call) {
    Events copy;
    {
        std::lock_guard lock(mutex);
        if (disarmed)
            return;
        copy = events;
    }
    call(copy);
}

namespace {
gboolean RunCall(gpointer data) {
    auto* call = static_cast<Call*>(data);
    // Once closing began, only the close itself touches the agent.
    if (call->state->agent != nullptr && !call->state->finishing)
        call->fn(*call->state);
    return G_SOURCE_REMOVE;
}
}  // namespace

void IceAgent::State::Invoke(std::function<void(State&)> fn) {
    g_main_context_invoke_full(context, G_PRIORITY_DEFAULT, RunCall, new Call{this, std::move(fn)},
                               [](gpointer data) { delete static_cast<Call*>(data); });
}

void IceAgent::State::Begin() {
    agent = nice_agent_new_full(context, NICE_COMPATIBILITY_RFC5245,
                                static_cast<NiceAgentOption>(NICE_AGENT_OPTION_RELIABLE |
                                                             NICE_AGENT_OPTION_CONSENT_FRESHNESS));
    g_object_set(agent, "controlling-mode", controlling ? TRUE : FALSE, "upnp", FALSE, "ice-tcp",
                 FALSE, "stun-max-retransmissions", kStunRetransmissions, nullptr);
    for (const std::string& a : config.localAddresses) {
        NiceAddress address;
        nice_address_init(&address);
        if (nice_address_set_from_string(&address, a.c_str()))
            nice_agent_add_local_address(agent, &address);
    }
    g_signal_connect(agent, "candidate-gathering-done",
                     G_CALLBACK(+[](NiceAgent*, guint, gpointer self) {
                         static_cast<State*>(self)->GatheringDone();
                     }),
                     this);
    g_signal_connect(agent, "component-state-changed",
                     G_CALLBACK(+[](NiceAgent*, guint, guint, guint state, gpointer self) {
                         static_cast<State*>(self)->StateChanged(state);
                     }),
                     this);
    g_signal_connect(
        agent, "new-selected-pair-full",
        G_CALLBACK(+[](NiceAgent*, guint, guint, NiceCandidate* l, NiceCandidate* r,
                       gpointer self) { static_cast<State*>(self)->SelectedPair(l, r); }),
        this);
    g_signal_connect(agent, "reliable-transport-writable",
                     G_CALLBACK(+[](NiceAgent*, guint, guint, gpointer self) {
                         static_cast<State*>(self)->Writable();
                     }),
                     this);

    // The servers of the settings may be names: resolved here, without blocking anyone.
    std::vector<const IceServer*> names;
    for (const IceServer& s : config.stun) names.push_back(&s);
    if (config.relay)
        names.push_back(&config.relay->server);
    stunAddresses.assign(config.stun.size(), std::string());
    resolving = static_cast<int>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string host = names[i]->host;
        const bool isRelay = config.relay && i == names.size() - 1;
        auto store = [this, i, isRelay](const std::string& address) {
            if (isRelay)
                relayAddress = address;
            else
                stunAddresses[i] = address;
            if (--resolving == 0)
                Resolved();
        };
        if (g_hostname_is_ip_address(host.c_str())) {
            store(host);
            continue;
        }
        struct Lookup {
            State* state;
            std::function<void(const std::string&)> store;
        };
        GResolver* resolver = g_resolver_get_default();
        g_resolver_lookup_by_name_async(
            resolver, host.c_str(), cancel,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                std::unique_ptr<Lookup> lookup(static_cast<Lookup*>(data));
                GList* found =
                    g_resolver_lookup_by_name_finish(G_RESOLVER(source), result, nullptr);
                std::string address;
                if (found != nullptr) {
                    gchar* text = g_inet_address_to_string(G_INET_ADDRESS(found->data));
                    address = text;
                    g_free(text);
                    g_resolver_free_addresses(found);
                }
                if (!g_cancellable_is_cancelled(lookup->state->cancel))
                    lookup->store(address);
            },
            new Lookup{this, store});
        g_object_unref(resolver);
    }
    if (names.empty())
        Resolved();
}

void IceAgent::State::Resolved() {
    if (finishing)
        return;
    stunAddresses.erase(std::remove(stunAddresses.begin(), stunAddresses.end(), std::string()),
                        stunAddresses.end());
    // A relay server answers binding requests as well.
    if (stunAddresses.empty() && !relayAddress.empty())
        stunAddresses.push_back(relayAddress);
    Gather();
}

void IceAgent::State::Gather() {
    if (stream != 0)
        nice_agent_remove_stream(agent, stream);
    if (stunNext < stunAddresses.size()) {
        const IceServer& s =
            stunNext < config.stun.size() ? config.stun[stunNext] : config.relay->server;
        g_object_set(agent, "stun-server", stunAddresses[stunNext].c_str(), "stun-server-port",
                     static_cast<guint>(s.port), nullptr);
    }
    stream = nice_agent_add_stream(agent, 1);
    std::string ufrag, password;
    {
        std::lock_guard lock(mutex);
        ufrag = local.UfragText();
        password = local.PasswordText();
    }
    nice_agent_set_local_credentials(agent, stream, ufrag.c_str(), password.c_str());
    // A port of the 100 from the game's on, which libnice picks at random among the free ones:
    // one port on every address, the one the router is asked to open. A range rather than one
    // port: a stream removed while it gathers would leave libnice a name lookup for nothing.
    if (config.port != 0)
        nice_agent_set_port_range(agent, stream, kComponent, config.port,
                                  std::min<guint>(config.port + kPortsToTry, 65535));
    if (config.relay && !relayAddress.empty()) {
        nice_agent_set_relay_info(agent, stream, kComponent, relayAddress.c_str(),
                                  config.relay->server.port, config.relay->user.c_str(),
                                  config.relay->password.c_str(), NICE_RELAY_TYPE_TURN_UDP);
    }
    nice_agent_attach_recv(
        agent, stream, kComponent, context,
        [](NiceAgent*, guint, guint, guint size, gchar* data, gpointer self) {
            static_cast<State*>(self)->Received(data, size);
        },
        this);
    if (!nice_agent_gather_candidates(agent, stream)) {
        End(TABRILLO_TEXT("IceAgent", "No network address or port to use.").source);
        return;
    }
    // The host candidates are bound at once; the router may be asked for their port while the
    // servers are still being asked for the others.
    EmitBound();
}

void IceAgent::State::EmitBound() {
    const std::uint16_t port = HostPort(agent, stream);
    if (port == 0 || port == boundPort)
        return;
    boundPort = port;
    Emit([port](Events& e) {
        if (e.bound)
            e.bound(port);
    });
}

void IceAgent::State::GatheringDone() {
    // Before gathered, also when libnice was done before it returned.
    EmitBound();
    GSList* list = nice_agent_get_local_candidates(agent, stream, kComponent);
    std::vector<IceCandidate> found;
    bool reflexive = false;
    for (GSList* i = list; i != nullptr; i = i->next) {
        const auto* c = static_cast<NiceCandidate*>(i->data);
        if (c->transport != NICE_CANDIDATE_TRANSPORT_UDP)
            continue;
        IceCandidate out{KindOf(c->type), AddressText(c->addr),
                         static_cast<std::uint16_t>(nice_address_get_port(&c->addr))};
        // A link-local address needs a zone: no use to the other side.
        if (IsLinkLocal(c->addr))
            continue;
        reflexive = reflexive || out.kind == IceCandidate::Kind::Reflexive;
        found.push_back(out);
    }
    g_slist_free_full(list, reinterpret_cast<GDestroyNotify>(nice_candidate_free));
    // A STUN server that did not answer: the next one of the list.
    if (!reflexive && stunNext + 1 < stunAddresses.size()) {
        ++stunNext;
        Gather();
        return;
    }
    OrderCandidates(found);
    bool haveRemote = false;
    {
        std::lock_guard lock(mutex);
        local.candidates = found;
        gathered = true;
        haveRemote = remote.has_value();
    }
    if (!stunAddresses.empty() && keepTimer == 0) {
        GSource* timer = g_timeout_source_new_seconds(kKeepMappingS);
        g_source_set_callback(
            timer,
            [](gpointer self) -> gboolean {
                static_cast<State*>(self)->KeepMappings();
                return G_SOURCE_CONTINUE;
            },
            this, nullptr);
        keepTimer = g_source_attach(timer, context);
        g_source_unref(timer);
    }
    if (haveRemote)
        SetRemoteNow();
    Emit([](Events& e) {
        if (e.gathered)
            e.gathered();
    });
}

// A STUN message of no attributes (RFC 5389): type, the magic cookie, a new transaction id.
std::array<std::uint8_t, 20> Stun(std::uint8_t type) {
    std::array<std::uint8_t, 20> m = {0, type, 0, 0, 0x21, 0x12, 0xA4, 0x42};
    const auto id = RandomBytes();
    std::copy_n(id.begin(), 12, m.begin() + 8);
    return m;
}

void IceAgent::State::SendRaw(const std::string& address, std::uint16_t port,
                              const std::array<std::uint8_t, 20>& message) {
    GInetAddress* ip = g_inet_address_new_from_string(address.c_str());
    if (ip == nullptr)
        return;
    GSocketAddress* to = g_inet_socket_address_new(ip, port);
    if (GPtrArray* sockets = nice_agent_get_sockets(agent, stream, kComponent)) {
        for (guint i = 0; i < sockets->len; ++i) {
            auto* socket = static_cast<GSocket*>(g_ptr_array_index(sockets, i));
            if (g_socket_get_family(socket) == g_inet_address_get_family(ip))
                g_socket_send_to(socket, to, reinterpret_cast<const gchar*>(message.data()),
                                 message.size(), nullptr, nullptr);
        }
        g_ptr_array_unref(sockets);
    }
    g_object_unref(to);
    g_object_unref(ip);
}

void IceAgent::State::KeepMappings() {
    {
        std::lock_guard lock(mutex);
        if (connected || ended || stunAddresses.empty())
            return;
    }
    const guint16 port =
        stunNext < config.stun.size() ? config.stun[stunNext].port : config.relay->server.port;
    SendRaw(stunAddresses[stunNext], port, Stun(1));  // a binding request
}

void IceAgent::State::KeepHoles() {
    std::vector<IceCandidate> peer;
    {
        std::lock_guard lock(mutex);
        if (connected || ended || !remote)
            return;
        peer = remote->candidates;
    }
    // Binding indications, which the other side passes over: they only keep this side's
    // router expecting the other side's checks.
    for (const IceCandidate& c : peer) SendRaw(c.address, c.port, Stun(0x11));
}

void IceAgent::State::SetRemoteNow() {
    IceCode peer;
    {
        std::lock_guard lock(mutex);
        peer = *remote;
    }
    g_object_set(agent, "stun-max-retransmissions", kCheckRetransmissions, nullptr);
    nice_agent_set_remote_credentials(agent, stream, peer.UfragText().c_str(),
                                      peer.PasswordText().c_str());
    GSList* list = nullptr;
    int index = 0;
    for (const IceCandidate& c : peer.candidates) {
        NiceCandidate* n = nice_candidate_new(
            c.kind == IceCandidate::Kind::Host    ? NICE_CANDIDATE_TYPE_HOST
            : c.kind == IceCandidate::Kind::Relay ? NICE_CANDIDATE_TYPE_RELAYED
                                                  : NICE_CANDIDATE_TYPE_SERVER_REFLEXIVE);
        n->stream_id = stream;
        n->component_id = kComponent;
        n->transport = NICE_CANDIDATE_TRANSPORT_UDP;
        if (!nice_address_set_from_string(&n->addr, c.address.c_str())) {
            nice_candidate_free(n);
            continue;
        }
        nice_address_set_port(&n->addr, c.port);
        n->priority = Priority(c, index);
        std::snprintf(n->foundation, sizeof n->foundation, "%d%d", static_cast<int>(c.kind),
                      c.address.find(':') != std::string::npos ? 6 : 4);
        list = g_slist_append(list, n);
        ++index;
    }
    nice_agent_set_remote_candidates(agent, stream, kComponent, list);
    g_slist_free_full(list, reinterpret_cast<GDestroyNotify>(nice_candidate_free));
    if (holeTimer == 0) {
        GSource* timer = g_timeout_source_new(kKeepHolesMs);
        g_source_set_callback(
            timer,
            [](gpointer self) -> gboolean {
                static_cast<State*>(self)->KeepHoles();
                return G_SOURCE_CONTINUE;
            },
            this, nullptr);
        holeTimer = g_source_attach(timer, context);
        g_source_unref(timer);
    }
}

void IceAgent::State::StateChanged(guint state) {
    if (state != NICE_COMPONENT_STATE_FAILED)
        return;
    bool wasConnected = false;
    {
        std::lock_guard lock(mutex);
        wasConnected = connected;
    }
    if (wasConnected) {
        End(TABRILLO_TEXT("IceAgent", "The connection was lost.").source);
        return;
    }
    // Every check failed before the other side was ready: its checks, when they come, find
    // this side's router open (KeepHoles) and bring the component back. A restart would throw
    // the relay's allocation away, and with it the address the other side was given.
}

void IceAgent::State::SelectedPair(NiceCandidate* l, NiceCandidate* r) {
    IceRoute route_;
    if (l->type == NICE_CANDIDATE_TYPE_RELAYED || r->type == NICE_CANDIDATE_TYPE_RELAYED) {
        route_.kind = IceRoute::Kind::Relay;
        route_.ownRelay = l->type == NICE_CANDIDATE_TYPE_RELAYED;
        if (route_.ownRelay && config.relay) {
            route_.relayAddress =
                config.relay->server.host + " port " + std::to_string(config.relay->server.port);
        } else {
            route_.relayAddress =
                AddressText(r->addr) + " port " + std::to_string(nice_address_get_port(&r->addr));
        }
    } else if (l->type == NICE_CANDIDATE_TYPE_HOST && r->type == NICE_CANDIDATE_TYPE_HOST) {
        route_.kind = IceRoute::Kind::HomeNetwork;
    } else {
        route_.kind = IceRoute::Kind::Punched;
    }
    std::lock_guard lock(mutex);
    route = route_;
}

void IceAgent::State::Writable() {
    bool first = false;
    {
        std::lock_guard lock(mutex);
        first = !connected && !ended;
        connected = connected || first;
    }
    if (first) {
        Emit([](Events& e) {
            if (e.connected)
                e.connected();
        });
    }
    Flush();
}

void IceAgent::State::Received(const char* data, guint size) {
    bool first = false;
    {
        std::lock_guard lock(mutex);
        if (ended)
            return;
        first = inbox.empty();
        inbox.append(data, size);
        // The rest stays in the stream, whose window closes: the sender waits.
        if (inbox.size() >= kInboxCap && !readPaused) {
            readPaused = true;
            nice_agent_attach_recv(agent, stream, kComponent, context, nullptr, nullptr);
        }
    }
    if (first) {
        Emit([](Events& e) {
            if (e.readable)
                e.readable();
        });
    }
}

void IceAgent::State::ResumeReading() {
    {
        std::lock_guard lock(mutex);
        if (!readPaused || ended || inbox.size() >= kInboxCap)
            return;
        readPaused = false;
    }
    nice_agent_attach_recv(
        agent, stream, kComponent, context,
        [](NiceAgent*, guint, guint, guint size, gchar* data, gpointer self) {
            static_cast<State*>(self)->Received(data, size);
        },
        this);
}

void IceAgent::State::Flush() {
    for (;;) {
        std::string slice;
        {
            std::lock_guard lock(mutex);
            flushQueued = false;
            if (!connected || ended || outbox.empty())
                return;
            slice = outbox.substr(0, kSendSlice);
        }
        const gint sent = nice_agent_send(agent, stream, kComponent,
                                          static_cast<guint>(slice.size()), slice.data());
        if (sent <= 0)
            return;  // the stream is full: reliable-transport-writable calls again
        std::lock_guard lock(mutex);
        outbox.erase(0, static_cast<std::size_t>(sent));
    }
}

void IceAgent::State::End(const std::string& why) {
    {
        std::lock_guard lock(mutex);
        if (ended)
            return;
        ended = true;
    }
    Emit([&why](Events& e) {
        if (e.ended)
            e.ended(why);
    });
}

void IceAgent::State::Finish() {
    finishing = true;
    g_cancellable_cancel(cancel);
    for (guint id : {keepTimer, holeTimer}) {
        GSource* timer = id != 0 ? g_main_context_find_source_by_id(context, id) : nullptr;
        if (timer != nullptr)
            g_source_destroy(timer);
    }
    // The stream is closed first, so that the other side hears of it at once: with a relay,
    // libnice would close it only once the relay server has answered.
    bool open = false;
    {
        std::lock_guard lock(mutex);
        open = connected && !ended;
    }
    if (stream != 0 && open) {
        if (GIOStream* io = nice_agent_get_io_stream(agent, stream, kComponent)) {
            g_io_stream_close(io, nullptr, nullptr);
            g_object_unref(io);
        }
    }
    if (stream != 0)
        nice_agent_remove_stream(agent, stream);
    stream = 0;
    GSource* timeout = g_timeout_source_new(kLingerMs);
    g_source_set_callback(
        timeout,
        [](gpointer loop) -> gboolean {
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
        },
        loop, nullptr);
    g_source_attach(timeout, context);
    g_source_unref(timeout);
    nice_agent_close_async(agent, nullptr, nullptr);
}

IceAgent::IceAgent(bool controlling, IceConfig config, Events events)
    : state_(std::make_shared<State>()) {
    State& s = *state_;
    s.controlling = controlling;
    s.config = std::move(config);
    s.events = std::move(events);
    const auto bytes = RandomBytes();
    std::copy_n(bytes.begin(), s.local.ufrag.size(), s.local.ufrag.begin());
    const auto more = RandomBytes();
    std::copy_n(more.begin(), s.local.password.size(), s.local.password.begin());
    s.context = g_main_context_new();
    s.loop = g_main_loop_new(s.context, FALSE);
    s.cancel = g_cancellable_new();
    s.thread = std::thread([state = state_] {
        g_main_context_push_thread_default(state->context);
        state->Begin();
        g_main_loop_run(state->loop);
        if (state->agent != nullptr)
            g_object_unref(state->agent);
        state->agent = nullptr;
        // What the agent left queued on the context is let go before the context goes.
        while (g_main_context_iteration(state->context, FALSE)) {
        }
        g_main_context_pop_thread_default(state->context);
        g_main_loop_unref(state->loop);
        g_object_unref(state->cancel);
        g_main_context_unref(state->context);
        *state->done = true;
    });
}

namespace {

// Closed agents linger on their threads for a moment without holding anyone up; the threads
// are joined once done, and at the latest when the program ends.
class Reaper {
  public:
    ~Reaper() {
        std::lock_guard lock(mutex_);
        for (auto& [thread, done] : threads_) thread.join();
    }
    void Add(std::thread thread, std::shared_ptr<std::atomic<bool>> done) {
        std::lock_guard lock(mutex_);
        for (auto it = threads_.begin(); it != threads_.end();) {
            if (*it->second) {
                it->first.join();
                it = threads_.erase(it);
            } else {
                ++it;
            }
        }
        threads_.emplace_back(std::move(thread), std::move(done));
    }

  private:
    std::mutex mutex_;
    std::vector<std::pair<std::thread, std::shared_ptr<std::atomic<bool>>>> threads_;
};

Reaper& Reaped() {
    static Reaper reaper;
    return reaper;
}

}  // namespace

IceAgent::~IceAgent() {
    {
        std::lock_guard lock(state_->mutex);
        state_->disarmed = true;
    }
    state_->Invoke([](State& s) { s.Finish(); });
    Reaped().Add(std::move(state_->thread), state_->done);
}

IceCode IceAgent::LocalCode() const {
    std::lock_guard lock(state_->mutex);
    return state_->local;
}

bool IceAgent::Gathered() const {
    std::lock_guard lock(state_->mutex);
    return state_->gathered;
}

void IceAgent::SetRemote(const IceCode& peer) {
    bool gathered = false;
    {
        std::lock_guard lock(state_->mutex);
        state_->remote = peer;
        gathered = state_->gathered;
    }
    if (gathered)
        state_->Invoke([](State& s) { s.SetRemoteNow(); });
}

bool IceAgent::Connected() const {
    std::lock_guard lock(state_->mutex);
    return state_->connected && !state_->ended;
}

bool IceAgent::Write(std::string_view data) {
    {
        std::lock_guard lock(state_->mutex);
        if (state_->ended || state_->outbox.size() + data.size() > kOutboxCap)
            return false;
        state_->outbox.append(data);
        if (state_->flushQueued)
            return true;
        state_->flushQueued = true;
    }
    state_->Invoke([](State& s) { s.Flush(); });
    return true;
}

std::string IceAgent::Read(std::size_t max) {
    std::string out;
    bool resume = false;
    {
        std::lock_guard lock(state_->mutex);
        out = state_->inbox.substr(0, max);
        state_->inbox.erase(0, out.size());
        resume = state_->readPaused && state_->inbox.size() < kInboxCap / 2;
    }
    if (resume)
        state_->Invoke([](State& s) { s.ResumeReading(); });
    return out;
}

IceRoute IceAgent::Route() const {
    std::lock_guard lock(state_->mutex);
    return state_->route;
}

int IceAgent::Pairs() const {
    std::lock_guard lock(state_->mutex);
    if (!state_->remote)
        return 0;
    int pairs = 0;
    for (const IceCandidate& l : state_->local.candidates) {
        for (const IceCandidate& r : state_->remote->candidates) {
            if ((l.address.find(':') == std::string::npos) ==
                (r.address.find(':') == std::string::npos))
                ++pairs;
        }
    }
    return pairs;
}

}  // namespace tabrillo
