#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FirstExpose.h"
#include "app/ProgramFiles.h"
#include "app/ProgramLanguage.h"
#include "app/ProgramStart.h"
#include "app/StartupProbe.h"
#include "automation/DialogControl.h"
#include "automation/ProgramAutomation.h"
#include "ui/common/Settings.h"

namespace {

void ShowStartupFailure(const QString& message) {
    // Also for a terminal or the session log: the box may be seen by no one.
    std::fprintf(stderr, "tabrillo: %s\n", qPrintable(message));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tabrillo"), message, QMessageBox::Ok);
    box.setWindowIcon(tabrillo::ProgramIcon(QCoreApplication::applicationDirPath()));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

int g_signalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(g_signalPipe[1], &byte, 1);
}

// SIGTERM, SIGINT and SIGHUP end the program the way closing its window does, so everything it
// holds is given back (a port the router opened for it above all).
void QuitOnTerminationSignals(QCoreApplication& app) {
    if (pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char drain[16];
        while (read(g_signalPipe[0], drain, sizeof drain) > 0) {
        }
        // Before the event loop runs, quit() does nothing; what waits then is a box of start-up
        // (an error the program ends after): it is closed, and the program ends.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QDialog*>(w); box != nullptr && box->isVisible())
                box->reject();
        }
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &action, nullptr);
}

QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tabrillo;
    ApplyProgramIdentity();
    // Read before the window system is reached, so --help and --version work without a display.
    const QStringList arguments = ArgumentsOf(argc, argv);
    const StartRequest request = ParseCommandLine(arguments);
    if (request.exitStatus) {
        // Told in the user's language (--lang or the system's): read again with it installed.
        int textArgc = 1;
        QCoreApplication textApp(textArgc, argv);
        LanguageSetup language;
        StartLanguage(language, LanguageArgument(arguments), QString());
        const StartRequest told = ParseCommandLine(arguments);
        std::fputs(qPrintable(told.output), stdout);
        std::fputs(qPrintable(told.error), stderr);
        return *told.exitStatus;
    }
    // --no-extensions, --extensions=LIST and TABRILLO_EXTENSIONS: what this program offers its
    // peers beyond the plain lines and frames, in the order the arguments give them.
    std::vector<std::string> rawArguments(argv, argv + argc);
    std::vector<std::string> warnings;
    const ExtensionSet extensions =
        ExtensionsAtStartup(rawArguments, std::getenv("TABRILLO_EXTENSIONS"), &warnings);
    for (const std::string& warning : warnings) std::fprintf(stderr, "tabrillo: %s\n", warning.c_str());
    // Qt's own options are not taken (its environment variables do the same), so the window
    // system sees no arguments.
    int windowArgc = 1;
    QApplication app(windowArgc, argv);
    QuitOnTerminationSignals(app);
    const QString appDir = QCoreApplication::applicationDirPath();
    Settings::Open();
    // Before the first window, which takes its texts as it is made; it outlives the windows.
    LanguageSetup language;
    StartLanguage(language, request.language, Settings::Text(setting::kLanguage));
    const auto program = ProgramStart(FindProgramFiles(appDir, Settings::UserDataDir()),
                                      ShowStartupFailure, extensions);
    if (!program) {
        return kExitFailure;
    }
    // The icon once the window is on the screen: reading six sizes of it took a millisecond
    // from the first frame. The table window draws a small icon of its own for when the icon
    // files are missing.
    new OnFirstExpose(*program->arena->windowHandle(), [&program, appDir] {
        const QIcon icon = ProgramIcon(appDir);
        QApplication::setWindowIcon(icon);
        if (!icon.isNull())
            program->arena->setWindowIcon(icon);
    });
    // The automation interface on the session bus; the program runs on without it when there
    // is no bus.
    QString busError;
    const auto automation = automation::PublishProgram(
        *program->table, *program->router, *program->dialogs, *program->arena, &busError);
    automation->control->undo = [p = program.get()] { return p->history->Undo(); };
    if (!automation->service) {
        std::fprintf(stderr, "tabrillo: %s\n",
                     qPrintable(QCoreApplication::translate("tabrillo::main",
                                                            "no automation interface: %1")
                                    .arg(busError)));
    }
    StartupProbe probe;
    if (qEnvironmentVariableIsSet("TABRILLO_STARTUP_PROBE")) {
        program->arena->windowHandle()->installEventFilter(&probe);
    }
    // Once the table window is up, so the deck editor or the replay opens over it.
    if (!request.deckFile.isEmpty()) {
        QTimer::singleShot(0, program->dialogs.get(),
                           [&] { program->dialogs->ShowDeckEditor(request.deckFile); });
    }
    if (!request.recordFile.isEmpty()) {
        QTimer::singleShot(0, program->arena.get(), [&] {
            QString error;
            if (!OpenGameRecord(*program, request.recordFile, &error))
                ShowStartupFailure(error);
        });
    }
    return app.exec();
}
