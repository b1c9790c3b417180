#include "shell/Application.h"

#include "shell/MenuShortcutsFirst.h"
#include "shell/Window.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QTimer>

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
    // The layouts were drawn for a small Helvetica-metric sans; wider faces clip their captions.
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica")});
    font.setPointSize(8);
    app.setFont(font);
    // The windows end the application themselves, as the routes say.
    app.setQuitOnLastWindowClosed(false);
    app.installEventFilter(new MenuShortcutsFirst(&app));
}

namespace {

// Sets the windows' icon once the welcome window has been drawn: the first picture does not need it,
// and loading it first would keep the mapper waiting.
class IconAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(appIcon());
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

void Application::start(QApplication& app)
{
    QWidget* welcome = WindowRegistry::instance().show(WindowId::Dialog);
    if (welcome)
        welcome->installEventFilter(new IconAfterFirstPaint(&app));
}

int Application::run(QApplication& app)
{
    start(app);
    const int code = app.exec();
    WindowRegistry::instance().reset();
    return code;
}

} // namespace shell
