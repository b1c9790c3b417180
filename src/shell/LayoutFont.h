// The font the window layouts were fitted for, on the platform the program runs on.
#pragma once

#include <QFont>
#include <QStringList>

namespace shell {

class LayoutFont {
public:
    static QFont font();
};

} // namespace shell
