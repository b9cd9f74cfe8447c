// The Debian package: what CPack makes, what the package checkers say of it, and the program
// started from PATH once the package is unpacked, and once it is installed on a fresh Debian.
#include <unistd.h>

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>

#include "install/InstallTestSupport.h"

namespace tabrillo::testing {
namespace {

constexpr int kMinutes = 60 * 1000;

class PackageTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;

    // Makes the package into a folder of its own; "" when CPack fails.
    QString MakePackage() {
        const QString out = dir.filePath(QStringLiteral("package"));
        const Ran r = RunProgram(
            QStringLiteral(TABRILLO_CPACK),
            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out,
             QStringLiteral("--config"), QStringLiteral(TABRILLO_BUILD_DIR "/CPackConfig.cmake")},
            {QStringLiteral("SOURCE_DATE_EPOCH=")}, 5 * kMinutes);
        const QString deb =
            out + QStringLiteral("/tabrillo_" TABRILLO_VERSION "_") + Architecture() + ".deb";
        EXPECT_EQ(r.status, 0) << r.Text().toStdString();
        return QFileInfo(deb).isFile() ? deb : QString();
    }
    static QString Architecture() {
        return QString::fromLatin1(
            RunProgram(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")})
                .out.trimmed());
    }
    static QString Field(const QString& deb, const QString& name) {
        return QString::fromUtf8(
            RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, name})
                .out.trimmed());
    }
};

// The package's files, as they lie under /usr.
QStringList PackagedFiles() {
    QStringList files;
    for (const QString& f : InstalledFiles()) files << QStringLiteral("usr/") + f;
    return files;
}

