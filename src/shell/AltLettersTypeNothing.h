// Keeps Alt with a letter from typing into a window's fields: such a key is an access key, and one that
// opens no menu and presses no button must not leave its letter in the map script.
#pragma once

#include <QObject>

namespace shell {

class AltLettersTypeNothing : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace shell
