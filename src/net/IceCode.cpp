/*
 * Writes an IceCode as lines of text that can be sent through a chat, and reads them back.
 * CodeLines packs the code into bytes with Encode, turns these into base-32 digits and cuts them
 * into marked lines, each with its own check. ReadCode goes the other way: it picks lines out of
 * the text, verifies and joins them, and hands the bytes to Decode. What goes wrong on the way
 * becomes a CodeFault, which CodeFaultText puts into words. Both directions share the constants
 * and byte order below, so they must change together.
 */
#include "net/IceCode.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

namespace tabrillo {

namespace {

// The first byte of a code. ReadCode compares it before Decode runs, so a change to the byte
// layout needs a new number here.
constexpr std::uint8_t kVersion = 1;
// Letters only, because Words splits the text at anything else; upper case, because IsMarked
// compares it with upper-cased text.
constexpr std::string_view kMarker = "TABRILLO";
constexpr std::size_t kHeader = kMarker.size() + 3;  // marker, role, number, count
// 32 digits of 5 bits are 160 bits, so a full line carries 20 bytes. With 11 characters of header
// and 2 of check it is 45 long.
constexpr std::size_t kLineData = 32;
constexpr std::size_t kCheck = 2;
constexpr std::size_t kFullLine = kHeader + kLineData + kCheck;
constexpr int kMaxLines = 31;
// Letters that read alike are one digit (O is 0; I and L are 1); U is left out.
constexpr char kDigits[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// The value 0 to 31 of a digit in either case, or -1 for a character that is none, such as U.
int DigitValue(char c) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c == 'O')
        return 0;
    if (c == 'I' || c == 'L')
        return 1;
    // strchr also finds the terminating zero of kDigits, so '\0' has to be ruled out separately.
    const char* at = std::strchr(kDigits, c);
    return at == nullptr || c == '\0' ? -1 : static_cast<int>(at - kDigits);
}

std::string ToDigits(const std::uint8_t* data, std::size_t size) {
    std::string out;
    // Bits enter on the right by eights and leave from the top by fives; held counts those still
    // waiting. The byte 0xFF gives 31, "Z", and leaves three bits, which are filled up with zeros
    // to 28, "W".
    unsigned bits = 0;
    int held = 0;
    for (std::size_t i = 0; i < size; ++i) {
        bits = (bits << 8) | data[i];
        held += 8;
        while (held >= 5) {
            held -= 5;
            out += kDigits[(bits >> held) & 31];
        }
    }
    if (held > 0)
        out += kDigits[(bits << (5 - held)) & 31];
    return out;
}

// nullopt when a character is no digit or the bits left over are not zero.
std::optional<std::vector<std::uint8_t>> FromDigits(std::string_view text) {
    std::vector<std::uint8_t> out;
    unsigned bits = 0;
    int held = 0;
    for (char c : text) {
        const int v = DigitValue(c);
        if (v < 0)
            return std::nullopt;
        // At most 7 bits are left over from the round before, so 12 bits are enough after the next
        // digit is added.
        bits = ((bits << 5) | static_cast<unsigned>(v)) & 0xFFFu;
        held += 5;
        if (held >= 8) {
            held -= 8;
            out.push_back(static_cast<std::uint8_t>(bits >> held));
        }
    }
    // ToDigits fills the last digit with zeros, so anything else here was not written by it: "ZW"
    // gives 0xFF, while "ZX" leaves a 1 and is refused.
    if ((bits & ((1u << held) - 1)) != 0)
        return std::nullopt;
    return out;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Two digits made from the low 10 bits of the CRC, the upper five first. The body is taken in
// upper case, so a line still passes when a chat or user changed its case. The marker is not part
// of the body, here or in ReadLine.
std::string LineCheck(std::string_view body) {
    const std::string upper = Upper(body);
    const std::uint32_t crc =
        Crc32(reinterpret_cast<const std::uint8_t*>(upper.data()), upper.size()) & 0x3FF;
    return {kDigits[crc >> 5], kDigits[crc & 31]};
}

// Low byte first, as Reader::U16 and U32 expect.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The order is version, role, wait, expires, ufrag, password, candidate count, candidates, CRC.
// Decode reads the same fields in the same order, without any tags between them.
std::vector<std::uint8_t> Encode(const IceCode& code) {
    std::vector<std::uint8_t> out = {kVersion, static_cast<std::uint8_t>(code.role)};
    out.insert(out.end(), code.wait.begin(), code.wait.end());
    Put32(out, code.expires);
    out.insert(out.end(), code.ufrag.begin(), code.ufrag.end());
    out.insert(out.end(), code.password.begin(), code.password.end());
    // Collected apart, because the count stands before the candidates and is known only after
    // addresses that do not parse have been passed over.
    std::vector<std::uint8_t> candidates;
    std::uint8_t count = 0;
    for (const IceCandidate& c : code.candidates) {
        // The rest is dropped, so the list should come with the most important candidates first,
        // as OrderCandidates leaves it.
        if (count == IceCode::kMaxCandidates)
            break;
        std::uint8_t address[16];
        const bool v6 = c.address.find(':') != std::string::npos;
        if (inet_pton(v6 ? AF_INET6 : AF_INET, c.address.c_str(), address) != 1)
            continue;
        // The lowest bit tells the address family and the bits above it the kind: kind 2 with an
        // IPv6 address gives 5. Decode needs the family to know whether 16 or 4 bytes follow.
        candidates.push_back(static_cast<std::uint8_t>(static_cast<unsigned>(c.kind) << 1 | v6));
        candidates.insert(candidates.end(), address, address + (v6 ? 16 : 4));
        Put16(candidates, c.port);
        ++count;
    }
    out.push_back(count);
    out.insert(out.end(), candidates.begin(), candidates.end());
    // Covers all the bytes before it, the version included.
    Put32(out, Crc32(out.data(), out.size()));
    return out;
}

// Bounds-checked reads of a decoded code.
class Reader {
  public:
    // Keeps a reference, so the vector must outlive the reader.
    explicit Reader(const std::vector<std::uint8_t>& data) : data_(data) {}
    bool Take(std::uint8_t* out, std::size_t n) {
        // at_ does not pass the size, so the subtraction cannot wrap. A read that does not fit
        // leaves the output and the position as they were.
        if (data_.size() - at_ < n)
            return false;
        std::memcpy(out, data_.data() + at_, n);
        at_ += n;
        return true;
    }
    bool Byte(std::uint8_t* out) { return Take(out, 1); }
    bool U16(std::uint16_t* out) {
        std::uint8_t b[2];
        if (!Take(b, 2))
            return false;
        *out = static_cast<std::uint16_t>(b[0] | b[1] << 8);
        return true;
    }
    bool U32(std::uint32_t* out) {
        std::uint16_t lo = 0, hi = 0;
        if (!U16(&lo) || !U16(&hi))
            return false;
        *out = lo | static_cast<std::uint32_t>(hi) << 16;
        return true;
    }
    bool AtEnd() const { return at_ == data_.size(); }

  private:
    const std::vector<std::uint8_t>& data_;
    std::size_t at_ = 0;
};

// Checks the structure only. ReadCode has compared the CRC and the version before it calls this.
std::optional<IceCode> Decode(const std::vector<std::uint8_t>& data) {
    Reader r(data);
    IceCode code;
    std::uint8_t role = 0, count = 0;
    std::uint8_t version = 0;
    // The reads depend on their order, and the first that fails ends the chain. Role and count are
    // limited here, before one is cast to an enum and the other drives the loop.
    if (!r.Byte(&version) || !r.Byte(&role) || role > 1 ||
        !r.Take(code.wait.data(), code.wait.size()) || !r.U32(&code.expires) ||
        !r.Take(code.ufrag.data(), code.ufrag.size()) ||
        !r.Take(code.password.data(), code.password.size()) || !r.Byte(&count) ||
        count > IceCode::kMaxCandidates) {
        return std::nullopt;
    }
    code.role = static_cast<IceCode::Role>(role);
    for (int i = 0; i < count; ++i) {
        std::uint8_t head = 0;
        std::uint8_t address[16];
        IceCandidate c;
        // Two bits of kind and one of family make 7 the highest value.
        if (!r.Byte(&head) || head > 7)
            return std::nullopt;
        const bool v6 = (head & 1) != 0;
        if (!r.Take(address, v6 ? 16 : 4) || !r.U16(&c.port))
            return std::nullopt;
        // Large enough for either family. The text is made anew from the bytes, so an address may
        // come back in another spelling than the one encoded.
        char text[INET6_ADDRSTRLEN] = {};
        inet_ntop(v6 ? AF_INET6 : AF_INET, address, text, sizeof text);
        c.kind = static_cast<IceCandidate::Kind>(head >> 1);
        c.address = text;
        code.candidates.push_back(std::move(c));
    }
    std::uint32_t crc = 0;
    // The CRC is read only to step over it; what matters is that nothing is missing and nothing
    // follows.
    if (!r.U32(&crc) || !r.AtEnd())
        return std::nullopt;
    return code;
}

// The ASCII letter-and-digit runs of a text, in order.
std::vector<std::string_view> Words(std::string_view text) {
    // The results are views into text, which must outlive them. Line breaks, spaces and quote
    // marks all separate words alike.
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
        const std::size_t start = i;
        while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
        if (i > start)
            out.push_back(text.substr(start, i - start));
    }
    return out;
}

// Tests only the beginning, in any case of letters, so the program's bare name passes too;
// ReadCode leaves that out by its length.
bool IsMarked(std::string_view word) {
    return word.size() >= kMarker.size() && Upper(word.substr(0, kMarker.size())) == kMarker;
}

// One line that passed its check: role 'I' or 'R', its number counted from 1, the total, and the
// digits in upper case without the check.
struct Line {
    char role = 0;
    int number = 0;
    int count = 0;
    std::string data;
};

// A whole line, or nullopt.
std::optional<Line> ReadLine(std::string_view text) {
    if (text.size() < kHeader + kCheck || text.size() > kFullLine)
        return std::nullopt;
    Line line;
    line.role = static_cast<char>(std::toupper(static_cast<unsigned char>(text[kMarker.size()])));
    line.number = DigitValue(text[kMarker.size() + 1]);
    line.count = DigitValue(text[kMarker.size() + 2]);
    // An unreadable digit is -1 and so fails the test for less than 1.
    if ((line.role != 'I' && line.role != 'R') || line.number < 1 || line.count < 1 ||
        line.number > line.count) {
        return std::nullopt;
    }
    const std::string_view data = text.substr(kHeader, text.size() - kHeader - kCheck);
    // Every line but the last is full.
    if (data.empty() || (line.number < line.count && data.size() != kLineData))
        return std::nullopt;
    const std::string_view check = text.substr(text.size() - kCheck);
    // Covers the role, number and count as well as the data, the same stretch CodeLines computed
    // it over.
    if (Upper(check) !=
        LineCheck(text.substr(kMarker.size(), text.size() - kMarker.size() - kCheck)))
        return std::nullopt;
    line.data = Upper(data);
    return line;
}

// Where a candidate goes in the code.
int Rank(const IceCandidate& c) {
    // Lower ranks go first and so survive when OrderCandidates cuts the list. Host addresses come
    // last, IPv6 before IPv4.
    switch (c.kind) {
        case IceCandidate::Kind::Relay:
            return 0;
        case IceCandidate::Kind::Mapped:
            return 1;
        case IceCandidate::Kind::Reflexive:
            return 2;
        case IceCandidate::Kind::Host:
            return c.address.find(':') != std::string::npos ? 3 : 4;
    }
    return 5;
}

}  // namespace

