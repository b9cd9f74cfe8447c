#pragma once

#include <QString>
#include <QTextBrowser>

namespace tabrillo {

// The help viewer: one window showing the HTML help file, reused for every topic.
class HelpWindow : public QTextBrowser {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Loads helpFile and scrolls to anchor "topic<topic>". Returns false and
    // shows a placeholder page naming the file when it cannot be read.
    bool ShowTopic(const QString& helpFile, int topic);

    // Anchor name of a topic, e.g. "topic200".
    static QString TopicAnchor(int topic);
};

// Opens the shared help window at topic (1 contents, 200 starting a game, 300 playing),
// raising it when it is already open.
void ShowHelpTopic(const QString& helpFile, int topic);

}  // namespace tabrillo
