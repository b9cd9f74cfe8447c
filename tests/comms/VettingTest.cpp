// The waiting side hears out a second caller: only the same game's peer, proving the game's
// secret, may replace the connection; it answers the caller's challenge only after that.
#include <gtest/gtest.h>

#include "CutStream.h"
#include "comms/GameSecret.h"
#include "comms/Vetting.h"
#include "comms/Words.h"
#include "core/table/Sha256.h"

namespace tabrillo {
namespace {

using testing::CutPair;
using testing::DeckText;
using Outcome = Vetting::Outcome;

class VettingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.Connect();
        p.a.ScriptLots({1});
        p.b.ScriptLots({2});
        ASSERT_TRUE(p.a.hs.Start(DeckText("Ann", 10)));
        ASSERT_TRUE(p.b.hs.Start(DeckText("Bob", 10)));
        p.Settle();
        ASSERT_TRUE(p.a.st.router.Secret().Agreed());
        first = vetting.Start();
        ASSERT_EQ(first.size(), 2u);
        std::string_view offer = first[0];
        for (int i = 0; i < 4; ++i) session = std::string(TakeWord(offer));
        EXPECT_EQ(first[0], "oppmsg ext offer " + session + " resume actions sync codes chance");
        ourChallenge = first[1].substr(std::string("oppmsg ext challenge ").size());
        ASSERT_TRUE(IsSecretHex(ourChallenge));
    }
    Outcome Feed(const std::vector<std::string>& lines) {
        Outcome o = Outcome::Pending;
        for (const std::string& l : lines) o = vetting.OnLine(l, &out);
        return o;
    }
    std::string BobsProof(const std::string& challenge) const {
        return "oppmsg ext proof " + p.b.st.router.Secret().Proof(challenge, "b0b0b0b0", session);
    }

    CutPair p{ExtensionSet::All(), ExtensionSet::All(), 3};
    Vetting vetting{p.a.st.router};
    std::vector<std::string> first;
    std::vector<std::string> out;
    std::string session;
    std::string ourChallenge;
    const std::string offer = "oppmsg ext offer b0b0b0b0 resume actions sync";
    const std::string bobsChallenge = "oppmsg ext challenge " + std::string(64, 'b');
};

TEST_F(VettingTest, TheGamesPeerIsProvenAndOnlyThenGetsOurProof) {
    EXPECT_EQ(Feed({offer, bobsChallenge}), Outcome::Pending);
    EXPECT_TRUE(out.empty());  // nothing for a caller that has not proved itself
    EXPECT_EQ(Feed({BobsProof(ourChallenge)}), Outcome::Proven);
    ASSERT_EQ(out.size(), 1u);
    const std::string proof = out[0].substr(std::string("oppmsg ext proof ").size());
    EXPECT_TRUE(p.b.st.router.Secret().Verify(proof, std::string(64, 'b'), session, "b0b0b0b0"));
    EXPECT_EQ(vetting.PeerSession(), "b0b0b0b0");
    EXPECT_TRUE(vetting.PeerOffer().Has(Extension::Sync));
}

TEST_F(VettingTest, EverythingElseIsRefused) {
    const std::string wrong = "oppmsg ext proof " + std::string(64, '0');
    struct Case {
        const char* name;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"a wrong proof", {offer, bobsChallenge, wrong}},
        {"a proof of another challenge", {offer, bobsChallenge, BobsProof(std::string(64, 'e'))}},
        {"a proof before its challenge", {offer, BobsProof(ourChallenge)}},
        {"no offer first", {bobsChallenge}},
        {"an offer without sync", {"oppmsg ext offer b0b0b0b0 resume actions"}},
        {"a game line", {offer, "setlife 1 0"}},
        {"a resume without a proof", {offer, "oppmsg ext resume 0011223344556677 999999"}},
        {"a line too long", {offer, "oppmsg ext challenge " + std::string(600, 'a')}},
        {"too many lines", std::vector<std::string>(Vetting::kMaxLines + 1, offer)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vetting v(p.a.st.router);
        v.Start();
        std::vector<std::string> sent;
        Outcome o = Outcome::Pending;
        for (const std::string& l : c.lines) o = v.OnLine(l, &sent);
        EXPECT_EQ(o, Outcome::Refused);
        EXPECT_TRUE(sent.empty());
    }
}

// The wire form another build must agree with: the secret and a proof from fixed values.
TEST(GameSecretTest, KnownAnswers) {
    const std::string one(64, '1'), two(64, '2');
    const std::string secret = GameSecret::Derive(one, two);
    // SHA-256 of "tabrillo game secret\n" + one + "\n" + two, and the HMAC-SHA-256 under it of
    // "tabrillo resume proof\n" + challenge + "\n" + prover + "\n" + verifier, worked out
    // with another implementation.
    EXPECT_EQ(HexBytes(reinterpret_cast<const std::uint8_t*>(secret.data()), secret.size()),
              "69e800d387080beacaca4a0d3bca18e434ad51fae12b2dc4e7fc6d0fe22beaab");
    EXPECT_EQ(ResumeProof(secret, std::string(64, 'c'), "aaaaaaaa", "bbbbbbbb"),
              "dd4f5ee16178655aebc42ec1ddc46b8e5d170449c01683fd90dd9c769747a82e");
    // Upper-case hex digits in a challenge are the same challenge.
    EXPECT_EQ(ResumeProof(secret, std::string(64, 'C'), "aaaaaaaa", "bbbbbbbb"),
              ResumeProof(secret, std::string(64, 'c'), "aaaaaaaa", "bbbbbbbb"));
    // Seats decide the order: player 2's side derives the same secret.
    GameSecret p1, p2;
    p1.PeerContribution(p2.OwnContribution());
    p2.PeerContribution(p1.OwnContribution());
    p1.Settle(1);
    p2.Settle(2);
    ASSERT_TRUE(p1.Agreed() && p2.Agreed());
    EXPECT_EQ(p1.Proof(std::string(64, 'c'), "s1", "s2"), p2.Proof(std::string(64, 'c'), "s1", "s2"));
}

}  // namespace
}  // namespace tabrillo
