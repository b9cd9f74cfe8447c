/*
 * Carries out port mappings on the home router with miniupnpc and libnatpmp and reports each
 * result as a MapOutcome. RouterPortMapper looks for a UPnP gateway first and turns to NAT-PMP
 * only when none is found; the method stored in the mapping later decides which protocol renews or
 * removes it. PinholeMapper does the same kind of work for IPv6 firewall pinholes, which are named
 * by the id the router returns. Both keep the gateway found last in igd_, and an empty igd_ means
 * that a new search is needed before any UPnP command.
 */
#include "net/RouterPortMapper.h"

#include <arpa/inet.h>
#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>
#include <natpmp.h>
#include <sys/select.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "net/Reach.h"

namespace tabrillo {

namespace {

using Clock = std::chrono::steady_clock;

// SSDP answers on a home network come within the MX second the search asks for.
constexpr int kDiscoverMs = 1500;
// Applies to each request, so an Add that sends two can spend up to about four seconds waiting
// here.
constexpr auto kNatPmpWait = std::chrono::milliseconds(2000);
// Shorter than for adding, since the answer to a removal is not used.
constexpr auto kNatPmpRemoveWait = std::chrono::milliseconds(1000);
constexpr char kDescription[] = "Tabrillo";

MapOutcome Failed(MapFailure failure, std::string detail = {}) {
    MapOutcome out;
    out.failure = failure;
    out.detail = std::move(detail);
    return out;
}

// The number is kept in both forms, because the library's text may be missing and doesn't show the
// code.
std::string UpnpDetail(int code) {
    const char* text = strupnperror(code);
    if (text == nullptr || *text == '\0')
        return "error " + std::to_string(code);
    return std::string(text) + " (" + std::to_string(code) + ")";
}

// Waits for the answer to the request pending on n, letting the library repeat it, until
// deadline. NATPMP_TRYAGAIN when time ran out.
int AwaitNatPmp(natpmp_t& n, natpmpresp_t& response, Clock::time_point deadline) {
    for (;;) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return NATPMP_TRYAGAIN;
        timeval retry{};
        getnatpmprequesttimeout(&n, &retry);
        const auto leftUs = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        const long long retryUs = static_cast<long long>(retry.tv_sec) * 1000000 + retry.tv_usec;
        // Sleeps until the library's next repeat or the deadline, whichever comes first: with a
        // repeat due in 250 ms and 100 ms left, it waits 100 ms. A repeat already overdue gives a
        // negative time, which select would reject, so it is raised to zero.
        const long long waitUs = std::max(0LL, std::min<long long>(retryUs, leftUs));
        timeval wait{static_cast<time_t>(waitUs / 1000000),
                     static_cast<suseconds_t>(waitUs % 1000000)};
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(n.s, &fds);
        // The result isn't needed: whether data came or time ran out, the next call either reads
        // the answer or repeats the request, and returns NATPMP_TRYAGAIN while there is still
        // nothing.
        select(n.s + 1, &fds, nullptr, nullptr, &wait);
        const int r = readnatpmpresponseorretry(&n, &response);
        if (r != NATPMP_TRYAGAIN)
            return r;
    }
}

// A failed NAT-PMP exchange; answered tells whether the router had answered an earlier request.
MapOutcome NatPmpFailed(int r, bool answered) {
    // The library reports the router's result code c as -49 - c.
    if (r <= NATPMP_ERR_UNDEFINEDERROR && r >= NATPMP_ERR_OUTOFRESOURCES) {
        // For example -51 gives 2, "not authorized". The range test above keeps the index within
        // the five words.
        const int code = NATPMP_ERR_UNDEFINEDERROR - r;
        static const char* const kWords[] = {"undefined error", "unsupported version",
                                             "not authorized", "network failure",
                                             "out of resources"};
        return Failed(FailureForNatPmpResult(code), std::string("NAT-PMP: ") + kWords[code]);
    }
    if (r == NATPMP_ERR_UNSUPPORTEDVERSION || r == NATPMP_ERR_UNSUPPORTEDOPCODE)
        return Failed(MapFailure::RouterError, "NAT-PMP: unsupported request");
    // What remains is mostly silence. Before any answer that means there is no NAT-PMP router;
    // after one, the router is known to exist and only this request went unanswered.
    return Failed(answered ? MapFailure::NoAnswer : MapFailure::NoRouter);
}

// Owns the library's socket for one exchange. It can't be copied, since two copies would close the
// same socket twice.
class NatPmpSession {
  public:
    // The zeros let the library find the default gateway itself, so this fails when there is none.
    NatPmpSession() { ok_ = initnatpmp(&n_, 0, 0) == 0; }
    ~NatPmpSession() {
        // Only a session that was set up has a socket to close.
        if (ok_)
            closenatpmp(&n_);
    }
    NatPmpSession(const NatPmpSession&) = delete;
    NatPmpSession& operator=(const NatPmpSession&) = delete;
    bool ok() const { return ok_; }
    natpmp_t& get() { return n_; }

