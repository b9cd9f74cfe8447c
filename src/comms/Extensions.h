#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrillo {

// What this program speaks beyond the plain lines and frames. An offered extension is used on a
// connection only when both sides named it in their offer; one that is not offered needs no
// agreement (the plain peer cannot tell it is there) and is on whenever it is enabled here.
// New work adds a value here and a row to kExtensions, nothing else.
enum class Extension : std::uint8_t {
    Resume,   // pick a game up again after a lost link
    Checked,  // a checksum in every modem data frame's check field
    Actions,  // the table-action command words (counters, tokens, face-down cards, ...)
    Sync,     // one order for both tables, table checks, keep-alive, the game's secret
    Codes,    // the code route: ICE through both routers, set up by two pasted codes
    Chance,   // random results drawn by both programs (needs Sync too)
};

struct ExtensionInfo {
    Extension id;
    const char* name;  // on the wire and in the switches; lower case, no spaces
    bool offered;
};

inline constexpr ExtensionInfo kExtensions[] = {
    {Extension::Resume, "resume", true},
    {Extension::Checked, "checked", false},
    {Extension::Actions, "actions", true},
    {Extension::Sync, "sync", true},
    {Extension::Codes, "codes", true},
    {Extension::Chance, "chance", true},
};

std::optional<Extension> ExtensionNamed(std::string_view name);
const char* ExtensionName(Extension e);
bool IsOffered(Extension e);

class ExtensionSet {
  public:
    ExtensionSet() = default;
    static ExtensionSet All();
    static ExtensionSet None() { return ExtensionSet(); }

    bool Has(Extension e) const { return (bits_ & Bit(e)) != 0; }
    bool Empty() const { return bits_ == 0; }
    void Add(Extension e) { bits_ |= Bit(e); }
    void Remove(Extension e) { bits_ &= ~Bit(e); }
    ExtensionSet Intersect(ExtensionSet other) const { return ExtensionSet(bits_ & other.bits_); }
    // The members that are offered to a peer.
    ExtensionSet Offered() const;
    // Names in the order of kExtensions, separated by single spaces.
    std::string Names() const;
    bool operator==(const ExtensionSet&) const = default;

  private:
    explicit ExtensionSet(std::uint32_t bits) : bits_(bits) {}
    static std::uint32_t Bit(Extension e) { return 1u << static_cast<unsigned>(e); }
    std::uint32_t bits_ = 0;
};

// Reads a switch value: "all", "none", or names separated by commas or spaces, each either
// "name" (on) or "-name" (off). A value that starts with a bare name starts from none, one that
// starts with "-name" from all; "all" and "none" may also appear later and reset. Unknown names
// are left out and listed in unknown.
ExtensionSet ParseExtensionSwitch(std::string_view spec, std::vector<std::string>* unknown);

// The program's extensions from its arguments and the TABRILLO_EXTENSIONS value (env may be
// null): all by default; the environment, then "--extensions=LIST" (or "--extensions LIST")
// and "--no-extensions" in argument order, each override what came before. Problems go to
// warnings, one line each.
ExtensionSet ExtensionsAtStartup(const std::vector<std::string>& args, const char* env,
                                 std::vector<std::string>* warnings);

}  // namespace tabrillo
