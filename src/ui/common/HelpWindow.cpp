#include "ui/common/HelpWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

namespace tabrillo {

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent) {
    setWindowTitle(QCoreApplication::translate("tabrillo::HelpWindow", "Tabrillo Help"));
    setWindowFlag(Qt::Window, true);
    // The help file is ours, but links leading out of it are not followed.
    setOpenExternalLinks(false);
    setOpenLinks(true);
    resize(560, 520);
}

QString HelpWindow::TopicAnchor(int topic) {
    return QStringLiteral("topic%1").arg(topic);
}

bool HelpWindow::ShowTopic(const QString& helpFile, int topic) {
    const QFileInfo info(helpFile);
    if (!info.isFile() || !info.isReadable()) {
        setSource(QUrl());
        setPlainText(QCoreApplication::translate("tabrillo::HelpWindow",
                                                 "The help file %1 cannot be opened.")
                         .arg(helpFile));
        return false;
    }
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    url.setFragment(TopicAnchor(topic));
    setSource(url);
    // setSource does not scroll when only the fragment changes on a loaded page.
    scrollToAnchor(TopicAnchor(topic));
    return true;
}

void ShowHelpTopic(const QString& helpFile, int topic) {
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow();
    }
    window->ShowTopic(helpFile, topic);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace tabrillo
