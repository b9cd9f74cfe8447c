/*
 * Answers the table window's parts on who controls a card and whether table actions may be used,
 * and passes their messages and prompts to the window's hooks, where an unset hook drops the
 * message or counts as a cancelled prompt.
 */
#include "ui/window/ArenaContext.h"

#include <QCoreApplication>

namespace tabrillo {

void ArenaContext::Message(const QString& text) const {
    if (prompts_.message) {
        prompts_.message(text);
    }
}

QString ArenaContext::Prompt(const QString& prompt, const QString& def) const {
    return prompts_.prompt ? prompts_.prompt(prompt, def) : QString();
}

bool ArenaContext::IsController(Int16 cid, bool showMessage) const {
    // A card id left over from before a reset names no card: nothing to act on.
    if (!table_.IsValidCid(cid)) {
        return false;
    }
    // Control decides, not ownership: a card handed to the other player can no longer be acted on
    // here.
    if (table_.CardAt(cid).ControllerPID == table_.LocalPID) {
        return true;
    }
    if (showMessage) {
        Message(QCoreApplication::translate(
            "tabrillo::ArenaContext",
            "You are not the card's controller. You may not manipulate it."));
    }
    return false;
}

bool ArenaContext::TableActionsOn() const {
    // Everything is read afresh at each call, so callers should ask again after a dialog.
    return table_.GameMode != kModeNone && Table::IsValidPid(table_.LocalPID) &&
           !sender_.CommandsHeld() && sender_.TableActionsAvailable();
}

}  // namespace tabrillo
