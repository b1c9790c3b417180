#include "app/ConsoleCommand.h"
#include "app/TavrikApplication.h"

#include <QApplication>

#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

// A Windows program for the desktop has no console of its own: a console command writes to the one it
// was started from, where its output is not a file or pipe.
static void useParentConsole()
{
#ifdef _WIN32
    AttachConsole(ATTACH_PARENT_PROCESS);
#endif
}

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (app::ConsoleCommand::asked(arguments)) {
        // An editor starts the language server with pipes for its standard streams, which stay.
        if (arguments.front() != "--lsp")
            useParentConsole();
        return app::ConsoleCommand::runInConsole(argc, argv);
    }
    QApplication app(argc, argv);
    app::TavrikApplication tavrik(app);
    // The toolkit has taken its own options out; what is left is a file to open.
    const QStringList files = QCoreApplication::arguments().mid(1);
    if (!files.isEmpty())
        tavrik.windows().openOnFirstShow(files.front());
    return tavrik.run();
}
