// Which language the program speaks: the option, the setting, the system's, English.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "language/Languages.h"
#include "support/QtPrinters.h"

namespace tabrillo {
namespace {

// The locale variables set as given for the test's span, the others unset.
class Environment {
public:
    // The value and whether it was set are kept apart, because qgetenv gives an empty array both
    // for an unset variable and for one set to nothing. The four are cleared before the given
    // values go in, so the locale of the machine running the test cannot decide a case.
    explicit Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const char* name : kNames) {
            saved_.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
            qunsetenv(name);
        }
        for (const auto& [name, value] : values) qputenv(name, value);
    }
    ~Environment() {
        for (const auto& [name, value, set] : saved_) {
            if (set)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }

private:
    // The destructor puts back just these four; a test that sets another variable must add it
    // here, or the value outlives the test.
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::tuple<const char*, QByteArray, bool>> saved_;
};

// Of these only pt_BR carries a region, so de_DE must be cut to de to match, while pt_BR must
// match whole.
const QStringList kSpoken = {"en", "de", "es", "fr", "pt_BR"};

TEST(Languages, TheSystemsLanguageAsGettextReadsIt) {
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> env;
        const char* spoken;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
        {{{"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "es_ES.UTF-8"}}, "es"},
        {{{"LANG", "fr_CA"}, {"LANGUAGE", "pt_BR:de"}}, "pt_BR"},
        // LANGUAGE's languages without a translation are passed over, then the locale's.
        {{{"LANG", "fr_FR"}, {"LANGUAGE", "ja:nl"}}, "fr"},
        // The C locale speaks English, whatever LANGUAGE says.
        {{{"LC_ALL", "C"}, {"LANG", "de_DE"}, {"LANGUAGE", "de"}}, "en"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LANG", "de_AT@euro"}}, "de"},
        {{}, "en"},
    };
    for (const auto& c : cases) {
        // Made anew for each case and undone at the end of the loop's body, so LANG from one row
        // does not reach the next. With option and setting empty, only these variables are left to
        // choose by.
        const Environment env(c.env);
        const LanguageChoice choice = ChooseLanguage({}, {}, kSpoken);
        EXPECT_EQ(choice.code, c.spoken) << SystemLanguages().join(':').toStdString();
        EXPECT_FALSE(choice.chosen);
        EXPECT_TRUE(choice.warning.isEmpty());
    }
}

TEST(Languages, TheOptionOverTheSettingOverTheSystem) {
    const Environment env({{"LANG", "de_DE.UTF-8"}});
    const struct {
        const char* option;
        const char* setting;
        const char* spoken;
        bool chosen;
        bool warned;
    } cases[] = {
        {"fr", "es", "fr", true, false},
        {"", "es", "es", true, false},
        {"system", "es", "es", true, false},
        {"", "system", "de", false, false},
        {"", "", "de", false, false},
        {"fr_BE", "", "fr", true, false},
        {"EN", "fr", "en", true, false},
        // A language without a translation: said once, and the next choice is taken.
        {"xx", "es", "es", true, true},
        {"xx", "yy", "de", false, true},
    };
    for (const auto& c : cases) {
        // An empty option and "system" both pass the choice on to the setting. Names are matched
        // loosely here too: fr_BE gives fr and EN gives en.
        const LanguageChoice choice = ChooseLanguage(c.option, c.setting, kSpoken);
        EXPECT_EQ(choice.code, c.spoken) << c.option << " " << c.setting;
        EXPECT_EQ(choice.chosen, c.chosen) << c.option << " " << c.setting;
        // The warning goes with the refused name, not with the result: xx with setting es ends
        // chosen and warned, xx with yy falls to LANG's de, warned but not chosen.
        EXPECT_EQ(!choice.warning.isEmpty(), c.warned) << c.option << " " << c.setting;
    }
    EXPECT_EQ(ChooseLanguage("xx", "", kSpoken).warning,
              "There is no translation into \"xx\"; the system's language is used.");
}

TEST(Languages, TheSpokenOnesAreTheFilesBesideTheProgram) {
    QTemporaryDir dir;
    // Only the tabrillo_ prefix together with .qm counts: qt_es.qm must not bring in es, and the
    // .ts file must not list de a second time.
    for (const char* name : {"tabrillo_fr.qm", "tabrillo_de.qm", "qt_es.qm", "tabrillo_de.ts"})
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
    // English leads though it has no file, and the rest are sorted: fr was written before de.
    EXPECT_EQ(SpokenLanguages(dir.path()), QStringList({"en", "de", "fr"}));
    EXPECT_EQ(SpokenLanguages(QString()), QStringList({"en"}));
    // Beside the program in a build tree, under the prefix once installed.
    ASSERT_TRUE(QDir(dir.path()).mkpath("bin/translations"));
    ASSERT_TRUE(QDir(dir.path()).mkpath("share/tabrillo/translations"));
    // Both folders exist at this point, so the one beside the program is shown to win; the
    // installed one is found only after the first is removed.
    EXPECT_EQ(TranslationsFolder(dir.filePath("bin"), "../share/tabrillo"),
              dir.filePath("bin/translations"));
    ASSERT_TRUE(QDir(dir.filePath("bin/translations")).removeRecursively());
    EXPECT_EQ(TranslationsFolder(dir.filePath("bin"), "../share/tabrillo"),
              dir.filePath("share/tabrillo/translations"));
    EXPECT_EQ(TranslationsFolder(dir.filePath("nowhere"), "../nothing"), QString());
}

TEST(Languages, EachLanguageIsNamedInItsOwnWords) {
    EXPECT_EQ(NativeLanguageName("de"), "Deutsch");
    EXPECT_EQ(NativeLanguageName("es"), QString::fromUtf8("Español"));
    EXPECT_EQ(NativeLanguageName("fr"), QString::fromUtf8("Français"));
    EXPECT_EQ(NativeLanguageName("en"), "English");
    // Italian is not among the languages offered in these tests: the name needs only the code, not
    // a translation.
    EXPECT_EQ(NativeLanguageName("it"), "Italiano");
}

}  // namespace
}  // namespace tabrillo
