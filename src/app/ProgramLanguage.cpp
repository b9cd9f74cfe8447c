/*
 * Picks and installs the language the program speaks, telling problems on standard error without
 * stopping the start, and finds the translated copy of a file.
 */
#include "app/ProgramLanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace tabrillo {

void StartLanguage(LanguageSetup& setup, const QString& option, const QString& setting) {
    const QString folder = ProgramTranslationsFolder();
    const LanguageChoice choice = ChooseLanguage(option, setting, SpokenLanguages(folder));
    QString why;
    if (!setup.Install(choice.code, folder, choice.chosen, &why))
        std::fprintf(stderr, "tabrillo: %s\n", qPrintable(why));
    // Told once the language is in, so in it: the choice is made again to word it.
    if (!choice.warning.isEmpty()) {
        const LanguageChoice told = ChooseLanguage(option, setting, SpokenLanguages(folder));
        std::fprintf(stderr, "tabrillo: %s\n", qPrintable(told.warning));
    }
}

QString FileInLanguage(const QString& dir, const QString& fileName, const QString& language) {
    const QFileInfo plain(fileName);
    // completeBaseName keeps everything before the last dot, so "a.b.html" in de becomes
    // "a.b.de.html".
    const QString translated = dir + QLatin1Char('/') + plain.completeBaseName() +
                               QLatin1Char('.') + language + QLatin1Char('.') + plain.suffix();
    if (language != QLatin1String(kSourceLanguage) && QFileInfo(translated).isFile())
        return translated;
    // This path is not checked, so it may name a file that does not exist; the caller has to
    // handle that.
    return dir + QLatin1Char('/') + fileName;
}

}  // namespace tabrillo
