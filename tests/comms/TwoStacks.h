#pragma once

// Two programs' worth of tables, routers, links and handshakes in one process, joined by a
// simulated line on a virtual clock.

#include <memory>
#include <optional>
#include <vector>

#include "CommsFixtures.h"
#include "comms/Handshake.h"
#include "comms/LineLink.h"
#include "comms/ModemLink.h"
#include "comms/sim/SimLine.h"

namespace tabrillo::testing {

struct Side {
    Side() {
        hs.onStatus = [this](const std::string& t) { statuses.push_back(t); };
        hs.onFinished = [this](Int16 pid) { finished.push_back(pid); };
        hs.onCancelled = [this](bool critical, Handshake::Cancelled why) {
            cancelled.push_back(critical);
            cancelledWhy.push_back(why);
        };
    }
    // Lots drawn in turn from lots (the last one repeats).
    void ScriptLots(std::vector<int> lots) {
        hs.drawLot = [this, lots, i = size_t{0}]() mutable {
            const int lot = lots[std::min(i, lots.size() - 1)];
            ++i;
            return lot;
        };
    }
    Stack st;
    Handshake hs{st.router};
    std::vector<std::string> statuses;
    std::vector<Int16> finished;
    std::vector<bool> cancelled;
    std::vector<Handshake::Cancelled> cancelledWhy;
};

// Two sides over an in-memory stream with a fixed delay per write.
struct StreamPair {
    explicit StreamPair(sim::VirtualClock::Time delayUs = 5000,
                        ExtensionSet extA = ExtensionSet::None(),
                        ExtensionSet extB = ExtensionSet::None())
        : pair(clock, delayUs) {
        a.st.router.SetLocalExtensions(extA);
        b.st.router.SetLocalExtensions(extB);
        pair.Attach(
            0, [this](std::string_view d) { la.OnReceived(d); }, [this] { la.OnPeerClosed(); });
        pair.Attach(
            1, [this](std::string_view d) { lb.OnReceived(d); }, [this] { lb.OnPeerClosed(); });
        a.st.router.SetConnection(kConnectInternet, &la);
        b.st.router.SetConnection(kConnectInternet, &lb);
    }
    sim::VirtualClock clock;
    sim::SimStreamPair pair;
    Side a;
    Side b;
    LineLink la{a.st.router, pair.A()};
    LineLink lb{b.st.router, pair.B()};
};

// Two sides over a simulated serial line with the modem link, speaking the given extensions.
struct ModemPair {
    explicit ModemPair(int baud = 9600, ExtensionSet extA = ExtensionSet::None(),
                       ExtensionSet extB = ExtensionSet::None())
        : line(clock, baud) {
        a.st.router.SetLocalExtensions(extA);
        b.st.router.SetLocalExtensions(extB);
        for (ModemLink* l : {&la, &lb}) l->nowMs = [this] { return clock.Now() / 1000; };
        a.st.router.SetTimer(resumeA);
        b.st.router.SetTimer(resumeB);
        a.st.router.SetConnection(kConnectModem, &la);
        b.st.router.SetConnection(kConnectModem, &lb);
    }
    sim::VirtualClock clock;
    sim::SimSerialLine line;
    sim::VirtualTimer resumeA{clock};  // before the sides, whose routers use them to the end
    sim::VirtualTimer resumeB{clock};
    Side a;
    Side b;
    sim::VirtualTimer ta{clock};
    sim::VirtualTimer tb{clock};
    ModemLink la{a.st.router, line.A(), ta};
    ModemLink lb{b.st.router, line.B(), tb};
};

}  // namespace tabrillo::testing
