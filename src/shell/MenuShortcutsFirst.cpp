#include "shell/MenuShortcutsFirst.h"

#include "shell/Window.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>

namespace shell {

namespace {

bool isMenuShortcut(const QMenuBar* bar, const QKeySequence& keys)
{
    for (const QAction* action : bar->findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty() && action->shortcut() == keys)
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
    if (!isMenuShortcut(window->menuBar(), keys))
        return false;
    event->ignore();
    return true;
}

} // namespace shell
