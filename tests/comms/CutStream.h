#pragma once

// Two programs' stacks joined by internet links that the test can cut at any moment and make
// again, on a virtual clock: the in-process counterpart of a relay cut mid-game.

#include <memory>
#include <string>
#include <vector>

#include "TwoStacks.h"
#include "core/table/Random.h"

namespace tabrillo::testing {

// A connection that delivers each write in two pieces split at a random byte, each after the
// delay. A cut loses everything not yet delivered (so a line can be sent and never arrive, or
// arrive half) and tells both ends; an end that closes tells the other.
class CutStream {
  public:
    CutStream(sim::VirtualClock& clock, Random& rng, sim::VirtualClock::Time delayUs)
        : clock_(clock), rng_(rng), delay_(delayUs) {
        for (int i = 0; i < 2; ++i) ends_[i] = std::make_unique<End>(*this, i);
    }
    IStreamSocket& Socket(int i) { return *ends_[i]; }
    void Attach(int i, std::function<void(std::string_view)> onData, std::function<void()> onClosed) {
        ends_[i]->onData = std::move(onData);
        ends_[i]->onClosed = std::move(onClosed);
    }
    void Cut() { Break(-1); }
    bool IsOpen() const { return open_; }
    // Bytes written but not yet delivered, both ways.
    size_t InFlight() const { return in_flight_; }

  private:
    struct End : IStreamSocket {
        End(CutStream& s, int i) : stream(s), index(i) {}
        bool Write(std::string_view data) override { return stream.Send(index, data); }
        void Close() override { stream.Break(index); }
        CutStream& stream;
        int index;
        std::function<void(std::string_view)> onData;
        std::function<void()> onClosed;
    };

    bool Send(int from, std::string_view data) {
        if (!open_)
            return false;
        const size_t split = static_cast<size_t>(rng_.Below(static_cast<int>(data.size()) + 1));
        const int to = 1 - from;
        Deliver(to, std::string(data.substr(0, split)));
        Deliver(to, std::string(data.substr(split)));
        return true;
    }
    // Pieces of one direction arrive in the order they were written.
    void Deliver(int to, std::string piece) {
        in_flight_ += piece.size();
        const int generation = generation_;
        sim::VirtualClock::Time& at = next_arrival_[to];
        at = std::max(at + 1, clock_.Now() + delay_);
        clock_.At(at, [this, to, piece = std::move(piece), generation] {
            in_flight_ -= piece.size();
            if (!open_ || generation != generation_ || piece.empty())
                return;
            if (ends_[to]->onData)
                ends_[to]->onData(piece);
        });
    }
    // by: the end that closed, or -1 for a cut that both ends see.
    void Break(int by) {
        if (!open_)
            return;
        open_ = false;
        ++generation_;
        for (int i = 0; i < 2; ++i) {
            if (i == by)
                continue;
            clock_.After(delay_, [this, i] {
                if (ends_[i]->onClosed)
                    ends_[i]->onClosed();
            });
        }
    }

    sim::VirtualClock& clock_;
    Random& rng_;
    sim::VirtualClock::Time delay_;
    std::unique_ptr<End> ends_[2];
    bool open_ = true;
    int generation_ = 0;
    sim::VirtualClock::Time next_arrival_[2] = {0, 0};
    size_t in_flight_ = 0;
};

// Two sides that connect over CutStreams, one after the other.
struct CutPair {
    CutPair(ExtensionSet extA, ExtensionSet extB, std::uint64_t seed,
            sim::VirtualClock::Time delayUs = 3000)
        : delay(delayUs) {
        rng.Seed(static_cast<std::int64_t>(seed));
        a.st.router.SetLocalExtensions(extA);
        b.st.router.SetLocalExtensions(extB);
        a.st.router.SetTimer(timerA);
        b.st.router.SetTimer(timerB);
    }

    // A new connection; both sides learn of it at once, as caller and listener do.
    void Connect() {
        streams.push_back(std::make_unique<CutStream>(clock, rng, delay));
        CutStream& s = *streams.back();
        links.push_back(std::make_unique<LineLink>(a.st.router, s.Socket(0)));
        LineLink& la = *links.back();
        links.push_back(std::make_unique<LineLink>(b.st.router, s.Socket(1)));
        LineLink& lb = *links.back();
        s.Attach(
            0, [&la](std::string_view d) { la.OnReceived(d); }, [&la] { la.OnPeerClosed(); });
        s.Attach(
            1, [&lb](std::string_view d) { lb.OnReceived(d); }, [&lb] { lb.OnPeerClosed(); });
        a.st.router.SetConnection(kConnectInternet, &la);
        b.st.router.SetConnection(kConnectInternet, &lb);
    }
    void Cut() { streams.back()->Cut(); }
    void Settle() {
        clock.RunUntil([&] { return clock.Idle(); });
    }

    sim::VirtualClock clock;
    Random rng;
    sim::VirtualClock::Time delay;
    sim::VirtualTimer timerA{clock};  // before the sides, whose routers use them to the end
    sim::VirtualTimer timerB{clock};
    Side a;
    Side b;
    std::vector<std::unique_ptr<CutStream>> streams;
    std::vector<std::unique_ptr<LineLink>> links;  // kept: a router may still name an old one
};

}  // namespace tabrillo::testing