  private:
    natpmp_t n_{};
    bool ok_ = false;
};

int NatPmpProtocol(PortMap::Protocol protocol) {
    return protocol == PortMap::Protocol::Udp ? NATPMP_PROTOCOL_UDP : NATPMP_PROTOCOL_TCP;
}

const char* UpnpProtocol(PortMap::Protocol protocol) {
    return protocol == PortMap::Protocol::Udp ? "UDP" : "TCP";
}

// Two exchanges on one session: the outside address first, then the mapping. The first answer
// supplies the address to report and stops the attempt before anything is mapped when that address
// can't be reached from the internet.
MapOutcome AddNatPmp(PortMap::Protocol protocol, std::uint16_t internalPort,
                     std::uint16_t externalPort, std::uint32_t leaseSeconds) {
    NatPmpSession session;
    if (!session.ok())
        return Failed(MapFailure::NoRouter);
    natpmpresp_t response{};
    if (sendpublicaddressrequest(&session.get()) < 0)
        return Failed(MapFailure::NoRouter);
    int r = AwaitNatPmp(session.get(), response, Clock::now() + kNatPmpWait);
    if (r < 0)
        return NatPmpFailed(r, false);
    // Turned into text now because the second exchange overwrites response.
    char address[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &response.pnu.publicaddress.addr, address, sizeof address);
    if (!IsPublicIpv4(address))
        return Failed(MapFailure::NoPublicAddress);

    if (sendnewportmappingrequest(&session.get(), NatPmpProtocol(protocol), internalPort,
                                  externalPort, leaseSeconds) < 0) {
        return Failed(MapFailure::NoAnswer);
    }
    r = AwaitNatPmp(session.get(), response, Clock::now() + kNatPmpWait);
    if (r < 0)
        return NatPmpFailed(r, true);
    // The answer is a union, and its mapping fields mean something only for this type. A late
    // answer to another request must not be read as a mapping.
    if (response.type != (protocol == PortMap::Protocol::Udp ? NATPMP_RESPTYPE_UDPPORTMAPPING
                                                             : NATPMP_RESPTYPE_TCPPORTMAPPING))
        return Failed(MapFailure::RouterError, "NAT-PMP: unexpected answer");
    MapOutcome out;
    out.ok = true;
    out.map.method = PortMap::Method::NatPmp;
    out.map.protocol = protocol;
    out.map.internalPort = internalPort;
    // The router may grant another outside port or lifetime than was asked for, so both are taken
    // from its answer. Asking for 5555 may yield 40001, and that is the port friends must call.
    out.map.externalPort = response.pnu.newportmapping.mappedpublicport;
    out.map.externalAddress = address;
    out.map.leaseSeconds = response.pnu.newportmapping.lifetime;
    return out;
}

}  // namespace

// Owns the strings the library allocates in urls. Starting from null pointers lets the destructor
// run even if the search never filled them, and forbidding copies prevents a double free.
struct RouterPortMapper::Igd {
    UPNPUrls urls{};
    IGDdatas data{};
    char lanAddress[64] = {};
    Igd() = default;
    Igd(const Igd&) = delete;
    Igd& operator=(const Igd&) = delete;
    ~Igd() { FreeUPNPUrls(&urls); }
};

