#pragma once

// Whole programs started from the build tree, each reached through its own bus name, and the
// lines between them: a pseudo-terminal cable. Their game records, and a virtual display for
// what only a key press reaches.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "BusTestSupport.h"
#include "PathRelay.h"
#include "automation/BusNames.h"

namespace tabrillo::automation::test {

// The interface takes 16-bit integers, and the bus tells them apart from 32-bit ones by type, so a
// bare int would not match the method's signature.
inline QVariant N(int v) {
    return QVariant::fromValue(static_cast<qint16>(v));
}

// One running program, reached through its own bus name.
class Program {
  public:
    // Launches the program and works out its bus name from the process id. The extra environment
    // goes in last and so can override the settings made here.
    Program(const QString& player, const QString& deck, const QStringList& extraEnv)
        : player_(player), deck_(deck) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), TestBusAddress());
        for (const QString& pair : extraEnv) {
            // Splits at the first equals sign only: "A=b=c" sets A to "b=c", so values may contain
            // that sign.
            env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        }
        process_.setProcessEnvironment(env);
        // The child's error output goes to the test's own, where its messages appear beside the
        // failing check.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(TABRILLO_BIN_DIR "/tabrillo"), {});
        process_.waitForStarted();
        // The process id is known only after the start, hence the wait above. With id 4242 the
        // name is the service prefix followed by "p4242".
        name_ = QLatin1String(kServicePrefix) + QStringLiteral("p%1").arg(process_.processId());
    }
    // Asks the program to end, forces it after 5 seconds, and waits once more so that no child
    // outlives its test.
    ~Program() {
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(5000);
    }

    bool WaitUntilPublished() {
        return Until([&] { return bus().interface()->isServiceRegistered(name_).value(); });
    }
    // Polls cond; the limit is a safety net for a hung peer, not a measured time, and generous:
    // on a machine loaded far past its cores a program's start has taken over 20 s.
    static bool Until(const std::function<bool()>& cond) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!cond()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            QThread::msleep(5);
        }
        return true;
    }

    QDBusMessage Call(const char* interface, const char* member, const QVariantList& args = {}) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(name_, QLatin1String(kApplicationPath),
                                           QLatin1String(interface), QLatin1String(member));
        call.setArguments(args);
        return bus().call(call, QDBus::Block, 60000);
    }
    QVariant App(const char* member, const QVariantList& args = {}) {
        const QDBusMessage reply = Call(kApplicationInterface, member, args);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return reply.arguments().value(0);
    }
    QDBusMessage Ctl(const char* member, const QVariantList& args = {}) {
        return Call(kControlInterface, member, args);
    }
    QVariant Prop(const char* name, const char* interface = kControlInterface) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            name_, QLatin1String(kApplicationPath),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        call.setArguments({QLatin1String(interface), QLatin1String(name)});
        return bus().call(call).arguments().value(0).value<QDBusVariant>().variant();
    }
    QStringList LogLines() {
        return Ctl("Log").arguments().value(0).toString().split(QLatin1Char('\n'),
                                                                Qt::SkipEmptyParts);
    }
    QString Dump() { return Ctl("Dump").arguments().value(0).toString(); }
    void Execute(const QString& line) { App("Execute", {line}); }
    // Execute without waiting for the answer, so two programs can be given lines at one moment.
    QDBusPendingCall ExecuteAsync(const QString& line) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(name_, QLatin1String(kApplicationPath),
                                           QLatin1String(kApplicationInterface), "Execute");
        call.setArguments({line});
        return bus().asyncCall(call, 10000);
    }
    // A read of the card view pointed at cid.
    QVariant Card(int cid, const char* member) {
        if (view_.isEmpty())
            view_ = App("CreateCardView").value<QDBusObjectPath>().path();
        QDBusMessage set = QDBusMessage::createMethodCall(
            name_, view_, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
        set.setArguments({QLatin1String(kCardViewInterface), QStringLiteral("Cid"),
                          QVariant::fromValue(QDBusVariant(N(cid)))});
        bus().call(set);
        QDBusMessage read = QDBusMessage::createMethodCall(
            name_, view_, QLatin1String(kCardViewInterface), QLatin1String(member));
        return bus().call(read).arguments().value(0);
    }
    // Card ids of a location, first position first (a deck's top is the last).
    QList<int> Cards(int lid) {
        QList<int> cids;
        const int count = App("LocCardsCount", {N(lid)}).toInt();
        for (int ndx = 1; ndx <= count; ++ndx) cids << App("LocCardsCID", {N(lid), N(ndx)}).toInt();
        return cids;
    }

    // The table as the Application interface and card views show it.
    QStringList TableByInterface() {
        // Builds two player lines and then one line for each location, such as "lid 2: 5=Forest
        // 9=Island". A face-down card has its name only on its controller's table, so the lists of
        // two programs match only while no such card lies there.
        QStringList out;
        for (int pid = 1; pid <= 2; ++pid) {
            out << QStringLiteral("player %1 %2 %3")
                       .arg(pid)
                       .arg(App("PlayerNames", {N(pid)}).toString())
                       .arg(App("PlayerLife", {N(pid)}).toInt());
        }
        const QString view = App("CreateCardView").value<QDBusObjectPath>().path();
        // Location 0 is the shared field; 1 to 3 belong to player 1 and 4 to 6 to player 2.
        for (int lid = 0; lid <= 6; ++lid) {
            const int count = App("LocCardsCount", {N(lid)}).toInt();
            QString line = QStringLiteral("lid %1:").arg(lid);
            for (int ndx = 1; ndx <= count; ++ndx) {
                const int cid = App("LocCardsCID", {N(lid), N(ndx)}).toInt();
                QDBusMessage set = QDBusMessage::createMethodCall(
                    name_, view, QStringLiteral("org.freedesktop.DBus.Properties"),
                    QStringLiteral("Set"));
                set.setArguments({QLatin1String(kCardViewInterface), QStringLiteral("Cid"),
                                  QVariant::fromValue(QDBusVariant(N(cid)))});
                bus().call(set);
                QDBusMessage name = QDBusMessage::createMethodCall(
                    name_, view, QLatin1String(kCardViewInterface), QStringLiteral("Name"));
                line += QStringLiteral(" %1=%2").arg(cid).arg(
                    bus().call(name).arguments().value(0).toString());
            }
            out << line;
        }
        return out;
    }

    const QString& player() const { return player_; }
    const QString& deck() const { return deck_; }
    const QString& name() const { return name_; }
    qint64 pid() const { return process_.processId(); }

  private:
    static QDBusConnection bus() { return QDBusConnection::sessionBus(); }
    QString player_;
    QString deck_;
    QString name_;
    // Empty until the first read of a card.
    QString view_;
    QProcess process_;
};

