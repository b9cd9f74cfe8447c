#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tabrillo {

// Where a caller calls: a host name or an IPv4 / IPv6 literal (brackets removed), and the port
// when the text named one.
struct CallTarget {
    std::string host;
    std::optional<std::uint16_t> port;
};

// Reads what a user types or pastes as the server address: "host", "host:5555", "1.2.3.4:5555",
// "2001:db8::7", "[2001:db8::7]:5555", "fe80::1%eth0", or a whole invitation ("Call me in
// Tabrillo: 203.0.113.7 port 5555"). Spaces around it are ignored. nullopt when it names no
// usable host or its port is not 1..65535.
std::optional<CallTarget> ParseCallTarget(std::string_view text);

// True for an IPv4 or IPv6 literal (an IPv6 one may carry a %zone).
bool IsIpLiteral(std::string_view host);
bool IsIpv6Literal(std::string_view host);

}  // namespace tabrillo
