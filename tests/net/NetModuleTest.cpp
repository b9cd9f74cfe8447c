// The network libraries come from a module loaded on first use: a process that has not used
// them has none of them mapped, and the loaded module serves a working agent.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include "net/NetLibraries.h"

namespace tabrillo {
namespace {

bool Mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("/" + library) != std::string::npos)
            return true;
    }
    return false;
}

TEST(NetModuleTest, TheLibrariesAreMappedOnlyOnceTheModuleIsLoaded) {
    const std::vector<std::string> libraries = {"libtabrillo-net.so", "libnice.so.10",
                                                "libsecret-1.so.0", "libminiupnpc.so.17",
                                                "libnatpmp.so.1"};
    // Made as the program makes them at start-up: nothing is loaded yet.
    const auto mapper = LoadedRouterMapper();
    const auto store = LoadedSecretStore();
    for (const std::string& library : libraries) EXPECT_FALSE(Mapped(library)) << library;

    std::mutex mutex;
    std::condition_variable changed;
    bool gathered = false;
    std::string ended;
    IceConfig config;
    config.localAddresses = {"127.0.0.1"};
    IIceAgent::Events events;
    events.gathered = [&] {
        std::lock_guard lock(mutex);
        gathered = true;
        changed.notify_all();
    };
    events.ended = [&](const std::string& why) {
        std::lock_guard lock(mutex);
        ended = why;
        changed.notify_all();
    };
    const auto agent = LoadedIceAgent(true, config, events);
    for (const std::string& library : libraries) EXPECT_TRUE(Mapped(library)) << library;
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(60), [&] { return gathered || !ended.empty(); });
        ASSERT_TRUE(gathered) << ended;
    }
    const IceCode code = agent->LocalCode();
    ASSERT_FALSE(code.candidates.empty());
    EXPECT_EQ(code.candidates.front().address, "127.0.0.1");
}

}  // namespace
}  // namespace tabrillo
