// Lets a window's menu shortcuts win over the keys a field would otherwise claim (Ctrl+E), except the
// standard editing keys in a text box, which always edit.
#pragma once

#include <QObject>

namespace shell {

class MenuShortcutsFirst : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace shell
