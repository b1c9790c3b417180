#include "app/TavrikApplication.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app::TavrikApplication tavrik(app);
    return tavrik.run();
}
