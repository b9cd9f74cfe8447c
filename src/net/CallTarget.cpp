#include "net/CallTarget.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace tabrillo {

namespace {

constexpr std::size_t kMaxHostName = 253;
// A pasted invitation with a code and a chat's text around it fits in this many bytes.
constexpr std::size_t kMaxPastedText = 64 * 1024;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

// The position of the last " port " (any case), or npos.
std::size_t FindPortWord(std::string_view s) {
    constexpr std::string_view kWord = " port ";
    // i starts one past the last place where the word fits, because i-- lowers it before the body
    // runs. For "a port 5", 8 characters long, it starts at 3 and tries 2, then finds the word at
    // 1. Text shorter than the word skips the loop.
    for (std::size_t i = s.size() >= kWord.size() ? s.size() - kWord.size() + 1 : 0; i-- > 0;) {
        if (StartsWithNoCase(s.substr(i), kWord))
            return i;
    }
    return std::string_view::npos;
}

std::optional<std::uint16_t> ParsePort(std::string_view s) {
    s = Trim(s);
    // At most five digits keep value at or below 99999, so it cannot overflow before the range
    // check.
    if (s.empty() || s.size() > 5)
        return std::nullopt;
    unsigned value = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value == 0 || value > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

bool IsAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

bool IsHostName(std::string_view s) {
    if (s.empty() || s.size() > kMaxHostName)
        return false;
    // One trailing dot, as in a fully qualified name, is accepted. A lone "." leaves an empty
    // label and fails below.
    if (s.back() == '.')
        s.remove_suffix(1);
    while (true) {
        const std::size_t dot = s.find('.');
        const std::string_view label = s.substr(0, dot);
        // An empty label comes from two dots in a row or a leading dot. Hyphens and underscores
        // pass only inside a label, not at its ends.
        if (label.empty() || label.size() > 63 || !IsAlnum(label.front()) ||
            !IsAlnum(label.back())) {
            return false;
        }
        for (char c : label) {
            if (!IsAlnum(c) && c != '-' && c != '_')
                return false;
        }
        if (dot == std::string_view::npos)
            return true;
        s.remove_prefix(dot + 1);
    }
}

bool IsUsableHost(std::string_view host) {
    return IsIpLiteral(host) || IsHostName(host);
}

}  // namespace

bool IsIpv6Literal(std::string_view host) {
    std::string_view zone;
    // The zone is checked by hand and cut off, because inet_pton takes only the address.
    if (const std::size_t percent = host.find('%'); percent != std::string_view::npos) {
        zone = host.substr(percent + 1);
        host = host.substr(0, percent);
        if (zone.empty() || zone.size() > 32)
            return false;
        for (char c : zone) {
            if (!IsAlnum(c) && c != '_' && c != '-' && c != '.')
                return false;
        }
    }
    if (host.empty() || host.size() > 45)
        return false;
    in6_addr out{};
    // inet_pton needs a terminated string, which a string_view does not promise, hence the copy.
    return inet_pton(AF_INET6, std::string(host).c_str(), &out) == 1;
}

bool IsIpLiteral(std::string_view host) {
    if (host.size() <= 15 && host.find(':') == std::string_view::npos) {
        in_addr out{};
        if (inet_pton(AF_INET, std::string(host).c_str(), &out) == 1)
            return true;
    }
    return IsIpv6Literal(host);
}

namespace {

// Marks and punctuation a chat puts around an address: quotes, brackets, a full stop.
bool IsWrapping(unsigned char c) {
    return c == '"' || c == '\'' || c == '`' || c == '(' || c == ')' || c == '<' || c == '>' ||
           c == '.' || c == ',' || c == ';' || c == '!' || c == '?' || c >= 0x80;
}

// The text without what wraps it; a leading '[' and a trailing ']' belong to an IPv6 literal.
std::string_view Unwrap(std::string_view s) {
    s = Trim(s);
    while (!s.empty() && IsWrapping(static_cast<unsigned char>(s.front())) && s.front() != '.')
        s.remove_prefix(1);
    while (!s.empty() && IsWrapping(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return Trim(s);
}

// Where the first "Call me in Tabrillo:" (any case) starts, and whether a second one follows.
std::size_t FindInvitation(std::string_view s, bool* second) {
    constexpr std::string_view kInvitation = "Call me in Tabrillo:";
    std::size_t first = std::string_view::npos;
    *second = false;
    for (std::size_t i = 0; i + kInvitation.size() <= s.size(); ++i) {
        if (!StartsWithNoCase(s.substr(i), kInvitation))
            continue;
        if (first != std::string_view::npos) {
            *second = true;
            break;
        }
        first = i;
        i += kInvitation.size() - 1;
    }
    return first;
}

// "ADDRESS" or "ADDRESS port N" from the start of what follows an invitation's colon; what
// comes after the number (a full stop, a greeting, the code) is left out. "" when the port
// word is followed by no number.
std::string_view InvitationAddress(std::string_view rest) {
    rest = Trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
    std::string_view after = Trim(rest.substr(end));
    if (after.size() == 4 && StartsWithNoCase(after, "port"))
        return {};
    if (!StartsWithNoCase(after, "port "))
        return rest.substr(0, end);
    after = Trim(after.substr(5));
    std::size_t digits = 0;
    while (digits < after.size() && after[digits] >= '0' && after[digits] <= '9') ++digits;
    if (digits == 0 || (digits < after.size() && IsAlnum(after[digits])))
        return {};
    return rest.substr(0, static_cast<std::size_t>(after.data() + digits - rest.data()));
}

}  // namespace

std::optional<CallTarget> ParseCallTarget(std::string_view text) {
    if (text.size() > kMaxPastedText)
        return std::nullopt;
    text = Trim(text);
    // A pasted invitation, with whatever a chat put around it: everything after its colon
    // starts with "address port N".
    bool second = false;
    if (const std::size_t at = FindInvitation(text, &second); at != std::string_view::npos) {
        if (second)
            return std::nullopt;  // two invitations: which one is meant?
        text = InvitationAddress(text.substr(at + std::string_view("Call me in Tabrillo:").size()));
    }
    text = Unwrap(text);
    if (text.empty() || text.size() > kMaxHostName + 16)
        return std::nullopt;

    CallTarget target;
    std::string_view host = text;
    if (const std::size_t word = FindPortWord(text); word != std::string_view::npos) {
        target.port = ParsePort(text.substr(word + 6));
        if (!target.port)
            return std::nullopt;
        host = Unwrap(text.substr(0, word));
    }
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        std::string_view rest = host.substr(close + 1);
        host = host.substr(1, close - 1);
        if (!IsIpv6Literal(host))
            return std::nullopt;
        if (!rest.empty()) {
            if (rest.front() != ':' || target.port)
                return std::nullopt;
            target.port = ParsePort(rest.substr(1));
            if (!target.port)
                return std::nullopt;
        }
    } else if (std::count(host.begin(), host.end(), ':') == 1) {
        // host:port; a bare IPv6 literal has at least two colons.
        const std::size_t colon = host.find(':');
        if (target.port)
            return std::nullopt;
        target.port = ParsePort(host.substr(colon + 1));
        if (!target.port)
            return std::nullopt;
        host = host.substr(0, colon);
    }
    if (!IsUsableHost(host))
        return std::nullopt;
    target.host = std::string(host);
    return target;
}

}  // namespace tabrillo
