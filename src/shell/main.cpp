/*
 * Creates the Qt application, sets it up, then returns its run's result as the exit code.
 */
#include "shell/Application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    shell::Application::setUp(app);
    return shell::Application::run(app);
}
