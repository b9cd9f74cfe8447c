#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "net/PortMap.h"

namespace tabrillo {

// Decides what to ask the router and when: one mapping for the port that is wanted, renewed at
// half its lease, removed when it is no longer wanted. No threads and no clock of its own; the
// worker feeds it the time.
class PortMapPlan {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;
    static constexpr std::uint32_t kLeaseSeconds = 3600;
    // A renewal that failed is tried again after this long, while the old lease may still run.
    static constexpr std::chrono::seconds kRetryRenewal{60};

    explicit PortMapPlan(std::uint32_t leaseSeconds = kLeaseSeconds) : lease_(leaseSeconds) {}

    struct Job {
        enum class Kind { Add, Renew, Remove };
        Kind kind = Kind::Add;
        std::uint16_t port = 0;  // Add
        PortMap map;             // Renew, Remove
    };
    struct Status {
        enum class State { Off, Asking, Open, Failed };
        State state = State::Off;
        std::string line;  // "" when Off; in English
        std::optional<PortMap> open;
        std::uint16_t port = 0;            // the port wanted, when not Off
        std::optional<MapOutcome> failed;  // when Failed
        // line in the given language; the window thread asks for it in the user's.
        std::string Line(Language language) const;
    };

    // A mapping for port is wanted (0: none). A port that failed is not asked for again until
    // another one was wanted.
    void Want(std::uint16_t port);
    void Release();
    // The job to run now, if any; it counts as running until Finished.
    std::optional<Job> Next(TimePoint now);
    // outcome is not read for a Remove.
    void Finished(const Job& job, const MapOutcome& outcome, TimePoint now);
    // When the next renewal falls due; nullopt when none is planned.
    std::optional<TimePoint> WakeAt() const;
    const Status& status() const { return status_; }
    // The router holds nothing of ours and nothing is under way.
    bool Settled() const { return !held_ && !running_; }
    std::uint32_t lease() const { return lease_; }

  private:
    void UpdateStatus();
    std::chrono::seconds RenewalDelay(std::uint32_t grantedSeconds) const;

    std::uint32_t lease_;
    std::optional<std::uint16_t> wanted_;
    std::optional<PortMap> held_;
    bool running_ = false;
    std::optional<std::uint16_t> failedFor_;
    std::optional<MapOutcome> failure_;  // the last failure for the wanted port
    TimePoint renewAt_{};
    Status status_;
};

}  // namespace tabrillo
