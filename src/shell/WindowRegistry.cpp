/*
 * Holds one slot per WindowId and takes each window through its life: show() fills the slot,
 * hide() leaves it filled, closed() empties it, and emptying the last one ends the application.
 * The slots are QPointers, so a window deleted elsewhere reads as null and the next show() creates
 * a new one. Handlers run from here can call back into the registry, so the order of storing,
 * clearing and checking matters in show(), closed() and end(). Once ended_ is set, show() returns
 * nullptr and closed() does nothing until reset() clears the flag.
 */
#include "shell/WindowRegistry.h"

#include "arena/frmArena.h"
#include "effects/frmCod2Efx.h"
#include "mapscript/frmMapGsc.h"
#include "mapscript/frmOptions.h"
#include "shell/Dialog.h"
#include "shell/Window.h"
#include "worldspawn/frmTavrik.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <algorithm>

namespace shell {

namespace {

// The enumerator's value is the array index, so WindowId must count up from 0 without gaps and
// kWindowCount must match it: Options is 5, the last of 6 slots.
std::size_t slot(WindowId id)
{
    return static_cast<std::size_t>(id);
}

void centre(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame rectangle includes the title bar and borders, and the available geometry leaves
    // out task bars, so the whole window is centred in the usable area.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace

WindowRegistry& WindowRegistry::instance()
{
    // Built on first use and destroyed after main returns, when the QApplication is already gone.
    // The slots do not own their windows, so reset() has to delete them earlier.
    static WindowRegistry registry;
    return registry;
}

Window* WindowRegistry::create(WindowId id)
{
    switch (id) {
    case WindowId::Dialog:
        return new Dialog;
    case WindowId::MapGsc:
        return new mapscript::frmMapGsc;
    case WindowId::Arena:
        return new arena::frmArena;
    case WindowId::Cod2Efx:
        return new effects::frmCod2Efx;
    case WindowId::Tavrik:
        return new worldspawn::frmTavrik;
    case WindowId::Options:
        return new mapscript::frmOptions;
    }
    return nullptr;
}

Window* WindowRegistry::show(WindowId id)
{
    if (ended_)
        return nullptr;
    Window* window = windows_[slot(id)];
    if (!window) {
        window = create(id);
        // Stored before Load runs, so that a find() or show() of the same id from inside Load gets
        // this window and does not create a second one.
        windows_[slot(id)] = window;
        window->fitFrame();
        window->Load();
        // Load may have ended the application or caused this window to be discarded. The raw
        // pointer may then be stale, so it is only compared with the slot here, not dereferenced.
        if (ended_ || windows_[slot(id)] != window)
            return nullptr;
        // Centred after fitFrame and Load, when the size is settled, and only on creation: a
        // window shown again stays where the user moved it.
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
    // Set before the windows are hidden, so that a show(), closed() or end() called in response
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

void WindowRegistry::closed(Window* window)
{
    if (ended_)
        return;
    const std::size_t index = slot(window->id());
    // A window that is no longer in its slot has already been discarded, so a second call does not
    // run Unload again.
    if (windows_[index] != window)
        return;
    // Unload runs while the slot is still filled, so find() works inside it. The slot is emptied
    // before the window goes, so a later show() creates a fresh one.
    window->Unload();
    windows_[index] = nullptr;
    window->hide();
    // The call comes from the window's own close handling, so deletion waits until control is back
    // in the event loop.
    window->deleteLater();
    // A hidden window still fills its slot and so keeps the application running; only discarding
    // the last one ends it.
    if (std::none_of(windows_.begin(), windows_.end(), [](const QPointer<Window>& w) { return !w.isNull(); }))
        end();
}

void WindowRegistry::reset()
{
    for (QPointer<Window>& window : windows_) {
        // Deletes at once, without closed(), so no Unload runs and emptying the slots does not
        // call end().
        delete window.data();
        window = nullptr;
    }
    records_ = {};
    ended_ = false;
}

} // namespace shell
