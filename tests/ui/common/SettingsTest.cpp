// The remembered settings: round trips, damaged files, values that do not fit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "support/Unprivileged.h"
#include "ui/common/Settings.h"

namespace tabrillo::testing {
namespace {

// Collects the warnings told while it lives.
class WarningCatcher {
  public:
    // Starts a new count by emptying the shared list. Two catchers alive at once would share that
    // list, and the second would wipe what the first had gathered.
    WarningCatcher() {
        caught().clear();
        previous_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                // Messages of other types are dropped here and do not reach the previous handler.
                if (type == QtWarningMsg)
                    caught().push_back(text);
            });
    }
    ~WarningCatcher() { qInstallMessageHandler(previous_); }
    // The list is static because Qt takes a plain function as handler, and a lambda that captured
    // this could not be passed. It stays readable until the next catcher clears it.
    static std::vector<QString>& caught() {
        static std::vector<QString> list;
        return list;
    }

  private:
    QtMessageHandler previous_;
};

// Gives each test its own temporary folder and a settings path inside it. The subfolder does not
// exist at first. dir must be declared before path, whose initial value is built from it.
class SettingsTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("tabrillo/tabrillo.conf"));

    // The store is reached through static calls, so one left open would carry over to the next
    // test. Closing here also comes before dir removes its folder.
    void TearDown() override { Settings::Close(); }
    // A failed assertion leaves only this helper, not the calling test. The bytes are flushed when
    // f closes at the end of the function.
    void Write(const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A file that is missing or cannot be opened reads as empty, just like an empty one.
    QByteArray Read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(SettingsTest, TheFileLiesInTheUsersConfigFolder) {
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    EXPECT_EQ(Settings::DefaultPath(),
              dir.filePath(QStringLiteral("config/tabrillo/tabrillo.conf")));
    EXPECT_EQ(Settings::UserDataDir(), dir.filePath(QStringLiteral("data/tabrillo")));
    // The checks above are not fatal, so the variables are removed even when one of them fails.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
}

TEST_F(SettingsTest, ClosedStoreRemembersNothingAndWritesNothing) {
    EXPECT_FALSE(Settings::IsOpen());
    Settings::Set(setting::kPlayerName, QStringLiteral("Ann"));
    EXPECT_EQ(Settings::Text(setting::kPlayerName, QStringLiteral("none")), QStringLiteral("none"));
    // The arguments after the key are the fallback and the lowest and highest value accepted: here
    // 3, within 1 to 4.
    EXPECT_EQ(Settings::Number(setting::kModemPort, 3, 1, 4), 3);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SettingsTest, ValuesWrittenOnceAreReadAfterReopening) {
    WarningCatcher warnings;
    Settings::Open(path);
    ASSERT_TRUE(Settings::IsOpen());
    // The length is given because the second byte is zero, where a plain C string would end.
    const QByteArray geometry("\x01\x00\xff geometry", 12);
    // The comma, the quotes and the equals sign all have a meaning in an INI file, and ß lies
    // outside ASCII, so each needs proper escaping to survive.
    Settings::Set(setting::kPlayerName, QStringLiteral("Ann, \"the\" Bold = ß"));
    Settings::Set(setting::kModemPort, 2);
    Settings::Set(setting::kArenaGeometry, geometry);
    // Written at once: another reader sees it before the store closes.
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(setting::kModemPort).toInt(), 2);
    Settings::Close();

    Settings::Open(path);
    EXPECT_EQ(Settings::Text(setting::kPlayerName), QStringLiteral("Ann, \"the\" Bold = ß"));
    EXPECT_EQ(Settings::Number(setting::kModemPort, 0, 1, 4), 2);
    EXPECT_EQ(Settings::Bytes(setting::kArenaGeometry), geometry);
    // This key was never set, so opening an existing file does not hide the fallback.
    EXPECT_EQ(Settings::Text(setting::kDeckFile, QStringLiteral("unset")), QStringLiteral("unset"));
    EXPECT_TRUE(WarningCatcher::caught().empty());
}

