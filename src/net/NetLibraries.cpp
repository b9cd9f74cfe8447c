#include "net/NetLibraries.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <mutex>
#include <vector>

namespace tabrillo {

namespace {

std::string ProgramFolder() {
    char path[PATH_MAX];
    // readlink writes no terminating zero, so the path is built from the returned length instead
    // of being read as a C string.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    const std::string exe(path, static_cast<std::size_t>(n));
    const std::size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string(".") : exe.substr(0, slash);
}

struct Loaded {
    const NetLibraries* libraries = nullptr;
    std::string error;
};

Loaded Load() {
    // Beside the program in the build tree; where the prefix keeps it once installed; beside
    // the build's programs for the tests, which lie in a folder next to theirs.
    const std::string folder = ProgramFolder();
    // Tried in this order, and the first file that exists decides the outcome.
    const std::vector<std::string> places = {
        folder + "/" + kNetLibrariesFile,
        folder + "/" TABRILLO_NETLIB_FROM_BIN "/" + kNetLibrariesFile,
        folder + "/../bin/" + kNetLibrariesFile,
    };
    Loaded loaded;
    for (const std::string& place : places) {
        // Only an absent file moves the search on. One that exists but fails to load, or has
        // another version, ends it with an error, so a later place is not tried.
        if (::access(place.c_str(), F_OK) != 0)
            continue;
        // Never unloaded: its threads and the objects it made may outlive any owner.
        void* handle = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            loaded.error = std::string("cannot load ") + ::dlerror();
            return loaded;
        }
        using Entry = const NetLibraries* (*)();
        // RTLD_LOCAL keeps the module's symbols out of the global scope, so its entry is looked up
        // through the handle. The version is compared before any function pointer in the table is
        // used, as a table of another build may be laid out differently.
        const auto entry = reinterpret_cast<Entry>(::dlsym(handle, kNetLibrariesEntry));
        const NetLibraries* libraries = entry != nullptr ? entry() : nullptr;
        if (libraries == nullptr || libraries->version != kNetLibrariesVersion) {
            loaded.error = place + " belongs to another build of Tabrillo";
            return loaded;
        }
        loaded.libraries = libraries;
        return loaded;
    }
    loaded.error = std::string("the network module ") + kNetLibrariesFile + " is missing beside " +
                   folder;
    return loaded;
}

// Loads the module at the first Add, on the mapping worker's thread.
class LazyMapper final : public IPortMapper {
  public:
    using Make = std::unique_ptr<IPortMapper> (*)(const NetLibraries&, PortMap::Protocol);
    LazyMapper(Make make, PortMap::Protocol protocol) : make_(make), protocol_(protocol) {}

    MapOutcome Add(std::uint16_t internalPort, std::uint32_t leaseSeconds) override {
        // After a failed load real_ stays empty, so a later Add asks again, but it gets the same
        // remembered error without another search of the disk.
        if (!real_) {
            std::string error;
            const NetLibraries* libraries = LoadNetLibraries(&error);
            if (libraries == nullptr) {
                MapOutcome out;
                out.failure = MapFailure::RouterError;
                out.detail = error;
                return out;
            }
            real_ = make_(*libraries, protocol_);
        }
        return real_->Add(internalPort, leaseSeconds);
    }
    MapOutcome Renew(const PortMap& map, std::uint32_t leaseSeconds) override {
        // A mapping to renew comes from an Add that succeeded, which has set real_. Without one
        // the default outcome is returned, with ok false.
        return real_ ? real_->Renew(map, leaseSeconds) : MapOutcome{};
    }
    void Remove(const PortMap& map) override {
        if (real_)
            real_->Remove(map);
    }

  private:
    Make make_;
    PortMap::Protocol protocol_;
    std::unique_ptr<IPortMapper> real_;
};

// In place of an agent when the module cannot be loaded: it ends at once, saying why.
class NoAgent final : public IIceAgent {
  public:
    // The ended callback runs inside this constructor, thus before LoadedIceAgent has returned the
    // agent: a handler must not count on its caller already holding the pointer.
    explicit NoAgent(const IIceAgent::Events& events, const std::string& why) {
        if (events.ended)
            events.ended(why);
    }
    IceCode LocalCode() const override { return {}; }
    bool Gathered() const override { return false; }
    void SetRemote(const IceCode&) override {}
    bool Connected() const override { return false; }
    bool Write(std::string_view) override { return false; }
    std::string Read(std::size_t) override { return {}; }
    IceRoute Route() const override { return {}; }
    int Pairs() const override { return 0; }
};

// Loads the module at the first question; the module's store answers on its own thread, this
// one's refusal at once.
class LazyStore final : public ISecretStore {
  public:
    void Lookup(const std::string& server, const std::string& user, Done done) override {
        // Real only borrows done, and the move happens after it has returned a store. When it
        // returns null it may already have called done with the reason, so nothing more is called
        // here.
        if (ISecretStore* store = Real(done))
            store->Lookup(server, user, std::move(done));
    }
    void Store(const std::string& server, const std::string& user, const std::string& password,
               Done done) override {
        if (ISecretStore* store = Real(done))
            store->Store(server, user, password, std::move(done));
    }

  private:
    ISecretStore* Real(const Done& done) {
        if (!real_) {
            std::string error;
            const NetLibraries* libraries = LoadNetLibraries(&error);
            if (libraries == nullptr) {
                done(false, "there is no secret store: " + error);
                return nullptr;
            }
            real_ = libraries->secretStore();
        }
        return real_.get();
    }
    std::unique_ptr<ISecretStore> real_;
};

}  // namespace

const NetLibraries* LoadNetLibraries(std::string* error) {
    static std::once_flag once;
    static Loaded loaded;
    // Threads that arrive during the first load wait for it to finish, and afterwards loaded is
    // only read. A failure is kept as well: a module put in place later is not noticed until the
    // program restarts.
    std::call_once(once, [] { loaded = Load(); });
    if (loaded.libraries == nullptr && error != nullptr)
        *error = loaded.error;
    return loaded.libraries;
}

std::unique_ptr<IPortMapper> LoadedRouterMapper(PortMap::Protocol protocol) {
    // The lambda captures nothing, so it converts to the plain function pointer that Make is; the
    // protocol travels separately and comes back as p.
    return std::make_unique<LazyMapper>(
        [](const NetLibraries& l, PortMap::Protocol p) { return l.routerMapper(p); }, protocol);
}

std::unique_ptr<IPortMapper> LoadedPinholeMapper() {
    // Pinholes take no protocol: the lambda ignores its second argument, and Tcp merely fills the
    // constructor's parameter.
    return std::make_unique<LazyMapper>(
        [](const NetLibraries& l, PortMap::Protocol) { return l.pinholeMapper(); },
        PortMap::Protocol::Tcp);
}

std::unique_ptr<IIceAgent> LoadedIceAgent(bool controlling, IceConfig config,
                                          IIceAgent::Events events) {
    std::string error;
    // The config and events are moved only on the path that returns here, so the fallback below
    // still has its callbacks to report through.
    if (const NetLibraries* libraries = LoadNetLibraries(&error))
        return libraries->iceAgent(controlling, std::move(config), std::move(events));
    return std::make_unique<NoAgent>(events, "The code route cannot work: " + error + ".");
}

std::unique_ptr<ISecretStore> LoadedSecretStore() {
    return std::make_unique<LazyStore>();
}

}  // namespace tabrillo