RouterPortMapper::RouterPortMapper(PortMap::Protocol protocol) : protocol_(protocol) {}
// Defined here, where Igd is complete, because the unique_ptr member needs its full type to delete
// it.
RouterPortMapper::~RouterPortMapper() = default;

RouterPortMapper::Search RouterPortMapper::FindIgd() {
    // The old device is dropped first, so a failed search leaves igd_ empty rather than stale.
    igd_.reset();
    // Gateway devices only: a search for each of the library's fallback types would cost
    // another wait each before NAT-PMP is tried. An IGD:2 device answers for IGD:1 as well.
    static const char* const kTypes[] = {"urn:schemas-upnp-org:device:InternetGatewayDevice:1",
                                         nullptr};
    int error = 0;
    UPNPDev* devices = upnpDiscoverDevices(kTypes, kDiscoverMs, nullptr, nullptr,
                                           UPNP_LOCAL_PORT_ANY, 0, 2, &error, 0);
    if (devices == nullptr)
        return Search::None;
    auto igd = std::make_unique<Igd>();
    // Fills urls and data with what it reads from the device, so the device list can be freed
    // right after. Unless the result is 1, igd goes out of scope and frees its strings.
    const int r =
        UPNP_GetValidIGD(devices, &igd->urls, &igd->data, igd->lanAddress, sizeof igd->lanAddress);
    freeUPNPDevlist(devices);
    if (r == 1) {
        igd_ = std::move(igd);
        return Search::Found;
    }
    // 2: a gateway that says it is not connected, which is also how it answers when its own
    // outside address is private or shared.
    return r == 2 ? Search::NotConnected : Search::None;
}

// Needs igd_ to be set. control and service point into it, so they must not be used after it is
// reset. On failure igd_ tells the caller more: empty means the device didn't respond usefully,
// still set means it gave an answer worth keeping.
MapOutcome RouterPortMapper::AddUpnp(std::uint16_t port, std::uint32_t leaseSeconds) {
    const char* control = igd_->urls.controlURL;
    const char* service = igd_->data.first.servicetype;
    char external[64] = {};
    int r = UPNP_GetExternalIPAddress(control, service, external);
    if (r != UPNPCOMMAND_SUCCESS) {
        igd_.reset();
        return Failed(MapFailure::NoAnswer);
    }
    // Checked before mapping: behind a second NAT the router might accept the mapping, yet no call
    // from the internet would arrive. The device itself works, so igd_ stays.
    if (!IsPublicIpv4(external))
        return Failed(MapFailure::NoPublicAddress);
    const std::string portText = std::to_string(port);
    std::string lease = std::to_string(leaseSeconds);
    // The same port is asked for inside and outside; if the router refuses it, no other outside
    // port is tried.
    r = UPNP_AddPortMapping(control, service, portText.c_str(), portText.c_str(), igd_->lanAddress,
                            kDescription, UpnpProtocol(protocol_), nullptr, lease.c_str());
    if (r == 725) {
        // OnlyPermanentLeasesSupported: the mapping lasts until it is removed.
        lease = "0";
        // Also goes into the outcome, where a lease of 0 keeps PortMapPlan from ever planning a
        // renewal.
        leaseSeconds = 0;
        r = UPNP_AddPortMapping(control, service, portText.c_str(), portText.c_str(),
                                igd_->lanAddress, kDescription, UpnpProtocol(protocol_), nullptr,
                                lease.c_str());
    }
    if (r != UPNPCOMMAND_SUCCESS) {
        // Only a missing answer drops the device. Any other error came from a router that is
        // there, and a new search would find the same one.
        const MapFailure failure = FailureForUpnpError(r);
        if (failure == MapFailure::NoAnswer)
            igd_.reset();
        return Failed(failure, UpnpDetail(r));
    }
    MapOutcome out;
    out.ok = true;
    out.map.method = PortMap::Method::Upnp;
    out.map.protocol = protocol_;
    out.map.internalPort = port;
    out.map.externalPort = port;
    out.map.externalAddress = external;
    out.map.internalClient = igd_->lanAddress;
    out.map.leaseSeconds = leaseSeconds;
    return out;
}

