// The program's command line: options, the file named, and the bounds on both.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/CommandLine.h"
#include "support/Unprivileged.h"

namespace tabrillo::testing {
namespace {

// ParseCommandLine expects the whole argument vector with the program's name first, so the name is
// put in front here and the tests list just what a user would type after it.
StartRequest Parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("tabrillo"));
    return ParseCommandLine(arguments);
}

class CommandLineTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // Writes the bytes, then stretches the file to size when one is given; -1 leaves it as
    // written. The start of a stretched file keeps its content, so it is still recognised as a
    // deck or a record. Returns the full path, ready to be passed to Parse.
    QString File(const QString& name, const QByteArray& bytes, qint64 size = -1) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        if (size >= 0)
            f.resize(size);  // sparse: no disk is used
        return path;
    }
};

// A set exitStatus tells the caller to print output and stop instead of opening the table; 0 marks
// that as success, with nothing in error.
TEST_F(CommandLineTest, HelpAndVersionEndAtOnce) {
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const StartRequest r = Parse({option});
        ASSERT_EQ(r.exitStatus, 0);
        EXPECT_TRUE(r.output.startsWith("Usage: tabrillo [OPTION]... [FILE]\n"));
        EXPECT_TRUE(r.output.contains("  -h, --help ")) << r.output.toStdString();
        EXPECT_TRUE(r.output.contains("  -v, --version ")) << r.output.toStdString();
        EXPECT_EQ(r.error, "");
    }
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        const StartRequest r = Parse({option});
        ASSERT_EQ(r.exitStatus, 0);
        EXPECT_EQ(r.output, QStringLiteral("tabrillo " TABRILLO_VERSION "\n"));
    }
}

TEST_F(CommandLineTest, WrongUseEndsWithStatusTwoAndSaysWhy) {
    const QString deck = File("a.dec", "4 Forest\r\n");
    QStringList tooMany;
    // The <= makes one argument more than the bound. With the bound at 64, 65 files are refused by
    // count, while the 64 left after mid(1) pass that check and fail on the one-file rule instead.
    // The program's own name is not counted.
    for (int i = 0; i <= kMaxArguments; ++i) tooMany << deck;
    // At the bound the count is no fault; the files are.
    const QStringList atBound = tooMany.mid(1);
    // An unknown option wins over --help on the same line. A single dash followed by several
    // letters is read as one name, so -platform is reported whole and not as -p.
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{"--frob"}, "tabrillo: Unknown option 'frob'."},
        {{"--help", "--frob"}, "tabrillo: Unknown option 'frob'."},
        {{"-x", deck}, "tabrillo: Unknown option 'x'."},
        {{"-platform", "offscreen"}, "tabrillo: Unknown option 'platform'."},
        {{"--help=yes"}, "tabrillo: Unexpected value after '--help'."},
        {{deck, deck}, "tabrillo: one file at most, not 2"},
        {tooMany, "tabrillo: too many arguments"},
        {atBound, "tabrillo: one file at most, not 64"},
        {{QString(kMaxArgumentLength + 1, 'a')},
         "tabrillo: an argument is longer than 4096 characters"},
    };
    for (const auto& [arguments, error] : cases) {
        // The trace is cut to 60 characters because one case holds an argument of 4097.
        SCOPED_TRACE(arguments.join(' ').left(60).toStdString());
        const StartRequest r = Parse(arguments);
        EXPECT_EQ(r.exitStatus, kExitUsage);
        EXPECT_EQ(r.error, error + "\nTry 'tabrillo --help' for more information.\n");
        EXPECT_EQ(r.output, "");
    }
}

