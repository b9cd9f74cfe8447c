#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "comms/Extensions.h"
#include "comms/GameSecret.h"
#include "comms/GameStream.h"
#include "comms/LineBuffer.h"
#include "comms/Notifier.h"
#include "core/table/LineOrigin.h"
#include "core/table/Random.h"
#include "core/table/Sender.h"
#include "core/table/Table.h"
#include "core/text/Text.h"
#include "core/table/Types.h"
#include "comms/Sequencer.h"
#include "core/table/FieldLayout.h"
#include "comms/TableCheck.h"

namespace tabrillo {

class FairChance;
class ITimer;
class Resume;
class Vetting;

// A link to the peer: the modem link and the internet link both offer these members.
class ILink {
  public:
    virtual ~ILink() = default;
    // The send entry: a non-empty line goes to the peer; "" does nothing.
    virtual void txtSend(const std::string& line) = 0;
    // Hangs up / closes; sets the router's ConnectType to 0.
    virtual void cmdDisconnect() = 0;
    // A new connection starts on this link: nothing of an earlier one may carry over.
    virtual void OnConnectionMade() {}
    // The longest line the link can hand to the peer.
    virtual std::size_t MaxLineLength() const { return LineBuffer::kMaxLine; }
    // Ends the connection as a broken one (the peer went silent, or could not prove it belongs to
    // the game), logging why unless why is "". The user did not ask for it.
    virtual void Drop(const std::string& /*why*/) { cmdDisconnect(); }
    // This side waited for the call that made the connection: whoever reached its port. It
    // proves it knows the game's secret only to a caller that proved it first, so a stranger
    // cannot use it to answer challenges.
    virtual bool WaitedForCall() const { return false; }
};

inline constexpr Int16 kConnectNone = 0;
inline constexpr Int16 kConnectModem = 1;
inline constexpr Int16 kConnectInternet = 2;

// Routes command lines: local lines run on the table and go to the peer; lines from the peer run
// on the table and are never sent back; "oppmsg" setup replies go to the reply slots, and
// "oppmsg ext ..." lines carry the extensions both sides offered (a plain peer ignores both the
// offer and every extension line, since "ext" is not a slot number). It numbers the lines of a
// head-to-head game and holds the table back while such a game's link is down, until the game
// has been resumed. The table must outlive the router.
class Router : public ICommandSender {
  public:
    explicit Router(Table& table);
    Router(const Router&) = delete;
    Router& operator=(const Router&) = delete;
    ~Router() override;

    // --- routing ---
    void SendCommand(const std::string& line) override { SendCommand(line, LineOrigin::Local); }
    // Refused, with one log line, while CommandsHeld(), for a table-action line while
    // !TableActionsAvailable(), and for a line the link cannot carry: a line that runs here
    // must run on the peer's table too.
    void SendCommand(const std::string& line, LineOrigin origin) override;
    void SendToPeer(const std::string& line);
    // A complete line from the peer, without CR LF.
    void HandleIncoming(const std::string& line);
    // The lines received so far have all been handed over (the end of a slice).
    void IncomingDrained();
    void Disconnect();
    // Table-changing lines are held back: a game that can be resumed lost its link.
    bool CommandsHeld() const override;
    // Not connected, or the peer offered the table actions too.
    bool TableActionsAvailable() const override;
    // Random results of the head-to-head game are drawn with the peer (FairChance).
    bool ChanceShared() const override;
    // Both sides offered "chance" and "sync" on this connection: a game set up now shares chance.
    bool ChanceOffered() const { return ExtensionActive(Extension::Chance); }
    // This program speaks the drawn forms, and no peer, or one that offered "chance", gets them.
    bool DrawnFormsCarried() const override;
    void AfterLinesRun(std::function<void()> done) override;
    const FairChance& Chance() const { return *fair_; }
    // The log line of a table-action line refused for want of the peer's offer.
    static constexpr const char* kActionsNotOffered =
        TABRILLO_TEXT("Comms", "Not available: the opponent's program does not offer table actions.")
            .source;

    // --- the connection ---
    Int16 ConnectType() const { return connect_type_; }
    ILink* CommForm() const { return comm_form_; }
    // A new connection is up (the connect dialogs); link must outlive its use here. Reply slots
    // start empty, the link starts afresh, and the offer is the first line sent.
    void SetConnection(Int16 connectType, ILink* link);
    // Called by a link's cmdDisconnect or when it breaks (0), and by Disconnect.
    void SetConnectType(Int16 connectType);
    // The peer started its side of the link afresh (a restarted modem link): the connection
    // ends and a new one starts on the same link.
    void ConnectionRestarted();
    // A second connection proved it belongs to the held game (Vetting) and replaces the one
    // there was: link takes over with the offers and proofs already exchanged, and the resume
    // goes on from there. link must outlive its use here.
    void AdoptProvenConnection(ILink* link, const Vetting& vetting);
    // A fresh session and the offer line that names it, as every connection starts with.
    std::string NewSession();
    std::string OfferLine(const std::string& session) const;
    // A connection could not prove it belongs to the game: the log says so once per game.
    void TellRefused();
    // The longest line the active link carries; 0 while not connected.
    std::size_t MaxLineLength() const;
    // The last connection ended by Disconnect (the user's choice), not by the link breaking.
    bool EndedByDisconnect() const { return ended_by_disconnect_; }

