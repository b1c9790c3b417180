// Makes each of the six windows, handing it its routes and its record.
#pragma once

#include "app/Records.h"
#include "readback/Mismatch.h"
#include "shell/WindowId.h"

#include <functional>
#include <optional>
#include <string_view>

namespace shell {
class Routes;
class Window;
}

namespace app {

class WindowFactory {
public:
    // `loaded` gives a loaded window or nullptr; the options window reaches the main window through it.
    WindowFactory(shell::Routes& routes, Records& records, std::function<shell::Window*(shell::WindowId)> loaded);

    shell::Window* create(shell::WindowId id) const;

private:
    // Reads an arena file and shows it in the arena window; the first line that differs, if any.
    std::optional<readback::Mismatch> openArenaFile(std::string_view text) const;

    shell::Routes& routes_;
    Records& records_;
    std::function<shell::Window*(shell::WindowId)> loaded_;
};

} // namespace app
