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
    // Shows the welcome window, as the application opens.
    static void start(QApplication& app);
    // Starts, runs until the application ends, then discards every window.
    static int run(QApplication& app);
};

} // namespace shell
