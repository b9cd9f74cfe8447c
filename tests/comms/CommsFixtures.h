#pragma once

#include <string>
#include <vector>

#include "comms/Router.h"
#include "core/table/Display.h"
#include "core/table/InMemoryCardDatabase.h"
#include "core/table/Printable.h"
#include "core/table/Table.h"
#include "core/table/TableDump.h"
#include "core/table/Tokenizer.h"

namespace tabrillo::testing {

// Keeps the log lines (without "@ " and CR LF) and counts beeps; shows nothing else.
class RecordingDisplay : public NullDisplay {
  public:
    void AppendLog(const std::string& line) override {
        std::string text = line;
        if (text.rfind("@ ", 0) == 0)
            text.erase(0, 2);
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
            text.resize(text.size() - 2);
        log.push_back(text);
    }
    void Beep() override { ++beeps; }
    std::vector<std::string> log;
    int beeps = 0;
};

// Link that records what it was asked to send.
class RecordingLink : public ILink {
  public:
    explicit RecordingLink(Router* router = nullptr) : router_(router) {}
    void txtSend(const std::string& line) override {
        if (!line.empty())
            sent.push_back(line);
    }
    void cmdDisconnect() override {
        ++disconnects;
        if (router_ != nullptr)
            router_->SetConnectType(kConnectNone);
    }
    std::vector<std::string> sent;
    int disconnects = 0;

  private:
    Router* router_;
};

// One program's worth of table and routing.
struct Stack {
    Stack() {
        for (const char* name :
             {"Forest", "Island", "Swamp", "Mountain", "Plains", "Llanowar Elves"}) {
            CardInfoRecord r;
            r.Name = name;
            r.CardType = "Land";
            db.Add(r);
        }
    }
    InMemoryCardDatabase db;
    RecordingDisplay display;
    Table table{db, display};
    Router router{table};
};

// Deck text of name with count cards cycling through a few names.
// Every extension but the one order of lines: a peer as it was before that extension came.
inline ExtensionSet WithoutSync() {
    ExtensionSet set = ExtensionSet::All();
    set.Remove(Extension::Sync);
    return set;
}

inline std::string DeckText(const std::string& name, int count) {
    static const char* kCards[] = {"Forest",   "Island", "Swamp",
                                   "Mountain", "Plains", "Llanowar Elves"};
    std::string text = QuoteText(name) + " ";
    for (int i = 0; i < count; ++i) text += QuoteText(kCards[i % 6]) + " ";
    return text;
}

// Equal tables seen from two seats: the dump of b taken as if from a's seat.
inline std::string DumpFromSeatOf(Table& b, const Table& a) {
    const Int16 local = b.LocalPID;
    const Int16 remote = b.RemotePID;
    b.LocalPID = a.LocalPID;
    b.RemotePID = a.RemotePID;
    std::string dump = CanonicalDump(b);
    b.LocalPID = local;
    b.RemotePID = remote;
    return dump;
}

// Log lines that start with prefix, in order.
inline std::vector<std::string> LogLinesWith(const RecordingDisplay& d, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : d.log) {
        if (l.rfind(prefix, 0) == 0)
            out.push_back(l);
    }
    return out;
}

}  // namespace tabrillo::testing