    // --- extensions ---
    // What this program speaks; none until set (the program sets them at start-up).
    void SetLocalExtensions(ExtensionSet extensions);
    ExtensionSet LocalExtensions() const { return local_; }
    // Offered ones both sides offered on this connection, plus the enabled ones needing no offer.
    ExtensionSet ActiveExtensions() const { return active_; }
    bool ExtensionActive(Extension e) const { return active_.Has(e); }
    // "oppmsg ext VERB ARGS" to the peer; only while connected.
    void SendExtensionMessage(std::string_view verb, std::string_view args);

    // --- setup replies ---
    // Slots 1..4. Replies that arrive before the previous one was taken wait their turn, so none
    // is lost. OppMsg(slot) is the reply now at the front ("" when none). Slots 1..3 take
    // replies only while a setup runs; slot 4 keeps only the latest.
    const std::string& OppMsg(int slot) const;
    bool HasOppMsg(int slot) const;
    std::optional<std::string> TakeOppMsg(int slot);
    void ClearOppMsg(int slot);
    void SetSetupRunning(bool running);
    // Bounds on waiting replies: per slot, and over all slots.
    static constexpr std::size_t kMaxRepliesPerSlot = 4;
    static constexpr std::size_t kMaxReplyBytes = 2 * LineBuffer::kMaxLine;
    // Bytes of the replies waiting now, counted against kMaxReplyBytes.
    std::size_t SetupReplyBytes() const { return reply_bytes_; }

    // --- the game's lines ---
    // The setup built a new head-to-head table: our numbering starts now.
    void BeginGame();
    // The peer's "setupok" arrived: its numbering starts after it.
    void PeerGameStarted();
    // The head-to-head game is given up (a new game, a cancelled setup): nothing to resume.
    void EndGame();
    const GameStream& Stream() const { return stream_; }
    // "" or what the link and the game are waiting for ("Connection lost. Waiting for the
    // opponent to reconnect...", "Resuming the game...", "Game resumed.", a failure).
    const std::string& LinkStatus() const;
    // Runs the resume time limit; timer must outlive the router. Without it there is none.
    void SetTimer(ITimer& timer);
    // A repeating timer for the keep-alive and the table checks (kTickMs); timer must outlive the
    // router. Without it there are none.
    void SetTickTimer(ITimer& timer);
    static constexpr int kTickMs = 500;
    // A single-shot wait before the leader confirms the follower's lines (Sequencer), so a burst
    // is confirmed in a few lines, not one per slice; timer must outlive the router. Without
    // it the leader confirms at once.
    void SetAckTimer(ITimer& timer);
    // Nothing sent for this long: a ping goes out. Nothing heard for this long: the link is
    // taken for lost (so a silent link is noticed within 15 s).
    static constexpr int kPingAfterMs = 4000;
    static constexpr int kSilentAfterMs = 12000;

    // The tables differ (TableCheck): how the game goes on.
    const TableCheck& Check() const { return *check_; }
    void OfferOwnTable() { check_->OfferOwnTable(); }
    void TakeOfferedTable() { check_->TakeOfferedTable(); }
    void RefuseOfferedTable() { check_->RefuseOfferedTable(); }
    void GiveUpDifferingGame() { check_->GiveUp(); }
    // The game of this connection has ended for good (a failed resume, a game given up): its
    // lines are no longer made here nor run when the peer sends them, until a new game.
    bool GameEndedOnLink() const { return game_ended_on_link_; }
    // The peer's lines belong to a game this table does not hold: they are not run, until a new
    // head-to-head game or connection.
    bool PeerGameGone() const { return peer_game_gone_; }
    static constexpr const char* kGameEndedText =
        TABRILLO_TEXT("Comms", "This game has ended; start a new game with File > New Game.").source;

    // Counted link errors (modem link); only grows.
    int CommErrorCount = 0;