TEST_F(PackageTest, DesktopEntryMetadataAndFileTypesAreValid) {
    InstalledTree tree;
    ASSERT_TRUE(tree.ok()) << tree.log().toStdString();
    const QString desktop =
        tree / QStringLiteral("share/applications/org.tabrillo.Tabrillo.desktop");
    const Ran entry = RunProgram(QStringLiteral("desktop-file-validate"), {desktop});
    EXPECT_EQ(entry.status, 0) << entry.Text().toStdString();
    EXPECT_EQ(entry.Text(), "");
    const Ran meta =
        RunProgram(QStringLiteral("appstreamcli"),
                   {QStringLiteral("validate"), QStringLiteral("--no-net"),
                    tree / QStringLiteral("share/metainfo/org.tabrillo.Tabrillo.metainfo.xml")});
    EXPECT_EQ(meta.status, 0) << meta.Text().toStdString();

    // The file types as a desktop sees them once its MIME database is updated: a double-click on
    // a deck or a record starts the program the desktop entry names for them.
    const Ran mime =
        RunProgram(QStringLiteral("update-mime-database"), {tree / QStringLiteral("share/mime")});
    ASSERT_EQ(mime.status, 0) << mime.Text().toStdString();
    qputenv("XDG_DATA_DIRS", (tree / QStringLiteral("share:/usr/share")).toLocal8Bit());
    const QString files = tree.Scratch(QStringLiteral("files"));
    const std::vector<std::pair<QString, QByteArray>> samples = {
        {"Emberfall.dec", "// red\r\n4 Mountain\r\n"},
        {"game.tabrec", "tabrillo-record 1\n"},
        {"renamed", "tabrillo-record 1\n"},  // no extension: known by its first line
    };
    QStringList types;
    for (const auto& [name, bytes] : samples) {
        QFile f(files + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        types << QMimeDatabase().mimeTypeForFile(f.fileName()).name();
    }
    EXPECT_EQ(types, (QStringList{"application/x-tabrillo-deck", "application/x-tabrillo-record",
                                  "application/x-tabrillo-record"}));
    QFile entryFile(desktop);
    ASSERT_TRUE(entryFile.open(QIODevice::ReadOnly));
    const QByteArray text = entryFile.readAll();
    EXPECT_TRUE(text.contains("\nExec=tabrillo %f\n"));
    EXPECT_TRUE(
        text.contains("\nMimeType=application/x-tabrillo-deck;application/x-tabrillo-record;\n"));
}

TEST_F(PackageTest, PackageHoldsTheInstallPassesLintianAndRunsUnpacked) {
    const QString deb = MakePackage();
    ASSERT_FALSE(deb.isEmpty());
    EXPECT_EQ(Field(deb, "Package"), "tabrillo");
    EXPECT_EQ(Field(deb, "Version"), TABRILLO_VERSION);
    // Found by dpkg-shlibdeps in the binaries.
    const QString depends = Field(deb, "Depends");
    for (const char* library : {"libc6 (", "libqt6core6 (", "libqt6gui6 (", "libqt6widgets6 (",
                                "libqt6network6 (", "libqt6serialport6 (", "libqt6dbus6 ("}) {
        EXPECT_TRUE(depends.contains(QLatin1String(library))) << depends.toStdString();
    }

    QStringList listed;
    const QString contents =
        QString::fromUtf8(RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb}).out);
    for (const QString& line : contents.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1Char('d')))
            listed << line.section(QStringLiteral(" ./"), 1);
    }
    listed.sort();
    EXPECT_EQ(listed, PackagedFiles());

    const Ran lint = RunProgram(QStringLiteral("lintian"),
                                {QStringLiteral("--fail-on"), QStringLiteral("error"),
                                 QStringLiteral("--display-info"), deb},
                                {}, 5 * kMinutes);
    EXPECT_EQ(lint.status, 0) << lint.Text().toStdString();
    EXPECT_FALSE(lint.out.contains("\nE: ") || lint.out.startsWith("E: ")) << lint.out.data();
    // Built with Debian's hardening flags, and the help file's place explained by an override.
    EXPECT_FALSE(lint.out.contains("hardening-")) << lint.out.data();
    EXPECT_FALSE(lint.out.contains("documentation-outside-usr-share-doc")) << lint.out.data();

    // Unpacked into a folder, started by name from PATH, on a display of its own.
    const QString root = dir.filePath(QStringLiteral("unpacked"));
    ASSERT_EQ(RunProgram(QStringLiteral("dpkg"), {QStringLiteral("-x"), deb, root}).status, 0);
    VirtualDisplay display;
    ASSERT_TRUE(display.ok());
    const QString home = dir.filePath(QStringLiteral("home"));
    Started program(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("exec tabrillo")},
                    {"PATH=" + root + "/usr/bin:" + qEnvironmentVariable("PATH"),
                     "DISPLAY=" + display.name(), QStringLiteral("QT_QPA_PLATFORM="),
                     "XDG_CONFIG_HOME=" + home + "/config", "XDG_DATA_HOME=" + home + "/data"});
    EXPECT_TRUE(Until([&] { return !display.Windows(kTableWindowTitle).isEmpty(); }))
        << program.Text().toStdString();
}

// Two packages of one build, with every file made again in between, are the same bytes: every
// time stamp is SOURCE_DATE_EPOCH, by default the changelog's date.
TEST_F(PackageTest, TwoPackagesOfTheSameSourcesAreTheSame) {
    const QString first = MakePackage();
    ASSERT_FALSE(first.isEmpty());
    QFile kept(first);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray bytes = kept.readAll();
    // Later mtimes on what goes into the package, as a second build gives them.
    const QDateTime later = QDateTime::currentDateTime().addSecs(3600);
    for (const QString& file : QStringList{QStringLiteral(TABRILLO_BUILD_DIR "/bin/tabr.html"),
                                           QStringLiteral(TABRILLO_BUILD_DIR "/bin/tabctl")}) {
        // Read-only: tabctl may be running for another test, and a running program cannot be
        // opened for writing.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_TRUE(f.setFileTime(later, QFileDevice::FileModificationTime));
    }
    QFile::remove(first);
    const QString second = MakePackage();
    ASSERT_FALSE(second.isEmpty());
    QFile again(second);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_TRUE(again.readAll() == bytes);
    const QString listing =
        QString::fromUtf8(RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), second}).out);
    EXPECT_TRUE(listing.contains(QStringLiteral(" 2026-12-21 12:00 ./usr/bin/tabrillo\n")))
        << listing.toStdString();
}

// A fresh Debian 12 made by debootstrap: the package goes in with apt-get, the program starts
// from PATH, and the package goes out leaving none of its files. About a minute and 400 MB here;
// it needs root and Debian's mirror, and skips (saying why) without them.
class FreshDebianTest : public PackageTest {
  protected:
    QString root = dir.filePath(QStringLiteral("root"));

