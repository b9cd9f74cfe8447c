#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include "language/QtTexts.h"

namespace tabrillo {

// The program's translations are named tabrillo_CODE.qm, CODE as "de" or "pt_BR".
inline constexpr char kTranslationPrefix[] = "tabrillo_";
// The language of the source texts; it needs no file.
inline constexpr char kSourceLanguage[] = "en";

// The folder of the translations: "translations" beside the program in a build tree, or
// beside the data under the prefix once installed (dataFromBin: the data folder relative to
// the program's folder). "" when neither exists.
QString TranslationsFolder(const QString& appDir, const QString& dataFromBin);

// TranslationsFolder of the running program, which lies in the build tree or under the prefix.
QString ProgramTranslationsFolder();

// English and each language folder has a translation for, English first, then by code.
QStringList SpokenLanguages(const QString& folder);

// The language the system asks for, as gettext reads it: the first of LANGUAGE (a list split
// by ':', unless the locale is C), LC_ALL, LC_MESSAGES and LANG that is set. "" for the C or
// POSIX locale and when none is set.
QStringList SystemLanguages();

// The spoken language that best matches wanted ("de_AT.UTF-8" matches "de_AT", else "de");
// "" when none does.
QString MatchLanguage(const QString& wanted, const QStringList& spoken);

// Which language to speak, and why.
struct LanguageChoice {
    QString code;     // a spoken language
    bool chosen = false;  // by option or setting, not the system
    QString warning;  // a language chosen but not spoken, passed over
};

// The language to speak: the one option names (--lang), else the setting, else the system's
// first that is spoken, else English. "" or "system" in option or setting leaves the choice to
// the next.
LanguageChoice ChooseLanguage(const QString& option, const QString& setting,
                              const QStringList& spoken);

// A language's name in its own words, capitalised as in a menu: "Deutsch", "Español".
QString NativeLanguageName(const QString& code);

// One language installed in the application while this lives: the program's translations,
// Qt's own (its dialogs and buttons), the plain C++ layers' texts and, when the language was
// chosen rather than the system's, numbers and dates by it. Needs a QCoreApplication; English
// installs no file.
class LanguageSetup {
public:
    LanguageSetup() = default;
    ~LanguageSetup();
    LanguageSetup(const LanguageSetup&) = delete;
    LanguageSetup& operator=(const LanguageSetup&) = delete;

    // False, with why, when the program's own translation cannot be loaded; the program then
    // speaks English.
    bool Install(const QString& language, const QString& folder, bool numbersToo,
                 QString* why);
    // The language installed last by any LanguageSetup still alive: "en" when none.
    static QString Current();

private:
    void Remove();

    QTranslator own_;
    QTranslator qt_;
    QtTexts texts_;
    bool installed_ = false;
};

}  // namespace tabrillo
