// The application: its windows and records, its start on the welcome window, and its run until it ends.
#pragma once

#include "app/RouteTable.h"

class QApplication;

namespace app {

class TavrikApplication {
public:
    // Sets up the toolkit's application as every window expects it.
    explicit TavrikApplication(QApplication& app);

    // The product's names and the toolkit's set-up, as the windows and the desktop expect them.
    static void setUp(QApplication& app);

    RouteTable& windows() { return windows_; }

    // Shows the welcome window, as the application opens.
    void start();
    // Starts, then runs until the application ends.
    int run();

private:
    QApplication& app_;
    RouteTable windows_;
};

} // namespace app
