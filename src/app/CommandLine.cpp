#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

namespace tabrillo {

namespace {

const QString kTryHelp = QStringLiteral("Try 'tabrillo --help' for more information.\n");

// Every option the program takes; the help text is made from this list.
QList<QCommandLineOption> Options() {
    return {
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")},
        {{QStringLiteral("v"), QStringLiteral("version")},
         QStringLiteral("Show the version and exit.")},
        // Read by the program itself, in argument order (see ExtensionsAtStartup).
        {QStringLiteral("extensions"),
         QStringLiteral("Extensions to offer: all, none, names, -name."), QStringLiteral("SPEC")},
        {QStringLiteral("no-extensions"), QStringLiteral("Offer none: talk as a plain program.")},
    };
}

QString HelpText(const QList<QCommandLineOption>& options) {
    QString text = QStringLiteral(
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
        text +=
            left.leftJustified(24) + QLatin1Char(' ') + option.description() + QLatin1Char('\n');
    }
    text += QStringLiteral(
        "\n"
        "Environment:\n"
        "  TABRILLO_EXTENSIONS=SPEC     as --extensions=SPEC, unless an option says otherwise\n"
        "  TABRILLO_PORT_MAPPING=0      never ask the home router to open the listening port\n"
        "  TABRILLO_COMM1..TABRILLO_COMM4  the devices of modem ports 1 to 4\n"
        "                               (/dev/ttyS0../dev/ttyS3)\n"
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
    return Ends(kExitUsage, QStringLiteral("tabrillo: ") + why + QLatin1Char('\n') + kTryHelp);
}

StartRequest FileError(const QString& path, const QString& why) {
    return Ends(kExitFailure, QStringLiteral("tabrillo: %1: %2\n").arg(path, why));
}

// A deck or a game record, checked and told apart.
StartRequest ForFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return FileError(path, QStringLiteral("no such file"));
    if (!info.isFile())
        return FileError(path, QStringLiteral("not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileError(path, QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    const QByteArray magic(kRecordMagic);
    const bool record = file.read(magic.size()) == magic ||
                        info.suffix().compare(QLatin1String("tabrec"), Qt::CaseInsensitive) == 0;
    const qint64 limit = record ? kMaxRecordFileBytes : static_cast<qint64>(kMaxDeckFileBytes);
    if (info.size() > limit) {
        return FileError(
            path, QStringLiteral("a %1 larger than %2 MiB is not read")
                      .arg(record ? QStringLiteral("game record") : QStringLiteral("deck file"))
                      .arg(limit / (1024 * 1024)));
    }
    StartRequest request;
    (record ? request.recordFile : request.deckFile) = info.absoluteFilePath();
    return request;
}

}  // namespace

StartRequest ParseCommandLine(const QStringList& arguments) {
    // The program's own name comes first and is no argument.
    if (arguments.size() - 1 > kMaxArguments)
        return UsageError(QStringLiteral("too many arguments"));
    for (const QString& argument : arguments) {
        if (argument.size() > kMaxArgumentLength) {
            return UsageError(
                QStringLiteral("an argument is longer than %1 characters").arg(kMaxArgumentLength));
        }
    }
    const QList<QCommandLineOption> options = Options();
    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options);
    parser.addPositionalArgument(QStringLiteral("file"), QString(), QStringLiteral("[FILE]"));
    if (!parser.parse(arguments))
        return UsageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        return Ends(0, QString(), HelpText(options));
    if (parser.isSet(QStringLiteral("version")))
        return Ends(0, QString(), QStringLiteral("tabrillo " TABRILLO_VERSION "\n"));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return UsageError(QStringLiteral("one file at most, not %1").arg(files.size()));
    return files.isEmpty() ? StartRequest{} : ForFile(files.first());
}

}  // namespace tabrillo
