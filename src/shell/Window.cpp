#include "shell/Window.h"

#include "shell/Routes.h"
#include "shell/Twips.h"

#include <QCloseEvent>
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
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case Window::Border::FixedTool:
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    }
    return Qt::Window;
}

} // namespace

Window::Window(Routes& routes, WindowId id, const char* name, const QString& caption, Border border,
               int clientWidth, int clientHeight)
    : QMainWindow(nullptr, flagsFor(border)), routes_(routes), id_(id), border_(border), client_(new QWidget(this))
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setAccessibleName(caption);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(twipsSize(clientWidth, clientHeight));
    setCentralWidget(client_);
}

void Window::fitFrame()
{
    const int menuHeight = menuWidget() ? menuBar()->sizeHint().height() : 0;
    const QSize whole(client_->width(), client_->height() + menuHeight);
    if (border_ == Border::Sizable) {
        client_->setMinimumSize(0, 0);
        client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(whole);
    } else {
        setFixedSize(whole);
    }
}

void Window::closeEvent(QCloseEvent* event)
{
    event->accept();
    routes_.closed(*this);
}

} // namespace shell
