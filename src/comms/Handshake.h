#pragma once

#include <functional>
#include <string>

#include "comms/Router.h"
#include "core/table/Types.h"

namespace tabrillo {

// The head-to-head setup: announce, draw lots for the first player, exchange decks, build the
// table, confirm, start. Driven only by Start, RequestCancel and the setup replies the router
// stores, so waiting for the peer costs nothing. Both programs run the same steps.
// The setup ends as a cancel does when the link ends. The router (and its table) must outlive
// the handshake.
class Handshake {
  public:
    enum class State { Idle, WaitingForOpponent, DrawingLots, SendingDeck, SettingUp, Starting };

    explicit Handshake(Router& router);
    Handshake(const Handshake&) = delete;
    Handshake& operator=(const Handshake&) = delete;
    ~Handshake();

    // Runs the setup with the local deck text (quoted name, then the quoted card names). False,
    // doing nothing, while a setup runs, when no link is connected, or when the deck does not
    // fit the link (DeckFits).
    bool Start(const std::string& localDeckText);
    // Whether the deck text fits in one line of the active link ("oppmsg 1 " and the text).
    bool DeckFits(const std::string& localDeckText) const;
    // Ends the running setup at once on both sides. Ask the user first when CriticalPhase().
    void RequestCancel();

    bool SetupBusy() const { return state_ != State::Idle; }
    // The table is being changed: cancelling now leaves it partly set up.
    bool CriticalPhase() const { return critical_; }
    State state() const { return state_; }
    // What the running setup waits for, in words ("the opponent's deck"); "" when idle.
    std::string WaitingFor() const;

    // Progress text for the dialog's status label; "" when the setup ends.
    std::function<void(const std::string& text)> onStatus;
    // The setup finished; localPid 1 means this program is the first player.
    std::function<void(Int16 localPid)> onFinished;
    // Who ended a setup before it finished.
    enum class Cancelled { ByUser, ByPeer, LinkLost };
    // The setup was cancelled, here or by the peer, or its link was lost; critical as
    // CriticalPhase() was then.
    std::function<void(bool critical, Cancelled why)> onCancelled;
    // Draws this program's lot, 1 or 2. The default reseeds the table's generator from the
    // system's random source at Start and draws RandomBelow(2) + 1.
    std::function<int()> drawLot;

  private:
    void Pump();
    bool Step();  // one transition; false when waiting
    void SendLot();
    void EnterSettingUp(const std::string& peerDeck);
    void Finish();
    void Cancel(Cancelled why);
    bool PeerPresent() const;
    void Status(const std::string& text);
    void ClearSlots();

    Router& router_;
    Notifier<int>::Id reply_listener_ = 0;
    Notifier<>::Id end_listener_ = 0;
    State state_ = State::Idle;
    bool critical_ = false;
    bool pumping_ = false;
    bool pump_again_ = false;
    std::string local_deck_;
    int lot_slot_ = 2;
    int own_lot_ = 0;
    int peer_lot_ = 0;
};

// The texts the New Game dialog shows around the handshake.
inline constexpr const char* kFirstPlayerText = "You are the first player.";
inline constexpr const char* kSecondPlayerText = " You are the second player.";
inline constexpr const char* kNewGameCancelledText = "New game cancelled.";
inline constexpr const char* kLinkLostCancelledText =
    "The connection was lost; the new game was cancelled.";
inline constexpr const char* kCriticalCancelledText =
    "The new game was cancelled during a critical operation. Tabrillo may now be in an unstable "
    "state and should be restarted before continuing.";
inline constexpr const char* kCriticalCancelQuestion =
    "A critical operation is in progress. Cancelling now may result in Tabrillo becoming "
    "unstable.\r\nAre you sure you wish to continue?";

}  // namespace tabrillo
