#pragma once

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>
#include <memory>

namespace tabrillo::testing {

// A pseudo-terminal: the program opens the slave as its serial port; the test plays the modem
// on the master.
class PtyPair {
  public:
    PtyPair() {
        int slave = -1;
        char name[256] = {};
        if (::openpty(&master_, &slave, name, nullptr, nullptr) != 0)
            return;
        termios raw{};
        ::tcgetattr(slave, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave, TCSANOW, &raw);
        // The slave stays open here too, so the master never sees a hang-up between openings.
        slave_ = slave;
        slaveName_ = QString::fromLocal8Bit(name);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~PtyPair() {
        if (master_ >= 0)
            ::close(master_);
        if (slave_ >= 0)
            ::close(slave_);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ok() const { return master_ >= 0; }
    int master() const { return master_; }
    const QString& slaveName() const { return slaveName_; }

    QByteArray ReadMaster() {
        QByteArray out;
        char buf[4096];
        while (true) {
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n <= 0)
                break;
            out.append(buf, static_cast<qsizetype>(n));
        }
        return out;
    }
    void WriteMaster(const QByteArray& bytes) {
        [[maybe_unused]] const ssize_t n =
            ::write(master_, bytes.constData(), static_cast<size_t>(bytes.size()));
    }

  private:
    int master_ = -1;
    int slave_ = -1;
    QString slaveName_;
};

// A null-modem cable between two pseudo-terminals: what one program writes, the other reads.
class NullModem {
  public:
    NullModem(PtyPair& a, PtyPair& b)
        : a_(a),
          b_(b),
          na_(a.master(), QSocketNotifier::Read),
          nb_(b.master(), QSocketNotifier::Read) {
        QObject::connect(&na_, &QSocketNotifier::activated,
                         [this] { b_.WriteMaster(a_.ReadMaster()); });
        QObject::connect(&nb_, &QSocketNotifier::activated,
                         [this] { a_.WriteMaster(b_.ReadMaster()); });
    }

  private:
    PtyPair& a_;
    PtyPair& b_;
    QSocketNotifier na_;
    QSocketNotifier nb_;
};

}  // namespace tabrillo::testing
