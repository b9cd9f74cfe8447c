/*
 * Turns typed text into servers with ports: the list is cut at commas and white space, and each
 * piece goes through the single-entry parser, which supplies the default port where none is named.
 */
#include "net/IceServers.h"

#include "net/CallTarget.h"
#include "net/ice/IceAgent.h"

namespace tabrillo {

namespace {
constexpr std::size_t kMaxServers = 8;
constexpr std::uint16_t kDefaultPort = 3478;
}  // namespace

std::optional<IceServer> ParseIceServer(std::string_view text) {
    const auto target = ParseCallTarget(text);
    if (!target)
        return std::nullopt;
    return IceServer{target->host, target->port.value_or(kDefaultPort)};
}

std::vector<IceServer> ParseIceServers(std::string_view text, std::vector<std::string>* bad) {
    std::vector<IceServer> out;
    std::size_t i = 0;
    // The limit counts servers kept, not entries seen: reading stops after the eighth usable one,
    // and whatever follows is neither kept nor added to bad.
    while (i < text.size() && out.size() < kMaxServers) {
        while (i < text.size() && (text[i] == ',' || text[i] == ' ' || text[i] == '\n' ||
                                   text[i] == '\r' || text[i] == '\t'))
            ++i;
        std::size_t end = i;
        while (end < text.size() && text[end] != ',' && text[end] != ' ' && text[end] != '\n' &&
               text[end] != '\r' && text[end] != '\t')
            ++end;
        // Trailing separators leave i and end both at the end of the text, so no empty entry is
        // parsed or reported.
        if (end > i) {
            const std::string_view entry = text.substr(i, end - i);
            if (const auto server = ParseIceServer(entry)) {
                out.push_back(*server);
            } else if (bad != nullptr) {
                bad->emplace_back(entry);
            }
        }
        i = end;
    }
    return out;
}

}  // namespace tabrillo
