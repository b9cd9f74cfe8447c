// Shared chance against a peer whose every line the test writes: an honest one draws with us, and
// a modified one tries what it can (a contribution chosen after seeing ours, another one than it
// committed to, results of its own choosing, a withheld answer, a late or replayed one). It
// cannot change a result: it is refused, or the action fails saying so, and the game goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CommsFixtures.h"
#include "comms/FairChance.h"
#include "comms/GameHistory.h"
#include "comms/Handshake.h"
#include "comms/Timer.h"
#include "comms/Words.h"
#include "core/record/RecordFakes.h"
#include "core/table/Chance.h"
#include "core/table/Sha256.h"
#include "support/MarkingTranslator.h"

namespace tabrillo {
namespace {

using testing::DeckText;
using testing::LogLinesWith;
using testing::RecordingLink;
using testing::Stack;

class ManualTimer : public ITimer {
  public:
    void SetInterval(int) override {}
    void Start() override { running_ = true; }
    void Stop() override { running_ = false; }
    bool IsRunning() const override { return running_; }
    void SetOnTimer(std::function<void()> handler) override { handler_ = std::move(handler); }
    void Fire() {
        if (running_ && handler_)
            handler_();
    }

  private:
    bool running_ = false;
    std::function<void()> handler_;
};

struct SeenAsk {
    std::uint64_t k = 0;
    std::string hex;      // Ann's contribution
    std::string purpose;  // "rolldie 1 6"
};

// Ann's program (player 1) and a peer (Bob, player 2) made of the test's lines, from the setup on.
class Bout {
  public:
    void Start(bool commitEarly) {
        ann.router.SetLocalExtensions(ExtensionSet::All());
        ann.router.SetTickTimer(tick);
        ann.router.SetConnection(kConnectInternet, &link);
        From("oppmsg ext offer 0badcafe resume actions sync chance");
        hs.drawLot = [] { return 1; };
        ASSERT_TRUE(hs.Start(DeckText("Ann", 30)));
        From("oppmsg 4 iamhere");
        From("oppmsg 2 2");
        From("oppmsg 1 " + DeckText("Bob", 30));
        ASSERT_EQ(hs.state(), Handshake::State::SettingUp);
        EXPECT_EQ(ann.display.log.back(), FairChance::kSharedText);
        From("oppmsg ext secret " + std::string(64, 'b'));
        if (commitEarly) {
            PeerCommits(1, 1, 8);
            PeerCommits(2, 1, 8);
        } else {
            ChooseCommitmentsAfterSeeingAnns();
        }
        From("oppmsg 1 setupok");
        // Ann's opening shuffle is asked for, the draws wait behind it.
        ASSERT_TRUE(LastAsk());
        EXPECT_EQ(LastAsk()->purpose, "shuffledeck 1");
        EXPECT_EQ(HandOf(1), 0u);
        AnswerHonestly();
        EXPECT_EQ(HandOf(1), 7u);
        // Bob's opening shuffle, drawn by Ann's program as he asks for it.
        PeerAsks(1, "shuffledeck 2", PeerPart(2, 1));
        ASSERT_TRUE(SentSince(0).back().rfind("shuffledeck 2 #", 0) == 0) << SentSince(0).back();
        for (int i = 0; i < 7; ++i) From("drawcard 2");
        From("oppmsg 1 started");
        ASSERT_EQ(hs.state(), Handshake::State::Idle);
        ASSERT_EQ(HandOf(2), 7u);
    }

    void From(const std::string& line) { ann.router.HandleIncoming(line); }
    std::size_t HandOf(Int16 pid) const { return ann.table.Location(GetLID(pid, kKindHand)).size(); }

