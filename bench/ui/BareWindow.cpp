// The reference for the program's start-up: a bare Qt window with a menu bar and a text box, the
// least a window of this kind costs on this machine. It reports as the program does under
// TABRILLO_STARTUP_PROBE, with the same probe; bench/ui/startup_measure.py runs it in turn with
// the program.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QWindow>

#include "app/StartupProbe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &app, &QCoreApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    window.setCentralWidget(new QPlainTextEdit(&window));
    window.resize(900, 620);
    window.show();
    tabrillo::StartupProbe probe;
    window.windowHandle()->installEventFilter(&probe);
    return app.exec();
}
