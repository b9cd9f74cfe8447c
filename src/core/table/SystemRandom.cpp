#include "core/table/SystemRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "core/table/Sha256.h"

namespace tabrillo {

void SystemRandomBytes(std::uint8_t* out, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = getrandom(out + done, size - done, 0);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            // A kernel without getrandom cannot give what a secret needs; going on with less
            // would hand a stranger the game.
            std::abort();
        }
    }
}

std::string SystemRandomHex(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    SystemRandomBytes(bytes.data(), size);
    return HexBytes(bytes.data(), size);
}

}  // namespace tabrillo
