#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "carddata/Result.h"
#include "core/table/Types.h"

namespace tabrillo {

struct DeckEntry {
    std::string Name;
    Int16 Qty = 0;
    bool operator==(const DeckEntry&) const = default;
};

// One deck in memory: an ordered list of entries whose names are unique without regard to
// (ASCII) letter case, comment text, and a cursor for walking and editing the list.
// Reading shares its line rules with DeckFileToText, so both readers see the same cards.
class Deck {
  public:
    std::string Filename;
    std::string Comments;  // lines separated by CR LF

    void InitNew();
    // Replaces the whole deck by the file's content. When the file cannot be read the deck is
    // left as it was and the failure is returned.
    Result OpenFile(const std::string& nam);
    // Replaces the deck by the given file content; Filename becomes nam.
    void ReadContent(std::string_view content, const std::string& nam = "");
    // Writes the deck to Filename through a temporary file in the same folder, so a failed save
    // leaves the old file whole. Leaves the cursor past the end, as a walk of the list does.
    Result SaveFile();
    // The file content SaveFile writes; nullopt (and *error) for a name that no line can hold.
    std::optional<std::string> FileContent(std::string* error = nullptr) const;

    // Adds num copies (rounded half to even; 1 when omitted). An entry of the same name in
    // another case is moved to the end, renamed as now given, its quantity summed (saturating
    // at the 16-bit limits).
    void AddCard(const std::string& nam, std::optional<double> num = std::nullopt);

    bool GetFirst();
    bool GetNext();
    void GetAt(Int16 ndx) { cursor_ = ndx; }
    // Moves the entry at the cursor to position ndx; ndx equal to the cursor or below 1 does
    // nothing, beyond the end appends. Precondition: 1 <= cursor <= Count().
    void MoveTo(Int16 ndx);

    // Precondition for the three below: 1 <= cursor <= Count().
    const std::string& CardName() const;
    Int16 CardQty() const;
    // 0 removes the entry; any other value replaces it by one at the end of the list.
    void CardQty(Int16 q);

    int Count() const { return static_cast<int>(entries_.size()); }
    Int16 Cursor() const { return cursor_; }
    const std::vector<DeckEntry>& Entries() const { return entries_; }

  private:
    DeckEntry& AtCursor();
    const DeckEntry& AtCursor() const;

    std::vector<DeckEntry> entries_;
    Int16 cursor_ = 0;
};

// Case-insensitive name equality as the deck list uses it (ASCII letters only, so UTF-8 names
// compare byte for byte elsewhere).
bool SameCardName(std::string_view a, std::string_view b);

}  // namespace tabrillo
