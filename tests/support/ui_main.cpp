// Runs the window tests inside one application, set up as the real one is.
#include "app/TavrikApplication.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

// A high-DPI run's scale, from "--scale=<factor>": Wine passes no QT_ variable to the tests.
static void scaleFromArguments(int argc, char* argv[])
{
    static constexpr char option[] = "--scale=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], option, sizeof option - 1) == 0)
            qputenv("QT_SCALE_FACTOR", argv[i] + sizeof option - 1);
}

int main(int argc, char* argv[])
{
    // The build's test platform (headless offscreen on Linux) unless a test run asks for another;
    // test discovery at build time runs this too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", TAVRIK_TEST_PLATFORM);
    scaleFromArguments(argc, argv);
    // The settings the tests write, the tool's and Qt's own, go to a folder of this run, never the user's.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    app::TavrikApplication::setUp(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
