#include "shell/Application.h"

#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

// The menu entry's icon, built into this library; a program links the library's resources only when asked to.
static QIcon appIcon()
{
    Q_INIT_RESOURCE(appicon);
    QIcon icon;
    // Title bars and task bars draw at most 64 px; larger sizes would only slow the start.
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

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
    app.setWindowIcon(appIcon());
    // The layouts were drawn for a small Helvetica-metric sans; wider faces clip their captions.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica")});
    font.setPointSize(8);
    app.setFont(font);
    // The windows end the application themselves, as the routes say.
    app.setQuitOnLastWindowClosed(false);
}

int Application::run(QApplication& app)
{
    WindowRegistry::instance().show(WindowId::Dialog);
    const int code = app.exec();
    WindowRegistry::instance().reset();
    return code;
}

} // namespace shell
