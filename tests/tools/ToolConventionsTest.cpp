// The four programs follow one convention, as GNU programs do: --help and -h on standard output
// with status 0, --version, status 2 for a wrong command line (told before any connection),
// status 1 for a file or runtime failure, and every message as "PROGRAM: what went wrong".
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QProcess>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace tabrillo::testing {
namespace {

struct Ran {
    int status = -1;  // -1: did not end by itself in time
    QString out, err;
};

// No bus is reached: a tool that tries fails at once instead of asking a running program.
// language: the system's language the tool runs in ("" leaves the environment's).
Ran RunTool(const QString& tool, const QStringList& args, const QString& language = QString()) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    if (!language.isEmpty()) {
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LANGUAGE"), language);
        env.insert(QStringLiteral("LANG"), language + QStringLiteral(".UTF-8"));
    }
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TABRILLO_BIN_DIR "/") + tool, args);
    Ran r;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
    } else if (p.exitStatus() == QProcess::NormalExit) {
        r.status = p.exitCode();
    }
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

const QStringList kTools = {"tabrillo", "tabctl", "tabrillo-replay", "tabrillo-carddb"};

TEST(ToolConventions, HelpAndVersionOnStandardOutput) {
    for (const QString& tool : kTools) {
        for (const char* help : {"--help", "-h"}) {
            SCOPED_TRACE((tool + " " + help).toStdString());
            const Ran r = RunTool(tool, {QLatin1String(help)});
            EXPECT_EQ(r.status, 0);
            EXPECT_TRUE(r.out.startsWith("Usage: " + tool + " ")) << r.out.toStdString();
            EXPECT_EQ(r.err, "");
        }
        const Ran v = RunTool(tool, {QStringLiteral("--version")});
        EXPECT_EQ(v.status, 0) << tool.toStdString();
        EXPECT_EQ(v.out, tool + " " TABRILLO_VERSION "\n");
        EXPECT_EQ(v.err, "");
    }
}

// Each tool's help in the system's language; what comes after the first words is the
// translators' (translations_complete holds them to the English).
TEST(ToolConventions, HelpInTheSystemsLanguage) {
    const std::pair<const char*, const char*> usages[] = {
        {"de", "Aufruf: "}, {"es", "Uso: "}, {"fr", "Utilisation : "}};
    for (const QString& tool : kTools) {
        for (const auto& [language, usage] : usages) {
            SCOPED_TRACE((tool + " in " + language).toStdString());
            const Ran r = RunTool(tool, {QStringLiteral("--help")}, QLatin1String(language));
            EXPECT_EQ(r.status, 0);
            EXPECT_TRUE(r.out.startsWith(QLatin1String(usage) + tool + " ")) << r.out.toStdString();
        }
    }
}

TEST(ToolConventions, AWrongCommandLineIsStatusTwoBeforeAnyConnection) {
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"tabrillo", {"--bogus"}},
        {"tabctl", {"--bogus"}},
        {"tabctl", {"-x", "list"}},
        {"tabctl", {"frobnicate"}},
        {"tabctl", {"card", "x"}},  // found before the (unreachable) bus
        {"tabctl", {"solitaire", "Ann"}},
        {"tabctl", {}},
        {"tabrillo-replay", {"--bogus"}},
        {"tabrillo-replay", {}},
        {"tabrillo-carddb", {"--bogus"}},
        {"tabrillo-carddb", {"build", "only-one"}},
        {"tabrillo-carddb", {}},
    };
    for (const auto& [tool, args] : cases) {
        SCOPED_TRACE((tool + " " + args.join(' ')).toStdString());
        const Ran r = RunTool(tool, args);
        EXPECT_EQ(r.status, 2) << r.err.toStdString();
        const QRegularExpression form(QRegularExpression::escape(tool) + ": [^\n]+\nTry '" +
                                      QRegularExpression::escape(tool) +
                                      " --help' for more information.\n");
        EXPECT_TRUE(form.match(r.err).hasMatch() &&
                    form.match(r.err).capturedLength() == r.err.size())
            << r.err.toStdString();
        EXPECT_EQ(r.out, "");
    }
}

TEST(ToolConventions, AFileThatCannotBeUsedIsStatusOne) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString missing = QStringLiteral("/nonexistent/deck.dec");
    const std::vector<std::tuple<QString, QStringList, QString>> cases = {
        {"tabrillo", {missing}, missing},
        {"tabrillo-replay", {"--record", missing}, missing},
        {"tabrillo-replay", {"--player1", "Ann", missing}, missing},
        {"tabrillo-carddb", {"dump", missing}, missing},
        {"tabrillo-carddb", {"build", missing, dir.filePath("out.dat")}, missing},
        // Never opened for reading, so nothing waits for a writer.
        {"tabrillo", {fifo}, fifo + ": not a regular file"},
        {"tabrillo-replay", {"--record", fifo}, fifo + ": not a regular file"},
    };
    for (const auto& [tool, args, said] : cases) {
        SCOPED_TRACE((tool + " " + args.join(' ')).toStdString());
        const Ran r = RunTool(tool, args);
        EXPECT_EQ(r.status, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith(tool + ": ") && r.err.contains(said)) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith('\n') && r.err.count('\n') == 1) << r.err.toStdString();
    }
    // A failure while running: no program answers.
    const Ran r = RunTool(QStringLiteral("tabctl"), {QStringLiteral("state")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith("tabctl: cannot reach the D-Bus session bus")) << r.err.toStdString();
}

