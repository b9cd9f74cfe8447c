#pragma once

#include <memory>
#include <string>

#include "net/PortMap.h"
#include "net/ice/IceAgent.h"
#include "net/secret/SecretStore.h"

namespace tabrillo {

// The router's port mapping (libminiupnpc, libnatpmp), the code route's ICE (libnice) and the
// desktop's secret store (libsecret) pull in some forty libraries. They live in a module of
// their own, libtabrillo-net.so, loaded the first time one of them is used: the program starts
// and shows its window without them.
struct NetLibraries {
    // kNetLibrariesVersion of the module's build; a module of another build is not used.
    int version;
    std::unique_ptr<IPortMapper> (*routerMapper)(PortMap::Protocol protocol);
    std::unique_ptr<IPortMapper> (*pinholeMapper)();
    std::unique_ptr<IIceAgent> (*iceAgent)(bool controlling, IceConfig config,
                                           IIceAgent::Events events);
    std::unique_ptr<ISecretStore> (*secretStore)();
};
inline constexpr int kNetLibrariesVersion = 1;
// The module's one entry point.
inline constexpr const char* kNetLibrariesEntry = "tabrillo_net_libraries";
inline constexpr const char* kNetLibrariesFile = "libtabrillo-net.so";

// Loads the module once, from any thread; nullptr (and *error) when it cannot be used.
const NetLibraries* LoadNetLibraries(std::string* error);

// Each loads the module when first asked to do something, not when made. Without the module
// they fail with the reason: a mapping the router refused with it as the router's words, an
// agent that ends at once, a store that has no password.
std::unique_ptr<IPortMapper> LoadedRouterMapper(PortMap::Protocol protocol = PortMap::Protocol::Tcp);
std::unique_ptr<IPortMapper> LoadedPinholeMapper();
std::unique_ptr<IIceAgent> LoadedIceAgent(bool controlling, IceConfig config,
                                          IIceAgent::Events events);
std::unique_ptr<ISecretStore> LoadedSecretStore();

}  // namespace tabrillo