MapOutcome RouterPortMapper::Add(std::uint16_t internalPort, std::uint32_t leaseSeconds) {
    switch (FindIgd()) {
        case Search::Found:
            // An Internet Gateway Device answered: its answer stands.
            return AddUpnp(internalPort, leaseSeconds);
        // A gateway exists but has no usable outside connection, so the wait for NAT-PMP is
        // spared.
        case Search::NotConnected:
            return Failed(MapFailure::NoPublicAddress);
        case Search::None:
            break;
    }
    return AddNatPmp(protocol_, internalPort, internalPort, leaseSeconds);
}

// Renewing is asking again for the same mapping. With NAT-PMP the outside port granted earlier is
// requested, not the inside one, so that an address already given to friends can stay valid.
MapOutcome RouterPortMapper::Renew(const PortMap& map, std::uint32_t leaseSeconds) {
    if (map.method == PortMap::Method::NatPmp)
        return AddNatPmp(protocol_, map.internalPort, map.externalPort, leaseSeconds);
    if (igd_) {
        MapOutcome out = AddUpnp(map.internalPort, leaseSeconds);
        // An igd_ still set after a failure means the device answered, and that answer is final.
        // If AddUpnp cleared it, the search below gets one more chance.
        if (out.ok || igd_)
            return out;
    }
    // The device was lost (restarted, new address): look for it once more.
    if (FindIgd() != Search::Found)
        return Failed(MapFailure::NoAnswer);
    return AddUpnp(map.internalPort, leaseSeconds);
}

// Reports nothing back. A mapping that couldn't be deleted stays with the router until its lease
// ends, or for good if it has none.
void RouterPortMapper::Remove(const PortMap& map) {
    if (map.method == PortMap::Method::NatPmp) {
        NatPmpSession session;
        natpmpresp_t response{};
        // Lifetime 0 and external port 0 delete the mapping of this internal port.
        if (session.ok() && sendnewportmappingrequest(&session.get(), NatPmpProtocol(protocol_),
                                                      map.internalPort, 0, 0) >= 0) {
            // The result is ignored, but the wait matters: it lets the library repeat a lost
            // request before the session closes.
            AwaitNatPmp(session.get(), response, Clock::now() + kNatPmpRemoveWait);
        }
        return;
    }
    // Searches only when no device is kept, for example after a command went unanswered.
    if (!igd_ && FindIgd() != Search::Found)
        return;
    // UPnP names a mapping by its outside port and protocol, so the inside port plays no part
    // here.
    const std::string port = std::to_string(map.externalPort);
    UPNP_DeletePortMapping(igd_->urls.controlURL, igd_->data.first.servicetype, port.c_str(),
                           UpnpProtocol(protocol_), nullptr);
}

// The same ownership as RouterPortMapper's Igd: the strings in urls are freed exactly once, with
// this object.
struct PinholeMapper::Igd {
    UPNPUrls urls{};
    IGDdatas data{};
    char lanAddress[64] = {};
    Igd() = default;
    Igd(const Igd&) = delete;
    Igd& operator=(const Igd&) = delete;
    ~Igd() { FreeUPNPUrls(&urls); }
};

PinholeMapper::PinholeMapper() = default;
PinholeMapper::~PinholeMapper() = default;

// Sets igd_ only for a gateway that offers the IPv6 firewall service, so callers that got true can
// use its control URL and service type without checking again.
bool PinholeMapper::FindIgd() {
    igd_.reset();
    static const char* const kTypes[] = {"urn:schemas-upnp-org:device:InternetGatewayDevice:2",
                                         nullptr};
    int error = 0;
    // Over IPv6 (ff02::c): the pinhole is asked for from the address it opens.
    UPNPDev* devices = upnpDiscoverDevices(kTypes, kDiscoverMs, nullptr, nullptr,
                                           UPNP_LOCAL_PORT_ANY, 1, 2, &error, 0);
    if (devices == nullptr)
        return false;
    auto igd = std::make_unique<Igd>();
    const int r =
        UPNP_GetValidIGD(devices, &igd->urls, &igd->data, igd->lanAddress, sizeof igd->lanAddress);
    freeUPNPDevlist(devices);
    // Any positive result will do, unlike in RouterPortMapper, because the commands go to the
    // firewall service and not to the IPv4 connection service. Without a control URL for it the
    // device is of no use here.
    if (r <= 0 || igd->data.IPv6FC.controlurl[0] == '\0' || igd->urls.controlURL_6FC == nullptr)
        return false;
    igd_ = std::move(igd);
    return true;
}

