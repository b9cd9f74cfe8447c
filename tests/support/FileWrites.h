#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cerrno>

namespace tabrillo::testing {

// Counts how often the files of a folder are written anew from now on: each time a file is put
// there whole by a rename, as QSettings and QSaveFile write. Linux only.
class FileWrites {
  public:
    explicit FileWrites(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0)
            inotify_add_watch(fd_, folder.toLocal8Bit().constData(), IN_MOVED_TO);
    }
    ~FileWrites() {
        if (fd_ >= 0)
            close(fd_);
    }
    FileWrites(const FileWrites&) = delete;
    FileWrites& operator=(const FileWrites&) = delete;

    // The writes of the file name since the last call; -1 when the folder cannot be watched.
    int Count(const QString& name) {
        if (fd_ < 0)
            return -1;
        const QByteArray wanted = name.toLocal8Bit();
        alignas(inotify_event) char buffer[8192];
        int writes = 0;
        for (;;) {
            const ssize_t n = read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                return n < 0 && errno != EAGAIN ? -1 : writes;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && wanted == event->name)
                    ++writes;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

  private:
    int fd_;
};

}  // namespace tabrillo::testing
