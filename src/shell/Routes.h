// What a window may ask of the application: show or hide a window, end the run, and report its close box.
#pragma once

#include "shell/WindowId.h"

namespace shell {

class Window;

class Routes {
public:
    // Shows a window modeless: the first show creates it and runs its Load before it is displayed;
    // a window already shown comes to the front. The window, or nullptr once the application has ended.
    virtual Window* show(WindowId id) = 0;
    // Hides a window and keeps it with its contents.
    virtual void hide(WindowId id) = 0;
    // Stops the application at once: no question, nothing saved, no further handler.
    virtual void end() = 0;
    // Before an end: lets every loaded window offer to save what no save holds; false when the user
    // chose to go back, and the application goes on.
    virtual bool mayEnd() = 0;
    // A window's close box: its Unload runs, then it is discarded.
    virtual void closed(Window& window) = 0;

protected:
    ~Routes() = default;
};

} // namespace shell
