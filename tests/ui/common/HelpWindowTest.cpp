#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>

#include "support/RuntimeDir.h"
#include "ui/common/HelpWindow.h"

namespace tabrillo {
namespace {

QString RuntimeHelpFile() {
    return RuntimeDir() + QStringLiteral("/tabr.html");
}

// Each topic the Help menu opens is an anchor of the installed help file, in reading order.
TEST(HelpWindow, OpensEachTopicAtItsAnchor) {
    HelpWindow w;
    w.resize(320, 200);
    w.show();
    ASSERT_TRUE(w.ShowTopic(RuntimeHelpFile(), 1));
    const int at1 = w.verticalScrollBar()->value();
    EXPECT_LT(at1, 20) << "the contents are at the top";
    EXPECT_EQ(w.source().fragment(), QStringLiteral("topic1"));

    ASSERT_TRUE(w.ShowTopic(RuntimeHelpFile(), 200));
    const int at200 = w.verticalScrollBar()->value();
    EXPECT_GT(at200, at1 + 100);
    EXPECT_EQ(w.source().fragment(), QStringLiteral("topic200"));

    ASSERT_TRUE(w.ShowTopic(RuntimeHelpFile(), 300));
    const int at300 = w.verticalScrollBar()->value();
    EXPECT_GT(at300, at200);
    // The deck editor's page and its search language, which F1 in the editor opens.
    ASSERT_TRUE(w.ShowTopic(RuntimeHelpFile(), 400));
    const int at400 = w.verticalScrollBar()->value();
    EXPECT_GT(at400, at300);
    ASSERT_TRUE(w.ShowTopic(RuntimeHelpFile(), 410));
    EXPECT_GT(w.verticalScrollBar()->value(), at400);

    // Going back to an earlier topic of the loaded page scrolls back too.
    ASSERT_TRUE(w.ShowTopic(RuntimeHelpFile(), 1));
    EXPECT_EQ(w.verticalScrollBar()->value(), at1);
}

// Each language's help file has every topic and section the English one has, and links to no
// other: the Help menu and F1 open them by the same anchors.
TEST(HelpWindow, EveryLanguageHasTheEnglishTopics) {
    const auto anchors = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        QStringList names, links;
        for (const auto& m :
             QRegularExpression(QStringLiteral("name=\"([^\"]+)\"")).globalMatch(text))
            names << m.captured(1);
        for (const auto& m :
             QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(text))
            links << m.captured(1);
        return std::pair{names, links};
    };
    const auto english = anchors(RuntimeHelpFile());
    ASSERT_TRUE(english.first.contains(QStringLiteral("topic410")));
    const QStringList translated =
        QDir(RuntimeDir()).entryList({QStringLiteral("tabr.*.html")}, QDir::Files);
    EXPECT_EQ(translated, (QStringList{"tabr.de.html", "tabr.es.html", "tabr.fr.html"}));
    for (const QString& name : translated) {
        const auto language = anchors(RuntimeDir() + QLatin1Char('/') + name);
        EXPECT_EQ(language.first, english.first) << name.toStdString();
        EXPECT_EQ(language.second, english.second) << name.toStdString();
    }
}

TEST(HelpWindow, MissingFileSaysWhichFile) {
    HelpWindow w;
    EXPECT_FALSE(w.ShowTopic(QStringLiteral("/nonexistent/tabr.html"), 200));
    EXPECT_TRUE(w.toPlainText().contains(QStringLiteral("/nonexistent/tabr.html")));
}

}  // namespace
}  // namespace tabrillo
