#include "shell/Application.h"

#include "shell/LayoutFont.h"
#include "shell/MenuShortcutsFirst.h"

#include <QApplication>

namespace shell {

QString Application::title()
{
    return QStringLiteral("Tavrik Gaming Tools");
}

void Application::setUp(QApplication& app)
{
    QCoreApplication::setApplicationName(QStringLiteral("tavrik-gaming-tools"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5"));
    // Ties the windows to the installed menu entry, so that docks and task bars show its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tavrik.GamingTools"));
    app.setFont(LayoutFont::font());
    // The windows end the application themselves, as the routes say.
    app.setQuitOnLastWindowClosed(false);
    app.installEventFilter(new MenuShortcutsFirst(&app));
}

} // namespace shell
