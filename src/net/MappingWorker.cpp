/*
 * Runs a port mapper's calls on a background thread, so that a slow router does not block the
 * caller. Want and Release only change the plan under the mutex and wake the thread; Run takes
 * jobs from the plan, carries them out unlocked and reports back to it. State sits in a shared_ptr
 * that the thread also holds, so it survives a detach.
 */
#include "net/MappingWorker.h"

#include <condition_variable>
#include <mutex>

namespace tabrillo {

// Shared with the thread, which may outlive the worker object when the router hangs at exit.
struct MappingWorker::Shared {
    Shared(std::unique_ptr<IPortMapper> m, StatusCallback cb, std::uint32_t lease)
        : plan(lease), mapper(std::move(m)), onStatus(std::move(cb)) {}

    // Guards plan, stopping and done. It and callbackMutex are not held together, so they cannot
    // deadlock each other.
    mutable std::mutex mutex;
    std::condition_variable wake;
    PortMapPlan plan;
    bool stopping = false;
    bool done = false;
    std::unique_ptr<IPortMapper> mapper;  // used by the thread only

    std::mutex callbackMutex;  // held while onStatus runs, so that clearing it waits for it
    StatusCallback onStatus;

    void Notify() {
        // The callback must not destroy the worker: the destructor locks this same mutex, which is
        // not recursive.
        std::lock_guard lock(callbackMutex);
        if (onStatus)
            onStatus();
    }
};

MappingWorker::MappingWorker(std::unique_ptr<IPortMapper> mapper, StatusCallback onStatus,
                             std::uint32_t leaseSeconds)
    : shared_(std::make_shared<Shared>(std::move(mapper), std::move(onStatus), leaseSeconds)) {
    thread_ = std::thread(&MappingWorker::Run, shared_);
}

MappingWorker::~MappingWorker() {
    {
        std::lock_guard lock(shared_->callbackMutex);
        shared_->onStatus = nullptr;
    }
    std::unique_lock lock(shared_->mutex);
    shared_->plan.Release();
    shared_->stopping = true;
    shared_->wake.notify_all();
    // wait_for gives up the mutex while waiting, so the thread can still remove the mapping and
    // set done.
    const bool finished = shared_->wake.wait_for(lock, kExitWait, [this] { return shared_->done; });
    lock.unlock();
    if (finished) {
        thread_.join();
    } else {
        // A router that does not answer must not hold up the exit; the lease ends the mapping.
        thread_.detach();
    }
}

void MappingWorker::Want(std::uint16_t port) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->plan.Want(port);
    }
    shared_->wake.notify_all();
}

void MappingWorker::Release() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->plan.Release();
    }
    shared_->wake.notify_all();
}

PortMapPlan::Status MappingWorker::Status() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->plan.status();
}

void MappingWorker::Run(const std::shared_ptr<Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (const auto job = shared->plan.Next(now)) {
            const std::uint32_t lease = shared->plan.lease();
            // The mapper call may take long; unlocked, it leaves Want, Release and Status free to
            // run meanwhile.
            lock.unlock();
            MapOutcome outcome;
            switch (job->kind) {
                case PortMapPlan::Job::Kind::Add:
                    outcome = shared->mapper->Add(job->port, lease);
                    break;
                case PortMapPlan::Job::Kind::Renew:
                    outcome = shared->mapper->Renew(job->map, lease);
                    break;
                case PortMapPlan::Job::Kind::Remove:
                    shared->mapper->Remove(job->map);
                    break;
            }
            lock.lock();
            shared->plan.Finished(*job, outcome, std::chrono::steady_clock::now());
            // Notify runs without the mutex, so the callback may call Status.
            lock.unlock();
            shared->Notify();
            lock.lock();
            continue;
        }
        // Reached only when no job is due, so a removal asked for by the destructor is tried
        // before the thread ends.
        if (shared->stopping && shared->plan.Settled())
            break;
        if (const auto at = shared->plan.WakeAt()) {
            shared->wake.wait_until(lock, *at);
        } else {
            shared->wake.wait(lock);
        }
    }
    shared->done = true;
    // The destructor waits on the same condition variable as this thread.
    shared->wake.notify_all();
}

}  // namespace tabrillo
