// The route table: the one instance of each window, created at its first show, kept while hidden,
// discarded by its close box; what one window announces, carried to the window that acts on it;
// and the end of the application.
#pragma once

#include "app/Records.h"
#include "app/WindowFactory.h"
#include "arena/ArenaFileEdit.h"
#include "shell/Routes.h"
#include "shell/Window.h"

#include <QPointer>
#include <QString>

#include <array>

namespace app {

class RouteTable final : public shell::Routes {
public:
    RouteTable();
    // Discards every window without running its handlers.
    ~RouteTable();

    RouteTable(const RouteTable&) = delete;
    RouteTable& operator=(const RouteTable&) = delete;

    shell::Window* show(shell::WindowId id) override;
    void hide(shell::WindowId id) override;
    void end() override;
    bool mayEnd() override;
    void closed(shell::Window& window) override;

    // The loaded window, or nullptr.
    shell::Window* find(shell::WindowId id) const;

    bool ended() const { return ended_; }

    // A file named on the command line: the main window opens it as File > Open does, once it first shows.
    void openOnFirstShow(const QString& path) { fileToOpen_ = path; }

    // The windows' records, which outlive the windows. Only tests ask: the worldspawn record is read by no window.
    Records& records() { return records_; }

private:
    // Gives a new secondary window the main window as its owner.
    void ownByMain(shell::Window& window);
    // Connects what a new window announces to the window that acts on it.
    void connectAnnouncements(shell::Window& window);
    void showArenaFile(const QString& path, const arena::ArenaFileEdit& file);
    void switchMainWindowFields(bool enabled);
    void takeEffect(const QString& fileName);

    std::array<QPointer<shell::Window>, shell::kWindowCount> windows_{};
    Records records_;
    WindowFactory factory_;
    bool ended_ = false;
    QString fileToOpen_;
};

} // namespace app
