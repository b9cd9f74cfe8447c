// tabrillo-carddb: builds card database files and shows what they hold.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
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
#include "carddata/qt/CardsXml.h"
#include "core/table/Tokenizer.h"

namespace {

using namespace tabrillo;

constexpr int kBadInput = 1;
constexpr int kUsage = 2;

int Usage() {
    std::cerr << "usage: tabrillo-carddb build SOURCE.txt OUTPUT.dat\n"
                 "       tabrillo-carddb import-json CARDS.json OUTPUT.dat\n"
                 "       tabrillo-carddb import-cockatrice [--replace] CARDS.xml OUTPUT.dat\n"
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

// The bundled card databases: cardinfo.dat beside this tool, as the build tree lays it out, and
// in the data folder under the prefix it was installed to.
std::vector<std::string> BundledDatabases() {
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    std::string dir(self, static_cast<std::size_t>(n));
    dir.resize(dir.rfind('/') + 1);
    return {dir + "cardinfo.dat", dir + TABRILLO_DATA_FROM_BIN "/cardinfo.dat"};
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Refuses, before any work, to write over a bundled database, or over any file without
// --replace.
std::optional<std::string> OutputRefusal(const std::string& output, bool replace) {
    for (const std::string& bundled : BundledDatabases()) {
        if (SameFile(output, bundled)) {
            return output + " is the card database that comes with the program (" + bundled +
                   "); write the import to another file, such as your own database "
                   "~/.local/share/tabrillo/cardinfo.dat, which the program reads instead";
        }
    }
    struct stat st {};
    if (!replace && ::lstat(output.c_str(), &st) == 0) {
        return output + " exists; give --replace to write over it";
    }
    return std::nullopt;
}

int ImportCockatrice(const std::string& input, const std::string& output, bool replace) {
    if (std::optional<std::string> refusal = OutputRefusal(output, replace)) {
        return Fail(*refusal);
    }
    QFile file(QString::fromLocal8Bit(input.c_str()));
    if (!file.open(QIODevice::ReadOnly)) {
        return Fail(input + ": cannot read: " + file.errorString().toStdString());
    }
    if (file.size() > cardsxml::kMaxBytes) {
        return Fail(input + ": larger than " + std::to_string(cardsxml::kMaxBytes >> 20) + " MiB");
    }
    CardsXmlImport imported;
    if (Result r = ReadCardsXml(file, &imported); !r) {
        return Fail(input + ": " + r.message());
    }
    for (const CardRefusal& refusal : imported.refused) {
        std::cerr << input << ":" << refusal.line << ": card " << QuoteForMessage(refusal.name)
                  << " not imported: " << refusal.reason << "\n";
    }
    const std::size_t count = imported.cards.size();
    if (count == 0) {
        return Fail(input + ": no card could be imported");
    }
    if (Result r = WriteCardInfoFile(output, std::move(imported.cards)); !r) {
        return Fail(r.message());
    }
    std::cerr << "tabrillo-carddb: wrote " << count << " cards to " << output << " from " << input
              << " (version " << imported.version << "); " << imported.refused.size()
              << " not imported\n";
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
    if (!args.empty() && args[0] == "import-cockatrice") {
        const bool replace = args.size() == 4 && args[1] == "--replace";
        if (args.size() == 3 || replace) {
            return ImportCockatrice(args[args.size() - 2], args[args.size() - 1], replace);
        }
        return Usage();
    }
    if (args.size() == 2 && args[0] == "dump") {
        return Dump(args[1]);
    }
    return Usage();
}
