// tabctl: reads and drives a running Tabrillo program over the D-Bus session bus.
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

#include "TabctlClient.h"
#include "automation/BusNames.h"
#include "common/ToolExit.h"
#include "language/Languages.h"

namespace {

using namespace tabrillo::automation;

constexpr char kProgram[] = "tabctl";

// In the user's language when printed; the command words stay as they are.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "tabctl",
    "Usage: tabctl [--name BUSNAME | --pid PID] COMMAND [ARGUMENTS]\n"
    "Reads and drives a running Tabrillo program over the D-Bus session bus.\n"
    "\n"
    "  list                     the running programs (* marks the one reached by default)\n"
    "  table [--json]           players, life, turn, the turn phase and arrows, and every\n"
    "                           location's cards (an exile once it holds one)\n"
    "  exec LINE...             run a command line as the local player would; a text holding\n"
    "                           line breaks runs as one line each\n"
    "  exec -                   run the command lines read from standard input, in order\n"
    "  card CID                 the name of card CID\n"
    "  log                      the game log\n"
    "  state                    connection and game state\n"
    "  listen PORT              wait for an internet call on PORT (0: any free port)\n"
    "  call HOST PORT           call HOST on PORT; HOST may be a whole pasted invitation\n"
    "  reply TEXT               while waiting: the reply code the caller sent back\n"
    "  modem PORT               open modem port 1-4\n"
    "  modem-connected          the modems are connected\n"
    "  solitaire NAME DECKFILE  start a solitaire game\n"
    "  headtohead NAME DECKFILE start a head-to-head game over the connection\n"
    "  cancel                   end a call or a wait that is under way\n"
    "  disconnect               end the connection\n"
    "  undo                     take back the last action of yours in this turn, as Game > Undo\n"
    "\n"
    "  --name BUSNAME           talk to the program of that bus name\n"
    "  --pid PID                talk to the program of that process id\n"
    "  -h, --help               show this text\n"
    "  --version                show the version\n"
    "\n"
    "A relative DECKFILE is taken from the folder tabctl runs in.\n"
    "Without --name or --pid, tabctl talks to "
    "org.tabrillo.Tabrillo"
    ".\n"
    "\n"
    "Exit status: 0 on success; 1 when no program answers or a call fails (a deck file that\n"
    "cannot be read among them); 2 when the command line is wrong (told before the bus is\n"
    "reached).\n");

// One buffered stream for all normal output, made on first use. Its destructor does not run when
// main leaves through _Exit, so main must flush it.
QTextStream& Out() {
    static QTextStream out(stdout);
    return out;
}

// For a wrong command line. The result is the exit status, which Run hands on to main unchanged.
int Usage(const QString& why) {
    return tabrillo::tool::Misuse(kProgram, why.toStdString());
}

// For a right command line that could not be carried out; main also uses it for every Failure
// thrown by the client.
int Fail(const QString& why) {
    return tabrillo::tool::Failure(kProgram, why.toStdString());
}

// Standard input goes to the program in batches of at most this many lines and characters,
// well inside what one ExecuteLines call takes; a longer line is refused.
constexpr int kBatchLines = 1000;
// Counted in QChar units, not bytes. One unit takes up to three bytes in UTF-8, so a full batch
// can come to about 9 MiB of text on the bus.
constexpr qsizetype kBatchChars = 3 * 1024 * 1024;
// Counted in bytes as read, without the line end.
constexpr qint64 kMaxLineBytes = 1024 * 1024;

