// scripts/deps.sh on a machine that lacks packages, as a newcomer meets it.
#include <unistd.h>

#include <QFileInfo>

#include "install/InstallTestSupport.h"

namespace tabrillo::testing {
namespace {

// A user who is not root and has no sudo is told the one command to run as root, and the script
// stops with status 1 instead of failing on a missing sudo.
TEST(SetupScriptTest, AUserWithoutSudoIsToldWhatToRunAsRoot) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther));
    // A PATH of the few tools the script uses, no sudo among them, and a dpkg-query that knows
    // no package, so that every package is missing.
    const QString bin = dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    for (const char* tool : {"bash", "env", "id", "grep", "basename", "dirname", "printf"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(tool));
        ASSERT_FALSE(found.isEmpty()) << tool;
        ASSERT_TRUE(QFile::link(found, bin + QLatin1Char('/') + QLatin1String(tool)));
    }
    {
        QFile query(bin + QStringLiteral("/dpkg-query"));
        ASSERT_TRUE(query.open(QIODevice::WriteOnly));
        query.write(("#!" + QStandardPaths::findExecutable(QStringLiteral("bash")) + "\nexit 1\n")
                        .toLocal8Bit());
        query.setPermissions(query.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeOther |
                             QFileDevice::ReadOther);
    }
    const QString script = dir.filePath(QStringLiteral("deps.sh"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TABRILLO_SOURCE_DIR "/scripts/deps.sh"), script));
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ReadOther);

    QString program = bin + QStringLiteral("/bash");
    QStringList args = {script, QStringLiteral("run")};
    if (::geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            GTEST_SKIP() << "setpriv is missing: cannot run as an unprivileged user";
        args = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                           QStringLiteral("--clear-groups"), program} +
               args;
        program = setpriv;
    }
    const Ran r = RunProgram(program, args, {"PATH=" + bin});
    EXPECT_EQ(r.status, 1) << r.Text().toStdString();
    const QString err = QString::fromLocal8Bit(r.err);
    EXPECT_TRUE(err.contains(QStringLiteral("sudo is not installed"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("su -c 'apt-get update && apt-get install -y -qq "
                                            "--no-install-recommends build-essential cmake")))
        << err.toStdString();
    // Only what running needs: no test or packaging tool.
    EXPECT_FALSE(err.contains(QStringLiteral("lintian")) || err.contains(QStringLiteral("clang")))
        << err.toStdString();
}

}  // namespace
}  // namespace tabrillo::testing
