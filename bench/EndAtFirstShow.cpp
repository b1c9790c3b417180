// Makes the program itself (src/app/main.cpp, built into this probe unchanged) a start-up probe: it leaves
// the event loop once the welcome window is first shown, and ends as it always does from there.
#include "QuitOnFirstExpose.h"

#include <QApplication>
#include <QWidget>

namespace {

const QWidget* welcomeWindow()
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Dialog"))
            return window;
    }
    return nullptr;
}

// Run by the application object's constructor, before main() goes on.
void endAtFirstShow()
{
    auto* quit = new QuitOnFirstExpose(welcomeWindow, QuitOnFirstExpose::End::AsTheProgramDoes);
    quit->setParent(qApp);
    qApp->installEventFilter(quit);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(endAtFirstShow)
