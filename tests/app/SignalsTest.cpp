// The whole program and the signals that end it: also while a start-up error is shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace tabrillo::testing {
namespace {

// A damaged card database of the user's own stops the start: the program tells it in a box and
// on standard error, and a termination signal ends it there, as closing the box would. The
// message says how to get the bundled database back.
TEST(SignalsTest, ATerminationSignalEndsTheProgramWhileAStartUpErrorIsShown) {
    QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.filePath("data/tabrillo")));
    QFile damaged(home.filePath("data/tabrillo/cardinfo.dat"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a card database");
    damaged.close();
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        program.setProcessEnvironment(env);
        program.setReadChannel(QProcess::StandardError);
        program.start(qEnvironmentVariable("TABRILLO_RUNTIME_DIR") + "/tabrillo", QStringList());
        ASSERT_TRUE(program.waitForStarted());
        // The box is up once its message reaches standard error (it is written just before).
        QByteArray said;
        while (!said.contains("comes with Tabrillo.") && program.state() == QProcess::Running) {
            program.waitForReadyRead(60000);
            said += program.readAllStandardError();
        }
        EXPECT_TRUE(said.contains("cardinfo.dat")) << said.toStdString();
        EXPECT_TRUE(
            said.contains("Remove that file to go back to the card database that comes "
                          "with Tabrillo."))
            << said.toStdString();
        ASSERT_EQ(program.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(program.processId()), signal);
        const bool ended = program.waitForFinished(60000);
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        EXPECT_TRUE(ended) << "the signal was ignored while the box was shown";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
    }
}

}  // namespace
}  // namespace tabrillo::testing
