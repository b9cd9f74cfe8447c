// The program installed into a prefix of its own: every file in its place, and the installed
// program started from there (not from the build tree) with its own files.
#include <QFileInfo>
#include <QSettings>

#include "install/InstallTestSupport.h"

namespace tabrillo::testing {
namespace {

// Installs the build tree into a temporary prefix and tests what a user would get from it: the
// files, the manual pages and the installed program itself. Each test has a fixture and so an
// installation of its own, and may delete or damage files in it. The program runs as a separate
// process with its settings and data folders redirected below home, and the tests judge it by exit
// status, output and the files it leaves. A run that ends by itself goes through RunUntilShown;
// where the program stays open, Started kills it afterwards.
class InstallTreeTest : public ::testing::Test {
  protected:
    // Must stay the first member, since home and program are computed from it, and it is destroyed
    // last, taking the temporary folder with it.
    InstalledTree tree;
    QString home = tree.Scratch(QStringLiteral("home"));
    QString program = tree / QStringLiteral("bin/tabrillo");

    // The constructor of the tree only notes whether the installation worked. A fatal failure here
    // keeps the test body from running on an incomplete prefix.
    void SetUp() override { ASSERT_TRUE(tree.ok()) << tree.log().toStdString(); }
    // The program on the offscreen platform, with a home of its own.
    QStringList Env(const QStringList& more = {}) const {
        // The entries in more come last, and Environment applies them in order, so they can
        // replace one of these three or, with an empty value, remove it.
        return QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                           "XDG_CONFIG_HOME=" + home + "/config",
                           "XDG_DATA_HOME=" + home + "/data"} +
               more;
    }
    // Runs the program until its window is first shown.
    Ran RunUntilShown() const {
        // With the probe variable set the program is expected to end by itself; if it hangs,
        // RunProgram kills it at its time limit and the status stays -1.
        return RunProgram(program, {}, Env({QStringLiteral("TABRILLO_STARTUP_PROBE=1")}));
    }
    // Creates the folders on the way to path. The file is closed on return, so a program started
    // next reads all the bytes. A failed ASSERT leaves only this helper, not the calling test.
    void Write(const QString& path, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// Unpacks to standard output and leaves the installed file as it is. If gzip fails on a missing
// file the result is empty, which the callers' text checks then report.
QByteArray Gunzip(const QString& path) {
    return RunProgram(QStringLiteral("gzip"), {QStringLiteral("-dc"), path}).out;
}

// Files the install builds from what it put there: the desktop's MIME database and its list of
// which program opens which type.
bool BuiltByTheInstall(const QString& file) {
    return (file.startsWith(QLatin1String("share/mime/")) &&
            !file.startsWith(QLatin1String("share/mime/packages/"))) ||
           file == QLatin1String("share/applications/mimeinfo.cache");
}

TEST_F(InstallTreeTest, HoldsEveryFile) {
    QStringList files = FilesBelow(tree.prefix());
    files.removeIf(BuiltByTheInstall);
    EXPECT_EQ(files, InstalledFiles());
    for (const char* tool : {"tabrillo", "tabctl", "tabrillo-replay", "tabrillo-carddb"})
        EXPECT_TRUE(QFileInfo(tree / QStringLiteral("bin/%1").arg(tool)).isExecutable()) << tool;
    for (const int size : kIconSizes) {
        QFile png(
            tree /
            QStringLiteral("share/icons/hicolor/%1x%1/apps/org.tabrillo.Tabrillo.png").arg(size));
        ASSERT_TRUE(png.open(QIODevice::ReadOnly));
        const QByteArray header = png.read(24);
        EXPECT_TRUE(header.startsWith("\x89PNG\r\n\x1a\n"));
        // The picture's width and height, big-endian, in the header chunk.
        const QByteArray expected =
            QByteArray::fromHex(QByteArray::number(size, 16).rightJustified(8, '0').repeated(2));
        EXPECT_EQ(header.mid(16, 8).toHex(), expected.toHex()) << size;
    }
    EXPECT_TRUE(Gunzip(tree / QStringLiteral("share/doc/tabrillo/changelog.gz"))
                    .startsWith("tabrillo (" TABRILLO_VERSION ") "));
}

// Installed into a prefix, a deck and a game record are of their own types at once, as the
// desktop reads them, and open with the program: no command is left for the user to run.
TEST_F(InstallTreeTest, FileTypesWorkRightAfterAPrefixInstall) {
    QFile globs(tree / QStringLiteral("share/mime/globs2"));
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly)) << tree.log().toStdString();
    const QByteArray patterns = globs.readAll();
    EXPECT_TRUE(patterns.contains(":application/x-tabrillo-deck:*.dec\n")) << patterns.data();
    EXPECT_TRUE(patterns.contains(":application/x-tabrillo-record:*.tabrec\n")) << patterns.data();
    EXPECT_TRUE(QFileInfo(tree / QStringLiteral("share/mime/mime.cache")).isFile());
    QFile opens(tree / QStringLiteral("share/applications/mimeinfo.cache"));
    ASSERT_TRUE(opens.open(QIODevice::ReadOnly));
    const QByteArray handlers = opens.readAll();
    EXPECT_TRUE(handlers.contains("\napplication/x-tabrillo-deck=org.tabrillo.Tabrillo.desktop;"))
        << handlers.data();

