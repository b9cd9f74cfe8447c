#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <functional>
#include <memory>

namespace tabrillo::testing {

// The outcome of a finished program; status -1 when it did not finish in time or crashed.
struct Ran {
    int status = -1;
    QByteArray out;
    QByteArray err;
    QString Text() const { return QString::fromLocal8Bit(out + err); }
};

// env entries "NAME=value" are added to (or, with an empty value, removed from) the test's own.
inline QProcessEnvironment Environment(const QStringList& env) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& pair : env) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        const QString value = pair.section(QLatin1Char('='), 1);
        if (value.isEmpty())
            e.remove(name);
        else
            e.insert(name, value);
    }
    return e;
}

inline Ran RunProgram(const QString& program, const QStringList& args, const QStringList& env = {},
                      int timeoutMs = 60000) {
    QProcess p;
    p.setProcessEnvironment(Environment(env));
    p.start(program, args);
    Ran r;
    if (!p.waitForStarted(10000)) {
        r.err = "cannot start " + program.toLocal8Bit();
        return r;
    }
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
    } else if (p.exitStatus() == QProcess::NormalExit) {
        r.status = p.exitCode();
    }
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Polls cond every 20 ms; the limit is a safety net for a hung program, not a measured time,
// and generous: beside a package build and a fresh system's installation on two cores, a
// program's first window has taken over 20 s.
inline bool Until(const std::function<bool()>& cond, int limitMs = 60000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// A program left running while the test looks at it; killed when the test is done with it.
class Started {
  public:
    Started(const QString& program, const QStringList& args, const QStringList& env = {}) {
        process_.setProcessEnvironment(Environment(env));
        process_.start(program, args);
        process_.waitForStarted(10000);
    }
    ~Started() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    // Waits until the program has written needle (on either stream).
    bool WaitFor(const QByteArray& needle, int limitMs = 20000) {
        return Until(
                   [&] {
                       process_.waitForReadyRead(20);
                       out_ += process_.readAllStandardOutput();
                       err_ += process_.readAllStandardError();
                       return (out_ + err_).contains(needle) ||
                              process_.state() == QProcess::NotRunning;
                   },
                   limitMs) &&
               (out_ + err_).contains(needle);
    }
    bool Running() const { return process_.state() == QProcess::Running; }
    qint64 Pid() const { return process_.processId(); }
    // All the program has written so far, read now, so a failure shows why.
    QString Text() const {
        out_ += process_.readAllStandardOutput();
        err_ += process_.readAllStandardError();
        return QString::fromLocal8Bit(out_ + err_);
    }

  private:
    mutable QProcess process_;
    mutable QByteArray out_, err_;
};

// A virtual X server on a free display number, gone with this object.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray number;
        Until([&] {
            server_.waitForReadyRead(20);
            number += server_.readAllStandardOutput();
            return number.contains('\n') || server_.state() == QProcess::NotRunning;
        });
        if (number.contains('\n'))
            name_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    ~VirtualDisplay() {
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }
    bool ok() const { return !name_.isEmpty(); }
    QString name() const { return name_; }
    // Window ids whose title matches the regular expression title.
    QStringList Windows(const QString& title) const {
        const Ran r = RunProgram(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--name"), title},
                                 {QStringLiteral("DISPLAY=") + name_}, 10000);
        return QString::fromLatin1(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

  private:
    QProcess server_;
    QString name_;
};

inline const QString kTableWindowTitle = QStringLiteral("^Tabrillo - No game in progress$");

inline bool HasProgram(const QString& name) {
    return !QStandardPaths::findExecutable(name).isEmpty();
}

// Every file below root, as paths relative to it, sorted.
inline QStringList FilesBelow(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The build tree installed into a prefix of its own, removed with this object.
class InstalledTree {
  public:
    InstalledTree() {
        prefix_ = dir_.filePath(QStringLiteral("prefix"));
        const Ran r = RunProgram(QStringLiteral(TABRILLO_CMAKE),
                                 {QStringLiteral("--install"), QStringLiteral(TABRILLO_BUILD_DIR),
                                  QStringLiteral("--prefix"), prefix_});
        ok_ = r.status == 0;
        log_ = r.Text();
    }
    bool ok() const { return ok_; }
    const QString& log() const { return log_; }
    const QString& prefix() const { return prefix_; }
    QString operator/(const QString& relative) const {
        return prefix_ + QLatin1Char('/') + relative;
    }
    // A scratch folder beside the prefix.
    QString Scratch(const QString& name) const {
        QDir().mkpath(dir_.filePath(name));
        return dir_.filePath(name);
    }

  private:
    QTemporaryDir dir_;
    QString prefix_, log_;
    bool ok_ = false;
};

// What an install holds, relative to its prefix.
inline QStringList InstalledFiles() {
    QStringList files = {
        "bin/tabrillo",
        "bin/tabctl",
        "bin/tabrillo-replay",
        "bin/tabrillo-carddb",
        "lib/tabrillo/libtabrillo-net.so",
        "share/tabrillo/cardinfo.dat",
        "share/tabrillo/tabr.html",
        "share/tabrillo/Emberfall.dec",
        "share/tabrillo/Fenlight.dec",
        "share/tabrillo/Tidewatch.dec",
        "share/applications/org.tabrillo.Tabrillo.desktop",
        "share/metainfo/org.tabrillo.Tabrillo.metainfo.xml",
        "share/mime/packages/org.tabrillo.Tabrillo.xml",
        "share/icons/hicolor/scalable/apps/org.tabrillo.Tabrillo.svg",
        "share/man/man1/tabrillo.1.gz",
        "share/man/man1/tabctl.1.gz",
        "share/man/man1/tabrillo-replay.1.gz",
        "share/man/man1/tabrillo-carddb.1.gz",
        "share/doc/tabrillo/copyright",
        "share/doc/tabrillo/changelog.gz",
        "share/lintian/overrides/tabrillo",
    };
    for (const char* language : {"de", "es", "fr"}) {
        files << QStringLiteral("share/tabrillo/translations/tabrillo_%1.qm").arg(language)
              << QStringLiteral("share/tabrillo/tabr.%1.html").arg(language);
        for (const char* page : {"tabrillo", "tabctl", "tabrillo-replay", "tabrillo-carddb"})
            files << QStringLiteral("share/man/%1/man1/%2.1.gz").arg(language, page);
    }
    for (int i = 0; i <= 5; ++i) {
        files << QStringLiteral("share/tabrillo/bord%1.bmp").arg(i)
              << QStringLiteral("share/tabrillo/bordint%1.bmp").arg(i);
    }
    for (const int size : kIconSizes) {
        files
            << QStringLiteral("share/icons/hicolor/%1x%1/apps/org.tabrillo.Tabrillo.png").arg(size);
    }
    files.sort();
    return files;
}

}  // namespace tabrillo::testing
