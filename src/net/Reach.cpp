/*
 * Judges how far an address carries and builds from that the ordered list of places a friend can
 * call. Text is parsed to numbers first, then matched against address ranges; IPv4 has one
 * classifier, which IPv4-mapped IPv6 addresses share. WhereToCall labels each address with the way
 * calls come in, and that label alone drives the ranking, the reachability test and the wording.
 * InvitationText takes the first reachable entry, so it relies on the list being sorted already.
 */
#include "net/Reach.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace tabrillo {

namespace {

std::optional<std::uint32_t> ParseIpv4(std::string_view text) {
    if (text.size() > 15)
        return std::nullopt;
    in_addr a{};
    if (inet_pton(AF_INET, std::string(text).c_str(), &a) != 1)
        return std::nullopt;
    return ntohl(a.s_addr);
}

// The zone is cut off because inet_pton doesn't take one: "fe80::1%eth0" is parsed as "fe80::1".
// The bytes stay in network order, so the first byte holds the prefix.
std::optional<std::array<std::uint8_t, 16>> ParseIpv6(std::string_view text) {
    if (const std::size_t percent = text.find('%'); percent != std::string_view::npos)
        text = text.substr(0, percent);
    if (text.size() > 45)
        return std::nullopt;
    in6_addr a{};
    if (inet_pton(AF_INET6, std::string(text).c_str(), &a) != 1)
        return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    std::memcpy(bytes.data(), a.s6_addr, 16);
    return bytes;
}

bool InNet(std::uint32_t a, std::uint32_t net, int bits) {
    const std::uint32_t mask = bits == 0 ? 0 : ~std::uint32_t{0} << (32 - bits);
    return (a & mask) == net;
}

constexpr std::uint32_t V4(unsigned a, unsigned b, unsigned c, unsigned d) {
    return (a << 24) | (b << 16) | (c << 8) | d;
}

AddressScope ClassifyIpv4(std::uint32_t a) {
    if (a == 0 || InNet(a, V4(127, 0, 0, 0), 8) || InNet(a, V4(224, 0, 0, 0), 4) ||
        a == 0xFFFFFFFFu) {
        return AddressScope::Unusable;
    }
    if (InNet(a, V4(10, 0, 0, 0), 8) || InNet(a, V4(172, 16, 0, 0), 12) ||
        InNet(a, V4(192, 168, 0, 0), 16) || InNet(a, V4(100, 64, 0, 0), 10) ||
        InNet(a, V4(169, 254, 0, 0), 16)) {
        return AddressScope::HomeOnly;
    }
    return AddressScope::Global;
}

// A lower rank is a better address to offer. Within the home network IPv4 goes before IPv6, the
// only case where the address family counts.
int ViaRank(const CallAddress& e) {
    const bool ipv6 = e.address.find(':') != std::string::npos;
    switch (e.via) {
        case CallAddress::Via::Router:
            return 0;
        case CallAddress::Via::Pinhole:
            return 1;
        case CallAddress::Via::Direct:
            return 2;
        case CallAddress::Via::Filtered:
            return 3;
        case CallAddress::Via::HomeNetwork:
            return ipv6 ? 5 : 4;
    }
    return 6;
}

}  // namespace

AddressScope ClassifyAddress(std::string_view address) {
    if (const auto v4 = ParseIpv4(address))
        return ClassifyIpv4(*v4);
    const auto v6 = ParseIpv6(address);
    if (!v6)
        return AddressScope::Unusable;
    const auto& b = *v6;
    static constexpr std::array<std::uint8_t, 12> kMapped = {0, 0, 0, 0, 0,    0,
                                                             0, 0, 0, 0, 0xFF, 0xFF};
    if (std::equal(kMapped.begin(), kMapped.end(), b.begin()))
        return ClassifyIpv4(V4(b[12], b[13], b[14], b[15]));
    if (std::all_of(b.begin(), b.begin() + 15, [](std::uint8_t x) { return x == 0; }))
        return AddressScope::Unusable;  // :: and ::1
    // The mask keeps the top two bits of the second byte, so fe80 to febf all count as link-local:
    // 0x9A & 0xC0 is 0x80.
    if (b[0] == 0xFF || (b[0] == 0xFE && (b[1] & 0xC0) == 0x80))
        return AddressScope::Unusable;  // multicast, link-local (needs a zone: no use to a friend)
    if ((b[0] & 0xFE) == 0xFC || (b[0] == 0xFE && (b[1] & 0xC0) == 0xC0))
        return AddressScope::HomeOnly;  // unique-local, old site-local
    return AddressScope::Global;
}