    // As GLib's desktops see a file, when its tool is there.
    if (!HasProgram(QStringLiteral("gio")))
        return;
    const QString deck = tree.Scratch(QStringLiteral("files")) + QStringLiteral("/red.dec");
    Write(deck, "// red\r\n4 Mountain\r\n");
    const Ran info = RunProgram(
        QStringLiteral("gio"), {QStringLiteral("info"), QStringLiteral("-a"),
                                QStringLiteral("standard::content-type"), deck},
        {"XDG_DATA_DIRS=" + tree / QStringLiteral("share"), "XDG_DATA_HOME=" + home + "/data"});
    EXPECT_TRUE(info.out.contains("standard::content-type: application/x-tabrillo-deck"))
        << info.Text().toStdString();
}

// The name line of a manual page that apropos and whatis read.
void ExpectNameLine(const QString& path, const char* page) {
    const Ran name = RunProgram(QStringLiteral("lexgrog"), {path});
    EXPECT_EQ(name.status, 0) << name.Text().toStdString();
    EXPECT_TRUE(name.out.contains(QByteArray(": \"") + page + " - ")) << name.out.data();
}

TEST_F(InstallTreeTest, ManualPagesReadWithoutWarnings) {
    for (const char* page : {"tabrillo", "tabctl", "tabrillo-replay", "tabrillo-carddb"}) {
        SCOPED_TRACE(page);
        const QString path = tree / QStringLiteral("share/man/man1/%1.1.gz").arg(page);
        EXPECT_TRUE(Gunzip(path).contains("\"Tabrillo " TABRILLO_VERSION "\""));
        const Ran shown = RunProgram(QStringLiteral("man"),
                                     {QStringLiteral("--warnings"), QStringLiteral("-l"), path},
                                     {QStringLiteral("MANWIDTH=80"), QStringLiteral("MANPAGER=cat"),
                                      QStringLiteral("LC_ALL=C.UTF-8")});
        EXPECT_EQ(shown.status, 0);
        EXPECT_EQ(shown.err, "");
        EXPECT_TRUE(shown.out.contains("SYNOPSIS"));
        ExpectNameLine(path, page);
    }
}

// Each translation is where man looks for the reader's language, and reads as cleanly.
TEST_F(InstallTreeTest, TranslatedManualPagesAreFoundByLanguage) {
    const std::pair<const char*, const char*> headings[] = {
        {"de", "\nBEZEICHNUNG\n"}, {"es", "\nNOMBRE\n"}, {"fr", "\nNOM\n"}};
    for (const char* page : {"tabrillo", "tabctl", "tabrillo-replay", "tabrillo-carddb"}) {
        for (const auto& [language, heading] : headings) {
            SCOPED_TRACE(std::string(page) + " in " + language);
            const Ran shown = RunProgram(
                QStringLiteral("man"),
                {QStringLiteral("--warnings"), QStringLiteral("-L"), QLatin1String(language),
                 QLatin1String(page)},
                {"MANPATH=" + tree / QStringLiteral("share/man"), QStringLiteral("MANWIDTH=80"),
                 QStringLiteral("MANPAGER=cat"), QStringLiteral("LC_ALL=C.UTF-8")});
            EXPECT_EQ(shown.status, 0);
            EXPECT_EQ(shown.err, "");
            EXPECT_TRUE(shown.out.contains(heading)) << shown.out.left(400).data();
            EXPECT_TRUE(shown.out.contains("Tabrillo " TABRILLO_VERSION));
            ExpectNameLine(tree / QStringLiteral("share/man/%1/man1/%2.1.gz").arg(language, page),
                           page);
        }
    }
}

TEST_F(InstallTreeTest, InstalledProgramShowsItsWindowAndWritesNothingIntoThePrefix) {
    // Taken before the first start, so anything the program adds to or removes from its own prefix
    // shows in the comparison below.
    const QStringList before = FilesBelow(tree.prefix());
    const Ran r = RunUntilShown();
    EXPECT_EQ(r.status, 0) << r.Text().toStdString();
    EXPECT_TRUE(r.out.contains("mapped_ns=")) << r.Text().toStdString();
    EXPECT_EQ(FilesBelow(tree.prefix()), before);
    // No setting changed, so no settings file either.
    EXPECT_FALSE(QFileInfo::exists(home + "/config/tabrillo"));
}

// Two things are shown in turn: a valid database of the user's is accepted, and the path in the
// error message tells which file is chosen with and without one.
TEST_F(InstallTreeTest, CardDatabaseComesFromThePrefixUnlessTheUserHasOne) {
    const QString own = home + "/data/tabrillo/cardinfo.dat";
    const QString bundled = tree / QStringLiteral("share/tabrillo/cardinfo.dat");
    // The user's own, built with the installed tool: used instead of the bundled one.
    Write(home + "/cards.txt",
          "Name: Hearth Moth\nBorder: Red\nType: Summon Moth\nCost: R\n"
          "Power: 1\nToughness: 1\nText: Airborne\n");
    // The folder is made beforehand for the tool, which is only given the path of the file to
    // write.
    QDir().mkpath(QFileInfo(own).path());
    const Ran built = RunProgram(tree / QStringLiteral("bin/tabrillo-carddb"),
                                 {QStringLiteral("build"), home + "/cards.txt", own});
    ASSERT_EQ(built.status, 0) << built.Text().toStdString();
    // Exit status 0 shows that the program starts with this file, but not that it read it; the
    // damaged file below settles that.
    EXPECT_EQ(RunUntilShown().status, 0);

    // Which file is opened shows when it cannot be: the message names it.
    Write(own, "not a card database");
    {
        // The inner block ends this program before the files are removed and the next one is
        // started.
        Started started(program, {}, Env());
        EXPECT_TRUE(started.WaitFor(own.toLocal8Bit())) << started.Text().toStdString();
    }
    ASSERT_TRUE(QFile::remove(own));
    // With the user's file gone the bundled one is next in line, and removing that too makes the
    // program name it. This prefix belongs to this test alone.
    ASSERT_TRUE(QFile::remove(bundled));
    Started started(program, {}, Env());
    EXPECT_TRUE(started.WaitFor(bundled.toLocal8Bit())) << started.Text().toStdString();
}

TEST_F(InstallTreeTest, ACorruptSettingsFileIsSurvivedWithOneWarning) {
    const QString settings = home + "/config/tabrillo/tabrillo.conf";
    // The length has to be given because the first byte is zero, where a plain C string would end.
    const QByteArray garbage("\x00\x01\xfe[NewGame\n\xff=\n", 14);
    Write(settings, garbage);
    const Ran r = RunUntilShown();
    EXPECT_EQ(r.status, 0) << r.Text().toStdString();
    EXPECT_TRUE(r.out.contains("mapped_ns="));
    // Exactly one: a warning repeated at each reading of the settings would fail here.
    EXPECT_EQ(r.err.count("tabrillo: the settings file"), 1) << r.err.data();
    QFile aside(settings + ".bad");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    // The damaged file is kept beside the original name byte for byte, so nothing the user had in
    // it is lost.
    EXPECT_EQ(aside.readAll(), garbage);
}

TEST_F(InstallTreeTest, ADeckNamedOpensInTheDeckEditorWhoseFolderIsRemembered) {
    const QString folder = tree.Scratch(QStringLiteral("my decks"));
    ASSERT_TRUE(QFile::copy(tree / QStringLiteral("share/tabrillo/Fenlight.dec"),
                            folder + "/Fenlight.dec"));
    const QString settings = home + "/config/tabrillo/tabrillo.conf";
    Started started(program, {folder + "/Fenlight.dec"}, Env());
    // Opening the deck is what remembers its folder, in the user's settings file.
    EXPECT_TRUE(Until([&] {
        started.Text();  // keeps its pipes from filling while it runs
        return QSettings(settings, QSettings::IniFormat).value("DeckEditor/Folder") == folder;
    })) << started.Text().toStdString() << "\nsettings:\n"
        << RunProgram(QStringLiteral("cat"), {settings}).out.toStdString();
    EXPECT_TRUE(started.Running());
}

TEST_F(InstallTreeTest, TheCommandLineNeedsNoDisplay) {
    // Empty values remove these variables from the environment. Env() is not used here, as its
    // offscreen platform would hide a need for a display.
    const QStringList noDisplay = {QStringLiteral("DISPLAY="), QStringLiteral("WAYLAND_DISPLAY="),
                                   QStringLiteral("QT_QPA_PLATFORM=")};
    // Never created, so opening it must fail.
    const QString record = home + "/gone.tabrec";
    struct Case {
        QStringList args;
        int status;
        QByteArray said;
    };
    // The exit status tells the outcomes apart: 0 for an answered question, 2 for a wrong option,
    // 1 for a file that cannot be opened.
    const std::vector<Case> cases = {
        {{"--help"}, 0, "Usage: tabrillo [OPTION]... [FILE]"},
        {{"--version"}, 0, "tabrillo " TABRILLO_VERSION "\n"},
        {{"--frob"}, 2, "tabrillo: Unknown option 'frob'."},
        {{record}, 1, "tabrillo: " + record.toUtf8() + ": no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Ran r = RunProgram(program, c.args, noDisplay);
        EXPECT_EQ(r.status, c.status);
        // Both streams are searched together, so the test does not fix which one a text is written
        // to.
        EXPECT_TRUE((r.out + r.err).contains(c.said)) << r.Text().toStdString();
    }
}

}  // namespace
}  // namespace tabrillo::testing
