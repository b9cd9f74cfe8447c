#pragma once

#include <QCoreApplication>
#include <cstdio>

#include "language/Languages.h"

namespace tabrillo::tool {

// Prints a tool's --help text (marked with QT_TRANSLATE_NOOP(context, ...)) in the system's
// language, as the program speaks it; the options and command words in it stay as they are.
// Needs a QCoreApplication.
inline int PrintHelp(const char* context, const char* usage) {
    LanguageSetup language;
    const QString folder = ProgramTranslationsFolder();
    language.Install(ChooseLanguage(QString(), QString(), SpokenLanguages(folder)).code, folder,
                     false, nullptr);
    std::fputs(QCoreApplication::translate(context, usage).toUtf8().constData(), stdout);
    return 0;
}

}  // namespace tabrillo::tool
