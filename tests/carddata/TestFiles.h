/*
 * Gives tests a scratch directory, whole-file reading and writing of raw bytes, and the path of
 * the runtime directory.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tabrillo::testing {

// A fresh directory, removed with everything in it when the object goes.
class TempDir {
  public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "carddata-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer.
        path_ = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        // With an error code, remove_all reports a failure without throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the directory while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    // An unopened file leaves this string empty.
    return ss.str();
}

inline std::string RuntimeDir() {
    // The environment variable comes first, then the compiled-in directory if there is one, then
    // the current directory.
    const char* dir = std::getenv("TABRILLO_RUNTIME_DIR");
#ifdef CARDDATA_RUNTIME_DIR
    return dir ? dir : CARDDATA_RUNTIME_DIR;
#else
    return dir ? dir : ".";
#endif
}

}  // namespace tabrillo::testing
