/*
 * Drives the application's windows through their buttons, menu entries and close boxes, then
 * checks which windows are shown, which are still loaded and whether the application has ended.
 * The tests act on the shared windows() object, and most begin with startAndOk(), which leaves the
 * main window shown and the welcome window loaded but hidden. Tests that loop over cases call
 * restart() first in each round, because loaded windows and the ended state would otherwise carry
 * over.
 */
#include "WindowTest.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <string_view>

namespace {

// The helpers are static so that the captureless lambdas in the case tables can call them.
class Routes : public WindowTest {
protected:
    // Start-up as the application does it, then OK.
    static void startAndOk()
    {
        windows().show(WindowId::Dialog);
        control<QPushButton>(WindowId::Dialog, "OKButton")->click();
    }

    // Which of the six windows are shown, in WindowId order.
    static std::vector<bool> shownSet()
    {
        std::vector<bool> set;
        // The cast relies on window ids running from 0 without gaps. A new id lengthens this
        // vector, so the literal lists in the tests stop matching until they gain a column.
        for (int i = 0; i < shell::kWindowCount; ++i)
            set.push_back(shown(static_cast<WindowId>(i)));
        return set;
    }
};

TEST_F(Routes, StartShowsOnlyTheWelcomeWindowThenOkSwapsItForTheMainWindow)
{
    windows().show(WindowId::Dialog);
    EXPECT_EQ(shownSet(), std::vector<bool>({true, false, false, false, false, false, false}));
    // shownSet() can't tell a hidden window from one that was never loaded, so the null pointer is
    // checked separately.
    EXPECT_EQ(windows().find(WindowId::MapGsc), nullptr);
    EXPECT_EQ(windows().find(WindowId::Dialog)->focusWidget(), control<QPushButton>(WindowId::Dialog, "OKButton"));

    control<QPushButton>(WindowId::Dialog, "OKButton")->click();
    EXPECT_EQ(shownSet(), std::vector<bool>({false, true, false, false, false, false, false}));
    EXPECT_NE(windows().find(WindowId::Dialog), nullptr) << "the welcome window stays loaded, hidden";
    EXPECT_FALSE(windows().ended());
}

TEST_F(Routes, EveryWayTheApplicationEnds)
{
    struct Case {
        const char* how;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Cancel",
         [] {
             windows().show(WindowId::Dialog);
             control<QPushButton>(WindowId::Dialog, "CancelButton")->click();
         }},
        {"welcome close box",
         [] {
             windows().show(WindowId::Dialog);
             closeBox(WindowId::Dialog);
         }},
        {"Exit with every window open",
         [] {
             // Opens Arena, Cod2Efx, Tavrik and Options beside the main window, so Exit has five
             // shown windows to take down. mnuCod2 must come before mnuWs, which is an entry of
             // the window it opens.
             startAndOk();
             trigger(WindowId::MapGsc, "mnuArena");
             trigger(WindowId::MapGsc, "mnuCod2");
             trigger(WindowId::Cod2Efx, "mnuWs");
             trigger(WindowId::MapGsc, "mnuCod_Options");
             trigger(WindowId::MapGsc, "mnuExit");
         }},
        {"main close box",
         [] {
             startAndOk();
             // The arena window is left open to show that closing the main window takes the others
             // with it.
             trigger(WindowId::MapGsc, "mnuArena");
             closeBox(WindowId::MapGsc);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        restart();
        c.act();
        EXPECT_TRUE(windows().ended());
        EXPECT_EQ(shownSet(), std::vector<bool>(shell::kWindowCount, false));
    }
}

// In a real run the end leaves the application's event loop at once, whichever way it comes.
TEST_F(Routes, EndingLeavesTheRunningEventLoop)
{
    for (const char* way : {"CancelButton", "mnuExit"}) {
        SCOPED_TRACE(way);
        restart();
        windows().show(WindowId::Dialog);
        // The zero timer holds the click back until exec() is running. Clicked directly, the
        // button would act while there is no loop to leave, and exec() would then wait for the
        // safety timer.
        QTimer::singleShot(0, [way] {
            if (std::string_view(way) == "CancelButton") {
                control<QPushButton>(WindowId::Dialog, way)->click();
            } else {
                control<QPushButton>(WindowId::Dialog, "OKButton")->click();
                trigger(WindowId::MapGsc, way);
            }
        });
        QObject guard; // takes the safety timer with it when this round is over
        // Exit code 1 tells a timeout from a proper end, which gives 0. Without the guard, the
        // first round's timer could still fire during the second round's loop and fail it.
        QTimer::singleShot(5000, &guard, [] { QCoreApplication::exit(1); });
        EXPECT_EQ(QApplication::exec(), 0) << "the loop ran until the safety timer instead";
        EXPECT_TRUE(windows().ended());
    }
}

TEST_F(Routes, ClosingAnyOtherWindowNeverEnds)
{
    startAndOk();
    trigger(WindowId::MapGsc, "mnuArena");
    trigger(WindowId::MapGsc, "mnuCod2");
    trigger(WindowId::Cod2Efx, "mnuWs");
    trigger(WindowId::MapGsc, "mnuCod_Options");
    // The main window is left out because its close box ends the application. The null check below
    // shows that these windows are unloaded, not just hidden.
    for (WindowId id : {WindowId::Arena, WindowId::Cod2Efx, WindowId::Tavrik, WindowId::Options}) {
        closeBox(id);
        EXPECT_EQ(windows().find(id), nullptr);
    }
    EXPECT_FALSE(windows().ended());
    EXPECT_TRUE(shown(WindowId::MapGsc));
}

// Every menu route from the table of routes. The main window is hidden first wherever it is not the
// window the route starts from, so that a route showing it is seen to show it.
TEST_F(Routes, EveryMenuRouteShowsAndHidesWhatItShould)
{
    // One-letter names keep the table a readable grid with one column per window.
    constexpr bool o = false, X = true;
    struct Case {
        WindowId from;
        const char* entry;
        std::vector<bool> shownAfter; // Dialog, MapGsc, Arena, Cod2Efx, Tavrik, Options, Fx
    };
    // clang-format off
    const Case cases[] = {
        {WindowId::MapGsc,  "mnuArena",           {o, X, X, o, o, o, o}},
        {WindowId::MapGsc,  "mnuCod2",            {o, X, o, X, o, o, o}},
        {WindowId::MapGsc,  "mnuCod_Options",     {o, X, o, o, o, X, o}},
        {WindowId::MapGsc,  "mnuFx",              {o, X, o, o, o, o, X}},
        {WindowId::MapGsc,  "mnuHelp",            {o, X, o, o, o, o, o}},
        {WindowId::Cod2Efx, "mnuWs",              {o, o, o, X, X, o, o}},
        {WindowId::Cod2Efx, "mnuExit",            {o, X, o, o, o, o, o}},
        {WindowId::Cod2Efx, "mnuAbout",           {o, o, o, X, o, o, o}},
        {WindowId::Tavrik,  "mnuEffects",         {o, o, o, X, o, o, o}},
        {WindowId::Options, "mnuMain_Map_Config", {o, X, o, o, o, o, o}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        restart();
        startAndOk();
        windows().show(c.from);
        // Hiding must follow the show above: the options window shows the main window when it
        // loads, which would undo an earlier hide. For Cod2Efx's mnuExit, only Cod2Efx is shown at
        // this point, and afterwards only the main window is, with the application still running.
        if (c.from != WindowId::MapGsc)
            windows().hide(WindowId::MapGsc);
        trigger(c.from, c.entry);
        EXPECT_EQ(shownSet(), c.shownAfter);
        EXPECT_NE(windows().find(c.from), nullptr) << "a window a route hides stays loaded";
        EXPECT_FALSE(windows().ended());
    }
}

// A show of a loaded window brings back the same instance with its contents; after its close box,
// the next show makes a new one.
TEST_F(Routes, ShowKeepsTheInstanceAndCloseDiscardsIt)
{
    startAndOk();
    trigger(WindowId::MapGsc, "mnuArena");
    // QPointer turns null by itself when the window is destroyed, so it can still be tested after
    // the close box.
    QPointer<shell::Window> arena = windows().find(WindowId::Arena);
    trigger(WindowId::MapGsc, "mnuArena");
    EXPECT_EQ(windows().find(WindowId::Arena), arena.data());

    trigger(WindowId::MapGsc, "mnuCod2");
    trigger(WindowId::Cod2Efx, "mnuWs");
    // With Cod2Efx discarded and Tavrik still open, mnuEffects has no instance to bring back and
    // must create one.
    closeBox(WindowId::Cod2Efx);
    EXPECT_TRUE(shown(WindowId::Tavrik));
    trigger(WindowId::Tavrik, "mnuEffects");
    EXPECT_TRUE(shown(WindowId::Cod2Efx)) << "opened afresh from the worldspawn window";

    arena->showMinimized();
    trigger(WindowId::MapGsc, "mnuArena");
    EXPECT_FALSE(arena->isMinimized()) << "a minimised window comes back to the front";

    closeBox(WindowId::Arena);
    // This holds only if the window is already destroyed when closeBox() returns, not merely
    // scheduled for deletion.
    EXPECT_TRUE(arena.isNull()) << "the close box discards the window";
    trigger(WindowId::MapGsc, "mnuArena");
    // Compared with null and not with the old pointer, since a new window may be given the same
    // address.
    EXPECT_NE(windows().find(WindowId::Arena), nullptr);
}

TEST_F(Routes, OptionsLoadBringsTheMainWindowForwardOnlyWhenCreated)
{
    startAndOk();
    windows().hide(WindowId::MapGsc);
    trigger(WindowId::MapGsc, "mnuCod_Options");
    EXPECT_TRUE(shown(WindowId::MapGsc)) << "the options window's Load shows the main window";
    EXPECT_TRUE(shown(WindowId::Options));

    QPointer<shell::Window> options = windows().find(WindowId::Options);
    trigger(WindowId::Options, "mnuMain_Map_Config");
    // The entry just triggered hid the options window and showed the main one, so the main window
    // is hidden again. Otherwise the last check couldn't tell whether Load had run a second time.
    windows().hide(WindowId::MapGsc);
    trigger(WindowId::MapGsc, "mnuCod_Options");
    EXPECT_EQ(windows().find(WindowId::Options), options.data());
    EXPECT_FALSE(shown(WindowId::MapGsc)) << "Load does not run again for a hidden window";
}

} // namespace