// Lines of a text, split at CR LF, LF or CR; empty lines are left out.
QStringList SplitLines(const QString& text) {
    // All line ends become LF first, so one split serves them all: "a\r\n\r\nb\rc" gives a, b and
    // c. Lines of blanks only are not empty and are kept.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// One line runs with Execute, several with ExecuteLines, in batches.
void ExecLines(tabctl::Client& client, const QStringList& lines) {
    const QString app = QLatin1String(kApplicationInterface);
    // A text without any line makes no call at all, and the command still succeeds.
    if (lines.size() == 1) {
        client.Call(app, QStringLiteral("Execute"), {lines.first()});
    } else if (!lines.isEmpty()) {
        // The braces make the whole list one argument; without them each line would become an
        // argument of its own.
        client.Call(app, QStringLiteral("ExecuteLines"), {lines});
    }
}

// Reads and sends piece by piece, so input of any length needs only one batch in memory. Batches
// already sent have run by the time a later line or call fails.
int ExecStandardInput(tabctl::Client& client) {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        return Fail(QStringLiteral("cannot read standard input"));
    }
    QStringList batch;
    qsizetype chars = 0;
    long lineNumber = 0;
    // Sends what has gathered and starts afresh. Clearing both together keeps chars equal to the
    // total length of the lines in batch; an empty batch makes no call, so empty input reaches the
    // program not at all.
    auto send = [&] {
        if (!batch.isEmpty()) {
            client.Call(QLatin1String(kApplicationInterface), QStringLiteral("ExecuteLines"),
                        {batch});
        }
        batch.clear();
        chars = 0;
    };
    while (true) {
        // The two bytes on top leave room for CR LF after a line of exactly 1 MiB.
        const QByteArray raw = in.readLine(kMaxLineBytes + 2);
        // A blank line still holds its line end, so an empty result means that the input is over.
        if (raw.isEmpty()) {
            break;
        }
        // Blank lines count too, so the number in the message below matches the line in the user's
        // file.
        ++lineNumber;
        // A piece without a line end was either cut off by the limit or is the last line of input,
        // which may lack one; atEnd tells the two apart.
        if (!raw.endsWith('\n') && !in.atEnd()) {
            // Lines gathered but not yet sent are dropped here, and nothing after the long line is
            // read.
            return Fail(
                QStringLiteral("line %1 of standard input is longer than 1 MiB").arg(lineNumber));
        }
        // Takes off the line end and also splits at a lone CR, which readLine does not do, so one
        // piece can give no line, one or several.
        const QStringList lines = SplitLines(QString::fromUtf8(raw));
        for (const QString& line : lines) {
            // Tested before the line is added, so neither limit is passed: 2500 short lines go out
            // as 1000, 1000 and 500. A single line is at most about 1 MiB and fits into an emptied
            // batch.
            if (batch.size() == kBatchLines || chars + line.size() > kBatchChars) {
                send();
            }
            batch << line;
            chars += line.size();
        }
    }
    // The last batch is rarely full, so the loop has not sent it yet.
    send();
    return 0;
}

// Writes to value only on success. The range is that of the 16-bit integers sent over the bus:
// 32767 passes and 32768 is refused, so the later casts to qint16 lose nothing.
bool ParseInt16(const QString& text, int* value) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < -32768 || v > 32767)
        return false;
    *value = v;
    return true;
}

