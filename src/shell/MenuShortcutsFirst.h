// Lets a window's menu shortcuts win over the text editing keys of its fields (Ctrl+E, Ctrl+X).
#pragma once

#include <QObject>

namespace shell {

class MenuShortcutsFirst : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace shell
