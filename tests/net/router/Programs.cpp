/*
 * Runs a private D-Bus bus and, on request, a secrets keyring for a test, then drives the Tabrillo
 * programs on that bus through the tabctl command line. StartBus comes first, since it sets the
 * address that the keyring, the programs' environments and the tabctl calls all use. Env prepares
 * a separate home for each player; the caller starts the program itself and passes its process
 * back in. State, table and connection queries all go through Tabctl and parse its text, and since
 * nothing signals a change, waiting means asking again in Until.
 */
#include "Programs.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QThread>
#include <chrono>

namespace tabrillo::testing {

// Polls about every 50 ms. The condition is tested before the clock, so it runs at least once and
// once more after the last sleep. A running condition is not interrupted: one that calls Tabctl
// can overrun the limit by that call's own 15 s.
bool Until(const std::function<bool()>& cond, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QThread::msleep(50);
    }
    return true;
}

Programs::Programs(QString folder) : folder_(std::move(folder)) {}

Programs::~Programs() {
    // The keyring goes before the bus it is connected to. Either pointer is null when its start
    // method was not called.
    for (auto* p : {keyring_.get(), bus_.get()}) {
        if (p == nullptr)
            continue;
        p->terminate();
        if (!p->waitForFinished(5000))
            p->kill();
        // Waits again so that a killed process is gone before its QProcess is destroyed; after a
        // normal end this returns at once.
        p->waitForFinished(5000);
    }
}

bool Programs::StartBus() {
    busAddress_ = QStringLiteral("unix:path=") + folder_ + QStringLiteral("/bus");
    bus_ = std::make_unique<QProcess>();
    bus_->start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"),
                 QStringLiteral("--nopidfile"), QStringLiteral("--address=") + busAddress_});
    // The daemon creates the socket file when it starts listening, so the file's presence serves
    // as the ready signal.
    return Until([&] { return QFile::exists(folder_ + QStringLiteral("/bus")); });
}

bool Programs::StartKeyring(const QString& server, const QString& user, const QString& password) {
    const QString home = folder_ + QStringLiteral("/keyring");
    QDir().mkpath(home + QStringLiteral("/run"));
    QFile::setPermissions(home + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    keyring_ = std::make_unique<QProcess>();
    keyring_->setProcessEnvironment(env);
    keyring_->setStandardOutputFile(home + QStringLiteral("/daemon.log"));
    keyring_->setStandardErrorFile(home + QStringLiteral("/daemon.log"), QIODevice::Append);
    // Unlocked with a password of its own, read from standard input.
    keyring_->start(QStringLiteral("gnome-keyring-daemon"),
                    {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                     QStringLiteral("--components=secrets")});
    // No event loop runs here: the password is handed over before going on.
    keyring_->waitForStarted(5000);
    keyring_->write("keyring");
    keyring_->waitForBytesWritten(5000);
    // End of input tells the daemon that the password is complete.
    keyring_->closeWriteChannel();
    // Only once it owns its name: asked before, the bus would start another one, locked.
    const bool up = Until([&] {
        QProcess ask;
        ask.setProcessEnvironment(env);
        ask.start(QStringLiteral("dbus-send"),
                  {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                   QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/"),
                   QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                   QStringLiteral("string:org.freedesktop.secrets")});
        // The reply prints "boolean true" once the name has an owner; until then each round starts
        // a new dbus-send.
        return ask.waitForFinished(5000) && ask.readAllStandardOutput().contains("true");
    });
    if (!up) {
        QFile log(home + QStringLiteral("/daemon.log"));
        log.open(QIODevice::ReadOnly);
        ADD_FAILURE() << "the keyring did not start: " << log.readAll().toStdString()
                      << keyring_->errorString().toStdString();
        return false;
    }
    // Repeated until secret-tool exits with 0. It reads the secret from standard input to the end,
    // so each try writes the password and closes the channel.
    return Until([&] {
        QProcess store;
        store.setProcessEnvironment(env);
        store.start(QStringLiteral("secret-tool"),
                    {QStringLiteral("store"), QStringLiteral("--label=Tabrillo relay"),
                     QStringLiteral("server"), server, QStringLiteral("user"), user});
        store.write(password.toUtf8());
        store.closeWriteChannel();
        return store.waitForFinished(5000) && store.exitCode() == 0;
    });
}

QProcessEnvironment Programs::Env(const QString& who, bool mapping,
                                  const QMap<QString, QString>& settings) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
    const QString home = folder_ + QLatin1Char('/') + who;
    QDir().mkpath(home + QStringLiteral("/config/tabrillo"));
    QDir().mkpath(home + QStringLiteral("/runtime"));
    // The XDG rules want the runtime folder open to its owner alone, and Qt checks this.
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    if (mapping) {
        // Removed rather than left alone, so that a value inherited from the shell running the
        // tests cannot decide the outcome.
        env.remove(QStringLiteral("TABRILLO_PORT_MAPPING"));
    } else {
        env.insert(QStringLiteral("TABRILLO_PORT_MAPPING"), QStringLiteral("0"));
    }
    // With no settings an existing file stays as it is, so settings from an earlier call for the
    // same player still hold. Otherwise the file is rewritten whole: key a with value b gives
    // "[Internet]" and then "a=b".
    if (!settings.isEmpty()) {
        QFile conf(home + QStringLiteral("/config/tabrillo/tabrillo.conf"));
        if (conf.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            conf.write("[Internet]\n");
            for (auto it = settings.begin(); it != settings.end(); ++it)
                conf.write((it.key() + QLatin1Char('=') + it.value() + QLatin1Char('\n')).toUtf8());
        }
    }
    return env;
}

