// The application's settings: its title, its names and the font the window layouts were drawn for.
#pragma once

#include <QString>

class QApplication;

namespace shell {

class Application {
public:
    static QString title();
    // Sets names, the font and the key handling every window relies on.
    static void setUp(QApplication& app);
};

} // namespace shell
