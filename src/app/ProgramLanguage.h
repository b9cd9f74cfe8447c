#pragma once

#include <QString>

#include "language/Languages.h"

namespace tabrillo {

// Installs in setup the language the program speaks: --lang (option), else the setting, else
// the system's. A language asked for but not there is told on standard error, and English or
// the system's language is spoken. Before the first window or text is made.
void StartLanguage(LanguageSetup& setup, const QString& option, const QString& setting);

// fileName ("tabr.html") in language: "tabr.de.html" beside it when there is one, else itself.
QString FileInLanguage(const QString& dir, const QString& fileName, const QString& language);

}  // namespace tabrillo
