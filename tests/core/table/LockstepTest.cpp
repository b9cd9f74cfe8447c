/*
 * Feeds one long pseudo-random stream of command lines to two tables that sit for opposite players
 * and requires them to stay equal after each line. The generator mixes usable commands with cut,
 * garbled and out-of-range ones, and reads the first table to aim some of them at cards on the
 * field. Each pass makes one line, runs it on both tables, compares state, log and beeps, and
 * checks the invariants. Tallies gathered on the way are tested at the end, so that a stream that
 * was mostly refused can't pass unnoticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "TableInvariants.h"
#include "core/table/Random.h"

namespace tabrillo {
namespace {

using test::DeckText;

// Builds command lines: mostly valid ones, mixed with garbage, ids out of range and cut lines.
class LineGenerator {
  public:
    // table, when given, lends the marks cards that lie on its field; it must outlive the
    // generator.
    LineGenerator(std::int64_t seed, int cards, const Table* table = nullptr)
        : cards_(cards), table_(table) {
        // The generator owns its random source, apart from those of the tables, so drawing a line
        // never moves a table's own sequence.
        rng_.Seed(seed);
    }

    // Six lines in ten go out as built, one in ten with odd spacing, and the other three are cut,
    // replaced by garbage or given an extreme value. The usable line is built first in each case,
    // even when it is then thrown away.
    std::string Next() {
        std::string line = Valid();
        switch (rng_.Below(10)) {
            case 0:  // truncated
                // Below(n) gives 0 to n - 1, so the + 1 lets the cut fall anywhere from an empty
                // line to the whole line unchanged.
                line.resize(static_cast<size_t>(rng_.Below(static_cast<int>(line.size()) + 1)));
                break;
            case 1:  // garbage
                line = Garbage();
                break;
            case 2:  // a number out of range in place of one argument
                line = OutOfRange();
                break;
            case 3:  // odd spacing
                line = "  " + line + (rng_.Below(2) ? "   " : " ");
                break;
            default:
                break;
        }
        return line;
    }

  private:
    // Both ends are included: Pick(-1, 6) draws from 8 values, 0 to 7, and adds -1. lo must not be
    // above hi.
    int Pick(int lo, int hi) { return lo + rng_.Below(hi - lo + 1); }
    std::string N(int v) { return std::to_string(v); }
    // The limit is fixed when the generator is built, so it may lie above the ids in use. Such ids
    // are refused until tokens take them.
    std::string Cid() { return N(Pick(1, cards_)); }
    // Mostly a card on the field, where the marks go; any id now and then.
    std::string FieldCid() {
        // One call in four ignores the field, which keeps commands for field cards being tried on
        // cards that lie elsewhere.
        if (table_ == nullptr || rng_.Below(4) == 0)
            return Cid();
        // Gathered afresh on each call, because the lines run in between move cards; CardCount is
        // read live, so tokens made during the run are found as well.
        std::vector<int> field;
        for (int cid = 1; cid <= table_->CardCount(); ++cid) {
            if (table_->CardAt(cid).Location == kLidField)
                field.push_back(cid);
        }
        // An empty field has to be handled before indexing: Below(0) returns 0, and there would be
        // no element 0 to read.
        return field.empty() ? Cid() : N(field[static_cast<size_t>(rng_.Below(static_cast<int>(field.size())))]);
    }
    std::string Pid() { return N(Pick(1, 2)); }

    // Of five equal chances two go to table actions, one to marks and two to the basic commands in
    // the switch below.
    std::string Valid() {
        const int kind = rng_.Below(5);
        if (kind < 2)
            return TableAction();
        if (kind == 2)
            return TableMark();
        switch (rng_.Below(16)) {
            case 0:
            case 1:
            case 2: {
                // Covers each place a card can be sent, from -1, nowhere, to 6, Bob's deck. Place
                // 0, the field, takes coordinates; the others take an insert position or -1.
                const int lid = Pick(-1, 6);
                if (lid == 0)
                    return "movecard " + Cid() + " 0 " + N(Pick(0, 600)) + " " + N(Pick(0, 400));
                const int x = rng_.Below(3) == 0 ? Pick(1, 6) : -1;  // sometimes an insert position
                return "movecard " + Cid() + " " + N(lid) + " " + N(x) + " -1";
            }
            case 3:
            case 4:
                return "drawcard " + Pid();
            case 5:
                return "tapcard " + Cid();
            case 6:
                return "untapcard " + Cid();
            case 7:
                return "setcardcontroller " + Cid() + " " + Pid();
            case 8:
                // The seed travels in the line, which is what lets two tables whose own random
                // histories differ end up with the same order.
                return "shuffledeck " + Pid() + " " + N(Pick(0, 999));
            case 9:
                return "nextturn";
            case 10:
                return "tofront " + Cid();
            case 11:
                return rng_.Below(2) ? "asbigcard " + Cid() : "assmallcard " + Cid();
            case 12:
                return "setlife " + Pid() + " " + N(Pick(-30, 40));
            case 13:
                return "say " + Pid() + " hello  there";
            case 14:
                return "msg " + Garbage();
            default:
                return "movecard " + Cid() + " 0 " + N(Pick(-50, 50)) + " " + N(Pick(-50, 50));
        }
    }

    // The table actions: mostly lines that can be carried out, on cards anywhere.
    std::string TableAction() {
        // The quoted name with a space checks that quotes keep it one argument; without them the
        // number after it would shift by one place.
        const char* counters[] = {"\"+1/+1\"", "charge", "\"-1/-1\"", "poison", "\"a b\""};
        const std::string counter = counters[rng_.Below(5)];
        switch (rng_.Below(20)) {
            case 0:
                return "addcounter " + Cid() + " " + counter + " " + N(Pick(1, 3));
            case 1:
                return "removecounter " + Cid() + " " + counter + " " + N(Pick(1, 3));
            case 2:
                return "setcounter " + Cid() + " " + counter + " " + N(Pick(0, 5));
            case 3: {
                const char* ops[] = {"addplayercounter ", "removeplayercounter ",
                                     "setplayercounter "};
                return ops[rng_.Below(3)] + Pid() + " " + counter + " " + N(Pick(0, 4));
            }
            case 4:
                // Two times in three this becomes another command, which keeps tokens rare: about
                // one table action in 60 makes one.
                if (rng_.Below(3) != 0)
                    return "turnfaceup " + Cid();  // tokens stay in the registry
                return "createtoken " + Pid() + " " + N(Pick(0, 600)) + " " + N(Pick(0, 400)) +
                       (rng_.Below(2) ? " \"Goblin\" 1 1 \"Haste\"" : " Treasure");
            case 5:
            case 6:
                return "playfacedown " + Cid() + " " + N(Pick(0, 600)) + " " + N(Pick(0, 400));
            case 7:
                return "turnfaceup " + Cid();
            case 8:
                return "lookattop " + Pid() + " " + N(Pick(0, 8));
            case 9: {
                // The two counts say how many ids follow: t = 2 and b = 1 need three. The ids are
                // drawn freely, so they often don't match the top of the library or repeat.
                const int t = Pick(0, 3), b = Pick(0, 3);
                std::string line = "arrangetop " + Pid() + " " + N(t) + " " + N(b);
                for (int i = 0; i < t + b; ++i) line += " " + Cid();
                return line;
            }
            case 10:
                return "revealhand " + Pid();
            case 11:
                return "revealrandom " + Pid() + " " + N(Pick(0, 8));
            case 12:
                return "revealcard " + Pid() + " " + Cid();
            case 13:
            case 14:
                return "tobottom " + Cid();
            case 15:
                // Like a shuffle, a mulligan carries its own seed, so both tables can deal the
                // same new hand.
                return "mulligan " + Pid() + " " + N(rng_.Below(100000));
            case 16: {
                // The result is part of the line, not rolled by each table. It runs one past
                // either end: for 6 sides 0 to 7 may come up, and 0 and 7 are no faces of the die.
                const int sides = Pick(1, 30);
                return "rolldie " + Pid() + " " + N(sides) + " " + N(Pick(0, sides + 1));
            }
            case 17:
                return "flipcoin " + Pid() + " " + N(Pick(-1, 2));
            case 18:
                return "tapcard " + Cid();
            default:
                return "movecard " + Cid() + " 0 " + N(Pick(0, 600)) + " " + N(Pick(0, 400));
        }
    }

    // Exile, arrows, attached cards, phases, marks and notes: on cards anywhere, so many are
    // refused, and enough land to build stacks, arrows and exiles.
    std::string TableMark() {
        switch (rng_.Below(12)) {
            case 0:
                return "exile " + Cid() + (rng_.Below(3) == 0 ? " " + N(Pick(-1, 4)) : "");
            case 1:
                return "exilefacedown " + Cid() + (rng_.Below(3) == 0 ? " " + N(Pick(-1, 4)) : "");
            case 2:
            case 3:
                return "arrow " + Pid() + " " + FieldCid() +
                       (rng_.Below(3) == 0 ? " player " + Pid() : " card " + FieldCid());
            case 4:
                return rng_.Below(2) ? "removearrows " + Pid()
                                     : "removearrow " + Pid() + " " + FieldCid() + " card " + FieldCid();
            case 5:
            case 6:
                return "attach " + FieldCid() + " " + FieldCid();
            case 7:
                return "detach " + FieldCid();
            case 8:
                // Phases are shown three times as often as they are hidden, so the run spends much
                // of its time with them on view.
                return "showphases " + Pid() + " " + N(rng_.Below(4) == 0 ? 0 : 1);
            case 9:
                return "setphase " + Pid() + " " + N(Pick(-1, 8));
            case 10:
                return "nountap " + FieldCid() + " " + N(Pick(0, 2));
            default: {
                // The choices include an empty note, one with a character given by its decimal
                // code between backslashes, and a bare number that must be taken as text.
                const char* notes[] = {"\"+2/+2 until end of turn\"", "\"\"", "blocked",
                                       "\"a\\10\\b\"", "7"};
                return "setnote " + FieldCid() + " " + notes[rng_.Below(5)];
            }
        }
    }

    // Joins 0 to 23 pieces, not characters. Quotes, backslashes and 34 can meet to form whole or
    // broken escapes, and the byte 0xff can't occur in valid UTF-8. The bound 11 must match the
    // number of pieces.
    std::string Garbage() {
        std::string s;
        const int len = rng_.Below(24);
        for (int i = 0; i < len; ++i) {
            const char* pieces[] = {" ", "-",        "\"", "\\",   "1", "9",
                                    ".", "movecard", "x",  "\xff", "34"};
            s += pieces[rng_.Below(11)];
        }
        return s;
    }

    std::string OutOfRange() {
        // 7 is one past the last place and 3 one past the last player, 40000 doesn't fit 16 bits,
        // and the long row of nines doesn't fit 64. Some values are valid in some slots, such as 3
        // as a card id, so a few of these lines are carried out.
        const char* big[] = {
            "0", "-1", "-2", "7", "3", "40000", "-40000", "1e99", "99999999999999999999", "x"};
        const std::string v = big[rng_.Below(10)];
        switch (rng_.Below(12)) {
            case 6:
                return "addcounter " + v + " charge 1";
            case 7:
                return "setplayercounter " + Pid() + " poison " + v;
            case 8:
                return "createtoken " + v + " 0 0 Goblin";
            case 9:
                return "arrangetop " + Pid() + " " + v + " 0 1";
            case 10:
                return "rolldie " + Pid() + " 6 " + v;
            case 11:
                return "revealrandom " + Pid() + " " + v;
            case 0:
                return "movecard " + v + " 2 -1 -1";
            case 1:
                return "movecard " + Cid() + " " + v + " -1 -1";
            case 2:
                return "movecard " + Cid() + " 2 " + v + " -1";
            case 3:
                return "drawcard " + v;
            case 4:
                return "setcardcontroller " + Cid() + " " + v;
            // Reached by case 5, which has no label of its own above.
            default:
                return "setlife " + v + " 5";
        }
    }

    Random rng_;
    int cards_;
    const Table* table_;
};

TEST(Lockstep, TwoTablesStayIdenticalCardForCard) {
    auto db = test::SmallDatabase();
    const char* names[] = {"Forest",    "Island",     "River Troll", "Clay Giant",
                           "Fire Dart", "Quiet Ward", "Nameless"};
    std::vector<std::string> deck1, deck2;
    // Both decks draw on the same seven names, but 3 is coprime to 7, so the second walks through
    // them in the order 0, 3, 6, 2, 5, 1, 4.
    for (int i = 0; i < 30; ++i) {
        deck1.push_back(names[i % 7]);
        deck2.push_back(names[(i * 3) % 7]);
    }
    test::RecordingDisplay displayA, displayB;
    Table a(db, displayA), b(db, displayB);
    for (Table* t : {&a, &b}) {
        t->InitTable();
        t->GameMode = kModeConnected;
        // The tables mirror each other: each one's local player is the other's remote one. State
        // and logs must come out the same regardless.
        t->LocalPID = t == &a ? 1 : 2;
        t->RemotePID = t == &a ? 2 : 1;
        // The quotes in Bob's name put such characters into log lines and dumps throughout the
        // run.
        t->LoadDecks(DeckText("Ann", deck1), DeckText("Bob \"B\"", deck2));
        t->TurnNumber = 1;
    }
    a.Rng().Seed(1);  // different histories must not matter
    b.Rng().Seed(2);

    // A few ids past the last card; tokens made during the run are named too.
    LineGenerator gen(20240601, a.CardCount() + 40, &a);
    int changed = 0, windowsSeen = 0, ignored = 0;
    int arrowed = 0, attached = 0, exiled = 0, phased = 0, marked = 0;
    std::string last = CanonicalDump(a, false);
    for (int i = 0; i < 20000; ++i) {
        // Taken once, before either table runs it: the generator reads table a, so asking again
        // after a has moved on could give b a different line.
        const std::string line = gen.Next();
        displayA.Clear();
        displayB.Clear();
        a.ExecuteCommand(line);
        b.ExecuteCommand(line);
        // The dump leaves out localPid and remotePid, the one difference the two tables are meant
        // to have.
        std::string now = CanonicalDump(a, false);
        // ASSERT ends the test at the first difference, so the message shows the line that caused
        // it instead of the many that would follow from it.
        ASSERT_EQ(now, CanonicalDump(b, false)) << "line " << i << ": " << line;
        ASSERT_EQ(displayA.log, displayB.log) << "line " << i << ": " << line;
        ASSERT_EQ(displayA.beeps, displayB.beeps) << "line " << i << ": " << line;
        ASSERT_LE(displayA.log.size(), 1u) << "line " << i << ": " << line;
        const bool blank = line.find_first_not_of(' ') == std::string::npos;
        // A line beeps once whether it is carried out or refused; one that is empty or holds
        // nothing but spaces stays silent.
        ASSERT_EQ(displayA.beeps, blank ? 0 : 1) << "line " << i << ": " << line;
        // Checking a is enough, since b's dump was just found equal.
        ASSERT_EQ(test::CheckInvariants(a), "") << "line " << i << ": " << line;
        // A window opens on at most one of the two tables: the looker's, or the revealer's peer.
        const auto windows = [](const test::RecordingDisplay& d) {
            int n = 0;
            // rfind with position 0 can match only at the start, so this tests for a prefix. The
            // || makes each call count at most once.
            for (const auto& c : d.calls)
                n += c.rfind("TopCards", 0) == 0 || c.rfind("Revealed", 0) == 0;
            return n;
        };
        ASSERT_LE(windows(displayA) + windows(displayB), 1) << "line " << i << ": " << line;
        windowsSeen += windows(displayA) + windows(displayB);
        for (const std::string& logged : displayA.log) {
            ignored += logged.rfind("@ Ignored command", 0) == 0 ? 1 : 0;
        }
        changed += now != last ? 1 : 0;
        // This and the next tallies count the lines after which such a mark is on the table, not
        // the commands that made one. A single arrow left for 50 lines adds 50.
        arrowed += a.Arrows.empty() ? 0 : 1;
        attached += now.find("\"attachedTo\"") != std::string::npos;
        exiled += now.find("\"exile\"") != std::string::npos;
        phased += a.PhasesShown && a.Phase != 0;
        // Both kinds must be present at the same time, though they may be on different cards.
        marked += now.find("\"noUntap\"") != std::string::npos &&
                  now.find("\"note\"") != std::string::npos;
        // Moves the text out of now, so it has to stay the last use of it in the pass.
        last = std::move(now);
    }
    // The marks were on the table for a good part of the run, not only refused.
    for (int seen : {arrowed, attached, exiled, phased, marked}) EXPECT_GT(seen, 1000);
    // The stream really played: most lines changed the table, and cards went everywhere.
    EXPECT_GT(changed, 5000);
    int lists = 0;
    // Starts at 1 because field cards are not kept in a list; place 0 would look empty however
    // many cards lie there.
    for (int lid = 1; lid < kLocationCount; ++lid) lists += a.Location(lid).empty() ? 0 : 1;
    EXPECT_GE(lists, 4);
    EXPECT_GT(a.TurnNumber, 100);
    // The table actions played too: windows opened, tokens were made, cards lay face down and
    // carried counters, and players had counters; many lines were refused as well.
    EXPECT_GT(windowsSeen, 500);
    int tokens = 0, faceDown = 0, withCounters = 0;
    for (int cid = 1; cid <= a.CardCount(); ++cid) {
        // Tokens keep their entry after leaving the field, so this counts the ones made over the
        // whole run.
        tokens += a.CardAt(cid).IsToken;
        faceDown += a.CardAt(cid).FaceDown;
        withCounters += !a.CardAt(cid).Counters.Empty();
    }
    EXPECT_GT(tokens, 20);
    EXPECT_GT(faceDown, 0);
    EXPECT_GT(withCounters, 0);
    EXPECT_FALSE(a.Players[1].Counters.Empty() && a.Players[2].Counters.Empty());
    EXPECT_GT(ignored, 2000);
    // The upper bound keeps at least 8000 of the 20000 lines from being refused, and the lower one
    // above proves that refusals were exercised.
    EXPECT_LT(ignored, 12000);
}

}  // namespace
}  // namespace tabrillo
