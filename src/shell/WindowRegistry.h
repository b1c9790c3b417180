// The one instance of each window: created at its first show, kept while hidden, discarded by its close box.
#pragma once

#include "shell/Records.h"
#include "shell/WindowId.h"

#include <QPointer>

#include <array>

namespace shell {

class Window;

class WindowRegistry {
public:
    static WindowRegistry& instance();

    // Shows a window modeless: the first show creates it and runs its Load before it is displayed;
    // a window already shown comes to the front.
    Window* show(WindowId id);
    // Hides a window and keeps it with its contents.
    void hide(WindowId id);
    // The loaded window, or nullptr.
    Window* find(WindowId id) const;

    template <class T>
    T* find(WindowId id) const { return static_cast<T*>(find(id)); }

    // Stops the application at once: no question, nothing saved, no further handler.
    void end();
    bool ended() const { return ended_; }

    // Called by a window's close box: its Unload runs, then it is discarded.
    void closed(Window* window);

    // The windows' records, which outlive the windows.
    Records& records() { return records_; }

    // Discards every window and record without running handlers; for the end of the run and between tests.
    void reset();

private:
    WindowRegistry() = default;
    static Window* create(WindowId id);

    std::array<QPointer<Window>, kWindowCount> windows_{};
    Records records_;
    bool ended_ = false;
};

} // namespace shell
