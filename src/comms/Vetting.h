#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "comms/Extensions.h"

namespace tabrillo {

class Router;

// A second connection to the waiting side of a game that has a secret, while the first is still
// there (silent, half-open, or alive): before it may replace the first, it must prove it is the
// same game's peer, in the lines a resume starts with. This side sends its offer and a
// challenge; the caller sends its offer, challenges back and answers ours; only then is its
// challenge answered. Nothing of the game goes to it, and nothing it sends runs, until its proof
// is right. The router must
// outlive the vetting.
class Vetting {
  public:
    enum class Outcome { Pending, Proven, Refused };
    // Bounds on what an unproven caller may send.
    static constexpr std::size_t kMaxLine = 512;
    static constexpr std::size_t kMaxLines = 16;
    static constexpr int kTimeLimitMs = 10'000;

    explicit Vetting(Router& router);

    // The lines to send first.
    std::vector<std::string> Start();
    // A line from the caller (without CR LF); lines to send go to *out.
    Outcome OnLine(std::string_view line, std::vector<std::string>* out);
    Outcome outcome() const { return outcome_; }

    // What the router takes over once proven.
    const std::string& OwnSession() const { return own_session_; }
    const std::string& PeerSession() const { return peer_session_; }
    ExtensionSet PeerOffer() const { return peer_offer_; }

  private:
    Outcome Refuse();

    Router& router_;
    Outcome outcome_ = Outcome::Pending;
    std::string own_session_;
    std::string peer_session_;
    ExtensionSet peer_offer_;
    bool offered_ = false;
    std::string challenge_;
    std::string peer_challenge_;
    std::size_t lines_ = 0;
};

}  // namespace tabrillo
