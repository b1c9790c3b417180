#include "shell/Application.h"

#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QFont>

namespace shell {

QString Application::title()
{
    return QStringLiteral("Tavrik Gaming Tools");
}

void Application::setUp(QApplication& app)
{
    QCoreApplication::setApplicationName(QStringLiteral("tavrik-gaming-tools"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5"));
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
