#pragma once

#include <memory>

#include "net/PortMap.h"

namespace tabrillo {

// Asks the home router through UPnP IGD and, where no Internet Gateway Device answers,
// NAT-PMP. Every call gives up after a few seconds. Not thread-safe: one worker thread uses it.
class RouterPortMapper : public IPortMapper {
  public:
    RouterPortMapper();
    ~RouterPortMapper() override;

    MapOutcome Add(std::uint16_t internalPort, std::uint32_t leaseSeconds) override;
    MapOutcome Renew(const PortMap& map, std::uint32_t leaseSeconds) override;
    void Remove(const PortMap& map) override;

  private:
    struct Igd;
    enum class Search { Found, NotConnected, None };
    Search FindIgd();
    MapOutcome AddUpnp(std::uint16_t port, std::uint32_t leaseSeconds);

    std::unique_ptr<Igd> igd_;  // the gateway device found last, kept for renewal and removal
};

}  // namespace tabrillo