// Sorts by Rank, keeps the given order within a rank, drops repeats and cuts the list to what a
// code can hold.
void OrderCandidates(std::vector<IceCandidate>& candidates) {
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const IceCandidate& a, const IceCandidate& b) { return Rank(a) < Rank(b); });
    std::vector<IceCandidate> kept;
    for (IceCandidate& c : candidates) {
        // Sorting came first, so of two entries with the same address and port the one with the
        // better rank is kept, even if their kinds differ.
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const IceCandidate& k) {
            return k.address == c.address && k.port == c.port;
        });
        if (!seen && kept.size() < IceCode::kMaxCandidates)
            kept.push_back(std::move(c));
    }
    candidates = std::move(kept);
}

// The common CRC-32 of zlib and PNG, computed bit by bit without a table. Empty input gives 0.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // Subtracting the lowest bit from 0 gives all ones or all zeros, which applies the
        // polynomial only when that bit is set.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Uses the digits of the code itself, so both sides get the same text from the same bytes.
std::string IceCode::UfragText() const {
    return ToDigits(ufrag.data(), ufrag.size());
}

std::string IceCode::PasswordText() const {
    return ToDigits(password.data(), password.size());
}

std::vector<std::string> CodeLines(const IceCode& code) {
    const std::vector<std::uint8_t> bytes = Encode(code);
    const std::string digits = ToDigits(bytes.data(), bytes.size());
    // Rounded up: 70 digits make (70 + 31) / 32 = 3 lines, with 32, 32 and 6 digits.
    const int count = static_cast<int>((digits.size() + kLineData - 1) / kLineData);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string body;
        body += code.role == IceCode::Role::Invitation ? 'I' : 'R';
        // Number and total take one digit each, and the highest digit is 31, so a code has to fit
        // in 31 lines.
        body += kDigits[i + 1];
        body += kDigits[count];
        body += digits.substr(static_cast<std::size_t>(i) * kLineData, kLineData);
        lines.push_back(std::string(kMarker) + body + LineCheck(body));
    }
    return lines;
}

