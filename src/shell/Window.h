// A window of the application: a fixed client area of absolutely placed controls, with Load and Unload handlers.
#pragma once

#include "shell/WindowId.h"

#include <QMainWindow>

namespace shell {

class Routes;

class Window : public QMainWindow {
    Q_OBJECT
public:
    enum class Border { Sizable, FixedDialog, FixedTool };

    // The client area is given in twips; controls are placed on client(). The routes lead to the other windows.
    Window(Routes& routes, WindowId id, const char* name, const QString& caption, Border border, int clientWidth,
           int clientHeight);

    WindowId id() const { return id_; }
    // The client area as the window was drawn.
    QWidget* client() const { return client_; }

    // Runs once per creation, before the window is first displayed.
    virtual void Load() {}
    // Runs when the close box discards the window.
    virtual void Unload() {}
    // Offers to save the changes that no Save or Open in this run holds, before they are lost; false
    // when the user chose to go back. A window without such changes asks nothing.
    virtual bool maybeSave() { return true; }

    // Sizes the frame around the client area and the menu bar; called once the controls are in place.
    void fitFrame();

protected:
    Routes& routes() const { return routes_; }
    // Shows another window in this one's place: it is shown, this one hidden.
    void switchTo(WindowId other);

    // A strip of further controls between the menu bar and the client area; the window grows by its
    // height and the client area keeps its size and contents. Place controls on it in twips.
    QWidget* addTopStrip(int heightTwips);
    // The same below the client area.
    QWidget* addBottomStrip(int heightTwips);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Escape pressed where no control takes it: does what the close box does.
    virtual void Escape_Press();

private:
    Routes& routes_;
    WindowId id_;
    Border border_;
    QWidget* central_;
    QWidget* client_;
};

} // namespace shell
