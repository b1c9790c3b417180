// The application's own start-up: set up and show the welcome window as a real run does, end at its first expose.
#include "QuitOnFirstExpose.h"

#include "app/TavrikApplication.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app::TavrikApplication tavrik(app);
    auto& windows = tavrik.windows();
    QuitOnFirstExpose quit([&windows] { return windows.find(shell::WindowId::Dialog); });
    app.installEventFilter(&quit);
    tavrik.start();
    return app.exec();
}
