#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/table/Card.h"
#include "core/table/CardDatabase.h"
#include "core/table/Display.h"
#include "core/table/Random.h"
#include "core/table/Sender.h"
#include "core/table/Types.h"
#include "core/text/Text.h"

namespace tabrillo {

class ChanceStream;

// The log's line for a line whose command word is not known.
inline constexpr Text kIllegalCommand = TABRILLO_TEXT("Executor", "Illegal command received.");

struct Player {
    std::string Name;
    Int16 Life = 0;
    CounterSet Counters;  // poison, energy, ...; cleared by InitTable
};

struct LidParts {
    Int16 pid = 0;
    Int16 kind = 0;
    bool operator==(const LidParts&) const = default;
};

// Kinds 1..3 as 3 x pid - kind + 1; the exiles (kinds 4 and 5) lie at 6 + pid and 8 + pid.
Int16 GetLID(Int16 pid, Int16 kind);
LidParts SplitLID(Int16 lid);

// The shared table: players, cards, locations, the turn, and the operations all play rests on.
// One object per program (two in a lockstep test). The database and display must outlive it.
class Table {
public:
    Table(ICardDatabase& db, IDisplay& display);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // --- state, public as the rest of the program reads it directly ---
    Int16 LocalPID = -1;
    Int16 RemotePID = -1;
    Int16 GameMode = kModeNone;
    Int16 TurnNumber = -1;
    std::array<Player, 3> Players{};  // index 1 and 2; 0 unused
    // Locations[1..10] hold card ids in list order (position 1 first); Locations[0] stays empty.
    std::array<std::vector<Int16>, kLocationCount> Locations{};
    // The arrows on the field, kept sorted so that two tables that drew the same ones in any
    // order hold them alike. Each end lies on the field; leaving it takes the arrow away.
    std::vector<Arrow> Arrows;
    static constexpr std::size_t kMaxArrows = 100;
    // The turn phase bar: shown on both tables or on neither; Phase 1..kPhaseCount, 0 none.
    bool PhasesShown = false;
    Int16 Phase = 0;
    PictureSize BigCardSize{80, 93};
    PictureSize SmallCardSize{40, 40};

    ICardDatabase& CardDB() { return *db_; }
    IDisplay& Display() { return *display_; }
    // Both must outlive the table.
    void SetCardDB(ICardDatabase& db) { db_ = &db; }
    void SetDisplay(IDisplay& display) { display_ = &display; }

    // --- the card registry ---
    int CardCount() const { return static_cast<int>(cards_.size()); }
    bool IsValidCid(int cid) const { return cid >= 1 && cid <= CardCount(); }
    // cid must be valid.
    Card& CardAt(int cid) { return *cards_[static_cast<size_t>(cid - 1)]; }
    const Card& CardAt(int cid) const { return *cards_[static_cast<size_t>(cid - 1)]; }
    // Creates a card by name for owner ownpid and appends it to the registry (Card.Init).
    // nullptr once the registry holds kMaxCards cards, since card ids are 16-bit.
    Card* CreateCard(const std::string& name, Int16 ownpid);
    // Creates a token (not from the database) for ownpid, in no location yet; nullptr when the
    // registry is full. The spec's texts must already be checked.
    Card* CreateToken(const TokenSpec& spec, Int16 ownpid);
    static constexpr int kMaxCards = 32767;
    // A card id that names a card still in the game: valid, and not a token that left the field.
    bool IsInGame(int cid) const { return IsValidCid(cid) && !HasLeftTheGame(CardAt(cid)); }
    static bool HasLeftTheGame(const Card& card) {
        return card.IsToken && card.Location != kLidField;
    }
    // True when the player at this table may not see the card's face: a face-down card that
    // the other player controls, or a card in the other player's face-down exile. Views and the
    // automation reads must not name such a card.
    bool IsFaceHidden(const Card& card) const {
        if (GameMode == kModeSolitaire) return false;
        if (IsFaceDownExileLid(card.Location)) return card.OwnerPID != LocalPID;
        return card.FaceDown && card.ControllerPID != LocalPID;
    }
    // Hidden from one of the two players: face down on the field or in a face-down exile. The
    // log names no such card, since both tables write the same log.
    static bool IsFaceDownAnywhere(const Card& card) {
        return card.FaceDown || IsFaceDownExileLid(card.Location);
    }

    // --- attached cards ---
    // A host carries at most this many; each lies kAttachStep pixels below the one before.
    static constexpr int kMaxAttachments = 16;
    static constexpr int kAttachStep = 12;
    // The cards attached to host, in card id order (the first lies nearest).
    std::vector<Int16> AttachmentsOf(Int16 host) const;
    // Both on the field, card not host; it moves under host, behind it, and both show small.
    void Attach(Int16 cid, Int16 host);
    // The card stays where it lies; the host's other cards close up.
    void Detach(Int16 cid);
    // The card's picture to the front, with its host's group: attached cards stay behind.
    void RaiseGroup(Int16 cid);
    // Every host's group, as a display that was shown the table whole must stack them.
    void RaiseAttachedGroups();
    // The card's picture, with its host's group, shown in size (big or small) and repainted:
    // a group shows in one size. Tells the display only.
    void ResizeGroup(Int16 cid, PictureSize size);

