#include "app/TavrikApplication.h"

#include "app/MemoryReuse.h"
#include "app/Product.h"
#include "shell/Application.h"
#include "shell/MessageBox.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>

// The menu entry's icon, built into the windows' library; a program links a library's resources only when asked to.
static QIcon appIcon()
{
    Q_INIT_RESOURCE(appicon);
    QIcon icon;
    // Title bars and task bars draw at most 64 px; larger sizes would only slow the start.
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

namespace app {

namespace {

// Once the welcome window has been drawn, sets the windows' icon and keeps freed buffers for the actions
// to come: the first picture needs neither, and each would make the start slower or larger.
class AfterFirstPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(appIcon());
                MemoryReuse::keepFreedBuffers();
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

TavrikApplication::TavrikApplication(QApplication& app) : app_(app)
{
    setUp(app);
}

void TavrikApplication::setUp(QApplication& app)
{
    // The application's settings are named after the program: one folder, one file (the registry on Windows).
    QCoreApplication::setOrganizationName(QLatin1String(product::kProgram));
    QCoreApplication::setApplicationName(QLatin1String(product::kProgram));
    QCoreApplication::setApplicationVersion(QLatin1String(product::kVersion));
    // Ties the windows to the installed menu entry, so that docks and task bars show its name and icon.
    QGuiApplication::setDesktopFileName(QLatin1String(product::kAppId));
    shell::MessageBox::setTitle(QLatin1String(product::kTitle));
    shell::Application::setUp(app);
}

void TavrikApplication::start()
{
    if (QWidget* welcome = windows_.show(shell::WindowId::Dialog))
        welcome->installEventFilter(new AfterFirstPaint(&app_));
}

int TavrikApplication::run()
{
    start();
    return app_.exec();
}

} // namespace app