bool IsPublicIpv4(std::string_view address) {
    const auto a = ParseIpv4(address);
    if (!a || ClassifyIpv4(*a) != AddressScope::Global)
        return false;
    return !(InNet(*a, V4(0, 0, 0, 0), 8) || InNet(*a, V4(192, 0, 0, 0), 24) ||
             InNet(*a, V4(198, 18, 0, 0), 15) || InNet(*a, V4(240, 0, 0, 0), 4));
}

std::vector<CallAddress> WhereToCall(const std::optional<RouterAddress>& router,
                                     const std::vector<std::string>& localAddresses,
                                     std::uint16_t port, const std::string& pinhole) {
    std::vector<CallAddress> out;
    // The first label given to an address wins, so the router's address and the pinhole are added
    // before the local ones. A local address that has the pinhole thus stays Pinhole and isn't
    // listed again as Filtered. Addresses are compared as text, not by value.
    auto add = [&](const std::string& address, std::uint16_t p, CallAddress::Via via) {
        const bool seen = std::any_of(out.begin(), out.end(),
                                      [&](const CallAddress& e) { return e.address == address; });
        if (!seen)
            out.push_back({address, p, via});
    };
    if (router && !router->address.empty())
        add(router->address, router->port, CallAddress::Via::Router);
    if (!pinhole.empty())
        add(pinhole, port, CallAddress::Via::Pinhole);
    for (const std::string& a : localAddresses) {
        switch (ClassifyAddress(a)) {
            case AddressScope::Global:
                // Homes behind an IPv6 router are filtered: calls in are dropped unless a pinhole
                // lets them through. A public IPv4 address on this computer has no router in front.
                add(a, port,
                    a.find(':') != std::string::npos ? CallAddress::Via::Filtered
                                                     : CallAddress::Via::Direct);
                break;
            case AddressScope::HomeOnly:
                add(a, port, CallAddress::Via::HomeNetwork);
                break;
            case AddressScope::Unusable:
                break;
        }
    }
    // Stable, so addresses of equal rank keep the order in which they were passed in. Sorting
    // before the cut below means the entries dropped are the worst ones.
    std::stable_sort(out.begin(), out.end(), [](const CallAddress& x, const CallAddress& y) {
        return ViaRank(x) < ViaRank(y);
    });
    if (out.size() > kMaxCallAddresses)
        out.resize(kMaxCallAddresses);
    return out;
}

bool IsReachable(const CallAddress& entry) {
    return entry.via == CallAddress::Via::Router || entry.via == CallAddress::Via::Pinhole ||
           entry.via == CallAddress::Via::Direct;
}

std::string CallAddressText(const CallAddress& entry, Language language) {
    //: %1 an address, %2 a port number.
    Text text = TABRILLO_TEXT("Reach", "%1 port %2");
    switch (entry.via) {
        case CallAddress::Via::Router:
            text = TABRILLO_TEXT("Reach", "%1 port %2 (through the router)");
            break;
        case CallAddress::Via::Pinhole:
            text = TABRILLO_TEXT("Reach", "%1 port %2 (the router lets calls in)");
            break;
        case CallAddress::Via::Filtered:
            text = TABRILLO_TEXT("Reach", "%1 port %2 (only if your router lets calls in)");
            break;
        case CallAddress::Via::HomeNetwork:
            text = TABRILLO_TEXT("Reach", "%1 port %2 (home network only)");
            break;
        // The plain wording chosen at the start already fits a direct address.
        case CallAddress::Via::Direct:
            break;
    }
    return Say(language, text, {entry.address, std::to_string(entry.port)});
}

std::string InvitationText(const std::vector<CallAddress>& addresses) {
    // Filtered and home network entries are passed over, even when they are all there is; the text
    // is then empty.
    const auto best = std::find_if(addresses.begin(), addresses.end(), IsReachable);
    if (best == addresses.end())
        return {};
    return "Call me in Tabrillo: " + best->address + " port " + std::to_string(best->port);
}

}  // namespace tabrillo
