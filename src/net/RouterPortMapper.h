#pragma once

#include <memory>

#include "net/PortMap.h"

namespace tabrillo {

// Asks the home router through UPnP IGD and, where no Internet Gateway Device answers,
// NAT-PMP, for ports of one protocol. Every call gives up after a few seconds. Not thread-safe:
// one worker thread uses it.
class RouterPortMapper : public IPortMapper {
  public:
    explicit RouterPortMapper(PortMap::Protocol protocol = PortMap::Protocol::Tcp);
    ~RouterPortMapper() override;

    MapOutcome Add(std::uint16_t internalPort, std::uint32_t leaseSeconds) override;
    MapOutcome Renew(const PortMap& map, std::uint32_t leaseSeconds) override;
    void Remove(const PortMap& map) override;

  private:
    struct Igd;
    enum class Search { Found, NotConnected, None };
    Search FindIgd();
    MapOutcome AddUpnp(std::uint16_t port, std::uint32_t leaseSeconds);

    PortMap::Protocol protocol_;
    std::unique_ptr<Igd> igd_;  // the gateway device found last, kept for renewal and removal
};

// Asks the home router for an IPv6 pinhole (UPnP IGD v2, WANIPv6FirewallControl): calls from
// anywhere to this computer's global IPv6 address on the port are let in. The mapping's outside
// address is that IPv6 address. Not thread-safe: one worker thread uses it.
class PinholeMapper : public IPortMapper {
  public:
    PinholeMapper();
    ~PinholeMapper() override;

    MapOutcome Add(std::uint16_t internalPort, std::uint32_t leaseSeconds) override;
    MapOutcome Renew(const PortMap& map, std::uint32_t leaseSeconds) override;
    void Remove(const PortMap& map) override;

  private:
    struct Igd;
    bool FindIgd();
    std::unique_ptr<Igd> igd_;
};

}  // namespace tabrillo
