#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/record/GameRecord.h"
#include "core/table/Tokenizer.h"  // kMaxDeckFileBytes, the deck readers' bound

namespace tabrillo {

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
    QString language;    // --lang: the language to speak, "" for the settings' or the system's
};

// Bounds on what the command line may hold (the program's own name not counted).
inline constexpr qsizetype kMaxArguments = 64;
inline constexpr qsizetype kMaxArgumentLength = 4096;
inline constexpr qint64 kMaxRecordFileBytes = 256 * 1024 * 1024;

// Reads the arguments (the program name first). Needs no application object, so --help and
// --version work without a display. A file named is checked here: it must be a regular file
// within its size bound; a game record is told from a deck by its first line or its extension.
// Its texts are in the language installed at the time.
StartRequest ParseCommandLine(const QStringList& arguments);

// The language --lang names in arguments, read however wrong the rest is (so a usage error is
// told in it): "" when there is none.
QString LanguageArgument(const QStringList& arguments);

}  // namespace tabrillo