    // Told at the end of LoadDecks, with both deck texts as loaded (the second "" in solitaire):
    // a game has been set up.
    std::function<void(const std::string& player1Text, const std::string& player2Text)>
        onDecksLoaded;
    // Told at the end of StartGame: the opening shuffle and hand are done, play begins.
    std::function<void()> onGameStarted;
    // The bytes the program's own random choices are made of where no peer draws them with it
    // (solitaire); the system's random source when unset. A staged picture sets a fixed one.
    std::function<void(std::uint8_t* out, std::size_t size)> ownChance;

    // The whole state without the database and the display, so a table can be set back to a
    // point of a game without executing the game again from its start.
    struct Snapshot {
        Int16 localPid = -1;
        Int16 remotePid = -1;
        Int16 gameMode = kModeNone;
        Int16 turnNumber = -1;
        std::array<Player, 3> players{};
        std::array<std::vector<Int16>, kLocationCount> locations{};
        std::vector<Arrow> arrows;
        bool phasesShown = false;
        Int16 phase = 0;
        PictureSize bigCardSize;
        PictureSize smallCardSize;
        std::vector<Card> cards;
        Random rng;
    };
    Snapshot Save() const;
    // Tells the display nothing: the caller shows the table afterwards as it needs.
    void Restore(const Snapshot& snapshot);

    // --- operations ---
    void InitTable();
    // player2Text is ignored in solitaire.
    void LoadDecks(const std::string& player1Text, const std::string& player2Text = "");
    // A solitaire table: reset, the local player is 1, then the one deck text is loaded.
    // StartGame follows once the caller is ready.
    void SetUpSolitaire(const std::string& deckText);
    // Preconditions: valid cid, newLid -1..10, and for a list x < 0 or 1 <= x <= length + 1
    // (after the card left its old place). ExecuteCommand checks these before it calls. A card
    // leaving the field is untapped, turned face up and loses its counters, mark, note and
    // arrows, and its attached cards stay where they lie; a token goes nowhere instead. A card
    // moved on the field leaves its host and takes its own attached cards along.
    void MoveCard(Int16 cid, Int16 newLid, Int16 x, Int16 y);
    // Reseeds the generator with seed and shuffles pid's deck (pid must be 1 or 2).
    void ShuffleDeck(Int16 pid, std::int64_t seed);
    // Shuffles pid's deck with numbers from stream (Fisher-Yates); the generator is untouched.
    void ShuffleDeck(Int16 pid, ChanceStream& stream);
    void ShowMove(const Card& card, Int16 oldLid, Int16 newLid, Int16 x, Int16 y);
    void RedrawCard(const Card& card);
    int RandomBelow(int n) { return rng_.Below(n); }
    Random& Rng() { return rng_; }
    bool IsMyTurn() const;

    // Executes one command line; everything it has to say goes to the log.
    void ExecuteCommand(const std::string& line);
    // Lines refused so far ("Ignored command ..."), counted for whoever must tell whether a line
    // ran; not part of the table.
    std::uint64_t IgnoredCount() const { return ignored_; }
    void CountIgnored() { ++ignored_; }
    // "@ " + text + CR LF into the log unless text is empty; one beep in every case.
    void LogLine(const std::string& text);

    // Status and turn line.
    void UpdateTitle();
    void UpdatePlayerStatus();
    void RefreshStatus();
    void ShowArrows();
    void ShowPhase();
    // The arrows and the phase bar: what a display shows of the table beyond the cards and the
    // status, as after the table was set back to a kept point.
    void ShowMarks();
    void ClearArena();
    // Shuffles and draws the local player's opening hand through sender.
    void StartGame(ICommandSender& sender);

    // True when the player id is 1 or 2.
    static bool IsValidPid(int pid) { return pid == 1 || pid == 2; }
    const std::vector<Int16>& Location(int lid) const { return Locations[static_cast<size_t>(lid)]; }

private:
    ICardDatabase* db_;
    IDisplay* display_;
    void LayOutAttachments(Int16 host);
    // Takes away the arrows with an end on cid; true when there were any.
    bool RemoveArrowsAt(Int16 cid);

    std::vector<std::unique_ptr<Card>> cards_;
    Random rng_;
    std::uint64_t ignored_ = 0;
    int attachedCards_ = 0;  // cards with AttachedTo set: moves look for attachments only then
};

}  // namespace tabrillo
