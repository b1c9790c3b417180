// A fixture for window tests: a fresh set of windows and records for every test, and ways to reach their controls.
#pragma once

#include "app/RouteTable.h"
#include "shell/ReplaceQuestion.h"
#include "shell/SaveQuestion.h"
#include "shell/Window.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// Failures show texts as text rather than as bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class WindowTest : public testing::Test {
protected:
    using WindowId = shell::WindowId;

    void SetUp() override
    {
        // The question about unsaved changes is shown for real unless a test answers it.
        shell::SaveQuestion::setAnswer(std::nullopt);
        shell::SaveQuestion::takeAskedTexts();
        shell::ReplaceQuestion::setAnswer(std::nullopt);
        shell::ReplaceQuestion::takeAskedTexts();
        restart();
    }
    void TearDown() override
    {
        routeTable().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The application's windows and records as a fresh run starts with them.
    static app::RouteTable& windows() { return *routeTable(); }

    // Discards every window and record, as the end of a run does, and starts a new run.
    static void restart()
    {
        routeTable().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        routeTable() = std::make_unique<app::RouteTable>();
    }

    // The control of a loaded window by its name; fails the test if there is none.
    template <class T> static T* control(WindowId id, const char* name)
    {
        shell::Window* window = windows().find(id);
        EXPECT_NE(window, nullptr) << "window not loaded";
        T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Gives the window the keyboard and waits until it has it. Qt counts a window the main window owns
    // as active while the main window is, so the wait looks at the application's active window.
    static bool activate(QWidget* window)
    {
        window->activateWindow();
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
    }

    // Waits until the main window reads nothing beside it any more (a huge script is read so), as a
    // mapper waits for the check line to show what was found; false if it still reads after a minute.
    static bool readingEnded()
    {
        return QTest::qWaitFor(
            [] {
                const shell::Window* window = windows().find(WindowId::MapGsc);
                const auto* cancel = window ? window->findChild<QWidget*>(QStringLiteral("cmdCancel")) : nullptr;
                return !cancel || cancel->isHidden();
            },
            60000);
    }

    static void trigger(WindowId id, const char* action) { control<QAction>(id, action)->trigger(); }

    // The close box: the window's close event, then the deferred delete.
    static void closeBox(WindowId id)
    {
        windows().find(id)->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows all seven windows, each through the route table, in the order the application reaches them.
    static std::vector<shell::Window*> showAll()
    {
        std::vector<shell::Window*> all;
        for (WindowId id : {WindowId::Dialog, WindowId::MapGsc, WindowId::Arena, WindowId::Cod2Efx, WindowId::Tavrik,
                            WindowId::Options, WindowId::Fx})
            all.push_back(windows().show(id));
        return all;
    }

    static bool shown(WindowId id)
    {
        const shell::Window* window = windows().find(id);
        return window && window->isVisible();
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QByteArray writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return bytes;
    }

    // The file names left in a folder, to see that a save leaves no temporary file behind.
    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir scratch;

private:
    static std::unique_ptr<app::RouteTable>& routeTable()
    {
        static std::unique_ptr<app::RouteTable> current;
        return current;
    }
};
