#include "shell/Application.h"

#include "shell/AltLettersTypeNothing.h"
#include "shell/LayoutFont.h"
#include "shell/MenuShortcutsFirst.h"

#include <QApplication>

namespace shell {

void Application::setUp(QApplication& app)
{
    app.setFont(LayoutFont::font());
    // The windows end the application themselves, as the routes say.
    app.setQuitOnLastWindowClosed(false);
    app.installEventFilter(new MenuShortcutsFirst(&app));
    app.installEventFilter(new AltLettersTypeNothing(&app));
}

} // namespace shell
