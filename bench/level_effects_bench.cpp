// The level's effects at scale: a level of 1,000 loads and 10,000 placements opened, edited, checked and
// saved, each action timed in the windows as a mapper takes it, and the plain pieces under them alone.
// Each action must take under 100 ms; the median of several rounds is shown beside that limit.
#include "QuietOffscreen.h"
#include "app/MemoryReuse.h"
#include "app/RouteTable.h"
#include "effects/FxCheck.h"
#include "effects/FxDocument.h"
#include "effects/FxScript.h"
#include "effects/LevelEffects.h"
#include "effects/frmFx.h"
#include "shell/Application.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/Window.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace {

using shell::WindowId;

// Inclusive: a median of exactly 100 ms still passes.
constexpr double kLimitMs = 100;
// Kept odd, so that the median is a round that was measured: of seven sorted times, the one at
// index 3.
constexpr int kRounds = 7;

// A level of `loads` effects placed `placements` times in all, as the effects script the tool writes.
effects::LevelEffects bigLevel(int loads, int placements)
{
    effects::LevelEffects level;
    for (int i = 0; i < loads; ++i)
        level.loads.push_back({"effect_" + std::to_string(i), "fx/dust/dust_wind_brown.efx"});
    for (int i = 0; i < placements; ++i) {
        // Gives each placement an origin of its own: placement 0 has x 100, placement 1 has x 101.
        // The effect names repeat instead, so with 1,000 loads and 10,000 placements each effect
        // is placed ten times.
        const std::string x = std::to_string(100 + i);
        level.placements.push_back(
            {"effect_" + std::to_string(i % loads), "(" + x + ", -320, 8)", "0.3", "(" + x + ", -320, 18)"});
    }
    return level;
}

// Finds a control by its object name and type. The window must already be in the route table, as
// its pointer is used at once. A missing control ends the run with status 2, apart from the 1 that
// means an action was over the limit.
template <class T> T* control(app::RouteTable& windows, WindowId id, const char* name)
{
    T* found = windows.find(id)->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(2);
    }
    return found;
}