// What a help text or a manual page names: options, commands and environment variables.
struct Names {
    QSet<QString> options, commands, environment;
};

QSet<QString> Matches(const QString& text, const QString& pattern) {
    QSet<QString> found;
    auto it = QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text);
    while (it.hasNext()) found << it.next().captured(1);
    return found;
}

Names FromHelp(const QString& help) {
    Names n;
    // The names in the first column of the option lines, and those in the usage lines.
    for (const QString& line : help.split('\n')) {
        const QString t = line.trimmed();
        if (line.startsWith(' ') && t.startsWith('-')) {
            n.options += Matches(t.section(QStringLiteral("  "), 0, 0),
                                 QStringLiteral("(?:^|, )(--?[a-zA-Z][a-zA-Z0-9-]*)"));
        } else if (t.startsWith(QLatin1String("Usage:")) || line.startsWith(QLatin1String("       "))) {
            n.options += Matches(t, QStringLiteral("(?<![\\w-])(--?[a-zA-Z][a-zA-Z0-9-]*)"));
        }
    }
    n.commands = Matches(help, QStringLiteral("^  ([a-z][a-z-]*)(?: |$)"));
    n.environment = Matches(help, QStringLiteral("(TABRILLO_[A-Z0-9_]+)"));
    return n;
}

// The headings FromManPage reads a page by, in the page's language.
struct Headings {
    const char* language;  // the folder in doc/man/, "" for English
    QString synopsis, description, commands;
};

const Headings kManLanguages[] = {
    {"", QStringLiteral("SYNOPSIS"), QStringLiteral("DESCRIPTION"), QStringLiteral("COMMANDS")},
    {"de", QStringLiteral("ÜBERSICHT"), QStringLiteral("BESCHREIBUNG"), QStringLiteral("BEFEHLE")},
    {"es", QStringLiteral("SINOPSIS"), QStringLiteral("DESCRIPCIÓN"), QStringLiteral("ÓRDENES")},
    {"fr", QStringLiteral("SYNOPSIS"), QStringLiteral("DESCRIPTION"), QStringLiteral("COMMANDES")},
};

Names FromManPage(QString page, const Headings& headings) {
    page.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    Names n;
    QString section;
    const QStringList lines = page.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String(".SH ")))
            section = lines[i].mid(4).remove('"');
        if (lines[i] != QLatin1String(".TP"))
            continue;
        // A tagged paragraph: its tag in bold names an option or, where commands are told, one.
        const QRegularExpressionMatch tag =
            QRegularExpression(QStringLiteral("^\\.B[IR]? (.*)$")).match(lines[i + 1]);
        if (!tag.hasMatch())
            continue;
        const QString text = tag.captured(1);
        if (text.startsWith('-')) {
            n.options += Matches(text, QStringLiteral("(?<![\\w-])(--?[a-zA-Z][a-zA-Z0-9-]*)"));
        } else if (section == headings.commands || section == headings.description) {
            n.commands += Matches(text, QStringLiteral("^([a-z][a-z-]*)"));
        }
    }
    const qsizetype synopsis = page.indexOf(".SH " + headings.synopsis + '\n');
    const qsizetype description = page.indexOf(".SH " + headings.description + '\n');
    EXPECT_TRUE(synopsis >= 0 && description > synopsis) << headings.language;
    n.options += Matches(page.mid(synopsis, description - synopsis),
                         QStringLiteral("(?<![\\w-])(--?[a-zA-Z][a-zA-Z0-9-]*)"));
    n.environment = Matches(page, QStringLiteral("(TABRILLO_[A-Z0-9_]+)"));
    return n;
}

std::string Sorted(const QSet<QString>& set) {
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(' ').toStdString();
}

// Each manual page, and each of its translations, names every option, command and environment
// variable of its program's --help, and no other, so none can fall behind the others unnoticed.
TEST(ManPages, EachPageNamesWhatItsProgramsHelpNames) {
    for (const QString& tool : kTools) {
        const Ran help = RunTool(tool, {QStringLiteral("--help")});
        ASSERT_EQ(help.status, 0);
        const Names said = FromHelp(help.out);
        EXPECT_FALSE(said.options.isEmpty());
        for (const Headings& headings : kManLanguages) {
            const QString language = QLatin1String(headings.language);
            SCOPED_TRACE((tool + " " + language).toStdString());
            QFile file(QStringLiteral(TABRILLO_MAN_DIR "/") +
                       (language.isEmpty() ? QString() : language + '/') + tool + ".1");
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const Names page = FromManPage(QString::fromUtf8(file.readAll()), headings);
            EXPECT_EQ(Sorted(page.options), Sorted(said.options));
            EXPECT_EQ(Sorted(page.commands), Sorted(said.commands));
            EXPECT_EQ(Sorted(page.environment), Sorted(said.environment));
        }
    }
}

}  // namespace
}  // namespace tabrillo::testing
