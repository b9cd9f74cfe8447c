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
#include "common/ToolExit.h"
#include "common/ToolHelp.h"
#include "core/table/Tokenizer.h"

namespace {

using namespace tabrillo;

constexpr char kProgram[] = "tabrillo-carddb";

// In the user's language when printed; the commands and options stay as they are.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "tabrillo-carddb",
    "Usage: tabrillo-carddb build SOURCE.txt OUTPUT.dat\n"
    "       tabrillo-carddb import-json CARDS.json OUTPUT.dat\n"
    "       tabrillo-carddb import-cockatrice [--replace] CARDS.xml OUTPUT.dat\n"
    "       tabrillo-carddb dump DATABASE.dat\n"
    "Builds card database files and shows what they hold.\n"
    "\n"
    "  build              compile a card source text into a card database\n"
    "  import-json        convert a JSON card list into a card database\n"
    "  import-cockatrice  convert a cards.xml card database (version 3 or 4); every card that\n"
    "                     cannot be stored is listed with its line and the reason\n"
    "    --replace        write over OUTPUT.dat when it exists (never over the database that\n"
    "                     comes with the program)\n"
    "  dump               print a card database as card source text\n"
    "  -h, --help         show this text\n"
    "  --version          show the version\n"
    "\n"
    "Exit status: 0 on success, 1 when a file cannot be read or written, 2 when the command\n"
    "line is wrong.\n");

// Prints the message and hands back exit status 1, so a command can end with `return Fail(...)` at
// the point where it goes wrong.
int Fail(const std::string& message) {
    return tool::Failure(kProgram, message);
}

// Both source formats fill the same record vector, so only the parser differs and the writing and
// reporting below serve both. Nothing is written until the whole input has been parsed, so a
// mistake in the source leaves an existing output as it was.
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
    // Taken before the vector is moved into the writer; afterwards its size can no longer be
    // relied on.
    std::size_t count = cards.size();
    if (Result r = WriteCardInfoFile(output, std::move(cards)); !r) {
        // rfind with position 0 tests for a prefix. A message that already starts with the output
        // path is printed as it is, any other gets the input path in front: for input a.txt and
        // output b.dat, "b.dat: full" stays, while "bad card" becomes "a.txt: bad card".
        return Fail((r.message().rfind(output, 0) == 0 ? "" : input + ": ") + r.message());
    }
    std::cerr << "tabrillo-carddb: wrote " << count << " cards to " << output << "\n";
    return 0;
}

// The bundled card databases: cardinfo.dat beside this tool, as the build tree lays it out, and
// in the data folder under the prefix it was installed to.
std::vector<std::string> BundledDatabases() {
    // readlink adds no terminating zero, so the string below is built from the returned length n.
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    std::string dir(self, static_cast<std::size_t>(n));
    // Cuts the program's name but keeps the slash, so file names can be appended directly: in
    // "/usr/bin/tabrillo-carddb" the last slash is at 8, and the 9 characters "/usr/bin/" remain.
    dir.resize(dir.rfind('/') + 1);
    // TABRILLO_DATA_FROM_BIN is joined to the literal after it at compile time, so it must be
    // defined as a string literal, holding a path relative to the tool's folder.
    return {dir + "cardinfo.dat", dir + TABRILLO_DATA_FROM_BIN "/cardinfo.dat"};
}

// Compares device and inode instead of the path text, so a symbolic link, a hard link or another
// spelling of the path still counts as the same file. If either path cannot be examined, for
// example because it does not exist, the answer is false.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Refuses, before any work, to write over a bundled database, or over any file without
// --replace.
std::optional<std::string> OutputRefusal(const std::string& output, bool replace) {
    // Checked first and without looking at replace, so --replace cannot lift this refusal.
    for (const std::string& bundled : BundledDatabases()) {
        if (SameFile(output, bundled)) {
            return output + " is the card database that comes with the program (" + bundled +
                   "); write the import to another file, such as your own database "
                   "~/.local/share/tabrillo/cardinfo.dat, which the program reads instead";
        }
    }
    struct stat st {};
    // lstat looks at the link itself, so a symbolic link whose target is missing also counts as
    // existing and needs --replace.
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
    // A file of exactly kMaxBytes is still accepted. The shift by 20 turns bytes into whole MiB
    // for the message, as 3145728 >> 20 gives 3.
    if (file.size() > cardsxml::kMaxBytes) {
        return Fail(input + ": larger than " + std::to_string(cardsxml::kMaxBytes >> 20) + " MiB");
    }
    CardsXmlImport imported;
    if (Result r = ReadCardsXml(file, &imported); !r) {
        return Fail(input + ": " + r.message());
    }
    // A refused card does not fail the import: each is reported and the rest are still written,
    // with status 0. The list is printed before the count is tested, so the reasons are shown even
    // when no card is left.
    for (const CardRefusal& refusal : imported.refused) {
        std::cerr << kProgram << ": " << input << ":" << refusal.line << ": card "
                  << QuoteForMessage(refusal.name)
                  << " not imported: " << refusal.reason << "\n";
    }
    const std::size_t count = imported.cards.size();
    // Stops before the writer is called, so an import without a single usable card does not
    // replace an existing output.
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
    // Current() gives the record at the database's cursor, so the cursor is set to the first card
    // before the loop and moved on only after each copy.
    db.GetFirstCardInfo();
    do {
        cards.push_back(db.Current());
    } while (db.GetNextCardInfo());
    std::cout << "# " << cards.size() << " cards from " << path << "\n\n"
              << FormatCardSource(cards);
    // Output may still be buffered, and an error such as a full disk may show only when it is
    // flushed; the stream is therefore tested after this.
    std::cout.flush();
    return std::cout ? 0 : Fail("cannot write the dump");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        // Qt's application object only for the help: a build needs none.
        QCoreApplication app(argc, argv);
        return tool::PrintHelp("tabrillo-carddb", kUsage);
    }
    if (!args.empty() && args[0] == "--version")
        return tool::Version(kProgram);
    if (args.empty())
        return tool::Misuse(kProgram, "no command given");
    const std::string& command = args[0];
    auto wrongCount = [&] {
        return tool::Misuse(kProgram, "wrong number of arguments for " + command);
    };
    if (command == "build" || command == "import-json") {
        // The count includes the command itself: 3 means command, source and output.
        return args.size() == 3 ? Build(args[1], args[2], command == "import-json") : wrongCount();
    }
    if (command == "import-cockatrice") {
        // The option is recognised only directly after the command; in a later place it is counted
        // as a file name.
        const bool replace = args.size() > 1 && args[1] == "--replace";
        if (args.size() != (replace ? 4u : 3u))
            return wrongCount();
        // Counting from the end finds both paths in either form: 1 and 2 of three arguments, 2 and
        // 3 of four when --replace is given.
        return ImportCockatrice(args[args.size() - 2], args[args.size() - 1], replace);
    }
    if (command == "dump")
        return args.size() == 2 ? Dump(args[1]) : wrongCount();
    // A leading dash only selects the wording: "-x" is reported as an unknown option, "x" as an
    // unknown command.
    return tool::Misuse(kProgram, (command.rfind('-', 0) == 0 ? "unknown option '"
                                                             : "unknown command '") +
                                      command + "'");
}
