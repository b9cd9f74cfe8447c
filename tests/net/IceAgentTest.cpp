// Two agents in one process, over loopback only: the stream carries what is written, in order,
// both ways, and closing one side ends the other at once.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "net/ice/IceAgent.h"

namespace tabrillo {
namespace {

// One side: its agent and what its events told, waited for by condition.
struct Side {
    std::mutex mutex;
    std::condition_variable changed;
    bool gathered = false, connected = false;
    std::uint16_t bound = 0;  // the port the bound event told, before gathered
    std::string ended;
    std::string received;
    std::unique_ptr<IceAgent> agent;

    explicit Side(bool controlling, std::vector<IceServer> stun = {}) {
        IceConfig config;
        config.localAddresses = {"127.0.0.1"};
        config.stun = std::move(stun);
        IceAgent::Events events;
        events.bound = [this](std::uint16_t port) {
            Set([&] {
                if (!gathered)
                    bound = port;
            });
        };
        events.gathered = [this] { Set([&] { gathered = true; }); };
        events.connected = [this] { Set([&] { connected = true; }); };
        events.readable = [this] { Set([] {}); };
        events.ended = [this](const std::string& why) { Set([&] { ended = why; }); };
        agent = std::make_unique<IceAgent>(controlling, config, events);
    }
    void Set(const std::function<void()>& change) {
        std::lock_guard lock(mutex);
        change();
        changed.notify_all();
    }
    // The bound is a safety net for a hung agent, not a measured time.
    bool Until(const std::function<bool()>& done) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(30), done);
    }
    // Reads until want bytes arrived.
    bool ReadUntil(std::size_t want) {
        while (received.size() < want) {
            std::string more = agent->Read(1 << 20);
            if (more.empty()) {
                std::unique_lock lock(mutex);
                changed.wait_for(lock, std::chrono::milliseconds(200));
                if (!ended.empty())
                    return false;
                continue;
            }
            received += more;
        }
        return true;
    }
};

TEST(IceAgentTest, TwoAgentsConnectOverLoopbackAndCarryLinesBothWays) {
    Side a(true), b(false);
    ASSERT_TRUE(a.Until([&] { return a.gathered; }));
    ASSERT_TRUE(b.Until([&] { return b.gathered; }));
    const IceCode codeA = a.agent->LocalCode(), codeB = b.agent->LocalCode();
    ASSERT_FALSE(codeA.candidates.empty());
    EXPECT_EQ(codeA.candidates[0].kind, IceCandidate::Kind::Host);
    EXPECT_EQ(codeA.candidates[0].address, "127.0.0.1");
    // The port a router would be asked to open, told before the candidates are complete.
    EXPECT_EQ(a.bound, codeA.candidates[0].port);
    EXPECT_NE(codeA.UfragText(), codeB.UfragText());
    // The caller checks as soon as it has the invitation; the waiting side once the reply is in.
    b.agent->SetRemote(codeA);
    a.agent->SetRemote(codeB);
    EXPECT_EQ(a.agent->Pairs(), 1);
    ASSERT_TRUE(a.Until([&] { return a.connected; })) << a.ended;
    ASSERT_TRUE(b.Until([&] { return b.connected; })) << b.ended;
    EXPECT_EQ(a.agent->Route().kind, IceRoute::Kind::HomeNetwork);

    std::string fromA, fromB;
    for (int i = 0; i < 100; ++i) {
        fromA += "movecard " + std::to_string(i) + " 0 120 45\r\n";
        fromB += "msg line " + std::to_string(i) + "\r\n";
    }
    // More than the receiver holds at once: its reading pauses and picks up again.
    const std::string big(3 * IceAgent::kInboxCap, 'x');
    ASSERT_TRUE(a.agent->Write(fromA));
    ASSERT_TRUE(a.agent->Write(big));
    ASSERT_TRUE(b.agent->Write(fromB));
    ASSERT_TRUE(b.ReadUntil(fromA.size() + big.size()));
    ASSERT_TRUE(a.ReadUntil(fromB.size()));
    EXPECT_EQ(b.received, fromA + big);
    EXPECT_EQ(a.received, fromB);

    a.agent.reset();
    EXPECT_TRUE(b.Until([&] { return !b.ended.empty(); }));
    EXPECT_EQ(b.ended, "The connection was lost.");
    EXPECT_FALSE(b.agent->Write("late\r\n"));
}

TEST(IceAgentTest, AnAgentEndsWithoutHavingConnected) {
    Side a(true);
    a.agent.reset();  // before gathering has finished, too
    // A STUN server given as an address that does not answer: gathering ends without it.
    Side b(false, {{"127.0.0.1", 9}});
    ASSERT_TRUE(b.Until([&] { return b.gathered; }));
    IceCode nobody = b.agent->LocalCode();
    nobody.candidates = {{IceCandidate::Kind::Host, "127.0.0.1", 9}};
    b.agent->SetRemote(nobody);
    EXPECT_FALSE(b.agent->Connected());
    b.agent.reset();
}

}  // namespace
}  // namespace tabrillo
