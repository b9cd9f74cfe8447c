#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/CardDatabase.h"

namespace tabrillo {

// The card database served from a card database file. Only the name index lives in memory;
// each lookup or iteration step reads one record with a positioned read. The file stays open
// (read-only) until the object is destroyed or another file is opened.
class CardInfoDB : public RecordCursorDatabase {
  public:
    CardInfoDB() = default;
    ~CardInfoDB() override;
    CardInfoDB(const CardInfoDB&) = delete;
    CardInfoDB& operator=(const CardInfoDB&) = delete;

    // Checked: every record is read and checked at once. Later: only the header and the index
    // are, so opening costs the same for 30,000 cards as for 150; a damaged record then reads
    // as an unknown card (a second object opened Checked finds it, on another thread say).
    enum class Records { Checked, Later };
    // Opens path read-only (never creates it), checks the file and loads its index. A file that
    // cannot be served is refused: false, and *error (if given) names the file, the fault and
    // its byte position. After a refusal the object holds no cards.
    bool DBFilename(const std::string& path, std::string* error,
                    Records records = Records::Checked);
    // The name last given to DBFilename.
    const std::string& DBFilename() const { return fileName_; }
    bool IsOpen() const { return fd_ >= 0; }

    // The index in name order, for listing every card without reading records.
    // i in 0..Count()-1; the views stay valid until the next DBFilename.
    int Count() const { return static_cast<int>(entries_.size()); }
    std::string_view IndexName(int i) const;
    // Index position of name by the lookup search (exact, byte-wise), or -1.
    int FindIndex(std::string_view name) const;
    // Heap bytes the index occupies.
    std::size_t IndexBytes() const;

    void GetCardInfo(const std::string& name) override;
    void GetFirstCardInfo() override;
    bool GetNextCardInfo() override;

  private:
    struct Entry {
        std::uint32_t nameOffset;  // in index_
        std::uint16_t nameLength;
        std::int32_t position;  // 1-based
    };

    void Close();
    // Loads the record of index entry i into the current record.
    void LoadEntry(int i);

    std::string fileName_;
    int fd_ = -1;
    std::size_t recordsEnd_ = 0;  // offset of the index block; no record reaches into it
    std::unique_ptr<unsigned char[]> index_;  // the index block as read; the names lie in it
    std::size_t indexSize_ = 0;
    std::vector<Entry> entries_;
    std::vector<unsigned char> buffer_;  // reused by record reads
    int cursor_ = 0;  // 1-based index position of the iteration
};

}  // namespace tabrillo
