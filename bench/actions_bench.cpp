// Each user action's time with field texts of 1 KiB, 1 MiB and 16 MiB, and its ratio to the 1 KiB case:
// a mapper's action must stay quick and grow no faster than the text it works on. The time is how long
// the windows went unanswering; a huge script's read runs beside them, and the last column says how
// long it took at 16 MiB, until the check line showed its result.
#include "QuietOffscreen.h"
#include "app/MemoryReuse.h"
#include "app/RouteTable.h"
#include "shell/Application.h"
#include "shell/ChoiceDialog.h"
#include "shell/FieldBox.h"
#include "shell/FileDialog.h"
#include "shell/MessageBox.h"
#include "shell/PickList.h"
#include "shell/Window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using shell::WindowId;

template <class T> T* control(app::RouteTable& windows, WindowId id, const char* name)
{
    T* found = windows.show(id)->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(2);
    }
    return found;
}

// Waits until the main window reads nothing beside it: what an action is prepared with is read.
void settle(app::RouteTable& windows)
{
    const QWidget* cancel = windows.show(WindowId::MapGsc)->findChild<QWidget*>(QStringLiteral("cmdCancel"));
    while (!cancel->isHidden())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct Action {
    const char* name;
    // Sets the fields up for a text of the given size (not timed), then gives the step to time.
    std::function<std::function<void()>(app::RouteTable&, const QString& text, const QString& folder)> prepare;
};

QString field(qsizetype size)
{
    // Digits and blanks: a long origin or a long list of game types, the shapes a mapper pastes.
    QString text(size, QLatin1Char('1'));
    for (qsizetype i = 7; i < size; i += 8)
        text[i] = QLatin1Char(' ');
    return text;
}

// A mapper's main script, not of the form's layout, its ambient sound the text: Open reads it as any
// main script and Check Work edits it in place.
void writeMainScript(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    file.write("// mp_creek\n#include maps\\mp\\_utility;\n\nmain()\n{\n\tmaps\\mp\\_load::main();\n"
               "\tlevel._effect[\"fire\"] = loadfx(\"fx/fire/ground_fire_med.efx\");\n"
               "\tmaps\\mp\\_fx::loopfx(\"fire\", (-1200, 850, 16), 0.5);\n\tambientPlay(\"");
    file.write(text.toUtf8());
    file.write("\");\n\tsetExpFog(0.0001, 0.55, 0.6, 0.55, 0);\n}\n");
}

// A main script of about `size` bytes whose body repeats one statement: the dense shapes that cost the
// reader most for their size.
void writeDenseScript(const QString& path, qsizetype size, const char* statement)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    const QByteArray head = "main()\n{\n";
    const QByteArray tail = "\n}\n";
    const QByteArray piece(statement);
    QByteArray body;
    body.reserve(size);
    while (body.size() + piece.size() + head.size() + tail.size() <= size)
        body += piece;
    file.write(head + body + tail);
}

// A mapper's script of many functions, each of a few statements of the usual kinds, main() first.
void writeManyFunctions(const QString& path, qsizetype size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    QByteArray text = "#include maps\\mp\\_utility;\r\n\r\nmain()\r\n{\r\n\tmaps\\mp\\_load::main();\r\n"
                      "\tambientPlay(\"ambient_mp_creek\");\r\n\tthread rotate0();\r\n}\r\n";
    for (int n = 0; text.size() < size - 400; ++n) {
        const QByteArray i = QByteArray::number(n);
        text += "\r\nrotate" + i + "()\r\n{\r\n\tmodel = getent(\"fan" + i
                + "\", \"targetname\");\r\n"
                  "\tif (!isDefined(model))\r\n\t\treturn;\r\n\twhile (1)\r\n\t{\r\n"
                  "\t\tmodel rotateYaw(360, 4.5);\r\n\t\tmodel waittill(\"rotatedone\");\r\n\t}\r\n"
                  "\tthread rotate"
                + QByteArray::number(n + 1) + "();\r\n}\r\n";
    }
    file.write(text);
}

// An arena file of the games' shape, many blocks of tabbed keys, blank lines between them.
void writeArenaBlocks(const QString& path, qsizetype size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    QByteArray text;
    for (int n = 0; text.size() < size - 200; ++n)
        text += "{\r\n\tmap\t\t\"mp_creek" + QByteArray::number(n)
                + "\"\r\n\tlongname\t\"Creek\"\r\n\tgametype\t\"dm tdm sd\"\r\n}\r\n\r\n";
    file.write(text);
}

std::function<void()> openFile(app::RouteTable& w, const QString& path)
{
    return [&w, path] {
        shell::FileDialog::setNextFileName(path);
        shell::MessageBox::setNextAnswer();
        control<QAction>(w, WindowId::MapGsc, "mnuOpen")->trigger();
    };
}

