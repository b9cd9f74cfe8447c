#pragma once

#include <QString>
#include <functional>
#include <string>

#include "core/table/Sender.h"
#include "core/table/Table.h"
#include "core/table/Types.h"

namespace tabrillo {

// What the table window's parts share: the table they read, the sender every action goes to as
// a command line, and the way they speak to the user. The parts never change the table
// themselves. table and sender must outlive every part handed this context.
class ArenaContext {
  public:
    // A message box and a one-line prompt (empty when cancelled); the window's hooks.
    struct Prompts {
        std::function<void(const QString& text)> message;
        std::function<QString(const QString& prompt, const QString& def)> prompt;
    };

    ArenaContext(Table& table, ICommandSender& sender, Prompts prompts)
        : table_(table), sender_(sender), prompts_(std::move(prompts)) {}
    ArenaContext(const ArenaContext&) = delete;
    ArenaContext& operator=(const ArenaContext&) = delete;

    Table& table() const { return table_; }
    ICommandSender& sender() const { return sender_; }

    void Send(const std::string& line) const { sender_.SendCommand(line); }
    void Message(const QString& text) const;
    QString Prompt(const QString& prompt, const QString& def) const;

    // Whether the local player controls card cid (false for an id that names no card); when not,
    // and showMessage is set, the user is told so.
    bool IsController(Int16 cid, bool showMessage = true) const;
    // A game is on, not held by a lost link, and the peer (if any) takes table actions.
    bool TableActionsOn() const;

  private:
    Table& table_;
    ICommandSender& sender_;
    Prompts prompts_;
};

}  // namespace tabrillo
