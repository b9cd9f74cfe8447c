#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/record/GameRecord.h"
#include "core/table/Chance.h"

namespace tabrillo {

// Whether a recorded random result is fair: drawn by both programs and following from the
// contributions each committed to before either was revealed.
struct ChanceVerdict {
    enum class Kind {
        NotRandom,      // no random result in the line
        Fair,           // both contributions match the commitments kept beside it
        NotShared,      // made by one program (a plain peer's game, or a game alone)
        DoesNotFollow,  // in a game that shared chance, a result that does not follow (why)
    };
    Kind kind = Kind::NotRandom;
    RandomWord word = RandomWord::Shuffle;
    std::string why;
};

// One entry on its own, as the replay window marks it.
ChanceVerdict CheckChance(const RecordSetup& setup, const RecordEntry& entry);

// A whole record's entries in order (tabrillo-replay --verify): each entry as CheckChance sees
// it, and each player's draws numbered upwards, none twice.
class ChanceAudit {
  public:
    explicit ChanceAudit(const RecordSetup& setup) : setup_(setup) {}
    ChanceVerdict Check(const RecordEntry& entry);
    std::uint64_t Fair() const { return fair_; }
    std::uint64_t NotShared() const { return not_shared_; }

  private:
    RecordSetup setup_;
    std::array<std::uint64_t, 2> last_{};  // the last draw's index in each player's stream
    std::uint64_t fair_ = 0;
    std::uint64_t not_shared_ = 0;
};

// The mark the replay window puts after a random action's log line; "" for others.
std::string ChanceMarkText(const ChanceVerdict& verdict);

}  // namespace tabrillo
