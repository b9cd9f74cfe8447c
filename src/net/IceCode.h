#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Text.h"

namespace tabrillo {

// One way to reach a program: an address and UDP port it listens on. Host: an address of the
// computer; Mapped: a port the home router opened for it; Reflexive: its address as a server on
// the internet sees it; Relay: a port on a relay server that forwards to it.
struct IceCandidate {
    enum class Kind : std::uint8_t { Host = 0, Mapped = 1, Reflexive = 2, Relay = 3 };
    Kind kind = Kind::Host;
    std::string address;  // an IPv4 or IPv6 literal
    std::uint16_t port = 0;
    bool operator==(const IceCandidate&) const = default;
};

// A side's candidates as its code lists them, best first: a relay, the router's mapping (it
// reaches this computer whatever the router does with other ports), the reflexive address, then
// IPv6 and IPv4 host addresses. One address and port is listed once, as its best kind; what is
// past IceCode::kMaxCandidates is left out.
void OrderCandidates(std::vector<IceCandidate>& candidates);

// What one side of the code route tells the other through a pasted code: who it is (the
// credentials of its connectivity checks), where it can be reached, which wait it belongs to
// and until when it holds.
struct IceCode {
    enum class Role : std::uint8_t { Invitation = 0, Reply = 1 };
    static constexpr std::size_t kWaitBytes = 6;
    static constexpr std::size_t kUfragBytes = 3;
    static constexpr std::size_t kPasswordBytes = 16;
    static constexpr std::size_t kMaxCandidates = 12;

    Role role = Role::Invitation;
    // The wait: new for every invitation; a reply carries the invitation's.
    std::array<std::uint8_t, kWaitBytes> wait{};
    std::uint32_t expires = 0;  // Unix time, seconds
    std::array<std::uint8_t, kUfragBytes> ufrag{};
    std::array<std::uint8_t, kPasswordBytes> password{};
    std::vector<IceCandidate> candidates;  // at most kMaxCandidates

    // The credentials as the connectivity checks carry them: letters and digits.
    std::string UfragText() const;
    std::string PasswordText() const;
    bool operator==(const IceCode&) const = default;
};

// The code as lines to paste, each "TABRILLO", the role letter (I or R), its number and the
// number of lines (one character each), up to 32 characters of data and a check of two: only
// letters and digits. Candidates past kMaxCandidates are left out.
std::vector<std::string> CodeLines(const IceCode& code);

enum class CodeFault {
    None,
    NoCode,   // no line of a code in the text
    Damaged,  // a line's own check fails
    Missing,  // lines are missing
    Mixed,    // lines of more than one code
    Unfit,    // every line is sound but together they are not one code
    Newer,    // a format this program does not know
};

struct CodeReading {
    std::optional<IceCode> code;  // when fault is None
    CodeFault fault = CodeFault::NoCode;
    std::vector<int> lines;  // Damaged and Missing: which, from 1
    int count = 0;           // how many lines the code has, when known
};

// Finds the one code in a pasted text: lines may be wrapped, quoted or surrounded by any text,
// in any case. Texts past kMaxCodeText bytes are not read.
inline constexpr std::size_t kMaxCodeText = 64 * 1024;
CodeReading ReadCode(std::string_view text);

// What is wrong, in a sentence for the player; "" for None.
std::string CodeFaultText(const CodeReading& reading, Language language = Language::English);

// CRC-32 (IEEE 802.3, reflected, as zlib computes it).
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size);

}  // namespace tabrillo