// Gathers what lines it can find, then reports the first fault that applies, in the order mixed,
// damaged, missing, unfit, newer. Text between the lines and the order of the lines do not matter.
// The code is set only when the fault is None.
CodeReading ReadCode(std::string_view text) {
    CodeReading out;
    if (text.size() > kMaxCodeText)
        return out;
    const std::vector<std::string_view> words = Words(text);
    // Sorted by line number, which puts the digits in order when they are joined below.
    std::map<int, Line> lines;
    std::vector<int> damaged;
    bool mixed = false;
    char role = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!IsMarked(words[i]) || words[i].size() <= kMarker.size())
            continue;
        // A chat may have broken a line in two or three: the words after it complete it.
        std::string joined(words[i]);
        std::optional<Line> line;
        std::size_t used = 0;
        for (std::size_t k = 0;; ++k) {
            line = ReadLine(joined);
            // Up to three following words are added, with a new attempt after each. It ends early
            // at a line that reads, at the end of the text, at the next marked word, or when the
            // result would be longer than a full line.
            if (line || k == 3 || i + k + 1 >= words.size() || IsMarked(words[i + k + 1]) ||
                joined.size() + words[i + k + 1].size() > kFullLine) {
                used = k;
                break;
            }
            joined += words[i + k + 1];
        }
        if (!line) {
            // Damaged: its number, when that much is readable.
            const int number =
                joined.size() > kMarker.size() + 1 ? DigitValue(joined[kMarker.size() + 1]) : -1;
            const int count =
                joined.size() > kMarker.size() + 2 ? DigitValue(joined[kMarker.size() + 2]) : -1;
            if (number >= 1 && count >= number) {
                damaged.push_back(number);
                // Taken from the damaged line so that the message can still say "of %2" when no
                // line was whole.
                out.count = std::max(out.count, count);
            } else if (joined.size() >= kHeader + kCheck) {
                // 0 stands for a damaged line whose number cannot be read.
                damaged.push_back(0);
            }
            continue;
        }
        // Steps over the words that were joined to this line.
        i += used;
        if ((role != 0 && line->role != role) || (out.count != 0 && line->count != out.count))
            mixed = true;
        role = line->role;
        out.count = line->count;
        // The first copy of a line is kept. The same line pasted twice does no harm, but one
        // number with two different contents means two codes.
        const auto [at, added] = lines.emplace(line->number, *line);
        if (!added && at->second.data != line->data)
            mixed = true;
    }
    if (mixed) {
        out.fault = CodeFault::Mixed;
        return out;
    }
    // A damaged copy does not count when the same line was also read whole. The 0 entries stay,
    // since no line has that number.
    damaged.erase(
        std::remove_if(damaged.begin(), damaged.end(), [&](int n) { return lines.count(n) != 0; }),
        damaged.end());
    if (!damaged.empty()) {
        std::sort(damaged.begin(), damaged.end());
        damaged.erase(std::unique(damaged.begin(), damaged.end()), damaged.end());
        out.fault = CodeFault::Damaged;
        out.lines = damaged;
        // After sorting, a 0 is in front. The list would then be incomplete, so it is emptied and
        // CodeFaultText uses its sentence without numbers.
        if (out.lines.front() == 0)
            out.lines.clear();
        return out;
    }
    if (lines.empty())
        return out;  // NoCode
    for (int n = 1; n <= out.count; ++n) {
        if (lines.count(n) == 0)
            out.lines.push_back(n);
    }
    if (!out.lines.empty()) {
        out.fault = CodeFault::Missing;
        return out;
    }
    std::string digits;
    for (const auto& [n, line] : lines) digits += line.data;
    const auto bytes = FromDigits(digits);
    // The size is tested first, so that subtracting the 4 bytes of the CRC cannot wrap. Lines from
    // two codes can each pass their own check and agree in role and count; the CRC over the whole
    // tells them apart.
    if (!bytes || bytes->size() < 6 ||
        Crc32(bytes->data(), bytes->size() - 4) !=
            (static_cast<std::uint32_t>((*bytes)[bytes->size() - 4]) |
             static_cast<std::uint32_t>((*bytes)[bytes->size() - 3]) << 8 |
             static_cast<std::uint32_t>((*bytes)[bytes->size() - 2]) << 16 |
             static_cast<std::uint32_t>((*bytes)[bytes->size() - 1]) << 24)) {
        out.fault = CodeFault::Unfit;
        return out;
    }
    // After the CRC, so that a damaged byte is not taken for another version, and before Decode,
    // which knows this layout only.
    if ((*bytes)[0] != kVersion) {
        out.fault = CodeFault::Newer;
        return out;
    }
    out.code = Decode(*bytes);
    // The role is written twice, as a letter in each line and as a byte in the code; the two must
    // agree.
    const char expected = out.code && out.code->role == IceCode::Role::Invitation ? 'I' : 'R';
    if (!out.code || expected != role) {
        // Decode may have succeeded with the wrong role, so its result is taken back.
        out.code.reset();
        out.fault = CodeFault::Unfit;
        return out;
    }
    out.fault = CodeFault::None;
    return out;
}

