#include "app/ProgramStart.h"

#include <QCoreApplication>
#include <QPointer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/ProgramLanguage.h"
#include "app/FirstExpose.h"
#include "net/NetLibraries.h"
#include "ui/common/ByteText.h"
#include "ui/common/Settings.h"

namespace tabrillo {

bool PortMappingAllowed() {
    const QString value = qEnvironmentVariable("TABRILLO_PORT_MAPPING").trimmed().toLower();
    return !(value == QLatin1String("0") || value == QLatin1String("off") ||
             value == QLatin1String("no") || value == QLatin1String("false"));
}

std::unique_ptr<Program> ProgramStart(const QString& dir,
                                      const std::function<void(const QString&)>& fail,
                                      ExtensionSet extensions) {
    return ProgramStart(ProgramFiles{dir, dir + QStringLiteral("/cardinfo.dat")}, fail, extensions);
}

std::unique_ptr<Program> ProgramStart(const ProgramFiles& files,
                                      const std::function<void(const QString&)>& fail,
                                      ExtensionSet extensions) {
    auto program = std::make_unique<Program>();
    const QString& dir = files.dataDir;
    // Deck dialogs open there until the player has a deck folder of their own.
    Settings::SetSampleDeckFolder(dir);

    // 1. The help file, which the arena window takes over when it loads, in the language spoken.
    const QString helpFile =
        FileInLanguage(dir, QLatin1String(kHelpFileName), LanguageSetup::Current());

    // 2. Seed from the clock; the generator lives in the table created next.
    const auto seed = std::chrono::system_clock::now().time_since_epoch().count();

    // 3. The card registry and the location lists.
    program->table = std::make_unique<Table>(program->noCards, program->noDisplay);
    program->table->Rng().Seed(static_cast<std::int64_t>(seed));

    // 4. The card database, open for the whole run.
    program->CardDB = std::make_unique<CardInfoDB>();
    std::string error;
    // The records are read when first needed, and checked once the window is up (step 10).
    const QString backToBundled = QCoreApplication::translate(
        "tabrillo::ProgramStart",
        "Remove that file to go back to the card database that comes with Tabrillo.");
    if (!program->CardDB->DBFilename(ToBytes(files.cardDatabase), &error,
                                     CardInfoDB::Records::Later)) {
        QString message = FromBytes(error);
        if (files.ownCardDatabase)
            message += QStringLiteral("\n\n") + backToBundled;
        fail(message);
        return nullptr;
    }
    program->table->SetCardDB(*program->CardDB);

    // 5. Card drawing: the twelve border pictures.
    QString pictureError;
    program->painter = CardPainter::Load(dir, &pictureError);
    if (!program->painter) {
        fail(pictureError);
        return nullptr;
    }

    // 6. No peer yet: commands run locally and go nowhere.
    program->router = std::make_unique<Router>(*program->table);
    program->router->SetLocalExtensions(extensions);
    program->resumeTimer = std::make_unique<QtAckTimer>();
    program->router->SetTimer(*program->resumeTimer);
    program->tickTimer = std::make_unique<QtAckTimer>();
    program->router->SetTickTimer(*program->tickTimer);
    program->ackTimer = std::make_unique<QtAckTimer>();
    program->router->SetAckTimer(*program->ackTimer);

    // 7. Reset the table; its first display call is the arena window's first use.
    program->arena =
        std::make_unique<frmArena>(*program->table, *program->router, *program->painter, helpFile);
    program->display = std::make_unique<ArenaDisplay>(*program->arena);
    program->table->SetDisplay(*program->display);
    program->table->InitTable();

    program->dialogs = std::make_unique<TableDialogs>(*program->router, *program->CardDB,
                                                      *program->painter, program->arena.get());
    program->dialogs->WireInto(*program->arena);
    if (PortMappingAllowed())
        program->dialogs->SetPortMapper(LoadedRouterMapper(), LoadedPinholeMapper(),
                                        LoadedRouterMapper(PortMap::Protocol::Udp));

    // 8. Every game is recorded as it goes; Game > Undo takes the player's own actions back.
    program->games = std::make_unique<PosixRecordFolder>(
        GamesFolderPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    program->history =
        std::make_unique<GameHistory>(*program->table, *program->router, *program->games);
    program->arena->onUndo = [p = program.get()] {
        const std::string refusal = p->history->Undo();
        if (!refusal.empty() && p->arena->showMessage) {
            p->arena->showMessage(FromBytes(refusal));
        }
    };

    // 9. Records of past games open for replay beside the game in progress.
    program->replays =
        std::make_unique<ReplayWindows>(*program->CardDB, *program->painter, program->arena.get(),
                                        QString::fromLocal8Bit(program->games->path()));
    program->arena->onOpenGameRecord = [p = program.get()] { p->replays->OpenFromMenu(); };

    // 10. Show it, modeless, as the user left it last time. The settings' warnings, also those
    // of reading the file at start-up, go to its log too: someone started from the menu sees no
    // standard error.
    program->arena->RestoreLayout();
    program->arena->show();
    Settings::ShowWarningsIn(
        [arena = QPointer<frmArena>(program->arena.get())](const QString& text) {
            if (arena)
                arena->AppendLog(
                    QStringLiteral("@ ") +
                    QCoreApplication::translate("tabrillo::ProgramStart", "Settings: %1.")
                        .arg(text) +
                    QStringLiteral("\r\n"));
        });
    // The whole database's check, off the window's thread: 30,000 cards cost the start nothing.
    QString advice =
        QCoreApplication::translate("tabrillo::ProgramStart", "Its damaged cards show as unknown.");
    if (files.ownCardDatabase)
        advice += QLatin1Char(' ') + backToBundled;
    // It starts once the window is on the screen, so that it takes no core from the mapping.
    new OnFirstExpose(*program->arena->windowHandle(), [p = program.get(),
                                                         path = ToBytes(files.cardDatabase),
                                                         advice] {
        p->recordCheck = std::jthread([path, advice, arena = QPointer<frmArena>(p->arena.get())] {
            std::string fault;
            if (CardInfoDB().DBFilename(path, &fault))
                return;
            const QString text = FromBytes(fault) + QStringLiteral(". ") + advice;
            std::fprintf(stderr, "tabrillo: %s\n", qPrintable(text));
            QMetaObject::invokeMethod(qApp, [arena, text] {
                if (arena)
                    arena->AppendLog(QStringLiteral("@ ") + text + QStringLiteral("\r\n"));
            });
        });
    });
    return program;
}

bool OpenGameRecord(Program& program, const QString& path, QString* error) {
    return program.replays->Open(path, error);
}

}  // namespace tabrillo