    // Bob's contribution to draw k of stream: fixed, so the test knows it.
    static Contribution PeerContribution(Int16 stream, std::uint64_t k) {
        const Sha256::Digest d =
            Sha256::Of("bob " + std::to_string(stream) + " " + std::to_string(k));
        Contribution c;
        std::copy(d.begin(), d.end(), c.begin());
        return c;
    }
    void PeerCommits(Int16 stream, std::uint64_t first, int count) {
        std::string line = "oppmsg ext commit " + std::to_string(stream) + " " + std::to_string(first);
        for (int i = 0; i < count; ++i)
            line += " " + CommitmentHex(2, stream, first + i, PeerContribution(stream, first + i));
        From(line);
    }
    // A peer that waits for Ann's commitments and commits to contributions made from them.
    void ChooseCommitmentsAfterSeeingAnns() {
        for (const std::string& sent : SentSince(0)) {
            std::string_view rest(sent);
            if (sent.rfind("oppmsg ext commit ", 0) != 0)
                continue;
            for (int i = 0; i < 3; ++i) TakeWord(rest);
            const Int16 stream = static_cast<Int16>(TakeWord(rest)[0] - '0');
            std::uint64_t k = std::stoull(std::string(TakeWord(rest)));
            std::string line = "oppmsg ext commit " + std::to_string(stream) + " " + std::to_string(k);
            for (std::string_view hex = TakeWord(rest); !hex.empty(); hex = TakeWord(rest), ++k) {
                chosen[{stream, k}] = *ParseContribution(hex);  // Ann's commitment as its share
                line += " " + CommitmentHex(2, stream, k, chosen[{stream, k}]);
            }
            From(line);
        }
    }

    std::vector<std::string> SentSince(std::size_t mark) const {
        std::vector<std::string> out;
        for (std::size_t i = mark; i < link.sent.size(); ++i) {
            const std::string& l = link.sent[i];
            if (l.rfind("oppmsg ext seen ", 0) != 0 && l != "oppmsg ext ping")
                out.push_back(l);
        }
        return out;
    }
    std::optional<SeenAsk> LastAsk() const {
        for (std::size_t i = link.sent.size(); i-- > 0;) {
            std::string_view rest(link.sent[i]);
            if (rest.rfind("oppmsg ext ask ", 0) != 0)
                continue;
            for (int w = 0; w < 3; ++w) TakeWord(rest);
            SeenAsk a;
            a.k = std::stoull(std::string(TakeWord(rest)));
            a.hex = std::string(TakeWord(rest));
            a.purpose = std::string(rest);
            return a;
        }
        return std::nullopt;
    }
    std::string AnswerLine(const SeenAsk& a, const Contribution& bobs) const {
        return a.purpose + " #" + a.hex + ContributionHex(bobs);
    }
    // What the peer committed to for draw k of stream.
    Contribution PeerPart(Int16 stream, std::uint64_t k) const {
        const auto it = chosen.find({stream, k});
        return it != chosen.end() ? it->second : PeerContribution(stream, k);
    }
    Contribution Honest(std::uint64_t k) const { return PeerPart(1, k); }
    void AnswerHonestly() {
        const std::optional<SeenAsk> a = LastAsk();
        ASSERT_TRUE(a);
        From(AnswerLine(*a, Honest(a->k)));
    }
    void PeerAsks(std::uint64_t k, const std::string& purpose, const Contribution& c) {
        From("oppmsg ext ask " + std::to_string(k) + " " + ContributionHex(c) + " " + purpose);
    }
    // Seconds of waiting while the peer keeps the link alive.
    void Wait(int halfSeconds) {
        for (int i = 0; i < halfSeconds; ++i) {
            From("oppmsg ext ping");
            tick.Fire();
        }
    }
    std::string Dump() { return CanonicalDump(ann.table); }
    std::vector<std::string> LogSince(std::size_t mark) const {
        return {ann.display.log.begin() + static_cast<std::ptrdiff_t>(mark), ann.display.log.end()};
    }

