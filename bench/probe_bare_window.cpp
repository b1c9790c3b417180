// The toolkit's floor for start-up: a plain application showing one empty window, ended at its first expose.
#include "QuitOnFirstExpose.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    QuitOnFirstExpose quit([&window] { return &window; });
    app.installEventFilter(&quit);
    window.show();
    return app.exec();
}