// Takes its own copy to sort, so the caller's rounds keep their order. The list must not be empty;
// an even count would give the upper of the two middle values.
double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Counts only what the step does before it returns. Work that Qt posts for later is left out
// unless the step itself calls processEvents().
double timed(const std::function<void()>& step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Returns 1 for a miss and 0 otherwise, so that main can add the results up. The unrounded median
// is compared: 100.04 prints as 100.0 and is still OVER.
int report(const char* what, const std::vector<double>& ms)
{
    const double m = median(ms);
    std::printf("%-58s %9.1f %9.0f  %s\n", what, m, kLimitMs, m <= kLimitMs ? "ok" : "OVER");
    return m <= kLimitMs ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const QTemporaryDir settings;
    // Set before the QApplication exists, so that settings looked up from here on resolve to the
    // temporary folder and not to the user's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    app::MemoryReuse::keepFreedBuffers();
    QApplication application(argc, argv);
    bench::quietOffscreenNotices();
    shell::Application::setUp(application);

    const effects::LevelEffects level = bigLevel(1000, 10000);
    const std::string fxText = effects::FxScript::compose(level);
    // The first call names the effects script by its path, so it must match mp_big_fx.gsc, which
    // every round writes beside this script.
    const std::string mainText = "main()\r\n{\r\n\tmaps\\mp\\mp_big_fx::main();\r\n\tmaps\\mp\\_load::main();\r\n}\r\n";
    std::printf("a level of %zu loads and %zu placements, its effects script %zu bytes; median of %d rounds\n\n",
                level.loads.size(), level.placements.size(), fxText.size(), kRounds);
    std::printf("%-58s %9s %9s\n", "action", "ms", "limit");

    int over = 0;
    {
        std::vector<double> read, compose, check;
        for (int r = 0; r < kRounds; ++r) {
            // Starts out holding a Diagnostic and is declared outside the timed step, so that the
            // document read there outlives it.
            std::variant<effects::FxDocument, diagnostic::Diagnostic> opened{diagnostic::Diagnostic{}};
            read.push_back(timed([&] { opened = effects::FxScript::read(fxText); }));
            // Throws if the read gave a diagnostic, which ends the run before a failed read can
            // pass for a fast one.
            const effects::FxDocument& document = std::get<effects::FxDocument>(opened);
            effects::LevelEffects edited = document.opened();
            edited.placements[5000].origin = "(1, 2, 3)";
            // The removal comes after the edited placement 5000 and so does not shift it; 9,999
            // placements are left to compose.
            edited.placements.erase(edited.placements.begin() + 7000);
            std::string saved;
            compose.push_back(timed([&] { saved = document.compose(edited); }));
            check.push_back(timed([&] { effects::FxCheck::of(saved, {}); }));
        }
        over += report("effects script read into the tables", read);
        over += report("effects script edited in place (one origin, one removal)", compose);
        over += report("effects script checked as --check checks it", check);
    }

    QTemporaryDir mod;
    QDir(mod.path()).mkpath(QStringLiteral("maps/mp"));
    const QString mainPath = mod.filePath(QStringLiteral("maps/mp/mp_big.gsc"));
    const auto write = [](const QString& path, const std::string& text) {
        QFile file(path);
        // Opened without the Text flag, so the CR LF breaks reach the disk unchanged. The folder
        // must exist, as QFile creates none.
        if (!file.open(QIODevice::WriteOnly))
            std::exit(2);
        file.write(text.data(), static_cast<qint64>(text.size()));
    };
    std::vector<double> open, show, edit, find, check, save;
    for (int r = 0; r < kRounds; ++r) {
        // Both scripts are written afresh, so that a round never opens what the round before it
        // saved.
        write(mainPath, mainText);
        write(mod.filePath(QStringLiteral("maps/mp/mp_big_fx.gsc")), fxText);
        app::RouteTable windows;
        windows.show(WindowId::Dialog);
        windows.show(WindowId::MapGsc);
        open.push_back(timed([&] {
            // The file name and the answer are set first because trigger() runs the action's
            // handler before it returns.
            shell::FileDialog::setNextFileName(mainPath);
            shell::MessageBox::setNextAnswer();
            control<QAction>(windows, WindowId::MapGsc, "mnuOpen")->trigger();
        }));
        show.push_back(timed([&] {
            control<QAction>(windows, WindowId::MapGsc, "mnuFx")->trigger();
            // Handles the events posted by showing the window, so that their cost falls inside the
            // measured time.
            QCoreApplication::processEvents();
        }));
        auto* placements = control<QTableView>(windows, WindowId::Fx, "grdPlacements");
        edit.push_back(timed([&] {
            // Edits through the model, with no cell editor opened. It comes before the removal
            // because taking out row 8000 moves every later row up by one, row 9000 to 8999.
            placements->model()->setData(placements->model()->index(9000, 1), QStringLiteral("9000 1 2"));
            placements->selectRow(8000);
            control<QPushButton>(windows, WindowId::Fx, "cmdRemovePlacement")->click();
            QCoreApplication::processEvents();
        }));
        find.push_back(timed([&] { control<QLineEdit>(windows, WindowId::Fx, "txtFind")->setText("(9500,"); }));
        check.push_back(timed([&] { control<QPushButton>(windows, WindowId::MapGsc, "Command1")->click(); }));
        save.push_back(timed([&] {
            shell::FileDialog::setNextFileName(mainPath);
            shell::MessageBox::setNextAnswer();
            control<QAction>(windows, WindowId::MapGsc, "mnuSave")->trigger();
        }));
    }
    over += report("Open of the main script, its effects script with it", open);
    over += report("Level Effects shown with every row", show);
    over += report("an origin edited and a placement removed in the table", edit);
    over += report("Find of the 9,501st placement", find);
    over += report("Check Work, the effects script's checks with it", check);
    over += report("Save of both scripts", save);
    // Folds the number of misses into a plain 1, so that it cannot be mistaken for the status 2 of
    // a run that could not go on.
    return over == 0 ? 0 : 1;
}
