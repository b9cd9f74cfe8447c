#include "comms/Handshake.h"

#include "core/text/Text.h"
#include "core/table/SystemRandom.h"

#include <chrono>

namespace tabrillo {

namespace {

constexpr const char* kHere = "iamhere";

// A lot is "1" or "2"; anything else cannot be a peer's draw and is passed over.
int ParseLot(const std::string& text) {
    if (text == "1")
        return 1;
    if (text == "2")
        return 2;
    return 0;
}

}  // namespace

Handshake::Handshake(Router& router) : router_(router) {
    reply_listener_ = router_.oppMsgStored.Add([this](int) {
        if (state_ != State::Idle)
            Pump();
    });
    // The peer cannot answer any more: end as a cancel does, whatever the step.
    end_listener_ = router_.connectionEnded.Add([this] {
        if (state_ != State::Idle)
            Cancel(Cancelled::LinkLost);
    });
}

Handshake::~Handshake() {
    router_.oppMsgStored.Remove(reply_listener_);
    router_.connectionEnded.Remove(end_listener_);
    if (state_ != State::Idle)
        router_.SetSetupRunning(false);
}

bool Handshake::DeckFits(const std::string& localDeckText) const {
    return std::string_view("oppmsg 1 ").size() + localDeckText.size() <= router_.MaxLineLength();
}

std::string Handshake::WaitingFor() const {
    switch (state_) {
        case State::WaitingForOpponent:
            return "the opponent to press OK";
        case State::DrawingLots:
            return "the opponent's lot";
        case State::SendingDeck:
            return "the opponent's deck";
        case State::SettingUp:
            return "the opponent's table";
        case State::Starting:
            return "the opponent's start";
        default:
            return "";
    }
}

bool Handshake::Start(const std::string& localDeckText) {
    if (state_ != State::Idle || router_.ConnectType() == kConnectNone ||
        !DeckFits(localDeckText))
        return false;
    critical_ = false;
    local_deck_ = localDeckText;
    if (!drawLot) {
        // From the system's random source, not the clock: two programs that start in the same
        // microsecond would otherwise draw the same lots, tie after tie.
        std::uint8_t seed[8];
        SystemRandomBytes(seed, sizeof seed);
        std::int64_t value = 0;
        for (std::uint8_t b : seed) value = (value << 8) | b;
        router_.table().Rng().Seed(value);
    }
    // Slot 4 is kept: an announcement the peer made before we pressed OK still counts.
    for (int slot = 1; slot <= 3; ++slot) router_.ClearOppMsg(slot);
    router_.SetSetupRunning(true);
    state_ = State::WaitingForOpponent;
    Status(Tr(TABRILLO_TEXT("Comms", "Waiting for opponent...")));
    router_.SendToPeer(std::string("oppmsg 4 ") + kHere);
    Pump();
    return true;
}

void Handshake::RequestCancel() {
    if (state_ != State::Idle)
        Cancel(Cancelled::ByUser);
}

// Runs transitions until the setup waits; a reply that arrives while we are inside (a link that
// delivers at once) only asks for another round.
void Handshake::Pump() {
    if (pumping_) {
        pump_again_ = true;
        return;
    }
    pumping_ = true;
    do {
        pump_again_ = false;
        while (state_ != State::Idle && Step()) {
        }
    } while (pump_again_ && state_ != State::Idle);
    pumping_ = false;
}

bool Handshake::PeerPresent() const {
    return router_.OppMsg(4) == kHere;
}

bool Handshake::Step() {
    if (state_ == State::WaitingForOpponent) {
        if (!PeerPresent())
            return false;
        // Whatever waits in slots 1..3 came before the peer's announcement, so from an earlier
        // setup (a late lot after a cancel): it must not be taken for this one's.
        for (int slot = 1; slot <= 3; ++slot) router_.ClearOppMsg(slot);
        state_ = State::DrawingLots;
        Status("Handshaking...");
        lot_slot_ = 2;
        SendLot();
        return true;
    }
    // Past the announcement the peer withdrawing it cancels the setup.
    if (!PeerPresent()) {
        Cancel(Cancelled::ByPeer);
        return false;
    }
    switch (state_) {
        case State::DrawingLots: {
            auto reply = router_.TakeOppMsg(lot_slot_);
            if (!reply)
                return false;
            const int peer = ParseLot(*reply);
            if (peer == 0)
                return true;
            if (peer == own_lot_) {
                // A tie: both draw again in the other slot, so a late reply of this draw cannot
                // be taken for the next one.
                lot_slot_ = lot_slot_ == 2 ? 3 : 2;
                SendLot();
                return true;
            }
            peer_lot_ = peer;
            state_ = State::SendingDeck;
            Status(Tr(TABRILLO_TEXT("Comms", "Sending deck...")));
            router_.SendToPeer("oppmsg 1 " + local_deck_);
            return true;
        }
        case State::SendingDeck: {
            auto reply = router_.TakeOppMsg(1);
            if (!reply)
                return false;
            EnterSettingUp(*reply);
            return true;
        }
        case State::SettingUp: {
            auto reply = router_.TakeOppMsg(1);
            if (!reply)
                return false;
            if (*reply != "setupok")
                return true;
            // Every line of the peer's from here on belongs to this game.
            router_.PeerGameStarted();
            state_ = State::Starting;
            Status(Tr(TABRILLO_TEXT("Comms", "Starting game...")));
            router_.table().StartGame(router_);
            router_.SendToPeer("oppmsg 1 started");
            return true;
        }
        case State::Starting: {
            auto reply = router_.TakeOppMsg(1);
            if (!reply)
                return false;
            if (*reply != "started")
                return true;
            Finish();
            return false;
        }
        default:
            return false;
    }
}

void Handshake::SendLot() {
    if (drawLot) {
        own_lot_ = drawLot() == 2 ? 2 : 1;
    } else {
        own_lot_ = router_.table().RandomBelow(2) + 1;
    }
    router_.SendToPeer("oppmsg " + std::to_string(lot_slot_) + " " + std::to_string(own_lot_));
}

void Handshake::EnterSettingUp(const std::string& peerDeck) {
    Table& table = router_.table();
    table.InitTable();
    table.LocalPID = static_cast<Int16>(own_lot_);
    table.RemotePID = static_cast<Int16>(peer_lot_);
    table.GameMode = kModeConnected;
    critical_ = true;
    state_ = State::SettingUp;
    Status(Tr(TABRILLO_TEXT("Comms", "Setting up...")));
    // Player 1's deck first on both sides, so card ids agree.
    if (table.LocalPID == 1) {
        table.LoadDecks(local_deck_, peerDeck);
    } else {
        table.LoadDecks(peerDeck, local_deck_);
    }
    // Our lines of this game are numbered from here; "setupok" marks the start for the peer.
    router_.BeginGame();
    router_.SendToPeer("oppmsg 1 setupok");
}

void Handshake::Finish() {
    const Int16 localPid = router_.table().LocalPID;
    ClearSlots();
    critical_ = false;
    state_ = State::Idle;
    router_.SetSetupRunning(false);
    Status("");
    if (onFinished)
        onFinished(localPid);
}

void Handshake::Cancel(Cancelled why) {
    const bool critical = critical_;
    // A lost link has no peer to tell, and a restarted one must start with the offer.
    if (why != Cancelled::LinkLost)
        router_.SendToPeer("oppmsg 4");
    critical_ = false;
    state_ = State::Idle;
    ClearSlots();
    router_.SetSetupRunning(false);
    // A table partly set up is no game that could be resumed.
    if (critical)
        router_.EndGame();
    Status("");
    if (onCancelled)
        onCancelled(critical, why);
}

void Handshake::Status(const std::string& text) {
    if (onStatus)
        onStatus(text);
}

void Handshake::ClearSlots() {
    for (int slot = 1; slot <= 4; ++slot) router_.ClearOppMsg(slot);
}

}  // namespace tabrillo
