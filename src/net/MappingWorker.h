#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "net/PortMap.h"
#include "net/PortMapPlan.h"

namespace tabrillo {

// Runs a PortMapPlan against a router on a thread of its own, so that no call to the router
// ever blocks the caller. Every member returns at once.
class MappingWorker {
  public:
    // Called on the worker thread after each change of status; it must return quickly.
    using StatusCallback = std::function<void()>;
    // How long destruction waits for the router to take back the mapping.
    static constexpr std::chrono::seconds kExitWait{5};

    MappingWorker(std::unique_ptr<IPortMapper> mapper, StatusCallback onStatus,
                  std::uint32_t leaseSeconds = PortMapPlan::kLeaseSeconds);
    // Removes whatever the router holds for us, waiting for that at most kExitWait.
    ~MappingWorker();
    MappingWorker(const MappingWorker&) = delete;
    MappingWorker& operator=(const MappingWorker&) = delete;

    void Want(std::uint16_t port);
    void Release();
    PortMapPlan::Status Status() const;

  private:
    struct Shared;
    static void Run(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    std::thread thread_;
};

}  // namespace tabrillo
