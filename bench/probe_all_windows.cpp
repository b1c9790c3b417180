// Every window opened once, each filled by its Load, in route order; ends at the last one's first expose.
#include "QuitOnFirstExpose.h"

#include "app/TavrikApplication.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    using shell::WindowId;
    QApplication app(argc, argv);
    app::TavrikApplication tavrik(app);
    auto& windows = tavrik.windows();
    QuitOnFirstExpose quit([&windows] { return windows.find(WindowId::Options); });
    app.installEventFilter(&quit);
    tavrik.start();
    for (WindowId id : {WindowId::MapGsc, WindowId::Arena, WindowId::Cod2Efx, WindowId::Tavrik, WindowId::Options})
        windows.show(id);
    return app.exec();
}
