#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "net/PortMap.h"

namespace tabrillo::testing {

// A router in memory: answers every request with the outcome set last, records what it was
// asked, and lets a test wait for the n-th request. Called on the mapping worker's thread.
class FakeRouter : public IPortMapper {
  public:
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::string> calls;  // "add 5555 3600", "renew 5555", "remove 5555"
        MapOutcome answer;
        bool hold = false;  // while true, requests wait
    };
    explicit FakeRouter(Shared& shared) : s_(shared) {}

    static MapOutcome Opened(std::uint16_t port, std::string external = "11.22.33.1",
                             std::uint32_t lease = 3600) {
        MapOutcome out;
        out.ok = true;
        out.map.method = PortMap::Method::Upnp;
        out.map.internalPort = port;
        out.map.externalPort = port;
        out.map.externalAddress = std::move(external);
        out.map.leaseSeconds = lease;
        return out;
    }
    static MapOutcome Refused(MapFailure failure, std::string detail = {}) {
        MapOutcome out;
        out.failure = failure;
        out.detail = std::move(detail);
        return out;
    }

    MapOutcome Add(std::uint16_t port, std::uint32_t lease) override {
        return Answer("add " + std::to_string(port) + " " + std::to_string(lease), port);
    }
    MapOutcome Renew(const PortMap& map, std::uint32_t) override {
        return Answer("renew " + std::to_string(map.internalPort), map.internalPort);
    }
    void Remove(const PortMap& map) override {
        Answer("remove " + std::to_string(map.externalPort), map.internalPort);
    }

  private:
    MapOutcome Answer(const std::string& call, std::uint16_t port) {
        std::unique_lock lock(s_.mutex);
        s_.changed.wait(lock, [&] { return !s_.hold; });
        s_.calls.push_back(call);
        s_.changed.notify_all();
        MapOutcome out = s_.answer;
        if (out.ok) {
            out.map.internalPort = port;
            out.map.externalPort = port;
        }
        return out;
    }
    Shared& s_;
};

}  // namespace tabrillo::testing