// Why the command and its arguments are wrong, or "" when they are right; nothing is read or
// reached for it.
QString Misuse(const QString& command, const QStringList& args) {
    // Gives an empty string for the right number of arguments, which means "no complaint" to the
    // caller, as everywhere in this function.
    auto count = [&](qsizetype n, const char* why) {
        return args.size() == n ? QString() : QString::fromUtf8(why);
    };
    int number = 0;
    if (command == QLatin1String("list"))
        return count(0, "list takes no arguments");
    if (command == QLatin1String("table")) {
        return args.isEmpty() || (args.size() == 1 && args[0] == QLatin1String("--json"))
                   ? QString()
                   : QStringLiteral("table takes only --json");
    }
    if (command == QLatin1String("exec")) {
        // A lone "-" is left to Run, which tells it from a command line.
        return args.isEmpty() ? QStringLiteral("exec needs a command line, or - for standard input")
                              : QString();
    }
    if (command == QLatin1String("card")) {
        // The parsed number is thrown away here; Run parses the same text again when it needs the
        // value.
        return args.size() == 1 && ParseInt16(args[0], &number)
                   ? QString()
                   : QStringLiteral("card needs one card id (a 16-bit number)");
    }
    if (command == QLatin1String("log"))
        return count(0, "log takes no arguments");
    if (command == QLatin1String("state"))
        return count(0, "state takes no arguments");
    // Only the number of arguments is checked. The port goes to the program as the text the user
    // typed, and the same holds for call.
    if (command == QLatin1String("listen"))
        return count(1, "listen needs a port");
    if (command == QLatin1String("call"))
        return count(2, "call needs a host and a port");
    if (command == QLatin1String("modem")) {
        return args.size() == 1 && ParseInt16(args[0], &number)
                   ? QString()
                   : QStringLiteral("modem needs a port number 1-4");
    }
    if (command == QLatin1String("modem-connected"))
        return count(0, "modem-connected takes no arguments");
    if (command == QLatin1String("solitaire") || command == QLatin1String("headtohead")) {
        return args.size() == 2 ? QString() : command + QStringLiteral(" needs a name and a deck file");
    }
    // Takes any number of arguments above zero, because a pasted code may reach tabctl split into
    // several words.
    if (command == QLatin1String("reply"))
        return args.isEmpty() ? QStringLiteral("reply needs the reply code") : QString();
    if (command == QLatin1String("cancel"))
        return count(0, "cancel takes no arguments");
    if (command == QLatin1String("disconnect"))
        return count(0, "disconnect takes no arguments");
    if (command == QLatin1String("undo"))
        return count(0, "undo takes no arguments");
    // Reached when no name above matched. A new command needs an entry here and a branch of its
    // own in Run, since Run takes whatever is left at its end for disconnect.
    return QStringLiteral("unknown command '") + command + QLatin1Char('\'');
}

