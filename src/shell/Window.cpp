#include "shell/Window.h"

#include "shell/Routes.h"
#include "shell/Twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

namespace shell {

namespace {

Qt::WindowFlags flagsFor(Window::Border border)
{
    switch (border) {
    case Window::Border::Sizable:
        return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
               | Qt::WindowCloseButtonHint;
    case Window::Border::FixedDialog:
        // CustomizeWindowHint drops the default title bar buttons, leaving just the hints named
        // here.
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case Window::Border::FixedTool:
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    }
    return Qt::Window;
}

} // namespace

Window::Window(Routes& routes, WindowId id, const char* name, const QString& caption, Border border, int clientWidth,
               int clientHeight)
    : QMainWindow(nullptr, flagsFor(border)),
      routes_(routes),
      id_(id),
      border_(border),
      central_(new QWidget(this)),
      client_(new QWidget(central_))
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setAccessibleName(caption);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(twipsSize(clientWidth, clientHeight));
    central_->setFixedSize(client_->size());
    setCentralWidget(central_);
}

QWidget* Window::addTopStrip(int heightTwips)
{
    auto* strip = new QWidget(central_);
    strip->setObjectName(QStringLiteral("strip"));
    strip->setGeometry(0, 0, client_->width(), twips(heightTwips));
    // With a client 200 pixels high, a strip of 375 twips is 25 pixels: the client moves down to
    // 25 and the central widget becomes 225 high.
    client_->move(0, client_->y() + strip->height());
    central_->setFixedSize(client_->width(), client_->y() + client_->height());
    return strip;
}

QWidget* Window::addBottomStrip(int heightTwips)
{
    auto* strip = new QWidget(central_);
    strip->setObjectName(QStringLiteral("bottomStrip"));
    strip->setGeometry(0, central_->height(), client_->width(), twips(heightTwips));
    central_->setFixedSize(client_->width(), strip->geometry().bottom() + 1);
    return strip;
}

void Window::fitFrame()
{
    // menuWidget() is tested first because menuBar() would create a menu bar where there is none.
    const int menuHeight = menuWidget() ? menuBar()->sizeHint().height() : 0;
    const QSize whole(central_->width(), central_->height() + menuHeight);
    if (border_ == Border::Sizable) {
        // Larger at will, never smaller than drawn: a control at the edge must not be cut off.
        central_->setMinimumSize(central_->size());
        // The earlier setFixedSize() calls also capped the maximum; without lifting it the central
        // widget could not grow with the window.
        central_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(whole);
    } else {
        setFixedSize(whole);
    }
}

void Window::switchTo(WindowId other)
{
    routes_.show(other);
    // Hiding comes second, so the other window is already up when this one goes; this one keeps
    // its contents.
    routes_.hide(id_);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    // Escape comes here only when no control took it: a pick list keeps the Escape that closed its
    // open list, so the next one does what the close box does.
    if (event->matches(QKeySequence::Cancel)) {
        Escape_Press();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void Window::Escape_Press()
{
    close();
}

void Window::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The window is discarded through this call, so keep it last and touch no member after it.
    routes_.closed(*this);
}

} // namespace shell
