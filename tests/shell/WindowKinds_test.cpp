#include "WindowTest.h"

#include "app/TavrikApplication.h"
#include "shell/MessageBox.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

using shell::WindowId;

// Tells apart the three frames: a dialog and a tool window of fixed size, and a window the user
// can resize, minimize and maximize.
enum class Kind { FixedDialog, FixedTool, Sizable };

// Client sizes as the windows were drawn, converted by hand at 15 twips a pixel.
struct WindowRow {
    WindowId id;
    const char* name;
    Kind kind;
    // Used in failure messages only. The test compares the pixel pair, so a mistake in
    // shell::twips cannot cancel itself out.
    int twipsWidth, twipsHeight;
    int pixelWidth, pixelHeight;
};

// clang-format off
constexpr WindowRow kWindows[] = {
    //  window            name          kind               twips         pixels
    {WindowId::Dialog,  "Dialog",     Kind::FixedTool,     6030,  3195,  402, 213},
    {WindowId::MapGsc,  "frmMapGsc",  Kind::FixedDialog,  14700,  8400,  980, 560},
    {WindowId::Arena,   "frmArena",   Kind::Sizable,       4680,  3195,  312, 213},
    {WindowId::Cod2Efx, "frmCod2Efx", Kind::FixedTool,     6570,  3120,  438, 208},
    {WindowId::Tavrik,  "frmTavrik",  Kind::FixedTool,     3495,  3750,  233, 250},
    {WindowId::Options, "frmOptions", Kind::FixedTool,     2550,  2865,  170, 191},
};
// clang-format on

class WindowKinds : public WindowTest {};

TEST_F(WindowKinds, EachWindowHasItsKindClientSizeAndPlaceOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const WindowRow& row : kWindows) {
        SCOPED_TRACE(row.name);
        shell::Window* window = windows().show(row.id);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QString::fromLatin1(row.name));
        EXPECT_EQ(window->client()->size(), QSize(row.pixelWidth, row.pixelHeight))
            << row.twipsWidth << " x " << row.twipsHeight << " twips";

        const Qt::WindowFlags flags = window->windowFlags();
        const bool fixed = window->minimumSize() == window->maximumSize();
        switch (row.kind) {
        case Kind::FixedDialog:
            EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
            EXPECT_TRUE(fixed);
            EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            break;
        case Kind::FixedTool:
            EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool) << "narrow title bar, no task-bar entry";
            EXPECT_TRUE(fixed);
            EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            break;
        case Kind::Sizable:
            EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
            EXPECT_FALSE(fixed);
            EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
            EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
            break;
        }
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

        // The effects window opens beside the main window, as the next test shows.
        if (row.id == WindowId::Cod2Efx)
            continue;
        // Centred as the window was measured when first shown: the frame the window system adds
        // afterwards may shift it by up to half the frame's own size.
        const QPoint offCentre = window->frameGeometry().center() - screen.center();
        const QSize frameExtra = window->frameGeometry().size() - window->geometry().size();
        EXPECT_LE(std::abs(offCentre.x()), frameExtra.width() / 2 + 1);
        EXPECT_LE(std::abs(offCentre.y()), frameExtra.height() / 2 + 1);
    }
}

// Opened from the main window to fill its effect rows, the effects window leaves them in sight, and the
// main window's title bar too, with room beside the main window (on a large screen) or none.
TEST_F(WindowKinds, TheEffectsWindowOpensClearOfTheMainWindowsEffectRows)
{
    shell::Window* main = windows().show(WindowId::MapGsc);
    const QRect screen = main->screen()->availableGeometry();
    for (const int left : {screen.left(), screen.right() - main->frameGeometry().width()}) {
        SCOPED_TRACE(left);
        main->move(left, screen.top() + 40);
        QTest::qWait(50);
        QRect rows;
        for (const char* name : {"lblEffect", "txtPath", "lblMaps1", "txtWaitFx"}) {
            const auto* row = control<QWidget>(WindowId::MapGsc, name);
            rows |= QRect(row->mapToGlobal(QPoint(0, 0)), row->size());
        }
        const QRect mainFrame = main->frameGeometry();
        const QRect titleBar(mainFrame.topLeft(), QSize(mainFrame.width(), main->geometry().top() - mainFrame.top()));
        trigger(WindowId::MapGsc, "mnuCod2");
        const shell::Window* effects = windows().find(WindowId::Cod2Efx);
        ASSERT_NE(effects, nullptr);
        ASSERT_TRUE(effects->isVisible());
        EXPECT_FALSE(effects->frameGeometry().intersects(rows)) << "over the effect rows";
        EXPECT_FALSE(effects->frameGeometry().intersects(titleBar)) << "over the main window's title bar";
        closeBox(WindowId::Cod2Efx);
    }
}