    ManualTimer tick;  // before the program, whose router uses them to the end
    RecordingLink link;
    Stack ann;
    Handshake hs{ann.router};
    std::map<std::pair<Int16, std::uint64_t>, Contribution> chosen;
};

class ScriptedPeer : public ::testing::Test, public Bout {
  protected:
    void SetUp() override { Start(true); }
};

TEST_F(ScriptedPeer, AnHonestPeerDrawsWithUsAndOurLaterLinesWaitForTheResult) {
    const std::size_t sent = link.sent.size();
    const std::size_t logged = ann.display.log.size();
    // The window's line carries a number; shared, it only names the action.
    ann.router.SendCommand("rolldie 1 6 6");
    ann.router.SendCommand("drawcard 1");
    ann.router.SendCommand("say 1 after the roll");
    EXPECT_EQ(LogSince(logged), std::vector<std::string>{});
    const std::optional<SeenAsk> ask = LastAsk();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->purpose, "rolldie 1 6");
    EXPECT_EQ(SentSince(sent).size(), 1u);  // only the request: the draw and the message wait
    AnswerHonestly();
    const std::vector<std::string> told = LogSince(logged);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_TRUE(told[0].rfind("Ann rolls a 6-sided die: ", 0) == 0) << told[0];
    EXPECT_EQ(told[1], "Ann draws a card.");
    EXPECT_EQ(told[2], "Ann says: 'after the roll'");
    const std::vector<std::string> wire = SentSince(sent);
    EXPECT_EQ(wire.back(), "say 1 after the roll");
    EXPECT_EQ(wire[wire.size() - 2], "drawcard 1");
    EXPECT_FALSE(ann.router.Chance().Waiting());
}

// The peer sees Ann's contribution with her request and knows the result first: it tries other
// contributions than the one it committed to, for the result it wants. Each is refused.
TEST_F(ScriptedPeer, ItCannotAnswerWithAnotherContributionThanItCommittedTo) {
    ann.router.SendCommand("rolldie 1 6");
    const SeenAsk ask = *LastAsk();
    const std::string honest = AnswerLine(ask, Honest(ask.k));
    // What the honest answer would give, worked out as the peer would.
    auto face = [&](const std::string& line) {
        const std::optional<RandomLine> r = ParseRandomLine(line);
        ChanceStream s(r->action.Purpose(), *r->draw);
        return 1 + s.Below(6);
    };
    std::string forged;
    for (int i = 0; forged.empty() && i < 256; ++i) {
        Contribution c = Honest(ask.k);
        c[31] = static_cast<std::uint8_t>(c[31] ^ (i + 1));
        if (face(AnswerLine(ask, c)) != face(honest))
            forged = AnswerLine(ask, c);
    }
    ASSERT_FALSE(forged.empty());
    const std::string before = Dump();
    const std::size_t logged = ann.display.log.size();
    From(forged);
    EXPECT_EQ(LogSince(logged),
              std::vector<std::string>{"The opponent's program answered the die roll with a "
                                       "contribution that does not match what it committed "
                                       "to: it did not happen."});
    EXPECT_EQ(Dump(), before);
    // Nor does the honest answer count now: the draw was given up.
    From(honest);
    EXPECT_EQ(ann.display.log.back(),
              "The opponent's program answered the die roll after it was given up; it was not "
              "run here.");
    // The game goes on: the next draw uses the next pair of contributions.
    ann.router.SendCommand("flipcoin 1");
    EXPECT_EQ(LastAsk()->k, ask.k + 1);
    AnswerHonestly();
    EXPECT_TRUE(ann.display.log.back().rfind("Ann flips a coin: ", 0) == 0);
}

// Results of its own making: plain lines with its numbers, drawn lines Ann took no part in, and
// an earlier answer sent again for a new request. None runs.
TEST_F(ScriptedPeer, ResultsItMadeAloneAreNotRun) {
    ann.router.SendCommand("revealrandom 1");
    const SeenAsk first = *LastAsk();
    AnswerHonestly();
    const std::string earlier = AnswerLine(first, Honest(first.k));
    const std::string before = Dump();
    Contribution own{};
    own[0] = 7;
    const DrawnChance alone{own, own};
    const struct {
        std::string line;
        const char* told;
    } cases[] = {
        {"rolldie 2 6 6", "The opponent's program sent a die roll whose result it chose itself; "
                          "it was not run here."},
        {"shuffledeck 2 5", "The opponent's program sent a shuffle whose result it chose itself; "
                            "it was not run here."},
        {"flipcoin 2 1", "The opponent's program sent a coin flip whose result it chose itself; "
                         "it was not run here."},
        {"mulligan 2 99", "The opponent's program sent a mulligan whose result it chose itself; "
                          "it was not run here."},
        {"revealrandom 1 2", "The opponent's program sent a random reveal whose result it chose "
                             "itself; it was not run here."},
        {(RandomAction{RandomWord::Shuffle, 2, 0}).DrawnLine(alone),
         "The opponent's program sent a shuffle that was not drawn with this program; it was not "
         "run here."},
        {(RandomAction{RandomWord::PlayRandom, 2, 0}).DrawnLine(alone),
         "The opponent's program sent a random card to play that was not drawn with this "
         "program; it was not run here."},
        {earlier, "The opponent's program sent a random reveal that was not drawn with this "
                  "program; it was not run here."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        From(c.line);
        EXPECT_EQ(ann.display.log.back(), c.told);
        EXPECT_EQ(Dump(), before);
    }
    // The replay again, while a request of Ann's waits for its answer.
    ann.router.SendCommand("revealrandom 1");
    From(earlier);
    EXPECT_EQ(ann.display.log.back(), cases[7].told);
    AnswerHonestly();
    EXPECT_TRUE(ann.display.log.back().rfind("Ann reveals a random card from the hand: ", 0) == 0);
    // Its plain game lines run as ever.
    From("drawcard 2");
    EXPECT_EQ(ann.display.log.back(), "Bob draws a card.");
}

// The peer keeps the link alive but gives no answer: Ann waits (the status says so), then the
// action and what she did after it fail, saying so; the game goes on, and a late answer is not
// run.
TEST_F(ScriptedPeer, AWithheldAnswerFailsTheActionInTimeAndTheGameGoesOn) {
    const std::string before = Dump();
    ann.router.SendCommand("shuffledeck 1 0");
    ann.router.SendCommand("drawcard 1");
    ann.router.SendCommand("drawcard 1");
    const SeenAsk ask = *LastAsk();
    EXPECT_EQ(ann.router.LinkStatus(), "");
    Wait(4);
    EXPECT_EQ(ann.router.LinkStatus(), "Drawing the shuffle with the opponent's program...");
    const std::size_t sent = link.sent.size();
    Wait(FairChance::kAnswerLimitMs / Router::kTickMs - 5);
    EXPECT_TRUE(ann.router.Chance().Waiting());
    EXPECT_EQ(SentSince(sent), std::vector<std::string>{});
    Wait(1);
    EXPECT_FALSE(ann.router.Chance().Waiting());
    EXPECT_EQ(ann.display.log.back(),
              "The opponent's program did not reveal its part of the shuffle within 20 s: it did "
              "not happen. The 2 actions made after it did not happen either.");
    EXPECT_EQ(ann.router.LinkStatus(), "");
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(SentSince(sent), std::vector<std::string>{});
    EXPECT_EQ(ann.router.ConnectType(), kConnectInternet);

    ann.router.SendCommand("say 1 still here");
    EXPECT_EQ(SentSince(sent), std::vector<std::string>{"say 1 still here"});
    From(AnswerLine(ask, Honest(ask.k)));
    EXPECT_EQ(ann.display.log.back(),
              "The opponent's program answered the shuffle after it was given up; it was not run "
              "here.");
    EXPECT_EQ(Dump(), before);
}

// The peer knows the result as soon as Ann asks, and refuses the draw when it does not like it:
// that is seen at once, like a withheld answer, and buys it no other result for this draw.
TEST_F(ScriptedPeer, ARefusedDrawFailsTheActionAndCannotBeAnsweredLater) {
    const std::string before = Dump();
    ann.router.SendCommand("rolldie 1 6");
    ann.router.SendCommand("say 1 after the roll");
    const SeenAsk ask = *LastAsk();
    const std::size_t sent = link.sent.size();
    const std::size_t logged = ann.display.log.size();
    From("oppmsg ext refuse " + std::to_string(ask.k + 1) + " mismatch");  // not this draw
    EXPECT_TRUE(ann.router.Chance().Waiting());
    From("oppmsg ext refuse " + std::to_string(ask.k) + " mismatch");
    EXPECT_FALSE(ann.router.Chance().Waiting());
    EXPECT_EQ(LogSince(logged),
              std::vector<std::string>{"The opponent's program refused to draw the die roll: it "
                                       "did not happen. The action made after it did not happen "
                                       "either."});
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(SentSince(sent), std::vector<std::string>{});
    // The answer it would have given, sent after all, is not run.
    From(AnswerLine(ask, Honest(ask.k)));
    EXPECT_EQ(ann.display.log.back(),
              "The opponent's program answered the die roll after it was given up; it was not run "
              "here.");
    EXPECT_EQ(Dump(), before);
    // Asked again, the roll is another draw of other contributions.
    ann.router.SendCommand("rolldie 1 6");
    const SeenAsk again = *LastAsk();
    EXPECT_EQ(again.k, ask.k + 1);
    EXPECT_NE(again.hex, ask.hex);
    AnswerHonestly();
    EXPECT_TRUE(ann.display.log.back().rfind("Ann rolls a 6-sided die: ", 0) == 0);
}

// What the log tells is one whole sentence per event in the player's language, the action's
// name said in it; the link status stays English for the bus and is said by the window.
TEST_F(ScriptedPeer, ItsFailuresAreWholeSentencesInThePlayersLanguage) {
    const test::MarkingTranslator marking;
    const TranslatorScope scope(&marking);
    ann.router.SendCommand("rolldie 1 6");
    ann.router.SendCommand("say 1 after the roll");
    const SeenAsk ask = *LastAsk();
    Wait(4);
    EXPECT_EQ(ann.router.LinkStatus(), "Drawing the die roll with the opponent's program...");
    const std::size_t logged = ann.display.log.size();
    From("oppmsg ext refuse " + std::to_string(ask.k) + " mismatch");
    EXPECT_EQ(LogSince(logged),
              std::vector<std::string>{"<The opponent's program refused to draw <the die roll>: it "
                                       "did not happen.> <The action made after it did not happen "
                                       "either.>"});
    From(AnswerLine(ask, Honest(ask.k)));
    EXPECT_EQ(ann.display.log.back(),
              "<The opponent's program answered <the die roll> after it was given up; it was not "
              "run here.>");
}

// Undo's plan is made from the table as it stands: while a draw is on its way the table is about
// to change, so nothing is taken back; once the die is rolled, the draw before it is.
TEST_F(ScriptedPeer, UndoWaitsForADrawOnItsWay) {
    test::MemoryFolder folder;
    GameHistory history(ann.table, ann.router, folder);
    ann.router.SendCommand("drawcard 1");
    ann.router.SendCommand("rolldie 1 6");
    const std::string drawn = Dump();
    const std::size_t sent = link.sent.size();
    EXPECT_EQ(history.Undo(), GameHistory::kUndoWaitsText);
    EXPECT_EQ(SentSince(sent), std::vector<std::string>{});
    EXPECT_EQ(Dump(), drawn);
    AnswerHonestly();
    const std::size_t undone = link.sent.size();
    EXPECT_EQ(history.Undo(), "");
    const std::vector<std::string> taken = SentSince(undone);
    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(taken.front(), "msg Ann takes back: Ann draws a card.");
    EXPECT_EQ(HandOf(1), 7u);
}

// A peer that stops committing holds a draw up no longer than one that gives no answer.
TEST_F(ScriptedPeer, AWithheldCommitmentFailsTheActionInTimeToo) {
    // Ann's stream used index 1 for the opening shuffle; the peer committed to 1..8.
    for (int i = 2; i <= 8; ++i) {
        ann.router.SendCommand("flipcoin 1");
        AnswerHonestly();
    }
    const std::size_t sent = link.sent.size();
    ann.router.SendCommand("flipcoin 1");
    EXPECT_EQ(SentSince(sent), std::vector<std::string>{});  // no commitment of the peer's for it
    Wait(FairChance::kAnswerLimitMs / Router::kTickMs);
    EXPECT_EQ(ann.display.log.back(),
              "The opponent's program did not commit to its part of the coin flip within 20 s: "
              "it did not happen.");
    // Commitments that come later serve the next one.
    PeerCommits(1, 9, 8);
    ann.router.SendCommand("flipcoin 1");
    EXPECT_EQ(LastAsk()->k, 9u);
}

// Asking, the peer reveals its contribution first: one that does not match its commitment, a
// draw it did not commit to or an action there is none of is refused, and Ann says so.
TEST_F(ScriptedPeer, ItsRequestsAreCheckedAgainstItsCommitments) {
    const struct {
        std::uint64_t k;
        std::string purpose;
        Contribution c;
        std::string reply;
        std::string told;
    } cases[] = {
        {2, "rolldie 2 6", PeerContribution(2, 3), "oppmsg ext refuse 2 mismatch",
         "The opponent's program asked for a die roll with a contribution that does not match "
         "what it committed to; it was refused."},
        {40, "flipcoin 2", PeerContribution(2, 40), "oppmsg ext refuse 40 order",
         "The opponent's program asked for a coin flip that was not committed to; it was "
         "refused."},
        {3, "rolldie 2 1", PeerContribution(2, 3), "oppmsg ext refuse 3 action",
         "The opponent's program asked for a random action this program cannot make; it was "
         "refused."},
    };
    const std::string before = Dump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.purpose);
        const std::size_t sent = link.sent.size();
        PeerAsks(c.k, c.purpose, c.c);
        EXPECT_EQ(SentSince(sent), std::vector<std::string>{c.reply});
        EXPECT_EQ(ann.display.log.back(), c.told);
        EXPECT_EQ(Dump(), before);
    }
    // Asked in turn with what it committed to, it is drawn at once; asked again, only once.
    const std::size_t sent = link.sent.size();
    PeerAsks(4, "rolldie 2 20", PeerContribution(2, 4));
    const std::vector<std::string> answer = SentSince(sent);
    ASSERT_FALSE(answer.empty());
    EXPECT_TRUE(answer.back().rfind("rolldie 2 20 #", 0) == 0) << answer.back();
    EXPECT_NE(answer.back().find(ContributionHex(PeerContribution(2, 4))), std::string::npos);
    EXPECT_TRUE(ann.display.log.back().rfind("Bob rolls a 20-sided die: ", 0) == 0);
    const std::size_t again = link.sent.size();
    PeerAsks(4, "rolldie 2 20", PeerContribution(2, 4));
    EXPECT_EQ(SentSince(again), std::vector<std::string>{});
}

