#include "app/RouteTable.h"

#include "arena/frmArena.h"
#include "effects/frmCod2Efx.h"
#include "effects/frmFx.h"
#include "mapscript/frmMapGsc.h"
#include "mapscript/frmOptions.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace app {

using shell::Window;
using shell::WindowId;

namespace {

std::size_t slot(WindowId id)
{
    return static_cast<std::size_t>(id);
}

void centre(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

// The effects window, opened to fill the main window's effect rows, keeps them in sight: beside the main
// window where the screen has room, else over its right side, the script box, below its title bar.
void besideMain(QWidget* window, const QWidget& main)
{
    const QScreen* screen = main.screen();
    if (!screen)
        return centre(window);
    const QRect room = screen->availableGeometry();
    const QRect mainFrame = main.frameGeometry();
    QRect frame = window->frameGeometry();
    if (mainFrame.right() + frame.width() <= room.right())
        frame.moveTopLeft(QPoint(mainFrame.right() + 1, mainFrame.top()));
    else
        // A title bar's height lower again: before it is first shown, a window's own frame is not known,
        // and some window systems place its client area, not its frame, at the point given.
        frame.moveTopRight(QPoint(mainFrame.right(), 2 * main.geometry().top() - mainFrame.top()));
    frame.moveTop(std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - frame.height())));
    window->move(frame.topLeft());
}

} // namespace

RouteTable::RouteTable() : factory_(*this, records_)
{}

RouteTable::~RouteTable()
{
    // The secondary windows before the main window that owns them.
    for (auto window = windows_.rbegin(); window != windows_.rend(); ++window)
        delete window->data();
}

Window* RouteTable::show(WindowId id)
{
    if (ended_)
        return nullptr;
    Window* window = windows_[slot(id)];
    if (!window) {
        window = factory_.create(id);
        windows_[slot(id)] = window;
        ownByMain(*window);
        connectAnnouncements(*window);
        window->fitFrame();
        window->Load();
        if (ended_ || windows_[slot(id)] != window)
            return nullptr;
        const Window* main = windows_[slot(WindowId::MapGsc)];
        if (id == WindowId::Cod2Efx && main && main->isVisible())
            besideMain(window, *main);
        else
            centre(window);
    }
    // A minimised window comes back too: that is what bringing it to the front means.
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void RouteTable::hide(WindowId id)
{
    if (Window* window = windows_[slot(id)])
        window->hide();
}

Window* RouteTable::find(WindowId id) const
{
    return windows_[slot(id)];
}

void RouteTable::end()
{
    if (ended_)
        return;
    ended_ = true;
    for (const QPointer<Window>& window : windows_) {
        if (window)
            window->hide();
    }
    // Leaves the application's event loop; outside one (while starting, or under test) there is none to leave.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

bool RouteTable::mayEnd()
{
    if (ended_)
        return true;
    // In window order, so the main window's question comes before the arena window's.
    for (const QPointer<Window>& window : windows_) {
        if (window && !window->maybeSave())
            return false;
    }
    return true;
}

void RouteTable::closed(Window& window)
{
    if (ended_)
        return;
    const std::size_t index = slot(window.id());
    if (windows_[index] != &window)
        return;
    window.Unload();
    windows_[index] = nullptr;
    window.hide();
    window.deleteLater();
    if (std::none_of(windows_.begin(), windows_.end(), [](const QPointer<Window>& w) { return !w.isNull(); }))
        end();
}

void RouteTable::ownByMain(Window& window)
{
    // Owned by the main window, a tool window (effects, worldspawn, options) stays above it on both
    // systems, so clicking the main window never buries a window that has no task-bar entry to bring it
    // back. The arena window has a task-bar entry, minimize and maximize of its own, and X11 keeps no
    // such window above another: it is owned by none, on both systems alike. The owner is the main
    // window's system window only: as a child widget of it, a tool window would take the main window's
    // menu keys too (Ctrl+E in the effects window would end the tool).
    Window* main = windows_[slot(WindowId::MapGsc)];
    if (!main || window.windowType() != Qt::Tool || window.id() == WindowId::Dialog)
        return;
    main->winId();
    window.winId();
    window.windowHandle()->setTransientParent(main->windowHandle());
}

void RouteTable::connectAnnouncements(Window& window)
{
    if (auto* main = qobject_cast<mapscript::frmMapGsc*>(&window)) {
        QObject::connect(main, &mapscript::frmMapGsc::levelEffectsChanged, main, [this] {
            if (auto* fx = qobject_cast<effects::frmFx*>(find(WindowId::Fx)))
                fx->showEffects();
        });
        QObject::connect(main, &mapscript::frmMapGsc::arenaFileRead, main,
                         [this](const QString& path, const arena::ArenaFileEdit& file) { showArenaFile(path, file); });
        // Once the window is on screen, so that a message about the file stands in front of it.
        if (!fileToOpen_.isEmpty())
            QTimer::singleShot(0, main, [main, path = std::exchange(fileToOpen_, QString())] { main->openFile(path); });
    }
    if (auto* catalogue = qobject_cast<effects::frmCod2Efx*>(&window))
        QObject::connect(catalogue, &effects::frmCod2Efx::effectTaken, catalogue,
                         [this](const QString& fileName) { takeEffect(fileName); });
    if (auto* fx = qobject_cast<effects::frmFx*>(&window)) {
        QObject::connect(fx, &effects::frmFx::pathPickRequested, fx, [this] { show(WindowId::Cod2Efx); });
        // The main window's two effect rows and the level's first loads and placements are one.
        auto* main = qobject_cast<mapscript::frmMapGsc*>(find(WindowId::MapGsc));
        if (main) {
            main->shareLevelEffects();
            fx->showEffects();
            QObject::connect(fx, &effects::frmFx::effectsEdited, main, &mapscript::frmMapGsc::showLevelEffects);
        }
    }
    if (auto* options = qobject_cast<mapscript::frmOptions*>(&window))
        QObject::connect(options, &mapscript::frmOptions::switchedFieldsChanged, options,
                         [this](bool enabled) { switchMainWindowFields(enabled); });
}

void RouteTable::showArenaFile(const QString& path, const arena::ArenaFileEdit& file)
{
    // Shown as the menu shows it, created if need be; then filled as a Show Arena would leave it.
    if (auto* arena = qobject_cast<arena::frmArena*>(show(WindowId::Arena)))
        arena->showFile(path, file);
}

void RouteTable::takeEffect(const QString& fileName)
{
    // The level's effects come to the front with the effect taken; the catalogue stays beside them.
    if (auto* fx = qobject_cast<effects::frmFx*>(show(WindowId::Fx)))
        fx->takeEffect(fileName);
}

void RouteTable::switchMainWindowFields(bool enabled)
{
    if (auto* main = qobject_cast<mapscript::frmMapGsc*>(find(WindowId::MapGsc)))
        main->setSwitchedFieldsEnabled(enabled);
}

} // namespace app
