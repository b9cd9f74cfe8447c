/*
 * Looks extensions up by name or id in the kExtensions table and builds sets of them from switch
 * text. ExtensionsAtStartup hands each environment or argument value to ParseExtensionSwitch,
 * whose result replaces the set built so far. The lookups go through the table row by row and
 * compare names exactly, case included.
 */
#include "comms/Extensions.h"

namespace tabrillo {

std::optional<Extension> ExtensionNamed(std::string_view name) {
    for (const ExtensionInfo& info : kExtensions) {
        if (name == info.name)
            return info.id;
    }
    return std::nullopt;
}

const char* ExtensionName(Extension e) {
    for (const ExtensionInfo& info : kExtensions) {
        if (info.id == e)
            return info.name;
    }
    // Reached only for a value that has no row in kExtensions.
    return "";
}

bool IsOffered(Extension e) {
    for (const ExtensionInfo& info : kExtensions) {
        if (info.id == e)
            return info.offered;
    }
    return false;
}

ExtensionSet ExtensionSet::All() {
    ExtensionSet set;
    for (const ExtensionInfo& info : kExtensions) set.Add(info.id);
    return set;
}

// With everything enabled this gives resume and actions; checked is dropped, as its row is not
// marked offered.
ExtensionSet ExtensionSet::Offered() const {
    ExtensionSet set;
    for (const ExtensionInfo& info : kExtensions) {
        if (info.offered && Has(info.id))
            set.Add(info.id);
    }
    return set;
}

std::string ExtensionSet::Names() const {
    std::string names;
    for (const ExtensionInfo& info : kExtensions) {
        if (!Has(info.id))
            continue;
        if (!names.empty())
            names += ' ';
        names += info.name;
    }
    return names;
}

ExtensionSet ParseExtensionSwitch(std::string_view spec, std::vector<std::string>* unknown) {
    ExtensionSet set;
    bool first = true;
    size_t pos = 0;
    while (pos < spec.size()) {
        // Either separator ends an item, so "resume, actions" has an empty item between the comma
        // and the space, which is skipped below without using up first.
        const size_t end = spec.find_first_of(", ", pos);
        const std::string_view item =
            spec.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? spec.size() : end + 1;
        if (item.empty())
            continue;
        const bool off = item.front() == '-';
        const std::string_view name = off ? item.substr(1) : item;
        // Only the first item picks the starting set: "-checked" leaves resume and actions on,
        // while "resume,-checked" starts empty and ends with resume alone.
        if (first && off)
            set = ExtensionSet::All();
        first = false;
        if (name == "all" && !off) {
            set = ExtensionSet::All();
        } else if (name == "none" && !off) {
            set = ExtensionSet::None();
        } else if (const auto e = ExtensionNamed(name)) {
            if (off) {
                set.Remove(*e);
            } else {
                set.Add(*e);
            }
        } else if (unknown != nullptr) {
            unknown->emplace_back(name);
        }
    }
    return set;
}

ExtensionSet ExtensionsAtStartup(const std::vector<std::string>& args, const char* env,
                                 std::vector<std::string>* warnings) {
    ExtensionSet set = ExtensionSet::All();
    auto apply = [&](std::string_view spec, const std::string& where) {
        std::vector<std::string> unknown;
        // The parsed set replaces the old one rather than adding to it: "resume" in the
        // environment followed by "--extensions=actions" leaves only actions.
        set = ParseExtensionSwitch(spec, &unknown);
        if (warnings == nullptr)
            return;
        for (const std::string& name : unknown) {
            warnings->push_back("unknown extension \"" + name + "\" in " + where +
                                " (known: " + ExtensionSet::All().Names() + ")");
        }
    };
    if (env != nullptr && *env != '\0')  // set but empty counts as not set
        apply(env, "TABRILLO_EXTENSIONS");
    constexpr std::string_view kSpecOption = "--extensions=";
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--no-extensions") {
            set = ExtensionSet::None();
        } else if (arg.rfind(kSpecOption, 0) == 0) {
            apply(std::string_view(arg).substr(kSpecOption.size()), "--extensions");
        } else if (arg == "--extensions" && i + 1 < args.size()) {
            // Stepping i over the value keeps it from being read as an option of its own.
            apply(args[++i], "--extensions");
        }
    }
    return set;
}

}  // namespace tabrillo
