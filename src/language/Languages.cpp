/*
 * Finds which translations lie in the folder, decides on one and puts it to work. SpokenLanguages
 * turns file names into codes; ChooseLanguage tries the option, the setting and then
 * SystemLanguages, each through MatchLanguage against those codes. The code it returns goes to
 * LanguageSetup::Install, which builds the file name from it again. Install and Remove share
 * g_current, a plain global without a lock that Current reads.
 */
#include "language/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace tabrillo {

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"; "de-DE" -> "de_DE".
QString LocaleName(QString name) {
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return name.replace(QLatin1Char('-'), QLatin1Char('_')).trimmed();
}

// Empty stands for the source language. Install sets it only once the program's own translation
// has loaded.
QString g_current;

// Expects a name LocaleName has already cut, so "C.UTF-8" arrives as "C" and counts as plain.
bool IsPlainLocale(const QString& name) {
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

}  // namespace

QString TranslationsFolder(const QString& appDir, const QString& dataFromBin) {
    for (const QString& folder :
         {appDir + QStringLiteral("/translations"),
          appDir + QLatin1Char('/') + dataFromBin + QStringLiteral("/translations")}) {
        // The first folder that exists wins, so a build tree's translations go before installed
        // ones.
        if (QFileInfo(folder).isDir())
            return QDir::cleanPath(folder);
    }
    return QString();
}

QString ProgramTranslationsFolder() {
    return TranslationsFolder(QCoreApplication::applicationDirPath(),
                              QStringLiteral(TABRILLO_DATA_FROM_BIN));
}

QStringList SpokenLanguages(const QString& folder) {
    QStringList codes;
    if (!folder.isEmpty()) {
        const QString prefix = QString::fromLatin1(kTranslationPrefix);
        const QString suffix = QStringLiteral(".qm");
        // Matched by hand: a name filter compiles a regular expression, a few tenths of a
        // millisecond of the start-up.
        for (const QString& file : QDir(folder).entryList(QDir::Files, QDir::Name)) {
            // The strict comparison leaves out "tabrillo_.qm", whose code would be empty.
            // "tabrillo_de.qm" loses 9 characters in front and 3 behind, which leaves "de".
            if (file.size() > prefix.size() + suffix.size() && file.startsWith(prefix) &&
                file.endsWith(suffix))
                codes << file.mid(prefix.size()).chopped(suffix.size());
        }
    }
    // Removed before it is put in front, so that a tabrillo_en.qm does not list English twice.
    codes.removeAll(QString::fromLatin1(kSourceLanguage));
    codes.prepend(QString::fromLatin1(kSourceLanguage));
    return codes;
}

QStringList SystemLanguages() {
    const auto env = [](const char* name) { return LocaleName(qEnvironmentVariable(name)); };
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to nothing counts as unset, and the next one is asked.
        if (qEnvironmentVariableIsSet(name) && !qEnvironmentVariable(name).isEmpty()) {
            locale = env(name);
            break;
        }
    }
    if (IsPlainLocale(locale))
        return {};
    QStringList wanted;
    for (const QString& entry :
         qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        wanted << LocaleName(entry);
    }
    // The locale comes after the LANGUAGE entries: LANGUAGE=fr:de with LANG=es_ES.UTF-8 gives fr,
    // de, es_ES.
    wanted << locale;
    return wanted;
}

QString MatchLanguage(const QString& wanted, const QStringList& spoken) {
    const QString name = LocaleName(wanted);
    if (IsPlainLocale(name))
        return spoken.contains(QLatin1String(kSourceLanguage))
                   ? QString::fromLatin1(kSourceLanguage)
                   : QString();
    // The full name is tried on the whole list before the bare language, so "pt_BR" wins over "pt"
    // whatever their order. The code is returned as spoken spells it, since Install makes a file
    // name of it.
    for (const QString& code : spoken) {
        if (code.compare(name, Qt::CaseInsensitive) == 0)
            return code;
    }
    // "de_AT" falls back to "de", but a wanted "pt" does not find "pt_BR".
    const QString base = name.section(QLatin1Char('_'), 0, 0);
    for (const QString& code : spoken) {
        if (code.compare(base, Qt::CaseInsensitive) == 0)
            return code;
    }
    return QString();
}

LanguageChoice ChooseLanguage(const QString& option, const QString& setting,
                              const QStringList& spoken) {
    LanguageChoice choice;
    for (const QString& wanted : {option, setting}) {
        if (wanted.isEmpty() || wanted == QLatin1String("system"))
            continue;
        choice.code = MatchLanguage(wanted, spoken);
        if (!choice.code.isEmpty()) {
            choice.chosen = true;
            return choice;
        }
        // Only the first failure is kept, so the option's warning is not replaced by the
        // setting's. It stays in the result even when a later choice succeeds.
        if (choice.warning.isEmpty()) {
            choice.warning =
                QCoreApplication::translate("tabrillo::Languages",
                                            "There is no translation into \"%1\"; the "
                                            "system's language is used.")
                    .arg(wanted);
        }
    }
    for (const QString& wanted : SystemLanguages()) {
        choice.code = MatchLanguage(wanted, spoken);
        if (!choice.code.isEmpty())
            return choice;
    }
    choice.code = QString::fromLatin1(kSourceLanguage);
    return choice;
}

QString NativeLanguageName(const QString& code) {
    // Qt names some by their country's variant ("American English", "español de España").
    static const std::pair<const char*, const char*> kNames[] = {
        {"de", "Deutsch"}, {"en", "English"}, {"es", "Espa\u00F1ol"}, {"fr", "Fran\u00E7ais"}};
    for (const auto& [known, name] : kNames) {
        if (code == QLatin1String(known))
            return QString::fromUtf8(name);
    }
    QString name = QLocale(code).nativeLanguageName();
    // Also keeps name[0] below from reading an empty string.
    if (name.isEmpty())
        return code;
    name[0] = name[0].toUpper();
    return name;
}

LanguageSetup::~LanguageSetup() {
    Remove();
}

void LanguageSetup::Remove() {
    if (!installed_)
        return;
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
    // Another setup may have put its own texts in place since; those must stay.
    if (CurrentTranslator() == &texts_)
        SetTranslator(nullptr);
    installed_ = false;
    g_current.clear();
}

QString LanguageSetup::Current() {
    return g_current.isEmpty() ? QString::fromLatin1(kSourceLanguage) : g_current;
}

bool LanguageSetup::Install(const QString& language, const QString& folder, bool numbersToo,
                            QString* why) {
    // The earlier translators go first, so a second call does not stack languages.
    Remove();
    // Done before the return for English, so that a chosen English also sets the number format.
    if (numbersToo)
        QLocale::setDefault(QLocale(language));
    if (language == QLatin1String(kSourceLanguage))
        return true;
    const QString file = QString::fromLatin1(kTranslationPrefix) + language;
    if (!own_.load(file, folder)) {
        if (why != nullptr) {
            *why = QCoreApplication::translate("tabrillo::Languages",
                                               "The translation %1 cannot be read; the program "
                                               "speaks English.")
                       .arg(QDir(folder).filePath(file + QStringLiteral(".qm")));
        }
        return false;
    }
    QCoreApplication::installTranslator(&own_);
    // Qt's standard dialogs and buttons; without the system's Qt translations they stay English.
    if (qt_.load(QStringLiteral("qt_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
    SetTranslator(&texts_);
    installed_ = true;
    g_current = language;
    return true;
}

}  // namespace tabrillo
