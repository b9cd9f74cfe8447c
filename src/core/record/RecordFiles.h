#pragma once

// The file seam of the game records: the writer appends to an IAppendFile made by an
// IRecordFolder, the reader reads an IReadFile. Tests put fault-injecting fakes here.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tabrillo {

class IAppendFile {
  public:
    virtual ~IAppendFile() = default;
    // Hands bytes to the system in one write call (continued only after a short write); false
    // and *error when the system refuses.
    virtual bool Append(std::string_view bytes, std::string* error) = 0;
    // Flushes what was appended to the disk itself.
    virtual bool Sync(std::string* error) = 0;
};

class IRecordFolder {
  public:
    virtual ~IRecordFolder() = default;
    // Creates the folder when missing and in it a new file stem.extension, or stem-2.extension
    // and so on when the name is taken; never opens an existing file. *path is the file made.
    // nullptr and *error when the folder or the file cannot be made.
    virtual std::unique_ptr<IAppendFile> CreateNew(const std::string& stem,
                                                   const std::string& extension, std::string* path,
                                                   std::string* error) = 0;
};

class IReadFile {
  public:
    virtual ~IReadFile() = default;
    virtual std::uint64_t Size() const = 0;
    // Replaces *out by up to n bytes from offset, fewer only at the end of the file; false and
    // *error when reading fails.
    virtual bool ReadAt(std::uint64_t offset, std::size_t n, std::string* out,
                        std::string* error) = 0;
};

// A folder of the file system, made with its missing parents (mode 0700) on first use.
class PosixRecordFolder : public IRecordFolder {
  public:
    explicit PosixRecordFolder(std::string path) : path_(std::move(path)) {}
    std::unique_ptr<IAppendFile> CreateNew(const std::string& stem, const std::string& extension,
                                           std::string* path, std::string* error) override;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Opens a regular file for reading; nullptr and *error (naming the file) otherwise.
std::unique_ptr<IReadFile> OpenReadFile(const std::string& path, std::string* error);

// Where the records go: $XDG_DATA_HOME/tabrillo/games when that is an absolute path, else
// $HOME/.local/share/tabrillo/games; "" when neither is usable. Either argument may be null.
std::string GamesFolderPath(const char* xdgDataHome, const char* home);

}  // namespace tabrillo
