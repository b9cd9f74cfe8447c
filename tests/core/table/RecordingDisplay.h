/*
 * Stands in for a real display in the table tests by turning each call into one line of text, so
 * that a test compares strings instead of pictures. The overrides append to one list in the order
 * in which they are called; log lines, beeps, the title and the status texts are also kept apart
 * for direct reading. A test typically clears the record, runs a command and then compares the
 * whole list, or just the part about pictures and lists.
 */
#pragma once

#include <string>
#include <vector>

#include "core/table/Card.h"
#include "core/table/Display.h"

namespace tabrillo::test {

// Records every display call in order as one readable string, e.g. "Create 17 120 45 40 40".
class RecordingDisplay : public IDisplay {
  public:
    std::vector<std::string> calls;
    std::vector<std::string> log;  // every AppendLog line as given
    int beeps = 0;
    std::string title;
    std::string status[3];

    // The title and the status texts stay, since they stand for what a label shows now; after a
    // clear they still hold the last text set, even if the next command does not touch them.
    void Clear() {
        calls.clear();
        log.clear();
        beeps = 0;
    }
    // Calls other than the log, the beep and the status texts: what happens to pictures and lists.
    std::vector<std::string> PictureCalls() const {
        std::vector<std::string> out;
        for (const auto& c : calls) {
            // rfind from position 0 matches at the beginning only, so these words further inside a
            // picture call do not drop it. Beep has no argument and is compared whole.
            if (c.rfind("Log ", 0) != 0 && c != "Beep" && c.rfind("Status ", 0) != 0 &&
                c.rfind("Title ", 0) != 0)
                out.push_back(c);
        }
        return out;
    }

    void AppendLog(const std::string& line) override {
        calls.push_back("Log " + line);
        log.push_back(line);
    }
    void Beep() override {
        calls.push_back("Beep");
        ++beeps;
    }
    void SetTitle(const std::string& t) override {
        calls.push_back("Title " + t);
        title = t;
    }
    void SetPlayerStatus(int index, const std::string& text) override {
        calls.push_back("Status " + std::to_string(index) + " " + text);
        // Indexes 1 and 2 are stored, which leaves status[0] unused and keeps another index from
        // writing outside the array. The call is in the list with its index either way.
        if (index == 1 || index == 2)
            status[index] = text;
    }
    void RefreshCardList() override { calls.push_back("RefreshList"); }
    void CreatePicture(Int16 cid, int x, int y, int width, int height) override {
        calls.push_back("Create " + std::to_string(cid) + " " + std::to_string(x) + " " +
                        std::to_string(y) + " " + std::to_string(width) + " " +
                        std::to_string(height));
    }
    void MovePicture(Int16 cid, int x, int y) override {
        calls.push_back("Move " + std::to_string(cid) + " " + std::to_string(x) + " " +
                        std::to_string(y));
    }
    void RaisePicture(Int16 cid) override { calls.push_back("Raise " + std::to_string(cid)); }
    void ResizePicture(Int16 cid, int width, int height) override {
        calls.push_back("Resize " + std::to_string(cid) + " " + std::to_string(width) + " " +
                        std::to_string(height));
    }
    void PaintPicture(const Card& card) override {
        // The marks follow the id in a fixed order, and one that does not apply adds nothing: a
        // plain card 5 gives "Paint 5", and attached to 12 it gives "Paint 5 on 12". Only the
        // presence of a note is recorded, not its text.
        calls.push_back("Paint " + std::to_string(card.Cid) + (card.Tapped ? " tapped" : "") +
                        (card.FaceDown ? " facedown" : "") +
                        (card.AttachedTo != 0 ? " on " + std::to_string(card.AttachedTo) : "") +
                        (card.NoUntap ? " nountap" : "") + (card.Note.empty() ? "" : " note"));
    }
    void DestroyPicture(Int16 cid) override { calls.push_back("Destroy " + std::to_string(cid)); }
    void DestroyAllPictures() override { calls.push_back("DestroyAll"); }
    // "TopCards 1: 8 7 6" (top first), "Revealed 1 hand: 7 8".
    void ShowTopCards(Int16 pid, const std::vector<Int16>& cids) override {
        calls.push_back("TopCards " + std::to_string(pid) + ":" + Ids(cids));
    }
    void ShowRevealedCards(Int16 pid, RevealKind kind, const std::vector<Int16>& cids) override {
        const char* what = kind == RevealKind::Hand         ? "hand"
                           : kind == RevealKind::RandomCard ? "random"
                                                            : "chosen";
        calls.push_back("Revealed " + std::to_string(pid) + " " + what + ":" + Ids(cids));
    }

    // "Arrows 1:5>12 2:6>p1" (who, from, to a card or a player), "Phase shown 3", "Phase hidden".
    void ShowArrows(const std::vector<Arrow>& arrows) override {
        std::string s = "Arrows";
        for (const Arrow& a : arrows) {
            // A card id of 0 means that the arrow ends at a player, and the p keeps player 1 apart
            // from card 1.
            s += " " + std::to_string(a.pid) + ":" + std::to_string(a.from) + ">" +
                 (a.toCid != 0 ? std::to_string(a.toCid) : "p" + std::to_string(a.toPid));
        }
        calls.push_back(s);
    }
    void ShowPhase(bool shown, Int16 phase) override {
        calls.push_back(shown ? "Phase shown " + std::to_string(phase) : std::string("Phase hidden"));
    }

  private:
    // Each id brings its own leading space, so callers end their prefix with a colon, and an empty
    // list leaves nothing after it.
    static std::string Ids(const std::vector<Int16>& cids) {
        std::string s;
        for (Int16 c : cids) s += " " + std::to_string(c);
        return s;
    }
};

}  // namespace tabrillo::test
