#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Text.h"

namespace tabrillo {

// How far an address of this computer carries.
enum class AddressScope {
    Unusable,  // loopback, unspecified, multicast, IPv6 link-local, or not an address
    HomeOnly,  // private, shared (carrier-grade NAT), link-local IPv4, unique-local IPv6
    Global,
};
AddressScope ClassifyAddress(std::string_view address);

// True when a router's external IPv4 address can be reached from the internet: none of the
// private, shared, loopback, link-local, benchmarking, multicast or reserved ranges.
bool IsPublicIpv4(std::string_view address);

// One address a friend can call. Router, Pinhole and Direct ones can be reached from the
// internet; Filtered ones (a global IPv6 address with no pinhole) only if the router lets calls
// in, which most do not; HomeNetwork ones only from the same home network.
struct CallAddress {
    enum class Via { Router, Pinhole, Direct, Filtered, HomeNetwork };
    std::string address;
    std::uint16_t port = 0;
    Via via = Via::Direct;
};

// The router's external address and port, when a mapping was made.
struct RouterAddress {
    std::string address;
    std::uint16_t port = 0;
};

// The addresses to call, best first: the router's mapping, the IPv6 address the router opened a
// pinhole for, this computer's public IPv4 addresses, its other global IPv6 addresses, then those
// that work only inside the home network. At most kMaxCallAddresses entries, each address once.
inline constexpr std::size_t kMaxCallAddresses = 8;
std::vector<CallAddress> WhereToCall(const std::optional<RouterAddress>& router,
                                     const std::vector<std::string>& localAddresses,
                                     std::uint16_t port, const std::string& pinhole = {});

bool IsReachable(const CallAddress& entry);

// "203.0.113.7 port 5555 (through the router)", "198.51.100.4 port 5555",
// "2001:db8::7 port 5555 (only if your router lets calls in)",
// "192.168.1.20 port 5555 (home network only)"; in English for the bus, or in the player's words.
std::string CallAddressText(const CallAddress& entry, Language language = Language::English);

// "Call me in Tabrillo: 203.0.113.7 port 5555" for the best address a friend on the internet
// can reach; "" when there is none.
std::string InvitationText(const std::vector<CallAddress>& addresses);

}  // namespace tabrillo
