// Arbitrary bytes as modem link input: straight into ProcessInMsg, or as received characters
// cut into arrivals, with frames of our own in flight so acknowledgements are taken too.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "comms/ModemLink.h"
#include "core/table/Display.h"
#include "core/table/InMemoryCardDatabase.h"

namespace {

using namespace tabrillo;

class Port : public ISerialPort {
  public:
    void Write(const std::string&) override {}
    // Swapping empties incoming as it is handed over, so the next receive event cannot deliver the
    // same characters twice.
    std::string ReadAll() override {
        std::string out;
        out.swap(incoming);
        return out;
    }
    int OutBufferCount() const override { return 0; }
    bool Open() override { return true; }
    void Close() override {}
    bool IsOpen() const override { return true; }
    void SetPortNumber(int) override {}
    void SetDTR(bool) override {}
    void SetOnComm(std::function<void(int)> h) override { on_comm = std::move(h); }
    std::string incoming;
    std::function<void(int)> on_comm;
};

// Never runs out by itself: the link's handler is kept in fire, and the loop below calls it as a
// tick while running is set, so the same bytes give the same ticks.
class Timer : public ITimer {
  public:
    void SetInterval(int) override {}
    void Start() override { running = true; }
    void Stop() override { running = false; }
    bool IsRunning() const override { return running; }
    void SetOnTimer(std::function<void()> h) override { fire = std::move(h); }
    bool running = false;
    std::function<void()> fire;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte picks the mode and seeds the cutting, so there must be one; with none, size -
    // 1 below would wrap.
    if (size == 0)
        return 0;
    InMemoryCardDatabase db;
    NullDisplay display;
    Table table(db, display);
    Router router(table);
    Port port;
    Timer timer;
    ModemLink link(router, port, timer);
    router.SetConnection(kConnectModem, &link);
    link.txtSend("msg one");
    link.txtSend("msg two");
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2 == 0) {
        link.ProcessInMsg(input);
    } else {
        // Cut the input into arrivals of 1..16 characters, with a timer tick now and then.
        std::size_t pos = 0;
        unsigned step = data[0];
        while (pos < input.size()) {
            // The shift drops the lowest bit and the modulo keeps n in 1..16. From data[0] = 3, n
            // is 1 + 1 = 2; step then becomes 106, which gives no tick since 106 % 13 is 2, and
            // the next n is 1 + 53 % 16 = 6.
            const std::size_t n = 1 + (step >> 1) % 16;
            port.incoming = input.substr(pos, n);
            port.on_comm(kCommEventReceive);
            pos += n;
            step = step * 33u + 7u;
            if (step % 13 == 0 && timer.running)
                timer.fire();
        }
    }
    if (link.LastInDatMsgID < 0 || link.LastInDatMsgID > ModemLink::kMaxId)
        std::abort();
    if (link.InAckMsgID < 1 || link.InAckMsgID > ModemLink::kMaxId)
        std::abort();
    // Only the two messages sent above may be waiting: input can take them off the queue but must
    // not add to it.
    if (link.OutDatMsgQueue.size() > 2)
        std::abort();
    if (!link.OutDatMsgQueue.empty() && !timer.running)
        std::abort();
    return 0;
}
