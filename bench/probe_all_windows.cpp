// Every window opened once, each filled by its Load, in route order; ends at the last one's first expose.
#include "QuitOnFirstExpose.h"

#include "shell/Application.h"
#include "shell/Window.h"
#include "shell/WindowRegistry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    using shell::WindowId;
    QApplication app(argc, argv);
    shell::Application::setUp(app);
    auto& windows = shell::WindowRegistry::instance();
    QuitOnFirstExpose quit([&windows] { return windows.find(WindowId::Options); });
    app.installEventFilter(&quit);
    shell::Application::start(app);
    for (WindowId id : {WindowId::MapGsc, WindowId::Arena, WindowId::Cod2Efx, WindowId::Tavrik, WindowId::Options})
        windows.show(id);
    const int code = app.exec();
    windows.reset();
    return code;
}
