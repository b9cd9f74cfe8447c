/*
 * Answers D-Bus calls with readings of the live table and passes command lines on to the router. A
 * command first has its text checked, then whether a lost link holds the game, then whether the
 * peer takes table actions, and only then reaches SendCommand. Refusals share one helper that
 * sends the error reply but does not end the call, so the calling method must still return. The
 * location and player readings check their numbers before indexing the table and answer bad ones
 * with 0, -1 or an empty value, not an error.
 */
#include "automation/Application.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <vector>

#include "automation/BusNames.h"
#include "automation/CardViewRegistry.h"
#include "comms/Router.h"
#include "core/table/Display.h"
#include "core/table/Table.h"
#include "core/table/TableActions.h"
#include "ui/common/ByteText.h"

namespace tabrillo::automation {

Application::Application(Table& table, Router& router, CardViewRegistry& views, QObject* parent)
    : QObject(parent), table_(table), router_(router), views_(views) {}

// An error reply needs a bus message to answer, so a direct C++ call gets only the early return or
// the fallback value. Once the error is sent, Qt D-Bus ignores what the slot returns.
void Application::Fail(const char* errorName, const QString& text) {
    if (calledFromDBus())
        sendErrorReply(QLatin1String(errorName), text);
}

void Application::Execute(const QString& cmd) {
    if (cmd.contains(QLatin1Char('\r')) || cmd.contains(QLatin1Char('\n'))) {
        Fail(kErrorInvalidArgs, QStringLiteral("A command line cannot hold a line break"));
        return;
    }
    if (RefusedWhileHeld())
        return;
    const std::string line = ToBytes(cmd);
    if (RefusedNotOffered(line))
        return;
    router_.SendCommand(line, LineOrigin::Automation);
}

bool Application::RefusedNotOffered(const std::string& line, int number) {
    if (router_.TableActionsAvailable() || !IsTableActionLine(line))
        return false;
    const QString text = QStringLiteral("The opponent's program does not offer table actions");
    // Batch lines are numbered from 1, which leaves 0 free to mean a single command with no line
    // prefix.
    Fail(kErrorNotOffered, number > 0 ? QStringLiteral("Line %1: %2").arg(number).arg(text) : text);
    return true;
}

bool Application::RefusedWhileHeld() {
    if (!router_.CommandsHeld())
        return false;
    Fail(kErrorHeld, QStringLiteral("The connection to the opponent is lost; the table is held "
                                    "until the game is resumed"));
    return true;
}

void Application::ExecuteLines(const QStringList& lines) {
    // A batch runs in one go on the GUI thread; its bounds keep that short.
    if (lines.size() > kMaxBatchLines) {
        Fail(kErrorInvalidArgs, QStringLiteral("At most %1 lines in one call, not %2")
                                    .arg(kMaxBatchLines)
                                    .arg(lines.size()));
        return;
    }
    qsizetype chars = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'))) {
            Fail(kErrorInvalidArgs,
                 QStringLiteral("Line %1: a command line cannot hold a line break").arg(i + 1));
            return;
        }
        chars += line.size();
    }
    // The total counts UTF-16 units, not bytes, and the bound is inclusive: 4,194,304 pass and one
    // more is refused.
    if (chars > kMaxBatchChars) {
        Fail(kErrorInvalidArgs, QStringLiteral("At most %1 characters in one call, not %2")
                                    .arg(kMaxBatchChars)
                                    .arg(chars));
        return;
    }
    if (RefusedWhileHeld())
        return;
    std::vector<std::string> bytes;
    bytes.reserve(static_cast<size_t>(lines.size()));
    for (const QString& line : lines) {
        bytes.push_back(ToBytes(line));
        if (RefusedNotOffered(bytes.back(), static_cast<int>(bytes.size())))
            return;
    }
    // The batch runs as a burst from the peer does: the window shows the log, the lists and the
    // status once, at its end, however many lines it held.
    DisplayBatch batch(table_.Display());
    for (const std::string& line : bytes) {
        router_.SendCommand(line, LineOrigin::Automation);
    }
}

qint16 Application::LocalPID() const {
    return table_.LocalPID;
}
qint16 Application::RemotePID() const {
    return table_.RemotePID;
}

QDBusVariant Application::GetLID(qint16 pid, qint16 Loc) {
    // Computed as int, so the range check sees the true result before narrowing: pid 1 with Loc 2
    // gives 2, while pid 11000 with Loc 0 gives 33001 and is refused.
    const int lid = 3 * pid - Loc + 1;
    if (lid < -32768 || lid > 32767) {
        Fail(kErrorOverflow,
             QStringLiteral("3 x %1 - %2 + 1 does not fit 16 bits").arg(pid).arg(Loc));
        return QDBusVariant(QVariant::fromValue<qint16>(0));
    }
    // The cast makes the variant carry a 16-bit integer; without it the client would receive a
    // 32-bit one.
    return QDBusVariant(QVariant::fromValue(static_cast<qint16>(lid)));
}

qint16 Application::LocCardsCount(qint16 lid) const {
    if (lid < 0 || lid >= kLocationCount)
        return 0;
    return static_cast<qint16>(table_.Location(lid).size());
}

qint16 Application::LocCardsCID(qint16 lid, qint16 ndx) const {
    if (lid < 0 || lid >= kLocationCount)
        return -1;
    const auto& cards = table_.Location(lid);
    // Positions count from 1: with three cards, 3 reads cards[2], and 0 or 4 gives -1. Testing for
    // less than 1 first keeps a negative number out of the unsigned cast.
    if (ndx < 1 || static_cast<size_t>(ndx) > cards.size())
        return -1;
    return cards[static_cast<size_t>(ndx - 1)];
}

bool Application::ValidPid(int pid) const {
    // The range test must come first, as it guards the index. A seat with an empty name counts as
    // no player.
    return Table::IsValidPid(pid) && !table_.Players[static_cast<size_t>(pid)].Name.empty();
}

QString Application::PlayerNames(qint16 pid) const {
    return ValidPid(pid) ? FromBytes(table_.Players[static_cast<size_t>(pid)].Name) : QString();
}

qint16 Application::PlayerLife(qint16 pid) const {
    return ValidPid(pid) ? table_.Players[static_cast<size_t>(pid)].Life : qint16(-1);
}

CounterMap Application::PlayerCounters(qint16 pid) const {
    return ValidPid(pid) ? ToCounterMap(table_.Players[static_cast<size_t>(pid)].Counters)
                         : CounterMap();
}

qint16 Application::Phase() const {
    return table_.PhasesShown ? table_.Phase : qint16(-1);
}

QStringList Application::Arrows() const {
    QStringList out;
    for (const Arrow& a : table_.Arrows) {
        // The arrow line without its word.
        out << QString::fromStdString(ArrowLine(a)).section(QLatin1Char(' '), 1);
    }
    return out;
}

QDBusObjectPath Application::CreateCardView() {
    // A direct (non-bus) caller owns nothing that could leave the bus; its views stay.
    const QString owner = calledFromDBus() ? message().service() : QString();
    const QString path = views_.Create(owner);
    if (path.isEmpty()) {
        Fail(kErrorFailed, QStringLiteral("The card view could not be registered"));
        // D-Bus allows no empty object path, so the failure branch returns the root path as a
        // well-formed filler.
        return QDBusObjectPath(QStringLiteral("/"));
    }
    return QDBusObjectPath(path);
}

}  // namespace tabrillo::automation
