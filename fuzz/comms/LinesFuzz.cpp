// Arbitrary bytes arriving over the line link, cut into arrivals, while a setup handshake runs:
// ExtractLine, HandleIncoming, the reply slots and the handshake's transitions. A first byte of
// 128 or more plays a program with every extension on, so the extension lines are read too.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "comms/Handshake.h"
#include "comms/LineBuffer.h"
#include "comms/LineLink.h"
#include "core/table/Display.h"
#include "core/table/InMemoryCardDatabase.h"

namespace {

using namespace tabrillo;

class Socket : public IStreamSocket {
  public:
    bool Write(std::string_view) override { return true; }
    void Close() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    InMemoryCardDatabase db;
    NullDisplay display;
    Table table(db, display);
    Router router(table);
    if (data[0] & 0x80)
        router.SetLocalExtensions(ExtensionSet::All());
    Socket socket;
    LineLink link(router, socket);
    router.SetConnection(kConnectInternet, &link);
    Handshake hs(router);
    hs.drawLot = [n = int{data[0]}]() mutable { return 1 + (n++ % 2); };
    hs.Start("\"Ann\" \"Forest\" \"Island\" ");

    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::size_t pos = 0;
    unsigned step = data[0];
    while (pos < input.size()) {
        const std::size_t n = 1 + (step >> 2) % 64;
        link.OnReceived(std::string_view(input).substr(pos, n));
        pos += n;
        step = step * 69069u + 1u;
    }
    // ExtractLine on the same bytes takes exactly the first line and its CR LF.
    std::string buffer = input;
    const std::string first = ExtractLine(buffer);
    if (input.find("\r\n") == std::string::npos && buffer != input)
        std::abort();
    if (input.find("\r\n") != std::string::npos && buffer.size() + first.size() + 2 != input.size())
        std::abort();
    if (link.InBuffer().size() > LineBuffer::kMaxLine + 1)
        std::abort();
    if (hs.SetupBusy() == false && hs.CriticalPhase())
        std::abort();
    return 0;
}
