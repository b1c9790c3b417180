#include "shell/AltLettersTypeNothing.h"

#include "shell/Window.h"

#include <QKeyEvent>

namespace shell {

bool AltLettersTypeNothing::eventFilter(QObject* watched, QEvent* event)
{
    // An access key that matched has been taken as a shortcut before any key press; what comes here
    // matched nothing. An open menu still gets its keys (Alt+O there moves to the Options menu), and
    // AltGr, which Windows reports as Ctrl+Alt, still types its characters.
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !qobject_cast<const Window*>(widget->window()))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) && !key->text().isEmpty()
           && key->text().front().isPrint();
}

} // namespace shell
