// Reads arbitrary bytes as a game record and replays what it accepts. Every entry the reader
// indexed must read back; a record written again from what was read must read the same.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/record/GameRecord.h"
#include "core/table/InMemoryCardDatabase.h"
#include "core/record/RecordFakes.h"
#include "core/record/RecordReader.h"
#include "core/record/RecordWriter.h"
#include "core/table/Table.h"

namespace {

using namespace tabrillo;

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::MemoryReadFile file(std::string(reinterpret_cast<const char*>(data), size));
    RecordReader reader(file);
    std::string error;
    if (!reader.Open(&error)) {
        if (error.empty())
            Fail("refused without a reason");
        return 0;
    }
    std::vector<RecordEntry> entries;
    if (!reader.ReadEntries(0, reader.EntryCount(), &entries, &error))
        Fail("indexed lines unreadable");
    if (reader.Stop() && reader.Stop()->reason.empty())
        Fail("stopped without a reason");

    // Replayed on a table: a record is outside input like any peer line.
    InMemoryCardDatabase db;
    NullDisplay display;
    Table table(db, display);
    SetUpRecordedGame(table, reader.Setup());
    for (const RecordEntry& e : entries) table.ExecuteCommand(e.line);

    // Written again, it reads back the same.
    test::MemoryFolder folder;
    std::string path;
    auto out = folder.CreateNew("again", "tabrec", &path, &error);
    RecordWriter writer(*out, reader.Setup());
    for (const RecordEntry& e : entries) {
        if (!writer.Add(e, &error))
            Fail("an entry read could not be written");
    }
    writer.Finish(&error);
    test::MemoryReadFile again(folder.Only());
    RecordReader second(again);
    if (!entries.empty()) {
        std::vector<RecordEntry> back;
        if (!second.Open(&error) || !second.ReadEntries(0, second.EntryCount(), &back, &error))
            Fail("a record written again is unreadable");
        if (back != entries || !(second.Setup() == reader.Setup()))
            Fail("written again, read differently");
    }
    return 0;
}