const Action kActions[] = {
    {"Check Work",
     [](app::RouteTable& w, const QString& text, const QString&) {
         control<shell::FieldBox>(w, WindowId::MapGsc, "txtX")->setFieldText(text);
         return std::function<void()>([&w] { control<QPushButton>(w, WindowId::MapGsc, "Command1")->click(); });
     }},
    {"Save",
     [](app::RouteTable& w, const QString& text, const QString& folder) {
         control<shell::FieldBox>(w, WindowId::MapGsc, "txtX")->setFieldText(text);
         control<QPushButton>(w, WindowId::MapGsc, "Command1")->click();
         settle(w);
         return std::function<void()>([&w, folder] {
             shell::FileDialog::setNextFileName(folder + QStringLiteral("/saved.gsc"));
             control<QAction>(w, WindowId::MapGsc, "mnuSave")->trigger();
         });
     }},
    {"Open",
     [](app::RouteTable& w, const QString& text, const QString& folder) {
         control<shell::FieldBox>(w, WindowId::MapGsc, "txtX")->setFieldText(text);
         control<QPushButton>(w, WindowId::MapGsc, "Command1")->click();
         settle(w);
         shell::FileDialog::setNextFileName(folder + QStringLiteral("/open.gsc"));
         control<QAction>(w, WindowId::MapGsc, "mnuSave")->trigger();
         return std::function<void()>([&w, folder] {
             shell::FileDialog::setNextFileName(folder + QStringLiteral("/open.gsc"));
             shell::MessageBox::setNextAnswer();
             control<QAction>(w, WindowId::MapGsc, "mnuOpen")->trigger();
         });
     }},
    {"Open any main script",
     [](app::RouteTable& w, const QString& text, const QString& folder) {
         writeMainScript(folder + QStringLiteral("/mp_creek.gsc"), text);
         return std::function<void()>([&w, folder] {
             shell::FileDialog::setNextFileName(folder + QStringLiteral("/mp_creek.gsc"));
             shell::MessageBox::setNextAnswer();
             control<QAction>(w, WindowId::MapGsc, "mnuOpen")->trigger();
         });
     }},
    {"Check Work in place",
     [](app::RouteTable& w, const QString& text, const QString& folder) {
         writeMainScript(folder + QStringLiteral("/mp_creek.gsc"), text);
         shell::FileDialog::setNextFileName(folder + QStringLiteral("/mp_creek.gsc"));
         shell::MessageBox::setNextAnswer();
         control<QAction>(w, WindowId::MapGsc, "mnuOpen")->trigger();
         settle(w);
         control<shell::FieldBox>(w, WindowId::MapGsc, "txtX")->setFieldText(QStringLiteral("-1100,"));
         return std::function<void()>([&w] { control<QPushButton>(w, WindowId::MapGsc, "Command1")->click(); });
     }},
    {"Open of ;;;",
     [](app::RouteTable& w, const QString& text, const QString& folder) {
         writeDenseScript(folder + QStringLiteral("/dense.gsc"), text.size(), ";");
         return openFile(w, folder + QStringLiteral("/dense.gsc"));
     }},
    {"Open of x=1;",
     [](app::RouteTable& w, const QString& text, const QString& folder) {
         writeDenseScript(folder + QStringLiteral("/dense.gsc"), text.size(), "x=1;");
         return openFile(w, folder + QStringLiteral("/dense.gsc"));
     }},
    {"Open of {}",
     [](app::RouteTable& w, const QString& text, const QString& folder) {
         writeDenseScript(folder + QStringLiteral("/dense.gsc"), text.size(), "{}");
         return openFile(w, folder + QStringLiteral("/dense.gsc"));
     }},
    {"Open of functions",
     [](app::RouteTable& w, const QString& text, const QString& folder) {
         writeManyFunctions(folder + QStringLiteral("/mp_fans.gsc"), text.size());
         return openFile(w, folder + QStringLiteral("/mp_fans.gsc"));
     }},
    {"Check Work functions",
     [](app::RouteTable& w, const QString& text, const QString& folder) {
         writeManyFunctions(folder + QStringLiteral("/mp_fans.gsc"), text.size());
         openFile(w, folder + QStringLiteral("/mp_fans.gsc"))();
         settle(w);
         control<shell::FieldBox>(w, WindowId::MapGsc, "txtX")->setFieldText(QStringLiteral("-1100,"));
         return std::function<void()>([&w] { control<QPushButton>(w, WindowId::MapGsc, "Command1")->click(); });
     }},
    {"Open arena blocks",
     [](app::RouteTable& w, const QString& text, const QString& folder) {
         writeArenaBlocks(folder + QStringLiteral("/mp_creek.arena"), text.size());
         return std::function<void()>([&w, folder] {
             shell::ChoiceDialog::setNextAnswer(0);
             openFile(w, folder + QStringLiteral("/mp_creek.arena"))();
         });
     }},
    {"Open an arena file",
     [](app::RouteTable& w, const QString& text, const QString& folder) {
         control<shell::FieldBox>(w, WindowId::Arena, "txtMap")->setFieldText(text);
         control<shell::FieldBox>(w, WindowId::Arena, "txtGame")->setFieldText(QStringLiteral("Toujane"));
         control<QComboBox>(w, WindowId::Arena, "cboGt")->setEditText(QStringLiteral("tdm"));
         control<QPushButton>(w, WindowId::Arena, "Command2")->click();
         shell::FileDialog::setNextFileName(folder + QStringLiteral("/open.arena"));
         control<QPushButton>(w, WindowId::Arena, "Command1")->click();
         return std::function<void()>([&w, folder] {
             shell::FileDialog::setNextFileName(folder + QStringLiteral("/open.arena"));
             shell::MessageBox::setNextAnswer();
             control<QAction>(w, WindowId::MapGsc, "mnuOpen")->trigger();
         });
     }},
    {"Show Arena",
     [](app::RouteTable& w, const QString& text, const QString&) {
         control<shell::FieldBox>(w, WindowId::Arena, "txtMap")->setFieldText(text);
         return std::function<void()>([&w] { control<QPushButton>(w, WindowId::Arena, "Command2")->click(); });
     }},
    {"Find",
     [](app::RouteTable& w, const QString& text, const QString&) {
         QLineEdit* find = control<QLineEdit>(w, WindowId::Cod2Efx, "txtFind");
         return std::function<void()>([find, text] { find->setText(text); });
     }},
    {"Worldspawn look-up",
     [](app::RouteTable& w, const QString& text, const QString&) {
         control<shell::PickList>(w, WindowId::Tavrik, "Combo1")->setText(text);
         return std::function<void()>([&w] { control<QPushButton>(w, WindowId::Tavrik, "Command1")->click(); });
     }},
};

