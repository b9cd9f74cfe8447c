#include <gtest/gtest.h>
#include <QApplication>

// Widgets and fonts need one application object for the whole run. Test discovery runs this
// program without the test environment, so it defaults to the offscreen platform itself.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
