#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/GameRecord.h"

namespace tabrillo {

struct Program;

// Exit statuses of the program.
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// What the command line asks for.
struct StartRequest {
    // Set when the program ends at once, after printing output (standard output) and error
    // (standard error).
    std::optional<int> exitStatus;
    QString output;
    QString error;
    QString deckFile;    // the deck editor opens on it
    QString recordFile;  // a game record to replay
};

// Bounds on what the command line may hold.
inline constexpr qsizetype kMaxArguments = 64;
inline constexpr qsizetype kMaxArgumentLength = 4096;
inline constexpr qint64 kMaxDeckFileBytes = 4 * 1024 * 1024;
inline constexpr qint64 kMaxRecordFileBytes = 256 * 1024 * 1024;

// Reads the arguments (the program name first). Needs no application object, so --help and
// --version work without a display. A file named is checked here: it must be a regular file
// within its size bound; a game record is told from a deck by its first line or its extension.
StartRequest ParseCommandLine(const QStringList& arguments);

// Opens a game record named on the command line once the program has started; false with the
// reason in *error when it cannot. Empty while this build has no replay window, and the
// program then refuses records.
using GameRecordOpener = std::function<bool(Program& program, const QString& path, QString* error)>;
extern GameRecordOpener OpenGameRecord;

}  // namespace tabrillo
