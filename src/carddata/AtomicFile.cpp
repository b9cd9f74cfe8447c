#include "carddata/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

namespace tabrillo {
namespace {

std::string Reason(int err) {
    return std::strerror(err);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Symbolic links followed before giving up, as the system does.
constexpr int kMaxLinkHops = 40;
// A temporary file younger than this may belong to a save under way.
constexpr time_t kStaleSeconds = 60;
// A sweep looks at no more entries than this, so a huge folder never stalls a save.
constexpr int kMaxSweepEntries = 10000;
constexpr std::size_t kTempSuffixLength = 6;  // mkstemp's XXXXXX

std::string Folder(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a path names once symbolic links are followed; a path to nothing names itself.
Result FollowLinks(const std::string& path, std::string* out) {
    std::string current = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *out = current;
            return Result::Ok();
        }
        std::vector<char> target(4096);
        ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0) {
            return Result::Error(path + ": cannot read the link " + current + ": " +
                                 Reason(n < 0 ? errno : EINVAL));
        }
        if (static_cast<std::size_t>(n) >= target.size()) {
            return Result::Error(path + ": " + Reason(ENAMETOOLONG));
        }
        std::string next(target.data(), static_cast<std::size_t>(n));
        current = next.front() == '/' ? next : Folder(current) + next;
    }
    return Result::Error(path + ": " + Reason(ELOOP));
}

bool IsTempSuffix(std::string_view s) {
    if (s.size() != kTempSuffixLength) {
        return false;
    }
    for (char c : s) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) {
            return false;
        }
    }
    return true;
}

// Whether entry is named like the temporary file of a save of base or, when base has an
// extension, of any file with that extension: "." + NAME + EXT + "." + six letters or digits.
bool IsTempNameFor(std::string_view entry, std::string_view base) {
    if (entry.size() < 2 + kTempSuffixLength || entry.front() != '.' ||
        !IsTempSuffix(entry.substr(entry.size() - kTempSuffixLength)) ||
        entry[entry.size() - kTempSuffixLength - 1] != '.') {
        return false;
    }
    std::string_view name = entry.substr(1, entry.size() - kTempSuffixLength - 2);
    if (name == base) {
        return true;
    }
    std::string_view::size_type dot = base.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        return false;
    }
    std::string_view extension = base.substr(dot);
    return name.size() > extension.size() &&
           name.substr(name.size() - extension.size()) == extension;
}

void SweepStaleTemporaries(const std::string& dir, std::string_view base) {
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) {
        return;
    }
    const time_t now = ::time(nullptr);
    const uid_t me = ::geteuid();
    int seen = 0;
    while (dirent* e = ::readdir(d)) {
        if (++seen > kMaxSweepEntries) {
            break;
        }
        if (!IsTempNameFor(e->d_name, base)) {
            continue;
        }
        struct stat st {};
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            continue;
        }
        if (S_ISREG(st.st_mode) && st.st_uid == me && now - st.st_mtime > kStaleSeconds) {
            ::unlinkat(::dirfd(d), e->d_name, 0);
        }
    }
    ::closedir(d);
}

}  // namespace

Result ReplaceFileContents(const std::string& given, std::string_view bytes) {
    if (given.empty()) {
        return Result::Error("no file name given");
    }
    std::string path;
    if (Result r = FollowLinks(given, &path); !r) {
        return r;
    }
    std::string::size_type slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty()) {
        return Result::Error(path + ": not a file name");
    }

    mode_t mode = 0666;
    struct stat old {};
    bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode)) {
            return Result::Error(path + ": not a regular file");
        }
        mode = old.st_mode & 07777;
        // The rename would replace a file the user may not write; refuse as writing it would.
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
            return Result::Error(path + ": cannot write: " + Reason(errno));
        }
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }

    std::string tmpl = (slash == std::string::npos ? std::string() : dir) + "." + base + ".XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return Result::Error(path + ": cannot create a temporary file in " + dir + ": " +
                             Reason(errno));
    }
    std::string tmp(name.data());
    auto fail = [&](const std::string& what) {
        int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return Result::Error(path + ": " + what + ": " + Reason(err));
    };
    if (::fchmod(fd, mode) != 0) {
        return fail("cannot set permissions");
    }
    if (!WriteAll(fd, bytes)) {
        return fail("cannot write");
    }
    if (::fsync(fd) != 0) {
        return fail("cannot flush to disk");
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return Result::Error(path + ": cannot write: " + Reason(err));
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return Result::Error(path + ": cannot replace the file: " + Reason(err));
    }
    // Make the rename itself durable; the data is already safe, so a failure here is not one.
    int dirfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd >= 0) {
        ::fsync(dirfd);
        ::close(dirfd);
    }
    SweepStaleTemporaries(dir, base);
    return Result::Ok();
}

}  // namespace tabrillo
