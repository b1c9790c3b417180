// Ends a start-up probe when a chosen window is first exposed, once that expose has painted it.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <utility>

// Installed on the application, so it also sees an expose that arrives while the window is still being shown.
// By default the process ends there with _Exit: start-up is over, and a teardown (fontconfig's above all) is
// no part of it. Asked to end as the program does, it leaves the event loop instead, so that the rest of
// main(), the destructors and the process's own end are timed too.
class QuitOnFirstExpose : public QObject {
public:
    enum class End { AtOnce, AsTheProgramDoes };

    // `target` is asked at each expose, since the window may not exist when the filter is installed.
    explicit QuitOnFirstExpose(std::function<const QWidget*()> target, End end = End::AtOnce)
        : target_(std::move(target)), end_(end)
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!quitting_ && event->type() == QEvent::Expose) {
            const auto* window = qobject_cast<QWindow*>(watched);
            const QWidget* widget = target_();
            if (window && window->isExposed() && widget && widget->windowHandle() == window) {
                quitting_ = true;
                // Queued: the window still paints for this expose, and a loop not yet started still ends.
                if (end_ == End::AtOnce)
                    QMetaObject::invokeMethod(
                        qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
                else
                    QMetaObject::invokeMethod(
                        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<const QWidget*()> target_;
    const End end_;
    bool quitting_ = false;
};