TEST_F(SettingsTest, ValuesThatDoNotFitGiveTheFallback) {
    // Each value is wrong in its own way: a name one character over the limit, bytes where text is
    // wanted, a number out of range, a number with a letter behind it, a list (the comma makes "a,
    // b" two entries), text where bytes are wanted, and a variant where a number is wanted.
    Write("[NewGame]\nPlayerName=" + QByteArray(Settings::kMaxTextLength + 1, 'a') +
          "\nDeckFile=@ByteArray(bytes)\n[Modem]\nPort=9\n[Internet]\nPort=55x\nMode=a, b\n"
          "[Arena]\nGeometry=plain text\nZoom=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QSize)\n");
    Settings::Open(path);
    // Unsuitable values do not make the file a damaged one; the store opens and each value is
    // judged when it is asked for.
    ASSERT_TRUE(Settings::IsOpen());
    EXPECT_EQ(Settings::Text(setting::kPlayerName, QStringLiteral("f")), QStringLiteral("f"));
    EXPECT_EQ(Settings::Text(setting::kDeckFile, QStringLiteral("f")), QStringLiteral("f"));
    EXPECT_EQ(Settings::Text(setting::kInternetMode, QStringLiteral("f")), QStringLiteral("f"));
    // A number out of range is not moved to the nearest bound: 9 within 1 to 4 gives the fallback
    // 1, not 4.
    EXPECT_EQ(Settings::Number(setting::kModemPort, 1, 1, 4), 1);
    EXPECT_EQ(Settings::Number(setting::kInternetPort, 5555, 0, 65535), 5555);
    EXPECT_EQ(Settings::Number(setting::kArenaZoom, 100, 50, 400), 100);
    EXPECT_EQ(Settings::Bytes(setting::kArenaGeometry), QByteArray());
}

TEST_F(SettingsTest, DamagedFileIsSetAsideWithOneWarningAndTheStoreStartsAfresh) {
    // The last case starts with a well-formed name and is over the limit by just the 25 bytes of
    // that head. If the beginning were still read, the name would come out as Eve and not as the
    // fallback.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"binary", QByteArray("\x00\x01\xff\xfe[[[\n=\n\x00", 12)},
        {"unclosed section", "[NewGame\nPlayerName\n"},
        {"too large", "[NewGame]\nPlayerName=Eve\n" + QByteArray(Settings::kMaxFileBytes, '#')},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        Write(bytes);
        // Made anew in each round, so the count of one warning belongs to this case alone.
        WarningCatcher warnings;
        Settings::Open(path);
        ASSERT_EQ(WarningCatcher::caught().size(), 1u);
        EXPECT_TRUE(WarningCatcher::caught()[0].contains(path));
        EXPECT_TRUE(WarningCatcher::caught()[0].contains(path + ".bad"));
        // The copy is byte for byte. From the second round on, the .bad file of the round before
        // is still there, so this also shows that an older one is replaced.
        EXPECT_EQ(Read(path + ".bad"), bytes);
        ASSERT_TRUE(Settings::IsOpen());
        EXPECT_EQ(Settings::Text(setting::kPlayerName, QStringLiteral("f")), QStringLiteral("f"));

        Settings::Set(setting::kPlayerName, QStringLiteral("Bob"));
        // Nothing of the damaged file comes back with the first save.
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).allKeys(),
                  QStringList{QLatin1String(setting::kPlayerName)});
        Settings::Close();
        Settings::Open(path);
        EXPECT_EQ(Settings::Text(setting::kPlayerName), QStringLiteral("Bob"));
        // Still the one warning from the first opening: the file saved since then opens without
        // complaint.
        EXPECT_EQ(WarningCatcher::caught().size(), 1u);
        Settings::Close();
        QFile::remove(path);
    }
}

TEST_F(SettingsTest, SomethingElseInThePlaceOfTheFileIsLeftAloneAndNothingIsRemembered) {
    // Made once outside the loop, since mkfifo fails on a name that exists. Opening a fifo to read
    // can block until a writer comes, and /dev/zero never ends, so a store that simply read the
    // path would hang or run on.
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"folder", [&] { QDir().mkpath(path); }},
        {"fifo", [&] { QFile::link(fifo, path); }},
        {"device", [&] { QFile::link(QStringLiteral("/dev/zero"), path); }},
        {"dangling link", [&] { QFile::link(dir.filePath(QStringLiteral("nothing")), path); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        QDir().mkpath(QFileInfo(path).path());
        make();
        WarningCatcher warnings;
        Settings::Open(path);
        EXPECT_EQ(WarningCatcher::caught().size(), 1u);
        EXPECT_FALSE(Settings::IsOpen());
        // The store is closed, so this must neither replace what lies at path nor move it aside.
        Settings::Set(setting::kPlayerName, QStringLiteral("Bob"));
        EXPECT_FALSE(QFile::exists(path + ".bad"));
        // isSymLink looks at the link itself, so it holds for the dangling link too, where
        // exists() would say no.
        EXPECT_TRUE(QFileInfo(path).isSymLink() || QFileInfo(path).isDir());
        // One of these two calls fits each case: remove takes away the link and leaves its target,
        // rmdir takes away the empty folder.
        QFile::remove(path);
        QDir().rmdir(path);
    }
}

