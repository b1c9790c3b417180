#include "shell/MenuShortcutsFirst.h"

#include "shell/Window.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace shell {

namespace {

// Whether an entry of the menu bar, or of a menu under it, is bound to these keys.
bool isMenuShortcut(const QList<QAction*>& actions, const QKeySequence& keys)
{
    for (const QAction* action : actions) {
        if (!action->shortcut().isEmpty() && action->shortcut() == keys)
            return true;
        if (action->menu() && isMenuShortcut(action->menu()->actions(), keys))
            return true;
    }
    return false;
}

} // namespace

bool MenuShortcutsFirst::eventFilter(QObject* watched, QEvent* event)
{
    // A field that claims a key (a text box's Ctrl+X is Cut, its Ctrl+E End of line on X11) would keep
    // the menu entry bound to that key from ever running; the menu's keys come first, as the menus say.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    const auto* window = widget ? qobject_cast<const Window*>(widget->window()) : nullptr;
    if (!window || window == widget || !window->menuWidget())
        return false;
    const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
    if (!isMenuShortcut(window->menuBar()->actions(), keys))
        return false;
    event->ignore();
    return true;
}

} // namespace shell
