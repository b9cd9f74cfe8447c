// What --verify and the replay window say of a recorded random result: fair when both
// contributions match the commitments kept beside it, and the first way it fails otherwise.
#include <gtest/gtest.h>

#include "core/record/ChanceCheck.h"

namespace tabrillo {
namespace {

using Kind = ChanceVerdict::Kind;

// The bytes run first, first + 1 and so on, and the cast wraps them past 255. Draws with different
// first bytes differ from their first byte on, so a commitment checked against the wrong draw
// shows.
Contribution Bytes(std::uint8_t first) {
    Contribution c;
    for (std::size_t i = 0; i < c.size(); ++i) c[i] = static_cast<std::uint8_t>(first + i);
    return c;
}

// Draw k of player stream's actions, as a record keeps it.
RecordEntry Drawn(const std::string& purpose, Int16 stream, std::uint64_t k) {
    // For k = 4 player 1's contribution starts at 4 and player 2's at 104, so mixing up the two
    // players shows too.
    const DrawnChance d{Bytes(static_cast<std::uint8_t>(k)), Bytes(static_cast<std::uint8_t>(100 + k))};
    RecordEntry e{LineOrigin::Peer, 0, purpose + " " + d.Token()};
    // The text is the stream, the draw number and both commitments, so stream 1, draw 4 begins
    // with "1 4 ". Each commitment also covers its player, the stream and the draw number, not
    // just the contribution.
    e.chance = std::to_string(stream) + " " + std::to_string(k) + " " +
               CommitmentHex(1, stream, k, d.p1) + " " + CommitmentHex(2, stream, k, d.p2);
    return e;
}

RecordSetup GameWith(const char* chance) {
    RecordSetup s;
    s.mode = kModeConnected;
    s.chance = chance;
    return s;
}

TEST(ChanceAudit, FairResultsFollowAndEveryOtherKindIsNamed) {
    RecordEntry p1Changed = Drawn("rolldie 1 6", 1, 4);
    // The line changes after Drawn() made the commitments, so they still describe the old digit.
    // Counting from the end works because the token closes the line, however long the purpose is.
    p1Changed.line[p1Changed.line.size() - 70] ^= 1;  // a digit of player 1's contribution
    RecordEntry p2Changed = Drawn("flipcoin 2", 2, 1);
    // Picking '0' or '1' by what stands there makes sure the last digit really changes and stays a
    // hex digit.
    p2Changed.line.back() = p2Changed.line.back() == '0' ? '1' : '0';
    RecordEntry moved = Drawn("rolldie 1 6", 1, 4);
    // Index 2 is the draw number in "1 4 ...". Both commitments fail then, and the verdict names
    // player 1 because the first failure is the one reported.
    moved.chance[2] = '5';  // the same commitments claimed for another draw
    RecordEntry purposeChanged = Drawn("rolldie 1 6", 1, 4);
    // The 11 characters are the whole of "rolldie 1 6"; the token after them stays as drawn.
    purposeChanged.line.replace(0, 11, "rolldie 1 20");
    const struct {
        const char* name;
        RecordEntry entry;
        Kind kind;
        const char* why;
    } cases[] = {
        {"fair shuffle", Drawn("shuffledeck 2", 1, 3), Kind::Fair, ""},
        {"player 1 changed", p1Changed, Kind::DoesNotFollow,
         "player 1's contribution does not match its commitment"},
        {"player 2 changed", p2Changed, Kind::DoesNotFollow,
         "player 2's contribution does not match its commitment"},
        {"moved to draw 5", moved, Kind::DoesNotFollow,
         "player 1's contribution does not match its commitment"},
        // Another action with the same draw makes another result; its commitments still match,
        // which is why the stream is bound to the words of the action.
        {"another purpose", purposeChanged, Kind::Fair, ""},
        {"no commitments", {LineOrigin::Peer, 0, Drawn("mulligan 1", 1, 9).line}, Kind::DoesNotFollow,
         "it has no commitments: it was not drawn by both programs"},
        {"plain", {LineOrigin::Local, 0, "rolldie 1 6 6"}, Kind::DoesNotFollow,
         "its result was chosen by one program"},
        {"plain with commitments", {LineOrigin::Local, 0, "rolldie 1 6 6", Drawn("rolldie 1 6", 1, 9).chance},
         Kind::DoesNotFollow, "its result was chosen by one program"},
        {"commitments by a move", {LineOrigin::Local, 0, "drawcard 1", Drawn("rolldie 1 6", 1, 9).chance},
         Kind::DoesNotFollow, "commitments stand beside a line that draws nothing"},
        {"unreadable commitments", {LineOrigin::Local, 0, Drawn("rolldie 1 6", 1, 9).line, "1 x y z"},
         Kind::DoesNotFollow, "its commitments cannot be read"},
        {"no random result", {LineOrigin::Local, 0, "drawcard 1"}, Kind::NotRandom, ""},
        {"an invalid random line", {LineOrigin::Local, 0, "rolldie 1 1 1"}, Kind::NotRandom, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // CheckChance judges one entry by itself. Repeated or reordered draws need the memory that
        // ChanceAudit keeps.
        const ChanceVerdict v = CheckChance(GameWith(kChanceShared), c.entry);
        EXPECT_EQ(v.kind, c.kind);
        EXPECT_EQ(v.why, c.why);
    }
    // Without shared chance a random result is one program's: nothing to check.
    for (const char* chance : {"", kChanceOwn}) {
        // The same line is DoesNotFollow in the table above, so the game's setup alone makes the
        // difference here.
        EXPECT_EQ(CheckChance(GameWith(chance), {LineOrigin::Local, 0, "rolldie 1 6 6"}).kind,
                  Kind::NotShared);
        // Even a line with both contributions counts as not shared when the setup does not promise
        // shared chance.
        EXPECT_EQ(CheckChance(GameWith(chance), {LineOrigin::Local, 0, Drawn("shuffledeck 1", 1, 1).line})
                      .kind,
                  Kind::NotShared);
    }
}

TEST(ChanceAudit, EachPlayersDrawsComeInOrderOnce) {
    // One audit object must see the whole game in order, since it remembers the last draw of each
    // stream. The streams count apart: both players may have a draw 1.
    ChanceAudit audit(GameWith(kChanceShared));
    EXPECT_EQ(audit.Check(Drawn("shuffledeck 1", 1, 1)).kind, Kind::Fair);
    EXPECT_EQ(audit.Check(Drawn("shuffledeck 2", 2, 1)).kind, Kind::Fair);
    EXPECT_EQ(audit.Check(Drawn("rolldie 1 6", 1, 3)).kind, Kind::Fair);  // 2 was given up
    // The commitments of this entry are good, as the same entry passed just before. Only the order
    // rule refuses it: a draw number must be higher than the stream's last.
    const ChanceVerdict again = audit.Check(Drawn("rolldie 1 6", 1, 3));
    EXPECT_EQ(again.kind, Kind::DoesNotFollow);
    EXPECT_EQ(again.why, "it is draw 3 of player 1's actions, after draw 3");
    EXPECT_EQ(audit.Check(Drawn("rolldie 1 6", 1, 2)).why,
              "it is draw 2 of player 1's actions, after draw 3");
    // The two refused entries are not counted.
    EXPECT_EQ(audit.Fair(), 3u);
}

TEST(ChanceAudit, TheReplaySaysInWordsWhatEachIs) {
    EXPECT_EQ(ChanceMarkText({Kind::NotRandom, RandomWord::Shuffle, ""}), "");
    EXPECT_EQ(ChanceMarkText({Kind::Fair, RandomWord::Shuffle, ""}),
              "Fair: both programs drew it, and it checks.");
    EXPECT_EQ(ChanceMarkText({Kind::NotShared, RandomWord::RollDie, ""}),
              "Not shared: one program chose it.");
    // The reason is set between "Not fair: " and a full stop, so reasons are written without a
    // capital or an end mark.
    EXPECT_EQ(ChanceMarkText({Kind::DoesNotFollow, RandomWord::RollDie, "its result was chosen by "
                                                                        "one program"}),
              "Not fair: its result was chosen by one program.");
}

}  // namespace
}  // namespace tabrillo
