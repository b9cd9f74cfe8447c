// Two players who speak different languages play one game over TCP: each log tells the same
// actions in its own language, the tables stay equal and both records hold the same lines.
#include <QTemporaryDir>

#include "TwoPrograms.h"

namespace tabrillo::automation::test {
namespace {

QStringList Speaking(const char* language, const char* locale, const QTemporaryDir& data) {
    return {QStringLiteral("LANGUAGE=") + language, QStringLiteral("LC_ALL=") + locale,
            QStringLiteral("LC_MESSAGES=") + locale, QStringLiteral("LANG=") + locale,
            QStringLiteral("XDG_DATA_HOME=") + data.path()};
}

// The log's lines from the first that holds text on.
QStringList LinesFrom(const QStringList& log, const QString& first) {
    const qsizetype at = log.indexOf(first);
    return at < 0 ? QStringList() : log.mid(at);
}

class LanguagesE2ETest : public RelayedFixture {
  protected:
    QTemporaryDir dataA, dataB;
};

TEST_F(LanguagesE2ETest, AGermanAndAFrenchPlayerShareOneTable) {
    ASSERT_TRUE(dataA.isValid() && dataB.isValid());
    Start(Speaking("de", "de_DE.UTF-8", dataA), Speaking("fr", "fr_FR.UTF-8", dataB));
    ConnectOverTcp();
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    // Bob marks where the game's own lines begin in both logs.
    b->Execute(QStringLiteral("say %1 Bonne chance").arg(b->App("LocalPID").toInt()));
    const QString ann = QString::number(a->App("LocalPID").toInt());
    // The last is the message the program sends when its player plays a random card.
    for (const QString& line : {"drawcard " + ann, "setlife " + ann + " 17",
                                QStringLiteral("msg Ann plays a random card.")})
        a->Execute(line);
    ASSERT_TRUE(Program::Until([&] {
        return !a->Prop("Drawing").toBool() && !b->Prop("Drawing").toBool() &&
               a->Dump() == b->Dump() && b->LogLines().size() >= a->LogLines().size();
    }));
    const QStringList german = LinesFrom(a->LogLines(), "@ Bob sagt: \u201eBonne chance\u201c");
    const QStringList french = LinesFrom(b->LogLines(), "@ Bob dit : \u00ab Bonne chance \u00bb");
    ASSERT_FALSE(german.isEmpty()) << a->LogLines().join('\n').toStdString();
    ASSERT_FALSE(french.isEmpty()) << b->LogLines().join('\n').toStdString();
    // The same actions, one sentence for each in each language; the random card's message went
    // over the wire in English and is told in the reader's words.
    const QStringList expectedGerman = {"@ Ann zieht eine Karte.",
                                        "@ Ann hat jetzt 17 Lebenspunkte (-3).",
                                        "@ Ann spielt eine zuf\u00e4llige Karte."};
    const QStringList expectedFrench = {"@ Ann pioche une carte.",
                                        "@ Ann a maintenant 17 points de vie (-3).",
                                        "@ Ann joue une carte au hasard."};
    for (const QString& line : expectedGerman)
        EXPECT_TRUE(german.contains(line)) << line.toStdString() << "\n"
                                           << german.join('\n').toStdString();
    for (const QString& line : expectedFrench)
        EXPECT_TRUE(french.contains(line)) << line.toStdString() << "\n"
                                           << french.join('\n').toStdString();
    EXPECT_EQ(german.size(), french.size());
    // The records hold the lines as they travelled: the same, in the same order, and English.
    const auto record = [](const QTemporaryDir& data) {
        const QDir games(data.filePath(QStringLiteral("tabrillo/games")));
        const QStringList names = games.entryList({QStringLiteral("*.tabrec")}, QDir::Files);
        return names.size() == 1 ? RecordFolder::RecordedLines(games.filePath(names.front()))
                                 : QStringList();
    };
    ASSERT_TRUE(Program::Until([&] {
        const QStringList lines = record(dataA);
        return !lines.isEmpty() && lines.last().startsWith(QStringLiteral("msg ")) &&
               lines == record(dataB);
    })) << record(dataA).join('\n').toStdString()
        << "\n--\n"
        << record(dataB).join('\n').toStdString();
    EXPECT_TRUE(record(dataA).contains(QStringLiteral("msg Ann plays a random card.")))
        << record(dataA).join('\n').toStdString();
}

}  // namespace
}  // namespace tabrillo::automation::test
