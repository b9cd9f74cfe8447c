/*
 * Implements the record files on POSIX calls. CreateNew makes the folder and a new append-only
 * file in it, and OpenReadFile opens an existing regular file for reads at any offset. Both hand
 * out objects that own their descriptor through OpenFile and close it when destroyed. Failures to
 * open, read or write come back as false or nullptr with a text in *error.
 */
#include "core/record/RecordFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tabrillo {

namespace {

// The error number is passed by value, since building the text may itself change errno.
std::string Reason(const std::string& path, int err) {
    return path + ": " + std::strerror(err);
}

// An open file, closed with the object, and its path for the error texts.
class OpenFile {
  public:
    OpenFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~OpenFile() { ::close(fd_); }
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

  protected:
    int fd_;
    std::string path_;
};

class PosixAppendFile : public IAppendFile, private OpenFile {
  public:
    using OpenFile::OpenFile;

    // If write takes 40 of 100 bytes, the loop goes on with the other 60. When a later call fails,
    // the bytes already written stay in the file, so false does not mean that nothing was added.
    bool Append(std::string_view bytes, std::string* error) override {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0) {
                // A signal arrived before any byte was written; the same bytes are tried again.
                if (errno == EINTR)
                    continue;
                *error = Reason(path_, errno);
                return false;
            }
            // Without this check a write that makes no progress would loop for ever.
            if (n == 0) {
                *error = path_ + ": nothing could be written";
                return false;
            }
            bytes.remove_prefix(static_cast<size_t>(n));
        }
        return true;
    }

    bool Sync(std::string* error) override {
        // fdatasync also flushes the file size, which is needed to read the appended bytes back,
        // but may skip metadata such as the times.
        if (::fdatasync(fd_) != 0) {
            *error = Reason(path_, errno);
            return false;
        }
        return true;
    }
};

class PosixReadFile : public IReadFile, private OpenFile {
  public:
    using OpenFile::OpenFile;

    // Asked afresh each time: the record of a game still being played grows.
    std::uint64_t Size() const override {
        struct stat st {};
        // A failed fstat reads as size 0, which RecordReader::Open reports as an empty file.
        return ::fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    }

    bool ReadAt(std::uint64_t offset, std::size_t n, std::string* out,
                std::string* error) override {
        // The buffer gets its full size first so that pread can fill it in place; it is cut to the
        // bytes really read at the end. pread leaves the file position alone, so calls do not
        // depend on each other.
        out->resize(n);
        size_t done = 0;
        while (done < n) {
            const ssize_t r =
                ::pread(fd_, out->data() + done, n - done, static_cast<off_t>(offset + done));
            if (r < 0) {
                if (errno == EINTR)
                    continue;
                *error = Reason(path_, errno);
                return false;
            }
            // End of file is no error: the caller gets true and a shorter *out, and has to compare
            // the size itself.
            if (r == 0)
                break;
            done += static_cast<size_t>(r);
        }
        out->resize(done);
        return true;
    }
};

// mkdir -p with mode 0700 for what it creates.
bool MakeFolders(const std::string& path, std::string* error) {
    // The search starts at 1 to skip the root slash: "/a/b" gives "/a", then "/a/b" when no
    // further slash is found.
    for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        // EEXIST is the normal case for parents that are already there. It is also what a plain
        // file of that name gives, hence the check after the loop.
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            *error = Reason(part, errno);
            return false;
        }
        if (end == std::string::npos)
            break;
    }
    struct stat st {};
    // stat follows symbolic links, so a link to a folder is accepted.
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        *error = path + ": not a folder";
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<IAppendFile> PosixRecordFolder::CreateNew(const std::string& stem,
                                                          const std::string& extension,
                                                          std::string* path, std::string* error) {
    if (path_.empty()) {
        *error = "no folder for game records (neither XDG_DATA_HOME nor HOME is set)";
        return nullptr;
    }
    if (!MakeFolders(path_, error))
        return nullptr;
    // Two games started within one second against the same opponent get distinct names.
    for (int n = 1; n <= 100; ++n) {
        // The first try is "stem.extension", the second "stem-2.extension", up to
        // "stem-100.extension".
        const std::string name =
            path_ + "/" + stem + (n == 1 ? "" : "-" + std::to_string(n)) + "." + extension;
        // O_EXCL makes the name check and the creation one step, so an existing record is not
        // opened even if another program takes the name at the same moment.
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        if (fd >= 0) {
            *path = name;
            return std::make_unique<PosixAppendFile>(fd, name);
        }
        // Only a taken name is worth another number; any other error ends the search at once.
        if (errno != EEXIST) {
            *error = Reason(name, errno);
            return nullptr;
        }
    }
    *error = path_ + ": too many records named " + stem;
    return nullptr;
}

std::unique_ptr<IReadFile> OpenReadFile(const std::string& path, std::string* error) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // Until a PosixReadFile takes the descriptor over, the failure paths below must close it
    // themselves.
    if (fd < 0) {
        *error = Reason(path, errno);
        return nullptr;
    }
    struct stat st {};
    // Asking the descriptor rather than the path checks the very file that was opened, even if the
    // path has been replaced since.
    if (::fstat(fd, &st) != 0) {
        *error = Reason(path, errno);
        ::close(fd);
        return nullptr;
    }
    // A pipe or a device could block or never end.
    if (!S_ISREG(st.st_mode)) {
        *error = path + ": not a regular file";
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::make_unique<PosixReadFile>(fd, path);
}

std::string GamesFolderPath(const char* xdgDataHome, const char* home) {
    // The base directory specification ignores a relative XDG_DATA_HOME.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        return std::string(xdgDataHome) + "/tabrillo/games";
    }
    // A relative HOME is refused too, since the folder would then depend on the working directory.
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/share/tabrillo/games";
    }
    // A PosixRecordFolder given this empty path refuses in CreateNew with a message of its own.
    return {};
}

}  // namespace tabrillo
