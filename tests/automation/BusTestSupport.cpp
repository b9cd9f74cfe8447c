/*
 * Gives the automation tests a session bus, preferably a private daemon so that they stay apart
 * from the user's desktop. If none can be started, the bus named in the environment is used, and
 * without one the tests are told to skip. The helpers below supply the application object Qt
 * needs, a blocking call and a wait that keeps events running.
 */
#include "BusTestSupport.h"

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>

#include <QElapsedTimer>
#include <QThread>
#include <cstring>

namespace tabrillo::automation::test {

namespace {

// Stays 0 when the bus came from the environment, so KillDaemon() ends just a daemon started here.
pid_t g_daemonPid = 0;
QString g_address;

void KillDaemon() {
    if (g_daemonPid > 0)
        kill(g_daemonPid, SIGTERM);
}

bool StartPrivateDaemon() {
    FILE* out = popen(
        "dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 "
        "2>/dev/null",
        "r");
    if (out == nullptr)
        return false;
    char address[1024] = {};
    char pid[64] = {};
    // The daemon prints its address first and its process id second, one per line, so the reads
    // must keep this order.
    const bool ok =
        fgets(address, sizeof address, out) != nullptr && fgets(pid, sizeof pid, out) != nullptr;
    pclose(out);
    if (!ok)
        return false;
    // Removes the newline. If there is none, strcspn gives the length and the write lands on the
    // terminator already there.
    address[strcspn(address, "\n")] = '\0';
    if (address[0] == '\0')
        return false;
    g_daemonPid = static_cast<pid_t>(atoi(pid));
    atexit(KillDaemon);
    // Qt reads this variable when the session bus is first opened, so it has to be set before
    // then.
    setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
    g_address = QString::fromLocal8Bit(address);
    return true;
}

}  // namespace

bool EnsureTestBus(std::string* why) {
    // The outcome is kept for the whole process: one daemon serves all tests, and a failed start
    // is not tried again.
    static int state = 0;  // 0 unknown, 1 ready, 2 none
    if (state == 0) {
        if (StartPrivateDaemon()) {
            state = 1;
        } else if (const char* env = getenv("DBUS_SESSION_BUS_ADDRESS"); env && *env) {
            g_address = QString::fromLocal8Bit(env);
            state = 1;
        } else {
            state = 2;
        }
    }
    if (state == 2 && why) {
        *why =
            "NO D-BUS: dbus-daemon could not be started and DBUS_SESSION_BUS_ADDRESS is unset; "
            "the automation tests did not run";
    }
    return state == 1;
}

QString TestBusAddress() {
    return g_address;
}

QCoreApplication& EnsureApp() {
    // QCoreApplication keeps a reference to argc and uses argv later on, so these must last as
    // long as the application does.
    static int argc = 1;
    static char name[] = "automation_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? QCoreApplication::instance()
                                                                : new QCoreApplication(argc, argv);
    return *app;
}

QDBusMessage CallOn(QDBusConnection bus, const QString& service, const QString& path,
                    const QString& interface, const QString& member, const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, member);
    call.setArguments(args);
    // Waits up to 10 seconds without running the event loop, so a service living on the calling
    // thread could not answer.
    return bus.call(call, QDBus::Block, 10000);
}

bool SpinUntil(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns at once and one
    // met at the last moment still counts. The limit is 5 seconds.
    while (!done()) {
        if (timer.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

}  // namespace tabrillo::automation::test
