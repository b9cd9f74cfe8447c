#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/Text.h"

namespace tabrillo {

// A port forwarded by the router to this computer: TCP for the calls of the address route, UDP
// for the code route's connectivity checks.
struct PortMap {
    enum class Method { Upnp, NatPmp };
    enum class Protocol { Tcp, Udp };
    Method method = Method::Upnp;
    std::uint16_t internalPort = 0;
    std::uint16_t externalPort = 0;
    std::string externalAddress;
    std::string internalClient;      // this computer's address as the router sees it (UPnP)
    std::uint32_t leaseSeconds = 0;  // 0: the router only grants mappings without a lease
    std::string pinholeId;           // an IPv6 pinhole's id, as the router gave it
    Protocol protocol = Protocol::Tcp;
};

enum class MapFailure {
    NoRouter,         // neither an Internet Gateway Device nor NAT-PMP answered
    NoPublicAddress,  // the router's own outside address is private or shared
    Conflict,         // the port is forwarded to another computer already
    Refused,          // the router does not allow it
    RouterError,      // anything else the router answered
    NoAnswer,         // it stopped answering midway
};

struct MapOutcome {
    bool ok = false;
    PortMap map;  // when ok
    MapFailure failure = MapFailure::NoRouter;
    std::string detail;  // the router's own words, e.g. "Action not authorized (606)"
};

// Talks to the router. Every call blocks, for a few seconds at most, and runs on one worker
// thread only.
class IPortMapper {
  public:
    virtual ~IPortMapper() = default;
    // Asks for external port == internalPort, forwarded here, for leaseSeconds.
    virtual MapOutcome Add(std::uint16_t internalPort, std::uint32_t leaseSeconds) = 0;
    // Asks again for the same mapping, the way it was made, so its lease starts afresh.
    virtual MapOutcome Renew(const PortMap& map, std::uint32_t leaseSeconds) = 0;
    virtual void Remove(const PortMap& map) = 0;
};

// The one-line reports of the internet dialog; the bus reads them in English.
std::string AskingLine(std::uint16_t port, Language language = Language::English);
std::string OpenedLine(const PortMap& map, Language language = Language::English);
// "The router did not open the port: ..."
std::string FailureLine(MapFailure failure, std::string_view detail, std::uint16_t port,
                        Language language = Language::English);

// What a router's error number means for the user.
MapFailure FailureForUpnpError(int code);
MapFailure FailureForNatPmpResult(int resultCode);

}  // namespace tabrillo
