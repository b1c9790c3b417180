// Runs the window tests inside one application, set up as the real one is.
#include "shell/Application.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Headless unless a test run asks for a real display; test discovery at build time runs this too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    shell::Application::setUp(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
