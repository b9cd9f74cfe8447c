#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

// One QApplication for the whole test program, made before the first test runs.
class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // Settings the windows remember go to a folder of this run, never the user's.
        if (config_.isValid())
            qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        static int argc = 1;
        static char arg0[] = "tabrillo_gui_test";
        static char* argv[] = {arg0, nullptr};
        app_ = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

  private:
    QTemporaryDir config_;
    QApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const kQt =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
