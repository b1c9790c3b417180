#include "shell/MenuShortcutsFirst.h"

#include "shell/Window.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <iterator>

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

bool isTextBox(const QWidget* widget)
{
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        return list->isEditable();
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
           || qobject_cast<const QTextEdit*>(widget);
}

// Cut, copy, paste, select all, undo and redo, as every text box on both systems knows them.
bool isEditingKey(const QKeySequence& keys)
{
    static const QKeySequence editing[] = {
        QKeySequence(Qt::CTRL | Qt::Key_X),       QKeySequence(Qt::CTRL | Qt::Key_C),
        QKeySequence(Qt::CTRL | Qt::Key_V),       QKeySequence(Qt::CTRL | Qt::Key_A),
        QKeySequence(Qt::CTRL | Qt::Key_Z),       QKeySequence(Qt::CTRL | Qt::Key_Y),
        QKeySequence(Qt::SHIFT | Qt::Key_Insert), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
    };
    return std::find(std::begin(editing), std::end(editing), keys) != std::end(editing);
}

} // namespace

bool MenuShortcutsFirst::eventFilter(QObject* watched, QEvent* event)
{
    // A field that claims a key (a text box's Ctrl+E is End of line on X11) would keep the menu entry
    // bound to that key from ever running; the menu's keys come first, as the menus say. Only the
    // editing keys stay with a text box: a Ctrl+X meant to cut must not close the window.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    const auto* window = widget ? qobject_cast<const Window*>(widget->window()) : nullptr;
    if (!window || window == widget || !window->menuWidget())
        return false;
    const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
    if ((isTextBox(widget) && isEditingKey(keys)) || !isMenuShortcut(window->menuBar()->actions(), keys))
        return false;
    event->ignore();
    return true;
}

} // namespace shell
