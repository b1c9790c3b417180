// The application's own start-up: set up and show the welcome window as a real run does, end at its first expose.
#include "QuitOnFirstExpose.h"

#include "shell/Application.h"
#include "shell/Window.h"
#include "shell/WindowRegistry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    shell::Application::setUp(app);
    auto& windows = shell::WindowRegistry::instance();
    QuitOnFirstExpose quit([&windows] { return windows.find(shell::WindowId::Dialog); });
    app.installEventFilter(&quit);
    shell::Application::start(app);
    const int code = app.exec();
    windows.reset();
    return code;
}