// A tiny fixed generator for the test's own choices of lines.
struct Lcg {
    // The seed and the whole state: equal seeds give equal lines, so a failing game can be played
    // again.
    std::uint32_t state;
    int Below(int n) {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The low 8 bits are
        // dropped because they repeat after short periods. From state 0 the next state is
        // 1013904223, shifted 3960563, so Below(6) gives 5. The bound n must be positive.
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    }
};

// Copies bytes both ways between the masters of two pseudo-terminals, so that the programs'
// serial ports, opened on the two slaves, form one line. An injector, when given, sees every
// chunk read from side `from` (0 or 1) and returns what goes on instead: a line that loses or
// spoils bytes now and then. While held, nothing is read: what the programs send waits in the
// pseudo-terminals.
class PtyLine {
  public:
    using Injector = std::function<std::string(int from, const std::string& chunk)>;
    explicit PtyLine(Injector injector = {}) : injector_(std::move(injector)) {
        for (int i = 0; i < 2; ++i) {
            char name[256] = {};
            if (openpty(&master_[i], &slave_[i], name, nullptr, nullptr) != 0)
                return;
            slaveName_[i] = QString::fromLocal8Bit(name);
            // Raw while a program has its port closed too: a fresh pseudo-terminal echoes.
            termios raw{};
            tcgetattr(slave_[i], &raw);
            cfmakeraw(&raw);
            tcsetattr(slave_[i], TCSANOW, &raw);
            fcntl(master_[i], F_SETFL, O_NONBLOCK);
        }
        ok_ = pipe(stop_) == 0;
        if (ok_)
            worker_ = std::thread([this] { Relay(); });
    }
    ~PtyLine() {
        stopping_ = true;
        if (worker_.joinable()) {
            [[maybe_unused]] const auto n = write(stop_[1], "x", 1);
            worker_.join();
        }
        for (int fd : {master_[0], master_[1], slave_[0], slave_[1], stop_[0], stop_[1]}) {
            if (fd >= 0)
                close(fd);
        }
    }
    bool ok() const { return ok_; }
    const QString& slave(int i) const { return slaveName_[i]; }
    void SetHeld(bool held) {
        held_ = held;
        [[maybe_unused]] const auto n = write(stop_[1], "w", 1);
    }