struct Times {
    // The longest the windows went without handling an event: the step and what it shows, or one turn
    // of the event loop while the main window reads beside it.
    double frozen;
    // Until the step's read beside the window, if any, ended.
    double whole;
};

Times timeOnce(const Action& action, qsizetype size)
{
    QTemporaryDir folder;
    app::RouteTable windows;
    const std::function<void()> step = action.prepare(windows, field(size), folder.path());
    QCoreApplication::processEvents();
    const QWidget* cancel = windows.show(WindowId::MapGsc)->findChild<QWidget*>(QStringLiteral("cmdCancel"));
    QElapsedTimer whole;
    whole.start();
    QElapsedTimer turn;
    turn.start();
    step();
    // What the step shows is part of it: the windows paint before the time is read.
    QCoreApplication::processEvents();
    double frozen = double(turn.nsecsElapsed()) / 1e6;
    while (!cancel->isHidden()) {
        QThread::usleep(200);
        turn.restart();
        QCoreApplication::processEvents();
        frozen = std::max(frozen, double(turn.nsecsElapsed()) / 1e6);
    }
    return {frozen, double(whole.nsecsElapsed()) / 1e6};
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    // The dialogs remember their folder in the settings: the bench keeps its own, away from the user's.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    // As the program does.
    app::MemoryReuse::keepFreedBuffers();
    QApplication app(argc, argv);
    bench::quietOffscreenNotices();
    shell::Application::setUp(app);
    // The largest stays just under the read limit, so that Open reads it rather than refuses it.
    const qsizetype sizes[] = {1 << 10, 1 << 20, (16 << 20) - (4 << 10)};
    std::printf("%-20s %12s %12s %12s %10s %10s %14s\n", "action", "1 KiB ms", "1 MiB ms", "16 MiB ms", "1M/1K",
                "16M/1K", "16 MiB read ms");
    int status = 0;
    // An action's name as the argument times that action alone, as when looking into one of them.
    const QStringList only = app.arguments().mid(1);
    for (const Action& action : kActions) {
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(action.name)))
            continue;
        double ms[3];
        double read = 0;
        for (int s = 0; s < 3; ++s) {
            std::vector<double> frozen;
            std::vector<double> whole;
            for (int r = 0; r < (s == 2 ? 3 : 5); ++r) {
                const Times times = timeOnce(action, sizes[s]);
                frozen.push_back(times.frozen);
                whole.push_back(times.whole);
            }
            ms[s] = median(frozen);
            read = median(whole);
        }
        const bool quick = ms[2] <= 100.0;
        status |= quick ? 0 : 1;
        std::printf("%-20s %12.2f %12.2f %12.2f %10.1f %10.1f %14.2f  %s\n", action.name, ms[0], ms[1], ms[2],
                    ms[1] / ms[0], ms[2] / ms[0], read, quick ? "within 100 ms" : "OVER 100 ms");
    }
    return status;
}
