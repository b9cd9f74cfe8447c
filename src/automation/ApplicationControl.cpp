// The org.tabrillo.Control1 half of Application.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>

#include "automation/Application.h"
#include "automation/BusNames.h"
#include "automation/ControlBackend.h"
#include "comms/FairChance.h"
#include "comms/Router.h"
#include "core/table/Table.h"
#include "core/table/TableDump.h"
#include "ui/common/ByteText.h"

namespace tabrillo::automation {

// A connect type other than internet or modem, known or not, reads as not connected, so the text
// is never empty.
QString ConnectionTextFor(int connectType) {
    switch (connectType) {
        case kConnectInternet:
            return QStringLiteral("Connected via internet");
        case kConnectModem:
            return QStringLiteral("Connected via modem");
        default:
            return QStringLiteral("Currently not connected");
    }
}

// Gate for the calls that cannot work without a backend. On false the error has already been
// raised through Fail, so a caller only has to return and must not report a second one.
bool Application::HaveControl() {
    if (control_ != nullptr)
        return true;
    Fail(kErrorNotAvailable, QStringLiteral("This program offers no dialog control"));
    return false;
}

// The backend answers an action with the message its dialog would show, or with an empty string
// when the action is under way. Only a non-empty message becomes an error, passed on word for
// word.
void Application::FailIfSet(const QString& message) {
    if (!message.isEmpty())
        Fail(kErrorFailed, message);
}

// No error here means only that the wait has begun, since the backend must return at once. A
// client follows the progress through ConnectStatus, ListenPort and ConnectType.
void Application::Listen(const QString& port) {
    if (HaveControl())
        FailIfSet(control_->Listen(port));
}

void Application::Call(const QString& host, const QString& port) {
    if (HaveControl())
        FailIfSet(control_->Call(host, port));
}

void Application::CancelConnect() {
    if (HaveControl())
        FailIfSet(control_->CancelConnect());
}

void Application::Reply(const QString& text) {
    if (HaveControl())
        FailIfSet(control_->Reply(text));
}

// The backend is checked before the number, so with no backend even port 9 is answered with
// kErrorNotAvailable rather than kErrorInvalidArgs.
void Application::OpenModem(qint16 port) {
    if (!HaveControl())
        return;
    // The dialog asks again for a number outside 1..4; a caller gets told instead.
    if (port < 1 || port > 4) {
        Fail(kErrorInvalidArgs, QStringLiteral("The comm port must be 1 to 4"));
        return;
    }
    FailIfSet(control_->OpenModem(port));
}

void Application::ModemConnected() {
    if (HaveControl())
        FailIfSet(control_->ModemConnected());
}

// Returns true when the backend may be given this name; otherwise raises one error and returns
// false. For example, "decks/a.txt" fails as kErrorInvalidArgs because it is relative, while an
// absolute path that is missing or names a folder fails as kErrorFailed.
bool Application::UsableDeckFile(const QString& deckFile) {
    // An empty name is the dialog's to refuse ("Open a deck first.").
    if (deckFile.isEmpty())
        return true;
    // The caller's working folder is not this program's, so a relative path would name another
    // file or none.
    const QFileInfo file(deckFile);
    if (file.isRelative()) {
        Fail(kErrorInvalidArgs,
             QStringLiteral("The deck file must be given by its absolute path: ") + deckFile);
        return false;
    }
    // Tested before isFile(), which is false for a missing path too and would report it as "not a
    // file".
    if (!file.exists()) {
        Fail(kErrorFailed, QStringLiteral("The deck file does not exist: ") + deckFile);
        return false;
    }
    if (!file.isFile()) {
        Fail(kErrorFailed, QStringLiteral("The deck file is not a file: ") + deckFile);
        return false;
    }
    return true;
}

// The order of the two tests matters: the deck is looked at only once a backend is known to exist,
// so a call raises at most one error.
void Application::StartSolitaire(const QString& name, const QString& deckFile) {
    if (HaveControl() && UsableDeckFile(deckFile))
        FailIfSet(control_->StartSolitaire(name, deckFile));
}

void Application::StartHeadToHead(const QString& name, const QString& deckFile) {
    if (HaveControl() && UsableDeckFile(deckFile))
        FailIfSet(control_->StartHeadToHead(name, deckFile));
}

// The backend returns no message here, so a client is not told whether a setup was running;
// SetupBusy answers that beforehand.
void Application::CancelNewGame() {
    if (HaveControl())
        control_->CancelNewGame();
}

// Works without a backend too, hence no HaveControl. The backend can refuse with a message, for
// instance when nothing is connected; the direct router path raises no error of its own.
void Application::Disconnect() {
    if (control_ != nullptr) {
        FailIfSet(control_->Disconnect());
    } else {
        router_.Disconnect();
    }
}

qint16 Application::ConnectType() const {
    return router_.ConnectType();
}
QString Application::ConnectionText() const {
    return ConnectionTextFor(router_.ConnectType());
}
// With no backend this read and its neighbours give an empty value instead of an error, so a
// client can poll them in any program.
QString Application::ConnectStatus() const {
    return control_ ? control_->ConnectStatus() : QString();
}
// The result is unsigned because ports run to 65535: 40000 fits a ushort but would turn negative
// in a qint16. 0 means no wait is listening.
ushort Application::ListenPort() const {
    return control_ ? static_cast<ushort>(control_->ListenPort()) : ushort(0);
}
QStringList Application::WhereToCall() const {
    return control_ ? control_->WhereToCall() : QStringList();
}
QString Application::Invitation() const {
    return control_ ? control_->Invitation() : QString();
}
QString Application::PortMapping() const {
    return control_ ? control_->PortMapping() : QString();
}
QStringList Application::Code() const {
    return control_ ? control_->Code() : QStringList();
}
QString Application::RouteStatus() const {
    return control_ ? control_->RouteStatus() : QString();
}
QString Application::LastMessage() const {
    return control_ ? control_->LastMessage() : QString();
}
QString Application::SetupStatus() const {
    return control_ ? control_->SetupStatus() : QString();
}
bool Application::SetupBusy() const {
    return control_ && control_->SetupBusy();
}
qint16 Application::GameMode() const {
    return table_.GameMode;
}
qint16 Application::TurnNumber() const {
    return table_.TurnNumber;
}
qint16 Application::CardCount() const {
    return static_cast<qint16>(table_.CardCount());
}
int Application::CommErrorCount() const {
    return router_.CommErrorCount;
}

bool Application::Held() const {
    return router_.CommandsHeld();
}
// Unlike PeerText, the link state has a second source: with no backend the router's own text is
// used.
QString Application::LinkStatus() const {
    return control_ ? control_->LinkStatus() : FromBytes(router_.LinkStatus());
}
QString Application::Peer() const {
    return control_ ? control_->PeerText() : QString();
}
QString Application::Extensions() const {
    return FromBytes(router_.ActiveExtensions().Names());
}
bool Application::Drawing() const {
    return router_.Chance().Waiting();
}

void Application::Undo() {
    if (HaveControl())
        FailIfSet(control_->Undo());
}

// The switch has no default, so a compiler can warn when a new state is left out. Agreeing leaves
// the switch for the final return.
QString Application::Tables() const {
    switch (router_.Check().state()) {
        case TableCheck::State::Agreeing:
            break;
        case TableCheck::State::Comparing:
            return QStringLiteral("comparing");
        case TableCheck::State::Differ:
            return QStringLiteral("differ");
        case TableCheck::State::Offering:
            return QStringLiteral("offering");
        case TableCheck::State::Offered:
            return QStringLiteral("offered");
    }
    return QStringLiteral("agree");
}

// Offered is accepted as well as Differ, so this side may answer the opponent's offer with its own
// table. While its own offer is out (Offering), a second one is refused.
void Application::OfferTable() {
    const auto s = router_.Check().state();
    if (s != TableCheck::State::Differ && s != TableCheck::State::Offered)
        return Fail(kErrorFailed, QStringLiteral("The two tables do not differ."));
    router_.OfferOwnTable();
}

// Only the Offered state has a table from the opponent to take, so the state is checked before the
// router is asked to act.
void Application::TakeTable() {
    if (router_.Check().state() != TableCheck::State::Offered)
        return Fail(kErrorFailed, QStringLiteral("The opponent has offered no table."));
    router_.TakeOfferedTable();
}

void Application::RefuseTable() {
    if (router_.Check().state() != TableCheck::State::Offered)
        return Fail(kErrorFailed, QStringLiteral("The opponent has offered no table."));
    router_.RefuseOfferedTable();
}

// Asks the table check's Held(), not a particular state, and not the router's CommandsHeld() that
// Application::Held reports.
void Application::GiveUpGame() {
    if (!router_.Check().Held())
        return Fail(kErrorFailed, QStringLiteral("The two tables do not differ."));
    router_.GiveUpDifferingGame();
}

// Raises an error without a backend, unlike the status reads above, so a client can tell "no log
// here" from a log that is still empty.
QString Application::Log() {
    if (!HaveControl())
        return {};
    return control_->LogText();
}

QString Application::Dump() const {
    return FromBytes(CanonicalDump(table_, false, false));
}

}  // namespace tabrillo::automation