    // unshare's arguments for running command inside the fresh system with a clean environment
    // and /proc mounted, in a mount namespace of its own so that nothing stays mounted.
    QStringList InRootArgs(const QString& command, const QStringList& env = {}) const {
        return {
            QStringLiteral("--mount"),
            QStringLiteral("--propagation"),
            QStringLiteral("private"),
            QStringLiteral("/bin/sh"),
            QStringLiteral("-c"),
            QStringLiteral("mount -t proc proc \"$1/proc\" && exec chroot \"$1\" /usr/bin/env -i "
                           "PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin HOME=/root "
                           "DEBIAN_FRONTEND=noninteractive %1 /bin/sh -c \"$2\"")
                .arg(env.join(QLatin1Char(' '))),
            QStringLiteral("sh"),
            root,
            command};
    }
    Ran InRoot(const QString& command, int timeoutMs = 5 * kMinutes) const {
        return RunProgram(QStringLiteral("unshare"), InRootArgs(command), {}, timeoutMs);
    }
};

TEST_F(FreshDebianTest, InstallsWithAptStartsFromPathAndRemovesCleanly) {
    if (::geteuid() != 0 || !HasProgram(QStringLiteral("debootstrap")) ||
        !HasProgram(QStringLiteral("unshare")))
        GTEST_SKIP() << "needs root, debootstrap and unshare; the unpacked package stands in";
    const QString deb = MakePackage();
    ASSERT_FALSE(deb.isEmpty());

    const Ran bootstrap =
        RunProgram(QStringLiteral("debootstrap"),
                   {QStringLiteral("--variant=minbase"), QStringLiteral("bookworm"), root,
                    QStringLiteral("http://deb.debian.org/debian")},
                   {}, 5 * kMinutes);
    if (bootstrap.status != 0) {
        GTEST_SKIP() << "no fresh Debian system could be made (is Debian's mirror reachable?):\n"
                     << bootstrap.Text().right(2000).toStdString();
    }
    const Ran update = InRoot(QStringLiteral("apt-get update -qq"), 3 * kMinutes);
    if (update.status != 0)
        GTEST_SKIP() << "Debian's mirror cannot be read:\n" << update.Text().toStdString();

    ASSERT_TRUE(QFile::copy(deb, root + "/tmp/" + QFileInfo(deb).fileName()));
    const Ran install =
        InRoot("apt-get install -y -qq --no-install-recommends ./tmp/" + QFileInfo(deb).fileName());
    ASSERT_EQ(install.status, 0) << install.Text().right(4000).toStdString();
    const QStringList owned = QString::fromUtf8(InRoot(QStringLiteral("dpkg -L tabrillo")).out)
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& file : PackagedFiles())
        EXPECT_TRUE(owned.contains(QLatin1Char('/') + file)) << file.toStdString();

    {
        VirtualDisplay display;
        ASSERT_TRUE(display.ok());
        // The server's abstract socket reaches into the fresh system's root.
        Started program(QStringLiteral("unshare"),
                        InRootArgs(QStringLiteral("exec tabrillo"), {"DISPLAY=" + display.name()}));
        EXPECT_TRUE(Until([&] { return !display.Windows(kTableWindowTitle).isEmpty(); }))
            << program.Text().toStdString();
    }

    const Ran remove = InRoot(QStringLiteral("apt-get remove --purge -y -qq tabrillo"));
    ASSERT_EQ(remove.status, 0) << remove.Text().toStdString();
    EXPECT_NE(InRoot(QStringLiteral("dpkg -s tabrillo")).status, 0);
    for (const QString& file : owned) {
        // Folders the system shares with other packages stay.
        if (!QFileInfo(root + file).isDir()) {
            EXPECT_FALSE(QFileInfo::exists(root + file)) << file.toStdString();
        }
    }
    EXPECT_FALSE(QFileInfo::exists(root + "/usr/share/tabrillo"));
    EXPECT_FALSE(QFileInfo::exists(root + "/usr/share/doc/tabrillo"));
}

}  // namespace
}  // namespace tabrillo::testing