// Works in a fixed order: options, then the command and its arguments, then the bus, then the
// program. A wrong command line is thus reported even where no bus can be reached.
int Run(QStringList args) {
    QString service = QLatin1String(kServiceName);
    bool chosen = false;
    // Stops at the first word without a dash, so later dashes belong to the command, as in "table
    // --json" or "exec -". When --name and --pid are both given, the last one wins.
    while (!args.isEmpty() && args.first().startsWith(QLatin1Char('-'))) {
        const QString option = args.takeFirst();
        // Answered on the spot, before the rest of the line is looked at and without the bus.
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            Out() << QCoreApplication::translate("tabctl", kUsage);
            return 0;
        }
        if (option == QLatin1String("--version"))
            return tabrillo::tool::Version(kProgram);
        if (option != QLatin1String("--name") && option != QLatin1String("--pid"))
            return Usage(QStringLiteral("unknown option '") + option + QLatin1Char('\''));
        if (args.isEmpty())
            return Usage(option + QStringLiteral(" needs a value"));
        const QString value = args.takeFirst();
        if (option == QLatin1String("--name")) {
            service = value;
        } else {
            // toUInt refuses signs, words and numbers that are too large; 0 converts but is no
            // process id, so it is refused separately.
            bool ok = false;
            const uint pid = value.toUInt(&ok);
            if (!ok || pid == 0)
                return Usage(QStringLiteral("not a process id: ") + value);
            // Process 4321 is reached under the common prefix followed by "p4321". Whether such a
            // program runs is found out further down.
            service = QLatin1String(kServicePrefix) + QStringLiteral("p%1").arg(pid);
        }
        chosen = true;
    }
    if (args.isEmpty())
        return Usage(QStringLiteral("no command given"));
    const QString command = args.takeFirst();
    if (const QString why = Misuse(command, args); !why.isEmpty())
        return Usage(why);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return Fail(QStringLiteral("cannot reach the D-Bus session bus (") +
                    bus.lastError().message() + QStringLiteral(")"));
    }

    // Handled before the check for a running service, since it asks the daemon about every program
    // and needs no single one to answer.
    if (command == QLatin1String("list")) {
        const auto programs = tabctl::ListPrograms(bus);
        // No program at all counts as a failure, so a script can test the exit status without
        // reading the output.
        if (programs.isEmpty())
            return Fail(QStringLiteral("no Tabrillo program is running"));
        for (const auto& p : programs) {
            Out() << p.name << " pid " << p.pid << (p.isDefault ? " *" : "") << "\n";
        }
        return 0;
    }

    // Asked first so that the user gets a plain sentence instead of a D-Bus error from the first
    // call. The wording depends on whether the user named a program or took the default.
    if (!bus.interface()->isServiceRegistered(service).value()) {
        return Fail(chosen ? QStringLiteral("no Tabrillo program answers as ") + service
                           : QStringLiteral("no Tabrillo program is running"));
    }
    tabctl::Client client(bus, service);
    const QString app = QLatin1String(kApplicationInterface);
    const QString control = QLatin1String(kControlInterface);

    if (command == QLatin1String("table")) {
        // Misuse has let through either nothing or --json, so having an argument is enough to
        // know.
        const bool json = !args.isEmpty();
        // The table is complete before anything is printed, so a failure halfway leaves no partial
        // output.
        const QJsonObject table = client.Table();
        Out() << (json ? QString::fromUtf8(QJsonDocument(table).toJson(QJsonDocument::Indented))
                       : tabctl::TableText(table));
        return 0;
    }
    if (command == QLatin1String("exec")) {
        // Only a "-" standing alone means standard input; "exec - x" runs the line "- x".
        if (args.size() == 1 && args.first() == QLatin1String("-"))
            return ExecStandardInput(client);
        // The shell splits an unquoted line into words; joining them with single spaces makes one
        // line again. A line break inside an argument still splits it into several.
        ExecLines(client, SplitLines(args.join(QLatin1Char(' '))));
        return 0;
    }
    if (command == QLatin1String("card")) {
        int cid = 0;
        // The result can be ignored because Misuse has already accepted the same text.
        ParseInt16(args.first(), &cid);
        const auto name = client.CardName(cid);
        // No value means that there is no such card, which is a failure. An empty name is a card
        // whose face is not shown, and it prints below with its id alone.
        if (!name)
            return Fail(QStringLiteral("no card with id %1").arg(cid));
        Out() << cid;
        if (!name->isEmpty())
            Out() << " " << *name;
        // Costs one more call only: the view already points at this card from reading its name.
        if (client.CardFaceDown(cid))
            Out() << " (face down)";
        Out() << "\n";
        return 0;
    }
    if (command == QLatin1String("log")) {
        QString log = client.Call(control, QStringLiteral("Log")).toString();
        // Ends the log with a line break if it lacks one; an empty log prints nothing, not even a
        // blank line.
        if (!log.isEmpty() && !log.endsWith(QLatin1Char('\n')))
            log += QLatin1Char('\n');
        Out() << log;
        return 0;
    }
    if (command == QLatin1String("state")) {
        // Each name is a property of the control interface, read with a call of its own and
        // printed in this order. Numbers and booleans become text through toString, so they need
        // no case of their own.
        for (const char* name :
             {"ConnectType", "ConnectionText", "ConnectStatus", "ListenPort", "Invitation",
              "PortMapping", "RouteStatus", "SetupBusy", "SetupStatus", "LastMessage", "GameMode",
              "TurnNumber", "CardCount", "CommErrorCount", "Held", "LinkStatus", "Peer",
              "Extensions"}) {
            // A value of several lines (an invitation with its code) goes on indented.
            QString value = client.Property(control, QLatin1String(name)).toString();
            // Two lines "a" and "b" print as "Invitation: a" with "b" indented by four blanks
            // below, so only a new property starts at the left edge.
            value.replace(QLatin1Char('\n'), QLatin1String("\n    "));
            Out() << name << ": " << value << "\n";
        }
        // Code and WhereToCall are string lists. toString on a list of several entries gives an
        // empty string, so they cannot join the loop above.
        Out() << "Code:\n";
        for (const QString& line : client.Property(control, QStringLiteral("Code")).toStringList())
            Out() << "  " << line << "\n";
        // One address a line, best first, under its heading.
        Out() << "WhereToCall:\n";
        for (const QString& line :
             client.Property(control, QStringLiteral("WhereToCall")).toStringList()) {
            Out() << "  " << line << "\n";
        }
        return 0;
    }
    if (command == QLatin1String("listen")) {
        client.Call(control, QStringLiteral("Listen"), {args[0]});
        // Read back from the program instead of repeating the argument, because port 0 leaves the
        // choice of port to it.
        Out() << "listening on port "
              << client.Property(control, QStringLiteral("ListenPort")).toInt() << "\n";
        return 0;
    }
    if (command == QLatin1String("call")) {
        client.Call(control, QStringLiteral("Call"), {args[0], args[1]});
        return 0;
    }
    if (command == QLatin1String("modem")) {
        int port = 0;
        // Misuse has already checked the number, so it fits the 16-bit argument below.
        ParseInt16(args.first(), &port);
        client.Call(control, QStringLiteral("OpenModem"),
                    {QVariant::fromValue(static_cast<qint16>(port))});
        return 0;
    }
    if (command == QLatin1String("modem-connected")) {
        client.Call(control, QStringLiteral("ModemConnected"));
        return 0;
    }
    if (command == QLatin1String("solitaire") || command == QLatin1String("headtohead")) {
        // The program resolves nothing against its own folder: the path goes absolute, from here.
        const QString deck = args[1].isEmpty() ? args[1] : QFileInfo(args[1]).absoluteFilePath();
        // The two commands take the same arguments and differ only in the method called. An empty
        // deck path goes out as it is, so that it is not turned into a path made from this folder.
        client.Call(control,
                    command == QLatin1String("solitaire") ? QStringLiteral("StartSolitaire")
                                                          : QStringLiteral("StartHeadToHead"),
                    {args[0], deck});
        return 0;
    }
    if (command == QLatin1String("reply")) {
        // Joined with line breaks, not blanks as for exec, so each argument becomes a line of the
        // reply.
        client.Call(control, QStringLiteral("Reply"), {args.join(QLatin1Char('\n'))});
        return 0;
    }
    if (command == QLatin1String("cancel")) {
        client.Call(control, QStringLiteral("CancelConnect"));
        return 0;
    }
    if (command == QLatin1String("undo")) {
        client.Call(control, QStringLiteral("Undo"));
        return 0;
    }
    // disconnect
    client.Call(control, QStringLiteral("Disconnect"));
    // The program answered without an error; had it not, Failure would have left Run before this
    // point.
    return 0;
}

}  // namespace

// The application object comes first, since both the argument list and Qt's D-Bus support rely on
// it.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The help in the system's language, as the program speaks it.
    tabrillo::LanguageSetup language;
    // The translation must be in place before Run, which looks up the help text at the moment it
    // prints it.
    const QString folder = tabrillo::ProgramTranslationsFolder();
    language.Install(
        tabrillo::ChooseLanguage(QString(), QString(), tabrillo::SpokenLanguages(folder)).code,
        folder, false, nullptr);
    // The first entry is the program's own path; Run expects only what the user typed after it.
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    int code = 0;
    try {
        // Failures thrown while talking to the bus, however deep, end up in the handler below, so
        // the commands in Run need no error handling of their own.
        code = Run(args);
    } catch (const tabctl::Failure& failure) {
        code = Fail(failure.message);
    }
    // Leave without tearing down Qt's globals: the bus thread can still be delivering a signal
    // then, and would print a warning about a type that no longer exists.
    Out().flush();
    // _Exit flushes nothing. The flush above moves the text from Qt's stream into stdio, and this
    // one moves it from there to the system; in the other order, or without either, output could
    // be lost.
    std::fflush(nullptr);
    std::_Exit(code);
}
