#pragma once

#include <QIcon>
#include <QString>

namespace tabrillo {

// Where the files the program reads at start-up are.
struct ProgramFiles {
    QString dataDir;       // border pictures, help file, sample decks
    QString cardDatabase;  // the card database opened for the whole run
    bool ownCardDatabase = false;  // the user's own, used instead of the bundled one
};

// In a build tree the bundled files lie beside the executable in appDir; once installed they
// lie under the prefix (appDir/../share/tabrillo). A card database in userDataDir is used
// instead of the bundled one.
ProgramFiles FindProgramFiles(const QString& appDir, const QString& userDataDir);

// The window icon, 16 to 64 px, from the icon theme folder that lies with the program (the
// prefix's, or the build tree's); a null icon when there is none.
QIcon ProgramIcon(const QString& appDir);

// Names and version for QSettings, the window system and --version. Needs no application object.
void ApplyProgramIdentity();

}  // namespace tabrillo
