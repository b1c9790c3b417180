// Renders every window of the application to a PNG, each as a mapper would see it in use.
#include "app/TavrikApplication.h"
#include "shell/PickList.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstdio>

namespace {

using shell::WindowId;

template <class T>
T* control(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

bool save(QWidget* window, const QDir& folder, const char* file)
{
    const QString path = folder.filePath(QString::fromLatin1(file));
    if (!window->grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app::TavrikApplication tavrik(app);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots"));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    auto& windows = tavrik.windows();
    bool ok = save(windows.show(WindowId::Dialog), folder, "welcome.png");

    QWidget* main = windows.show(WindowId::MapGsc);
    control<shell::PickList>(main, "CboAllies")->setText(QStringLiteral("american"));
    control<shell::PickList>(main, "cboAmbient")->setText(QStringLiteral("ambient_mp_harbor"));
    control<QPushButton>(main, "Command1")->click();
    ok = save(main, folder, "main.png") && ok;

    QWidget* arena = windows.show(WindowId::Arena);
    control<QLineEdit>(arena, "txtMap")->setText(QStringLiteral("mp_toujane"));
    control<QLineEdit>(arena, "txtGame")->setText(QStringLiteral("Toujane"));
    control<shell::PickList>(arena, "cboGt")->setText(QStringLiteral("tdm dm"));
    control<QPushButton>(arena, "Command2")->click();
    ok = save(arena, folder, "arena.png") && ok;

    QWidget* effects = windows.show(WindowId::Cod2Efx);
    QListWidget* list = control<QListWidget>(effects, "List1");
    list->setCurrentItem(list->findItems(QStringLiteral("Fire_Effects"), Qt::MatchExactly).value(0));
    ok = save(effects, folder, "effects.png") && ok;

    QWidget* worldspawn = windows.show(WindowId::Tavrik);
    control<shell::PickList>(worldspawn, "Combo1")->setText(QStringLiteral("mp_brecourt"));
    control<QPushButton>(worldspawn, "Command1")->click();
    ok = save(worldspawn, folder, "worldspawn.png") && ok;

    ok = save(windows.show(WindowId::Options), folder, "options.png") && ok;

    return ok ? 0 : 1;
}