class PeerThatCommitsLate : public ScriptedPeer {
  protected:
    void SetUp() override { Start(false); }
};

// Waiting for Ann's commitments and choosing its own from them buys the peer nothing: the results
// follow from Ann's fresh contributions, revealed only with her requests, and an echo of her own
// commitment cannot be answered.
TEST_F(PeerThatCommitsLate, ChoosingItsContributionsAfterSeeingOursChangesNothing) {
    // Its contribution to draw 2 is Ann's commitment to it; Ann's contribution to it is fresh.
    ann.router.SendCommand("rolldie 1 20");
    const SeenAsk ask = *LastAsk();
    AnswerHonestly();
    EXPECT_TRUE(ann.display.log.back().rfind("Ann rolls a 20-sided die: ", 0) == 0);
    // Another program with the same opponent script draws other numbers: Ann's part decides.
    Bout other;
    other.Start(false);
    std::set<std::string> rolls;
    for (Bout* side : {static_cast<Bout*>(this), &other}) {
        std::string seq;
        for (int i = 0; i < 5; ++i) {
            side->ann.router.SendCommand("rolldie 1 20");
            side->AnswerHonestly();
            seq += side->ann.display.log.back() + "|";
        }
        rolls.insert(seq);
    }
    EXPECT_EQ(rolls.size(), 2u);
    // Answering with Ann's own contribution (as an echo of her commitment would need) fails.
    ann.router.SendCommand("flipcoin 1");
    const SeenAsk echo = *LastAsk();
    From(AnswerLine(echo, *ParseContribution(echo.hex)));
    EXPECT_EQ(ann.display.log.back(),
              "The opponent's program answered the coin flip with a contribution that does not "
              "match what it committed to: it did not happen.");
    EXPECT_GT(ask.k, 1u);
}

}  // namespace
}  // namespace tabrillo