  private:
    void Relay() {
        char buffer[4096];
        for (;;) {
            const short wanted = held_ ? 0 : POLLIN;
            pollfd fds[3] = {
                {master_[0], wanted, 0}, {master_[1], wanted, 0}, {stop_[0], POLLIN, 0}};
            if (poll(fds, 3, -1) < 0)
                continue;
            if (fds[2].revents) {
                char wake;
                [[maybe_unused]] const auto n = read(stop_[0], &wake, 1);
                if (stopping_)
                    return;
                continue;
            }
            for (int i = 0; i < 2; ++i) {
                if (!(fds[i].revents & POLLIN))
                    continue;
                const ssize_t n = read(master_[i], buffer, sizeof buffer);
                if (n <= 0)
                    continue;
                std::string out(buffer, static_cast<size_t>(n));
                if (injector_)
                    out = injector_(i, out);
                for (size_t done = 0; done < out.size();) {
                    const ssize_t w = write(master_[1 - i], out.data() + done, out.size() - done);
                    if (w > 0)
                        done += static_cast<size_t>(w);
                    else
                        poll(nullptr, 0, 1);
                }
            }
        }
    }
    int master_[2] = {-1, -1};
    int slave_[2] = {-1, -1};  // held open so a master never sees a hang-up between opens
    int stop_[2] = {-1, -1};
    QString slaveName_[2];
    bool ok_ = false;
    Injector injector_;
    std::atomic<bool> held_{false};
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

// One program's data folder (XDG_DATA_HOME) and the game records in it.
class RecordFolder {
  public:
    bool ok() const { return dir_.isValid(); }
    QString Env() const { return QStringLiteral("XDG_DATA_HOME=") + dir_.path(); }
    QString Games() const { return dir_.filePath(QStringLiteral("tabrillo/games")); }
    // The records there, by file name.
    QStringList All() const {
        return QDir(Games()).entryList({QStringLiteral("*.tabrec")}, QDir::Files, QDir::Name);
    }
    // The one record that appeared since the last call (a new game's), or "" while none has.
    QString Newest() {
        for (const QString& name : All()) {
            if (!known_.contains(name)) {
                known_ << name;
                current_ = QDir(Games()).filePath(name);
                return current_;
            }
        }
        return QString();
    }
    const QString& current() const { return current_; }
    // The command lines of the current record in order, without origin and time.
    QStringList Lines() const { return RecordedLines(current_); }

    static QStringList RecordedLines(const QString& path) {
        QFile file(path);
        QStringList lines;
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        bool body = false;
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw);
            if (!body) {
                body = line == QLatin1String("lines");
            } else if (line == QLatin1String("end")) {
                break;
            } else if (!line.isEmpty() && !line.startsWith(QLatin1String("C "))) {
                // "ORIGIN TIME LINE": the line keeps its own spaces. A "C" line holds the
                // commitments of the drawn line after it.
                lines << line.section(QLatin1Char(' '), 2);
            }
        }
        return lines;
    }

  private:
    QTemporaryDir dir_;
    QStringList known_;
    QString current_;
};

// The record replayed by tabrillo-replay: its final table, in the very form of the automation
// interface's Dump, or "" when it cannot be had.
inline QString ReplayedRecordDump(const QString& record, int* exitCode) {
    QProcess replay;
    replay.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    replay.start(QStringLiteral(TABRILLO_BIN_DIR "/tabrillo-replay"),
                 {QStringLiteral("--record"), record, QStringLiteral("--dump")});
    if (!replay.waitForFinished(60000))
        return QString();
    *exitCode = replay.exitCode();
    const QStringList out = QString::fromUtf8(replay.readAllStandardOutput())
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (out.isEmpty())
        return QString();
    return out.last();
}

// A virtual X server on a free display number, for the programs whose menus a test reaches by
// key presses (xdotool); gone with this object.
class XDisplay {
  public:
    XDisplay() {
        server_.setProcessChannelMode(QProcess::SeparateChannels);
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray number;
        Program::Until([&] {
            server_.waitForReadyRead(20);
            number += server_.readAllStandardOutput();
            return number.contains('\n') || server_.state() == QProcess::NotRunning;
        });
        if (number.contains('\n'))
            name_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    ~XDisplay() {
        server_.terminate();
        if (!server_.waitForFinished(5000))
            server_.kill();
        server_.waitForFinished(5000);
    }
    bool ok() const { return !name_.isEmpty(); }
    // The environment that puts a program on this display.
    QStringList Env() const {
        QStringList env = {QStringLiteral("DISPLAY=") + name_,
                           QStringLiteral("QT_QPA_PLATFORM=xcb")};
        // The sanitizer build: the system's keymap library reads an X reply with strndup past
        // its end (not NUL-terminated), which the strict string check takes for an overflow.
        if (const QString asan = qEnvironmentVariable("ASAN_OPTIONS"); !asan.isEmpty())
            env << QStringLiteral("ASAN_OPTIONS=") + asan +
                       QStringLiteral(":strict_string_checks=0");
        return env;
    }
    // The table window of the program with process id pid, "" when there is none.
    QString TableWindow(qint64 pid) {
        QProcess search;
        Start(search,
              {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--sync"),
               QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid),
               QStringLiteral("--name"), QStringLiteral("^Tabrillo - ")});
        search.waitForFinished(20000);
        return QString::fromLatin1(search.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
    }
    // The titles of the windows shown, for a failure's message.
    QString Titles() {
        QProcess search;
        Start(search,
              {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
               QStringLiteral("."), QStringLiteral("getwindowname"), QStringLiteral("%@")});
        search.waitForFinished(20000);
        return QString::fromUtf8(search.readAllStandardOutput()).replace(QLatin1Char('\n'), " | ");
    }
    // Focuses window and presses keys there (an X event like a user's); runs while the caller
    // goes on, done once press has finished.
    void Press(QProcess& press, const QString& window, const QStringList& keys) {
        Start(press, QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync"), window,
                                 QStringLiteral("key"), QStringLiteral("--clearmodifiers")} +
                         keys);
    }

