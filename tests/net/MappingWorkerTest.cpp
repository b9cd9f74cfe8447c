/*
 * Runs a MappingWorker on its real thread against the router in memory and checks both the
 * requests that arrive and the status seen from the test's thread. Both threads use the router's
 * shared state, so it is read under its mutex, and it is declared before the worker so that it
 * outlives it.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "net/FakeRouter.h"
#include "net/MappingWorker.h"

namespace tabrillo {
namespace {

using testing::FakeRouter;
using State = PortMapPlan::Status::State;

// Waits until the router was asked count times; the bound is a safety net, not a timing.
bool AwaitCalls(FakeRouter::Shared& router, std::size_t count) {
    std::unique_lock lock(router.mutex);
    return router.changed.wait_for(lock, std::chrono::seconds(10),
                                   [&] { return router.calls.size() >= count; });
}

TEST(MappingWorkerTest, AsksOnItsOwnThreadAndRemovesTheMappingAtExit) {
    FakeRouter::Shared router;
    router.answer = FakeRouter::Opened(5555);
    router.hold = true;  // the router is slow: Want must still return at once
    std::atomic<int> reports{0};
    {
        MappingWorker worker(std::make_unique<FakeRouter>(router), [&] { ++reports; });
        worker.Want(5555);
        // With the router held no answer can have come in, so Asking is certain here and not a
        // matter of timing.
        EXPECT_EQ(worker.Status().state, State::Asking);
        {
            std::lock_guard lock(router.mutex);
            router.hold = false;
        }
        router.changed.notify_all();
        // The router records a call before it returns the answer, so the worker may not have taken
        // in the outcome yet; hence the polling below, for about two seconds at most.
        ASSERT_TRUE(AwaitCalls(router, 1));
        // The report follows the answer.
        for (int i = 0; i < 1000 && worker.Status().state != State::Open; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_EQ(worker.Status().state, State::Open);
        EXPECT_GE(reports.load(), 1);
    }
    // The worker's scope has ended, so the removal made on its way out is already in the list.
    std::lock_guard lock(router.mutex);
    EXPECT_EQ(router.calls, (std::vector<std::string>{"add 5555 3600", "remove 5555"}));
}

TEST(MappingWorkerTest, ReleaseRemovesWhileRunning) {
    FakeRouter::Shared router;
    router.answer = FakeRouter::Opened(7000);
    MappingWorker worker(std::make_unique<FakeRouter>(router), nullptr);
    worker.Want(7000);
    // Waiting for the add first fixes the order, so that calls[1] below is the removal.
    ASSERT_TRUE(AwaitCalls(router, 1));
    worker.Release();
    ASSERT_TRUE(AwaitCalls(router, 2));
    EXPECT_EQ(worker.Status().state, State::Off);
    std::lock_guard lock(router.mutex);
    EXPECT_EQ(router.calls[1], "remove 7000");
}

}  // namespace
}  // namespace tabrillo
