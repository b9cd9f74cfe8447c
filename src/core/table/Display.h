#pragma once

#include <string>
#include <vector>

#include "core/table/Types.h"

namespace tabrillo {

struct Card;

// What a reveal shows: the whole hand, one card of it chosen at random, or a chosen card.
enum class RevealKind { Hand, RandomCard, ChosenCard };

// Everything the core shows on the screen goes through this interface: the game log, the title,
// the two status labels, the card list and one picture per card on the playing field.
// Pictures are keyed by card id; the core creates a picture before any other call names it.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    // Appends one whole log line, already formatted as "@ " + text + CR LF.
    virtual void AppendLog(const std::string& line) = 0;
    virtual void Beep() = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // index is 1 or 2.
    virtual void SetPlayerStatus(int index, const std::string& text) = 0;
    // The card list shows a hand, deck or graveyard that may have changed.
    virtual void RefreshCardList() = 0;

    virtual void CreatePicture(Int16 cid, int x, int y, int width, int height) = 0;
    virtual void MovePicture(Int16 cid, int x, int y) = 0;
    virtual void RaisePicture(Int16 cid) = 0;
    virtual void ResizePicture(Int16 cid, int width, int height) = 0;
    // Paints the card's face into its picture, big or small by the picture's width.
    virtual void PaintPicture(const Card& card) = 0;
    virtual void DestroyPicture(Int16 cid) = 0;
    virtual void DestroyAllPictures() = 0;

    // What only a window can show; displays that show no such window keep the empty bodies.
    // Both are called after the line's log line and must not block (no nested event loop):
    // the executor is not re-entered while a line runs.
    //
    // The top cards of pid's deck, top first, on the table of the player who looks (only there).
    virtual void ShowTopCards(Int16 /*pid*/, const std::vector<Int16>& /*cids*/) {}
    // Cards player pid revealed, on the other player's table (only there).
    virtual void ShowRevealedCards(Int16 /*pid*/, RevealKind /*kind*/,
                                   const std::vector<Int16>& /*cids*/) {}

    // The table's marks beyond the cards, each told whole whenever it changes. The arrows, as
    // the table keeps them; an end whose picture is not there (yet) draws nothing.
    virtual void ShowArrows(const std::vector<Arrow>& /*arrows*/) {}
    // The turn phase bar, shown or not, and the current phase (1..kPhaseCount, 0 none).
    virtual void ShowPhase(bool /*shown*/, Int16 /*phase*/) {}

    // Many lines follow at once (a burst from the peer): the display may gather log lines, beeps
    // and list refreshes and show them at EndBatch. Calls nest; the outermost EndBatch shows.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
};

// BeginBatch for the lifetime of the object; display must outlive it.
class DisplayBatch {
public:
    explicit DisplayBatch(IDisplay& display) : display_(display) { display_.BeginBatch(); }
    ~DisplayBatch() { display_.EndBatch(); }
    DisplayBatch(const DisplayBatch&) = delete;
    DisplayBatch& operator=(const DisplayBatch&) = delete;

private:
    IDisplay& display_;
};

// A display that shows nothing, for benchmarks and tools.
class NullDisplay : public IDisplay {
public:
    void AppendLog(const std::string&) override {}
    void Beep() override {}
    void SetTitle(const std::string&) override {}
    void SetPlayerStatus(int, const std::string&) override {}
    void RefreshCardList() override {}
    void CreatePicture(Int16, int, int, int, int) override {}
    void MovePicture(Int16, int, int) override {}
    void RaisePicture(Int16) override {}
    void ResizePicture(Int16, int, int) override {}
    void PaintPicture(const Card&) override {}
    void DestroyPicture(Int16) override {}
    void DestroyAllPictures() override {}
};

}  // namespace tabrillo
