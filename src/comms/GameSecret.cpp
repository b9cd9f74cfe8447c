/*
 * Builds the shared secret of a game from two hexadecimal contributions and uses it to make and
 * check resume proofs. A setup runs Reset, then OwnContribution and PeerContribution in either
 * order, then Settle, which leaves the secret empty while a half or the seat is lacking. Proof and
 * Verify both go through ResumeProof, so the two sides agree only if they pass the prover's
 * session before the verifier's.
 */
#include "comms/GameSecret.h"

#include "core/table/Sha256.h"
#include "core/table/SystemRandom.h"

namespace tabrillo {

namespace {

std::string Bytes(const Sha256::Digest& d) {
    return std::string(reinterpret_cast<const char*>(d.data()), d.size());
}

std::string Lower(std::string_view hex) {
    std::string out(hex);
    for (char& c : out) {
        if (c >= 'A' && c <= 'F')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

bool IsSecretHex(std::string_view text) {
    if (text.size() != GameSecret::kHexDigits)
        return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

std::string NewChallenge() {
    return SystemRandomHex(GameSecret::kHexDigits / 2);
}

void GameSecret::Reset() {
    own_.clear();
    peer_.clear();
    secret_.clear();
}

const std::string& GameSecret::OwnContribution() {
    // Repeated calls return the same text until Reset, so the half handed out is the half Settle
    // hashes.
    if (own_.empty())
        own_ = SystemRandomHex(kHexDigits / 2);
    return own_;
}

void GameSecret::PeerContribution(std::string_view hex) {
    // Lower case, because Derive hashes the digits as text and "AB" would give another secret than
    // "ab".
    if (peer_.empty() && IsSecretHex(hex))
        peer_ = Lower(hex);
}

void GameSecret::Settle(Int16 localPid) {
    if (own_.empty() || peer_.empty() || (localPid != 1 && localPid != 2))
        return;
    // Seat order, not own before peer: with halves A for player 1 and B for player 2, both sides
    // compute Derive(A, B).
    secret_ = localPid == 1 ? Derive(own_, peer_) : Derive(peer_, own_);
}

std::string GameSecret::Derive(std::string_view player1, std::string_view player2) {
    Sha256 h;
    h.Update("tabrillo game secret\n");
    h.Update(player1);
    h.Update("\n");
    h.Update(player2);
    return Bytes(h.Finish());
}

std::string GameSecret::Proof(std::string_view challenge, std::string_view proverSession,
                              std::string_view verifierSession) const {
    if (secret_.empty())
        return std::string();
    return ResumeProof(secret_, challenge, proverSession, verifierSession);
}

std::string ResumeProof(std::string_view secret, std::string_view challenge,
                        std::string_view proverSession, std::string_view verifierSession) {
    std::string message = "tabrillo resume proof\n";
    message += Lower(challenge);
    message += '\n';
    message += proverSession;
    message += '\n';
    message += verifierSession;
    return HexDigest(HmacSha256(secret, message));
}

bool GameSecret::Verify(std::string_view proof, std::string_view challenge,
                        std::string_view proverSession, std::string_view verifierSession) const {
    // Without a secret Proof returns an empty string, so nothing may be compared with it.
    if (secret_.empty() || !IsSecretHex(proof))
        return false;
    return EqualInConstantTime(Lower(proof), Proof(challenge, proverSession, verifierSession));
}

}  // namespace tabrillo
