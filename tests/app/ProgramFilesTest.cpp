// Where the program finds its files: beside itself in a build tree, under the prefix once
// installed, and the user's own card database before either.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/ProgramFiles.h"
#include "ui/common/Settings.h"

namespace tabrillo::testing {
namespace {

// One temporary folder holds the build tree, the installed prefix and the user's data folder of a
// test, so the real ones play no part.
class ProgramFilesTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // Makes the parent folders first, since opening a file for writing does not create them. The
    // file stays empty: the lookup is tested on where a file lies, not on its content.
    QString Touch(const QString& relative) {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }
    QString Dir(const QString& relative) {
        QDir().mkpath(dir.filePath(relative));
        return dir.filePath(relative);
    }
};

TEST_F(ProgramFilesTest, BuildTreeInstalledTreeAndTheUsersOwnDatabase) {
    Touch("build/bin/cardinfo.dat");
    Touch("prefix/share/tabrillo/cardinfo.dat");
    Touch("home/own/tabrillo/cardinfo.dat");
    Dir("home/folder/tabrillo/cardinfo.dat");  // not a file: not a database
    Dir("prefix/bin");
    const QString build = dir.filePath("build/bin");
    const QString installed = dir.filePath("prefix/share/tabrillo");
    const QString own = dir.filePath("home/own/tabrillo");
    struct Case {
        const char* what;
        QString appDir, userDir, dataDir, database;
    };
    // The user's own database replaces just the database path; dataDir still follows the program's
    // folder. For an installed program that means from prefix/bin to prefix/share/tabrillo.
    const std::vector<Case> cases = {
        {"build tree", build, Dir("home/none/tabrillo"), build, build + "/cardinfo.dat"},
        {"installed", dir.filePath("prefix/bin"), "", installed, installed + "/cardinfo.dat"},
        {"own database, build tree", build, own, build, own + "/cardinfo.dat"},
        {"own database, installed", dir.filePath("prefix/bin"), own, installed,
         own + "/cardinfo.dat"},
        {"a folder in its place", build, dir.filePath("home/folder/tabrillo"), build,
         build + "/cardinfo.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramFiles files = FindProgramFiles(c.appDir, c.userDir);
        EXPECT_EQ(files.dataDir, c.dataDir);
        EXPECT_EQ(files.cardDatabase, c.database);
    }
}

// The sizes are compared as an ordered list, so an extra or absent drawing fails as well. A folder
// without icons must give a null icon.
TEST_F(ProgramFilesTest, TheIconIsFoundWhereTheBuildDrawsIt) {
    const QIcon icon = ProgramIcon(qEnvironmentVariable("TABRILLO_RUNTIME_DIR"));
    ASSERT_FALSE(icon.isNull());
    QList<int> sizes;
    for (const QSize& s : icon.availableSizes()) sizes << s.width();
    EXPECT_EQ(sizes, (QList<int>{16, 22, 24, 32, 48, 64}));
    EXPECT_EQ(icon.pixmap(QSize(48, 48)).size(), QSize(48, 48));
    EXPECT_TRUE(ProgramIcon(Dir("elsewhere/bin")).isNull());
}

TEST_F(ProgramFilesTest, PlainQSettingsLandsInTheSettingsFile) {
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    // A default QSettings builds its file name from the application's identity, so this has to run
    // before the first one is made. The configuration folder is redirected above to keep the
    // user's settings out of the test.
    ApplyProgramIdentity();
    EXPECT_EQ(QSettings().fileName(), dir.filePath("tabrillo/tabrillo.conf"));
    EXPECT_EQ(QSettings().fileName(), Settings::DefaultPath());
    qunsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace tabrillo::testing
