/*
 * Keeps at most one live window per id in an array of guarded pointers, and ends the application
 * when the last is closed. show() creates and loads a window on first use and afterwards brings
 * the same one back; hide() leaves it loaded, while closed() unloads it and empties its slot. Once
 * ended_ is set, show() and closed() do nothing.
 */
#include "app/WindowRegistry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <algorithm>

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
    // The frame includes the title bar and borders, and the available area leaves out task bars,
    // so the whole window is centred in the usable space.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace

WindowRegistry::WindowRegistry() : factory_(*this, records_, [this](WindowId id) { return find(id); }) {}

WindowRegistry::~WindowRegistry()
{
    for (QPointer<Window>& window : windows_)
        delete window.data();
}

Window* WindowRegistry::show(WindowId id)
{
    if (ended_)
        return nullptr;
    Window* window = windows_[slot(id)];
    if (!window) {
        window = factory_.create(id);
        // Stored before Load(), so that find() already sees the window and a close during loading
        // can empty the slot; the test after Load() relies on that.
        windows_[slot(id)] = window;
        window->fitFrame();
        window->Load();
        if (ended_ || windows_[slot(id)] != window)
            return nullptr;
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

void WindowRegistry::hide(WindowId id)
{
    if (Window* window = windows_[slot(id)])
        window->hide();
}

Window* WindowRegistry::find(WindowId id) const
{
    return windows_[slot(id)];
}

void WindowRegistry::end()
{
    if (ended_)
        return;
    // Set before hiding, so that a call to end() or closed() set off by a window going away
    // returns at once.
    ended_ = true;
    for (const QPointer<Window>& window : windows_) {
        if (window)
            window->hide();
    }
    // Leaves the application's event loop; outside one (while starting, or under test) there is none to leave.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void WindowRegistry::closed(Window& window)
{
    if (ended_)
        return;
    const std::size_t index = slot(window.id());
    // A window no longer in its slot was already discarded; this keeps Unload() from running
    // twice.
    if (windows_[index] != &window)
        return;
    window.Unload();
    windows_[index] = nullptr;
    window.hide();
    // Deletion waits for the event loop, because the window's own code may still be on the call
    // stack.
    window.deleteLater();
    // Hidden windows still fill their slots, so closing the last visible one does not end the
    // application while another is merely hidden.
    if (std::none_of(windows_.begin(), windows_.end(), [](const QPointer<Window>& w) { return !w.isNull(); }))
        end();
}

} // namespace app
