/*
 * Pins the SHA-256 and HMAC code to fixed answers, checks the hex reader and writer against each
 * other, and checks that the system's random source does not repeat itself. The digests are
 * compared as hex text, so these tests depend on HexDigest as well as on the hash.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/table/Sha256.h"
#include "core/table/SystemRandom.h"

namespace tabrillo {
namespace {

// Published known answers (FIPS 180-4 examples, RFC 4231): another build must agree with them.
TEST(Sha256, KnownAnswers) {
    struct Case {
        std::string message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexDigest(Sha256::Of(c.message)), c.digest) << c.message.substr(0, 20);
        // Fed in uneven pieces, across block edges, the digest is the same.
        Sha256 h;
        // step runs 1, 4, 13, 40, 24, 73 and so on and is never 0, so the loop ends. substr cuts
        // the last piece at the end of the message: "abc" goes in as "a" and "bc". The empty
        // message skips the loop and tries Finish without an Update.
        for (std::size_t at = 0, step = 1; at < c.message.size(); at += step, step = step * 3 % 97 + 1)
            h.Update(std::string_view(c.message).substr(at, step));
        EXPECT_EQ(HexDigest(h.Finish()), c.digest);
    }
}

TEST(Sha256, HmacKnownAnswers) {
    struct Case {
        std::string key;
        std::string message;
        const char* mac;
    };
    // The 131-byte key is longer than SHA-256's 64-byte block, the case in which HMAC hashes the
    // key first; the other two keys are shorter and are padded.
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const Case& c : cases) EXPECT_EQ(HexDigest(HmacSha256(c.key, c.message)), c.mac);
}

TEST(Sha256, HexReadsBackAndRefusesWhatIsNotHex) {
    std::uint8_t out[3] = {};
    ASSERT_TRUE(ReadHexBytes("00aBff", out, 3));
    EXPECT_EQ(HexBytes(out, 3), "00abff");
    // Three bytes need exactly six digits. These are one short, one over, a letter past f, and a
    // leading space.
    for (const char* bad : {"00abf", "00abfff", "00abfg", " 0abff"})
        EXPECT_FALSE(ReadHexBytes(bad, out, 3)) << bad;
    EXPECT_TRUE(EqualInConstantTime("abc", "abc"));
    EXPECT_FALSE(EqualInConstantTime("abc", "abd"));
    EXPECT_FALSE(EqualInConstantTime("abc", "ab"));
}

TEST(SystemRandom, GivesFreshBytesEachTime) {
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const std::string hex = SystemRandomHex(16);
        EXPECT_EQ(hex.size(), 32u);
        seen.insert(hex);
    }
    // Two equal draws would leave fewer than 64 entries. With 128 random bits in each, a repeat by
    // chance is practically impossible.
    EXPECT_EQ(seen.size(), 64u);
}

}  // namespace
}  // namespace tabrillo