std::string CodeFaultText(const CodeReading& reading, Language language) {
    // The line numbers, "1, 2 and 3" in the language's words.
    const std::vector<int>& lines = reading.lines;
    // Built up from the left: "1", then "1, 2", then both put into the translated "%1 and %2" for
    // "1, 2 and 3".
    std::string listed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string number = std::to_string(lines[i]);
        if (i == 0)
            listed = number;
        else if (i + 1 == lines.size())
            listed = Say(language, TABRILLO_TEXT("IceCode", "%1 and %2"), {listed, number});
        else
            listed += ", " + number;
    }
    // The number of lines listed, by which SayN picks the singular or plural sentence; it is not
    // the code's total.
    const int n = static_cast<int>(lines.size());
    const std::string count = std::to_string(reading.count);
    // Without a known total, the sentences that leave out "of %2" are used.
    const bool of = reading.count > 0;
    switch (reading.fault) {
        case CodeFault::None:
            return {};
        case CodeFault::NoCode:
            return Say(language, TABRILLO_TEXT("IceCode", "The text holds no code."));
        case CodeFault::Damaged:
            if (lines.empty())
                return Say(language,
                           TABRILLO_TEXT("IceCode",
                                         "A line of the code is damaged: a character was changed, "
                                         "added or left out. Paste the code again as it was sent."));
            return SayN(language,
                        of ? TABRILLO_TEXT_N("IceCode",
                                             "Lines %1 of %2 of the code are damaged: a character "
                                             "was changed, added or left out. Paste the code again "
                                             "as it was sent.",
                                             "Line %1 of %2 of the code is damaged: a character was "
                                             "changed, added or left out. Paste the code again as "
                                             "it was sent.")
                           : TABRILLO_TEXT_N("IceCode",
                                             "Lines %1 of the code are damaged: a character was "
                                             "changed, added or left out. Paste the code again as "
                                             "it was sent.",
                                             "Line %1 of the code is damaged: a character was "
                                             "changed, added or left out. Paste the code again as "
                                             "it was sent."),
                        n, {listed, count});
        case CodeFault::Missing:
            return SayN(language,
                        of ? TABRILLO_TEXT_N("IceCode",
                                             "Lines %1 of %2 of the code are missing. Paste every "
                                             "line of the code.",
                                             "Line %1 of %2 of the code is missing. Paste every "
                                             "line of the code.")
                           : TABRILLO_TEXT_N("IceCode",
                                             "Lines %1 of the code are missing. Paste every line "
                                             "of the code.",
                                             "Line %1 of the code is missing. Paste every line of "
                                             "the code."),
                        n, {listed, count});
        case CodeFault::Mixed:
            return Say(language, TABRILLO_TEXT("IceCode",
                                               "The text holds lines of more than one code. Paste "
                                               "one code only."));
        case CodeFault::Unfit:
            return Say(language, TABRILLO_TEXT("IceCode",
                                               "The lines of the code do not belong together: some "
                                               "come from another code. Paste one code whole."));
        case CodeFault::Newer:
            return Say(language, TABRILLO_TEXT("IceCode",
                                               "This code comes from a newer version of Tabrillo, "
                                               "which this one cannot read."));
    }
    return {};
}

}  // namespace tabrillo
