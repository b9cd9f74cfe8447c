#pragma once

#include <string>
#include <string_view>

#include "core/table/Types.h"

namespace tabrillo {

// The secret of one head-to-head game, agreed between two programs that both offered "sync":
// each sends a fresh 256-bit contribution while the table is set up ("oppmsg ext secret HEX"),
// and the secret is SHA-256 of both, player 1's first. It never goes on the wire itself; a
// program that wants to pick the game up again proves it knows the secret by an HMAC over the
// other side's fresh challenge and both sides' connection sessions.
class GameSecret {
  public:
    // Hexadecimal digits of a contribution, of a challenge and of a proof.
    static constexpr std::size_t kHexDigits = 64;

    // A setup begins: the last game's secret is gone.
    void Reset();
    // This side's contribution, made once per setup from the system's random source.
    const std::string& OwnContribution();
    // The first well-formed contribution from the peer in this setup counts.
    void PeerContribution(std::string_view hex);
    // Both contributions are here and the seats are known (localPid 1 or 2).
    bool Agreed() const { return !secret_.empty(); }
    void Settle(Int16 localPid);

    // The proof a side that knows the secret gives for challenge.
    std::string Proof(std::string_view challenge, std::string_view proverSession,
                      std::string_view verifierSession) const;
    // Whether proof is the one for challenge; compared in constant time.
    bool Verify(std::string_view proof, std::string_view challenge, std::string_view proverSession,
                std::string_view verifierSession) const;

    // The secret from two contributions, player 1's first (known answers pin it in the tests).
    static std::string Derive(std::string_view player1, std::string_view player2);

  private:
    std::string own_;
    std::string peer_;
    std::string secret_;  // 32 bytes, or empty until agreed
};

// The proof for challenge under secret (32 bytes): HMAC-SHA-256 of "tabrillo resume proof\n",
// the challenge in lower case, "\n", the prover's session, "\n", the verifier's session.
std::string ResumeProof(std::string_view secret, std::string_view challenge,
                        std::string_view proverSession, std::string_view verifierSession);

// A fresh challenge: 256 bits from the system's random source, in hexadecimal.
std::string NewChallenge();
// True for exactly kHexDigits lower- or upper-case hexadecimal digits.
bool IsSecretHex(std::string_view text);

}  // namespace tabrillo
