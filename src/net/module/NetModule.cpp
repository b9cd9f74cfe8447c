// The entry point of libtabrillo-net.so, the module that holds the network libraries.
#include "net/NetLibraries.h"
#include "net/RouterPortMapper.h"

namespace {

using namespace tabrillo;

// Each factory call makes a new object, and the returned unique_ptr passes its ownership to the
// caller.
const NetLibraries kLibraries{
    kNetLibrariesVersion,
    [](PortMap::Protocol protocol) -> std::unique_ptr<IPortMapper> {
        return std::make_unique<RouterPortMapper>(protocol);
    },
    []() -> std::unique_ptr<IPortMapper> { return std::make_unique<PinholeMapper>(); },
    [](bool controlling, IceConfig config,
       IIceAgent::Events events) -> std::unique_ptr<IIceAgent> {
        return std::make_unique<IceAgent>(controlling, std::move(config), std::move(events));
    },
    []() -> std::unique_ptr<ISecretStore> { return std::make_unique<SecretStore>(); },
};

}  // namespace

// C linkage keeps the symbol's name unmangled, so it can be looked up by this exact name. The
// table is static: the caller must not free it.
extern "C" __attribute__((visibility("default"))) const NetLibraries* tabrillo_net_libraries() {
    return &kLibraries;
}