std::optional<QString> Programs::Tabctl(QProcess* p, const QStringList& args, QString* error) {
    QProcess tabctl;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
    tabctl.setProcessEnvironment(env);
    // Several programs share the bus, so the process id picks the one meant; p must still be
    // running, as Qt reports 0 after it ends. The bus is a socket file, which tabctl reaches from
    // outside the program's network namespace.
    tabctl.start(QStringLiteral(TABCTL_PATH),
                 QStringList{QStringLiteral("--pid"), QString::number(p->processId())} + args);
    // Success with no output returns an empty string, distinct from the nullopt of a timeout or a
    // nonzero exit.
    if (!tabctl.waitForFinished(15000) || tabctl.exitCode() != 0) {
        if (error)
            *error = QString::fromLocal8Bit(tabctl.readAllStandardError());
        return std::nullopt;
    }
    return QString::fromLocal8Bit(tabctl.readAllStandardOutput());
}

// A failure is recorded but does not stop the test; the error text is filled in before the message
// is built.
void Programs::ExpectOk(QProcess* p, const QStringList& args) {
    QString error;
    EXPECT_TRUE(Tabctl(p, args, &error).has_value())
        << args.join(QLatin1Char(' ')).toStdString() << ": " << error.toStdString();
}

// A failed call gives an empty State, so a caller polling with Until simply tries again.
State Programs::StateOf(QProcess* p) {
    State state;
    const QString text = Tabctl(p, {QStringLiteral("state")}).value_or(QString());
    QString last;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Four spaces are tested before two, as such a line matches both. It continues the last
        // key's value: "Invitation: x" followed by "    y" gives "x\ny". Two spaces mark a list
        // entry, and the last key decides which list gets it.
        if (line.startsWith(QLatin1String("    "))) {
            state.values[last] += QLatin1Char('\n') + line.mid(4);
        } else if (line.startsWith(QLatin1String("  "))) {
            (last == QLatin1String("Code") ? state.code : state.whereToCall) << line.trimmed();
        } else {
            // Only the first colon separates, so values such as IPv6 addresses keep theirs.
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            last = line.left(colon);
            state.values[last] = line.mid(colon + 1).trimmed();
        }
    }
    return state;
}

QJsonObject Programs::SharedTable(QProcess* p) {
    QJsonObject table =
        QJsonDocument::fromJson(Tabctl(p, {QStringLiteral("table"), QStringLiteral("--json")})
                                    .value_or(QString())
                                    .toUtf8())
            .object();
    // These keys describe one side's own view; without them the tables of two connected programs
    // can be compared for equality. A failed call gives an empty object.
    for (const char* key : {"program", "localPid", "remotePid"}) table.remove(QLatin1String(key));
    return table;
}

bool Programs::Connected(QProcess* p) {
    return StateOf(p)["ConnectType"] == QLatin1String("2");
}

void Programs::HeadToHead(QProcess* a, QProcess* b, const QString& decks) {
    ExpectOk(a, {QStringLiteral("headtohead"), QStringLiteral("Ann"), decks + "/Emberfall.dec"});
    ExpectOk(b, {QStringLiteral("headtohead"), QStringLiteral("Bob"), decks + "/Fenlight.dec"});
    // Both sides are awaited, since one may finish setup before the other. Each try reads a single
    // state, so turn and busy flag belong to the same moment.
    for (QProcess* p : {a, b}) {
        EXPECT_TRUE(Until([&] {
            const State s = StateOf(p);
            return s["TurnNumber"] == QLatin1String("1") &&
                   s["SetupBusy"] == QLatin1String("false");
        })) << StateOf(p)["SetupStatus"].toStdString();
    }
}

}  // namespace tabrillo::testing
