/*
 * Carries the core's display calls over to the arena window's widgets, turning byte strings into
 * QStrings with FromBytes on the way. Most calls go straight on to arena_, while those that move,
 * raise or resize a picture first look it up by card id and do nothing when there is none. Apart
 * from the arena reference, the state kept here is the beep switch and the beep count.
 */
#include "ui/ArenaDisplay.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "core/Card.h"
#include "ui/ByteText.h"
#include "ui/CardPicture.h"
#include "ui/frmArena.h"

namespace tabrillo {

void ArenaDisplay::AppendLog(const std::string& line) {
    arena_.AppendLog(FromBytes(line));
}

void ArenaDisplay::Beep() {
    // Counted even with the beep off, so BeepCount tells the beeps asked for, not those heard.
    ++beeps_;
    if (beep_) {
        QApplication::beep();
    }
}

void ArenaDisplay::SetTitle(const std::string& title) {
    arena_.setWindowTitle(FromBytes(title));
}

void ArenaDisplay::SetPlayerStatus(int index, const std::string& text) {
    // Any other index, 0 included, is ignored.
    if (index == 1 || index == 2) {
        QLabel* label = arena_.lblPlayerStatus[static_cast<size_t>(index)];
        label->setText(FromBytes(text));
        // A player's counters make the line longer than the label; the tool tip shows it whole.
        // Escaped inside <qt>, since a tool tip would take a name that looks like markup as such.
        label->setToolTip(text.empty() ? QString()
                                       : QStringLiteral("<qt>") + FromBytes(text).toHtmlEscaped() +
                                             QStringLiteral("</qt>"));
    }
}

void ArenaDisplay::RefreshCardList() {
    // Takes the same path as the user's click on the button, so a disabled button refreshes
    // nothing.
    arena_.cmdUpdateCardList->click();
}

void ArenaDisplay::CreatePicture(Int16 cid, int x, int y, int width, int height) {
    arena_.CreateCardPicture(cid, x, y, width, height);
}

void ArenaDisplay::MovePicture(Int16 cid, int x, int y) {
    if (CardPicture* pic = arena_.pbCards(cid)) {
        pic->move(x, y);
    }
}

void ArenaDisplay::RaisePicture(Int16 cid) {
    if (CardPicture* pic = arena_.pbCards(cid)) {
        pic->raise();
    }
}

void ArenaDisplay::ResizePicture(Int16 cid, int width, int height) {
    if (CardPicture* pic = arena_.pbCards(cid)) {
        pic->SetPictureSize(width, height);
    }
}

void ArenaDisplay::PaintPicture(const Card& card) {
    arena_.PaintCard(card);
}

void ArenaDisplay::DestroyPicture(Int16 cid) {
    arena_.DestroyCardPicture(cid);
}

void ArenaDisplay::DestroyAllPictures() {
    arena_.DestroyAllCardPictures();
}

}  // namespace tabrillo
