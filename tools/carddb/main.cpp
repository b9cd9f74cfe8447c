// tabrillo-carddb: builds card database files and shows what they hold.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "JsonImport.h"
#include "carddata/CardInfoDB.h"
#include "carddata/CardInfoFormat.h"
#include "carddata/CardSource.h"
#include "core/Tokenizer.h"

namespace {

using namespace tabrillo;

constexpr int kBadInput = 1;
constexpr int kUsage = 2;

int Usage() {
    std::cerr << "usage: tabrillo-carddb build SOURCE.txt OUTPUT.dat\n"
                 "       tabrillo-carddb import-json CARDS.json OUTPUT.dat\n"
                 "       tabrillo-carddb dump DATABASE.dat\n";
    return kUsage;
}

int Fail(const std::string& message) {
    std::cerr << "tabrillo-carddb: " << message << "\n";
    return kBadInput;
}

int Build(const std::string& input, const std::string& output, bool json) {
    std::optional<std::string> text = ReadWholeFile(input);
    if (!text) {
        return Fail(input + ": cannot read: " + std::strerror(errno));
    }
    std::vector<CardInfoRecord> cards;
    Result parsed = json ? ImportJsonCards(*text, &cards) : ParseCardSource(*text, &cards);
    if (!parsed) {
        return Fail(input + ": " + parsed.message());
    }
    std::size_t count = cards.size();
    if (Result r = WriteCardInfoFile(output, std::move(cards)); !r) {
        return Fail((r.message().rfind(output, 0) == 0 ? "" : input + ": ") + r.message());
    }
    std::cerr << "tabrillo-carddb: wrote " << count << " cards to " << output << "\n";
    return 0;
}

int Dump(const std::string& path) {
    CardInfoDB db;
    std::string error;
    if (!db.DBFilename(path, &error)) {
        return Fail(error);
    }
    std::vector<CardInfoRecord> cards;
    cards.reserve(static_cast<std::size_t>(db.Count()));
    db.GetFirstCardInfo();
    do {
        cards.push_back(db.Current());
    } while (db.GetNextCardInfo());
    std::cout << "# " << cards.size() << " cards from " << path << "\n\n"
              << FormatCardSource(cards);
    std::cout.flush();
    return std::cout ? 0 : Fail("cannot write the dump");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "build") {
        return Build(args[1], args[2], false);
    }
    if (args.size() == 3 && args[0] == "import-json") {
        return Build(args[1], args[2], true);
    }
    if (args.size() == 2 && args[0] == "dump") {
        return Dump(args[1]);
    }
    return Usage();
}
