#pragma once

// The Qt links over real loopback sockets and pseudo-terminals, on the event loop.

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "CommsFixtures.h"
#include "comms/Handshake.h"

namespace tabrillo::testing {

inline QCoreApplication* App() {
    static int argc = 1;
    static char name[] = "comms_qt_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return app;
}

// Runs the event loop until done() holds; a guard against a hang, not a measurement.
inline bool RunUntil(const std::function<bool()>& done, int guardMs = 20000) {
    App();
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(guardMs);
    while (!done() && guard.isActive()) loop.processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}

struct QtSide {
    Stack st;
    Handshake hs{st.router};
    std::vector<Int16> finished;
    QtSide() {
        hs.onFinished = [this](Int16 pid) { finished.push_back(pid); };
    }
};

// A bridge between the master sides of two pseudo-terminals: a null-modem cable.
class PtyBridge {
  public:
    PtyBridge() {
        for (Pty& p : pty_) {
            char name[256];
            if (openpty(&p.master, &p.slave, name, nullptr, nullptr) != 0)
                return;
            p.name = name;
            // Raw, also while a program has its port closed: a fresh pseudo-terminal echoes,
            // which would hand each side its own frames back.
            termios raw{};
            tcgetattr(p.slave, &raw);
            cfmakeraw(&raw);
            tcsetattr(p.slave, TCSANOW, &raw);
            fcntl(p.master, F_SETFL, fcntl(p.master, F_GETFL) | O_NONBLOCK);
        }
        for (int i = 0; i < 2; ++i) {
            auto* n = new QSocketNotifier(pty_[i].master, QSocketNotifier::Read);
            notifiers_[i] = n;
            QObject::connect(n, &QSocketNotifier::activated, [this, i] { Pump(i); });
        }
        ok_ = true;
    }
    ~PtyBridge() {
        for (auto* n : notifiers_) delete n;
        for (Pty& p : pty_) {
            if (p.master >= 0)
                close(p.master);
            if (p.slave >= 0)
                close(p.slave);
        }
    }
    bool ok() const { return ok_; }
    const std::string& Device(int i) const { return pty_[i].name; }
    // Changes what goes from side `from` to the other on its way (drops, garbles, repeats).
    std::function<std::string(int from, const std::string& bytes)> injector;
    // Characters written into the line at side i's modem end, as if the modem spoke.
    void SayTo(int i, const std::string& text) {
        (void)!write(pty_[i].master, text.data(), text.size());
    }

  private:
    struct Pty {
        int master = -1;
        int slave = -1;
        std::string name;
    };
    void Pump(int from) {
        char buf[4096];
        while (true) {
            const ssize_t n = read(pty_[from].master, buf, sizeof buf);
            if (n <= 0)
                break;
            std::string bytes(buf, static_cast<size_t>(n));
            if (injector)
                bytes = injector(from, bytes);
            size_t done = 0;
            while (done < bytes.size()) {
                const ssize_t w =
                    write(pty_[1 - from].master, bytes.data() + done, bytes.size() - done);
                if (w > 0)
                    done += static_cast<size_t>(w);
            }
        }
    }
    Pty pty_[2];
    QSocketNotifier* notifiers_[2] = {nullptr, nullptr};
    bool ok_ = false;
};

}  // namespace tabrillo::testing