  private:
    void Start(QProcess& p, const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), name_);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QStringLiteral("xdotool"), args);
    }
    QProcess server_;
    QString name_;
};

// Ann and Bob, each a whole program with the sample decks beside it, on the test's bus.
class TwoProgramsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        // Without a bus the tests are skipped with the reason, not failed.
        if (!EnsureTestBus(&why))
            GTEST_SKIP() << why;
        EnsureApp();
    }
    // extra environment for each, as NAME=VALUE
    void Start(const QStringList& envA, const QStringList& envB) {
        // Both programs are launched before either is waited for, so their start-up times overlap.
        // A failed wait ends only this function; a caller that must not go on has to ask for the
        // fatal failure itself.
        const QString decks = QStringLiteral(TABRILLO_BIN_DIR);
        a = std::make_unique<Program>(QStringLiteral("Ann"), decks + "/Emberfall.dec", envA);
        b = std::make_unique<Program>(QStringLiteral("Bob"), decks + "/Fenlight.dec", envB);
        ASSERT_TRUE(a->WaitUntilPublished());
        ASSERT_TRUE(b->WaitUntilPublished());
    }

    // Null until Start has run; resetting one ends its program.
    std::unique_ptr<Program> a;
    std::unique_ptr<Program> b;
};

// Ann waits for the call, Bob calls her through a relay; then a game between them.
class RelayedFixture : public TwoProgramsFixture {
  protected:
    void ConnectThroughRelay(int delayMs = 0) {
        ASSERT_EQ(a->Ctl("Listen", {QStringLiteral("0")}).type(), QDBusMessage::ReplyMessage);
        listenPort = a->Prop("ListenPort").toInt();
        relay = std::make_unique<PathRelay>(listenPort, 20240901);
        ASSERT_TRUE(relay->ok());
        relay->SetDelay(delayMs);
        ASSERT_EQ(
            b->Ctl("Call", {QStringLiteral("127.0.0.1"), QString::number(relay->port())}).type(),
            QDBusMessage::ReplyMessage);
        ASSERT_TRUE(Program::Until([&] {
            return a->Prop("ConnectType").toInt() == 2 && b->Prop("ConnectType").toInt() == 2;
        }));
    }
    // Bob calls Ann straight over loopback TCP.
    void ConnectOverTcp() {
        ASSERT_EQ(a->Ctl("Listen", {QStringLiteral("0")}).type(), QDBusMessage::ReplyMessage);
        const int port = a->Prop("ListenPort").toInt();
        ASSERT_EQ(b->Ctl("Call", {QStringLiteral("127.0.0.1"), QString::number(port)}).type(),
                  QDBusMessage::ReplyMessage);
        for (Program* p : {a.get(), b.get()})
            ASSERT_TRUE(Program::Until([&] { return p->Prop("ConnectType").toInt() == 2; }));
    }
    // A head-to-head game from both sides, until both tables are set up and equal.
    void StartGame() {
        for (Program* p : {a.get(), b.get()}) {
            ASSERT_EQ(p->Ctl("StartHeadToHead", {p->player(), p->deck()}).type(),
                      QDBusMessage::ReplyMessage);
        }
        for (Program* p : {a.get(), b.get()}) {
            ASSERT_TRUE(Program::Until([&] {
                return !p->Prop("SetupBusy").toBool() && p->Prop("GameMode").toInt() == 1;
            })) << p->Prop("SetupStatus").toString().toStdString();
        }
        // The opening shuffles drawn with the peer, and the hands after them.
        ASSERT_TRUE(Program::Until([&] {
            return !a->Prop("Drawing").toBool() && !b->Prop("Drawing").toBool() &&
                   a->Dump() == b->Dump();
        }));
    }

    std::unique_ptr<PathRelay> relay;
    int listenPort = 0;  // Ann's
};

}  // namespace tabrillo::automation::test
