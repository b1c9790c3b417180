// Makes each of the six windows, handing it its routes and its record.
#pragma once

#include "app/Records.h"
#include "shell/WindowId.h"

namespace shell {
class Routes;
class Window;
} // namespace shell

namespace app {

class WindowFactory {
public:
    WindowFactory(shell::Routes& routes, Records& records);

    shell::Window* create(shell::WindowId id) const;

private:
    shell::Routes& routes_;
    Records& records_;
};

} // namespace app
