// The route table: the one instance of each window, created at its first show, kept while hidden,
// discarded by its close box; and the end of the application.
#pragma once

#include "app/Records.h"
#include "app/WindowFactory.h"
#include "shell/Routes.h"
#include "shell/Window.h"

#include <QPointer>

#include <array>

namespace app {

class WindowRegistry final : public shell::Routes {
public:
    WindowRegistry();
    // Discards every window without running its handlers.
    ~WindowRegistry();

    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    shell::Window* show(shell::WindowId id) override;
    void hide(shell::WindowId id) override;
    void end() override;
    void closed(shell::Window& window) override;

    // The loaded window, or nullptr.
    shell::Window* find(shell::WindowId id) const;

    template <class T>
    T* find(shell::WindowId id) const { return qobject_cast<T*>(find(id)); }

    bool ended() const { return ended_; }

    // The windows' records, which outlive the windows.
    Records& records() { return records_; }

private:
    std::array<QPointer<shell::Window>, shell::kWindowCount> windows_{};
    Records records_;
    WindowFactory factory_;
    bool ended_ = false;
};

} // namespace app
