#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/record/RecordFiles.h"

namespace tabrillo::test {

// A folder in memory whose files fail on command, as a full disk or an unwritable folder does.
class MemoryFolder : public IRecordFolder {
  public:
    std::map<std::string, std::string> files;  // name -> content
    std::string createError;                   // CreateNew fails with it when set
    int failAppendAt = -1;                     // the append with this number (from 0) fails...
    bool shortWrite = false;                   // ...after writing half of its bytes
    std::string syncError;
    int appends = 0;
    int syncs = 0;

    std::unique_ptr<IAppendFile> CreateNew(const std::string& stem, const std::string& extension,
                                           std::string* path, std::string* error) override {
        if (!createError.empty()) {
            *error = createError;
            return nullptr;
        }
        for (int n = 1;; ++n) {
            const std::string name =
                stem + (n == 1 ? "" : "-" + std::to_string(n)) + "." + extension;
            if (files.count(name) == 0) {
                files[name];
                *path = name;
                return std::make_unique<File>(*this, name);
            }
        }
    }

    // The one file made, or "" when there is none.
    std::string Only() const { return files.size() == 1 ? files.begin()->second : std::string(); }

  private:
    class File : public IAppendFile {
      public:
        File(MemoryFolder& folder, std::string name) : folder_(folder), name_(std::move(name)) {}
        bool Append(std::string_view bytes, std::string* error) override {
            std::string& content = folder_.files[name_];
            if (folder_.appends++ == folder_.failAppendAt) {
                if (folder_.shortWrite)
                    content.append(bytes.substr(0, bytes.size() / 2));
                *error = name_ + ": No space left on device";
                return false;
            }
            content.append(bytes);
            return true;
        }
        bool Sync(std::string* error) override {
            ++folder_.syncs;
            if (!folder_.syncError.empty()) {
                *error = folder_.syncError;
                return false;
            }
            return true;
        }

      private:
        MemoryFolder& folder_;
        std::string name_;
    };
};

// A file in memory to read; a read that touches failFrom or beyond fails.
class MemoryReadFile : public IReadFile {
  public:
    explicit MemoryReadFile(std::string content) : content(std::move(content)) {}
    std::string content;
    std::optional<std::uint64_t> failFrom;
    int reads = 0;

    std::uint64_t Size() const override { return content.size(); }
    bool ReadAt(std::uint64_t offset, std::size_t n, std::string* out,
                std::string* error) override {
        ++reads;
        if (failFrom && offset + n > *failFrom) {
            *error = "record: Input/output error";
            return false;
        }
        *out = offset >= content.size() ? std::string() : content.substr(offset, n);
        return true;
    }
};

}  // namespace tabrillo::test