MapOutcome PinholeMapper::Add(std::uint16_t internalPort, std::uint32_t leaseSeconds) {
    // Searches every time, even when a device is kept, so that lanAddress is the computer's
    // present address and not one from an earlier network.
    if (!FindIgd())
        return Failed(MapFailure::NoRouter);
    const char* control = igd_->urls.controlURL_6FC;
    const char* service = igd_->data.IPv6FC.servicetype;
    int enabled = 0, allowed = 0;
    // Only a clear statement that the firewall is on and pinholes are forbidden ends the attempt.
    // If the status can't be read, or the firewall is off, the pinhole is still asked for.
    if (UPNP_GetFirewallStatus(control, service, &enabled, &allowed) == UPNPCOMMAND_SUCCESS &&
        enabled != 0 && allowed == 0) {
        return Failed(MapFailure::Refused, "inbound pinholes not allowed");
    }
    const std::string client = igd_->lanAddress;
    // The search may have run over a link-local or unique-local address. A pinhole to fe80::1
    // would let nobody in from the internet.
    if (ClassifyAddress(client) != AddressScope::Global)
        return Failed(MapFailure::NoPublicAddress);
    const std::string port = std::to_string(internalPort);
    // At least an hour, at most a day (the service's own bounds).
    const std::string lease = std::to_string(std::clamp<std::uint32_t>(leaseSeconds, 1, 86400));
    char id[8] = {};
    // The remote port "0" stands for any port and "6" is the protocol number of TCP, so this
    // mapper opens TCP pinholes only.
    const int r = UPNP_AddPinhole(control, service, "", "0", client.c_str(), port.c_str(), "6",
                                  lease.c_str(), id);
    if (r != UPNPCOMMAND_SUCCESS)
        return Failed(FailureForUpnpError(r), UpnpDetail(r));
    MapOutcome out;
    out.ok = true;
    out.map.method = PortMap::Method::Upnp;
    out.map.internalPort = internalPort;
    out.map.externalPort = internalPort;
    // IPv6 needs no translation, so the address and port outside are those of this computer.
    out.map.externalAddress = client;
    out.map.internalClient = client;
    out.map.leaseSeconds = leaseSeconds;
    // The only handle on the pinhole: Renew and Remove name it by this id, not by port.
    out.map.pinholeId = id;
    return out;
}

// Extends the existing pinhole when the kept device accepts its id. Any failure leads to a full
// Add, which may return a different id, so the caller must replace its old mapping with the one in
// the outcome.
MapOutcome PinholeMapper::Renew(const PortMap& map, std::uint32_t leaseSeconds) {
    if (igd_) {
        const std::string lease = std::to_string(std::clamp<std::uint32_t>(leaseSeconds, 1, 86400));
        const int r = UPNP_UpdatePinhole(igd_->urls.controlURL_6FC, igd_->data.IPv6FC.servicetype,
                                         map.pinholeId.c_str(), lease.c_str());
        if (r == UPNPCOMMAND_SUCCESS) {
            MapOutcome out;
            out.ok = true;
            // Copied whole to keep the id and addresses; only the lease changes.
            out.map = map;
            out.map.leaseSeconds = leaseSeconds;
            return out;
        }
    }
    // Gone (the router restarted, the lease ran out): asked for afresh.
    return Add(map.internalPort, leaseSeconds);
}

void PinholeMapper::Remove(const PortMap& map) {
    // With no device kept, one search is made; if it fails, the pinhole is left to its lease.
    if (!igd_ && !FindIgd())
        return;
    UPNP_DeletePinhole(igd_->urls.controlURL_6FC, igd_->data.IPv6FC.servicetype,
                       map.pinholeId.c_str());
}

}  // namespace tabrillo