    // --- notifications ---
    Notifier<int> oppMsgStored;             // a setup reply was stored in slot
    Notifier<Int16> connectTypeChanged;     // ConnectType changed
    Notifier<> connectionEnded;             // a connection ended or restarted (setups end)
    Notifier<> extensionsChanged;           // ActiveExtensions() may have changed
    Notifier<> linkStatusChanged;           // CommandsHeld() or LinkStatus() changed
    // The game's secret was agreed: the waiting side may listen for a replacing connection.
    Notifier<> secretAgreed;
    // A lost game could not be resumed; the text says why. The program offers a new game.
    Notifier<const std::string&> resumeFailed;
    // Just before and just after the table executes a line (local or from the peer; never a
    // setup reply), with where the line came from: undo. When lines are ordered a line may run
    // again after the table was set back (see Sequencer); saveLineState and restoreLineState
    // then keep the listener's memory in step with the table.
    std::function<void(const std::string& line, LineOrigin origin)> onLineExecuting;
    std::function<void(const std::string& line, LineOrigin origin)> onLineExecuted;
    std::function<std::shared_ptr<const void>()> saveLineState;
    std::function<void(const std::shared_ptr<const void>&)> restoreLineState;
    // Each line once, in the order both sides agree on (the order the game record keeps): at
    // once, or for an own line the peer has not yet seen, once its place is certain.
    std::function<void(const std::string& line, LineOrigin origin)> onLineAgreed;
    // Just before onLineAgreed of a line drawn with the peer: its stream, index and both
    // commitments ("STREAM K C1 C2"), which the record keeps beside it.
    std::function<void(const std::string& evidence)> onChanceAgreed;
    // The table became the one in dump (both sides took one table when they differed).
    std::function<void(const std::string& dump)> onTableTaken;

    Table& table() { return table_; }
    const Sequencer& sequencer() const { return sequencer_; }
    // The game's secret, once the setup agreed one with a peer that offered "sync".
    const GameSecret& Secret() const { return secret_; }
    // The sessions of this connection's two offers ("" before the offer).
    const std::string& OwnSession() const { return own_session_; }
    const std::string& PeerSession() const { return peer_session_; }

  private:
    friend class FairChance;
    friend class Resume;
    friend class Sequencer;
    friend class TableCheck;
    friend class Vetting;
    void Execute(const std::string& line, LineOrigin origin);
    // An own line past every check: runs here, goes to the peer, in the agreed order.
    void Dispatch(const std::string& line, LineOrigin origin);
    // The resume succeeded: what waited for the link goes on.
    void GameResumed();
    // Hands a game line that CanCarry to the link and counts it as sent.
    void Transmit(const std::string& line, std::uint64_t seen);
    bool CanCarry(const std::string& line) const;
    void Agreed(const std::string& line, LineOrigin origin);
    void ToLink(const std::string& line);
    void Tick();
    void StartTicking();
    // The table was set to another one: the field shown anew from what shown was.
    void ShowWholeTable(const FieldLayout& shown);
    void TableTaken(const std::string& dump);
    void EndGameOnLink();
    void PeerLinesBelongToNoGame() { peer_game_gone_ = true; }
    void SettleSecret();
    void StoreSetupReply(std::string_view rest);
    void HandleExtensionLine(std::string_view rest);
    void HandleOffer(std::string_view args);
    void RunPeerLine(const std::string& line);
    void StartConnection();
    void EndConnection();
    void LogDiscardedReplies();

    Table& table_;
    Int16 connect_type_ = kConnectNone;
    ILink* comm_form_ = nullptr;
    bool ended_by_disconnect_ = false;

    // Kept as they change: every line asks.
    void UpdateActive();

    ExtensionSet local_;
    std::optional<ExtensionSet> peer_offer_;  // what the peer offered on this connection
    ExtensionSet active_;
    Random nonce_rng_;
    std::string own_session_;
    std::string peer_session_;
    GameSecret secret_;

    std::array<std::deque<std::string>, 5> opp_msg_{};  // 1..4
    std::size_t reply_bytes_ = 0;
    bool setup_running_ = false;
    std::uint64_t discarded_replies_ = 0;

    GameStream stream_;
    // Between the table and its display from the first game on, so a reorder knows the field.
    LayoutKeepingDisplay keeper_;
    Sequencer sequencer_{*this};
    std::unique_ptr<Resume> resume_;
    std::unique_ptr<TableCheck> check_;
    std::unique_ptr<FairChance> fair_;
    mutable std::string chance_status_;  // LinkStatus() returns a reference
    bool game_ended_on_link_ = false;
    bool peer_game_gone_ = false;
    bool told_ended_ = false;  // the peer was told once that its lines are not run

    ITimer* tick_ = nullptr;
    ITimer* ack_ = nullptr;
    std::uint64_t ticks_ = 0;
    std::uint64_t last_heard_ = 0;
    std::uint64_t last_sent_ = 0;
    std::uint64_t last_run_ = 0;
};

}  // namespace tabrillo
