// The application's settings: its title, its font and its start.
#pragma once

#include <QString>

class QApplication;

namespace shell {

class Application {
public:
    static QString title();
    // Sets names and the font the window layouts were made for.
    static void setUp(QApplication& app);
    // Shows the welcome window, runs until the application ends, then discards every window.
    static int run(QApplication& app);
};

} // namespace shell
