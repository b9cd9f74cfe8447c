#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrillo {

struct IceServer;

// "stun.example.org", "stun.example.org:3478", "192.0.2.5", "[2001:db8::5]:3478", separated by
// commas, spaces or line breaks; the port is 3478 where none is named. Entries that name no
// usable host go to bad (when given) and are left out; at most 8 are kept.
std::vector<IceServer> ParseIceServers(std::string_view text, std::vector<std::string>* bad);

// One server, as the relay setting holds it; nullopt when empty or unusable.
std::optional<IceServer> ParseIceServer(std::string_view text);

}  // namespace tabrillo
