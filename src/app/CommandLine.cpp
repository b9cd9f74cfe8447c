/*
 * Turns the argument list into a StartRequest: either an exit status with the text to print, or a
 * language and at most one checked file to open. ParseCommandLine applies the size bounds, lets
 * Qt's parser split the arguments, answers help and version, and only then looks at the file.
 * Nothing is printed here and the program is not ended, so the caller must look at exitStatus
 * before the other fields. LanguageArgument scans the raw list by itself and shares no state with
 * the parse.
 */
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace tabrillo {

namespace {

const QString kLang = QStringLiteral("lang");

// Every option the program takes; the help text is made from this list.
QList<QCommandLineOption> Options() {
    // Built anew on each call, so the descriptions come in whatever language is installed by then.
    // The two extension options are declared so that the parser accepts them and the help lists
    // them; ParseCommandLine does not look at their values.
    return {
        {{QStringLiteral("h"), QStringLiteral("help")},
         QCoreApplication::translate("tabrillo::CommandLine", "Show this help and exit.")},
        {{QStringLiteral("v"), QStringLiteral("version")},
         QCoreApplication::translate("tabrillo::CommandLine", "Show the version and exit.")},
        {kLang,
         QCoreApplication::translate("tabrillo::CommandLine",
                                     "Speak LANG (de, en, es, fr), whatever the system and the "
                                     "settings say."),
         QCoreApplication::translate("tabrillo::CommandLine", "LANG")},
        // Read by the program itself, in argument order (see ExtensionsAtStartup).
        {QStringLiteral("extensions"),
         QCoreApplication::translate("tabrillo::CommandLine",
                                     "Extensions to offer: all, none, names, -name."),
         QCoreApplication::translate("tabrillo::CommandLine", "LIST")},
        {QStringLiteral("no-extensions"),
         QCoreApplication::translate("tabrillo::CommandLine",
                                     "Offer none: talk as a plain program.")},
    };
}

QString HelpText(const QList<QCommandLineOption>& options) {
    QString text = QCoreApplication::translate("tabrillo::CommandLine",
        "Usage: tabrillo [OPTION]... [FILE]\n"
        "Tabrillo, a table for a collectible fantasy card game: two players at their own\n"
        "computers, over the internet or a modem line, or one player alone.\n"
        "\n"
        "FILE is a deck file (.dec), which opens in the deck editor, or a game record\n"
        "(.tabrec), which opens in a replay window.\n"
        "\n"
        "Options:\n");
    for (const QCommandLineOption& option : options) {
        QStringList names;
        for (const QString& name : option.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString left = QStringLiteral("  ") + names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            left += QLatin1Char(' ') + option.valueName();
        // Padding never cuts: "  -h, --help" has 12 characters and is filled up to 24, while a
        // left part longer than that only pushes its own description to the right.
        text +=
            left.leftJustified(24) + QLatin1Char(' ') + option.description() + QLatin1Char('\n');
    }
    text += QCoreApplication::translate("tabrillo::CommandLine",
        "\n"
        "Environment:\n"
        "  TABRILLO_EXTENSIONS=LIST     as --extensions=LIST, unless an option says otherwise\n"
        "  TABRILLO_PORT_MAPPING=0      never ask the home router to open the listening port\n"
        "  TABRILLO_COMM1..TABRILLO_COMM4  the devices of modem ports 1 to 4\n"
        "                               (/dev/ttyS0../dev/ttyS3)\n"
        "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  the language, unless --lang or the settings\n"
        "                               choose one\n"
        "\n"
        "Exit status: 0 when the window was closed, 1 when a file cannot be used, 2 when the\n"
        "command line is wrong.\n");
    return text;
}

StartRequest Ends(int status, const QString& error, const QString& output = {}) {
    StartRequest request;
    request.exitStatus = status;
    request.error = error;
    request.output = output;
    return request;
}

StartRequest UsageError(const QString& why) {
    return Ends(kExitUsage, QStringLiteral("tabrillo: ") + why + QLatin1Char('\n') +
                                QCoreApplication::translate("tabrillo::CommandLine", "Try 'tabrillo --help' for more information.") +
                                QLatin1Char('\n'));
}

StartRequest FileError(const QString& path, const QString& why) {
    // Both places are filled in one call, so a path that itself contains %2 is kept as typed; two
    // chained arg calls would put the reason into the path.
    return Ends(kExitFailure, QStringLiteral("tabrillo: %1: %2\n").arg(path, why));
}

// A deck or a game record, checked and told apart.
StartRequest ForFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return FileError(path, QCoreApplication::translate("tabrillo::CommandLine", "no such file"));
    // This comes before the open because opening a named pipe for reading can wait for a writer.
    if (!info.isFile())
        return FileError(path, QCoreApplication::translate("tabrillo::CommandLine", "not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileError(path, QCoreApplication::translate("tabrillo::CommandLine", "cannot be read (%1)").arg(file.errorString()));
    const QByteArray magic(kRecordMagic);
    // The content is asked first, so a record renamed to .dec is still a record. A file shorter
    // than the magic gives fewer bytes, fails the comparison and is judged by its suffix.
    const bool record = file.read(magic.size()) == magic ||
                        info.suffix().compare(QLatin1String("tabrec"), Qt::CaseInsensitive) == 0;
    const qint64 limit = record ? kMaxRecordFileBytes : static_cast<qint64>(kMaxDeckFileBytes);
    if (info.size() > limit) {
        return FileError(path, (record ? QCoreApplication::translate("tabrillo::CommandLine", "a game record larger than %1 MiB is not read")
                                       : QCoreApplication::translate("tabrillo::CommandLine", "a deck file larger than %1 MiB is not read"))
                                    .arg(limit / (1024 * 1024)));
    }
    // Only the path is handed on, made absolute so that it still names the same file if the
    // working directory changes.
    StartRequest request;
    (record ? request.recordFile : request.deckFile) = info.absoluteFilePath();
    return request;
}

}  // namespace

// The order decides which answer wins: an unknown option is refused even beside --help, --help
// beats --version, and both are answered before named files are counted or touched.
StartRequest ParseCommandLine(const QStringList& arguments) {
    // The program's own name comes first and is no argument.
    if (arguments.size() - 1 > kMaxArguments)
        return UsageError(QCoreApplication::translate("tabrillo::CommandLine", "too many arguments"));
    for (const QString& argument : arguments) {
        if (argument.size() > kMaxArgumentLength) {
            return UsageError(
                QCoreApplication::translate("tabrillo::CommandLine", "an argument is longer than %1 characters").arg(kMaxArgumentLength));
        }
    }
    const QList<QCommandLineOption> options = Options();
    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options);
    parser.addPositionalArgument(QStringLiteral("file"), QString(), QStringLiteral("[FILE]"));
    // parse only reports failure, where process would print the message and exit by itself.
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        return Ends(0, QString(), HelpText(options));
    if (parser.isSet(QStringLiteral("version")))
        return Ends(0, QString(), QStringLiteral("tabrillo " TABRILLO_VERSION "\n"));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return UsageError(QCoreApplication::translate("tabrillo::CommandLine", "one file at most, not %1").arg(files.size()));
    StartRequest request = files.isEmpty() ? StartRequest{} : ForFile(files.first());
    // Also set on a request that already carries a file error. For a repeated option Qt gives the
    // last value, as LanguageArgument does.
    request.language = parser.value(kLang);
    return request;
}

// A later match overwrites an earlier one: "--lang de --lang=fr" sets de at the first argument,
// passes over the word de, then takes mid(7) of the third and returns fr.
QString LanguageArgument(const QStringList& arguments) {
    QString language;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // After a bare -- the rest are file names, so a --lang there must not count.
        if (a == QLatin1String("--"))
            break;
        for (const QString& prefix : {QStringLiteral("--lang"), QStringLiteral("-lang")}) {
            // The bound keeps a trailing --lang from reading past the end; the language found so
            // far then stays.
            if (a == prefix && i + 1 < arguments.size())
                language = arguments[i + 1];
            else if (a.startsWith(prefix + QLatin1Char('=')))
                language = a.mid(prefix.size() + 1);
        }
    }
    return language;
}

}  // namespace tabrillo
