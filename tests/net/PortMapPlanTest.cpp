/*
 * Checks the plan that keeps one router port open: when it asks, renews, retries and removes, and
 * what status it shows meanwhile. The plan does no work itself; Next hands out a job, the caller
 * carries it out and reports through Finished, and that decides the next job and its time. The
 * harness plays the caller, with a fake router and a clock moved by hand, so hours of lease pass
 * without waiting. The tests then compare the recorded calls and the status.
 */
#include <gtest/gtest.h>

#include "net/FakeRouter.h"
#include "net/PortMapPlan.h"
#include "support/MarkingTranslator.h"

namespace tabrillo {
namespace {

using testing::FakeRouter;
using Job = PortMapPlan::Job;
using State = PortMapPlan::Status::State;
using std::chrono::seconds;

// Drives a plan against a fake router on a virtual clock: every job due now runs at once.
struct Harness {
    PortMapPlan plan;
    FakeRouter::Shared router;
    // Holds a reference to router, which must be declared before it so that it is destroyed after
    // it.
    FakeRouter mapper{router};
    PortMapPlan::TimePoint now{};

    // Repeats until nothing is due at the present time, because finishing one job can make the
    // next one due: a removal is followed at once by the add for the new port.
    void Run() {
        while (const auto job = plan.Next(now)) {
            MapOutcome out;
            switch (job->kind) {
                case Job::Kind::Add:
                    out = mapper.Add(job->port, plan.lease());
                    break;
                case Job::Kind::Renew:
                    out = mapper.Renew(job->map, plan.lease());
                    break;
                case Job::Kind::Remove:
                    mapper.Remove(job->map);
                    break;
            }
            // Needed after a removal too, though it has no outcome and out is left as made: until
            // a job is reported finished, Next gives no other.
            plan.Finished(*job, out, now);
        }
    }
    void Advance(seconds by) {
        now += by;
        Run();
    }
    // Empties the record as it is read, so a test compares only the calls since it last looked.
    std::vector<std::string> TakeCalls() { return std::exchange(router.calls, {}); }
};

TEST(PortMapPlanTest, OpensRenewsAtHalfTheLeaseAndRemovesWhenReleased) {
    Harness h;
    h.router.answer = FakeRouter::Opened(5555);
    EXPECT_EQ(h.plan.status().state, State::Off);
    h.plan.Want(5555);
    EXPECT_EQ(h.plan.status().state, State::Asking);
    EXPECT_EQ(h.plan.status().line, "Asking the router to open port 5555...");
    h.Run();
    EXPECT_EQ(h.TakeCalls(), std::vector<std::string>{"add 5555 3600"});
    EXPECT_EQ(h.plan.status().state, State::Open);
    EXPECT_EQ(h.plan.status().line, "The router opened port 5555 at 11.22.33.1.");
    ASSERT_TRUE(h.plan.WakeAt().has_value());
    EXPECT_EQ(*h.plan.WakeAt() - h.now, seconds(1800));

    h.Advance(seconds(1799));
    EXPECT_TRUE(h.TakeCalls().empty());
    h.Advance(seconds(1));
    EXPECT_EQ(h.TakeCalls(), std::vector<std::string>{"renew 5555"});
    // The second lease counts from the renewal, not from the first opening: another 1800 seconds
    // bring exactly one more call.
    h.Advance(seconds(1800));
    EXPECT_EQ(h.TakeCalls(), std::vector<std::string>{"renew 5555"});

    h.plan.Release();
    EXPECT_EQ(h.plan.status().state, State::Off);
    EXPECT_EQ(h.plan.status().line, "");
    // The status is Off as soon as the port is released, but the router still holds the mapping.
    // Settled stays false until the removal has been carried out and reported.
    EXPECT_FALSE(h.plan.Settled());
    h.Run();
    EXPECT_EQ(h.TakeCalls(), std::vector<std::string>{"remove 5555"});
    EXPECT_TRUE(h.plan.Settled());
    EXPECT_FALSE(h.plan.WakeAt().has_value());
    h.Advance(seconds(7200));
    EXPECT_TRUE(h.TakeCalls().empty());
}

TEST(PortMapPlanTest, AShortLeaseIsRenewedEarlierButNeverInATightLoop) {
    Harness h;
    h.router.answer = FakeRouter::Opened(5555, "11.22.33.1", 120);
    h.plan.Want(5555);
    h.Run();
    EXPECT_EQ(*h.plan.WakeAt() - h.now, seconds(60));
    h.router.answer = FakeRouter::Opened(5555, "11.22.33.1", 2);
    h.Advance(seconds(60));
    // Half of a 2 second lease would be 1 second; the plan waits no less than 5, so a router
    // granting tiny leases is not asked without pause.
    EXPECT_EQ(*h.plan.WakeAt() - h.now, seconds(5));
}

TEST(PortMapPlanTest, AFailureIsShownAndNotRepeatedUntilAnotherPortIsWanted) {
    Harness h;
    h.router.answer = FakeRouter::Refused(MapFailure::Conflict, "ConflictInMappingEntry (718)");
    h.plan.Want(5555);
    h.Run();
    EXPECT_EQ(h.TakeCalls(), std::vector<std::string>{"add 5555 3600"});
    EXPECT_EQ(h.plan.status().state, State::Failed);
    EXPECT_EQ(h.plan.status().line,
              "The router did not open the port: port 5555 is already forwarded to another "
              "computer; choose another port.");
    // Said again on the window's thread in the player's words, from what the status holds.
    {
        const test::MarkingTranslator marking;
        const TranslatorScope scope(&marking);
        EXPECT_EQ(h.plan.status().Line(Language::User), "<" + h.plan.status().line + ">");
    }
    EXPECT_TRUE(h.plan.Settled());
    h.Advance(seconds(3600));
    // Wanting the port that has just failed, even an hour later, asks nothing. A different port or
    // a release in between clears the failure.
    h.plan.Want(5555);
    h.Run();
    EXPECT_TRUE(h.TakeCalls().empty());

    h.router.answer = FakeRouter::Opened(6000);
    h.plan.Want(6000);
    EXPECT_EQ(h.plan.status().state, State::Asking);
    h.Run();
    EXPECT_EQ(h.TakeCalls(), std::vector<std::string>{"add 6000 3600"});
    EXPECT_EQ(h.plan.status().state, State::Open);
    // After a release the same port may be tried again.
    h.plan.Release();
    h.Run();
    h.router.answer = FakeRouter::Refused(MapFailure::NoRouter);
    h.plan.Want(6000);
    h.Run();
    EXPECT_EQ(h.TakeCalls(), (std::vector<std::string>{"remove 6000", "add 6000 3600"}));
}

TEST(PortMapPlanTest, AnotherPortReplacesTheMapping) {
    Harness h;
    h.router.answer = FakeRouter::Opened(5555);
    h.plan.Want(5555);
    h.Run();
    h.plan.Want(6000);
    EXPECT_EQ(h.plan.status().state, State::Asking);
    // One run does both jobs, and the old mapping goes before the new one is asked for. The fake
    // router puts the requested port into its answer, so the outcome prepared for 5555 reports
    // 6000 here.
    h.Run();
    EXPECT_EQ(h.TakeCalls(),
              (std::vector<std::string>{"add 5555 3600", "remove 5555", "add 6000 3600"}));
    EXPECT_EQ(h.plan.status().line, "The router opened port 6000 at 11.22.33.1.");
}

TEST(PortMapPlanTest, AMappingThatArrivesAfterTheReleaseIsRemoved) {
    Harness h;
    h.router.answer = FakeRouter::Opened(5555);
    h.plan.Want(5555);
    // Next and Finished are called by hand, since Run would finish the add at once and leave no
    // moment for the release to fall in between.
    const auto add = h.plan.Next(h.now);
    ASSERT_TRUE(add.has_value());
    EXPECT_FALSE(h.plan.Next(h.now).has_value());  // one job at a time
    h.plan.Release();
    // The add succeeded although nobody wants the port any more. The status stays Off, but the
    // mapping is remembered so that it can be removed and is not left open on the router.
    h.plan.Finished(*add, FakeRouter::Opened(5555), h.now);
    EXPECT_EQ(h.plan.status().state, State::Off);
    const auto remove = h.plan.Next(h.now);
    ASSERT_TRUE(remove.has_value());
    EXPECT_EQ(remove->kind, Job::Kind::Remove);
    EXPECT_EQ(remove->map.externalPort, 5555);
    h.plan.Finished(*remove, {}, h.now);
    EXPECT_TRUE(h.plan.Settled());
}

TEST(PortMapPlanTest, AFailedRenewalIsShownAndTriedAgainAMinuteLater) {
    Harness h;
    h.router.answer = FakeRouter::Opened(5555);
    h.plan.Want(5555);
    h.Run();
    h.router.answer = FakeRouter::Refused(MapFailure::NoAnswer);
    h.Advance(seconds(1800));
    EXPECT_EQ(h.plan.status().state, State::Failed);
    EXPECT_EQ(h.plan.status().line, "The router did not open the port: it stopped answering.");
    // The address is withdrawn with the failure, so that nobody is given one that may no longer
    // work.
    EXPECT_FALSE(h.plan.status().open.has_value());
    h.router.answer = FakeRouter::Opened(5555);
    h.Advance(seconds(59));
    EXPECT_EQ(h.TakeCalls(), (std::vector<std::string>{"add 5555 3600", "renew 5555"}));
    // The retry falls due 60 seconds after the failure, and it is a renewal of the known mapping,
    // not a new add.
    h.Advance(seconds(1));
    EXPECT_EQ(h.TakeCalls(), std::vector<std::string>{"renew 5555"});
    EXPECT_EQ(h.plan.status().state, State::Open);
}

TEST(PortMapPlanTest, APermanentMappingIsNeverRenewedButStillRemoved) {
    Harness h;
    // A lease of 0 has no end, so there is no time to wake at. The mapping must still be removed
    // on release, as it would not expire by itself.
    h.router.answer = FakeRouter::Opened(5555, "11.22.33.1", 0);
    h.plan.Want(5555);
    h.Run();
    EXPECT_FALSE(h.plan.WakeAt().has_value());
    h.Advance(seconds(100000));
    h.plan.Release();
    h.Run();
    EXPECT_EQ(h.TakeCalls(), (std::vector<std::string>{"add 5555 3600", "remove 5555"}));
}

}  // namespace
}  // namespace tabrillo