// The extension switches are the program's to read (in argument order); the parser lets them
// through and lists them in the help.
TEST_F(CommandLineTest, TheExtensionSwitchesStartTheTable) {
    // An unset exitStatus means the program goes on to start. The empty deckFile shows that "none"
    // was taken as the value of --extensions and not as a file to open.
    for (const QStringList& arguments :
         {QStringList{"--no-extensions"}, QStringList{"--extensions=-resume"},
          QStringList{"--extensions", "none"}, QStringList{"--no-extensions", "--extensions=all"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const StartRequest r = Parse(arguments);
        EXPECT_FALSE(r.exitStatus.has_value()) << r.error.toStdString();
        EXPECT_TRUE(r.deckFile.isEmpty());
    }
    const StartRequest help = Parse({"--help"});
    EXPECT_TRUE(help.output.contains("  --extensions LIST ")) << help.output.toStdString();
    EXPECT_TRUE(help.output.contains("  --no-extensions ")) << help.output.toStdString();
    EXPECT_EQ(Parse({"--extensions"}).exitStatus, kExitUsage);  // the value is missing
}

// --lang names the language; it is also found on a line that is otherwise wrong, so the
// complaint about the rest is told in that language.
TEST_F(CommandLineTest, TheLanguageOption) {
    EXPECT_EQ(Parse({"--lang", "de"}).language, "de");
    EXPECT_EQ(Parse({"--lang=fr_CA"}).language, "fr_CA");
    EXPECT_EQ(Parse({}).language, "");
    EXPECT_EQ(Parse({"--lang"}).exitStatus, kExitUsage);
    EXPECT_TRUE(Parse({"--help"}).output.contains("  --lang LANG "));
    // LanguageArgument scans the raw arguments without judging the rest. An unknown option or a
    // second file does not stop it, -lang with one dash does not count, so es wins over fr, and
    // "--" ends the options, so a --lang behind it is plain text. Without a value the result is
    // empty.
    const struct {
        QStringList arguments;
        const char* language;
    } cases[] = {
        {{"--frob", "--lang", "es"}, "es"},
        {{"--lang=de", "a.dec", "b.dec"}, "de"},
        {{"-lang", "fr", "--lang=es"}, "es"},
        {{"--", "--lang", "de"}, ""},
        {{"--lang"}, ""},
    };
    for (const auto& c : cases) {
        QStringList arguments = c.arguments;
        arguments.prepend("tabrillo");
        EXPECT_EQ(LanguageArgument(arguments), c.language) << arguments.join(' ').toStdString();
    }
}

TEST_F(CommandLineTest, NoArgumentsStartsTheTable) {
    const StartRequest r = Parse({});
    EXPECT_FALSE(r.exitStatus.has_value());
    EXPECT_EQ(r.deckFile, "");
    EXPECT_EQ(r.recordFile, "");
}

// Either sign is enough for a record: the .tabrec ending in any case, even with damaged content,
// or the record header on the first line under another name. A header cut short, as in short.dec,
// leaves the file a deck.
TEST_F(CommandLineTest, AFileIsADeckUnlessItsFirstLineOrNameSaysRecord) {
    const QByteArray record = "tabrillo-record 1\nsetup\n";
    struct Case {
        QString name;
        QByteArray bytes;
        bool isRecord;
    };
    const std::vector<Case> cases = {
        {"Emberfall.dec", "// red\r\n4 Mountain\r\n", false},
        {"list.txt", "4 Mountain\n", false},
        {"empty.dec", "", false},
        {"short.dec", "tabrillo-rec", false},
        {"game.tabrec", record, true},
        {"GAME.TABREC", "damaged", true},
        {"renamed.txt", record, true},
        {"renamed.dec", record, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = File(c.name, c.bytes);
        const StartRequest r = Parse({path});
        EXPECT_FALSE(r.exitStatus.has_value()) << r.error.toStdString();
        // Just one of the two fields carries the path. A null QString compares equal to an empty
        // one, so the other field may be either.
        EXPECT_EQ(r.recordFile, c.isRecord ? path : QString());
        EXPECT_EQ(r.deckFile, c.isRecord ? QString() : path);
    }
}

TEST_F(CommandLineTest, AFileNamedIsMadeAbsoluteAndMayLookLikeAnOption) {
    File("-odd.dec", "4 Forest\r\n");
    const QString before = QDir::currentPath();
    // The relative name can be resolved only while the current folder is the temporary one. The
    // old folder is put back before the result is checked, as it belongs to the whole test
    // process.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const StartRequest relative = Parse({QStringLiteral("--"), QStringLiteral("-odd.dec")});
    QDir::setCurrent(before);
    EXPECT_EQ(relative.deckFile, dir.filePath(QStringLiteral("-odd.dec")));
}

TEST_F(CommandLineTest, AFileThatCannotBeUsedEndsWithStatusOne) {
    const QString fifo = dir.filePath(QStringLiteral("fifo.dec"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The limit depends on the kind of file: one byte over 8 MiB is too much for a deck, while a
    // record may reach 256 MiB. Both big files are sized one byte past their own limit.
    const std::vector<std::pair<QString, QString>> cases = {
        {dir.filePath("missing.dec"), "no such file"},
        {dir.path(), "not a regular file"},
        {fifo, "not a regular file"},  // never opened, so it cannot block
        {File("big.dec", "4 Forest\r\n", kMaxDeckFileBytes + 1),
         "a deck file larger than 8 MiB is not read"},
        {File("big.tabrec", "tabrillo-record", kMaxRecordFileBytes + 1),
         "a game record larger than 256 MiB is not read"},
    };
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path.toStdString());
        const StartRequest r = Parse({path});
        EXPECT_EQ(r.exitStatus, kExitFailure);
        EXPECT_EQ(r.error, "tabrillo: " + path + ": " + why + "\n");
    }
    // At the bound itself the file is taken.
    EXPECT_FALSE(Parse({File("full.dec", "4 Forest\r\n", kMaxDeckFileBytes)}).exitStatus);
}

TEST_F(CommandLineTest, AnUnreadableFileEndsWithStatusOne) {
    const QString path = File("locked.dec", "4 Forest\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    // Root reads files whatever their permission bits say. When the tests run as root, the file is
    // therefore given to user 65534 and parsed without root's rights; that owner has just the
    // write bit and is refused too.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
    const std::optional<std::string> said = AsUnprivilegedUser(
        [&] {
            // Status and message are joined into one string because that is what the helper hands
            // back. An unset status shows as -1, which cannot be mistaken for kExitFailure.
            const StartRequest r = Parse({path});
            return std::to_string(r.exitStatus.value_or(-1)) + " " + r.error.toStdString();
        },
        QFile::encodeName(dir.path()).toStdString());
    if (!said)
        GTEST_SKIP() << "cannot run as an unprivileged user here (setuid to nobody failed)";
    EXPECT_EQ(*said, std::to_string(kExitFailure) + " tabrillo: " + path.toStdString() +
                         ": cannot be read (Permission denied)\n");
}

}  // namespace
}  // namespace tabrillo::testing