// A tool window stays above the main window, since the main window owns it; the welcome window, shown
// before the main window, and the arena window, with its own task-bar entry, have no owner.
TEST_F(WindowKinds, ToolWindowsAreOwnedByTheMainWindow)
{
    // All windows must be on the screen first, since windowHandle is null until a window has its
    // system window.
    const std::vector<shell::Window*> all = showAll();
    const QWindow* main = windows().find(WindowId::MapGsc)->windowHandle();
    for (const WindowRow& row : kWindows) {
        SCOPED_TRACE(row.name);
        const shell::Window* window = windows().find(row.id);
        // The welcome window is a tool window as well, so the kind alone does not decide who has
        // an owner.
        const bool owned = row.kind == Kind::FixedTool && row.id != WindowId::Dialog;
        EXPECT_EQ(window->windowHandle()->transientParent(), owned ? main : nullptr);
        EXPECT_EQ(window->parentWidget(), nullptr) << "owned by the system window only, so it keeps its own keys";
    }

    // Closing drops the window, so the next show builds another one, which has to be given its
    // owner again.
    closeBox(WindowId::Cod2Efx);
    EXPECT_EQ(windows().show(WindowId::Cod2Efx)->windowHandle()->transientParent(), main) << "a new one too";
}

// Client size in pixels at 15 twips a pixel, rounded to the nearest pixel, as the layouts rely on.
TEST_F(WindowKinds, TwipsRoundToTheNearestPixel)
{
    struct Case {
        int twips;
        int pixels;
    };
    // The pairs sit on both sides of the halves: 7 / 15 is 0.47 and gives 0, 8 / 15 is 0.53 and
    // gives 1; 22 gives 1 and 23 gives 2. 2655 / 15 is exactly 177.
    for (const Case& c : {Case{0, 0}, Case{7, 0}, Case{8, 1}, Case{15, 1}, Case{22, 1}, Case{23, 2}, Case{2655, 177}}) {
        SCOPED_TRACE(c.twips);
        EXPECT_EQ(shell::twips(c.twips), c.pixels);
    }
}

TEST_F(WindowKinds, TheErrorMessageHasTheErrorIconTheTitleAndOneOk)
{
    windows().show(WindowId::MapGsc);
    bool seen = false;
    // error blocks until the box closes, so the checks are queued before the call; accept at their
    // end lets it return.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "a modal message box is shown";
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Tavrik Gaming Tools"));
        EXPECT_EQ(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(box->text(), QStringLiteral("a message"));
        seen = true;
        box->accept();
    });
    shell::MessageBox::error(windows().find(WindowId::MapGsc), QStringLiteral("a message"));
    // Fails if the callback did not get through its checks.
    EXPECT_TRUE(seen);
}

TEST_F(WindowKinds, EveryWindowCarriesTheApplicationIconOnceTheFirstWindowIsDrawn)
{
    // This object has windows of its own, so the loop below asks tavrik.windows() and not the
    // fixture's windows().
    app::TavrikApplication tavrik(*qApp);
    tavrik.start();
    // The icon is not there as soon as start returns, so the test runs the event loop for up to
    // five seconds until it is set.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 5000));
    const QIcon icon = QApplication::windowIcon();
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
    for (const WindowRow& row : kWindows) {
        SCOPED_TRACE(row.name);
        shell::Window* window = tavrik.windows().show(row.id);
        ASSERT_NE(window, nullptr);
        // Copies of one QIcon share a cache key, so equal keys mean the window uses the
        // application's icon and not a look-alike.
        EXPECT_EQ(window->windowIcon().cacheKey(), icon.cacheKey());
    }
}

} // namespace
