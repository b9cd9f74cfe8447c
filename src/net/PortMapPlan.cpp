/*
 * Turns the wish for one port into a chain of single jobs whose outcomes decide what comes next.
 * Want and Release only record the wish. Next compares it with the mapping held and hands out at
 * most one job, and Finished must report that job before Next gives another. The status is rebuilt
 * from these fields after every change of wish or outcome.
 */
#include "net/PortMapPlan.h"

#include <algorithm>

namespace tabrillo {

void PortMapPlan::Want(std::uint16_t port) {
    if (port == 0) {
        Release();
        return;
    }
    // Wanting the same port again keeps its failure on record, so repeated calls don't restart a
    // failed Add. Release clears the record, so the same port can then be tried anew.
    if (wanted_ != port) {
        failedFor_.reset();
        failure_.reset();
    }
    wanted_ = port;
    UpdateStatus();
}

void PortMapPlan::Release() {
    wanted_.reset();
    failedFor_.reset();
    failure_.reset();
    UpdateStatus();
}

std::optional<PortMapPlan::Job> PortMapPlan::Next(TimePoint now) {
    if (running_)
        return std::nullopt;
    std::optional<Job> job;
    // A mapping for another port goes first: holding 5555 while 6000 is wanted gives Remove for
    // 5555, then, once that is finished, Add for 6000.
    if (held_ && (!wanted_ || held_->internalPort != *wanted_)) {
        job = Job{Job::Kind::Remove, held_->internalPort, *held_};
    } else if (wanted_ && !held_ && failedFor_ != wanted_) {
        job = Job{Job::Kind::Add, *wanted_, {}};
    } else if (held_ && held_->leaseSeconds > 0 && now >= renewAt_) {
        job = Job{Job::Kind::Renew, held_->internalPort, *held_};
    }
    running_ = job.has_value();
    return job;
}

std::chrono::seconds PortMapPlan::RenewalDelay(std::uint32_t grantedSeconds) const {
    // The router's grant can shorten the delay but not stretch it: with a lease of 3600, a grant
    // of 7200 renews after 1800 seconds, and a grant of 6 after 5.
    const std::uint32_t lease = std::min(grantedSeconds, lease_);
    // Never a tight loop, even for a router that grants only seconds.
    return std::chrono::seconds(std::max<std::uint32_t>(lease / 2, 5));
}

void PortMapPlan::Finished(const Job& job, const MapOutcome& outcome, TimePoint now) {
    running_ = false;
    switch (job.kind) {
        case Job::Kind::Remove:
            // Removed, or at worst left to run out its lease.
            held_.reset();
            break;
        case Job::Kind::Add:
        case Job::Kind::Renew:
            if (outcome.ok) {
                // Kept even if the wish changed while the job ran; Next then sees the mismatch and
                // removes it.
                held_ = outcome.map;
                renewAt_ = now + RenewalDelay(outcome.map.leaseSeconds);
                if (wanted_ == job.port)
                    failure_.reset();
            } else if (job.kind == Job::Kind::Renew) {
                // held_ stays, so the next try is another Renew, and failedFor_ is left alone
                // because it would only block an Add.
                renewAt_ = now + kRetryRenewal;
                if (wanted_ == job.port)
                    failure_ = outcome;
            } else if (wanted_ == job.port) {
                failedFor_ = job.port;
                failure_ = outcome;
            }
            break;
    }
    UpdateStatus();
}

std::optional<PortMapPlan::TimePoint> PortMapPlan::WakeAt() const {
    if (held_ && held_->leaseSeconds > 0)
        return renewAt_;
    return std::nullopt;
}

void PortMapPlan::UpdateStatus() {
    status_ = Status{};
    if (!wanted_)
        return;
    status_.port = *wanted_;
    // Tested before held_, so a failed renewal shows as Failed although the mapping is still held.
    if (failure_) {
        status_.state = Status::State::Failed;
        status_.failed = failure_;
    } else if (held_ && held_->internalPort == *wanted_) {
        status_.state = Status::State::Open;
        status_.open = held_;
    } else {
        status_.state = Status::State::Asking;
    }
    // Comes last because Line reads the port and dereferences open or failed according to the
    // state set above.
    status_.line = status_.Line(Language::English);
}

std::string PortMapPlan::Status::Line(Language language) const {
    switch (state) {
        case State::Off:
            return {};
        case State::Asking:
            return AskingLine(port, language);
        case State::Open:
            return OpenedLine(*open, language);
        case State::Failed:
            return FailureLine(failed->failure, failed->detail, port, language);
    }
    return {};
}

}  // namespace tabrillo