// Saving through a link would replace whatever it points to (a system file, when run as root).
TEST_F(SettingsTest, ALinkInPlaceOfTheFileIsNeverWrittenThrough) {
    const QString target = dir.filePath(QStringLiteral("elsewhere.conf"));
    const QByteArray text("[NewGame]\nPlayerName=Ann\n");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // With no permission bits at all, a save that replaced the target or changed its mode would
    // show in the mode check below.
    ASSERT_TRUE(QFile::setPermissions(target, {}));
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(QFile::link(target, path));
    WarningCatcher warnings;
    Settings::Open(path);
    EXPECT_FALSE(Settings::IsOpen());
    Settings::Set(setting::kPlayerName, QStringLiteral("Mallory"));
    ASSERT_EQ(WarningCatcher::caught().size(), 1u);
    EXPECT_TRUE(WarningCatcher::caught()[0].contains(QStringLiteral("symbolic link")))
        << WarningCatcher::caught()[0].toStdString();
    // The refusal is told on opening, so the later Set must not add or cause a message about
    // saving.
    EXPECT_FALSE(WarningCatcher::caught()[0].contains(QStringLiteral("cannot be saved")));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    // The mask keeps the permission bits and drops the file type, which st_mode also holds.
    EXPECT_EQ(st.st_mode & 07777, 0u);
    // Comes after the mode check, because it changes the mode so that the content can be read.
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner));
    EXPECT_EQ(Read(target), text);
}

// A link put in the file's place while the program runs is not written through either.
TEST_F(SettingsTest, ALinkMadeAfterOpeningStopsTheSaving) {
    const QString target = dir.filePath(QStringLiteral("elsewhere.conf"));
    // Creates the empty target; the temporary closes it at the end of the statement.
    QFile(target).open(QIODevice::WriteOnly);
    WarningCatcher warnings;
    Settings::Open(path);
    // This save creates the file at path, which the next line needs in order to remove it.
    Settings::Set(setting::kPlayerName, QStringLiteral("Ann"));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(target, path));
    Settings::Set(setting::kPlayerName, QStringLiteral("Bob"));
    // A second save on the same link. The single warning counted below shows that it is not told
    // again.
    Settings::Set(setting::kModemPort, 2);
    EXPECT_EQ(Read(target), QByteArray());
    ASSERT_EQ(WarningCatcher::caught().size(), 1u);
    EXPECT_TRUE(WarningCatcher::caught()[0].contains(QStringLiteral("symbolic link")));
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsLeftAlone) {
    Write("[NewGame]\nPlayerName=Ann\n");
    // The owner may write but not read. Root reads files whatever their mode, so the opening has
    // to be tried as another user.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const std::string folder = QFile::encodeName(QFileInfo(path).path()).toStdString();
    // The unprivileged user reaches the folder.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
    // Only root can give a file away, so this step is left out for an ordinary user.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
    // The body makes no checks but packs its findings into one string: "open" or "closed", then a
    // new line with each warning. No value means that it could not be run.
    const std::optional<std::string> said = AsUnprivilegedUser(
        [&] {
            WarningCatcher warnings;
            Settings::Open(path);
            Settings::Set(setting::kPlayerName, QStringLiteral("Bob"));
            std::string out = Settings::IsOpen() ? "open" : "closed";
            for (const QString& w : WarningCatcher::caught()) out += "\n" + w.toStdString();
            Settings::Close();
            return out;
        },
        folder);
    if (!said)
        GTEST_SKIP() << "cannot run as an unprivileged user here (setuid to nobody failed)";
    // rfind from position 0 matches only at the start, so this asks whether the text begins with
    // "closed" and a line break.
    EXPECT_EQ(said->rfind("closed\n", 0), 0u) << *said;
    EXPECT_NE(said->find("cannot be read"), std::string::npos) << *said;
    // Each warning was added behind one line break, so one break means one warning.
    EXPECT_EQ(std::count(said->begin(), said->end(), '\n'), 1) << *said;
    // Gives the reading right back, without which Read would return nothing for an ordinary user.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(Read(path), QByteArray("[NewGame]\nPlayerName=Ann\n"));
    EXPECT_FALSE(QFile::exists(path + ".bad"));
}

TEST_F(SettingsTest, AFailedSaveIsToldOnceAndTheProgramGoesOn) {
    // A file where the settings folder should be: nothing can be saved there.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    QFile(blocked).open(QIODevice::WriteOnly);
    WarningCatcher warnings;
    Settings::Open(blocked + QStringLiteral("/tabrillo.conf"));
    // A missing file is no fault when opening, so the store counts as open. The trouble shows at
    // the first save.
    ASSERT_TRUE(Settings::IsOpen());
    Settings::Set(setting::kPlayerName, QStringLiteral("Ann"));
    Settings::Set(setting::kModemPort, 2);
    // Two saves failed, but only one warning was given.
    ASSERT_EQ(WarningCatcher::caught().size(), 1u);
    EXPECT_TRUE(WarningCatcher::caught()[0].contains(QStringLiteral("cannot be saved")));
}

}  // namespace
}  // namespace tabrillo::testing
