/*
 * Stands in for the dialogs behind the control interface. Each action is turned into one line of
 * text, its name followed by its arguments, and passed to Record, which stores it and returns the
 * preset answer. The state getters return constants, so they do not change with the actions.
 */
#pragma once

#include <QStringList>

#include "automation/ControlBackend.h"

namespace tabrillo::automation::test {

// Records the dialog actions asked for and answers with the message set for each.
class FakeBackend : public IControlBackend {
  public:
    QString Listen(const QString& port) override { return Record("Listen " + port); }
    QString Call(const QString& host, const QString& port) override {
        return Record("Call " + host + " " + port);
    }
    QString CancelConnect() override { return Record("CancelConnect"); }
    QString OpenModem(int port) override { return Record("OpenModem " + QString::number(port)); }
    QString ModemConnected() override { return Record("ModemConnected"); }
    QString StartSolitaire(const QString& name, const QString& deck) override {
        return Record("StartSolitaire " + name + " " + deck);
    }
    QString StartHeadToHead(const QString& name, const QString& deck) override {
        return Record("StartHeadToHead " + name + " " + deck);
    }
    // Returns nothing, so a preset answer is dropped here and a test cannot make this action fail.
    void CancelNewGame() override { Record("CancelNewGame"); }
    QString Disconnect() override { return Record("Disconnect"); }
    QString ConnectStatus() const override { return QStringLiteral("Listening..."); }
    int ListenPort() const override { return 41234; }
    QString SetupStatus() const override { return QStringLiteral("Handshaking..."); }
    QString LastMessage() const override { return QStringLiteral("You are the first player."); }
    bool SetupBusy() const override { return true; }
    QString LogText() const override { return QStringLiteral("@ Ann draws a card.\r\n"); }

    // The action is stored even when the answer is a failure text. The same answer serves every
    // later action until a test changes it.
    QString Record(const QString& action) {
        actions << action;
        return answer;
    }
    // Kept in call order and not cleared between calls, so a test compares against everything
    // since the object was made.
    QStringList actions;
    QString answer;  // "" succeeds
};

}  // namespace tabrillo::automation::test
