/*
 * Plays the waiting side's half of a proof exchange as a small state machine: Start makes the
 * session and challenge, and OnLine then takes the caller's lines until the outcome leaves
 * Pending. The order offer, challenge, proof is held by what earlier lines stored, and the final
 * check ties the proof to both sessions and this side's challenge. Start must run before the first
 * OnLine, because that check uses what it made.
 */
#include "comms/Vetting.h"

#include "comms/GameSecret.h"
#include "comms/Router.h"
#include "comms/Words.h"

namespace tabrillo {

Vetting::Vetting(Router& router) : router_(router) {}

std::vector<std::string> Vetting::Start() {
    own_session_ = router_.NewSession();
    challenge_ = NewChallenge();
    return {router_.OfferLine(own_session_), "oppmsg ext challenge " + challenge_};
}

Vetting::Outcome Vetting::Refuse() {
    outcome_ = Outcome::Refused;
    return outcome_;
}

Vetting::Outcome Vetting::OnLine(std::string_view line, std::vector<std::string>* out) {
    if (outcome_ != Outcome::Pending)
        return outcome_;
    // Counted before the test: the 16th line is still handled and the 17th refuses. A line of
    // exactly 512 characters passes.
    if (++lines_ > kMaxLines || line.size() > kMaxLine || !router_.Secret().Agreed())
        return Refuse();
    // Only extension lines come before the proof; a game line from the caller is no proof.
    std::string_view rest = line;
    if (TakeWord(rest) != "oppmsg" || TakeWord(rest) != "ext")
        return Refuse();
    const std::string_view verb = TakeWord(rest);
    if (verb == "offer") {
        // A repeated offer changes nothing, so the session and extensions of the first one stand.
        if (offered_)
            return outcome_;
        offered_ = true;
        peer_session_ = std::string(TakeWord(rest).substr(0, 16));
        for (int i = 0; i < 64 && !rest.empty(); ++i) {
            if (const auto e = ExtensionNamed(TakeWord(rest)); e && IsOffered(*e))
                peer_offer_.Add(*e);
        }
        const ExtensionSet local = router_.LocalExtensions();
        // Both sides need both extensions; a caller lacking one is refused before any challenge is
        // looked at.
        if (!peer_offer_.Has(Extension::Resume) || !peer_offer_.Has(Extension::Sync) ||
            !local.Has(Extension::Resume) || !local.Has(Extension::Sync))
            return Refuse();
        return outcome_;
    }
    if (!offered_)
        return Refuse();
    if (verb == "challenge") {
        const std::string_view challenge = TakeWord(rest);
        if (!peer_challenge_.empty() || !IsSecretHex(challenge))
            return Refuse();
        // Answered only once the caller proved itself: this side is nobody's oracle.
        peer_challenge_ = std::string(challenge);
        return outcome_;
    }
    if (verb == "proof") {
        // The caller sends its challenge on our offer, before it can answer ours.
        if (peer_challenge_.empty() ||
            !router_.Secret().Verify(TakeWord(rest), challenge_, peer_session_, own_session_))
            return Refuse();
        out->push_back("oppmsg ext proof " +
                       router_.Secret().Proof(peer_challenge_, own_session_, peer_session_));
        outcome_ = Outcome::Proven;
        return outcome_;
    }
    return Refuse();
}

}  // namespace tabrillo
