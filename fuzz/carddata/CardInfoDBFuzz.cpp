// Any bytes as a card database file: either refused with a message, or every name in the
// index is found again and the iteration walks the index in order.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "carddata/CardInfoDB.h"
#include "carddata/CardInfoFormat.h"

namespace {

// The name carries the process id, so fuzzing processes running at the same time do not overwrite
// each other's file. It is built on the first call and then reused, each input truncating the same
// file.
const std::string& FilePath() {
    static const std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        return std::string(tmp ? tmp : "/tmp") + "/fuzz-cardinfo-" + std::to_string(::getpid()) +
               ".dat";
    }();
    return path;
}

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = FilePath();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return 0;
    }
    // A short or failed write skips the input, because the file would no longer hold the bytes
    // under test.
    bool written = ::write(fd, data, size) == static_cast<ssize_t>(size);
    ::close(fd);
    if (!written) {
        return 0;
    }

    tabrillo::CardInfoDB db;
    std::string error;
    if (!db.DBFilename(path, &error)) {
        // A refusal must say which file it refused, so an error text without the path fails too.
        Check(!error.empty() && error.find(path) != std::string::npos);
        return 0;
    }
    Check(db.Count() >= 1);
    for (int i = 0; i < db.Count(); ++i) {
        std::string name(db.IndexName(i));
        // Neighbours must be strictly in order, which rules out duplicates and lets the next check
        // demand exactly index i.
        Check(i == 0 || tabrillo::IndexNameLess(db.IndexName(i - 1), name));
        Check(db.FindIndex(name) == i);
        db.GetCardInfo(name);
        Check(db.CardInfoName() == name);
        Check(db.CardInfoBorder() >= 1 && db.CardInfoBorder() <= 8);
    }
    db.GetCardInfo(std::string(db.IndexName(0)) + '\x01');
    // The loop left a found card's border of 1 to 8 behind, so a failed lookup that kept the old
    // values would be caught here.
    Check(db.CardInfoBorder() == 0);
    int walked = 0;
    db.GetFirstCardInfo();
    // The first card is already loaded and the count is at least 1, so the body runs before the
    // first advance.
    do {
        Check(db.CardInfoName() == db.IndexName(walked));
        ++walked;
    } while (db.GetNextCardInfo());
    Check(walked == db.Count());
    return 0;
}
